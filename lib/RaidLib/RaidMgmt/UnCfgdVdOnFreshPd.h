#ifndef UNCFGDVDONFRESHPD_H
#define UNCFGDVDONFRESHPD_H

#include "UnConfiguredVd.h"

// A new logical drive on new arrays built from unconfigured drives, one
// list of drives per span. The caller owns the span lists it installs
// through getPdListList().
class UnCfgdVdOnFreshPd : public UnConfiguredVd {
public:
    static UnCfgdVdOnFreshPd* create(Controller* controller);
    UnCfgdVdOnFreshPd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy, U8 badBBU);
    virtual int getConfigurableRaidLevelList(RaidLevelList** out);
    virtual int configValidtoCommit(bool* valid);
    virtual ~UnCfgdVdOnFreshPd();

    // The configurable drives (list owned by the request).
    int getConfigurablePdList(PdList** out);
    // New lists (owned by the caller) of the configurable SAS / SATA drives.
    int getSasPdList(PdList** out);
    int getSataPdList(PdList** out);
    int getMaxPossiblePdPerSpan(U8* count);
    bool isPdValid(PhysicalDevice* pd);
    bool isPdValidToAddToTheList(PhysicalDevice* pd);
    bool iPvCheckCountFilter(PhysicalDevice* pd);
    bool iPvTaTlCheckPdPerSpanMaxSpanCountFilter(PhysicalDevice* pd);
    bool iPvTaTlCheckMixInFilter(PhysicalDevice* pd1, PhysicalDevice* pd2);
    PdListList** getPdListList() { return &pdListListPtr_; }
    int getPdPerSpan(U8* count);
    int setPdPerSpan(U8 count);
    int validatePdLst(bool* valid);
    int getMinPdSzIntheLst(PdList* list, U64* minSize);
    int getMinPdSzInAllLsts(PdListList* lists, U64* minSize);
    int getAvailableVdSize(U64* size);
    int getValidVdSizeForGvnSize(U64* size, U64 given);

private:
    U8 pdPerSpan_;
    PdListList* pdListListPtr_;
    PdList* configurablePdListPtr_;
};

#endif
