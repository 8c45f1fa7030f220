// The command families' registered rows: each opcode once, and each one the
// program's opcode table names (an opcode it does not name is refused
// before any family sees it).
#include <gtest/gtest.h>

#include <vector>

#include "OpcodeTables.h"
#include "SimDcmdTable.h"

using tarnsim::SimDcmdTable;

TEST(SimDcmdTable, EveryFamilyRowIsOneOpcodeOfTheProgramsTable) {
    EXPECT_TRUE(SimDcmdTable::repeated().empty()) << "an opcode registered by two families";
    const std::vector<SimDcmdTable::Row> rows = SimDcmdTable::rows();
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.opcode);
        const OpcodeTables::Row* row = OpcodeTables::findDcmd(r.opcode);
        if (!row) row = OpcodeTables::findPrivate(r.opcode);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(r.handler, nullptr);
        EXPECT_EQ(SimDcmdTable::find(r.opcode)->handler, r.handler);
        // A list's count lies within what the opcode moves (its header for
        // lists of the caller's length).
        if (r.count.width) {
            EXPECT_LE(r.count.at + r.count.width, row->length);
        }
    }
}
