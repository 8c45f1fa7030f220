// Per-opcode transfer direction and length of the firmware DCMD, private DCMD
// and driver commands. Self-contained (only <cstdint>/<cstddef>) so that the
// simulated controller compiles the very same tables.
#ifndef OPCODETABLES_H
#define OPCODETABLES_H

#include <cstddef>
#include <cstdint>

namespace OpcodeTables {

struct Row {
    std::uint32_t opcode;
    // 0x0011 read (controller to host), 0x0009 write, 0x0019 both, 0x0001 none.
    std::uint16_t flag;
    // Bytes moved; with callerLength set, used only when the caller passes 0.
    std::uint32_t length;
    // The caller's length is used when non-zero (variable-size structures).
    bool callerLength;
};

constexpr std::uint16_t kFlagRead = 0x0011;
constexpr std::uint16_t kFlagWrite = 0x0009;
constexpr std::uint16_t kFlagBoth = 0x0019;
constexpr std::uint16_t kFlagNone = 0x0001;
// What an opcode no row names moves: 65535 bytes (a read for the DCMD and
// private tables, no direction for the driver table).
constexpr std::uint32_t kUnknownLength = 65535;

// Exact opcode match; nullptr when the table does not name the opcode.
const Row* findDcmd(std::uint32_t opcode);
const Row* findPrivate(std::uint32_t opcode);
const Row* findDriver(std::uint32_t opcode);

// The rows themselves, in ascending opcode order.
const Row* dcmdRows(std::size_t* count);
const Row* privateRows(std::size_t* count);
const Row* driverRows(std::size_t* count);

}  // namespace OpcodeTables

#endif
