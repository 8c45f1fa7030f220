// -CfgEachDskRaid0: a RAID 0 logical drive of its own on every unconfigured
// drive of the adapter, one at a time, the configuration read again after
// each one, with the policies, strip, encryption, protection information
// and SSD-cache association of the command line; a count of the drives
// configured at the end.
#ifndef CFGEACHDISKCP_H
#define CFGEACHDISKCP_H

#include "ConfigurationCp.h"
#include "TokenIds.h"

class PhysicalDevice;

class CfgEachDiskCp : public ConfigurationCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGEACHDSKRAID0};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* ctrl, ParsedObject* po) override;
    bool isDone() override { return true; }

    // One RAID 0 logical drive on the drive: 0; -2 made but the operating
    // system was not told; -1; 38 the drive is refused for it; else the
    // status of the spin-up, the strip rule or the commit.
    int configSinglePd(CpController* ctrl, ParsedObject* po, RaidManager* rm, PhysicalDevice* pd);
    // Spins the drive up when it is spun down: 0, or the spin-up's status.
    int SpinUpSinglePD(PhysicalDevice* pd);
    int associateVDsToCachePool(CpController* ctrl, U8 ldNumber, ParsedObject* po, RaidManager* rm) {
        return associateWithCachePool(ctrl, ldNumber, po, rm);
    }
};

#endif
