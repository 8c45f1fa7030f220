// -AdpBootDrive end to end: each run of the real program against the
// simulated controller, its whole standard output and its exit code against
// golden files. A change made by one run is seen by the next, as on a real
// controller.
//
// The golden files go through clitest::GoldenFile (BREVANT_WRITE_GOLDEN=1
// writes them from the program's output, to be checked line by line before
// they are kept).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

const clitest::GoldenFile kGolden(LDS_GOLDEN_DIR);

// One run: the arguments, the golden file of its output and its exit code.
struct Step {
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
};

// The built-in machine with its 1 TB disk (device id 15, slot 7) exposed
// as a JBOD drive.
json jbodMachine() {
    clitest::CliRun seed;
    json state = seed.state();
    for (json& d : state["controllers"][0]["drives"]) {
        if (d["deviceId"] == 15) d["state"] = "jbod";
    }
    return state;
}

void runSteps(clitest::CliRun& run, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        clitest::Result r = run.run(step.args);
        kGolden.expect(r.out, std::string(step.golden) + ".txt");
        EXPECT_EQ(r.exitCode, step.exitCode) << step.golden;
    }
}

TEST(BootDriveCli, LogicalDriveSetSeenByTheNextRunAndUnset) {
    clitest::CliRun run;
    runSteps(run, {
                      {{"-AdpBootDrive", "-Get", "-a0"}, "get_ld0", 0},
                      {{"-AdpBootDrive", "-Set", "-L1", "-a0"}, "set_ld1", 0},
                      {{"-AdpBootDrive", "-Get", "-a0"}, "get_ld1", 0},
                      {{"-AdpBootDrive", "-Unset", "-L1", "-a0"}, "unset_ld1", 0},
                      {{"-AdpBootDrive", "-Get", "-aALL"}, "get_none", 0},
                  });
}

TEST(BootDriveCli, JbodDriveSetSeenByTheNextRunAndUnset) {
    clitest::CliRun run;
    run.writeState(jbodMachine());
    runSteps(run, {
                      {{"-AdpBootDrive", "-Set", "-physdrv[252:7]", "-a0"}, "set_pd", 0},
                      {{"-AdpBootDrive", "-Get", "-a0"}, "get_pd", 0},
                      {{"-AdpBootDrive", "-Unset", "-physdrv[?:7]", "-a0"}, "unset_pd", 0},
                      {{"-AdpBootDrive", "-Get", "-a0"}, "get_none", 0},
                  });
}

TEST(BootDriveCli, Refusals) {
    clitest::CliRun run;
    run.writeState(jbodMachine());
    runSteps(run, {
                      {{"-AdpBootDrive", "-Set", "-physdrv[252:0]", "-a0"}, "refuse_not_jbod", 1},
                      {{"-AdpBootDrive", "-Set", "-physdrv[252:11]", "-a0"}, "refuse_no_drive", 1},
                      {{"-AdpBootDrive", "-Set", "-L5", "-a0"}, "refuse_no_ld", 1},
                      {{"-AdpBootDrive", "-Set", "-physdrv[252:6,252:7]", "-a0"}, "refuse_two_drives", 1},
                      {{"-AdpBootDrive", "-Get", "-a0"}, "get_ld0", 0},
                  });
}

TEST(BootDriveCli, FailedBiosWriteChangesNothing) {
    clitest::CliRun run;
    run.writeState(jbodMachine());
    run.injectStatus("0x010C0200", 12);
    runSteps(run, {
                      {{"-AdpBootDrive", "-Set", "-L1", "-a0"}, "fail_set_ld", 1},
                      {{"-AdpBootDrive", "-Set", "-physdrv[252:7]", "-a0"}, "fail_set_pd", 1},
                      {{"-AdpBootDrive", "-Unset", "-physdrv[252:7]", "-a0"}, "fail_unset_pd", 1},
                      {{"-AdpBootDrive", "-Get", "-a0"}, "get_ld0", 0},
                  });
}

// A BIOS block read without its data (or with only part of it) is no block
// a controller sends: its bytes do not sum to 0. The boot drive is neither
// set nor unset from it, the run fails with its message, and nothing is
// written back.
TEST(BootDriveCli, ABiosReplyWithoutItsDataIsNotWrittenBack) {
    const std::vector<std::vector<std::string>> lines = {{"-AdpBootDrive", "-Set", "-L1", "-a0"},
                                                         {"-AdpBootDrive", "-Unset", "-L0", "-a0"},
                                                         {"-AdpBootDrive", "-Set", "-physdrv[252:7]", "-a0"}};
    for (std::uint32_t withheld : {64u, 32u, 1u}) {
        for (const std::vector<std::string>& line : lines) {
            const std::string what = line[1] + " " + line[2] + ", " + std::to_string(withheld) + " bytes withheld";
            clitest::CliRun run;
            run.writeState(jbodMachine());
            run.injectShort("0x010C0100", withheld);
            run.enableJournal();
            const json before = run.state()["controllers"];
            const clitest::Result r = run.run(line);
            EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.out;
            const std::string refusal = line[2] == "-L1"   ? "Failed to set Boot Virtual Drive on Adapter 0\n"
                                        : line[2] == "-L0" ? "Failed to unset Boot Virtual Drive on Adapter 0\n"
                                                           : "Failed to set Boot Physical Drive on Adapter 0\n";
            EXPECT_NE(r.out.find(refusal), std::string::npos) << what << "\n" << r.out;
            for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, "0x010C0200") << what << ": written back";
            EXPECT_TRUE(run.state()["controllers"] == before) << what << ": the controller changed";
        }
    }
}

}  // namespace
