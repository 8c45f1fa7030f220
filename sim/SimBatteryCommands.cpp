// The battery unit: its state (SimBattery.h), its records (status, capacity,
// design information, properties, mode list, the second manufacturing block
// with the FRUs) and its commands: properties written, a learn cycle
// started, manufacturing sleep and seal, the gas gauge's EEPROM read.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FwCommands.h"
#include "SimBattery.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimOperationClock.h"
#include "SimHex.h"
#include "SimStateSection.h"
#include "_CV_BBU_CAPACITY_INFO.h"
#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_MODE_LIST.h"
#include "_CV_BBU_PROPERTIES.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_MFC_MFG_2.h"

namespace tarnsim {

namespace {

constexpr std::uint32_t bit(_CV_BBU_STATUS::FwStatusBit b) { return 1u << b; }

// What a sleeping gas gauge leaves the controller to report.
constexpr std::uint32_t kAsleepStatus = bit(_CV_BBU_STATUS::voltageLow) | bit(_CV_BBU_STATUS::i2cErrorsDetected) |
                                        bit(_CV_BBU_STATUS::remainingCapacityLow);

// The fixed-width text fields of the records, not necessarily
// NUL-terminated.
template <std::size_t N>
void putText(char (&field)[N], const std::string& text) {
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

std::int16_t currentNow(const SimController& c) {
    return SimBattery::learnActive(c) ? SimBattery::kLearnCurrentMa : c.family<SimBattery>().currentMa;
}

// The gas gauge's alarm level of the remaining capacity (mAh), which the
// capacity record reports.
constexpr std::uint16_t kRemainingCapacityAlarmMah = 120;

// The charge from which the gas gauge reports the pack fully charged, and
// the BBU charger's states.
constexpr std::uint8_t kFullyChargedPercent = 95;
constexpr std::uint16_t kChargerOff = 0;
constexpr std::uint16_t kChargerComplete = 1;
constexpr std::uint16_t kChargerInProgress = 2;

// The remaining capacity is low below its alarm level, and always when the
// pack is empty.
bool capacityLow(const SimBattery& b) {
    return b.remainingCapacityMah < kRemainingCapacityAlarmMah || b.chargePercent == 0;
}

// The absolute state of charge: the remaining capacity in percent of the
// design capacity (the state's figure when the design capacity is 0, and
// for the cache-offload module, whose design capacity is its energy).
std::uint8_t absoluteCharge(const SimBattery& b) {
    if (b.designCapacityMah == 0 || b.type == _CV_BBU_STATUS::kQvmc) return b.absoluteChargePercent;
    return static_cast<std::uint8_t>(
        std::min<unsigned>(100u, static_cast<unsigned>(b.remainingCapacityMah) * 100u / b.designCapacityMah));
}

std::uint16_t gasGaugeWord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    const std::int16_t current = currentNow(c);
    std::uint16_t word =
        static_cast<std::uint16_t>(b.gasGaugeAlarms & 0xFF00u & ~_CV_BBU_STATUS::kRemainingCapacityAlarm);
    if (capacityLow(b)) word |= _CV_BBU_STATUS::kRemainingCapacityAlarm;
    word |= _CV_BBU_STATUS::kInitialized;
    if (b.chargePercent >= kFullyChargedPercent) word |= _CV_BBU_STATUS::kFullyCharged;
    if (b.chargePercent == 0) word |= _CV_BBU_STATUS::kFullyDischarged;
    if (current < 0) word |= _CV_BBU_STATUS::kDischarging;
    return word;
}

// A BBU pack's charger follows the charge: in progress while the pack
// charges, complete once it is fully charged, off otherwise.
std::uint16_t chargerStatusNow(const SimController& c) {
    if (currentNow(c) > 0) return kChargerInProgress;
    return c.family<SimBattery>().chargePercent >= kFullyChargedPercent ? kChargerComplete : kChargerOff;
}

}  // namespace

bool SimBattery::learnActive(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    if (!b.present || !b.learning) return false;
    // A clock set back before the start moves nothing.
    const std::uint32_t now = c.clockNow();
    return now < b.learnStartedAt || now - b.learnStartedAt < b.learnSeconds;
}

std::uint32_t SimBattery::fwStatusNow(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    // Without a battery the pack is missing.
    if (!b.present) return bit(_CV_BBU_STATUS::packMissing);
    if (b.asleep) return (b.fwStatus & bit(_CV_BBU_STATUS::packMissing)) | kAsleepStatus;
    std::uint32_t s = b.fwStatus & ~bit(_CV_BBU_STATUS::remainingCapacityLow);
    if (capacityLow(b)) s |= bit(_CV_BBU_STATUS::remainingCapacityLow);
    // The charger's activity follows from the current.
    if (b.currentMa > 0) s |= bit(_CV_BBU_STATUS::chargeActive);
    if (b.currentMa < 0) s |= bit(_CV_BBU_STATUS::dischargeActive);
    if (learnActive(c)) {
        s |= bit(_CV_BBU_STATUS::learnCycleActive) | bit(_CV_BBU_STATUS::dischargeActive);
        if (b.transparentLearns) s |= bit(_CV_BBU_STATUS::transparentLearn);
    }
    return s;
}

bool SimBattery::backsWriteCache(const SimController& c) {
    if (!c.family<SimBattery>().present) return false;
    const std::uint32_t notReady = bit(_CV_BBU_STATUS::packMissing) | bit(_CV_BBU_STATUS::voltageLow) |
                                   bit(_CV_BBU_STATUS::dischargeActive) | bit(_CV_BBU_STATUS::learnCycleActive) |
                                   bit(_CV_BBU_STATUS::replacePack) | bit(_CV_BBU_STATUS::remainingCapacityLow);
    return (fwStatusNow(c) & notReady) == 0;
}

Bytes SimBattery::statusRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    _CV_BBU_STATUS s;
    std::memset(&s, 0, sizeof s);
    // Without a battery: type 0 (no battery), the pack missing, nothing
    // measured.
    if (!b.present) {
        s.fwStatus = fwStatusNow(c);
        return SimRenderer::bytesOf(s);
    }
    s.batteryType = b.type;
    s.subType = b.subType;
    s.fwStatus = fwStatusNow(c);
    if (b.asleep) return SimRenderer::bytesOf(s);  // nothing measured
    s.voltage = b.voltageMv;
    s.current = currentNow(c);
    s.temperature = b.temperature;
    switch (b.type) {
        case _CV_BBU_STATUS::kBbu:
            s.bbuDetail.gasGuageStatus = gasGaugeWord(c);
            s.bbuDetail.relativeStateOfCharge = b.chargePercent;
            s.bbuDetail.chargerStatus = chargerStatusNow(c);
            s.bbuDetail.remainingCapacity = b.remainingCapacityMah;
            s.bbuDetail.fullChargeCapacity = b.fullCapacityMah;
            s.bbuDetail.isSOHGood =
                (s.fwStatus & (bit(_CV_BBU_STATUS::replacePack) | bit(_CV_BBU_STATUS::predictiveFailure))) == 0;
            s.bbuDetail.autoLearnModeSupport = 1;
            break;
        case _CV_BBU_STATUS::kQvmc:
            s.qvmcDetail.packEnergy = static_cast<std::uint8_t>(b.packEnergyJ & 0xFFu);
            s.qvmcDetail.packEnergyMSB = static_cast<std::uint8_t>(b.packEnergyJ >> 8);
            s.qvmcDetail.capacitance = b.capacitance;
            s.qvmcDetail.remainingReserveSpace = b.reserveSpacePercent;
            break;
        default:  // the Kelvra layout: types 1, 3, 4, 5 and the types after 6
            s.kelvraDetail.gasGuageStatus = gasGaugeWord(c);
            s.kelvraDetail.relativeStateOfCharge = b.chargePercent;
            s.kelvraDetail.chargerSystemState = b.chargerSystemState;
            s.kelvraDetail.chargerSystemCtrl = b.chargerSystemCtrl;
            // The charger's current flows only while the pack charges.
            s.kelvraDetail.chargingCurrent =
                s.current > 0 ? (b.chargingCurrentMa != 0 ? b.chargingCurrentMa : static_cast<std::uint16_t>(s.current))
                              : 0;
            s.kelvraDetail.absoluteStateOfCharge = absoluteCharge(b);
            s.kelvraDetail.maxError = b.maxErrorPercent;
            s.kelvraDetail.retentionTime = b.chargeTimeHours;
            break;
    }
    return SimRenderer::bytesOf(s);
}

Bytes SimBattery::capacityRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    const std::int16_t current = currentNow(c);
    _CV_BBU_CAPACITY_INFO i;
    std::memset(&i, 0, sizeof i);
    i.relativeStateOfCharge = b.chargePercent;
    i.absoluteStateOfCharge = absoluteCharge(b);
    i.remainingCapacity = b.remainingCapacityMah;
    i.fullChargeCapacity = b.fullCapacityMah;
    i.runTimeToEmpty = current < 0
                           ? static_cast<std::uint16_t>(b.remainingCapacityMah * 60u / static_cast<unsigned>(-current))
                           : 0xFFFF;
    i.averageTimeToEmpty = i.runTimeToEmpty;
    i.averageTimeToFull =
        current > 0
            ? static_cast<std::uint16_t>((b.fullCapacityMah - std::min(b.fullCapacityMah, b.remainingCapacityMah)) *
                                         60u / static_cast<unsigned>(current))
            : 0xFFFF;
    i.cycleCount = b.cycleCount;
    i.maxError = b.maxErrorPercent;
    i.remainingCapacityAlarm = kRemainingCapacityAlarmMah;
    i.reminingTimeAlarm = 10;
    return SimRenderer::bytesOf(i);
}

Bytes SimBattery::designRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    _CV_BBU_DESIGN_INFO d;
    std::memset(&d, 0, sizeof d);
    if (!b.present) return SimRenderer::bytesOf(d);
    unsigned y = 0, m = 0, day = 0;
    if (std::sscanf(b.manufactureDate.c_str(), "%4u-%2u-%2u", &y, &m, &day) == 3)
        d.mfgDate = (day & 0x1Fu) | ((m & 0x0Fu) << 5) | ((y & 0xFFFFu) << 9);
    d.designCapacity = b.designCapacityMah;
    d.designVoltage = b.designVoltageMv;
    d.specificationInfo = b.specificationInfo;
    d.serialNumber = b.serialNumber;
    d.packStatConfiguration = b.packConfiguration;
    putText(d.mfgName, b.manufacturer);
    putText(d.deviceName, b.deviceName);
    putText(d.deviceChemistry, b.chemistry);
    putText(d.moduleVersion, b.moduleVersion);
    d.bbuMode = b.modeSelectable ? 1 : 0;
    d.transparentLearns = b.transparentLearns ? 1 : 0;
    d.appData = b.appData;
    return SimRenderer::bytesOf(d);
}

Bytes SimBattery::propertiesRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    _CV_BBU_PROPERTIES p;
    std::memset(&p, 0, sizeof p);
    p.autoLearnPeriod = b.autoLearnPeriod;
    p.nextLearnTime = b.nextLearnTime;
    p.learnDelayInterval = b.learnDelayHours;
    p.autoLearnMode = b.autoLearnMode;
    p.bbuMode = b.bbuMode;
    return SimRenderer::bytesOf(p);
}

Bytes SimBattery::modeListRecord(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    const std::uint32_t count = static_cast<std::uint32_t>(b.modes.size());
    Bytes out(_CV_BBU_MODE_LIST::lengthFor(count), 0);
    std::memcpy(out.data(), &count, sizeof count);
    for (std::size_t k = 0; k < b.modes.size(); ++k) {
        const SimBatteryMode& m = b.modes[k];
        _CV_BBU_MODE e;
        std::memset(&e, 0, sizeof e);
        e.bbuModeId = m.id;
        e.retentionTime = m.retentionHours;
        e.serviceLife = m.serviceLife;
        e.temperature = m.temperature;
        e.flags = m.transparentLearn ? _CV_BBU_MODE::kTransparentLearn : 0;
        std::memcpy(&out[_CV_BBU_MODE_LIST::kHeaderLength + sizeof e * k], &e, sizeof e);
    }
    return out;
}

Bytes SimBattery::eepromImage(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    if (!b.gasGaugeEeprom.empty()) return fromHex(b.gasGaugeEeprom);
    Bytes image(128, 0);
    const std::uint16_t words[] = {b.designCapacityMah, b.designVoltageMv, b.serialNumber, b.cycleCount};
    for (std::size_t k = 0; k < 4; ++k) {
        image[2 * k] = static_cast<std::uint8_t>(words[k] & 0xFFu);
        image[2 * k + 1] = static_cast<std::uint8_t>(words[k] >> 8);
    }
    return image;
}

namespace {

// A learn cycle the controller clock has carried to its end is over: the
// next automatic one comes a period after it began, so that the cycles
// keep their times. Every battery command looks first.
// A learn cycle whose time has run out completes: true when one did.
bool completeLearn(SimController& ctrl) {
    SimBattery& b = ctrl.family<SimBattery>();
    if (!b.learning || SimBattery::learnActive(ctrl)) return false;
    if (b.autoLearnMode == _CV_BBU_PROPERTIES::kAutoLearnEnabled)
        b.nextLearnTime = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(b.learnStartedAt) + b.autoLearnPeriod, 0xFFFFFFFEu));
    // Logged at the time it completed.
    SimEventLog& log = ctrl.family<SimEventLog>();
    log.eventTime = b.learnStartedAt + b.learnSeconds;
    simLogEvent(ctrl, kEvtCodeBatteryLearnDone, kEvtInfo, kLocaleBattery, SimEventArgs::none(),
                "Battery relearn completed");
    log.eventTime = 0;
    b.learning = false;
    b.learnStartedAt = 0;
    return true;
}

void settleLearn(SimDcmdCall& c) {
    if (completeLearn(c.ctrl)) c.done();
}

// With automatic learning enabled a learn cycle starts when the next learn
// time passes (logged at that time), and the next learn time moves on by
// the period; a learn cycle under way completes with the clock.
bool batteryTick(SimController& ctrl, std::uint32_t now) {
    SimBattery& b = ctrl.family<SimBattery>();
    if (!b.present || b.asleep) return false;
    bool changed = completeLearn(ctrl);
    if (b.learning || b.autoLearnMode != _CV_BBU_PROPERTIES::kAutoLearnEnabled || b.nextLearnTime == 0 ||
        now < b.nextLearnTime || (b.fwStatus & bit(_CV_BBU_STATUS::packMissing)) != 0)
        return changed;
    b.learning = true;
    b.learnStartedAt = b.nextLearnTime;
    SimEventLog& log = ctrl.family<SimEventLog>();
    log.eventTime = b.nextLearnTime;
    simLogEvent(ctrl, kEvtCodeBatteryLearnStarted, kEvtInfo, kLocaleBattery, SimEventArgs::none(),
                "Battery relearn started");
    log.eventTime = 0;
    const std::uint64_t period = std::max<std::uint32_t>(b.autoLearnPeriod, 1);
    const std::uint64_t next =
        b.nextLearnTime + (static_cast<std::uint64_t>(now - b.nextLearnTime) / period + 1) * period;
    b.nextLearnTime = static_cast<std::uint32_t>(std::min<std::uint64_t>(next, 0xFFFFFFFEu));
    // A learn cycle that ran out while no command came completes too.
    completeLearn(ctrl);
    return true;
}

// When the battery next does something by itself: the learn cycle under
// way completes, or the automatic one starts.
std::uint32_t batteryDue(const SimController& ctrl) {
    const SimBattery& b = ctrl.family<SimBattery>();
    if (!b.present || b.asleep) return 0;
    if (b.learning)
        return static_cast<std::uint32_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(b.learnStartedAt) + b.learnSeconds, 0xFFFFFFFFu));
    if (b.autoLearnMode != _CV_BBU_PROPERTIES::kAutoLearnEnabled ||
        (b.fwStatus & bit(_CV_BBU_STATUS::packMissing)) != 0)
        return 0;
    return b.nextLearnTime;
}

const SimOperationClock::Tick kBatteryTick{&batteryTick, &batteryDue};

// Why the pack cannot take a command now: status 34 without one, 55 while
// its gas gauge sleeps; 0 when it can.
std::uint32_t packRefusal(const SimController& c) {
    const SimBattery& b = c.family<SimBattery>();
    if (!b.present || (b.fwStatus & bit(_CV_BBU_STATUS::packMissing)) != 0) return TDX_STAT_NO_HW_PRESENT;
    if (b.asleep) return TDX_STAT_I2C_ERRORS_DETECTED;
    return TDX_STAT_OK;
}

// The records the controller itself keeps of its battery: without one,
// battery type 0 and an empty design.
template <Bytes (*Render)(const SimController&)>
std::uint32_t controllerRecord(SimDcmdCall& c) {
    settleLearn(c);
    return c.answer(Render(c.ctrl));
}

// A record of the battery; status 34 without one.
template <Bytes (*Render)(const SimController&)>
std::uint32_t batteryRecord(SimDcmdCall& c) {
    if (!c.ctrl.family<SimBattery>().present) return TDX_STAT_NO_HW_PRESENT;
    settleLearn(c);
    return c.answer(Render(c.ctrl));
}

// The status: a battery that is missing shows as such (type 0, the pack
// missing); a controller built without one has no battery to report.
std::uint32_t statusRead(SimDcmdCall& c) {
    if (c.ctrl.family<SimBattery>().notFitted) return TDX_STAT_NO_HW_PRESENT;
    return controllerRecord<&SimBattery::statusRecord>(c);
}

// The capacity is measured by the gas gauge, which must answer.
std::uint32_t capacityRead(SimDcmdCall& c) {
    if (!c.ctrl.family<SimBattery>().present) return TDX_STAT_NO_HW_PRESENT;
    if (c.ctrl.family<SimBattery>().asleep) return TDX_STAT_I2C_ERRORS_DETECTED;
    settleLearn(c);
    return c.answer(SimBattery::capacityRecord(c.ctrl));
}

std::uint32_t propertiesWrite(SimDcmdCall& c) {
    SimBattery& b = c.ctrl.family<SimBattery>();
    if (!b.present) return TDX_STAT_NO_HW_PRESENT;
    settleLearn(c);
    _CV_BBU_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.autoLearnPeriod == 0 || p.learnDelayInterval > SimBattery::kMaxLearnDelayHours ||
        p.autoLearnMode > _CV_BBU_PROPERTIES::kAutoLearnWarnViaEvent)
        return TDX_STAT_INVALID_PARAMETER;
    if (p.autoLearnMode == _CV_BBU_PROPERTIES::kAutoLearnWarnViaEvent && b.transparentLearns)
        return TDX_STAT_INVALID_PARAMETER;
    if (p.bbuMode != b.bbuMode) {
        if (!b.modeSelectable) return TDX_STAT_INVALID_PARAMETER;
        const bool offered =
            std::any_of(b.modes.begin(), b.modes.end(), [&](const SimBatteryMode& m) { return m.id == p.bbuMode; });
        if (p.bbuMode != 0 && !offered) return TDX_STAT_INVALID_PARAMETER;
    }
    const bool same = b.autoLearnPeriod == p.autoLearnPeriod && b.nextLearnTime == p.nextLearnTime &&
                      b.learnDelayHours == p.learnDelayInterval && b.autoLearnMode == p.autoLearnMode &&
                      b.bbuMode == p.bbuMode;
    if (same) return TDX_STAT_OK;
    b.autoLearnPeriod = p.autoLearnPeriod;
    b.nextLearnTime = p.nextLearnTime;
    b.learnDelayHours = p.learnDelayInterval;
    b.autoLearnMode = p.autoLearnMode;
    b.bbuMode = p.bbuMode;
    simLogEvent(c.ctrl, kEvtCodeBatteryPropsChanged, kEvtInfo, kLocaleBattery, SimEventArgs::none(),
                "Battery properties changed");
    return c.done();
}

// The mode list: the count of every mode, and as many entries as the
// caller's length holds (a first read of 12 bytes learns the count).
std::uint32_t modeListRead(SimDcmdCall& c) {
    const SimBattery& b = c.ctrl.family<SimBattery>();
    if (!b.present) return TDX_STAT_NO_HW_PRESENT;
    if (!b.modeListSupported) return TDX_STAT_INVALID_DCMD;
    if (c.req.length < _CV_BBU_MODE_LIST::kHeaderLength) return TDX_STAT_INVALID_PARAMETER;
    settleLearn(c);
    Bytes list = SimBattery::modeListRecord(c.ctrl);
    if (list.size() > c.req.length) list.resize(c.req.length);
    return c.answer(std::move(list));
}

std::uint32_t learnStart(SimDcmdCall& c) {
    settleLearn(c);
    if (std::uint32_t refused = packRefusal(c.ctrl)) return refused;
    if ((SimBattery::fwStatusNow(c.ctrl) & bit(_CV_BBU_STATUS::learnCycleActive)) != 0) return TDX_STAT_WRONG_STATE;
    SimBattery& b = c.ctrl.family<SimBattery>();
    b.learning = true;
    b.learnStartedAt = c.ctrl.clockNow();
    simLogEvent(c.ctrl, kEvtCodeBatteryLearnStarted, kEvtInfo, kLocaleBattery, SimEventArgs::none(),
                "Battery relearn started");
    b.fwStatus &= ~(bit(_CV_BBU_STATUS::learnCycleRequested) | bit(_CV_BBU_STATUS::learnCycleFailed) |
                    bit(_CV_BBU_STATUS::learnCycleTimeout) | bit(_CV_BBU_STATUS::periodicLearnRequired));
    return c.done();
}

std::uint32_t mfgSleep(SimDcmdCall& c) {
    settleLearn(c);
    if (std::uint32_t refused = packRefusal(c.ctrl)) return refused;
    SimBattery& b = c.ctrl.family<SimBattery>();
    b.asleep = true;
    b.learning = false;  // a learn cycle under way ends with the gauge
    b.learnStartedAt = 0;
    simLogEvent(c.ctrl, kEvtCodeBatterySleep, kEvtInfo, kLocaleBattery, SimEventArgs::none(), "Battery put to sleep");
    return c.done();
}

std::uint32_t mfgSeal(SimDcmdCall& c) {
    settleLearn(c);
    if (std::uint32_t refused = packRefusal(c.ctrl)) return refused;
    SimBattery& b = c.ctrl.family<SimBattery>();
    if (b.sealed) return TDX_STAT_OK;
    b.sealed = true;
    simLogEvent(c.ctrl, kEvtCodeBatterySeal, kEvtInfo, kLocaleBattery, SimEventArgs::none(), "Battery sealed");
    return c.done();
}

// The gas gauge's EEPROM: mailbox byte 0 = 1 (read), half 2 the offset,
// word 2 the byte count (1 or 2). The reply: byte 0 the read code, bytes
// 1-2 the offset, 3-6 the count, then the bytes read; the caller's buffer
// must hold them.
constexpr std::size_t kEepromReplyHeader = 7;
constexpr std::uint32_t kEepromMaxBytes = 2;

std::uint32_t gasGaugeRead(SimDcmdCall& c) {
    if (std::uint32_t refused = packRefusal(c.ctrl)) return refused;
    const SimBattery& b = c.ctrl.family<SimBattery>();
    if (b.sealed) return TDX_STAT_WRONG_STATE;
    const std::uint8_t code = static_cast<std::uint8_t>(c.word(0) & 0xFFu);
    const std::uint16_t offset = c.half(2);
    const std::uint32_t count = c.word(2);
    const Bytes image = SimBattery::eepromImage(c.ctrl);
    if (code != 1 || count == 0 || count > kEepromMaxBytes || kEepromReplyHeader + count > c.req.length ||
        offset + count > image.size())
        return TDX_STAT_INVALID_PARAMETER;
    Bytes reply(kEepromReplyHeader + count, 0);
    reply[0] = code;
    std::memcpy(&reply[1], &offset, 2);
    std::memcpy(&reply[3], &count, 4);
    std::memcpy(&reply[kEepromReplyHeader], &image[offset], count);
    return c.answer(std::move(reply));
}

// The second manufacturing block: the battery's FRU (a controller field;
// none without a battery) and the cache-offload module's.
Bytes mfcMfg2(const SimController& c) {
    Bytes m = SimRenderer::mfcMfg2(c);
    if (!c.family<SimBattery>().present)
        std::memset(&m[offsetof(_CV_MFC_MFG_2, batteryFRU)], 0, sizeof(_CV_MFC_MFG_2::batteryFRU));
    const std::string& fru = c.family<SimBattery>().moduleFru;
    std::memcpy(&m[offsetof(_CV_MFC_MFG_2, qvmFRU)], fru.data(), std::min<std::size_t>(fru.size(), 8));
    return m;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetMfcMfg2, &SimDcmdCall::record<&mfcMfg2>},
    {FwCmd::kCtrlGetGasGauge, &gasGaugeRead},
    {FwCmd::kBbuGetStatus, &statusRead},
    {FwCmd::kBbuGetCapacityInfo, &capacityRead},
    {FwCmd::kBbuGetDesignInfo, &batteryRecord<&SimBattery::designRecord>},
    {FwCmd::kBbuStartLearn, &learnStart},
    {FwCmd::kBbuGetProp, &batteryRecord<&SimBattery::propertiesRecord>},
    {FwCmd::kBbuSetProp, &propertiesWrite},
    {FwCmd::kBbuMfgSleep, &mfgSleep},
    {FwCmd::kBbuMfgSeal, &mfgSeal},
    {FwCmd::kBbuGetModeList, &modeListRead, {0, 4}},
};

// The controller information shows a battery that is there.
void batteryInfo(const SimController& c, _CV_CTRL_INFO& i) {
    if (!c.family<SimBattery>().present) return;
    i.hwPresent |= 1u << _CV_CTRL_INFO::hwBbu;
    i.adapterOperations |= 1u << _CV_CTRL_INFO::bbu;
}

void checkBattery(const SimJsonReader& r, const SimBattery& b) {
    if (b.notFitted && b.present)
        SimJsonReader::fail(r.where("notFitted"), "is true: a battery never fitted is not present (present: false)");
    unsigned y = 0, m = 0, d = 0;
    if (std::sscanf(b.manufactureDate.c_str(), "%4u-%2u-%2u", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
        SimJsonReader::fail(r.where("manufactureDate"), "is not a date written YYYY-MM-DD");
    if (b.learnDelayHours > SimBattery::kMaxLearnDelayHours)
        SimJsonReader::fail(r.where("learnDelayHours"), "is above 168");
    if (b.autoLearnMode > _CV_BBU_PROPERTIES::kAutoLearnWarnViaEvent)
        SimJsonReader::fail(r.where("autoLearnMode"), "names no automatic learn mode (0, 1 or 2)");
    if (b.autoLearnPeriod == 0) SimJsonReader::fail(r.where("autoLearnPeriod"), "must not be 0");
    if (!simIsHexText(b.gasGaugeEeprom)) SimJsonReader::fail(r.where("gasGaugeEeprom"), "is not hexadecimal bytes");
    if (b.gasGaugeEeprom.size() > 2 * 65536) SimJsonReader::fail(r.where("gasGaugeEeprom"), "holds more than 64 KiB");
    for (std::size_t k = 0; k < b.modes.size(); ++k) {
        if (b.modes[k].id == 0) SimJsonReader::fail(r.item("modes", k) + ".id", "must not be 0");
        for (std::size_t j = 0; j < k; ++j)
            if (b.modes[j].id == b.modes[k].id) SimJsonReader::fail(r.item("modes", k) + ".id", "is given twice");
    }
    const bool offered =
        std::any_of(b.modes.begin(), b.modes.end(), [&](const SimBatteryMode& m) { return m.id == b.bbuMode; });
    if (b.bbuMode != 0 && !offered) SimJsonReader::fail(r.where("bbuMode"), "names none of the battery's modes");
}

void readBattery(const SimJsonReader& controller, SimController& c) {
    if (!controller.has("battery")) return;
    SimJsonReader r(controller.object("battery"), controller.where("battery"));
    SimBattery& b = c.family<SimBattery>();
    SimBattery::fields(b, SimFieldReader(r));
    if (r.has("modes")) {
        b.modes.clear();
        r.fieldsList("modes", b.modes);
    }
    checkBattery(r, b);
}

void writeBattery(const SimController& c, nlohmann::json& controller) {
    const SimBattery& b = c.family<SimBattery>();
    nlohmann::json o = nlohmann::json::object();
    SimBattery::fields(b, SimFieldWriter(o));
    o["modes"] = simFieldsList(b.modes);
    controller["battery"] = o;
}

const SimRenderer::CtrlInfoPart kInfo{"battery", &batteryInfo};
const SimStateFunctions kSection{"battery", &readBattery, &writeBattery};

}  // namespace

}  // namespace tarnsim
