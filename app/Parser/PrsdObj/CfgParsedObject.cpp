/*
 * Stores the creation options unchanged and unchecked, values for "not given" included, so readers
 * must handle those. The constructor is protected: only derived classes can build one, and they
 * pass every option through here.
 */
#include "CfgParsedObject.h"

CfgParsedObject::CfgParsedObject(unsigned short tokenId, unsigned char raidLevel, unsigned char readPolicy,
                                 unsigned char writePolicy, unsigned char cachePolicy, unsigned char badBbu,
                                 unsigned short strpSz, unsigned char encryptType, unsigned char powerSavingLevel,
                                 unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      raidLevel_(raidLevel),
      readPolicy_(readPolicy),
      writePolicy_(writePolicy),
      cachePolicy_(cachePolicy),
      badBbu_(badBbu),
      strpSz_(strpSz),
      encryptTypeLDCfg_(encryptType),
      powerSavingLevel_(powerSavingLevel) {}

CfgParsedObject::~CfgParsedObject() {}
