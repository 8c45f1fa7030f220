// -CfgForeign end to end on a controller with two foreign configurations,
// one on drives another controller's key locks: counted, shown as the
// drives hold them and as they would be imported, one imported by its index
// (which the next runs see) and the rest cleared; the secured one refused
// without its key and with a wrong one, and imported with the right one
// (an import that then fails names the drives the key unlocked);
// all imported pass by pass on a controller without the enhanced
// interface. And the lines the command refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "ForeignFixtures.h"

namespace {

using namespace foreigntest;

std::string withKey(const char* line, const char* key) {
    std::string s(line);
    const std::string::size_type at = s.find(" -a");
    return s.substr(0, at) + " -SecurityKey " + key + s.substr(at);
}

TEST(ForeignCli, ShownThenOneImportedByIndexAndTheRestCleared) {
    clitest::CliRun run;
    run.writeState(twoForeign());
    expectSteps(run, {
                         {"-CfgForeign -Scan -a0", "scan_two", 0},
                         {"-CfgForeign -Dsply -a0", "dsply_all", 0},
                         {"-CfgForeign -Dsply 1 -a0", "dsply_1", 0},
                         {"-CfgForeign -Dsply 5 -a0", "dsply_5", 0},
                         {"-CfgForeign -Preview -a0", "preview_combined", 0},
                         {"-CfgForeign -Preview 1 -a0", "preview_1", 0},
                         {"-CfgForeign -Import 1 -a0", "import_1", 0},
                         {"-LDInfo -LALL -a0", "import_1_ldinfo", 0},
                         {"-CfgForeign -Scan -a0", "scan_one", 0},
                         {"-CfgForeign -Clear -a0", "clear_rest", 0},
                         {"-CfgForeign -Scan -a0", "scan_none", 0},
                         {"-CfgForeign -Import -a0", "import_none", 0},
                     });
    // The drives of both configurations are no longer foreign; the one of
    // neither still is.
    const nlohmann::json after = run.state();
    for (const auto& d : after["controllers"][0]["drives"])
        EXPECT_EQ(d.value("foreign", false), d["deviceId"] == 20) << d["deviceId"];
}

TEST(ForeignCli, SecuredConfigurationNeedsTheRightKey) {
    clitest::CliRun run;
    run.writeState(twoForeign());
    const std::string wrong = withKey("-CfgForeign -Import 0 -a0", kWrongKey);
    const std::string right = withKey("-CfgForeign -Import 0 -a0", kRightKey);
    expectSteps(run, {
                         {"-CfgForeign -Import 0 -a0", "secured_locked", 0x3b},
                         {wrong.c_str(), "secured_wrong_key", 0x46},
                         {right.c_str(), "secured_right_key", 0},
                         {"-LDInfo -LALL -a0", "secured_ldinfo", 0},
                         {"-CfgForeign -Scan -a0", "scan_one", 0},
                     });
}

// An import that fails after the key unlocked the secured drives names
// them: they stay unlocked, as the next runs see.
TEST(ForeignCli, FailedImportNamesTheDrivesTheKeyUnlocked) {
    clitest::CliRun run;
    run.writeState(twoForeign());
    run.injectStatus("0x04060400", 0x3, 1);
    const std::string right = withKey("-CfgForeign -Import 0 -a0", kRightKey);
    expectSteps(run, {
                         {right.c_str(), "secured_import_fails", 3},
                     });
    const nlohmann::json after = run.state();
    for (const auto& d : after["controllers"][0]["drives"]) {
        const int id = d["deviceId"];
        if (id == 18 || id == 19) {
            EXPECT_EQ(d.value("security", 0u) & 0x18u, 0u) << id;
        }
    }
}

// Every form that takes a key and then fails names the drives the key
// unlocked, as the import does.
TEST(ForeignCli, EveryKeyFormThatFailsNamesTheDrivesTheKeyUnlocked) {
    const struct {
        const char* line;
        const char* failed;  // the command that fails after the unlock
        const char* before;  // what the run prints before the drives
    } cases[] = {
        {"-CfgForeign -Clear -a0", "0x04060500", "Failed to clear Foreign configuration 1 on controller 0.\n"},
        {"-CfgForeign -Preview 0 -a0", "0x04060300", "Failed to get foreign configuration 0 on controller 0.\n"},
        {"-CfgForeign -Dsply 0 -a0", "0x04060200", "Failed to get foreign configuration 0 on controller 0.\n"},
        {"-CfgForeign -Scan -a0", "0x04060100", "Failed to get Foreign configuration on controller 0.\n"},
    };
    const std::string unlocked =
        "The key unlocked these drives on controller 0; they stay unlocked:\nEnclId - 252 SlotId - 10 \nEnclId - 252 "
        "SlotId - 11 \n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        clitest::CliRun run;
        run.writeState(twoForeign());
        run.injectStatus(c.failed, 0x3);
        const clitest::Result r = run.run(split(withKey(c.line, kRightKey)));
        EXPECT_NE(r.out.find(std::string(c.before) + unlocked), std::string::npos) << r.out;
        EXPECT_NE(r.exitCode, 0);
    }
}

TEST(ForeignCli, AllImportedPassByPassWithoutTheEnhancedInterface) {
    clitest::CliRun run;
    run.writeState(twoForeign(false));
    const std::string importAll = withKey("-CfgForeign -Import -a0", kRightKey);
    expectSteps(run, {
                         {"-CfgForeign -Preview -a0", "basic_preview", 0},
                         {importAll.c_str(), "basic_import_all", 0},
                         {"-LDInfo -LALL -a0", "basic_import_all_ldinfo", 0},
                         {"-CfgForeign -Scan -a0", "scan_none", 0},
                     });
}

// A pass that failed keeps the run failed, whatever the later passes do.
TEST(ForeignCli, ClearGoesOnAfterAFailedPass) {
    clitest::CliRun run;
    run.writeState(twoForeign());
    run.injectStatus("0x04060500", 0x3, 1);
    expectSteps(run, {
                         {"-CfgForeign -Clear -a0", "clear_first_fails", 3},
                         {"-CfgForeign -Dsply -a0", "clear_first_fails_dsply", 0},
                     });
}

TEST(ForeignCli, PreviewAndImportGoOnAfterAFailedPass) {
    clitest::CliRun run;
    run.writeState(twoForeign(false));
    // The first after-import view of each run cannot be read.
    run.injectStatus("0x04060300", 0x3, 1);
    expectSteps(run, {
                         {"-CfgForeign -Preview -a0", "basic_preview_first_fails", 3},
                     });
    clitest::CliRun importing;
    importing.writeState(twoForeign(false));
    importing.injectStatus("0x04060300", 0x3, 1);
    const std::string importAll = withKey("-CfgForeign -Import -a0", kRightKey);
    expectSteps(importing, {
                               {importAll.c_str(), "basic_import_first_fails", 3},
                               {"-CfgForeign -Scan -a0", "scan_one", 0},
                           });
}

TEST(ForeignCli, PreviewOfAConfigurationWithAMissingDrive) {
    clitest::CliRun run;
    run.writeState(missingMember());
    expectSteps(run, {
                         {"-CfgForeign -Preview -a0", "missing_preview_combined", 0},
                         {"-CfgForeign -Dsply 1 -a0", "missing_dsply_1", 0},
                     });
}

TEST(ForeignCli, RefusedLinesAndStates) {
    const struct {
        const char* args;
        const char* golden;
        int exitCode;
        bool foreign;
    } cases[] = {
        {"-CfgForeign -Scan -a0", "scan_builtin", 0, false},
        {"-CfgForeign -Scan 1 -a0", "refused_scan_index", 1, true},
        {"-CfgForeign -a0 -Scan", "refused_after_adapter", 1, true},
        {"-CfgForeign -Import 255 -a0", "refused_index_255", 1, true},
        {"-CfgForeign -Clear 256 -a0", "refused_index_256", 1, true},
        {"-CfgForeign -Scan -Passphrase Pp7!Phrase -a0", "passphrase_not_oem2", 1, true},
        {"-CfgForeign -Scan -SecurityKey Aa1!ThirtyThreeCharactersLongKeyX -a0", "key_too_long", 1, true},
        {"-CfgForeign -Scan -SecurityKey Fk9#RightKeyText -a0", "key_no_security", 1, false},
        {"-CfgForeign -Scan -a1", "scan_no_adapter", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.golden) + ": " + c.args);
        clitest::CliRun run;
        run.writeState(c.foreign ? twoForeign() : builtIn());
        const nlohmann::json before = run.state()["controllers"];
        const clitest::Result r = run.run(split(c.args));
        golden().expect(r.out, std::string(c.golden) + ".txt");
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(run.state()["controllers"], before) << "the state changed";
    }
}

// A display given the key unlocks the drives under the controller's lock,
// then lets go of it: while its pages wait at a prompt, a change run
// meanwhile takes the lock at once and is made. The display ends when its
// input does.
TEST(ForeignCli, AKeyedDisplayHoldsNoLockAtAPagePrompt) {
    for (const char* action : {"-Dsply", "-Preview"}) {
        SCOPED_TRACE(action);
        clitest::CliRun run;
        run.writeState(twoForeign());
        // The display's input is a FIFO the test holds open: the pager waits
        // on it until the test closes it.
        ASSERT_EQ(::mkfifo(run.path("keys").c_str(), 0600), 0);
        const std::string bin = clitest::CliRun::binaryDir() + "/brevant";
        const std::string line =
            "exec '" + bin + "' -CfgForeign " + action + " -SecurityKey '" + kRightKey + "' -a0 -page 4 < keys";
        const pid_t display =
            run.startProgram("/bin/sh", {"-c", line}, run.path("display.out"), run.path("display.err"));
        const int keys = ::open(run.path("keys").c_str(), O_WRONLY);
        ASSERT_GE(keys, 0);
        const std::string prompt = "Press <ENTER> to continue....";
        bool waiting = false;
        for (int i = 0; i < 2000 && !waiting; ++i) {
            waiting = run.readFile("display.out").find(prompt) != std::string::npos;
            if (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(waiting) << "the display reached no page prompt: " << run.readFile("display.out");
        // A held lock would make the change wait and give up at once.
        ::setenv("BREVANT_LOCK_WAIT_MS", "0", 1);
        const clitest::Result change = run.run({"-AdpSetProp", "RebuildRate", "40", "-a0"});
        ::unsetenv("BREVANT_LOCK_WAIT_MS");
        EXPECT_EQ(change.exitCode, 0) << change.out;
        EXPECT_EQ(run.state()["controllers"][0]["properties"].value("rebuildRate", 0), 40);
        ::close(keys);
        EXPECT_EQ(clitest::CliRun::waitExit(display), 0) << run.readFile("display.out");
        EXPECT_NE(run.readFile("display.out").find("secured"), std::string::npos) << "the unlocked drives are shown";
    }
}

}  // namespace
