// The controller's own commands: information, properties, time, environment,
// PCI link speed and manufacturing data (the BIOS data and the manufacturing
// defaults are families of their own: SimBios.cpp, SimMfcDefaults.cpp).
#include <algorithm>
#include <cstring>
#include <ctime>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimFieldTable.h"
#include "SimTimeStamp.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_TIME_STAMP.h"

namespace tarnsim {

namespace {

std::uint32_t ctrlPropWrite(SimDcmdCall& c) {
    _CV_CTRL_PROP p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.rebuildRate > 100 || p.patrolReadRate > 100 || p.bgiRate > 100 || p.ccRate > 100 || p.reconRate > 100)
        return TDX_STAT_INVALID_PARAMETER;
    // Every field is kept as written; the sequence number counts the writes.
    const std::uint64_t seq = c.ctrl.property("seqNum");
    c.ctrl.properties = SimFieldTable::ctrlProp().read(c.req.data);
    c.ctrl.properties["seqNum"] = (seq + 1) & 0xFFFFu;
    return c.done();
}

std::uint32_t timeRead(SimDcmdCall& c) {
    // Controller time: seconds since 2000-01-01 as a calendar date.
    const _CV_TIME_STAMP ts = simTimeStamp(c.ctrl.clockNow());
    c.reply.resize(sizeof ts);
    std::memcpy(c.reply.data(), &ts, sizeof ts);
    return TDX_STAT_OK;
}

// Controller time as seconds since 2000-01-01, the base of the battery's
// learn schedule.
std::uint32_t timeSecsRead(SimDcmdCall& c) { return c.answerRecord(c.ctrl.clockNow()); }

// The clock counts seconds since 2000-01-01 in a 32-bit word, which holds
// every second up to early 2136: it takes the years 2000 to 2135.
constexpr std::uint16_t kClockLastYear = 2135;

std::uint32_t timeWrite(SimDcmdCall& c) {
    _CV_TIME_STAMP ts;
    std::memcpy(&ts, c.req.data, sizeof ts);
    if (ts.year < 2000 || ts.year > kClockLastYear || ts.month < 1 || ts.month > 12 || ts.day < 1 || ts.day > 31 ||
        ts.hour > 23 || ts.minute > 59 || ts.second > 59)
        return TDX_STAT_INVALID_PARAMETER;
    struct tm tmv;
    std::memset(&tmv, 0, sizeof tmv);
    tmv.tm_year = ts.year - 1900;
    tmv.tm_mon = ts.month - 1;
    tmv.tm_mday = ts.day;
    tmv.tm_hour = ts.hour;
    tmv.tm_min = ts.minute;
    tmv.tm_sec = ts.second;
    const std::time_t t = timegm(&tmv);
    c.ctrl.fwTime = static_cast<std::uint32_t>(t - kControllerEpoch);
    // A running clock goes on from here with the host's.
    c.ctrl.fwTimeSetAt = c.ctrl.clockRuns ? static_cast<std::uint64_t>(std::time(nullptr)) : 0;
    return c.done();
}

std::uint32_t setPciLinkSpeed(SimDcmdCall& c) {
    // Mailbox byte 0: the PCI Express link speed code.
    const std::uint8_t speed = static_cast<std::uint8_t>(c.word(0) & 0xFFu);
    if (c.ctrl.maxPciLinkSpeed == 0 || speed > c.ctrl.maxPciLinkSpeed) return TDX_STAT_INVALID_PARAMETER;
    if (speed == c.ctrl.pciLinkSpeed) {
        // The speed in use: a change still waiting for the restart is dropped.
        if (c.ctrl.pendingPciLinkSpeed == 0) return TDX_STAT_OK;
        c.ctrl.pendingPciLinkSpeed = 0;
        return c.done();
    }
    // The setting is kept; the link runs at it (and the controller
    // information shows it) once the controller restarts, which the
    // firmware asks for.
    c.ctrl.pendingPciLinkSpeed = speed;
    c.done();
    return TDX_STAT_CTRL_RESET_REQUIRED;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetInfo, &SimDcmdCall::record<&SimRenderer::ctrlInfo>},
    {FwCmd::kCtrlGetProp, &SimDcmdCall::record<&SimRenderer::ctrlProp>},
    {FwCmd::kCtrlSetProp, &ctrlPropWrite},
    {FwCmd::kCtrlGetTime, &timeRead},
    {FwCmd::kCtrlSetTime, &timeWrite},
    {FwCmd::kCtrlGetTimeSecs, &timeSecsRead},
    {FwCmd::kCtrlGetEnvData, &SimDcmdCall::record<&SimRenderer::envData>},
    {FwCmd::kCtrlMfcOp0100, &SimDcmdCall::record<&SimRenderer::mfcPci>},
    {FwCmd::kCtrlSetPciLinkSpeed, &setPciLinkSpeed},
    {FwCmd::kCtrlGetMfcMfg, &SimDcmdCall::record<&SimRenderer::mfcMfg>},
    {FwCmd::kCtrlGetOemInfo, &SimDcmdCall::record<&SimRenderer::mfcFeatures>},
};

}  // namespace

}  // namespace tarnsim
