#ifndef ARRAY_H
#define ARRAY_H

#include "ArrayData.h"
#include "RaidElement.h"
#include "RaidLists.h"
#include "RaidTypes.h"

// One array: a group of drives striped as a unit. It links its drives,
// logical drives, disk group and dedicated spares (lists owned, elements
// not) and computes its space map. Deleted by the configuration (RmCfg).
class Array : public RaidElement {
public:
    Array(ArrayData* data, Controller* controller);
    virtual string toString();
    virtual ~Array() = 0;
    virtual bool ishomogeneous() = 0;
    virtual int isArrayRebuildAble(bool* rebuildable) = 0;

    int assignDg(DiskGroup* dg);
    int assignVd(VirtualDisk* vd);
    int assignPd(PhysicalDevice* pd);
    int assignHs(Spare* spare);
    int getPdList(PdList** out);
    int getVdList(VdList** out);
    int getSpareList(SpareList** out);
    int getDiskGroup(DiskGroup** out);
    int getSize(U64* size);
    int getArrRef(U16* arrayRef);
    int getMaxVdAllowedOnArray(U8* maxVds);
    int isArrMissing(bool* missing);
    int getMinPdSzInArr(U64* minSize);
    int isArrForeign(bool* foreign);
    // Like isArrForeign, but a missing array is not foreign.
    int isPresentArrForeign(bool* foreign);
    int reSizeArray();
    // New list of new segments (caller deletes both): the whole space map in
    // ascending block order / only its free segments (26 when none).
    int getSpaceUsageInfo(ArraySpaceInfoList** out);
    int getFreeSpaceInfo(ArraySpaceInfoList** out);
    // Removes a spare from the dedicated list (when the spare is deleted).
    void unlinkSpare(Spare* spare);

protected:
    // 0 when the array is there; -1 when it is missing, the failure status
    // when that cannot be told.
    int presentStatus();

    ArrayData* arrayDataPtr_;
    PdList* pdListPtr_;
    VdList* vdListPtr_;
    DiskGroup* dgPtr_;
    SpareList* hsListPtr_;
};

#endif
