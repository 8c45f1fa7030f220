// The named fields of the controller properties.
#include "SimFieldTable.h"

#include "_CV_CTRL_PROP.h"

namespace tarnsim {

// ctrlPropWrite passes the host's record through this table's read and replaces the controller's
// whole property map with the result. A property kept in that map but missing here would be lost
// at the next write, and a new member of the record needs a row here before a write can reach the
// map. The seqNum row takes in the host's number as well, which is why ctrlPropWrite fetches the
// old number first and stores it plus one afterwards, wrapping from 65535 to 0.
const SimFieldTable& SimFieldTable::ctrlProp() {
    // The rows refer to members of _CV_CTRL_PROP and the size is that of the whole record, so both
    // follow the structure when it changes. ctrlPropWrite also looks up seqNum by its name as
    // text, so renaming that member means changing the string there too, which no build error
    // would point out.
    static const SimFieldTable table("_CV_CTRL_PROP", sizeof(_CV_CTRL_PROP),
                                     {
                                         SIM_FIELD(_CV_CTRL_PROP, seqNum),
                                         SIM_FIELD(_CV_CTRL_PROP, predFailPollInterval),
                                         SIM_FIELD(_CV_CTRL_PROP, intThrottleCount),
                                         SIM_FIELD(_CV_CTRL_PROP, intThrottleTimeUs),
                                         SIM_FIELD(_CV_CTRL_PROP, rebuildRate),
                                         SIM_FIELD(_CV_CTRL_PROP, patrolReadRate),
                                         SIM_FIELD(_CV_CTRL_PROP, bgiRate),
                                         SIM_FIELD(_CV_CTRL_PROP, ccRate),
                                         SIM_FIELD(_CV_CTRL_PROP, reconRate),
                                         SIM_FIELD(_CV_CTRL_PROP, cacheFlushInterval),
                                         SIM_FIELD(_CV_CTRL_PROP, spinupDriveCount),
                                         SIM_FIELD(_CV_CTRL_PROP, spinupDelay),
                                         SIM_FIELD(_CV_CTRL_PROP, clusterEnable),
                                         SIM_FIELD(_CV_CTRL_PROP, coercionMode),
                                         SIM_FIELD(_CV_CTRL_PROP, alarmEnable),
                                         SIM_FIELD(_CV_CTRL_PROP, disableAutoRebuild),
                                         SIM_FIELD(_CV_CTRL_PROP, disableBatteryWarning),
                                         SIM_FIELD(_CV_CTRL_PROP, eccBucketSize),
                                         SIM_FIELD(_CV_CTRL_PROP, eccBucketLeakRate),
                                         SIM_FIELD(_CV_CTRL_PROP, restoreHotSpareOnInsertion),
                                         SIM_FIELD(_CV_CTRL_PROP, exposeEnclosureDevices),
                                         SIM_FIELD(_CV_CTRL_PROP, maintainPdFailHistory),
                                         SIM_FIELD(_CV_CTRL_PROP, disallowHostRequestReordering),
                                         SIM_FIELD(_CV_CTRL_PROP, abortCCOnError),
                                         SIM_FIELD(_CV_CTRL_PROP, loadBalanceMode),
                                         SIM_FIELD(_CV_CTRL_PROP, disableAutoDetectBackplane),
                                         SIM_FIELD(_CV_CTRL_PROP, snapVDSpace),
                                         SIM_FIELD(_CV_CTRL_PROP, OnOffProperties),
                                         SIM_FIELD(_CV_CTRL_PROP, autoSnapVDSpace),
                                         SIM_FIELD(_CV_CTRL_PROP, viewSpace),
                                         SIM_FIELD(_CV_CTRL_PROP, spinDownTime),
                                         SIM_FIELD(_CV_CTRL_PROP, defaultLdPSPolicy),
                                         SIM_FIELD(_CV_CTRL_PROP, disableLdPSInterval),
                                         SIM_FIELD(_CV_CTRL_PROP, disableLdPSTime),
                                         SIM_FIELD(_CV_CTRL_PROP, spinupEnclDriveCount),
                                         SIM_FIELD(_CV_CTRL_PROP, spinupEnclDelay),
                                         SIM_FIELD(_CV_CTRL_PROP, perfTuners),
                                         SIM_FIELD(_CV_CTRL_PROP, perfTunerValues),
                                     });
    // The rows give no limits for the values; ctrlPropWrite refuses rates above 100 before it
    // reads the record through the table.
    return table;
}

}  // namespace tarnsim
