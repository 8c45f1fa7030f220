// Data object of a disk group. A disk group has no firmware record of its
// own: it is the set of arrays one logical drive introduced.
#ifndef DGDATA_H
#define DGDATA_H

#include "DiskGroupId.h"
#include "RaidElementData.h"

class DgData : public RaidElementData {
public:
    DgData(Controller* controller, DiskGroupId* id) : RaidElementData(controller, id) {}
    ~DgData() override;

    string toString() override { return string(""); }
};

#endif
