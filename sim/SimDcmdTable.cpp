/*
 * Holds the one opcode-to-handler map that static `Rows` objects fill during program start and
 * that the lookups then read.
 */
#include "SimDcmdTable.h"

#include <map>

namespace tarnsim {

namespace {
struct Registry {
    std::map<std::uint32_t, SimDcmdTable::Row> rows;
    std::vector<std::uint32_t> repeated;
};
// Built on first use, so that the families' registrations may run in any
// order.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

constexpr SimDcmdTable::Count SimDcmdTable::kNoCount;

SimDcmdTable::Rows::Rows(std::initializer_list<Row> rows) {
    Registry& r = registry();
    // `emplace` keeps an existing entry, so the first row of an opcode wins; a later one only
    // notes the opcode in `repeated`.
    for (const Row& row : rows)
        if (!r.rows.emplace(row.opcode, row).second) r.repeated.push_back(row.opcode);
}

const SimDcmdTable::Row* SimDcmdTable::find(std::uint32_t opcode) {
    const Registry& r = registry();
    // Map nodes do not move, so the returned pointer outlives later registrations.
    auto it = r.rows.find(opcode);
    return it == r.rows.end() ? nullptr : &it->second;
}

std::vector<SimDcmdTable::Row> SimDcmdTable::rows() {
    std::vector<Row> out;
    for (const auto& kv : registry().rows) out.push_back(kv.second);
    return out;
}

std::vector<std::uint32_t> SimDcmdTable::repeated() { return registry().repeated; }

}  // namespace tarnsim
