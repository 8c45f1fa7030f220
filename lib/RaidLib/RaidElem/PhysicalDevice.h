#ifndef PHYSICALDEVICE_H
#define PHYSICALDEVICE_H

#include "PdData.h"
#include "PdOps.h"
#include "RaidOpForms.h"
#include "RaidElement.h"
#include "RaidLists.h"
#include "RaidTypes.h"

class Array;
class Spare;

// The RAID-model element of one device of the controller's drive list. It
// records the array and the hot-spare object it belongs to (neither owned)
// and forwards every drive operation to its PdData.
class PhysicalDevice : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    PhysicalDevice(PdData* data, Controller* controller);
    virtual string toString();
    virtual ~PhysicalDevice();

    int assignArray(Array* array);
    int assignSpare(Spare* spare);
    int getArray(Array** out);
    // The hot-spare object of the drive (null when it is none).
    Spare* getSpare() { return sparePtr_; }
    // Takes the hot-spare role away on the controller.
    int removeSpare();
    string toString1();
    string toString2();
    // toString with the position found in `groups` (see PdData::toStringIn).
    string toStringIn(DgList* groups);

    // Clears the array link / spare link when it names the given object;
    // used when that object is deleted. Does nothing for a drive object
    // that no longer exists.
    static void unlinkArray(PhysicalDevice* pd, Array* array);
    static void unlinkSpare(PhysicalDevice* pd, Spare* spare);
    // True while the drive object exists.
    static bool isLive(PhysicalDevice* pd);

    // Forwarding operations: each operation of PdOps.h.
    BREVANT_PD_OPS(BREVANT_RAID_OP_DECLARE)

private:
    PdData* pdDataPtr_;
    Array* arrayPtr_;
    Spare* sparePtr_;
};

#endif
