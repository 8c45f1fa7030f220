// A drive the drive list names whose information cannot be read is never
// left out: every command that lists drives reports it where it would have
// stood ("Adapter N: The information of the drive at Enclosure E, Slot S
// could not be read."), still lists the drives it can read and ends with the
// read's status and its description. Each row runs the real program against
// the simulated controller with the drive record read (0x02020000) failing
// on every call, or from a later call on, so that some drives are read and
// others are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using clitest::exitLine;

#if defined(BREVANT_SOLARIS)
const char kFwText[] = "";
#else
const char kFwText[] = "\nFW error description: \n The requested command has invalid arguments.  \n";
#endif

const char kDriveRecord[] = "0x02020000";

std::string machineFile(const std::string& name) { return std::string(BREVANT_MACHINES_DIR) + "/" + name; }

struct Row {
    const char* line;
    const char* machine;              // a file of sim/machines, or "" for the built-in machine
    unsigned fromCall;                // the first call of the record read that fails (1: every call)
    int controller;                   // the library controller whose reads fail (-1: any)
    std::vector<std::string> places;  // "E:S" of every drive the command names
    bool someListed;                  // drives read before the failure are listed in full
};

// The drive is in the output: its description, its -Version -Pd row, or
// the message that its information could not be read. The message alone
// counts for `unread`.
bool shown(const std::string& out, const std::string& place, bool* unread) {
    const std::string e = place.substr(0, place.find(':'));
    const std::string s = place.substr(place.find(':') + 1);
    *unread = out.find("The information of the drive at Enclosure " + e + ", Slot " + s + " could not be read.\n") !=
              std::string::npos;
    return *unread || out.find("Enclosure Device ID: " + e + "\nSlot Number: " + s + "\n") != std::string::npos ||
           out.find("\n" + e + " " + s + " \t\t") != std::string::npos;
}

void expectRow(const Row& row) {
    SCOPED_TRACE(row.line);
    clitest::CliRun run;
    if (*row.machine != '\0') {
        std::ifstream in(machineFile(row.machine));
        ASSERT_TRUE(in.good()) << machineFile(row.machine);
        run.writeState(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    nlohmann::json state = run.state();
    nlohmann::json faults = nlohmann::json::array();
    for (unsigned call = row.fromCall; call < (row.fromCall == 1 ? 2u : 100u); ++call) {
        nlohmann::json f = {{"opcode", kDriveRecord}, {"status", 3}, {"call", row.fromCall == 1 ? 0 : call}};
        if (row.controller >= 0) f["controller"] = row.controller;
        faults.push_back(f);
    }
    state["faults"] = faults;
    run.writeState(state);
    const clitest::Result r = run.run(clitest::splitArgs(row.line));
    unsigned unread = 0;
    unsigned listed = 0;
    for (const std::string& place : row.places) {
        bool message = false;
        EXPECT_TRUE(shown(r.out, place, &message)) << place << " is left out:\n" << r.out;
        ++(message ? unread : listed);
    }
    EXPECT_GT(unread, 0u) << "the failed reads were reached:\n" << r.out;
    if (row.someListed) {
        EXPECT_GT(listed, 0u) << "the drives that were read are listed:\n" << r.out;
    }
    // The read's description follows the report of the adapter whose read
    // failed: last of all where that is the last adapter.
    const std::size_t description = r.out.find(kFwText);
    EXPECT_NE(description, std::string::npos) << r.out;
    const std::string next = "Adapter #" + std::to_string(row.controller + 1);
    if (row.controller >= 0 && r.out.find(next) != std::string::npos) {
        EXPECT_LT(description, r.out.find(next)) << r.out;
        EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), exitLine(3).size())), exitLine(3));
    } else {
        const std::string end = std::string(kFwText) + exitLine(3);
        EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), end.size())), end);
    }
    EXPECT_EQ(r.exitCode, 3);
}

const std::vector<std::string> kAllSlots = {"252:0", "252:1", "252:2", "252:3", "252:4", "252:5", "252:6", "252:7"};
const std::vector<std::string> kMembers = {"252:0", "252:1", "252:2", "252:3", "252:4"};

TEST(UnreadableDrives, EveryDriveListingReportsThemInTheirPlace) {
    const Row rows[] = {
        {"-PDList -a0", "", 1, -1, kAllSlots, false},
        // Read at first, then failing: the drives already read are listed,
        // the others reported.
        {"-PDList -a0", "", 5, -1, kAllSlots, true},
        {"-pdInfo -PhysDrv[252:0,252:6] -a0", "", 1, -1, {"252:0", "252:6"}, false},
        {"-LdPdInfo -a0", "", 1, -1, kMembers, false},
        {"-CfgDsply -a0", "", 1, -1, kMembers, false},
        {"-Version -Pd -a0", "", 1, -1, kAllSlots, false},
        {"-DpmStat -Dsply lct -a0", "", 1, -1, kAllSlots, false},
        {"-DpmStat -Dsply lct -PhysDrv[252:1] -a0", "", 1, -1, {"252:1"}, false},
        {"-CfgForeign -Dsply -a0", "foreign.json", 1, -1, {"252:4", "252:5", "252:6", "252:7"}, false},
        {"-CfgForeign -Preview -a0", "foreign.json", 1, -1, {"252:4", "252:5", "252:6", "252:7"}, false},
    };
    for (const Row& row : rows) expectRow(row);
}

// With -aALL the other adapters are listed after the one whose drives
// could not be read.
TEST(UnreadableDrives, TheOtherAdaptersAreListedToo) {
    const Row row = {"-PDList -aALL", "two-controllers.json", 1, 0, {"252:0", "248:0"}, true};
    expectRow(row);
}

}  // namespace
