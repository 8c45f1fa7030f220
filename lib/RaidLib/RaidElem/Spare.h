#ifndef SPARE_H
#define SPARE_H

#include "RaidElement.h"
#include "RaidLists.h"
#include "SpareData.h"

class PhysicalDevice;

// One hot spare: its drive (not owned) and, for a dedicated spare, the
// arrays it protects (list owned, arrays not). The configuration that lists
// the spare owns it (RmCfg).
class Spare : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    Spare(SpareData* data, Controller* controller);
    virtual string toString();
    virtual ~Spare();

    int assignPd(PhysicalDevice* pd);
    int assignArray(Array* array);
    int getPd(PhysicalDevice** out);
    // -1 for a global spare (no array list).
    int getArrayList(ReArrayList** out);
    int isEnclAffinity(bool* affinity);
    int isRevertible(bool* revertible);
    // Removes an array from the protected list (when the array is deleted).
    void unlinkArray(Array* array);

private:
    SpareData* spareDataPtr_;
    PhysicalDevice* pdPtr_;
    ReArrayList* arrayListPtr_;
};

#endif
