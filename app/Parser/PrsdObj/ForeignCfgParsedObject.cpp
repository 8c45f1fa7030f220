/*
 * Turns the key from a plain string into the SecretText member on construction; clone() then
 * copies member by member, so the key option and its text stay together in the clone.
 */
#include "ForeignCfgParsedObject.h"

#include <new>

ForeignCfgParsedObject::ForeignCfgParsedObject(unsigned short tokenId, unsigned short operation, unsigned char index,
                                               const string& securityKey, unsigned char optPassphrase,
                                               unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      optPassphrase_(optPassphrase),
      operation_(operation),
      index_(index),
      securityKey_(securityKey) {}

ParsedObject* ForeignCfgParsedObject::clone() const { return new (std::nothrow) ForeignCfgParsedObject(*this); }
