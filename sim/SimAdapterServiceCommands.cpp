// The controller's service commands: the alarm, factory defaults, cache
// flush, self-tests, shutdown and restart and the memory-less downgrade
// (drive performance statistics: SimDpmStatCommands.cpp).
//
// State file, in each controller's object while it differs from the
// built-in values: `cycle`, what the controller was told to do with itself:
// `shutdowns` and `restarts` (counts), `downgradePending` (it starts in its
// memory-less mode next time), `cacheFlushes` (count), `diagnostics` (count)
// and `lastDiagSeconds` (the run time of the last one).
#include <cstring>

#include "FwCommands.h"
#include "SimAdapterServices.h"
#include "SimBattery.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"

namespace tarnsim {

namespace {

struct SimControllerCycle {
    std::uint32_t shutdowns = 0;
    std::uint32_t restarts = 0;
    bool downgradePending = false;
    std::uint32_t cacheFlushes = 0;
    std::uint32_t diagnostics = 0;
    std::uint32_t lastDiagSeconds = 0;

    template <class S, class F>
    static void fields(S& a, F&& f) {
        f("shutdowns", a.shutdowns);
        f("restarts", a.restarts);
        f("downgradePending", a.downgradePending);
        f("cacheFlushes", a.cacheFlushes);
        f("diagnostics", a.diagnostics);
        f("lastDiagSeconds", a.lastDiagSeconds);
    }
};

std::uint32_t alarmRead(SimDcmdCall& c) {
    if (!c.ctrl.family<SimAdapterServices>().alarmPresent) return TDX_STAT_NO_HW_PRESENT;
    return c.answer(Bytes(1, static_cast<std::uint8_t>(c.ctrl.property("alarmEnable") != 0 ? 1 : 0)));
}

// Turning the alarm on or off is kept in the properties' alarmEnable.
template <std::uint8_t On>
std::uint32_t alarmSwitch(SimDcmdCall& c) {
    if (!c.ctrl.family<SimAdapterServices>().alarmPresent) return TDX_STAT_NO_HW_PRESENT;
    c.ctrl.properties["alarmEnable"] = On;
    return c.done();
}

std::uint32_t alarmSilence(SimDcmdCall& c) {
    return c.ctrl.family<SimAdapterServices>().alarmPresent ? TDX_STAT_OK : TDX_STAT_NO_HW_PRESENT;
}

// The properties return to the built-in values; the sequence number still
// counts the change.
std::uint32_t factoryDefaults(SimDcmdCall& c) {
    const std::uint64_t seq = c.ctrl.property("seqNum");
    c.ctrl.properties = SimController::builtInProperties();
    c.ctrl.properties["seqNum"] = (seq + 1) & 0xFFFFu;
    return c.done();
}

// Shutdown (mailbox byte 0 = 1) or restart (byte 1 = 1), exactly one of
// them (the program asks the controller information whether it can
// restart on command before it sends one).
// Either way the controller shuts down cleanly, which the log marks
// (the shutdown marker), and comes up again (the boot marker) with what
// waited for its restart: the PCI Express link speed set since, a flashed
// firmware image.
std::uint32_t shutdown(SimDcmdCall& c) {
    const std::uint32_t how = c.word(0);
    if (how != 1u && how != (1u << 8)) return TDX_STAT_INVALID_PARAMETER;
    SimControllerCycle& cycle = c.ctrl.family<SimControllerCycle>();
    SimEventLog& log = c.ctrl.family<SimEventLog>();
    // What the command changed before it shuts down is logged first.
    simLogChanges(c.ctrl);
    if (how == 1u) {
        ++cycle.shutdowns;
        log.shutdownSeqNum = simLogEvent(c.ctrl, kEvtCodeShutdown, kEvtInfo, kLocaleController, SimEventArgs::none(),
                                         "Controller shutdown complete");
    } else {
        ++cycle.restarts;
        simLogEvent(c.ctrl, kEvtCodeRestart, kEvtInfo, kLocaleController, SimEventArgs::none(),
                    "Controller restart requested by the host");
        log.shutdownSeqNum = simLogEvent(c.ctrl, kEvtCodeShutdown, kEvtInfo, kLocaleController, SimEventArgs::none(),
                                         "Controller shutdown complete");
    }
    if (c.ctrl.pendingPciLinkSpeed != 0) {
        c.ctrl.pciLinkSpeed = c.ctrl.pendingPciLinkSpeed;
        c.ctrl.pendingPciLinkSpeed = 0;
    }
    log.bootSeqNum = simLogEvent(c.ctrl, kEvtCodeFwInit, kEvtInfo, kLocaleController, SimEventArgs::none(),
                                 "Firmware initialization started");
    if (simFlashActivate(c.ctrl))
        simLogEvent(c.ctrl, kEvtCodeFlashDone, kEvtInfo, kLocaleController, SimEventArgs::none(),
                    "Firmware version " + c.ctrl.firmwareVersion + " running");
    return c.done();
}

// Mailbox word 0: bit 0 the controller's cache, bit 1 the drives' caches;
// at least one of them and no other bit.
std::uint32_t flushCache(SimDcmdCall& c) {
    const std::uint32_t what = c.word(0);
    if (what == 0 || (what & ~3u) != 0) return TDX_STAT_INVALID_PARAMETER;
    ++c.ctrl.family<SimControllerCycle>().cacheFlushes;
    simLogEvent(c.ctrl, kEvtCodeFlushCache, kEvtInfo, kLocaleController, SimEventArgs::none(),
                (what & 1u) != 0 ? "Controller cache flushed" : "Drive caches flushed");
    return c.done();
}

// Mailbox word 0: the run time in seconds; the work buffer the frame check
// holds to the opcode's length.
std::uint32_t startDiag(SimDcmdCall& c) {
    SimControllerCycle& cycle = c.ctrl.family<SimControllerCycle>();
    ++cycle.diagnostics;
    cycle.lastDiagSeconds = c.word(0);
    // The diagnostic passes; the log keeps its result.
    simLogEvent(c.ctrl, kEvtCodeDiagPassed, kEvtInfo, kLocaleController,
                SimEventArgs::diagPass(cycle.diagnostics, "Controller diagnostics"), "Diagnostics passed");
    return c.done();
}

std::uint32_t downgrade(SimDcmdCall& c) {
    if (c.word(0) != 0 || c.word(1) != 0 || c.word(2) != 0) return TDX_STAT_INVALID_PARAMETER;
    c.ctrl.family<SimControllerCycle>().downgradePending = true;
    return c.done();
}

std::uint32_t batteryTest(SimDcmdCall& c) {
    return c.ctrl.family<SimBattery>().present ? TDX_STAT_OK : TDX_STAT_NO_HW_PRESENT;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetAlarm, &alarmRead},          {FwCmd::kCtrlEnableAlarm, &alarmSwitch<1>},
    {FwCmd::kCtrlDisableAlarm, &alarmSwitch<0>}, {FwCmd::kCtrlSilenceAlarm, &alarmSilence},
    {FwCmd::kCtrlShutdown, &shutdown},           {FwCmd::kCtrlFactoryDefaults, &factoryDefaults},
    {FwCmd::kCtrlFlushCache, &flushCache},       {FwCmd::kCtrlStartDiag, &startDiag},
    {FwCmd::kCtrlTestBattery, &batteryTest},     {FwCmd::kCtrlDowngrade, &downgrade},
};

void alarmInfo(const SimController& c, _CV_CTRL_INFO& i) {
    if (c.family<SimAdapterServices>().alarmPresent) i.hwPresent |= 1u << _CV_CTRL_INFO::hwAlarm;
}

// A controller without an alarm reports it off, whatever its properties
// keep (the built-in properties have it on).
void alarmProp(const SimController& c, _CV_CTRL_PROP& p) {
    if (!c.family<SimAdapterServices>().alarmPresent) p.alarmEnable = 0;
}

const SimRenderer::CtrlInfoPart kInfo{"adapter services", &alarmInfo};
const SimRenderer::CtrlPropPart kProp{"adapter services", &alarmProp};
const SimFieldsSection<SimAdapterServices> kSection{"adapter services", nullptr,
                                                    SimFieldsSection<SimAdapterServices>::kAlways};
const SimFieldsSection<SimControllerCycle> kCycleSection{"cycle", SimFieldsSection<SimControllerCycle>::kWhenChanged};

}  // namespace

}  // namespace tarnsim
