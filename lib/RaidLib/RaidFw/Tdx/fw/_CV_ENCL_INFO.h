/*
 * A two-byte id, fourteen single-byte fields and an array of 64 two-byte ids add up to 2 + 14 +
 * 128 = 144 bytes without padding.
 */
#pragma once
// One enclosure of the enclosure list.
#include <cstddef>
#include <cstdint>

struct _CV_ENCL_INFO {
    std::uint16_t deviceId;
    std::uint8_t index;
    std::uint8_t slotCount;
    std::uint8_t psCount;
    std::uint8_t fanCount;
    std::uint8_t tempSensorCount;
    std::uint8_t alarmCount;
    std::uint8_t SIMCount;
    std::uint8_t isFault;
    std::uint8_t type;
    std::uint8_t pdCountSpinup60;
    std::uint8_t enclPosition;
    std::uint8_t enclConnectorIndex;
    std::uint8_t slotOffset;
    std::uint8_t pdCount;
    // The room is 64 ids whatever pdCount says. That count is a byte and can state up to 255, so
    // an index has to stay below 64 as well.
    std::uint16_t pdId[64];
};
static_assert(sizeof(_CV_ENCL_INFO) == 144, "_CV_ENCL_INFO is 144 bytes");
static_assert(offsetof(_CV_ENCL_INFO, index) == 2, "index at 2");
static_assert(offsetof(_CV_ENCL_INFO, slotCount) == 3, "slotCount at 3");
static_assert(offsetof(_CV_ENCL_INFO, type) == 10, "type at 10");
static_assert(offsetof(_CV_ENCL_INFO, enclConnectorIndex) == 13, "enclConnectorIndex at 13");
static_assert(offsetof(_CV_ENCL_INFO, pdCount) == 15, "pdCount at 15");
static_assert(offsetof(_CV_ENCL_INFO, pdId) == 16, "pdId at 16");
