// Controller class level "RAID" (type 10).
#ifndef RAIDBASECONTROLLER_H
#define RAIDBASECONTROLLER_H

#include "Controller.h"

// Virtual inheritance lets this level join OEM and protocol levels in one object without a second
// Controller part or type list.
class RaidBaseController : public virtual Controller {
public:
    unsigned short getControllerType() override;
    virtual unsigned short getBestMatchControllerType(const ControllerTypeList& other) = 0;
    ~RaidBaseController() override = 0;

    static unsigned short controllerType_;

protected:
    explicit RaidBaseController(ControllerId* id);
};

#endif
