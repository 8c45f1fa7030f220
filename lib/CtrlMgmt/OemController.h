// Controller class level "OEM" (type 1).
#ifndef OEMCONTROLLER_H
#define OEMCONTROLLER_H

#include "Controller.h"

// Inherits Controller virtually, so a class that combines several levels has one Controller part,
// with one id and one type list.
class OemController : public virtual Controller {
public:
    unsigned short getControllerType() override;
    virtual unsigned short getBestMatchControllerType(const ControllerTypeList& other) = 0;
    ~OemController() override = 0;

    static unsigned short controllerType_;

protected:
    explicit OemController(ControllerId* id);
};

#endif
