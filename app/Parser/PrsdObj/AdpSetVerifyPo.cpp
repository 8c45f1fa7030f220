/*
 * Stores the file name without opening the file; clone copies the name too.
 */
#include "AdpSetVerifyPo.h"

AdpSetVerifyPo::AdpSetVerifyPo(unsigned short tokenId, const string& fileName, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), fileName_(fileName) {}

ParsedObject* AdpSetVerifyPo::clone() const { return new AdpSetVerifyPo(*this); }
