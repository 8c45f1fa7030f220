/*
 * Fills a list of its own from the caller's, keeping order and duplicates. A null source gives an
 * empty list; ldList_ itself is null if its allocation fails. The copy constructor is deleted, so
 * clone() runs this constructor again.
 */
#include "LdDelParsedObject.h"

#include <new>

LdDelParsedObject::LdDelParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList,
                                     unsigned char ldAll, bool forceLdCfg, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      ldList_(new (std::nothrow) ArrayList<unsigned char>(4)),
      ldAll_(ldAll),
      forceLdCfg_(forceLdCfg) {
    if (ldList_ != nullptr && ldList != nullptr) {
        for (unsigned int i = 0; i < ldList->getCount(); ++i) ldList_->add(ldList->get(static_cast<unsigned char>(i)));
    }
}

LdDelParsedObject::~LdDelParsedObject() { delete ldList_; }

ParsedObject* LdDelParsedObject::clone() const {
    return new (std::nothrow) LdDelParsedObject(tokenId_, ldList_, ldAll_, forceLdCfg_, displayCtrlId_);
}
