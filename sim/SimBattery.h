// The battery unit and its records (SimBatteryCommands.cpp).
//
// State file: `battery` of each controller, always written: `present`
// (false: no battery; the battery records answer status 34, the status
// record battery type 0), `type` (1 Kelvra, 2 BBU, 3 Plinth Legacy, 4
// Kelvra-R3, 5 Kelvra08, 6 cache-offload module), `subType`, `voltageMv`,
// `currentMa` (negative while discharging), `temperature`, `fwStatus`
// (hexadecimal), `chargerStatus` (0 off, 1 complete, 2 in progress),
// `chargePercent`, `absoluteChargePercent`, `cycleCount`,
// `designCapacityMah`, `designVoltageMv`, `fullCapacityMah`,
// `remainingCapacityMah`, `manufacturer`, `deviceName`, `chemistry`,
// `serialNumber`, `manufactureDate` ("YYYY-MM-DD"), `moduleVersion`.
// `fwStatus` bits the write-back checks read: 0 pack missing, 1 voltage low,
// 4 discharging, 5 learn cycle requested, 6 learn cycle active, 10 pack to
// be replaced, 11 remaining capacity low, 12 periodic learn required
// (fixtures: `present` false for none, 0x400 to replace, type 1 with 0x40
// for a learn cycle; a type 2 battery's learn bits are not consulted by the
// program).
#ifndef SIMBATTERY_H
#define SIMBATTERY_H

#include <cstdint>
#include <string>

#include "SimModel.h"

namespace tarnsim {

struct SimBattery {
    bool present = true;
    std::uint8_t type = 2;
    std::uint8_t subType = 0;
    std::uint16_t voltageMv = 4050;
    std::int16_t currentMa = 0;
    std::uint16_t temperature = 28;
    std::uint32_t fwStatus = 0;
    std::uint16_t chargerStatus = 1;
    std::uint8_t chargePercent = 98;  // relative state of charge
    std::uint8_t absoluteChargePercent = 95;
    std::uint16_t cycleCount = 12;
    std::uint16_t designCapacityMah = 1215;
    std::uint16_t designVoltageMv = 3700;
    std::uint16_t fullCapacityMah = 1180;
    std::uint16_t remainingCapacityMah = 1156;
    std::string manufacturer = "NERVATH";
    std::string deviceName = "TBU2";
    std::string chemistry = "LION";
    std::uint16_t serialNumber = 4711;
    std::string manufactureDate = "2024-03-11";
    std::string moduleVersion = "1.07";

    // The fields as the state file names them.
    template <class S, class F>
    static void fields(S& b, F&& f);

    // The battery's records: status (64 bytes; all 0 without a battery),
    // capacity (48 bytes) and design information (64 bytes).
    static Bytes statusRecord(const SimController& c);
    static Bytes capacityRecord(const SimController& c);
    static Bytes designRecord(const SimController& c);
};

template <class S, class F>
void SimBattery::fields(S& b, F&& f) {
    f("present", b.present);
    f("type", b.type);
    f("subType", b.subType);
    f("voltageMv", b.voltageMv);
    f("currentMa", b.currentMa);
    f("temperature", b.temperature);
    f("fwStatus", b.fwStatus, kHex8);
    f("chargerStatus", b.chargerStatus);
    f("chargePercent", b.chargePercent);
    f("absoluteChargePercent", b.absoluteChargePercent);
    f("cycleCount", b.cycleCount);
    f("designCapacityMah", b.designCapacityMah);
    f("designVoltageMv", b.designVoltageMv);
    f("fullCapacityMah", b.fullCapacityMah);
    f("remainingCapacityMah", b.remainingCapacityMah);
    f("manufacturer", b.manufacturer);
    f("deviceName", b.deviceName);
    f("chemistry", b.chemistry);
    f("serialNumber", b.serialNumber);
    f("manufactureDate", b.manufactureDate);
    f("moduleVersion", b.moduleVersion);
}

}  // namespace tarnsim

#endif
