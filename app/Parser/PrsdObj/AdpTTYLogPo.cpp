/*
 * Keeps the sub-option as a raw byte, unchecked; clone copies it along.
 */
#include "AdpTTYLogPo.h"

AdpTTYLogPo::AdpTTYLogPo(unsigned short tokenId, unsigned char suboption, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), suboption_(suboption) {}

AdpTTYLogPo::~AdpTTYLogPo() {}

ParsedObject* AdpTTYLogPo::clone() const { return new AdpTTYLogPo(*this); }
