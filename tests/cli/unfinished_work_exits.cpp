// Commands that could not do what they were asked end non-zero and say
// what stood in the way: an expansion that expands nothing, a setter the
// controller does not have, a firmware download that left a listed drive
// out, a suspend on a drive that runs nothing to suspend, a battery mode
// list the program cannot hold, a file that could not be written or read
// (named, with why), a drive of another kind or state for a
// reconstruction, a battery read without a battery; and a command with
// nothing to do says so. Each
// row runs the real program on its fixture (and fault) and checks the exit
// code, the message line and the exit line.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "CliHarness.h"

namespace {

using nlohmann::json;

json& controller(json& m) { return m["controllers"][0]; }

json& ld(json& m, int targetId) {
    for (json& l : controller(m)["logicalDrives"]) {
        if (l["targetId"] == targetId) return l;
    }
    throw std::runtime_error("no such logical drive");
}

void makeDir(const clitest::CliRun& run, const std::string& name) { ::mkdir(run.path(name).c_str(), 0700); }

struct Row {
    const char* line;
    // Changes the built-in machine (null: the machine as built).
    std::function<void(json&)> fixture;
    // A DCMD answered with a count (empty: none).
    const char* countOf;
    std::uint32_t count;
    // Files the run finds in its directory.
    std::vector<std::pair<std::string, std::string>> files;
    // Run first, once the fixture is written (null: nothing).
    std::function<void(clitest::CliRun&)> before;
    int exit;
    const char* message;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        {"-LdExpansion -p30 -L0 -a0",
         nullptr,
         "",
         0,
         {},
         nullptr,
         1,
         "Online Capacity Expansion without adding drives is not supported\n"},
        {"-AdpSetProp -DsblCacheBypass 1 -a0", nullptr, "", 0, {}, nullptr, 1, "Not Supported\n"},
        {"-PdFwDownload -PhysDrv [252:11,252:0] -f fw.bin -a0",
         nullptr,
         "",
         0,
         {{"fw.bin", std::string(100, 'x')}},
         nullptr,
         1,
         "Adapter 0: Device at Enclosure - 252, Slot - 11 is not found.\n"},
        {"-LDCC -Suspend -L0,1 -a0",
         [](json& m) {
             ld(m, 0)["operations"] = {{"cc", 100}};
         },
         "",
         0,
         {},
         nullptr,
         1,
         "CC/BGI Suspend not allowed operation on this VD = 1 \n"},
        {"-LDBI -Suspend -L0 -a0",
         nullptr,
         "",
         0,
         {},
         nullptr,
         1,
         "CC/BGI Suspend not allowed operation on this VD = 0 \n"},
        {"-AdpBbuCmd -getBbumodes -a0",
         nullptr,
         "0x05070100",
         256,
         {},
         nullptr,
         1,
         "Adapter 0: Get BBU Modes Failed.\n"},
        // The configuration was read; the file failed.
        {"-CfgSave -f adir -a0",
         nullptr,
         "",
         0,
         {},
         [](clitest::CliRun& run) { makeDir(run, "adir"); },
         1,
         "Failed to write config data to the file adir.\n"},
        {"-CfgSave -f nodir/saved.cfg -a0",
         nullptr,
         "",
         0,
         {},
         nullptr,
         1,
         "Failed to write config data to the file nodir/saved.cfg.\n"},
        {"-CfgRestore -f missing.cfg -a0", nullptr, "", 0, {}, nullptr, 1, "The file missing.cfg does not exist.\n"},
        {"-CfgRestore -f adir -a0",
         nullptr,
         "",
         0,
         {},
         [](clitest::CliRun& run) { makeDir(run, "adir"); },
         1,
         "The file adir is not a regular file.\n"},
        {"-CfgRestore -f text.cfg -a0",
         nullptr,
         "",
         0,
         {{"text.cfg", "no configuration\n"}},
         nullptr,
         1,
         "The file text.cfg does not hold a saved configuration.\n"},
        // Saved with a mirror on slots 6 and 7; slot 7 is gone since.
        {"-CfgRestore -f saved.cfg -a0",
         nullptr,
         "",
         0,
         {},
         [](clitest::CliRun& run) {
             run.run(clitest::splitArgs("-CfgLdAdd -r1[252:6,252:7] -a0"));
             run.run(clitest::splitArgs("-CfgSave -f saved.cfg -a0"));
             json machine = clitest::builtInMachine();
             json& drives = controller(machine)["drives"];
             for (std::size_t i = 0; i < drives.size(); ++i) {
                 if (drives[i]["slot"] == 7) drives.erase(i);
             }
             run.writeState(machine);
         },
         1,
         "The saved configuration conflicts with the adapter: a drive it names is not on adapter 0.\n"},
        {"-AdpSetVerify -f missing.txt -a0",
         nullptr,
         "",
         0,
         {},
         nullptr,
         1,
         "Adapter 0: The settings file missing.txt does not exist.\n"},
        {"-AdpSettings -Read -f missing.txt -a0",
         [](json& m) { controller(m)["oem"] = 8; },
         "",
         0,
         {},
         nullptr,
         1,
         "Adapter 0: The settings file missing.txt does not exist.\n"},
        {"-AdpSettings -Read -f adir -a0",
         [](json& m) { controller(m)["oem"] = 8; },
         "",
         0,
         {},
         [](clitest::CliRun& run) { makeDir(run, "adir"); },
         1,
         "Adapter 0: The settings file adir is not a regular file.\n"},
        // A drive whose record or allowed operations cannot be read: the
        // read is named, with its status.
        {"-PdFwDownload -PhysDrv [252:0] -f fw.bin -a0",
         nullptr,
         "",
         0,
         {{"fw.bin", std::string(100, 'x')}},
         [](clitest::CliRun& run) { run.injectStatus("0x02020000", 3); },
         3,
         "Adapter 0: Failed to Get Drive Information on Device(Encl-252 Slot-0)\n"},
        {"-PdFwDownload -PhysDrv [252:0] -f fw.bin -a0",
         nullptr,
         "",
         0,
         {{"fw.bin", std::string(100, 'x')}},
         [](clitest::CliRun& run) { run.injectStatus("0x020A0000", 3); },
         3,
         "Adapter 0: The allowed operations of the drive at Enclosure 252, Slot 0 could not be read.\n"},
        // A hot spare is no drive a reconstruction adds: the firmware's
        // refusal is said to be why.
        {"-LDRecon -Start -r5 -Add -Physdrv[252:5] -L0 -a0",
         nullptr,
         "",
         0,
         {},
         nullptr,
         3,
         "Failed to Start Reconstruction of Virtual Drive.\nThe drive at Enclosure - 252, Slot - 5 is a hot spare; "
         "only "
         "an unconfigured good drive is added to Virtual Drive 0.\n"},
        // Without a battery the design read says so, as the other battery
        // reads do.
        {"-AdpBbuCmd -GetBbuDesignInfo -a0",
         [](json& m) {
             controller(m)["battery"] = {{"notFitted", true}, {"present", false}};
         },
         "",
         0,
         {},
         nullptr,
         34,
         "Adapter 0: Get BBU Design Info Failed.\n"},
        // Nothing to show is said.
        {"-EncStatus -a0", nullptr, "0x09010000", 0, {}, nullptr, 0, "    Number of enclosures on adapter 0 -- 0\n"},
        // A SATA disk for the SAS disks of LD 0.
        {"-LDRecon -Start -r5 -Add -Physdrv[252:6] -L0 -a0",
         nullptr,
         "",
         0,
         {},
         nullptr,
         1,
         "Reconstruction operation failed: the drive at Enclosure - 252, Slot - 6 is of another kind than the drives "
         "of Virtual Drive 0 (SAS/SATA, HDD/SSD), which the controller does not mix.\n"},
    };
    return kRows;
}

TEST(UnfinishedWork, EndsNonZeroWithItsMessage) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.line);
#ifndef BREVANT_LINUX
        // The controller settings command is of the Linux build only.
        if (std::string(row.line).rfind("-AdpSettings", 0) == 0) continue;
#endif
        clitest::CliRun run;
        json machine = clitest::builtInMachine();
        if (row.fixture) row.fixture(machine);
        run.writeState(machine);
        for (const auto& f : row.files) run.writeFile(f.first, f.second);
        if (row.before) row.before(run);
        if (*row.countOf != '\0') run.injectCount(row.countOf, row.count, 1);
        const clitest::Result r = run.run(clitest::splitArgs(row.line));
        EXPECT_NE(r.out.find(row.message), std::string::npos) << r.out;
        const std::string exitLine = clitest::exitLine(row.exit);
        ASSERT_GE(r.out.size(), exitLine.size());
        EXPECT_EQ(r.out.substr(r.out.size() - exitLine.size()), exitLine) << r.out;
        EXPECT_EQ(r.exitCode, row.exit);
    }
}

}  // namespace
