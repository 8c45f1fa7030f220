// The parsed object of -CfgLdAdd (token 49), -CfgEachDskRaid0 (48) and
// -CfgSpanAdd (50): the creation options of CfgParsedObject, -Force,
// -enblPI, -Cache, -AfterLd and the lists of the command line (one drive
// list per span, the sizes in 512-byte blocks, the hot-spare drives). The
// object owns its own deep copies of the lists, so that it can be cloned
// and deleted on its own; a list built as null stays null.
#ifndef CFGADDPARSEDOBJECT_H
#define CFGADDPARSEDOBJECT_H

#include "CfgLists.h"
#include "CfgParsedObject.h"

class CfgAddParsedObject : public CfgParsedObject {
public:
    CfgAddParsedObject(unsigned short tokenId, unsigned char raidLevel, bool forceLDCfg, bool enblPI,
                       unsigned char readPolicy, unsigned char writePolicy, unsigned char cachePolicy,
                       unsigned char badBbu, unsigned short strpSz, const CfgSizeList* ldSizeList,
                       const CfgPdListList* pdListList, const CfgPdList* hspList, unsigned char encryptType,
                       unsigned char powerSavingLevel, bool cache, unsigned char afterLd, unsigned char displayCtrlId);
    ParsedObject* clone() const override;
    ~CfgAddParsedObject() override;

    unsigned char getAfterLd() const { return afterLd_; }
    bool getEnblPI() const { return enblPI_; }
    // The lists, still owned by the object.
    CfgPdListList* getPdListList() const { return pdListListP_; }
    CfgSizeList* getLdSizeList() const { return ldSizeListP_; }
    CfgPdList* getHspList() const { return hspListP_; }
    unsigned char getpowerSavingLevel() const { return powerSavingLevel_; }

    bool forceLDCfg_;
    bool enblPI_;
    bool cache_;
    unsigned char afterLd_;  // 0xFF: not given

private:
    CfgAddParsedObject(const CfgAddParsedObject&) = delete;
    CfgAddParsedObject& operator=(const CfgAddParsedObject&) = delete;

    CfgPdListList* pdListListP_;
    CfgSizeList* ldSizeListP_;
    CfgPdList* hspListP_;
};

#endif
