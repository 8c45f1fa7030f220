/*
 * Adds one level value to the logical-drive selection; clone() copies through this class's own
 * constructor, so the level is kept along with the list.
 */
#include "LdPowerPolicyParsedObject.h"

LdPowerPolicyParsedObject::LdPowerPolicyParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                                     unsigned short psLevel, unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId), psLevel_(psLevel) {}

LdPowerPolicyParsedObject::~LdPowerPolicyParsedObject() {}

ParsedObject* LdPowerPolicyParsedObject::clone() const { return new LdPowerPolicyParsedObject(*this); }
