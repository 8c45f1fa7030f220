// Identity of one controller as the platform sees it, with the adapter
// number shown to the user (255 until the adapter selection numbers it).
#ifndef CONTROLLERID_H
#define CONTROLLERID_H

#include "ArrayList.h"

class ControllerId {
public:
    static const unsigned char kNotNumbered = 255;

    explicit ControllerId(unsigned char displayId = kNotNumbered) : displayId_(displayId) {}
    virtual ~ControllerId() = 0;

    unsigned char getDisplayId() const { return displayId_; }
    void setDisplayId(unsigned char id) { displayId_ = id; }

protected:
    unsigned char displayId_;
};

typedef ArrayList<ControllerId*> ControllerIdList;

#endif
