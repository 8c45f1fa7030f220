/*
 * Stores nothing beyond the base fields; clone returns a new heap copy.
 */
#include "AdpFacDefSetPo.h"

AdpFacDefSetPo::AdpFacDefSetPo(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

ParsedObject* AdpFacDefSetPo::clone() const { return new AdpFacDefSetPo(*this); }
