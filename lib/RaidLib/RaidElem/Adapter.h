#ifndef ADAPTER_H
#define ADAPTER_H

#include "AdapterData.h"
#include "AdapterOps.h"
#include "RaidOpForms.h"
#include "RaidElement.h"
#include "RaidLists.h"
#include "RaidTypes.h"

class VirtualDisk;
class PhysicalDevice;

// The RAID-model element of one controller. Apart from creation and the two
// boot-device look-ups every operation forwards to the AdapterData operation
// of the same name.
class Adapter : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    Adapter(AdapterData* data, Controller* controller);
    virtual string toString();
    virtual ~Adapter();

    // The logical drive / physical drive the BIOS boots from; 0 with the
    // output untouched when none is recorded or it is not in the snapshot;
    // -1 when the RAID manager or its lists cannot be had.
    int getBootVd(VirtualDisk** out);
    int getBootPd(PhysicalDevice** out);

    // Forwarding operations: each operation of AdapterOps.h, and
    // isSSDQuicktierEnabled.
    BREVANT_ADAPTER_OPS(BREVANT_RAID_OP_DECLARE)
    int isSSDQuicktierEnabled(bool* enabled);

private:
    AdapterData* adpDataPtr_;
};

#endif
