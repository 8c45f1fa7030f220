// The named fields of the BIOS data (the checksum is made when the record
// is rendered, never kept).
#include "SimFieldTable.h"

#include "_CV_BIOS_DATA.h"

namespace tarnsim {

// Builds the table on the first call and hands every later caller the same object. The BIOS read
// and write in SimBios.cpp go through their own biosTable with the same ten fields, so a change to
// this list does not reach them.
const SimFieldTable& SimFieldTable::biosData() {
    // Being static, the table is constructed once, even when first calls come from several
    // threads.
    static const SimFieldTable table("_CV_BIOS_DATA", sizeof(_CV_BIOS_DATA),
                                     {
                                         SIM_FIELD(_CV_BIOS_DATA, bootTargetId),
                                         SIM_FIELD(_CV_BIOS_DATA, doNotExpose),
                                         SIM_FIELD(_CV_BIOS_DATA, continueOnError),
                                         SIM_FIELD(_CV_BIOS_DATA, verbose),
                                         SIM_FIELD(_CV_BIOS_DATA, geometry),
                                         SIM_FIELD(_CV_BIOS_DATA, exposeAllDrives),
                                         SIM_FIELD(_CV_BIOS_DATA, disableCTO),
                                         SIM_FIELD(_CV_BIOS_DATA, bootDeviceIsPD),
                                         SIM_FIELD(_CV_BIOS_DATA, EKMStatus),
                                         SIM_FIELD(_CV_BIOS_DATA, autoSelectBootLd),
                                     });
    // The reference stays valid after the return because the table has static storage.
    return table;
}

}  // namespace tarnsim
