// -CfgLdDel, -CfgQuicktierDel, -CfgClr, -GetPreservedCacheList and
// -DiscardPreservedCache end to end. What a command changes is seen by the
// next run (-LDInfo, -PDList, the preserved-cache list); every refusal
// leaves the state file as it was.
#include <gtest/gtest.h>

#include "CfgCliFixtures.h"

namespace {

using namespace cfgtest;
using nlohmann::json;

const char kLdInfo[] = "-LDInfo -LALL -a0";
const char kPdList[] = "-PDList -a0";
const char kCacheList[] = "-GetPreservedCacheList -a0";

json snapshots() {
    return with(builtIn(), [](json& m) { ld(m, 0)["snapshotEnabled"] = true; });
}

TEST(CfgRemoveCli, ChangesAreSeenByTheNextRun) {
    const CliCase cases[] = {
        {"del_one",
         builtIn(),
         "-CfgLdDel -L0 -a0",
         0,
         true,
         nullptr,
         {{kLdInfo, "del_one_ldinfo"}, {kPdList, "del_one_pds"}}},
        {"del_all",
         builtIn(),
         "-CfgLdDel -LALL -a0",
         0,
         true,
         nullptr,
         {{kLdInfo, "del_all_ldinfo"}, {kPdList, "del_all_pds"}}},
        // A drive named twice is deleted once, and the work done is no failure.
        {"del_one_named_twice",
         builtIn(),
         "-CfgLdDel -L0,0 -a0",
         0,
         true,
         nullptr,
         {{kLdInfo, "del_one_ldinfo"}, {kPdList, "del_one_pds"}}},
        // The firmware's count says 9 logical drives, the configuration
        // holds 2: only those are taken.
        {"del_all", builtIn(), "-CfgLdDel -LALL -a0", 0, true,
         [](clitest::CliRun& run) { run.injectCount("0x03010000", 9); }},
        {"del_snapshot_then_next",
         snapshots(),
         "-CfgLdDel -L0,1 -a0",
         1,
         true,
         nullptr,
         {{kLdInfo, "del_snapshot_ldinfo"}}},
        // The snapshot refusal's -1 outlasts the next drive's association
        // read.
        {"del_snapshot_cache", with(mixed(), [](json& m) { ld(m, 0)["snapshotEnabled"] = true; }),
         "-CfgLdDel -L0,1 -a0", 1, true},
        {"del_mixed_all", mixed(), "-CfgLdDel -LALL -a0", 1, true, nullptr, {{kLdInfo, "del_mixed_all_ldinfo"}}},
        {"del_associated_force",
         mixed(),
         "-CfgLdDel -L3 -Force -a0",
         0,
         true,
         nullptr,
         {{kPdList, "del_associated_force_pds"}}},
        {"qtdel_all", mixed(), "-CfgQuicktierDel -LALL -a0", 0, true, nullptr, {{kLdInfo, "qtdel_all_ldinfo"}}},
        {"clr", builtIn(), "-CfgClr -a0", 0, true, nullptr, {{kLdInfo, "clr_ldinfo"}, {kPdList, "clr_pds"}}},
        // Nothing to clear: the firmware's answer is the result.
        {"clr_none", unconfigured(), "-CfgClr -a0", 0, true},
        {"clr_force", mixed(), "-CfgClr -Force -aALL", 0, true, nullptr, {{kPdList, "clr_force_pds"}}},
        {"discard_blocked",
         preserved(),
         "-DiscardPreservedCache -L1 -a0",
         0,
         true,
         nullptr,
         {{kCacheList, "discard_blocked_list"}}},
        {"discard_force",
         preserved(),
         "-DiscardPreservedCache -L0,1,3,5 -force -a0",
         0,
         true,
         nullptr,
         {{kCacheList, "discard_force_list"}, {kLdInfo, "discard_force_ldinfo"}}},
        {"discard_all_force",
         preserved(),
         "-DiscardPreservedCache -LALL -force -a0",
         0,
         true,
         nullptr,
         {{kCacheList, "discard_force_list"}}},
        // The cache of a logical drive that is gone: -force discards it.
        {"discard_missing_force",
         preserved(),
         "-DiscardPreservedCache -L5 -force -a0",
         0,
         true,
         nullptr,
         {{kCacheList, "discard_missing_force_list"}}},
        {"clr_force_preserved", preserved(), "-CfgClr -Force -a0", 0, true, nullptr, {{kCacheList, "list_none"}}},
    };
    for (const CliCase& c : cases) expectRun(c);
}

TEST(CfgRemoveCli, RefusalsChangeNothing) {
    // SSD caching offered, and no SSD-cache logical drive to delete.
    json noCache = builtIn();
    ctrl(noCache)["features"]["sscSupported"] = 1;
    const CliCase cases[] = {
        {"del_missing", builtIn(), "-CfgLdDel -L5 -a0", 0, false},
        {"del_all_none", unconfigured(), "-CfgLdDel -LALL -a0", 0, false},
        {"del_snapshot", snapshots(), "-CfgLdDel -L0 -a0", 1, false},
        {"del_cache_with_ldcmd", mixed(), "-CfgLdDel -L2 -a0", 1, false},
        {"del_associated", mixed(), "-CfgLdDel -L3 -a0", 1, false},
        {"qtdel_not_cache", mixed(), "-CfgQuicktierDel -L0 -a0", 1, false},
        {"qtdel_unsupported", builtIn(), "-CfgQuicktierDel -LALL -a0", 1, false},
        {"qtdel_all_none", noCache, "-CfgQuicktierDel -LALL -a0", 0, false},
        {"qtdel_force", mixed(), "-CfgQuicktierDel -L2 -Force -a0", 1, false},
        {"del_number_all", builtIn(), "-CfgLdDel -L64 -a0", 1, false},
        {"clr_force_last", builtIn(), "-CfgClr -a0 -Force", 1, false},
        {"clr_pending", preserved(), "-CfgClr -a0", 0x66, false},
        {"clr_cache", mixed(), "-CfgClr -a0", 0x66, false},
        {"list_none", builtIn(), kCacheList, 0, false},
        {"list_preserved", preserved(), "-GetPreservedCacheList -aALL", 0, false},
        // A maximum above the map's 64 bits walks the map only.
        {"list_preserved",
         with(preserved(),
              [](json& m) {
                  ctrl(m)["ctrlInfo"] = {{"maxLDs", 200}};
              }),
         "-GetPreservedCacheList -aALL", 0, false},
        {"list_unnamed", with(preserved(), [](json& m) { ld(m, 1)["name"] = ""; }), kCacheList, 0, false},
        {"discard_none", builtIn(), "-DiscardPreservedCache -L0 -a0", 0, false},
        // Access blocked by the administrator stays, and so does the cache:
        // it is reported, and the run fails.
        {"discard_access_blocked",
         with(builtIn(),
              [](json& m) {
                  ld(m, 0)["cachePinned"] = true;
                  ld(m, 0)["accessPolicy"] = 3;
              }),
         "-DiscardPreservedCache -L0 -a0", 1, false},
        // The cache of a logical drive that is gone stays without -force.
        {"discard_missing", preserved(), "-DiscardPreservedCache -L5 -a0", 1, false},
        {"discard_offline", preserved(), "-DiscardPreservedCache -LALL -a0", 1, false},
        {"discard_offline_one", preserved(), "-DiscardPreservedCache -L0 -a0", 1, false},
    };
    for (const CliCase& c : cases) expectRun(c);
}

// The Solaris build will not delete or clear a logical drive that holds the
// operating system (block 0 ends in the boot signature) without -Force; the
// Linux build does not look.
TEST(CfgRemoveCli, OperatingSystemDrive) {
    const json os = with(builtIn(), [](json& m) { ld(m, 1)["bootSector"] = true; });
#ifdef BREVANT_SOLARIS
    const bool refused = true;
#else
    const bool refused = false;
#endif
    const CliCase cases[] = {
        {"os_del", os, "-CfgLdDel -L1 -a0", refused ? 1 : 0, !refused},
        {"os_del_force", os, "-CfgLdDel -L1 -Force -a0", 0, true, nullptr, {{kLdInfo, "os_del_force_ldinfo"}}},
        {"os_del_all", os, "-CfgLdDel -LALL -a0", refused ? 1 : 0, true},
        {"os_clr", os, "-CfgClr -a0", refused ? 1 : 0, !refused},
        {"os_clr_force", os, "-CfgClr -Force -a0", 0, true, nullptr, {{kLdInfo, "clr_ldinfo"}}},
    };
    for (const CliCase& c : cases) expectRun(c);
}

}  // namespace
