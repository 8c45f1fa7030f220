// Controller class level "hardware RAID" (type 11).
#ifndef HWRCONTROLLER_H
#define HWRCONTROLLER_H

#include "RaidBaseController.h"

// Still abstract: a concrete class must supply getBestMatchControllerType() and also initialise
// the virtual Controller base itself.
class HwrController : public RaidBaseController {
public:
    unsigned short getControllerType() override;

    ~HwrController() override = 0;

    static unsigned short controllerType_;

protected:
    explicit HwrController(ControllerId* id);
};

#endif
