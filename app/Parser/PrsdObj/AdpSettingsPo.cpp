/*
 * Records the file name and direction without touching the file or checking the direction; clone
 * copies both fields.
 */
#include "AdpSettingsPo.h"

AdpSettingsPo::AdpSettingsPo(unsigned short tokenId, const string& fileName, unsigned char readWrite,
                             unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), fileName_(fileName), readWrite_(readWrite) {}

AdpSettingsPo::~AdpSettingsPo() {}

ParsedObject* AdpSettingsPo::clone() const { return new AdpSettingsPo(*this); }
