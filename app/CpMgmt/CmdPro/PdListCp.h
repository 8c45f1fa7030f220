// -PDList: every drive of the adapter, sorted by enclosure and slot, each
// with its three description blocks.
#ifndef PDLISTCP_H
#define PDLISTCP_H

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "TokenIds.h"

#include <string>

class PhysicalDevice;
class RaidManager;

class PdListCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Enclosure device id first (drives outside an enclosure last), then
    // slot; drives whose ids cannot be read compare equal.
    static int sortFunc(PhysicalDevice** p1, PhysicalDevice** p2);
    // The drive's three description blocks, as the drive listings print them:
    // appended to a text, or printed at once (the texts print nothing
    // themselves, so the drive is made whole first).
    static void appendDrive(std::string& text, PhysicalDevice* pd);
    static void printDrive(PhysicalDevice* pd);
    // The manager's drive list, complete: -1 when the configuration could
    // not be read (its members would be missing), else getPdList's status.
    static int listDrives(RaidManager* rm, PdList** drives);
};

#endif
