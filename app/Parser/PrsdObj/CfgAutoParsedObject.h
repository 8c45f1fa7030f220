// The parsed object of -CfgAllFreeDrv (token 82): the creation options of
// CfgAddParsedObject (no drive, size or hot-spare lists: the processor
// chooses the drives) and how to choose them: SATA drives only, the span
// count, and how many of the largest drives become hot spares, dedicated or
// global, with enclosure affinity, revertible or not.
#ifndef CFGAUTOPARSEDOBJECT_H
#define CFGAUTOPARSEDOBJECT_H

#include "CfgAddParsedObject.h"

class CfgAutoParsedObject : public CfgAddParsedObject {
public:
    CfgAutoParsedObject(unsigned short tokenId, unsigned char raidLevel, unsigned char readPolicy,
                        unsigned char writePolicy, unsigned char cachePolicy, unsigned char badBbu,
                        unsigned short strpSz, bool sataOnly, unsigned char spanCount, unsigned char hspCount,
                        bool isDedicated, bool enclAffinity, bool isRevertible, unsigned char encryptType,
                        unsigned char powerSavingLevel, bool enblPI, bool cache, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
    ~CfgAutoParsedObject() override;

    unsigned char getSpanCount() const { return spanCount_; }
    unsigned char getHspCount() const { return hspCount_; }
    bool isEcnlAffinity() const { return enclAffinity_; }
    bool isDedicated() const { return isDedicated_; }
    bool isRevertible() const { return isRevertible_; }
    bool isSataOnly() const { return sataOnly_; }

private:
    bool enclAffinity_;
    bool isDedicated_;
    bool isRevertible_;
    bool sataOnly_;
    unsigned char spanCount_;
    unsigned char hspCount_;
};

#endif
