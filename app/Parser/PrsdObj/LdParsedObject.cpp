/*
 * Copies the caller's drive numbers one by one into a member list, so clones made by the copy
 * constructor carry their own selection.
 */
#include "LdParsedObject.h"

LdParsedObject::LdParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                               unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), ldList_(4) {
    // A null list counts as empty, and then getLdNumber(0) gives kAllLds, so isAllLds() is true.
    const unsigned char count = ldList != nullptr ? ldList->getCount() : 0;
    for (unsigned char i = 0; i < count; ++i) ldList_.add(ldList->get(i));
}

LdParsedObject::~LdParsedObject() {}

ParsedObject* LdParsedObject::clone() const { return new LdParsedObject(*this); }

unsigned char LdParsedObject::getLdNumber(unsigned char index) const {
    return index < ldList_.getCount() ? ldList_.get(index) : kAllLds;
}
