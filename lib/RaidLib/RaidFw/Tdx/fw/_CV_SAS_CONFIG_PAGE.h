#pragma once
// A SAS configuration page request passed through to the SAS core: a 31-byte
// header, then the page data. The same layout answers.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct _CV_SAS_CONFIG_PAGE {
    std::uint8_t action;         // 0 page header, 1 read current, 2 write current, 4 write NVRAM, 6 read NVRAM
    std::uint8_t cmiGenVersion;  // 0 CMI, 1 CMI2
    std::uint8_t chainOffset;
    std::uint8_t function;
    std::uint16_t extPageLength;
    std::uint8_t extPageType;
    std::uint8_t messageFlags;
    std::uint32_t messageContext;
    std::uint8_t reserved[2];
    std::uint16_t iocStatus;  // on reply
    std::uint8_t cvSasConfigStatus[4];
    std::uint8_t pageVersion;
    std::uint8_t pageLength;
    std::uint8_t pageNumber;
    std::uint8_t pageType;  // 15 extended page, 9 manufacturing page
    std::uint32_t pageAddress;
    std::uint8_t chipIndex;
    std::uint8_t pad[2];
    // page data follows

    static constexpr std::uint8_t kActionHeader = 0;
    static constexpr std::uint8_t kActionReadCurrent = 1;
    static constexpr std::uint8_t kActionWriteCurrent = 2;
    static constexpr std::uint8_t kActionWriteNvram = 4;
    static constexpr std::uint8_t kActionReadNvram = 6;
    static constexpr std::uint8_t kPageTypeManufacturing = 9;
    static constexpr std::uint8_t kPageTypeExtended = 15;
    static constexpr std::uint8_t kExtPageTypeSasPhy = 19;
    static constexpr std::uint16_t kExtPageLength = 28;
};
#pragma pack(pop)
static_assert(sizeof(_CV_SAS_CONFIG_PAGE) == 31, "_CV_SAS_CONFIG_PAGE header is 31 bytes");
static_assert(offsetof(_CV_SAS_CONFIG_PAGE, iocStatus) == 14, "iocStatus at 14");
static_assert(offsetof(_CV_SAS_CONFIG_PAGE, pageVersion) == 20, "pageVersion at 20");
static_assert(offsetof(_CV_SAS_CONFIG_PAGE, pageAddress) == 24, "pageAddress at 24");
static_assert(offsetof(_CV_SAS_CONFIG_PAGE, chipIndex) == 28, "chipIndex at 28");

// SAS PHY page 1, the same 28 bytes in the CMI and the CMI2 form.
struct _CONFIG_PAGE_SAS_PHY_1 {
    std::uint8_t header[8];  // extended page header
    std::uint32_t Reserved1;
    std::uint32_t InvalidDwordCount;
    std::uint32_t RunningDisparityErrorCount;
    std::uint32_t LossDwordSynchCount;
    std::uint32_t PhyResetProblemCount;
};
static_assert(sizeof(_CONFIG_PAGE_SAS_PHY_1) == 28, "_CONFIG_PAGE_SAS_PHY_1 is 28 bytes");

struct _CMI2_CONFIG_PAGE_SAS_PHY_1 : _CONFIG_PAGE_SAS_PHY_1 {};
static_assert(sizeof(_CMI2_CONFIG_PAGE_SAS_PHY_1) == 28, "_CMI2_CONFIG_PAGE_SAS_PHY_1 is 28 bytes");

// The four bytes of a page header.
struct _CMI2_CONFIG_PAGE_HEADER {
    std::uint8_t PageVersion;
    std::uint8_t PageLength;
    std::uint8_t PageNumber;
    std::uint8_t PageType;
};
static_assert(sizeof(_CMI2_CONFIG_PAGE_HEADER) == 4, "_CMI2_CONFIG_PAGE_HEADER is 4 bytes");
