/*
 * Hands the selection to the LdParsedObject base; clone() copy-constructs with plain new, which
 * throws rather than returning null without memory.
 */
#include "LdBbtEntriesParsedObject.h"

LdBbtEntriesParsedObject::LdBbtEntriesParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                                   unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId) {}

LdBbtEntriesParsedObject::~LdBbtEntriesParsedObject() {}

ParsedObject* LdBbtEntriesParsedObject::clone() const { return new LdBbtEntriesParsedObject(*this); }
