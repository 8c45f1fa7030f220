/*
 * Stores the action and both options as given, without checking that they fit together; clone()
 * copies them with the selection, and its plain new throws when memory runs out.
 */
#include "LdOperationParsedObject.h"

LdOperationParsedObject::LdOperationParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                                 unsigned short operation, bool fullInit, bool forceCC,
                                                 unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId), fullInIt_(fullInit), forceCC_(forceCC), operation_(operation) {}

LdOperationParsedObject::~LdOperationParsedObject() {}

ParsedObject* LdOperationParsedObject::clone() const { return new LdOperationParsedObject(*this); }
