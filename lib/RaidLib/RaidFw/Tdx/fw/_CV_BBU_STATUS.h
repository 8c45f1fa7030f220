#pragma once
// Battery status (64 bytes). The 32-byte detail is laid out by battery type:
// kelvraDetail for types 1, 3, 4 and 5, bbuDetail for type 2, qvmcDetail for
// type 6 (the cache-offload module).
#include <cstddef>
#include <cstdint>

struct _CV_KELVRA_STATE {
    std::uint16_t gasGuageStatus;         // _CV_BBU_GAS_GUAGE_STATUS
    std::uint16_t relativeStateOfCharge;  // %
    std::uint16_t chargerSystemState;     // the charger word, low half
    std::uint16_t chargerSystemCtrl;      // the charger word, high half
    std::uint16_t chargingCurrent;        // mA
    std::uint16_t absoluteStateOfCharge;  // %
    std::uint16_t maxError;               // %
    std::uint8_t retentionTime;           // hours the pack keeps the cache
    std::uint8_t pad1;
    std::uint8_t reserved[16];
};
static_assert(sizeof(_CV_KELVRA_STATE) == 32, "_CV_KELVRA_STATE is 32 bytes");
static_assert(offsetof(_CV_KELVRA_STATE, chargingCurrent) == 8, "chargingCurrent at 8");
static_assert(offsetof(_CV_KELVRA_STATE, retentionTime) == 14, "retentionTime at 14");

struct _CV_QVMC_STATE {
    std::uint8_t packEnergy;  // J, low byte
    std::uint8_t capacitance;
    std::uint8_t remainingReserveSpace;
    std::uint8_t packEnergyMSB;  // J, high byte
    std::uint8_t reserved[28];
};
static_assert(sizeof(_CV_QVMC_STATE) == 32, "_CV_QVMC_STATE is 32 bytes");

struct _CV_BBU_STATE {
    std::uint16_t gasGuageStatus;         // _CV_BBU_GAS_GUAGE_STATUS
    std::uint16_t relativeStateOfCharge;  // %
    std::uint16_t chargerStatus;          // 0 off, 1 complete, 2 in progress
    std::uint16_t remainingCapacity;      // mAh
    std::uint16_t fullChargeCapacity;     // mAh
    std::uint8_t isSOHGood;
    std::uint8_t autoLearnModeSupport;
    std::uint32_t badBlockCount;
    std::uint8_t reserved[16];
};
static_assert(sizeof(_CV_BBU_STATE) == 32, "_CV_BBU_STATE is 32 bytes");
static_assert(offsetof(_CV_BBU_STATE, isSOHGood) == 10, "isSOHGood at 10");
static_assert(offsetof(_CV_BBU_STATE, badBlockCount) == 12, "badBlockCount at 12");

struct _CV_BBU_STATUS {
    std::uint8_t batteryType;  // 0 none, 1 Kelvra, 2 BBU, 3 Plinth Legacy, 4 Kelvra-R3, 5 Kelvra08, 6 QVM-C
    std::uint8_t subType;
    std::uint16_t voltage;      // mV
    std::int16_t current;       // mA
    std::uint16_t temperature;  // degrees C
    std::uint32_t fwStatus;     // _CV_BBU_FW_STATUS
    std::uint8_t pad[20];
    union {
        _CV_KELVRA_STATE kelvraDetail;  // types 1, 3, 4, 5
        _CV_BBU_STATE bbuDetail;        // type 2
        _CV_QVMC_STATE qvmcDetail;      // type 6
    };

    enum FwStatusBit : unsigned {
        packMissing = 0,
        voltageLow = 1,
        temperatureHigh = 2,
        chargeActive = 3,
        dischargeActive = 4,
        learnCycleRequested = 5,
        learnCycleActive = 6,
        learnCycleFailed = 7,
        learnCycleTimeout = 8,
        i2cErrorsDetected = 9,
        replacePack = 10,
        remainingCapacityLow = 11,
        periodicLearnRequired = 12,
        transparentLearn = 13,
        noSpace = 14,
        predictiveFailure = 15,
        microcodeUpdateReqd = 17
    };
    // Gas-gauge status bits of the detail (bits 0-3 are an error code).
    static constexpr std::uint16_t kGasGaugeErrorMask = 0x000F;
    static constexpr std::uint16_t kFullyDischarged = 1u << 4;
    static constexpr std::uint16_t kFullyCharged = 1u << 5;
    static constexpr std::uint16_t kDischarging = 1u << 6;
    static constexpr std::uint16_t kInitialized = 1u << 7;
    static constexpr std::uint16_t kRemainingTimeAlarm = 1u << 8;
    static constexpr std::uint16_t kRemainingCapacityAlarm = 1u << 9;
    static constexpr std::uint16_t kTerminateDischargeAlarm = 1u << 11;
    static constexpr std::uint16_t kOverTemperatureAlarm = 1u << 12;
    static constexpr std::uint16_t kTerminateChargeAlarm = 1u << 14;
    static constexpr std::uint16_t kOverchargedAlarm = 1u << 15;

    // Battery types.
    enum Type : std::uint8_t {
        kNoBattery = 0,
        kKelvra = 1,
        kBbu = 2,
        kPlinthLegacy = 3,
        kKelvraR3 = 4,
        kKelvra08 = 5,
        kQvmc = 6  // cache-offload module
    };

    bool flag(FwStatusBit b) const { return ((fwStatus >> b) & 1u) != 0; }
};
static_assert(sizeof(_CV_BBU_STATUS) == 64, "_CV_BBU_STATUS is 64 bytes");
static_assert(offsetof(_CV_BBU_STATUS, voltage) == 2, "voltage at 2");
static_assert(offsetof(_CV_BBU_STATUS, temperature) == 6, "temperature at 6");
static_assert(offsetof(_CV_BBU_STATUS, fwStatus) == 8, "fwStatus at 8");
static_assert(offsetof(_CV_BBU_STATUS, bbuDetail) == 32, "detail at 32");
static_assert(offsetof(_CV_BBU_STATUS, kelvraDetail) == 32, "detail at 32");
static_assert(offsetof(_CV_BBU_STATUS, qvmcDetail) == 32, "detail at 32");
