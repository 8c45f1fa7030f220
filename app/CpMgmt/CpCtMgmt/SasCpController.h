// Wrapper level of SAS controllers (type 5).
#ifndef SASCPCONTROLLER_H
#define SASCPCONTROLLER_H

#include "ProtocolCpController.h"

// Gets its virtual CpController through ProtocolCpController, so it can be joined with other
// levels without a second copy. Only derived classes construct it.
class SasCpController : public ProtocolCpController {
public:
    unsigned short getCpControllerType() override;
    ~SasCpController() override;
    static const unsigned short cpControllerType_ = 5;

protected:
    SasCpController(Controller* controller, ParsedObject* parsedObject);
};

#endif
