// Identity of one controller as the platform sees it, with the adapter
// number shown to the user (255 until the adapter selection numbers it).
#ifndef CONTROLLERID_H
#define CONTROLLERID_H

#include <string>

#include "ArrayList.h"

class ControllerId {
public:
    static const unsigned char kNotNumbered = 255;

    explicit ControllerId(unsigned char displayId = kNotNumbered) : displayId_(displayId) {}
    virtual ~ControllerId() = 0;

    unsigned char getDisplayId() const { return displayId_; }
    void setDisplayId(unsigned char id) { displayId_ = id; }

    // The name the host-wide lock of this controller is taken under, the
    // same for every run that reaches the controller: "adp" and the
    // adapter number, unless the platform knows a steadier id.
    virtual std::string lockName() const { return "adp" + std::to_string(displayId_); }

protected:
    unsigned char displayId_;
};

typedef ArrayList<ControllerId*> ControllerIdList;

#endif
