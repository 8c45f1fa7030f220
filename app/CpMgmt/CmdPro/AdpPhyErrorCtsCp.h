// -PhyErrorCounters: the link error counters of every SAS PHY of the
// controller, from SAS PHY page 1 of each.
#ifndef ADPPHYERRORCTSCP_H
#define ADPPHYERRORCTSCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpPhyErrorCtsCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PHYERRORCOUNTERS};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
