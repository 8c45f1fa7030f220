// Direction and length lookups of the three opcode tables.
#include <gtest/gtest.h>

#include "OpcodeTables.h"

namespace {

enum Table { kDcmd, kPrivate, kDriver };

struct Lookup {
    Table table;
    std::uint32_t opcode;
    bool listed;
    std::uint16_t flag;
    std::uint32_t length;
    bool callerLength;
};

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

const Lookup kLookups[] = {
    {kDcmd, 0x01010000, true, 0x0011, 2048, false},   {kDcmd, 0x01020200, true, 0x0009, 64, false},
    {kDcmd, 0x02010000, true, 0x0011, 32, true},      {kDcmd, 0x010E0100, true, 0x0011, 8, false},
    {kDcmd, 0x010E0101, true, 0x0011, 8, false},      {kDcmd, 0x010E0103, true, 0x0009, 0, false},
    {kDcmd, 0x01120100, true, 0x0001, 204800, false}, {kDcmd, 0x01180100, true, 0x0001, 65535, false},
    {kDcmd, 0x020D0200, true, 0x0019, 32, true},      {kDcmd, 0x030E0200, true, 0x0011, 2056, true},
    {kDcmd, 0x04010000, true, 0x0011, 616, true},     {kDcmd, 0x07040000, true, 0x0019, 32, true},
    {kDcmd, 0x09010000, true, 0x0011, 4616, false},   {kDcmd, 0x0A030000, true, 0x0001, 0, false},
    {kDcmd, 0x0305E100, false, 0, 0, false},  // private only
    {kDcmd, 0x01010001, false, 0, 0, false},          {kDcmd, 0xF0010200, false, 0, 0, false},
    {kPrivate, 0x0305E100, true, 0x0001, 0, false},   {kPrivate, 0x010E0482, true, 0x0009, 0, true},
    {kPrivate, 0x010E8483, true, 0x0011, 24, false},  {kPrivate, 0x01010000, false, 0, 0, false},
    {kDriver, 0xF0010100, true, 0x0011, 112, false},  {kDriver, 0xF0010300, true, 0x0011, 1536, false},
    {kDriver, 0xF0020100, true, 0x0011, 0, false},    {kDriver, 0xF0020200, true, 0x0001, 4, false},
    {kDriver, 0xF0040200, true, 0x0001, 64, false},   {kDriver, 0xF0030000, false, 0, 0, false},
};

TEST(OpcodeTables, LookupsByExactOpcode) {
    for (const Lookup& l : kLookups) {
        const OpcodeTables::Row* r = find(l.table, l.opcode);
        SCOPED_TRACE(::testing::Message() << "table " << l.table << " opcode 0x" << std::hex << l.opcode);
        if (!l.listed) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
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
            EXPECT_EQ(find(static_cast<Table>(t), rows[i].opcode), &rows[i]) << t << ":" << i;
            std::uint16_t f = rows[i].flag;
            EXPECT_TRUE(f == 0x0011 || f == 0x0009 || f == 0x0019 || f == 0x0001) << std::hex << rows[i].opcode;
            if (i) {
                EXPECT_LT(rows[i - 1].opcode, rows[i].opcode);
            }
        }
    }
}

TEST(OpcodeTables, DriverOpcodesAreInTheDriverGroup) {
    std::size_t n = 0;
    const OpcodeTables::Row* rows = OpcodeTables::driverRows(&n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(rows[i].opcode >> 28, 0xFu);
    rows = OpcodeTables::dcmdRows(&n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NE(rows[i].opcode >> 28, 0xFu);
}

}  // namespace
