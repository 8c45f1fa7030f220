// Wrapper level of OEM controllers (type 1).
#ifndef OEMCPCONTROLLER_H
#define OEMCPCONTROLLER_H

#include "CpController.h"

// The virtual base lets this level be combined with others around one shared CpController. The
// protected constructor leaves creation to derived classes.
class OemCpController : public virtual CpController {
public:
    unsigned short getCpControllerType() override;
    ~OemCpController() override;
    static const unsigned short cpControllerType_ = 1;

protected:
    OemCpController(Controller* controller, ParsedObject* parsedObject);
};

#endif
