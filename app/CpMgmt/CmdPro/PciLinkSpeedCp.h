// -PciSetLinkSpeed: asks the controller to run its host PCI Express link at
// another speed, checked against the maximum and current speed the
// controller reports. The new speed takes effect after a reset.
#ifndef PCILINKSPEEDCP_H
#define PCILINKSPEEDCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class PciLinkSpeedCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PCISETLINKSPEED};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    // The firmware's answer when the change needs a controller reset.
    static const int kResetRequired = 89;

    // 0 (set, or already in use), 1 (above the maximum), -1 (no parsed
    // object, or the speed cannot be set) or the firmware status.
    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
