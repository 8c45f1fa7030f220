#pragma once
// One entry of the physical-drive list.
#include <cstddef>
#include <cstdint>

struct _CV_PD_ADDRESS {
    std::uint16_t deviceId;
    std::uint16_t enclDeviceId;
    std::uint8_t enclIndex;            // for an enclosure entry: its position (enclPosition)
    std::uint8_t slotNumber;           // for an enclosure entry: its connector index (enclConnectorIndex)
    std::uint8_t scsiDevType;          // 0 disk, 1 sequential device, other values other devices
    std::uint8_t connectedPortBitmap;  // also read as connectedPortNumbers
    std::uint64_t sasAddr[2];
};
static_assert(sizeof(_CV_PD_ADDRESS) == 24, "_CV_PD_ADDRESS is 24 bytes");
static_assert(offsetof(_CV_PD_ADDRESS, enclDeviceId) == 2, "enclDeviceId at 2");
static_assert(offsetof(_CV_PD_ADDRESS, enclIndex) == 4, "enclIndex at 4");
static_assert(offsetof(_CV_PD_ADDRESS, slotNumber) == 5, "slotNumber at 5");
static_assert(offsetof(_CV_PD_ADDRESS, scsiDevType) == 6, "scsiDevType at 6");
static_assert(offsetof(_CV_PD_ADDRESS, connectedPortBitmap) == 7, "connectedPortBitmap at 7");
static_assert(offsetof(_CV_PD_ADDRESS, sasAddr) == 8, "sasAddr at 8");
