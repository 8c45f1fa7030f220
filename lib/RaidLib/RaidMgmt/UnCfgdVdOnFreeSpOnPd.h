#ifndef UNCFGDVDONFREESPONPD_H
#define UNCFGDVDONFREESPONPD_H

#include "UnConfiguredVd.h"

class ArraySpaceInfo;

// A new logical drive in a free segment of an existing disk group: the same
// arrays, RAID level and span layout as the logical drives already there.
class UnCfgdVdOnFreeSpOnPd : public UnConfiguredVd {
public:
    static UnCfgdVdOnFreeSpOnPd* create(Controller* controller, DiskGroup* dg);
    UnCfgdVdOnFreeSpOnPd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy, U8 badBBU,
                         DiskGroup* dg);
    virtual int getConfigurableRaidLevelList(RaidLevelList** out);
    virtual int configValidtoCommit(bool* valid);
    virtual ~UnCfgdVdOnFreeSpOnPd();

    // New list of new free segments of at least 204800 usable blocks (the
    // caller deletes the segments and the list).
    int getConfigurableFreeSpaceList(ArraySpaceInfoList** out);
    int getAvailableVdSize(U64* size);
    int getValidVdSizeForGvnSize(U64* size, U64 given);
    int getArrSpaceInfo(ArraySpaceInfo** out);
    int setArrSpaceInfo(ArraySpaceInfo* segment);
    int getDgPtr(DiskGroup** out);
    bool isValidFreeSpace() { return true; }
    int getDGEncryptionType(U8* type);
    int getDGFirstVD(VirtualDisk* unused);

private:
    // The group's first array when it is homogeneous, with its first
    // logical drive; -1 when there is none.
    int getFirstArrayAndVd(Array** array, VirtualDisk** vd);

    DiskGroup* dskGrpPtr_;
    ArraySpaceInfo* arrSpaceInfoPtr_;
};

#endif
