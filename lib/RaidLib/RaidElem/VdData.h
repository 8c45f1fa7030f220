#ifndef VDDATA_H
#define VDDATA_H

#include "VdOps.h"
#include "RaidElementData.h"
#include "RaidOpForms.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "OstString.h"
#include "_CV_TIME_STAMP.h"
#include "_CV_LD_PROGRESS.h"

struct _CV_CONFIG_DATA;
struct _CV_LD_ALLOWED_OPS;
struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS;
struct _CV_LD_SNAPSHOT_REPOSITORY_SPACE;
struct _CV_LD_TARGETID_LIST;

// Abstract data interface of one logical drive. The firmware data interface
// implements it over the logical-drive information record; the span list
// belongs to the data object. Results are int status unless a result type
// says otherwise.
class VdData : public RaidElementData {
public:
    VdData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~VdData() = 0;
    // The operations of VdOps.h.
    BREVANT_VD_OPS(BREVANT_RAID_OP_PURE)
};

#endif
