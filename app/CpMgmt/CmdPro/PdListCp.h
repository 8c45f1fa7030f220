// -PDList: every drive of the adapter, sorted by enclosure and slot, each
// with its three description blocks (ListedDrive::show). With -aALL the
// other adapters are listed after one whose listing failed.
#ifndef PDLISTCP_H
#define PDLISTCP_H

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "TokenIds.h"

class PhysicalDevice;
class RaidManager;

class PdListCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
    bool runsOtherAdaptersAfterFailure() const override { return true; }

    // Enclosure device id first (drives outside an enclosure last), then
    // slot, as the drive list gives them (ListedDrive::place); drives whose
    // place is not known compare equal.
    static int sortFunc(PhysicalDevice** p1, PhysicalDevice** p2);
    // The manager's drive list, complete: -1 when the configuration could
    // not be read (its members would be missing), else getPdList's status.
    static int listDrives(RaidManager* rm, PdList** drives);
};

#endif
