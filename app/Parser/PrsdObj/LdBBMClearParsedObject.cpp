/*
 * Leaves the selection to LdParsedObject; clone() goes through the copy constructor, and its plain
 * new throws when memory runs out.
 */
#include "LdBBMClearParsedObject.h"

LdBBMClearParsedObject::LdBBMClearParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                               unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId) {}

LdBBMClearParsedObject::~LdBBMClearParsedObject() {}

ParsedObject* LdBBMClearParsedObject::clone() const { return new LdBBMClearParsedObject(*this); }
