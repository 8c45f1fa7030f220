/*
 * Keeps the force flag and data source beside the selection in LdParsedObject; clone() copies all
 * three, 0xFF for no source included.
 */
#include "LdMirrorParsedObject.h"

LdMirrorParsedObject::LdMirrorParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                           unsigned char dataSrc, bool force, unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId), Ldforce_(force), DataSrc_(dataSrc) {}

LdMirrorParsedObject::~LdMirrorParsedObject() {}

ParsedObject* LdMirrorParsedObject::clone() const { return new LdMirrorParsedObject(*this); }
