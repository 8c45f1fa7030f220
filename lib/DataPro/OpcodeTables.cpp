/*
 * Builds three lookup tables at compile time from the single list FwCmd::kCommands, then answers
 * exact-opcode queries on them. Each table is made in two passes: countIn fixes the array size and
 * rowsIn fills it with the same filter. A static_assert then checks the order that the binary
 * search in find depends on. The public functions only pick a table; they hand out pointers into
 * constant storage, so callers have nothing to free.
 */
#include "OpcodeTables.h"

#include "FwCommands.h"

namespace OpcodeTables {
namespace {

// The three tables are made from the one list of firmware commands, each
// holding the commands that name it, in the list's (ascending) order.
constexpr std::size_t countIn(std::uint8_t table) {
    std::size_t n = 0;
    for (const FwCmd::Command& c : FwCmd::kCommands)
        if (c.tables & table) ++n;
    return n;
}

template <std::size_t N>
struct Rows {
    Row rows[N];
};

// N must equal countIn(table): a smaller N would write past the array, which stops compilation,
// and a larger one would leave zeroed rows at the end.
template <std::size_t N>
constexpr Rows<N> rowsIn(std::uint8_t table) {
    Rows<N> out{};
    std::size_t k = 0;
    for (const FwCmd::Command& c : FwCmd::kCommands)
        if (c.tables & table) out.rows[k++] = Row{c.opcode, c.direction, c.length, c.rule == FwCmd::kCaller};
    return out;
}

template <std::size_t N>
constexpr bool ascending(const Rows<N>& t) {
    // Equal neighbours fail as well as descending ones, so a duplicate opcode within one table
    // stops the build.
    for (std::size_t i = 1; i < N; ++i)
        if (t.rows[i - 1].opcode >= t.rows[i].opcode) return false;
    return true;
}

constexpr Rows<countIn(FwCmd::kDcmd)> kDcmd = rowsIn<countIn(FwCmd::kDcmd)>(FwCmd::kDcmd);
constexpr Rows<countIn(FwCmd::kPrivate)> kPrivate = rowsIn<countIn(FwCmd::kPrivate)>(FwCmd::kPrivate);
constexpr Rows<countIn(FwCmd::kDriver)> kDriver = rowsIn<countIn(FwCmd::kDriver)>(FwCmd::kDriver);
// The lookups below search by halves.
static_assert(ascending(kDcmd) && ascending(kPrivate) && ascending(kDriver), "tables in ascending opcode order");

// References to the arrays themselves, not pointers, so that find can deduce N and sizeof still
// gives the whole table.
const auto& kDcmdRows = kDcmd.rows;
const auto& kPrivateRows = kPrivate.rows;
const auto& kDriverRows = kDriver.rows;

template <std::size_t N>
const Row* find(const Row (&rows)[N], std::uint32_t opcode) {
    // Rows are sorted by opcode: binary search.
    std::size_t lo = 0, hi = N;
    // The range is half open, [lo, hi). With five rows and the match at index 3, mid goes 2, 4, 3.
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        if (rows[mid].opcode == opcode) return &rows[mid];
        if (rows[mid].opcode < opcode)
            lo = mid + 1;
        else
            hi = mid;
    }
    return nullptr;
}

}  // namespace

const Row* findDcmd(std::uint32_t opcode) { return find(kDcmdRows, opcode); }
const Row* findPrivate(std::uint32_t opcode) { return find(kPrivateRows, opcode); }
const Row* findDriver(std::uint32_t opcode) { return find(kDriverRows, opcode); }

const Row* dcmdRows(std::size_t* count) {
    // A null count is accepted, for callers that want only the rows.
    if (count) *count = sizeof kDcmdRows / sizeof kDcmdRows[0];
    return kDcmdRows;
}
const Row* privateRows(std::size_t* count) {
    if (count) *count = sizeof kPrivateRows / sizeof kPrivateRows[0];
    return kPrivateRows;
}
const Row* driverRows(std::size_t* count) {
    if (count) *count = sizeof kDriverRows / sizeof kDriverRows[0];
    return kDriverRows;
}

}  // namespace OpcodeTables
