// The command families' registered rows: each opcode once, and each one the
// program's opcode table names (an opcode it does not name is refused
// before any family sees it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FwCommands.h"
#include "OpcodeTables.h"
#include "SimDcmdTable.h"
#include "SimTestSupport.h"
#include "TextFile.h"
#include "CollectedTables.h"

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

namespace {

// The firmware commands the program can send that the simulator does not
// carry out yet, by their names in the program's list: one file per subject
// in not-modelled/ (collected by the build), one name per line, '#' starts a
// comment. Each answers status 1 (not supported at this time). A command a
// family starts to carry out leaves its file.
struct NotModelled {
    std::vector<std::uint32_t> opcodes;
    std::vector<std::string> unknown;  // "file: name" of names the list does not have
};

const NotModelled& notModelledList() {
    static const NotModelled list = [] {
        NotModelled l;
        for (const std::string& path : std::vector<std::string>{BREVANT_NOT_MODELLED}) {
            for (const std::vector<std::string>& names : clitest::readWordLines(path)) {
                for (const std::string& name : names) {
                    const FwCmd::Command* c = nullptr;
                    for (const FwCmd::Command& k : FwCmd::kCommands)
                        if (name == k.name) c = &k;
                    if (c)
                        l.opcodes.push_back(c->opcode);
                    else
                        l.unknown.push_back(path + ": " + name);
                }
            }
        }
        return l;
    }();
    return list;
}

bool notModelled(std::uint32_t opcode) {
    const std::vector<std::uint32_t>& ops = notModelledList().opcodes;
    return std::find(ops.begin(), ops.end(), opcode) != ops.end();
}

}  // namespace

TEST(SimDcmdTable, EveryCommandOfTheProgramIsAnsweredOrListedAsNotModelled) {
    for (const FwCmd::Command& c : FwCmd::kCommands) {
        SCOPED_TRACE(c.name);
        const bool answered = SimDcmdTable::find(c.opcode) != nullptr;
        EXPECT_NE(answered, notModelled(c.opcode))
            << (answered ? "answered, and listed as not modelled" : "neither answered nor listed as not modelled");
    }
    for (const std::string& name : notModelledList().unknown) ADD_FAILURE() << name << ": not a command of the program";
    std::vector<std::uint32_t> ops = notModelledList().opcodes;
    std::sort(ops.begin(), ops.end());
    EXPECT_EQ(std::adjacent_find(ops.begin(), ops.end()), ops.end()) << "a command listed twice as not modelled";
}

TEST(SimDcmdTable, CommandsNotModelledAnswerNotSupported) {
    simtest::SimDir dir;
    for (const FwCmd::Command& c : FwCmd::kCommands) {
        if (!notModelled(c.opcode)) continue;
        SCOPED_TRACE(c.name);
        const std::uint8_t direction = static_cast<std::uint8_t>((c.direction >> 3) & 3u);
        // The frame the list gives (a caller length of 16 where it gives none).
        const std::uint32_t length = c.rule == FwCmd::kCaller && c.length == 0 ? 16 : c.length;
        EXPECT_EQ(simtest::dcmd(0, c.opcode, direction, length).status, 1u);
    }
}
