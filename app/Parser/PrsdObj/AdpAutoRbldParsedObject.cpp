/*
 * Keeps the action id beside the base class data; clone() copies both into a new object.
 */
#include "AdpAutoRbldParsedObject.h"

AdpAutoRbldParsedObject::AdpAutoRbldParsedObject(unsigned short tokenId, unsigned short action,
                                                 unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), action_(action) {}

ParsedObject* AdpAutoRbldParsedObject::clone() const { return new AdpAutoRbldParsedObject(*this); }
