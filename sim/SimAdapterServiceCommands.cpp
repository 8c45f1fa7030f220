// The controller's service commands: the alarm, factory defaults, cache
// flush, self-tests, shutdown and restart and the memory-less downgrade
// (drive performance statistics: SimDpmStatCommands.cpp).
#include <cstring>

#include "FwCommands.h"
#include "SimAdapterServices.h"
#include "SimBattery.h"
#include "SimDcmdTable.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"

namespace tarnsim {

namespace {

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

// Commands the simulated controller accepts and that leave nothing to keep.
std::uint32_t accepted(SimDcmdCall&) { return TDX_STAT_OK; }

// Shutdown or restart (mailbox byte 1): the controller comes up again with
// what waited for its restart, the PCI Express link speed set since.
std::uint32_t shutdown(SimDcmdCall& c) {
    if (c.ctrl.pendingPciLinkSpeed == 0) return TDX_STAT_OK;
    c.ctrl.pciLinkSpeed = c.ctrl.pendingPciLinkSpeed;
    c.ctrl.pendingPciLinkSpeed = 0;
    return c.done();
}

std::uint32_t batteryTest(SimDcmdCall& c) {
    return c.ctrl.family<SimBattery>().present ? TDX_STAT_OK : TDX_STAT_NO_HW_PRESENT;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetAlarm, &alarmRead},          {FwCmd::kCtrlEnableAlarm, &alarmSwitch<1>},
    {FwCmd::kCtrlDisableAlarm, &alarmSwitch<0>}, {FwCmd::kCtrlSilenceAlarm, &alarmSilence},
    {FwCmd::kCtrlShutdown, &shutdown},           {FwCmd::kCtrlFactoryDefaults, &factoryDefaults},
    {FwCmd::kCtrlFlushCache, &accepted},         {FwCmd::kCtrlStartDiag, &accepted},
    {FwCmd::kCtrlTestBattery, &batteryTest},     {FwCmd::kCtrlDowngrade, &accepted},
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

}  // namespace

}  // namespace tarnsim
