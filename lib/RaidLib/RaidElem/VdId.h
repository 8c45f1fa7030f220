#ifndef VDID_H
#define VDID_H

#include "RaidElementId.h"
#include "RaidTypes.h"

// Abstract identifier of a logical drive: the number it is shown under. The
// concrete identifier adds the firmware target id and sequence number and
// decides equality.
class VdId : public RaidElementId {
public:
    explicit VdId(U8 displayId) : displayId_(displayId) {}
    virtual ~VdId();
    virtual U16 getTargetId() = 0;
    virtual bool operator==(const VdId& other) = 0;

    U8 getDisplayId() const { return displayId_; }
    void setDisplayId(U8 displayId) { displayId_ = displayId; }

protected:
    U8 displayId_;
};

#endif
