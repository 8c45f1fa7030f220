#ifndef PDDATA_H
#define PDDATA_H

#include "PdOps.h"
#include "RaidElementData.h"
#include "RaidOpForms.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "OstString.h"
#include "_CV_PD_PROGRESS.h"

class PhysicalDevice;
class Array;
struct _PD_PERFMON_DATA_EX_;
struct _PD_PERFMON_SUMMARY_;

// Abstract data interface of one drive (or other device of the drive list).
// The firmware data interface implements it over the drive-information
// record. Results are int status unless a result type says otherwise.
class PdData : public RaidElementData {
public:
    PdData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~PdData() = 0;
    virtual string toString1() = 0;
    virtual string toString2() = 0;
    // toString with the drive's position (disk group, span, arm) taken from
    // the given disk groups (a configuration shown other than the live one,
    // such as a broken-off mirror) rather than the controller's.
    virtual string toStringIn(DgList* groups) {
        (void)groups;
        return toString();
    }
    // The operations of PdOps.h.
    BREVANT_PD_OPS(BREVANT_RAID_OP_PURE)
};

#endif
