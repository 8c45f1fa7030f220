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

}  // namespace
