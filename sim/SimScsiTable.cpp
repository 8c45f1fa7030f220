/*
 * Gathers handlers into one shared list and tries those matching a command's opcode until one
 * answers.
 */
#include "SimScsiTable.h"

#include <vector>

namespace tarnsim {

namespace {

std::vector<SimScsiTable::Row>& table() {
    // Built on first use, so static Rows objects in other files can register in any initialization
    // order.
    static std::vector<SimScsiTable::Row> rows;
    return rows;
}

}  // namespace

SimScsiTable::Rows::Rows(std::initializer_list<Row> rows) {
    for (const Row& r : rows) table().push_back(r);
}

bool SimScsiTable::answer(SimScsiCall& call) {
    // Guards the cdb[0] read below.
    if (call.cdbLen == 0) return false;
    for (const Row& r : table())
        if (r.opcode == call.cdb[0] && r.handler(call)) return true;
    return false;
}

}  // namespace tarnsim
