// Base of the processors of the drive state commands: walks the drives the
// command line names, resolving "?" enclosures and finding each drive.
#ifndef PDSTATECP_H
#define PDSTATECP_H

#include "CommandProcessor.h"
#include "RaidLists.h"

class PhysicalDevice;
class RaidManager;

class PdStateCp : public CommandProcessor {
protected:
    // Not a result validateEnclId gives.
    static const int kNotFound = 0x7FFFFFFF;

    // The drive of one list entry: 0 with the drive and its resolved
    // enclosure id; kNotFound when no drive is there (nothing printed); or
    // the non-zero result of resolving the enclosure (already reported).
    int findListedDrive(CpController* cpController, RaidManager* rm, EnclSlotId* entry, unsigned short* enclId,
                        PhysicalDevice** pd);
};

#endif
