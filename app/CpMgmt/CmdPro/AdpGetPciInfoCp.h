// -AdpGetPciInfo: the PCI bus, device and function numbers of each selected
// controller. Registered in the Linux build only.
#ifndef ADPGETPCIINFOCP_H
#define ADPGETPCIINFOCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_DRV_PCI_INFORMATION.h"

class AdpGetPciInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPGETPCIINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    AdpGetPciInfoCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    _CV_DRV_PCI_INFORMATION pciInfo_;
};

#endif
