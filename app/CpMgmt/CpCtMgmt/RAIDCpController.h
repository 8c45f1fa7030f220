// Wrapper level of RAID controllers (type 10).
#ifndef RAIDCPCONTROLLER_H
#define RAIDCPCONTROLLER_H

#include "CpController.h"

// Virtual inheritance keeps a single CpController when this level meets others in one class. The
// protected constructor prevents direct creation by outside code.
class RAIDCpController : public virtual CpController {
public:
    unsigned short getCpControllerType() override;
    ~RAIDCpController() override;
    static const unsigned short cpControllerType_ = 10;

protected:
    RAIDCpController(Controller* controller, ParsedObject* parsedObject);
};

#endif
