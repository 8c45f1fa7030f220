#ifndef RAIDELEMENTDATA_H
#define RAIDELEMENTDATA_H

#include "OstString.h"

class Controller;
class ControllerId;
class RaidElementId;

// Base of every element data object: it knows how to read and change one
// element on the controller. It owns the element's identifier.
class RaidElementData {
public:
    RaidElementData(Controller* controller, RaidElementId* id);
    virtual string toString() = 0;
    virtual ~RaidElementData() = 0;

    RaidElementId* getId() { return idPtr_; }
    Controller* getController() { return controllerPtr_; }
    ControllerId* getControllerId() { return controllerIdPtr_; }

protected:
    Controller* controllerPtr_;
    ControllerId* controllerIdPtr_;
    RaidElementId* idPtr_;

private:
    RaidElementData(const RaidElementData&) = delete;
    RaidElementData& operator=(const RaidElementData&) = delete;
};

#endif
