// The simulated controller's side of taking a configuration apart,
// in-process: the preserved-cache map and its discard, the configuration
// clear it holds up, and what a deleted logical drive leaves behind. Every
// refused command leaves the state file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

namespace {

using nlohmann::json;
using simtest::dcmd;
using simtest::read;
using simtest::SimDir;

// The built-in machine (logical drive 0 "data" RAID 5 and 1 "system"
// RAID 1, both with sequence number 2) changed by `patch`.
void writeMachine(const SimDir& dir, const std::function<void(json& ctrl)>& patch) {
    // The state file is parsed on the next line, so it has to exist once this call returns.
    simtest::library(0, 0, 0, 68);
    json m = json::parse(dir.read(dir.state()));
    patch(m["controllers"][0]);
    dir.write(dir.state(), m.dump(2));
    // The file was changed behind the simulator's back. Without this the next command could answer
    // from the state it had read earlier.
    tarnsim::SimStateStore::forgetCache();
}

json controller(const SimDir& dir) {
    tarnsim::SimStateStore::forgetCache();
    return json::parse(dir.read(dir.state()))["controllers"][0];
}

// Returns a reference into the given controller, so assigning through it edits the machine being
// patched. It throws on an unknown id, so a mistyped target cannot pass unnoticed.
json& ld(json& ctrl, unsigned target) {
    for (json& l : ctrl["logicalDrives"])
        if (l["targetId"] == target) return l;
    throw std::runtime_error("no logical drive " + std::to_string(target));
}

// The mailbox is 12 bytes and those not given are 0. The copy does not check the length, so pass
// at most 12.
std::vector<std::uint8_t> mbox(std::initializer_list<std::uint8_t> bytes) {
    std::vector<std::uint8_t> m(12, 0);
    std::copy(bytes.begin(), bytes.end(), m.begin());
    return m;
}

// The reference word of a logical drive: target id, 0, sequence number.
std::vector<std::uint8_t> ldRef(std::uint8_t target, std::uint16_t seq = 2, std::uint8_t byte4 = 0) {
    // The sequence number goes low byte first: 2 becomes the bytes 2, 0. Its default matches the
    // built-in drives.
    return mbox({target, 0, static_cast<std::uint8_t>(seq & 0xFF), static_cast<std::uint8_t>(seq >> 8), byte4});
}

std::uint64_t cacheMap() {
    simtest::Reply r = read(0, FwCmd::kLdGetPinnedCacheList);
    EXPECT_EQ(r.status, 0u);
    EXPECT_EQ(r.data.size(), 8u);
    // The size is tested again because EXPECT_EQ does not stop the function, and a short reply
    // must not be read as eight bytes.
    return r.data.size() == 8 ? simtest::u64(r.data, 0) : 0;
}

std::uint64_t bits(std::initializer_list<unsigned> ids) {
    std::uint64_t m = 0;
    // The 1 is widened before the shift, since id 40 does not fit a 32-bit shift. Ids 1, 5 and 40
    // give 0x10000000022. Ids must stay below 64.
    for (unsigned id : ids) m |= std::uint64_t(1) << id;
    return m;
}

void withPreservedCache(json& c) {
    ld(c, 1)["cachePinned"] = true;
    // Listed out of order on purpose for the checks: the target id list is expected to come back
    // ascending, as 1, 5, 40.
    c["cachePinnedMissing"] = {40, 5};
}

TEST(SimPreservedCache, MapAndTargetIdListNameConfiguredAndMissingDrives) {
    SimDir dir;
    EXPECT_EQ(cacheMap(), 0u) << "the built-in machine holds none";
    writeMachine(dir, withPreservedCache);
    EXPECT_EQ(cacheMap(), bits({1, 5, 40}));
    simtest::Reply list = read(0, FwCmd::kLdGetTargetIdList, 48, mbox({1}));
    ASSERT_EQ(list.status, 0u);
    // The count is at offset 4 and the ids are one byte each from offset 11. The assertion stops
    // the test before the ids are compared if the count is wrong. Drive 0, configured but without
    // preserved cache, must not appear.
    ASSERT_EQ(simtest::u32(list.data, 4), 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(list.data.begin() + 11, list.data.begin() + 14),
              (std::vector<std::uint8_t>{1, 5, 40}));
}

TEST(SimPreservedCache, DiscardTakesOneDriveAtATime) {
    SimDir dir;
    writeMachine(dir, withPreservedCache);
    const std::string before = dir.read(dir.state());
    // Each mailbox breaks one rule: byte 0 has to name a target holding preserved cache, and byte
    // 1 has to be 1.
    struct Refused {
        const char* what;
        std::vector<std::uint8_t> mbox;
    } refused[] = {
        {"byte 1 is not 1", mbox({5, 0})},
        {"a configured drive without preserved cache", mbox({0, 1})},
        {"a target id without drive or cache", mbox({6, 1})},
    };
    for (const Refused& r : refused) {
        EXPECT_EQ(dcmd(0, FwCmd::kLdClearPinnedCache, 0, 0, r.mbox).status, 3u) << r.what;
        EXPECT_EQ(dir.read(dir.state()), before) << r.what;
    }
    // Target 5 has no drive, so its entry leaves the missing list; target 1 below is configured
    // and loses its own flag instead. Both go through the same command.
    ASSERT_EQ(dcmd(0, FwCmd::kLdClearPinnedCache, 0, 0, mbox({5, 1})).status, 0u);
    EXPECT_EQ(cacheMap(), bits({1, 40}));
    ASSERT_EQ(dcmd(0, FwCmd::kLdClearPinnedCache, 0, 0, mbox({1, 1})).status, 0u);
    json after = controller(dir);
    EXPECT_FALSE(ld(after, 1).contains("cachePinned"));
    ASSERT_EQ(dcmd(0, FwCmd::kLdClearPinnedCache, 0, 0, mbox({40, 1})).status, 0u);
    EXPECT_EQ(cacheMap(), 0u);
    EXPECT_FALSE(controller(dir).contains("cachePinnedMissing")) << "written only while it holds a drive";
}

TEST(SimPreservedCache, ClearWaitsForTheForceByte) {
    // Cache of a configured drive and cache of a missing one must each hold up the clear on its
    // own, so each gets a fresh machine.
    const std::function<void(json&)> pending[] = {
        [](json& c) { ld(c, 0)["cachePinned"] = true; },
        [](json& c) { c["cachePinnedMissing"] = {7}; },
    };
    for (const auto& patch : pending) {
        SimDir dir;
        writeMachine(dir, patch);
        const std::string before = dir.read(dir.state());
        // 102 is 0x66, the exit code the command-line tests expect when -CfgClr is refused over
        // such a cache.
        EXPECT_EQ(dcmd(0, FwCmd::kCfgClear, 0, 0).status, 102u);
        EXPECT_EQ(dir.read(dir.state()), before);
        ASSERT_EQ(dcmd(0, FwCmd::kCfgClear, 0, 0, mbox({1})).status, 0u);
        EXPECT_EQ(cacheMap(), 0u) << "the preserved cache goes with the configuration";
        const json c = controller(dir);
        EXPECT_TRUE(c["logicalDrives"].empty());
        EXPECT_FALSE(c.contains("cachePinnedMissing"));
    }
}

TEST(SimPreservedCache, DeletedDriveLeavesItsCacheBehind) {
    SimDir dir;
    writeMachine(dir, [](json& c) { ld(c, 0)["cachePinned"] = true; });
    const std::string before = dir.read(dir.state());
    EXPECT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, ldRef(0, 2, 2)).status, 3u) << "byte 4 is 0 or 1";
    EXPECT_EQ(dir.read(dir.state()), before);
    // Unlike the configuration clear, deleting a single drive is not held up by its preserved
    // cache. Target 0 moves from the drive's flag to the missing list, so the map still shows bit
    // 0.
    ASSERT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, ldRef(0)).status, 0u);
    EXPECT_EQ(cacheMap(), bits({0}));
    EXPECT_EQ(controller(dir)["cachePinnedMissing"], json::array({0}));
}

TEST(SimPreservedCache, DeletingTheLastSsdCacheEmptiesTheAssociationList) {
    SimDir dir;
    // Drive 1 becomes the only SSD cache and drive 0 is associated with it, so the count read
    // below is 1 before the deletion and 0 after.
    writeMachine(dir, [](json& c) {
        ld(c, 1)["sscd"] = true;
        c["cachedLds"] = {0};
    });
    ASSERT_EQ(simtest::u32(read(0, FwCmd::kLdGetSscdList, 12, mbox({1})).data, 4), 1u);
    ASSERT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, ldRef(1, 2, 1)).status, 0u);
    EXPECT_EQ(simtest::u32(read(0, FwCmd::kLdGetSscdList, 12, mbox({0})).data, 4), 0u);
}

TEST(SimPreservedCache, DamagedListsAreRefused) {
    // Braces make each of these a JSON array: an id one past the map's last bit 63, the same id
    // twice, and an entry that is no number.
    for (const json& missing : {json{64}, json{3, 3}, json{"x"}}) {
        SimDir dir;
        writeMachine(dir, [&](json& c) { c["cachePinnedMissing"] = missing; });
        const std::string before = dir.read(dir.state());
        // The command fails as a whole; the damaged list is neither skipped over nor repaired in
        // the file.
        EXPECT_EQ(read(0, FwCmd::kLdGetPinnedCacheList).status, 0x8010u) << missing.dump();
        EXPECT_EQ(dir.read(dir.state()), before);
    }
}

}  // namespace
