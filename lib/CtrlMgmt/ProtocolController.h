// Controller class level "protocol" (type 2).
#ifndef PROTOCOLCONTROLLER_H
#define PROTOCOLCONTROLLER_H

#include "Controller.h"

// Virtual inheritance lets this level join OEM and RAID levels in one object without a second
// Controller part or type list.
class ProtocolController : public virtual Controller {
public:
    unsigned short getControllerType() override;
    virtual unsigned short getBestMatchControllerType(const ControllerTypeList& other) = 0;
    ~ProtocolController() override = 0;

    static unsigned short controllerType_;

protected:
    explicit ProtocolController(ControllerId* id);
};

#endif
