// Wrapper of the maker's SAS hardware-RAID controllers (type 7), the one
// wrapper class registered with the wrapper factory.
#ifndef ZEVSASHWRCPCONTROLLER_H
#define ZEVSASHWRCPCONTROLLER_H

#include "HwrCpController.h"
#include "SasCpController.h"
#include "ZevCpController.h"

class ZevSasHwrCpController : public ZevCpController, public SasCpController, public HwrCpController {
public:
    ZevSasHwrCpController(Controller* controller, ParsedObject* parsedObject);
    unsigned short getCpControllerType() override;
    ~ZevSasHwrCpController() override;

    static const unsigned short cpControllerType_ = 7;
    static CpController* create(Controller* controller, ParsedObject* parsedObject);
};

#endif
