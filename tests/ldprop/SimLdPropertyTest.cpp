// The simulated controller's property commands in-process: the properties
// record read back as written, and every write it must refuse leaves the
// state file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

namespace {

using simtest::dcmd;
using simtest::read;
using simtest::SimDir;

// Logical drive 0 of the built-in machine: "data", sequence number 2.
std::vector<std::uint8_t> ref(std::uint8_t target = 0, std::uint16_t seq = 2) {
    // The mailbox is 12 zero bytes with the target in byte 0 and the sequence number in bytes 2
    // and 3, low byte first. ref(0, 2) therefore starts 00 00 02 00, and ref(9) differs from it in
    // the first byte alone.
    std::vector<std::uint8_t> mbox(12, 0);
    mbox[0] = target;
    mbox[2] = static_cast<std::uint8_t>(seq & 0xFF);
    mbox[3] = static_cast<std::uint8_t>(seq >> 8);
    return mbox;
}

std::vector<std::uint8_t> properties() {
    simtest::Reply r = read(0, FwCmd::kLdGetProp, 0, ref());
    EXPECT_EQ(r.status, 0u);
    return r.data;
}

nlohmann::json ld0(const SimDir& dir) {
    tarnsim::SimStateStore::forgetCache();
    return nlohmann::json::parse(dir.read(dir.state()))["controllers"][0]["logicalDrives"][0];
}

TEST(SimLdProperty, RecordReadsBackAsWritten) {
    SimDir dir;
    std::vector<std::uint8_t> p = properties();
    ASSERT_EQ(p.size(), 32u);
    // The name fills 16 bytes from offset 4. The whole field is zeroed before the copy, so that no
    // byte of the old text can follow a shorter new one.
    EXPECT_EQ(simtest::text(p, 4, 16), "data");
    std::memset(&p[4], 0, 16);
    std::memcpy(&p[4], "renamed", 7);
    p[22] = 2;  // disk cache disabled
    p[24] = 1;  // no background initialisation
    p[26] = 2;  // power saving: maximum
    ASSERT_EQ(dcmd(0, FwCmd::kLdSetProp, 1, 32, ref(), p).status, 0u);
    std::vector<std::uint8_t> back = properties();
    EXPECT_EQ(simtest::text(back, 4, 16), "renamed");
    EXPECT_EQ(back[22], 2);
    EXPECT_EQ(back[24], 1);
    EXPECT_EQ(back[26], 2);
    // Byte 27 was not set above: the controller took it from the default policy in byte 26.
    EXPECT_EQ(back[27], 2) << "a new default power-saving policy is run with at once";
    EXPECT_EQ(read(0, FwCmd::kLdGetProp, 0, ref(9)).status, 12u) << "no logical drive 9";
}

TEST(SimLdProperty, RefusedWritesChangeNothing) {
    struct Case {
        const char* what;
        std::uint32_t opcode;
        std::vector<std::uint8_t> mbox;
        // The record repeats the target (byte 0) and sequence number (byte 2) that the mailbox
        // carries, so the two can be made to disagree. With -1 the record still matches the drive
        // and only the mailbox is wrong.
        int offset;  // byte of the record changed (-1: none)
        std::uint8_t value;
        std::uint32_t status;
    };
    const Case cases[] = {
        {"stale sequence number in the mailbox", FwCmd::kLdSetProp, ref(0, 1), -1, 0, 4},
        {"record naming another logical drive", FwCmd::kLdSetProp, ref(), 0, 1, 3},
        {"record with a stale sequence number", FwCmd::kLdSetProp, ref(), 2, 1, 4},
        {"access policy 1", FwCmd::kLdSetProp, ref(), 21, 1, 3},
        {"disk cache policy 3", FwCmd::kLdSetProp, ref(), 22, 3, 3},
        {"unknown power-saving policy", FwCmd::kLdSetProp, ref(), 26, 7, 3},
        {"unknown logical drive", FwCmd::kLdSetProp, ref(9), -1, 0, 12},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps one case's state file from reaching the next.
        SimDir dir;
        std::vector<std::uint8_t> p = properties();
        p[21] = 2;  // a change the refusal must not let through
        // This comes after the change to byte 21, so the access-policy case replaces that 2 with
        // its own 1. In the other cases the valid change stays in the record beside the bad value.
        if (c.offset >= 0) p[static_cast<std::size_t>(c.offset)] = c.value;
        const std::string before = dir.read(dir.state());
        EXPECT_EQ(dcmd(0, c.opcode, 1, 32, c.mbox, p).status, c.status) << c.what;
        tarnsim::SimStateStore::forgetCache();
        EXPECT_EQ(dir.read(dir.state()), before) << c.what;
    }
}

TEST(SimLdProperty, ImmediateCommandsCheckTheirArguments) {
    SimDir dir;
    std::vector<std::uint8_t> mbox(12, 0);
    mbox[4] = 2;   // consistency state 2: none
    properties();  // the state file is made
    const std::string before = dir.read(dir.state());
    EXPECT_EQ(dcmd(0, FwCmd::kPrvLdOpE1, 0, 0, mbox).status, 3u);
    EXPECT_EQ(dcmd(0, FwCmd::kLdRemoveBlockedAccess, 0, 0, ref()).status, 3u) << "access not blocked";
    EXPECT_EQ(dcmd(0, FwCmd::kLdDisablePi, 0, 0, ref()).status, 1u) << "no protection information";
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(dir.read(dir.state()), before);

    // The same mailbox with state 0 is accepted, which shows that byte 4 alone caused the first
    // refusal above.
    mbox[4] = 0;
    EXPECT_EQ(dcmd(0, FwCmd::kPrvLdOpE1, 0, 0, mbox).status, 0u);
    EXPECT_EQ(ld0(dir).value("consistent", 0), 0);
}

}  // namespace
