// -PhySetLinkSpeed: the highest link rate the controller negotiates on one
// of its PHYs.
#ifndef ADPPHYSETLINKSPEEDCP_H
#define ADPPHYSETLINKSPEEDCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_SAS_PHY_CONNECTIONS.h"

class AdpPhySetLinkSpeedCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PHYSETLINKSPEED};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    AdpPhySetLinkSpeedCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Speed codes: 0 no limit, 1 1.5, 2 3, 4 6 and 8 12 Gb/s.
    static bool validSpeed(unsigned code);

private:
    _CV_SAS_PHY_CONNECTIONS cvPhy_;
};

#endif
