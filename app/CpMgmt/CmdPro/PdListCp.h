// -PDList: every drive of the adapter, sorted by enclosure and slot, each
// with its three description blocks.
#ifndef PDLISTCP_H
#define PDLISTCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class PhysicalDevice;

class PdListCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
    static constexpr unsigned short kControllerTypes[] = {0};

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Enclosure device id first (drives outside an enclosure last), then
    // slot; drives whose ids cannot be read compare equal.
    static int sortFunc(PhysicalDevice** p1, PhysicalDevice** p2);
    // The drive's three description blocks, as the drive listings print them.
    static void printDrive(PhysicalDevice* pd);
};

#endif
