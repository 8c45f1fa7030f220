// Controller class level "SAS protocol" (type 5).
#ifndef SASCONTROLLER_H
#define SASCONTROLLER_H

#include "ProtocolController.h"

// Still abstract: a concrete class must supply getBestMatchControllerType() and also initialise
// the virtual Controller base itself.
class SasController : public ProtocolController {
public:
    unsigned short getControllerType() override;

    ~SasController() override = 0;

    static unsigned short controllerType_;

protected:
    explicit SasController(ControllerId* id);
};

#endif
