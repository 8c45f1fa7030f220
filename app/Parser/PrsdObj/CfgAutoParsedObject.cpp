/*
 * Reuses the creation options of the base class for a request that names no drives, and adds span
 * count, hot-spare count and placement flags. Cloning rebuilds the object from its stored fields.
 */
#include "CfgAutoParsedObject.h"

#include <new>

// The base gets false for force, null for the three lists and 0xFF for the after-drive number,
// meaning not given.
CfgAutoParsedObject::CfgAutoParsedObject(unsigned short tokenId, unsigned char raidLevel, unsigned char readPolicy,
                                         unsigned char writePolicy, unsigned char cachePolicy, unsigned char badBbu,
                                         unsigned short strpSz, bool sataOnly, unsigned char spanCount,
                                         unsigned char hspCount, bool isDedicated, bool enclAffinity, bool isRevertible,
                                         unsigned char encryptType, unsigned char powerSavingLevel, bool enblPI,
                                         bool cache, unsigned char displayCtrlId)
    : CfgAddParsedObject(tokenId, raidLevel, false, enblPI, readPolicy, writePolicy, cachePolicy, badBbu, strpSz,
                         nullptr, nullptr, nullptr, encryptType, powerSavingLevel, cache, 0xFF, displayCtrlId),
      enclAffinity_(enclAffinity),
      isDedicated_(isDedicated),
      isRevertible_(isRevertible),
      sataOnly_(sataOnly),
      spanCount_(spanCount),
      hspCount_(hspCount) {}

CfgAutoParsedObject::~CfgAutoParsedObject() {}

ParsedObject* CfgAutoParsedObject::clone() const {
    // Argument order differs from the base constructor: enblPI and cache come near the end. A new
    // field must be added here too, or clones lose it.
    return new (std::nothrow)
        CfgAutoParsedObject(tokenId_, raidLevel_, readPolicy_, writePolicy_, cachePolicy_, badBbu_, strpSz_, sataOnly_,
                            spanCount_, hspCount_, isDedicated_, enclAffinity_, isRevertible_, encryptTypeLDCfg_,
                            powerSavingLevel_, enblPI_, cache_, displayCtrlId_);
}
