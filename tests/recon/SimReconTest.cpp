// The simulated controller's reconstruction commands in-process: the
// request read back as it was stored, and suspend and resume of a running
// reconstruction (status 5 when there is nothing to suspend or resume).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimTestSupport.h"

namespace {

using simtest::read;
using simtest::u16;

// Logical drive 0 (sequence number 7) reconstructing to RAID 5 with drive
// 42 added; logical drive 1 without a request.
const char* kState = R"({"controllers": [{"libId": 0,
  "enclosures": [{"deviceId": 32, "slots": 4}],
  "drives": [
    {"deviceId": 40, "enclosure": 32, "slot": 0, "rawBlocks": 2000000000, "state": "online"},
    {"deviceId": 41, "enclosure": 32, "slot": 1, "rawBlocks": 2000000000, "state": "online"},
    {"deviceId": 42, "enclosure": 32, "slot": 2, "rawBlocks": 2000000000, "seqNum": 3,
     "state": "unconfigured-good"},
    {"deviceId": 43, "enclosure": 32, "slot": 3, "rawBlocks": 2000000000, "state": "online"}],
  "arrays": [{"ref": 0, "drives": [40, 41]}, {"ref": 1, "drives": [43]}],
  "logicalDrives": [
    {"targetId": 0, "seqNum": 7, "raidLevel": 1, "spans": [{"array": 0}], "operations": {"recon": 100},
     "recon": {"operation": 1, "raidLevel": 5, "drives": [42], "percent": 0}},
    {"targetId": 1, "seqNum": 2, "raidLevel": 0, "spans": [{"array": 1}]}]}]})";

std::vector<std::uint8_t> ref(std::uint8_t target, std::uint16_t seq, std::uint8_t byte4 = 0) {
    return {target, 0, static_cast<std::uint8_t>(seq), static_cast<std::uint8_t>(seq >> 8), byte4};
}

TEST(SimRecon, RequestReadBack) {
    simtest::SimDir dir;
    dir.write(dir.state(), kState);
    simtest::Reply r = read(0, FwCmd::kLdGetRecon, 0, ref(0, 7));
    ASSERT_EQ(r.status, 0u);
    ASSERT_EQ(r.data.size(), 136u);
    EXPECT_EQ(r.data[0], 0);        // target id
    EXPECT_EQ(u16(r.data, 2), 7);   // sequence number
    EXPECT_EQ(r.data[4], 1);        // drives added
    EXPECT_EQ(r.data[5], 5);        // new level
    EXPECT_EQ(r.data[6], 1);        // one drive
    EXPECT_EQ(u16(r.data, 8), 42);  // its device id
    EXPECT_EQ(u16(r.data, 10), 3);  // and sequence number
    r = read(0, FwCmd::kLdGetRecon, 0, ref(1, 2));
    ASSERT_EQ(r.status, 0u);
    EXPECT_EQ(r.data[4] | r.data[5] | r.data[6], 0);                  // nothing requested
    EXPECT_EQ(read(0, FwCmd::kLdGetRecon, 0, ref(0, 6)).status, 4u);  // stale sequence number
    EXPECT_EQ(read(0, FwCmd::kLdGetRecon, 0, ref(9, 1)).status, 12u);
}

TEST(SimRecon, SuspendAndResume) {
    simtest::SimDir dir;
    dir.write(dir.state(), kState);
    const std::uint32_t op = FwCmd::kLdSuspendResumeRecon;
    EXPECT_EQ(read(0, op, 0, ref(0, 7, 1)).status, 5u);  // nothing suspended
    EXPECT_EQ(read(0, op, 0, ref(0, 7, 0)).status, 0u);
    const nlohmann::json state = nlohmann::json::parse(dir.read(dir.state()));
    EXPECT_EQ(state["controllers"][0]["logicalDrives"][0]["paused"], nlohmann::json::array({"recon"}));
    simtest::Reply progress = read(0, FwCmd::kLdGetProgress, 0, {0});
    EXPECT_EQ(simtest::u32(progress.data, 24) & (1u << 3), 1u << 3);  // pause bit
    EXPECT_EQ(read(0, op, 0, ref(0, 7, 0)).status, 5u);               // already suspended
    EXPECT_EQ(read(0, op, 0, ref(0, 7, 1)).status, 0u);
    EXPECT_EQ(read(0, op, 0, ref(0, 7, 2)).status, 3u);
    EXPECT_EQ(read(0, op, 0, ref(1, 2, 0)).status, 5u);  // no reconstruction runs
}

}  // namespace
