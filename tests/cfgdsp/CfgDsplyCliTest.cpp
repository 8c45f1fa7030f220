// -CfgDsply, -CfgQuicktierDsply and -CfgFreeSpaceinfo end to end: the trees
// and the free segments of the built-in machine, of a controller with every
// kind of drive group, and of one without a configuration. They change
// nothing.
#include <gtest/gtest.h>

#include "CfgCliFixtures.h"

namespace {

using namespace cfgtest;

TEST(CfgDsplyCli, TreesAndFreeSpaceOfEachKindOfGroup) {
    const CliCase cases[] = {
        {"dsply_builtin", builtIn(), "-CfgDsply -a0", 0, false},
        {"qtdsply_builtin", builtIn(), "-CfgQuicktierDsply -aALL", 0, false},
        {"dsply_mixed", mixed(), "-CfgDsply -a0", 0, false},
        {"qtdsply_mixed", mixed(), "-CfgQuicktierDsply -a0", 0, false},
        {"dsply_unconfigured", unconfigured(), "-CfgDsply -a0", 0, false},
        {"qtdsply_unconfigured", unconfigured(), "-CfgQuicktierDsply -a0", 0, false},
        {"free_builtin", builtIn(), "-CfgFreeSpaceinfo -a0", 0, false},
        {"free_mixed", mixed(), "-CfgFreeSpaceinfo -aALL", 0, false},
        {"free_unconfigured", unconfigured(), "-CfgFreeSpaceinfo -a0", 0, false},
    };
    for (const CliCase& c : cases) expectRun(c);
}

// On drives of 4096-byte sectors the counts are in those blocks: the sizes
// shown are four kilobytes a block (the block counts stay as counted).
TEST(CfgDsplyCli, SizesOfDrivesWithLargeSectors) {
    const CliCase cases[] = {
        {"free_4k", fourK(), "-CfgFreeSpaceinfo -a0", 0, false},
        {"list_preserved_4k", fourK(), "-GetPreservedCacheList -a0", 0, false},
    };
    for (const CliCase& c : cases) expectRun(c);
}

}  // namespace
