// Identifier of a disk group: the number it is shown under.
#ifndef DISKGROUPID_H
#define DISKGROUPID_H

#include "RaidElementId.h"
#include "RaidTypes.h"

class DiskGroupId : public RaidElementId {
public:
    explicit DiskGroupId(U8 displayId) : displayId_(displayId) {}
    ~DiskGroupId() override;

    string toString() override { return string(""); }
    U8 getDisplayId() const { return displayId_; }

private:
    U8 displayId_;
};

#endif
