/*
 * The constructor without a force argument delegates to the other with false, so forceOption_ is
 * set on both paths. clone() copies it along with the selection, using plain new.
 */
#include "LdInfoParsedObject.h"

LdInfoParsedObject::LdInfoParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                       unsigned char displayCtrlId)
    : LdInfoParsedObject(tokenId, ldList, false, displayCtrlId) {}

LdInfoParsedObject::LdInfoParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, bool force,
                                       unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId), forceOption_(force) {}

LdInfoParsedObject::~LdInfoParsedObject() {}

ParsedObject* LdInfoParsedObject::clone() const { return new LdInfoParsedObject(*this); }
