// -AdpGetPciInfo: the PCI bus, device and function numbers of each selected
// controller. Registered in the Linux build only.
#ifndef ADPGETPCIINFOCP_H
#define ADPGETPCIINFOCP_H

#include "ArrayList.h"
#include "CommandProcessor.h"
#include "_CV_DRV_PCI_INFORMATION.h"

class AdpGetPciInfoCp : public CommandProcessor {
public:
    AdpGetPciInfoCp();
    ~AdpGetPciInfoCp() override;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    static CommandProcessor* create(unsigned short controllerType);
    static ArrayList<unsigned short>* getSupportedTokenId();

private:
    _CV_DRV_PCI_INFORMATION pciInfo_;
};

#endif
