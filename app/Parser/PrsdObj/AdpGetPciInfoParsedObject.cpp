/*
 * Only fills the base class fields; clone returns a heap copy made by the implicit copy
 * constructor.
 */
#include "AdpGetPciInfoParsedObject.h"

AdpGetPciInfoParsedObject::AdpGetPciInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

AdpGetPciInfoParsedObject::~AdpGetPciInfoParsedObject() {}

ParsedObject* AdpGetPciInfoParsedObject::clone() const { return new AdpGetPciInfoParsedObject(*this); }
