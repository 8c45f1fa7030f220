// Base of the parsed objects of the commands that create logical drives:
// the options that describe the new logical drives, as the creation parsers
// (CfgParser) read them. The configuration processors read the fields
// directly. A value that stands for an option not given (0xFF, strip
// 0xFFFF, power-saving level 25) leaves the property to the processor;
// encryption type 0 means no encryption.
#ifndef CFGPARSEDOBJECT_H
#define CFGPARSEDOBJECT_H

#include "ParsedObject.h"

class CfgParsedObject : public ParsedObject {
public:
    ~CfgParsedObject() override;

    unsigned char raidLevel_;         // as typed after -r
    unsigned char readPolicy_;        // 0 RA, 1 ADRA, 2 NORA
    unsigned char writePolicy_;       // 0 WB, 1 WT
    unsigned char cachePolicy_;       // I/O policy: 0 Cached, 1 Direct
    unsigned char badBbu_;            // 1 CachedBadBBU, 0 NoCachedBadBBU
    unsigned short strpSz_;           // KiB
    unsigned char encryptTypeLDCfg_;  // 0 none, 1 FDE, 2 CtrlBased, 3 Secure
    unsigned char powerSavingLevel_;  // 0 Default, 1 Automatic, 2 Maximum, 6 MaximumWithoutCaching, 0xFE None

protected:
    CfgParsedObject(unsigned short tokenId, unsigned char raidLevel, unsigned char readPolicy,
                    unsigned char writePolicy, unsigned char cachePolicy, unsigned char badBbu, unsigned short strpSz,
                    unsigned char encryptType, unsigned char powerSavingLevel, unsigned char displayCtrlId);
};

#endif
