// The battery unit: its state (SimBattery.h), its records (status, capacity
// and design information) and their commands.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FwCommands.h"
#include "SimBattery.h"
#include "SimDcmdTable.h"
#include "SimStateSection.h"
#include "_CV_BBU_CAPACITY_INFO.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_CTRL_INFO.h"

namespace tarnsim {

Bytes SimBattery::statusRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    _CV_BBU_STATUS s;
    std::memset(&s, 0, sizeof s);
    if (!b.present) return SimRenderer::bytesOf(s);
    s.batteryType = b.type;
    s.subType = b.subType;
    s.voltage = b.voltageMv;
    s.current = b.currentMa;
    s.temperature = b.temperature;
    s.fwStatus = b.fwStatus;
    // The detail in the layout of type 2; the other layouts share its first
    // two words (gas gauge and relative charge).
    s.bbuDetail.gasGuageStatus = static_cast<std::uint16_t>(
        _CV_BBU_STATUS::kInitialized | (b.chargePercent >= 95 ? _CV_BBU_STATUS::kFullyCharged : 0) |
        (b.currentMa < 0 ? _CV_BBU_STATUS::kDischarging : 0));
    s.bbuDetail.relativeStateOfCharge = b.chargePercent;
    if (b.type == 2) {
        s.bbuDetail.chargerStatus = b.chargerStatus;
        s.bbuDetail.remainingCapacity = b.remainingCapacityMah;
        s.bbuDetail.fullChargeCapacity = b.fullCapacityMah;
        s.bbuDetail.isSOHGood = 1;
        s.bbuDetail.autoLearnModeSupport = 1;
    }
    return SimRenderer::bytesOf(s);
}

Bytes SimBattery::capacityRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    _CV_BBU_CAPACITY_INFO i;
    std::memset(&i, 0, sizeof i);
    i.relativeStateOfCharge = b.chargePercent;
    i.absoluteStateOfCharge = b.absoluteChargePercent;
    i.remainingCapacity = b.remainingCapacityMah;
    i.fullChargeCapacity = b.fullCapacityMah;
    i.runTimeToEmpty =
        b.currentMa < 0 ? static_cast<std::uint16_t>(b.remainingCapacityMah * 60u / static_cast<unsigned>(-b.currentMa))
                        : 0xFFFF;
    i.averageTimeToEmpty = i.runTimeToEmpty;
    i.averageTimeToFull =
        b.currentMa > 0
            ? static_cast<std::uint16_t>((b.fullCapacityMah - std::min(b.fullCapacityMah, b.remainingCapacityMah)) *
                                         60u / static_cast<unsigned>(b.currentMa))
            : 0xFFFF;
    i.cycleCount = b.cycleCount;
    i.maxError = 2;
    i.remainingCapacityAlarm = 120;
    i.reminingTimeAlarm = 10;
    return SimRenderer::bytesOf(i);
}

Bytes SimBattery::designRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    _CV_BBU_DESIGN_INFO d;
    std::memset(&d, 0, sizeof d);
    unsigned y = 0, m = 0, day = 0;
    if (std::sscanf(b.manufactureDate.c_str(), "%4u-%2u-%2u", &y, &m, &day) == 3)
        d.mfgDate = (day & 0x1Fu) | ((m & 0x0Fu) << 5) | ((y & 0xFFFFu) << 9);
    d.designCapacity = b.designCapacityMah;
    d.designVoltage = b.designVoltageMv;
    d.serialNumber = b.serialNumber;
    // Fixed-width texts, not necessarily NUL-terminated.
    std::memcpy(d.mfgName, b.manufacturer.data(), std::min(b.manufacturer.size(), sizeof d.mfgName));
    std::memcpy(d.deviceName, b.deviceName.data(), std::min(b.deviceName.size(), sizeof d.deviceName));
    std::memcpy(d.deviceChemistry, b.chemistry.data(), std::min(b.chemistry.size(), sizeof d.deviceChemistry));
    std::memcpy(d.moduleVersion, b.moduleVersion.data(), std::min(b.moduleVersion.size(), sizeof d.moduleVersion));
    d.bbuMode = 0;
    d.transparentLearns = 0;
    return SimRenderer::bytesOf(d);
}

namespace {

// A battery record; status 34 without a battery.
template <Bytes (*Render)(const SimController&)>
std::uint32_t batteryRecord(SimDcmdCall& c) {
    if (!c.ctrl.family<SimBattery>().present) return TDX_STAT_NO_HW_PRESENT;
    return c.answer(Render(c.ctrl));
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kBbuGetStatus, &SimDcmdCall::record<&SimBattery::statusRecord>},  // without a battery: battery type 0
    {FwCmd::kBbuGetCapacityInfo, &batteryRecord<&SimBattery::capacityRecord>},
    {FwCmd::kBbuGetDesignInfo, &batteryRecord<&SimBattery::designRecord>},
};

// The controller information shows a battery that is there.
void batteryInfo(const SimController& c, _CV_CTRL_INFO& i) {
    if (!c.family<SimBattery>().present) return;
    i.hwPresent |= 1u << _CV_CTRL_INFO::hwBbu;
    i.adapterOperations |= 1u << _CV_CTRL_INFO::bbu;
}

const SimRenderer::CtrlInfoPart kInfo{"battery", &batteryInfo};
const SimFieldsSection<SimBattery> kSection{"battery", SimFieldsSection<SimBattery>::kAlways};

}  // namespace

}  // namespace tarnsim
