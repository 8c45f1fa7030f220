// Base of the processors of the drive state commands: walks the drives the
// command line names, resolving "?" enclosures and finding each drive.
#ifndef PDSTATECP_H
#define PDSTATECP_H

#include <cstdint>
#include <functional>

#include "CommandProcessor.h"
#include "RaidLists.h"

class PhysicalDevice;
class RaidManager;

class PdStateCp : public CommandProcessor {
protected:
    // Not a result validateEnclId gives.
    static const int kNotFound = 0x7FFFFFFF;

    // What is done to one drive found: 0 to go on with the next drive, else
    // the command's result (already reported).
    using DriveStep = std::function<int(PhysicalDevice* pd, unsigned short enclId, int slot)>;
    // The report of a named drive that is not there.
    using MissingReport = std::function<void(unsigned short enclId, int slot)>;

    // The drive of one list entry: 0 with the drive and its resolved
    // enclosure id; kNotFound when no drive is there (nothing printed); or
    // the non-zero result of resolving the enclosure (already reported).
    int findListedDrive(CpController* cpController, RaidManager* rm, EnclSlotId* entry, unsigned short* enclId,
                        PhysicalDevice** pd);

    // The block size of a drive through the RAID model: 0, or -1 when the
    // model has no such drive or cannot read its size.
    static int blockSizeOf(RaidManager* rm, std::uint16_t deviceId, unsigned short* size);

    // Opens the RAID manager and runs `step` on each drive of `list`, in the
    // order named; the first failure ends the walk and is the result. A drive
    // that is not there is reported by `missing` (when empty, message 0x33005)
    // and ends the walk with -1.
    int forEachListedDrive(CpController* cpController, int displayId, EnclSlotIdList* list, const DriveStep& step,
                           const MissingReport& missing = MissingReport());

    // Sets each drive the command names to `state`: message 0x33402 for the
    // drive the firmware refuses (which ends the command), `doneMessage` for
    // each drive set.
    int setListedState(CpController* cpController, ParsedObject* parsedObject, unsigned char state,
                       unsigned int doneMessage);
};

#endif
