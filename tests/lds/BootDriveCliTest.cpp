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

// Whether the simulated controller keeps a BIOS data block written to it
// (the firmware command that writes it answers "not supported" until it
// does).
bool simKeepsBiosData() {
    clitest::CliRun probe;
    probe.enableJournal();
    probe.run({"-AdpBootDrive", "-Set", "-L1", "-a0"});
    for (const json& entry : probe.journal()) {
        if (entry.value("opcode", std::string()) == "0x010C0200") return entry.value("status", 1) != 1;
    }
    return false;
}

#define REQUIRE_BIOS_WRITE() \
    if (!simKeepsBiosData()) GTEST_SKIP() << "the simulated controller keeps no BIOS data"

void runSteps(clitest::CliRun& run, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        clitest::Result r = run.run(step.args);
        kGolden.expect(r.out, std::string(step.golden) + ".txt");
        EXPECT_EQ(r.exitCode, step.exitCode) << step.golden;
    }
}

TEST(BootDriveCli, LogicalDriveSetSeenByTheNextRunAndUnset) {
    REQUIRE_BIOS_WRITE();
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
    REQUIRE_BIOS_WRITE();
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
    REQUIRE_BIOS_WRITE();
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

}  // namespace
