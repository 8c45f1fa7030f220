#ifndef RAIDELEMENT_H
#define RAIDELEMENT_H

#include "OstString.h"

class Controller;
class RaidElementData;
class RaidElementId;

// Base of every element facade (adapter, drive, logical drive, array, disk
// group, spare, span). The facade owns its data object.
class RaidElement {
public:
    RaidElement(RaidElementData* data, Controller* controller) : controllerPtr_(controller), dataPtr_(data) {}
    virtual string toString() = 0;
    virtual ~RaidElement();

    // The identifier of the element's data object (owned by that object).
    RaidElementId* getId();
    Controller* getController() { return controllerPtr_; }
    RaidElementData* getData() { return dataPtr_; }

protected:
    Controller* controllerPtr_;
    RaidElementData* dataPtr_;

private:
    RaidElement(const RaidElement&) = delete;
    RaidElement& operator=(const RaidElement&) = delete;
};

#endif
