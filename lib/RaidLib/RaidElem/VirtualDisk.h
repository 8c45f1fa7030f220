#ifndef VIRTUALDISK_H
#define VIRTUALDISK_H

#include "RaidElement.h"
#include "RaidLists.h"
#include "RaidOpForms.h"
#include "RaidTypes.h"
#include "VdData.h"
#include "VdOps.h"

// The RAID-model element of one logical drive. Besides forwarding to its
// VdData it answers from the configuration graph whether it is foreign and
// which hot spares are dedicated to it.
class VirtualDisk : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    VirtualDisk(VdData* data, Controller* controller);
    virtual string toString();
    virtual ~VirtualDisk();

    // True when one of the logical drive's arrays (that is not missing) is
    // foreign; -1 for a broken graph.
    int isVdForeign(bool* out);
    // The hot spares dedicated to the logical drive's arrays, each once;
    // null when there are none. The list belongs to the logical drive.
    int getDedHspList(SpareList** out);

    // Forwarding operations: each operation of VdOps.h.
    BREVANT_VD_OPS(BREVANT_RAID_OP_DECLARE)

private:
    VdData* vdDataPtr_;
    SpareList* dedHspListPtr_;
};

#endif
