#pragma once
// Battery design information (64 bytes). The character fields need not end
// in a zero byte.
#include <cstddef>
#include <cstdint>

struct _CV_BBU_DESIGN_INFO {
    std::uint32_t mfgDate;            // bits 0-4 day, 5-8 month, 9-24 year
    std::uint16_t designCapacity;     // mAh (J for the cache-offload module)
    std::uint16_t designVoltage;      // mV
    std::uint16_t specificationInfo;  // the battery gauge's own word: the data-format
                                      // version and scaling it reports in
    std::uint16_t serialNumber;
    std::uint16_t packStatConfiguration;
    char mfgName[12];
    char deviceName[8];
    char deviceChemistry[5];
    std::uint8_t mfgData[8];
    std::uint8_t bbuMode;
    std::uint8_t transparentLearns;
    char moduleVersion[8];
    std::uint8_t appData;
    std::uint8_t reserved[6];
};
static_assert(sizeof(_CV_BBU_DESIGN_INFO) == 64, "_CV_BBU_DESIGN_INFO is 64 bytes");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, designCapacity) == 4, "designCapacity at 4");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, packStatConfiguration) == 12, "packStatConfiguration at 12");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, mfgName) == 14, "mfgName at 14");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, deviceName) == 26, "deviceName at 26");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, deviceChemistry) == 34, "deviceChemistry at 34");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, mfgData) == 39, "mfgData at 39");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, bbuMode) == 47, "bbuMode at 47");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, moduleVersion) == 49, "moduleVersion at 49");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, appData) == 57, "appData at 57");
static_assert(offsetof(_CV_BBU_DESIGN_INFO, reserved) == 58, "reserved at 58");
