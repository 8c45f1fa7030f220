// Compile-time check of the firmware command list against the firmware
// records: every command that names a record moves exactly the record's size
// (for a variable-size record, the caller's length defaults to it).
#include <cstddef>

#include "FwCommands.h"
#include "FwRecords.h"

namespace {

template <typename Record>
struct RecordSize {
    static constexpr std::size_t value = sizeof(Record);
};
// "void": no record describes the data; any length goes.
template <>
struct RecordSize<void> {
    static constexpr std::size_t value = 0;
};

constexpr bool fits(std::size_t recordSize, std::uint32_t length) { return recordSize == 0 || recordSize == length; }

#define BREVANT_FW_SIZE_CHECK(name, opcode, tables, dir, rule, length, record) \
    static_assert(fits(RecordSize<record>::value, length), #name " moves the size of " #record);
BREVANT_FW_COMMANDS(BREVANT_FW_SIZE_CHECK)
#undef BREVANT_FW_SIZE_CHECK

}  // namespace
