// Typed firmware calls, one per row of the firmware command list
// (FwCommands.h): the row's record type, direction, length and table are
// fixed at compile time, and the command goes out through the one sender,
// TdxDcmd.
//
//     _CV_CTRL_INFO info{};
//     int status = fw::read<FwCmd::kCtrlGetInfo>(controller, info);
//     status = fw::read<FwCmd::kPdGetInfo>(controller, pdInfo, {deviceId});
//     status = fw::write<FwCmd::kLdSetProp>(controller, properties, {ref});
//     status = fw::run<FwCmd::kPdStartLocate>(controller, {deviceId});
//
// - A row that names a record takes exactly that record: another type does
//   not compile. A row without one ("void") takes exactly a byte buffer of
//   the row's length (Bytes<FwCmd::kName>, std::uint8_t[length]); for a row
//   whose length the caller gives, a byte buffer of any length, whose size
//   is the length moved.
// - readSized/writeSized: a row whose length the caller gives, with a buffer
//   of `length` bytes that starts with the row's record (a list's header).
// - read and write answer a row of their direction (or one that moves data
//   both ways); run a row that moves no data (no direction, or a length of
//   0).
// - A row of the private table goes out as a private DCMD (also one that the
//   DCMD table names too, as every caller of those sends them), a driver row
//   to the driver. The result is the sender's: the firmware status, -1 without
//   a controller.
#ifndef FWCALLS_H
#define FWCALLS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "FwCommands.h"
#include "FwRecords.h"
#include "TdxDcmd.h"

class Controller;

namespace fw {

// The three mailbox words (little-endian, as the frame carries them).
struct Mbox {
    std::uint32_t w0 = 0;
    std::uint32_t w1 = 0;
    std::uint32_t w2 = 0;
};

// The row of the list with this opcode (no definition for an opcode the list
// does not name: such a call does not compile).
template <std::uint32_t Opcode>
struct Row;

using FwCmd::kBoth;
using FwCmd::kCaller;
using FwCmd::kDcmd;
using FwCmd::kDriver;
using FwCmd::kFixed;
using FwCmd::kNone;
using FwCmd::kPrivate;
using FwCmd::kRead;
using FwCmd::kWrite;

#define BREVANT_FW_TYPED_ROW(name, opcode, tables, dir, rule, length, record) \
    template <>                                                               \
    struct Row<opcode> {                                                      \
        using Record = record;                                                \
        static constexpr std::uint8_t kTables = (tables);                     \
        static constexpr std::uint16_t kDirection = (dir);                    \
        static constexpr FwCmd::LengthRule kRule = (rule);                    \
        static constexpr std::uint32_t kLength = (length);                    \
    };
BREVANT_FW_COMMANDS(BREVANT_FW_TYPED_ROW)
#undef BREVANT_FW_TYPED_ROW

// The row's fixed length of raw bytes, for a row that names no record.
template <std::uint32_t Opcode>
using Bytes = std::uint8_t[Row<Opcode>::kLength];

namespace detail {

template <class T>
struct IsByteArray : std::false_type {};
template <std::size_t N>
struct IsByteArray<std::uint8_t[N]> : std::true_type {};

// Raw bytes at the start of a sized read or write.
template <class T>
constexpr bool isBytePointee() {
    return std::is_void_v<T> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, char>;
}

}  // namespace detail

// Whether the row's command takes an object of type T as its data (for the
// sized calls, T is what the buffer's pointer points to).
template <std::uint32_t Opcode, class T>
constexpr bool takes() {
    using R = Row<Opcode>;
    if constexpr (!std::is_void_v<typename R::Record>) {
        return std::is_same_v<T, typename R::Record>;
    } else if constexpr (R::kRule == kCaller) {
        return detail::isBytePointee<T>() || detail::IsByteArray<T>::value;
    } else if constexpr (R::kLength == 0) {
        return false;
    } else {
        return std::is_same_v<T, Bytes<Opcode>>;
    }
}

template <std::uint32_t Opcode>
constexpr bool reads() {
    return Row<Opcode>::kDirection == kRead || Row<Opcode>::kDirection == kBoth;
}

template <std::uint32_t Opcode>
constexpr bool writes() {
    return Row<Opcode>::kDirection == kWrite || Row<Opcode>::kDirection == kBoth;
}

namespace detail {

// The one way out: the sender of the row's table. `after`, when given,
// receives mailbox words 1 and 2 as the firmware left them (DCMDs only).
template <std::uint32_t Opcode>
int send(Controller* controller, const Mbox& mbox, void* data, std::uint32_t length, Mbox* after) {
    using R = Row<Opcode>;
    if constexpr ((R::kTables & kDriver) != 0) {
        return TdxDcmd::sendDriver(controller, Opcode, mbox.w0, mbox.w1, mbox.w2, data, length);
    } else if constexpr ((R::kTables & kPrivate) != 0) {
        return TdxDcmd::sendPrivate(controller, Opcode, mbox.w0, mbox.w1, mbox.w2, data, length);
    } else {
        return TdxDcmd::sendReply(controller, Opcode, mbox.w0, mbox.w1, mbox.w2, data, length,
                                  after != nullptr ? &after->w1 : nullptr, after != nullptr ? &after->w2 : nullptr);
    }
}

}  // namespace detail

template <std::uint32_t Opcode, class T>
int read(Controller* controller, T& record, const Mbox& mbox = {}, Mbox* after = nullptr) {
    static_assert(reads<Opcode>(), "the command reads no data");
    static_assert(takes<Opcode, T>(), "the command reads another record");
    return detail::send<Opcode>(controller, mbox, &record, sizeof(T), after);
}

// read, with the record all zeros unless the read succeeded: for pages that
// show a block they could not read as empty.
template <std::uint32_t Opcode, class T>
int readOrClear(Controller* controller, T& record, const Mbox& mbox = {}) {
    std::memset(&record, 0, sizeof(T));
    const int status = read<Opcode>(controller, record, mbox);
    if (status != 0) std::memset(&record, 0, sizeof(T));
    return status;
}

// read, the reply landing over the record as the caller filled it: a reply
// that carries less than the record (or nothing) leaves the rest as it was,
// so that a caller who filled it with bytes no controller sends there can
// tell such a reply from a whole record (DCMDs of the main table only).
template <std::uint32_t Opcode, class T>
int readOver(Controller* controller, T& record, const Mbox& mbox = {}) {
    static_assert(reads<Opcode>(), "the command reads no data");
    static_assert(takes<Opcode, T>(), "the command reads another record");
    static_assert((Row<Opcode>::kTables & (kPrivate | kDriver)) == 0, "a DCMD of the main table");
    return TdxDcmd::sendOver(controller, Opcode, mbox.w0, mbox.w1, mbox.w2, &record, sizeof(T));
}

// read, refusing a reply that did not carry the whole record: the record is
// read over zeros and a second time over bytes of 0xFF; a whole reply
// leaves both the same, one that withheld any of its bytes leaves them apart
// there. 0 with the record, the failed read's status, or -1 for a reply that
// was not whole. For records that do not change between two reads
// (settings), at the cost of a second command.
template <std::uint32_t Opcode, class T>
int readWhole(Controller* controller, T& record, const Mbox& mbox = {}) {
    std::memset(&record, 0, sizeof(T));
    int status = read<Opcode>(controller, record, mbox);
    if (status != 0) return status;
    T again;
    std::memset(&again, 0xFF, sizeof(T));
    status = readOver<Opcode>(controller, again, mbox);
    if (status != 0) return status;
    return std::memcmp(&record, &again, sizeof(T)) == 0 ? 0 : -1;
}

template <std::uint32_t Opcode, class T>
int write(Controller* controller, T& record, const Mbox& mbox = {}, Mbox* after = nullptr) {
    static_assert(writes<Opcode>(), "the command writes no data");
    static_assert(takes<Opcode, T>(), "the command writes another record");
    return detail::send<Opcode>(controller, mbox, &record, sizeof(T), after);
}

// A record of variable size: `length` bytes at `head`, which starts with the
// row's record. A length of 0 moves the row's length.
template <std::uint32_t Opcode, class T>
int readSized(Controller* controller, T* head, std::uint32_t length, const Mbox& mbox = {}, Mbox* after = nullptr) {
    static_assert(reads<Opcode>(), "the command reads no data");
    static_assert(Row<Opcode>::kRule == kCaller, "the command's length is fixed");
    static_assert(takes<Opcode, T>(), "the command reads another record");
    return detail::send<Opcode>(controller, mbox, head, length, after);
}

template <std::uint32_t Opcode, class T>
int writeSized(Controller* controller, T* head, std::uint32_t length, const Mbox& mbox = {}, Mbox* after = nullptr) {
    static_assert(writes<Opcode>(), "the command writes no data");
    static_assert(Row<Opcode>::kRule == kCaller, "the command's length is fixed");
    static_assert(takes<Opcode, T>(), "the command writes another record");
    return detail::send<Opcode>(controller, mbox, head, length, after);
}

// A command that moves no data (its mailbox says all).
template <std::uint32_t Opcode>
int run(Controller* controller, const Mbox& mbox = {}, Mbox* after = nullptr) {
    static_assert(Row<Opcode>::kDirection == kNone || (Row<Opcode>::kRule == kFixed && Row<Opcode>::kLength == 0),
                  "the command moves data");
    return detail::send<Opcode>(controller, mbox, nullptr, 0, after);
}

}  // namespace fw

#endif
