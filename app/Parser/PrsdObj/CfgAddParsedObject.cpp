/*
 * Builds, copies and destroys the request for creating drives from explicit lists. The constructor
 * duplicates the three lists, the destructor frees them, and clone runs the constructor again so
 * that no two objects share a list.
 */
#include "CfgAddParsedObject.h"

#include <new>

CfgAddParsedObject::CfgAddParsedObject(unsigned short tokenId, unsigned char raidLevel, bool forceLDCfg, bool enblPI,
                                       unsigned char readPolicy, unsigned char writePolicy, unsigned char cachePolicy,
                                       unsigned char badBbu, unsigned short strpSz, const CfgSizeList* ldSizeList,
                                       const CfgPdListList* pdListList, const CfgPdList* hspList,
                                       unsigned char encryptType, unsigned char powerSavingLevel, bool cache,
                                       unsigned char afterLd, unsigned char displayCtrlId)
    : CfgParsedObject(tokenId, raidLevel, readPolicy, writePolicy, cachePolicy, badBbu, strpSz, encryptType,
                      powerSavingLevel, displayCtrlId),
      forceLDCfg_(forceLDCfg),
      enblPI_(enblPI),
      cache_(cache),
      afterLd_(afterLd),
      pdListListP_(CfgLists::copy(pdListList)),
      ldSizeListP_(CfgLists::copy(ldSizeList)),
      hspListP_(CfgLists::copy(hspList)) {}

// Lists fetched through the getters become invalid here.
CfgAddParsedObject::~CfgAddParsedObject() {
    CfgLists::free(pdListListP_);
    CfgLists::free(ldSizeListP_);
    CfgLists::free(hspListP_);
}

ParsedObject* CfgAddParsedObject::clone() const {
    // The copy constructor is deleted, so each field is passed by hand. Several neighbours share a
    // type, and a swapped pair would still compile. The result is null if the object cannot be
    // allocated.
    return new (std::nothrow) CfgAddParsedObject(
        tokenId_, raidLevel_, forceLDCfg_, enblPI_, readPolicy_, writePolicy_, cachePolicy_, badBbu_, strpSz_,
        ldSizeListP_, pdListListP_, hspListP_, encryptTypeLDCfg_, powerSavingLevel_, cache_, afterLd_, displayCtrlId_);
}
