#ifndef ADAPTERDATA_H
#define ADAPTERDATA_H

#include "AdapterOps.h"
#include "RaidElementData.h"
#include "RaidOpForms.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "OstString.h"
#include <ctime>

class VirtualDisk;
class PhysicalDevice;
class VdId;
struct _CMI2_CONFIG_PAGE_SAS_PHY_1;
struct _CONFIG_PAGE_SAS_PHY_1;
struct _CV_AEC_SETTINGS;
struct _CV_DPM_CFG;
struct _CV_LD_TARGETID_LIST;
struct _EVT_LOG_INFO;

// Abstract data interface of one controller. Values come from the controller
// information, the controller properties, the BIOS data, the manufacturing
// defaults and direct firmware commands; the firmware data interface
// implements it. Results are int status (0, -1 local failure, else the
// firmware status) unless a result type says otherwise.
class AdapterData : public RaidElementData {
public:
    AdapterData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~AdapterData() = 0;
    // The operations of AdapterOps.h; isSSDQuicktierEnabled is not in the
    // list as it has a default answer.
    BREVANT_ADAPTER_OPS(BREVANT_RAID_OP_PURE)
    // Not every firmware offers this; the default answers -1.
    virtual int isSSDQuicktierEnabled(bool* enabled);
};

#endif
