// Wrapper level of protocol controllers (type 2).
#ifndef PROTOCOLCPCONTROLLER_H
#define PROTOCOLCPCONTROLLER_H

#include "CpController.h"

// Inherits CpController virtually so that a class joining this level with others has one
// controller and parsed object state. Construction is for derived classes.
class ProtocolCpController : public virtual CpController {
public:
    unsigned short getCpControllerType() override;
    ~ProtocolCpController() override;
    static const unsigned short cpControllerType_ = 2;

protected:
    ProtocolCpController(Controller* controller, ParsedObject* parsedObject);
};

#endif
