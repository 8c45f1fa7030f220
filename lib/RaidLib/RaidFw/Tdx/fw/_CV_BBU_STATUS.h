#pragma once
// Battery status (64 bytes). The 32-byte detail is laid out by battery type;
// the type 2 (BBU) layout is given here as bbuDetail.
#include <cstddef>
#include <cstdint>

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
    _CV_BBU_STATE bbuDetail;  // detail, for battery type 2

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
    // Gas-gauge status bits of the detail.
    static constexpr std::uint16_t kFullyCharged = 1u << 5;
    static constexpr std::uint16_t kDischarging = 1u << 6;
    static constexpr std::uint16_t kInitialized = 1u << 7;
};
static_assert(sizeof(_CV_BBU_STATUS) == 64, "_CV_BBU_STATUS is 64 bytes");
static_assert(offsetof(_CV_BBU_STATUS, voltage) == 2, "voltage at 2");
static_assert(offsetof(_CV_BBU_STATUS, temperature) == 6, "temperature at 6");
static_assert(offsetof(_CV_BBU_STATUS, fwStatus) == 8, "fwStatus at 8");
static_assert(offsetof(_CV_BBU_STATUS, bbuDetail) == 32, "detail at 32");
