// The battery unit and its records (SimBatteryCommands.cpp).
//
// State file: `battery` of each controller, always written.
//
// The pack: `present` (false: no battery; the status record then shows
// battery type 0 and the pack missing, which needs attention, the design
// record is empty and every other battery command answers status 34, the
// answer the host takes for an absent battery; the second manufacturing
// block then names no battery FRU), `notFitted` (true: the controller was built without a battery,
// with `present` false: the status record too answers status 34, so that
// the controller is no battery short), `type`
// (1 Kelvra, 2 BBU, 3 Plinth Legacy, 4 Kelvra-R3, 5 Kelvra08, 6 cache-offload
// module), `subType`, `voltageMv`, `currentMa` (negative while
// discharging), `temperature`, `fwStatus` (hexadecimal: the firmware status
// bits the pack reports by itself; a current above 0 adds charge active,
// one below 0 discharge active, and a learn cycle and sleep add theirs, see
// below; remaining capacity low, bit 11, follows the remaining capacity:
// set below the gas gauge's alarm level of 120 mAh or at 0 % charge),
// `gasGaugeAlarms` (hexadecimal alarm bits 8-15 of the gas-gauge word; bits
// 4-7 follow from the charge and the current, the remaining-capacity alarm,
// bit 9, as the status bit 11).
// Its measurements: `chargePercent` (relative state of charge),
// `absoluteChargePercent` (reported only for the cache-offload module or
// without a design capacity: otherwise the absolute charge is the
// remaining capacity in percent of the design capacity), `maxErrorPercent`,
// `cycleCount`,
// `fullCapacityMah`, `remainingCapacityMah`, `chargerStatus` (read and
// written so that older files load; type 2's charger status follows the
// charge: 2 in progress while the pack charges, 1 complete from 95 %
// charge, 0 off otherwise), `chargerSystemState`, `chargerSystemCtrl`,
// `chargingCurrentMa` (the charger word and current of types 1, 3, 4, 5;
// the current is reported only while the pack charges, the pack's current
// when it is 0),
// `chargeTimeHours` (how long a charged pack keeps the cache, types 1, 3,
// 4, 5), `packEnergyJ`, `capacitance`, `reserveSpacePercent` (type 6).
// Its design: `designCapacityMah` (J for type 6), `designVoltageMv`,
// `manufacturer`, `deviceName`, `chemistry`, `serialNumber`,
// `manufactureDate` ("YYYY-MM-DD"), `moduleVersion`, `specificationInfo`,
// `packConfiguration`, `appData`, `modeSelectable` (the battery offers
// battery modes), `transparentLearns` (it learns without giving up the
// write cache), `moduleFru` (the cache-offload module's FRU in the second
// manufacturing block; the battery's own is the controller's `batteryFru`).
//
// The properties the host reads and writes: `autoLearnPeriod` (seconds),
// `nextLearnTime` (controller time of the next automatic learn cycle),
// `learnDelayHours` (0 to 168), `autoLearnMode` (0 enabled, 1 disabled, 2
// warn via event; 2 is refused for a battery that learns transparently),
// `bbuMode` (0, or the id of one of `modes`; only a `modeSelectable`
// battery takes another value than it has). `modeListSupported` (false:
// the mode list answers status 2) and `modes` (list of `id` 1 to 255, each
// once, `retentionHours`, `serviceLife`, `temperature`, `transparentLearn`).
//
// What the host's commands leave: `learning` with `learnStartedAt` (the
// controller clock when the learn cycle began) and `learnSeconds` (how long
// one takes, default 4 hours): while it runs the status shows learn cycle
// active and discharging (and transparent learn for a battery that learns
// transparently), the pack discharging at 200 mA; once the controller clock
// has moved `learnSeconds` on, the next battery command finds it finished
// and, with automatic learning enabled, the next learn time one period on.
// `asleep` (manufacturing sleep: the gas gauge no longer answers; the status
// shows no measurements but voltage low, I2C errors and capacity low, and
// the capacity record and every command to the pack answer status 55 until
// a state file clears it), `sealed` (manufacturing seal: the gas gauge's
// EEPROM can no longer be read, status 50). `gasGaugeEeprom` (hexadecimal
// bytes; left out, the gauge's built-in 128-byte image: design capacity,
// design voltage, serial number and cycle count as little-endian words at 0,
// 2, 4 and 6, the rest 0).
#ifndef SIMBATTERY_H
#define SIMBATTERY_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimModel.h"

namespace tarnsim {

struct SimBatteryMode {
    std::uint8_t id = 1;
    std::uint8_t retentionHours = 48;
    std::uint8_t serviceLife = 3;
    std::uint8_t temperature = 45;
    bool transparentLearn = false;

    template <class S, class F>
    static void fields(S& m, F&& f) {
        f("id", m.id);
        f("retentionHours", m.retentionHours);
        f("serviceLife", m.serviceLife);
        f("temperature", m.temperature);
        f("transparentLearn", m.transparentLearn);
    }
};

struct SimBattery {
    // The pack.
    bool present = true;
    bool notFitted = false;  // the controller was built without a battery
    std::uint8_t type = 2;
    std::uint8_t subType = 0;
    std::uint16_t voltageMv = 4050;
    std::int16_t currentMa = 0;
    std::uint16_t temperature = 28;
    std::uint32_t fwStatus = 0;
    std::uint16_t gasGaugeAlarms = 0;
    // Its measurements.
    std::uint8_t chargePercent = 98;  // relative state of charge
    std::uint8_t absoluteChargePercent = 95;
    std::uint8_t maxErrorPercent = 2;
    std::uint16_t cycleCount = 12;
    std::uint16_t fullCapacityMah = 1180;
    std::uint16_t remainingCapacityMah = 1156;
    std::uint16_t chargerStatus = 1;
    std::uint16_t chargerSystemState = 0;
    std::uint16_t chargerSystemCtrl = 0;
    std::uint16_t chargingCurrentMa = 0;
    std::uint8_t chargeTimeHours = 48;
    std::uint16_t packEnergyJ = 0;
    std::uint8_t capacitance = 0;
    std::uint8_t reserveSpacePercent = 0;
    // Its design.
    std::uint16_t designCapacityMah = 1215;
    std::uint16_t designVoltageMv = 3700;
    std::string manufacturer = "NERVATH";
    std::string deviceName = "TBU2";
    std::string chemistry = "LION";
    std::uint16_t serialNumber = 4711;
    std::string manufactureDate = "2024-03-11";
    std::string moduleVersion = "1.07";
    std::uint16_t specificationInfo = 0;
    std::uint16_t packConfiguration = 0;
    std::uint8_t appData = 0;
    bool modeSelectable = false;
    bool transparentLearns = false;
    std::string moduleFru;
    // The properties.
    std::uint32_t autoLearnPeriod = 2419200;  // 28 days
    std::uint32_t nextLearnTime = 852004800;  // 2026-12-31 04:00:00, a week after the built-in clock
    std::uint8_t learnDelayHours = 0;
    std::uint8_t autoLearnMode = 0;
    std::uint8_t bbuMode = 0;
    bool modeListSupported = true;
    std::vector<SimBatteryMode> modes;
    // What the host's commands leave.
    bool learning = false;
    std::uint32_t learnStartedAt = 0;
    std::uint32_t learnSeconds = 14400;
    bool asleep = false;
    bool sealed = false;
    std::string gasGaugeEeprom;

    static constexpr std::uint8_t kMaxLearnDelayHours = 168;
    static constexpr std::int16_t kLearnCurrentMa = -200;

    // The plain fields as the state file names them (`modes` is a list of
    // records, read and written beside them).
    template <class S, class F>
    static void fields(S& b, F&& f);

    // Whether a learn cycle runs at the controller's clock now.
    static bool learnActive(const SimController& c);
    // The firmware status word the status record shows now.
    static std::uint32_t fwStatusNow(const SimController& c);
    // Whether the battery can back a write cache now: one is there, needs no
    // replacement, has its capacity and is not learning or discharging.
    static bool backsWriteCache(const SimController& c);

    // The battery's records: status (type 0 and the pack missing without a
    // battery) and design information (64 bytes each; all 0 without a
    // battery), capacity (48 bytes), properties (32
    // bytes) and the mode list (its count, then the entries).
    static Bytes statusRecord(const SimController& c);
    static Bytes capacityRecord(const SimController& c);
    static Bytes designRecord(const SimController& c);
    static Bytes propertiesRecord(const SimController& c);
    static Bytes modeListRecord(const SimController& c);
    // The gas gauge's EEPROM image.
    static Bytes eepromImage(const SimController& c);
};

template <class S, class F>
void SimBattery::fields(S& b, F&& f) {
    f("present", b.present);
    f("notFitted", b.notFitted, kUnlessZero);
    f("type", b.type);
    f("subType", b.subType);
    f("voltageMv", b.voltageMv);
    f("currentMa", b.currentMa);
    f("temperature", b.temperature);
    f("fwStatus", b.fwStatus, kHex8);
    f("gasGaugeAlarms", b.gasGaugeAlarms, kHex8);
    f("chargePercent", b.chargePercent);
    f("absoluteChargePercent", b.absoluteChargePercent);
    f("maxErrorPercent", b.maxErrorPercent);
    f("cycleCount", b.cycleCount);
    f("fullCapacityMah", b.fullCapacityMah);
    f("remainingCapacityMah", b.remainingCapacityMah);
    f("chargerStatus", b.chargerStatus);
    f("chargerSystemState", b.chargerSystemState);
    f("chargerSystemCtrl", b.chargerSystemCtrl);
    f("chargingCurrentMa", b.chargingCurrentMa);
    f("chargeTimeHours", b.chargeTimeHours);
    f("packEnergyJ", b.packEnergyJ);
    f("capacitance", b.capacitance);
    f("reserveSpacePercent", b.reserveSpacePercent);
    f("designCapacityMah", b.designCapacityMah);
    f("designVoltageMv", b.designVoltageMv);
    f("manufacturer", b.manufacturer);
    f("deviceName", b.deviceName);
    f("chemistry", b.chemistry);
    f("serialNumber", b.serialNumber);
    f("manufactureDate", b.manufactureDate);
    f("moduleVersion", b.moduleVersion);
    f("specificationInfo", b.specificationInfo, kHex8);
    f("packConfiguration", b.packConfiguration, kHex8);
    f("appData", b.appData);
    f("modeSelectable", b.modeSelectable);
    f("transparentLearns", b.transparentLearns);
    f("moduleFru", b.moduleFru, kUnlessZero);
    f("autoLearnPeriod", b.autoLearnPeriod);
    f("nextLearnTime", b.nextLearnTime);
    f("learnDelayHours", b.learnDelayHours);
    f("autoLearnMode", b.autoLearnMode);
    f("bbuMode", b.bbuMode);
    f("modeListSupported", b.modeListSupported);
    f("learning", b.learning);
    f("learnStartedAt", b.learnStartedAt);
    f("learnSeconds", b.learnSeconds);
    f("asleep", b.asleep);
    f("sealed", b.sealed);
    f("gasGaugeEeprom", b.gasGaugeEeprom, kUnlessZero);
}

}  // namespace tarnsim

#endif
