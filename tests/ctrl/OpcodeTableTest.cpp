// Direction and length lookups of the three opcode tables.
#include <gtest/gtest.h>

#include "FwCommands.h"
#include "OpcodeTables.h"

namespace {

// The order matters: the tests below cast an index from 0 to 2 to this type and use the same index
// for their arrays of getters, bits and counts.
enum Table { kDcmd, kPrivate, kDriver };

// One expected lookup. With listed false the remaining fields are not compared.
struct Lookup {
    Table table;
    std::uint32_t opcode;
    bool listed;
    std::uint16_t flag;
    std::uint32_t length;
    // True when a length given by the caller replaces the one in the row, which then serves only
    // for a caller's 0. kPdGetList, for example, has 32 here and still moves 4096 bytes if asked
    // to.
    bool callerLength;
};

// Gives the three lookups one form. The default branch serves kDriver and makes sure that every
// path returns.
const OpcodeTables::Row* find(Table t, std::uint32_t op) {
    switch (t) {
        case kDcmd:
            return OpcodeTables::findDcmd(op);
        case kPrivate:
            return OpcodeTables::findPrivate(op);
        default:
            return OpcodeTables::findDriver(op);
    }
}

// Samples of each flag and length rule, together with opcodes that belong to another table and
// must not be found here. A read may have length 0, as kDrvOp0201 does, so the length cannot be
// worked out from the flag.
const Lookup kLookups[] = {
    {kDcmd, FwCmd::kCtrlGetInfo, true, 0x0011, 2048, false},
    {kDcmd, FwCmd::kCtrlSetProp, true, 0x0009, 64, false},
    {kDcmd, FwCmd::kPdGetList, true, 0x0011, 32, true},
    {kDcmd, FwCmd::kCtrlMfcOp0100, true, 0x0011, 8, false},
    {kDcmd, FwCmd::kCtrlMfcOp0101, true, 0x0011, 8, false},
    {kDcmd, FwCmd::kCtrlSetPciLinkSpeed, true, 0x0009, 0, false},
    {kDcmd, FwCmd::kCtrlStartDiag, true, 0x0001, 204800, false},
    {kDcmd, FwCmd::kCtrlControlEventCapture, true, 0x0001, 65535, false},
    {kDcmd, FwCmd::kPdSpinUp, true, 0x0019, 32, true},
    {kDcmd, FwCmd::kLdGetAllBbtEntries, true, 0x0011, 2056, true},
    {kDcmd, FwCmd::kCfgGet, true, 0x0011, 616, true},
    {kDcmd, FwCmd::kSasConfigPage, true, 0x0019, 32, true},
    {kDcmd, FwCmd::kEnclGetList, true, 0x0011, 4616, false},
    {kDcmd, FwCmd::kPdpmSetState, true, 0x0001, 0, false},
    {kDcmd, FwCmd::kPrvLdOpE1, false, 0, 0, false},  // private only
    {kDcmd, 0x01010001, false, 0, 0, false},
    {kDcmd, FwCmd::kDrvGetPciInfo, false, 0, 0, false},
    {kPrivate, FwCmd::kPrvLdOpE1, true, 0x0001, 0, false},
    {kPrivate, FwCmd::kPrvMfcOp0482, true, 0x0009, 0, true},
    {kPrivate, FwCmd::kPrvOemOp8483, true, 0x0011, 24, false},
    {kPrivate, FwCmd::kCtrlGetInfo, false, 0, 0, false},
    {kDriver, FwCmd::kDrvGetVersion, true, 0x0011, 112, false},
    {kDriver, FwCmd::kDrvOp0103, true, 0x0011, 1536, false},
    {kDriver, FwCmd::kDrvOp0201, true, 0x0011, 0, false},
    {kDriver, FwCmd::kDrvOp0202, true, 0x0001, 4, false},
    {kDriver, FwCmd::kDrvOp0402, true, 0x0001, 64, false},
    {kDriver, 0xF0030000, false, 0, 0, false},
};

TEST(OpcodeTables, LookupsByExactOpcode) {
    for (const Lookup& l : kLookups) {
        const OpcodeTables::Row* r = find(l.table, l.opcode);
        // Lasts for one turn of the loop and adds the table and opcode to any failure in it.
        SCOPED_TRACE(::testing::Message() << "table " << l.table << " opcode 0x" << std::hex << l.opcode);
        if (!l.listed) {
            EXPECT_EQ(r, nullptr);
            // Leaves before the row is read, as there is none.
            continue;
        }
        // Stops the test, since the checks that follow read through the pointer.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->opcode, l.opcode);
        EXPECT_EQ(r->flag, l.flag);
        EXPECT_EQ(r->length, l.length);
        EXPECT_EQ(r->callerLength, l.callerLength);
    }
}

TEST(OpcodeTables, EveryRowIsFoundByItsOwnOpcodeAndHasAValidFlag) {
    using Getter = const OpcodeTables::Row* (*)(std::size_t*);
    const Getter getters[] = {OpcodeTables::dcmdRows, OpcodeTables::privateRows, OpcodeTables::driverRows};
    for (int t = 0; t < 3; ++t) {
        std::size_t n = 0;
        const OpcodeTables::Row* rows = getters[t](&n);
        for (std::size_t i = 0; i < n; ++i) {
            // Compares addresses, not contents: the lookup must return the table's own row. A
            // second row with the same opcode would fail here too.
            EXPECT_EQ(find(static_cast<Table>(t), rows[i].opcode), &rows[i]) << t << ":" << i;
            std::uint16_t f = rows[i].flag;
            EXPECT_TRUE(f == 0x0011 || f == 0x0009 || f == 0x0019 || f == 0x0001) << std::hex << rows[i].opcode;
            if (i) {
                // Strictly ascending, so the rows are sorted and no opcode occurs twice. The first
                // row has nothing to be compared with.
                EXPECT_LT(rows[i - 1].opcode, rows[i].opcode);
            }
        }
    }
}

// Each table is made from the command list: every command is in exactly the
// tables it names, with the list's direction and length rule.
TEST(OpcodeTables, HoldEveryListedCommandInTheTablesItNames) {
    // In the order of Table, so bits[t] is the bit that puts a command into table t.
    const std::uint8_t bits[] = {FwCmd::kDcmd, FwCmd::kPrivate, FwCmd::kDriver};
    std::size_t rows[3] = {0, 0, 0};
    for (const FwCmd::Command& c : FwCmd::kCommands) {
        SCOPED_TRACE(c.name);
        for (int t = 0; t < 3; ++t) {
            const OpcodeTables::Row* r = find(static_cast<Table>(t), c.opcode);
            // A command can name several tables. Where its bit is clear the opcode must be absent,
            // not merely different.
            if ((c.tables & bits[t]) == 0) {
                EXPECT_EQ(r, nullptr) << "table " << t;
                continue;
            }
            // Counts the rows that the command list asks for, to be compared with the real sizes
            // afterwards.
            ++rows[t];
            ASSERT_NE(r, nullptr) << "table " << t;
            EXPECT_EQ(r->flag, c.direction);
            EXPECT_EQ(r->length, c.length);
            EXPECT_EQ(r->callerLength, c.rule == FwCmd::kCaller);
        }
    }
    std::size_t n[3] = {0, 0, 0};
    OpcodeTables::dcmdRows(&n[0]);
    OpcodeTables::privateRows(&n[1]);
    OpcodeTables::driverRows(&n[2]);
    // The loop above cannot see a row that belongs to no command; such a row makes the table
    // larger than the count.
    EXPECT_EQ(n[0], rows[0]);
    EXPECT_EQ(n[1], rows[1]);
    EXPECT_EQ(n[2], rows[2]);
    // The firmware's tables: 179 DCMDs, 11 private DCMDs, 7 driver commands.
    EXPECT_EQ(n[0], 179u);
    EXPECT_EQ(n[1], 11u);
    EXPECT_EQ(n[2], 7u);
}

TEST(OpcodeTables, DriverOpcodesAreInTheDriverGroup) {
    std::size_t n = 0;
    const OpcodeTables::Row* rows = OpcodeTables::driverRows(&n);
    // The top four bits mark the group: 0xF0010000 >> 28 is 0xF, while 0x01010001 >> 28 is 0.
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(rows[i].opcode >> 28, 0xFu);
    // Overwrites n with the size of the DCMD table, so the second loop has its own limit.
    rows = OpcodeTables::dcmdRows(&n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NE(rows[i].opcode >> 28, 0xFu);
}

}  // namespace
