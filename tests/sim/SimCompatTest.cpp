// A state file written before the simulator kept its records by field name
// still loads, answers every record with the same bytes as then, and keeps
// doing so once this simulator has written it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

using namespace simtest;

namespace {

std::string dataFile(const char* name) {
    std::ifstream in(std::string(SIM_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One line per record, as the golden file holds them: opcode, the device
// or target the mailbox names (-1: none), status, then the reply bytes.
std::vector<std::string> records() {
    struct Q {
        std::uint32_t opcode;
        std::uint32_t length;
        int m0;
    } qs[] = {
        {FwCmd::kCtrlGetInfo, 2048, -1},
        {FwCmd::kCtrlGetProp, 64, -1},
        {FwCmd::kCtrlGetMfcDefaults, 72, -1},
        {FwCmd::kCtrlGetMfcMfg, 32, -1},
        {FwCmd::kCtrlGetMfcMfg2, 32, -1},
        {FwCmd::kCtrlGetOemInfo, 24, -1},
        {FwCmd::kCtrlGetEnvData, 1024, -1},
        {FwCmd::kCtrlGetBios, 64, -1},
        {FwCmd::kCtrlGetTime, 8, -1},
        {FwCmd::kCtrlGetEventLogInfo, 0, -1},
        {FwCmd::kPdGetList, 0, -1},
        {FwCmd::kPdGetSystemList, 0, -1},
        {FwCmd::kPdGetInfo, 0, 8},
        {FwCmd::kPdGetInfo, 0, 9},
        {FwCmd::kPdGetInfo, 0, 11},
        {FwCmd::kPdGetInfo, 0, 252},
        {FwCmd::kPdGetProgress, 0, 8},
        {FwCmd::kPdGetAllowedOps, 0, 14},
        {FwCmd::kLdGetList, 0, -1},
        {FwCmd::kLdGetInfo, 0, 0},
        {FwCmd::kLdGetInfo, 0, 1},
        {FwCmd::kLdGetProgress, 0, 0},
        {FwCmd::kLdGetAllowedOps, 0, 0},
        {FwCmd::kCfgGet, 4000, -1},
        {FwCmd::kBbuGetStatus, 0, -1},
        {FwCmd::kBbuGetCapacityInfo, 0, -1},
        {FwCmd::kBbuGetDesignInfo, 0, -1},
        {FwCmd::kEnclGetList, 0, -1},
        {FwCmd::kCfgGetAllowedOps, 0, -1},
        {FwCmd::kCfgGetForeignCount, 0, -1},
        {FwCmd::kLdGetTargetIdList, 0, -1},
    };
    std::vector<std::string> out;
    for (const auto& q : qs) {
        std::vector<std::uint8_t> mbox(12, 0);
        if (q.m0 >= 0) {
            const std::uint16_t h = static_cast<std::uint16_t>(q.m0);
            std::memcpy(mbox.data(), &h, 2);
        }
        const Reply r = read(0, q.opcode, q.length, mbox);
        char head[48];
        std::snprintf(head, sizeof head, "%08X %d %u", static_cast<unsigned>(q.opcode), q.m0,
                      static_cast<unsigned>(r.status));
        std::string line = head;
        for (std::uint8_t b : r.data) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02X", b);
            line += hex;
        }
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST(SimCompat, StateWrittenBeforeAnswersTheSameRecords) {
    SimDir dir;
    const std::string before = dataFile("state-written-before.json");
    ASSERT_FALSE(before.empty());
    dir.write(dir.state(), before);
    const std::vector<std::string> golden = lines(dataFile("records-of-that-state.txt"));
    ASSERT_EQ(golden.size(), 31u);
    EXPECT_EQ(records(), golden);

    // Write it back (locating a drive that is being located changes
    // nothing else) and read it afresh.
    std::vector<std::uint8_t> dev(12, 0);
    dev[0] = 8;
    ASSERT_EQ(dcmd(0, FwCmd::kPdStartLocate, 0, 0, dev).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    const std::string after = dir.read(dir.state());
    EXPECT_NE(after, before) << "written in this simulator's form";
    EXPECT_EQ(records(), golden);
    const nlohmann::json s = nlohmann::json::parse(after);
    EXPECT_EQ(s["controllers"][0]["properties"]["rebuildRate"], 77);
    EXPECT_EQ(s["controllers"][0]["properties"]["OnOffProperties"], 0x2001);
    EXPECT_EQ(s["controllers"][0]["mfcDefaults"]["backgroundRate"], 55);
}
