// -PhyInfo: what is attached to one SAS PHY of the controller, read from
// the controller's PHY connection list.
#ifndef ADPPHYINFOCP_H
#define ADPPHYINFOCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_SAS_PHY_CONNECTIONS.h"

class Controller;

class AdpPhyInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PHYINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    AdpPhyInfoCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The PHY connection list into `list`; the firmware status.
    static int readPhyList(Controller* controller, _CV_SAS_PHY_CONNECTIONS* list);
    // True when the list holds an entry for PHY `phy`; otherwise the
    // invalid-PHY line is printed.
    static bool checkPhy(const _CV_SAS_PHY_CONNECTIONS& list, unsigned phy);
    // The texts of one entry, as the command prints them.
    static const char* speedText(unsigned linkSpeedControl);
    static const char* deviceText(std::uint32_t flags);

private:
    _CV_SAS_PHY_CONNECTIONS cvPhy_;
};

#endif
