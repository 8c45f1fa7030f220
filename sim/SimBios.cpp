// The BIOS data: the record, read and written by the host, and the fields
// the controller keeps of it (the checksum is made when the record is
// rendered, never kept).
//
// State file: `bios` of each controller, written when a field is kept: the
// fields of the record by name (`doNotExpose`, `continueOnError`,
// `autoSelectBootLd`, `bootTargetId`, ...); a field left out keeps the
// built-in value (the first logical drive boots; continue on error).
#include <cstring>

#include "FwCommands.h"
#include "SimBios.h"
#include "SimDcmdTable.h"
#include "SimFieldTable.h"
#include "SimStateSection.h"
#include "_CV_BIOS_DATA.h"

namespace tarnsim {

namespace {

// The fields kept by name.
struct SimBiosData {
    SimFieldValues values;
};

const SimFieldTable& biosTable() {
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
    return table;
}

Bytes biosData(const SimController& c) {
    _CV_BIOS_DATA b;
    std::memset(&b, 0, sizeof b);
    b.bootTargetId = c.logicalDrives.empty() ? 0x00FF : c.logicalDrives.front().targetId;
    b.continueOnError = 1;
    b.autoSelectBootLd = 0;
    biosTable().apply(c.family<SimBiosData>().values, reinterpret_cast<std::uint8_t*>(&b));
    b.checkSum = b.expectedCheckSum();
    return SimRenderer::bytesOf(b);
}

std::uint32_t biosWrite(SimDcmdCall& c) {
    // The firmware takes only a block whose 64 bytes sum to 0 modulo 256.
    if (_CV_BIOS_DATA::byteSum(c.req.data, sizeof(_CV_BIOS_DATA)) != 0) return TDX_STAT_INVALID_PARAMETER;
    c.ctrl.family<SimBiosData>().values = biosTable().read(c.req.data);
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetBios, &SimDcmdCall::record<&biosData>},
    {FwCmd::kCtrlSetBios, &biosWrite},
};

const SimRecordSection<SimBiosData> kSection{"bios", &biosTable, "BIOS setting"};

}  // namespace

std::uint8_t simBiosEkmStatus(const SimController& c) { return biosData(c)[offsetof(_CV_BIOS_DATA, EKMStatus)]; }

}  // namespace tarnsim
