/*
 * Stores the property arguments beside the drive selection; clone() copies them member by member.
 */
#include "LdPropParsedObject.h"

// hasName_ keeps a null name apart from an empty one: both leave ldName_ empty, but getLdName()
// returns null only for the first.
LdPropParsedObject::LdPropParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                       unsigned short itemId, bool immediateWB, const char* ldName,
                                       unsigned short dsblPI, bool forceOption, unsigned char displayCtrlId)
    : LdParsedObject(tokenId, ldList, displayCtrlId),
      immediateWB_(immediateWB),
      forceOption_(forceOption),
      dsblPI_(dsblPI),
      itemId_(itemId),
      hasName_(ldName != nullptr),
      ldName_(ldName != nullptr ? ldName : "") {}

LdPropParsedObject::~LdPropParsedObject() {}

ParsedObject* LdPropParsedObject::clone() const { return new LdPropParsedObject(*this); }
