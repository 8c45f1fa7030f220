/*
 * Checks which pairs of drive kinds a logical drive may combine under three mixing permissions,
 * and how a drive's interface and media bytes map to a kind. A DisksetLogic answers lookups from a
 * table that Init builds, so a true answer is expected only after Init. One test samples chosen
 * pairs and the permission getters, another walks the whole four by four table, and a third
 * follows the table through Init and reset.
 */
#include "DisksetLogic.h"

#include <gtest/gtest.h>

namespace {

struct Lookup {
    int a, b;
    bool expected;
};

struct TableCase {
    const char* name;
    bool mixHddSsd, mixSsd, mixHdd;
    std::vector<Lookup> lookups;
};

TEST(DisksetLogicTest, TableFollowsThePermissions) {
    const TableCase cases[] = {
        {"nothing mixes", false, false, false, {{0, 1, false}, {2, 2, true}, {0, 2, false}, {2, 3, false}}},
        {"rotating with solid-state and disks",
         true,
         false,
         true,
         {{0, 3, true}, {2, 3, false}, {0, 1, true}, {1, 2, true}, {3, 3, true}}},
        {"solid-state kinds only", false, true, false, {{2, 3, true}, {3, 2, true}, {0, 1, false}, {1, 3, false}}},
        {"kinds outside the table", true, true, true, {{4, 0, false}, {0, 4, false}, {-1, 0, false}}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisksetLogic logic;
        EXPECT_EQ(logic.Init(c.mixHddSsd, c.mixSsd, c.mixHdd), 0);
        EXPECT_EQ(logic.isAllowMixSSDHDDInLD(), c.mixHddSsd);
        EXPECT_EQ(logic.isAllowSSDMixInLD(), c.mixSsd);
        EXPECT_EQ(logic.isAllowHDDMixInLD(), c.mixHdd);
        for (const Lookup& l : c.lookups)
            EXPECT_EQ(logic.isValidDiskCombination(l.a, l.b), l.expected) << l.a << "," << l.b;
    }
}

TEST(DisksetLogicTest, EveryEntryForEveryPermissionSet) {
    // Kinds 0 SAS disk, 1 SATA disk, 2 SAS solid-state, 3 SATA solid-state.
    // 'T' always allowed; 'M' rotating with solid-state, 'H' SAS with SATA
    // disks, 'S' SAS with SATA solid-state.
    const char table[4][5] = {"THMM", "HTMM", "MMTS", "MMST"};
    // Bits 0, 1 and 2 stand for the M, S and H permissions, so bits = 5 turns on M and H; the
    // eight passes cover each combination.
    for (int bits = 0; bits < 8; ++bits) {
        bool m = (bits & 1) != 0, s = (bits & 2) != 0, h = (bits & 4) != 0;
        DisksetLogic logic;
        logic.Init(m, s, h);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                char c = table[i][j];
                bool expected = c == 'T' || (c == 'M' && m) || (c == 'S' && s) || (c == 'H' && h);
                EXPECT_EQ(logic.isValidDiskCombination(i, j), expected)
                    << "M" << m << " S" << s << " H" << h << " (" << i << "," << j << ")";
            }
        }
    }
}

TEST(DisksetLogicTest, OnlyTheFirstInitBuildsTheTable) {
    DisksetLogic logic;
    // Before Init even a kind paired with itself is refused.
    EXPECT_FALSE(logic.isValidDiskCombination(0, 0));
    logic.Init(false, false, false);
    // This Init changes nothing because a table already exists; until reset, the pair (0, 2) keeps
    // the answer of the first one.
    logic.Init(true, true, true);
    EXPECT_FALSE(logic.isValidDiskCombination(0, 2));
    EXPECT_TRUE(logic.isValidDiskCombination(1, 1));
    logic.reset();
    logic.Init(true, true, true);
    EXPECT_TRUE(logic.isValidDiskCombination(0, 2));
}

TEST(DisksetLogicTest, DriveKindFromInterfaceAndMedia) {
    // Interface 2 with media 0 gives kind 0. In these cases another interface adds 1 and nonzero
    // media adds 2, so 255/255 gives 3.
    const struct {
        unsigned char intf, media;
        int kind;
    } cases[] = {{2, 0, 0}, {3, 0, 1}, {2, 1, 2}, {3, 1, 3}, {255, 0, 1}, {2, 255, 2}, {255, 255, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(DisksetLogic::driveKind(c.intf, c.media), c.kind) << int(c.intf) << "/" << int(c.media);
}

}  // namespace
