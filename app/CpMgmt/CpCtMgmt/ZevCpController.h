// Wrapper level of the maker's controllers (type 4).
#ifndef ZEVCPCONTROLLER_H
#define ZEVCPCONTROLLER_H

#include "OemCpController.h"

// Its CpController is the virtual one of OemCpController, shared with any sibling level in a
// combined class. Only derived classes construct it.
class ZevCpController : public OemCpController {
public:
    unsigned short getCpControllerType() override;
    ~ZevCpController() override;
    static const unsigned short cpControllerType_ = 4;

protected:
    ZevCpController(Controller* controller, ParsedObject* parsedObject);
};

#endif
