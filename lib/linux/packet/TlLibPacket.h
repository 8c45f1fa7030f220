// The 36-byte command packet of the controller-access library's entry point
// (little-endian, zeroed before use). The data block it names is read and
// filled by the library in place.
#ifndef TLLIBPACKET_H
#define TLLIBPACKET_H

#include <cstddef>
#include <cstdint>

struct TlLibPacket {
    std::uint8_t type;
    std::uint8_t command;
    std::uint16_t reserved0;
    std::uint32_t controllerId;  // as the controller list reports it
    std::uint16_t deviceId;      // SCSI pass-through only
    std::uint8_t reserved1[18];
    std::uint32_t dataSize;
    std::uint32_t dataAddress;  // 32-bit address of the data block
};

static_assert(sizeof(TlLibPacket) == 36, "library packet is 36 bytes");
static_assert(offsetof(TlLibPacket, command) == 1, "command at 1");
static_assert(offsetof(TlLibPacket, controllerId) == 4, "controller id at 4");
static_assert(offsetof(TlLibPacket, deviceId) == 8, "device id at 8");
static_assert(offsetof(TlLibPacket, dataSize) == 28, "data size at 28");
static_assert(offsetof(TlLibPacket, dataAddress) == 32, "data address at 32");

// Packet types and commands.
namespace TlLib {
constexpr std::uint8_t kTypeLibrary = 0;
constexpr std::uint8_t kCmdInit = 0;
constexpr std::uint8_t kCmdControllerList = 3;
constexpr std::uint8_t kTypeController = 1;
constexpr std::uint8_t kCmdControllerInfo = 0;
constexpr std::uint8_t kTypeFirmware = 6;
constexpr std::uint8_t kCmdScsi = 0;
constexpr std::uint8_t kCmdStp = 2;
constexpr std::uint8_t kCmdDcmd = 3;

constexpr std::uint32_t kStatusInvalidController = 0x800A;
constexpr std::uint32_t kStatusUnbound = 1;

constexpr std::uint32_t kInitBlockSize = 68;
constexpr std::uint32_t kCtrlInfoSize = 2048;
}  // namespace TlLib

#endif
