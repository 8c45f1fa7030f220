/*
 * Holds no data beyond the token id and adapter number, so clone() rebuilds the object from those
 * two.
 */
#include "CfgDsplyParsedObject.h"

#include <new>

CfgDsplyParsedObject::CfgDsplyParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

CfgDsplyParsedObject::~CfgDsplyParsedObject() = default;

ParsedObject* CfgDsplyParsedObject::clone() const {
    return new (std::nothrow) CfgDsplyParsedObject(tokenId_, displayCtrlId_);
}
