/*
 * Passes the selection straight to LdParsedObject; clone() uses the private copy constructor and
 * returns null when the object can't be allocated.
 */
#include "LdExpansionInfoParsedObject.h"

#include <new>

LdExpansionInfoParsedObject::LdExpansionInfoParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                                         unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId) {}

LdExpansionInfoParsedObject::~LdExpansionInfoParsedObject() {}

ParsedObject* LdExpansionInfoParsedObject::clone() const {
    return new (std::nothrow) LdExpansionInfoParsedObject(*this);
}
