// Patrol read and the consistency-check schedule: their properties, status
// and the patrol-read start, stop, suspend and resume.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "_CV_CC_SCHEDULE_PROPERTIES.h"
#include "_CV_PR_PROPERTIES.h"

namespace tarnsim {

namespace {

// Patrol-read states: 0 stopped, 1 paused, 2 running.
constexpr std::uint8_t kPrStopped = 0;
constexpr std::uint8_t kPrPaused = 1;
constexpr std::uint8_t kPrRunning = 2;

std::uint32_t prRead(SimDcmdCall& c) {
    _CV_PR_PROPERTIES p{};
    p.opMode = c.ctrl.prOpMode;
    p.maxPD = c.ctrl.prMaxPd;
    p.options = c.ctrl.prOptions;
    p.nextExec = c.ctrl.prNextExec;
    p.execFreq = c.ctrl.prExecFreq;
    return c.answerRecord(p);
}

std::uint32_t prWrite(SimDcmdCall& c) {
    _CV_PR_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.opMode > 2 || p.excludeLdCount > _CV_PR_PROPERTIES::kMaxExcluded) return TDX_STAT_INVALID_PARAMETER;
    c.ctrl.prOpMode = p.opMode;
    c.ctrl.prMaxPd = p.maxPD;
    c.ctrl.prOptions = p.options;
    c.ctrl.prNextExec = p.nextExec;
    c.ctrl.prExecFreq = p.execFreq;
    return c.done();
}

std::uint32_t prStatus(SimDcmdCall& c) {
    _CV_PR_STATUS s{};
    s.numIteration = c.ctrl.prIterations;
    s.state = c.ctrl.prState;
    return c.answerRecord(s);
}

template <std::uint8_t From, std::uint8_t To>
std::uint32_t prMove(SimDcmdCall& c) {
    if (c.ctrl.prState != From) return TDX_STAT_WRONG_STATE;
    c.ctrl.prState = To;
    if (To == kPrRunning && From == kPrStopped) ++c.ctrl.prIterations;
    return c.done();
}

std::uint32_t prStop(SimDcmdCall& c) {
    if (c.ctrl.prState == kPrStopped) return TDX_STAT_WRONG_STATE;
    c.ctrl.prState = kPrStopped;
    return c.done();
}

// Mailbox byte 0: 0 suspends, 1 resumes.
std::uint32_t prSuspendResume(SimDcmdCall& c) {
    return c.req.mbox[0] == 0 ? prMove<kPrRunning, kPrPaused>(c) : prMove<kPrPaused, kPrRunning>(c);
}

std::uint32_t ccRead(SimDcmdCall& c) {
    if (!c.ctrl.ccScheduleSupported) return TDX_STAT_INVALID_DCMD;
    _CV_CC_SCHEDULE_PROPERTIES p{};
    p.opMode = c.ctrl.ccOpMode;
    p.excludeLdCount = static_cast<std::uint8_t>(
        std::min<std::size_t>(c.ctrl.ccExcluded.size(), _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded));
    for (unsigned i = 0; i < p.excludeLdCount; ++i) p.excludedLD[i] = c.ctrl.ccExcluded[i];
    p.nextExec = c.ctrl.ccNextExec;
    p.execFreq = c.ctrl.ccExecFreq;
    return c.answerRecord(p);
}

std::uint32_t ccWrite(SimDcmdCall& c) {
    if (!c.ctrl.ccScheduleSupported) return TDX_STAT_INVALID_DCMD;
    _CV_CC_SCHEDULE_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.excludeLdCount > _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded) return TDX_STAT_INVALID_PARAMETER;
    c.ctrl.ccOpMode = p.opMode;
    c.ctrl.ccExcluded.assign(p.excludedLD, p.excludedLD + p.excludeLdCount);
    c.ctrl.ccNextExec = p.nextExec;
    c.ctrl.ccExecFreq = p.execFreq;
    return c.done();
}

std::uint32_t ccStatus(SimDcmdCall& c) {
    if (!c.ctrl.ccScheduleSupported) return TDX_STAT_INVALID_DCMD;
    return c.answerRecord(_CV_CC_SCHEDULE_STATUS{});
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetPrStatus, &prStatus},
    {FwCmd::kCtrlGetPrProp, &prRead},
    {FwCmd::kCtrlSetPrProp, &prWrite},
    {FwCmd::kCtrlStartPr, &prMove<kPrStopped, kPrRunning>},
    {FwCmd::kCtrlStopPr, &prStop},
    {FwCmd::kCtrlSuspendResumePr, &prSuspendResume},
    {FwCmd::kCtrlGetCcSchedStatus, &ccStatus},
    {FwCmd::kCtrlGetCcSchedProp, &ccRead},
    {FwCmd::kCtrlSetCcSchedProp, &ccWrite},
};

}  // namespace

}  // namespace tarnsim
