// Wrapper level of hardware-RAID controllers (type 11).
#ifndef HWRCPCONTROLLER_H
#define HWRCPCONTROLLER_H

#include "RAIDCpController.h"

// Reaches CpController through RAIDCpController's virtual inheritance, so a class combining
// several levels holds one CpController. Only derived classes can construct it.
class HwrCpController : public RAIDCpController {
public:
    unsigned short getCpControllerType() override;
    ~HwrCpController() override;
    static const unsigned short cpControllerType_ = 11;

protected:
    HwrCpController(Controller* controller, ParsedObject* parsedObject);
};

#endif
