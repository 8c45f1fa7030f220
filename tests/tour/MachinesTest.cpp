// The example machines of sim/machines/: every state file there loads, the
// program shows its controllers, drives and logical drives, and each file
// is described in the folder's README. A copy is run, so the shipped file
// stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "CliHarness.h"
#include "TextFile.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> machineFiles() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(BREVANT_MACHINES_DIR))
        if (e.path().extension() == ".json") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ExampleMachines, EveryMachineLoadsAndShowsItself) {
    const std::vector<std::string> names = machineFiles();
    ASSERT_GE(names.size(), 6u);
    const std::string readme = clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/README.md");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string shipped = clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/" + name);
        EXPECT_NE(readme.find("| `" + name + "` |"), std::string::npos) << "described in sim/machines/README.md";
        const nlohmann::json machine = nlohmann::json::parse(shipped);
        clitest::CliRun run;
        run.writeState(shipped);
        std::size_t drives = 0, lds = 0;
        for (const nlohmann::json& c : machine.at("controllers")) {
            drives += c.value("drives", nlohmann::json::array()).size();
            lds += c.value("logicalDrives", nlohmann::json::array()).size();
        }
        const clitest::Result info = run.run({"-AdpAllInfo", "-aALL"});
        EXPECT_EQ(info.exitCode, 0) << info.out;
        EXPECT_EQ(info.err, "");
        EXPECT_EQ(count(info.out, "Product Name    :"), machine.at("controllers").size()) << info.out;
        const clitest::Result pds = run.run({"-PDList", "-aALL"});
        EXPECT_EQ(pds.exitCode, 0) << pds.out;
        EXPECT_EQ(pds.err, "");
        EXPECT_EQ(count(pds.out, "\nFirmware state: "), drives) << pds.out;
        const clitest::Result ldInfo = run.run({"-LDInfo", "-Lall", "-aALL"});
        EXPECT_EQ(ldInfo.exitCode, 0) << ldInfo.out;
        EXPECT_EQ(ldInfo.err, "");
        EXPECT_EQ(count(ldInfo.out, "\nName                :"), lds) << ldInfo.out;
        EXPECT_EQ(clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/" + name), shipped);
    }
}

// The running clock was set at the host time it shows: a fresh copy's
// controller date is the host's (UTC) date, not one ahead or behind.
std::string hostDate(std::time_t t) {
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &tm);
    return text;
}

TEST(ExampleMachines, TheRunningClockShowsTheHostsDate) {
    clitest::CliRun run;
    run.writeState(clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/running-clock.json"));
    const std::time_t before = std::time(nullptr);
    const clitest::Result r = run.run({"-AdpGetTime", "-a0"});
    const std::time_t after = std::time(nullptr);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::size_t at = r.out.find("    Date: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::string date = r.out.substr(at + 10, 10);
    EXPECT_TRUE(date == hostDate(before) || date == hostDate(after)) << date << " on " << hostDate(before);
}

// tarnsim-fwimage makes each kind of image; the simulated controller and
// drive take them, and the next run shows the new versions.
int makeImage(clitest::CliRun& run, const std::vector<std::string>& args) {
    const pid_t pid = run.startProgram(clitest::CliRun::binaryDir() + "/tarnsim-fwimage", args, run.path("maker.out"),
                                       run.path("maker.err"));
    return clitest::CliRun::waitExit(pid);
}

TEST(FirmwareImages, TheSimulatedControllerAndDriveTakeThem) {
    clitest::CliRun run;
    run.writeState(clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/degraded.json"));
    ASSERT_EQ(makeImage(run, {"-p", "12.5.0-0007", "-v", "3.150.00-2300", "-o", "fw.rom"}), 0);
    ASSERT_EQ(makeImage(run, {"-t", "1", "-v", "1.10", "-o", "module.rom"}), 0);
    ASSERT_EQ(makeImage(run, {"-t", "drive", "-v", "TA05", "-o", "drive-TA05.bin"}), 0);
    EXPECT_EQ(run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"}).exitCode, 0);
    EXPECT_EQ(run.run({"-AdpFwFlash", "-f", "module.rom", "-FWTYPE", "1", "-a0"}).exitCode, 0);
    EXPECT_EQ(run.run({"-PdFwDownload", "-PhysDrv[252:6]", "-f", "drive-TA05.bin", "-a0"}).exitCode, 0);
    // The flashed controller firmware runs once the controller restarts
    // (this one cannot restart alone: a shutdown, as at a reboot).
    EXPECT_EQ(run.run({"-AdpShutDown", "-a0"}).exitCode, 0);
    const std::string info = run.run({"-AdpAllInfo", "-a0"}).out;
    EXPECT_NE(info.find("FW Package Build: 12.5.0-0007\n"), std::string::npos) << info;
    EXPECT_NE(info.find("FW Version         : 3.150.00-2300\n"), std::string::npos) << info;
    EXPECT_NE(run.run({"-AdpBbuCmd", "-GetBbuDesignInfo", "-a0"}).out.find("Module Version = 1.10\n"),
              std::string::npos);
    EXPECT_NE(run.run({"-pdInfo", "-PhysDrv[252:6]", "-a0"}).out.find("Device Firmware Level: TA05\n"),
              std::string::npos);
    // The drive takes the revision of the image it is given, whatever its
    // state expected.
    ASSERT_EQ(makeImage(run, {"-t", "drive", "-v", "ZZ99", "-o", "drive-TA05.bin"}), 0);
    EXPECT_EQ(run.run({"-PdFwDownload", "-PhysDrv[252:6]", "-f", "drive-TA05.bin", "-a0"}).exitCode, 0);
    EXPECT_NE(run.run({"-pdInfo", "-PhysDrv[252:6]", "-a0"}).out.find("Device Firmware Level: ZZ99\n"),
              std::string::npos);
    // Wrong use: a usage text on standard error and exit code 2.
    EXPECT_EQ(makeImage(run, {"-t", "2", "-v", "1.10", "-o", "bad.rom"}), 2);
    EXPECT_EQ(makeImage(run, {"-v", "3.150.00-2300", "-o", "bad.rom"}), 2);
    EXPECT_FALSE(run.fileExists("bad.rom"));
}

// -h and --help print the usage on standard output; a wrong line says what
// was wrong, then the usage, on standard error, and ends with 2 without a
// file; a version no controller, module or drive would take is refused.
TEST(FirmwareImages, TheMakerSaysWhatIsWrong) {
    clitest::CliRun run;
    for (const char* help : {"-h", "--help"}) {
        SCOPED_TRACE(help);
        EXPECT_EQ(makeImage(run, {help}), 0);
        const std::string usage = run.readFile("maker.out");
        EXPECT_EQ(usage.compare(0, 22, "usage: tarnsim-fwimage"), 0) << usage;
        EXPECT_NE(usage.find("tarnsim-fwimage -t drive -v REVISION -o FILE"), std::string::npos) << usage;
        EXPECT_EQ(run.readFile("maker.err"), "");
    }
    const std::string usage = run.readFile("maker.out");
    struct Row {
        std::vector<std::string> args;
        std::string what;
    };
    const Row rows[] = {
        {{"-x", "1"}, "unknown option -x"},
        {{"-p", "12.5.0-0007", "-v"}, "-v needs a value"},
        {{"-t", "2", "-v", "1.10", "-o", "bad.rom"},
         "-t 2: the type is 0 (controller firmware, the default), 1 (cache-backup module) or drive"},
        {{"-p", "12.5.0-0007", "-o", "bad.rom"}, "no version (-v VERSION)"},
        {{"-p", "12.5.0-0007", "-v", "3.150.00-2300"}, "no output file (-o FILE)"},
        {{"-v", "3.150.00-2300", "-o", "bad.rom"}, "controller firmware needs its package version (-p PACKAGE)"},
        {{"-t", "1", "-p", "1", "-v", "1.10", "-o", "bad.rom"}, "-p is for controller firmware only"},
        {{"-p", "12.5.0-0007", "-v", "new", "-o", "bad.rom"},
         "-v new is not numbers separated by '.' or '-' (such as 3.150.00-2300)"},
        {{"-p", "12.5.0-0007", "-v", "3.70000", "-o", "bad.rom"}, "-v 3.70000 has a number above 65535"},
        {{"-p", "0.0.0-0000", "-v", "3.150.00-2300", "-o", "bad.rom"},
         "-p 0.0.0-0000 is 0, older than any firmware a controller runs"},
        {{"-t", "1", "-v", "1.10.100.1", "-o", "bad.rom"}, "-v 1.10.100.1 is longer than 8 characters"},
        {{"-t", "drive", "-v", "TA05X", "-o", "bad.rom"},
         "-v TA05X: a drive revision is 1 to 4 letters, digits or signs (such as TA05)"},
        {{"-p", "12.5.0-0007", "-v", "3.150.00-2300", "-p", "12.6.0-0001", "-o", "bad.rom"}, "-p is given twice"},
        {{"-t", "drive", "-v", "TA05", "-o", "bad.rom", "-v", "TA06"}, "-v is given twice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(makeImage(run, row.args), 2);
        EXPECT_EQ(run.readFile("maker.err"), "tarnsim-fwimage: " + row.what + "\n" + usage);
        EXPECT_EQ(run.readFile("maker.out"), "");
        EXPECT_FALSE(run.fileExists("bad.rom"));
    }
}

// -o never writes through a symbolic link, dangling or not, and says so.
TEST(FirmwareImages, TheMakerNeverWritesThroughALink) {
    clitest::CliRun run;
    run.writeFile("kept.rom", "kept\n");
    ASSERT_EQ(::symlink("kept.rom", run.path("link.rom").c_str()), 0);
    ASSERT_EQ(::symlink("new.rom", run.path("dangling.rom").c_str()), 0);
    for (const char* link : {"link.rom", "dangling.rom"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(makeImage(run, {"-t", "drive", "-v", "TA05", "-o", link}), 1);
        EXPECT_EQ(run.readFile("maker.err"), std::string("tarnsim-fwimage: ") + link +
                                                 " is a symbolic link; the image is never written through a link "
                                                 "(remove the link or name another file)\n");
        EXPECT_EQ(run.readFile("maker.out"), "");
    }
    EXPECT_EQ(run.readFile("kept.rom"), "kept\n");
    EXPECT_FALSE(run.fileExists("new.rom"));
}

}  // namespace
