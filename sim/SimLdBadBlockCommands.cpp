// The logical drives' bad-block commands: a logical drive's bad-block log
// (0x030E0100), the log of every target id (0x030E0200) and emptying a
// logical drive's bad-block table (0x030E0000). A controller without
// logical-drive bad-block management has no log to read (status 1).
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimLdFeatures.h"
#include "_CV_LD_BBM_LOG.h"

namespace tarnsim {

namespace {

void fillLog(const SimLogicalDrive& l, _CV_LD_BBM_LOG& log) {
    std::memset(&log, 0, sizeof log);
    log.numCorrected = l.bbmCorrected;
    log.numUnCorrected = l.bbmUncorrected;
}

std::uint32_t bbmLog(SimDcmdCall& c) {
    if (!c.ctrl.family<SimLdFeatures>().bbm) return TDX_STAT_INVALID_CMD;
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_LD_BBM_LOG log;
    fillLog(*l, log);
    return c.answerRecord(log);
}

std::uint32_t bbmLogList(SimDcmdCall& c) {
    if (!c.ctrl.family<SimLdFeatures>().bbm) return TDX_STAT_INVALID_CMD;
    _CV_LD_BBM_LOG_LIST list;
    std::memset(&list, 0, sizeof list);
    for (const SimLogicalDrive& l : c.ctrl.logicalDrives) {
        if (l.targetId >= _CV_LD_BBM_LOG_LIST::kMaxLds) continue;
        fillLog(l, list.bbmLog[l.targetId]);
        ++list.count;
    }
    return c.answerRecord(list);
}

std::uint32_t clearBadBlocks(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    l->badBlocks = 0;
    l->bbmCorrected = 0;
    l->bbmUncorrected = 0;
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdClearBbt, &clearBadBlocks},
    {FwCmd::kLdGetBbtEntries, &bbmLog},
    {FwCmd::kLdGetAllBbtEntries, &bbmLogList, {0, 4}},
};

}  // namespace

}  // namespace tarnsim
