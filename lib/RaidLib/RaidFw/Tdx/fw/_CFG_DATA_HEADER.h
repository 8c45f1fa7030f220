#pragma once
// Header of a saved-configuration file (88 bytes). The file is this header,
// the configuration exactly as the firmware returned it (cfgDataLen bytes)
// and the 64-byte controller properties, all little-endian. A file that
// carries the tag "PROP" in propTag has the properties' check in
// propDataChkSum; files written before that have zeros in both (once all
// reserved) and load without it. Any other tag is a damaged header.
#include <cstddef>
#include <cstdint>

struct _CFG_DATA_HEADER {
    char verSion[8];     // "1.00.00"
    char sigNature[32];  // "ZEVSASCONFIGSTRUCT", zero-padded
    std::uint32_t cfgDataLen;
    std::uint32_t cfgDataChkSum;   // the configuration's words sum to minus this
    std::uint64_t totalDataLen;    // cfgDataLen + 152
    char propTag[4];               // "PROP" when propDataChkSum is set
    std::uint32_t propDataChkSum;  // the properties' words sum to minus this
    std::uint8_t reserved[24];
};
static_assert(sizeof(_CFG_DATA_HEADER) == 88, "_CFG_DATA_HEADER is 88 bytes");
static_assert(offsetof(_CFG_DATA_HEADER, sigNature) == 8, "sigNature at 8");
static_assert(offsetof(_CFG_DATA_HEADER, cfgDataLen) == 40, "cfgDataLen at 40");
static_assert(offsetof(_CFG_DATA_HEADER, cfgDataChkSum) == 44, "cfgDataChkSum at 44");
static_assert(offsetof(_CFG_DATA_HEADER, totalDataLen) == 48, "totalDataLen at 48");
static_assert(offsetof(_CFG_DATA_HEADER, propTag) == 56, "propTag at 56");
static_assert(offsetof(_CFG_DATA_HEADER, propDataChkSum) == 60, "propDataChkSum at 60");
static_assert(offsetof(_CFG_DATA_HEADER, reserved) == 64, "reserved at 64");
