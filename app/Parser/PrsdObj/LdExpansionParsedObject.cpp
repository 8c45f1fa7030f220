/*
 * Adds two plain values to the selection held by LdParsedObject. The percentage is stored without
 * a range check, and clone() copies base and values together.
 */
#include "LdExpansionParsedObject.h"

#include <new>

LdExpansionParsedObject::LdExpansionParsedObject(unsigned short tokenId, unsigned char percentage, bool dontExpandArray,
                                                 const ArrayList<unsigned char>* ldList, unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId), percentage_(percentage), dontExpandArray_(dontExpandArray) {}

LdExpansionParsedObject::~LdExpansionParsedObject() {}

ParsedObject* LdExpansionParsedObject::clone() const { return new (std::nothrow) LdExpansionParsedObject(*this); }
