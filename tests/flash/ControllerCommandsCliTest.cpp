// The controller's one-shot commands through the real program and the
// simulated controller: what each prints and ends with, what the controller
// kept of it (the next run's state), and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

const clitest::GoldenFile kGolden(FLASH_GOLDEN_DIR);

// A controller that says it can restart on command.
nlohmann::json restartable() {
    return clitest::StateBuilder().controller(0).set("ctrlInfo", {{"adapterOperations2", 1u << 16}}).json();
}

nlohmann::json twoControllers() { return clitest::StateBuilder().controller(0).controller(1).json(); }

struct Case {
    const char* golden;
    std::vector<std::string> args;
    nlohmann::json state;    // null: the built-in machine
    const char* failOpcode;  // a DCMD answered with `failStatus`, or null
    std::uint32_t failStatus;
    int exitCode;
    nlohmann::json cycle;  // what controller 0 keeps of it, null: nothing
    const char* notSent;   // a DCMD the run must not send, or null
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

const Case kCases[] = {
    {"shutdown-all.txt", {"-AdpShutDown", "-aALL"}, twoControllers(), nullptr, 0, 0, {{"shutdowns", 1}}, nullptr},
    {"shutdown-refused.txt", {"-AdpShutDown", "-a0"}, nullptr, "0x01050000", 3, 3, nullptr, nullptr},
    {"restart.txt", {"-AdpRestart", "-a0"}, restartable(), nullptr, 0, 0, {{"restarts", 1}}, nullptr},
    {"restart-unsupported.txt", {"-AdpRestart", "-a0"}, nullptr, nullptr, 0, 1, nullptr, "0x01050000"},
    {"restart-refused.txt", {"-AdpRestart", "-a0"}, restartable(), "0x01050000", 12, 12, nullptr, nullptr},
    {"downgrade.txt", {"-AdpDowngrade", "-a0"}, nullptr, nullptr, 0, 0, {{"downgradePending", true}}, nullptr},
    {"downgrade-refused.txt", {"-AdpDowngrade", "-a0"}, nullptr, "0x01190000", 1, 1, nullptr, nullptr},
    {"cacheflush-all.txt",
     {"-AdpCacheFlush", "-aALL"},
     twoControllers(),
     nullptr,
     0,
     0,
     {{"cacheFlushes", 1}},
     nullptr},
    {"cacheflush-refused.txt", {"-AdpCacheFlush", "-a0"}, nullptr, "0x01101000", 12, 1, nullptr, nullptr},
    {"diag-default.txt",
     {"-AdpDiag", "-a0"},
     nullptr,
     nullptr,
     0,
     0,
     {{"diagnostics", 1}, {"lastDiagSeconds", 20}},
     nullptr},
    {"diag-180.txt",
     {"-AdpDiag", "180", "-a0"},
     nullptr,
     nullptr,
     0,
     0,
     {{"diagnostics", 1}, {"lastDiagSeconds", 180}},
     nullptr},
    {"diag-0.txt",
     {"-AdpDiag", "0", "-a0"},
     nullptr,
     nullptr,
     0,
     0,
     {{"diagnostics", 1}, {"lastDiagSeconds", 0}},
     nullptr},
    {"diag-181.txt", {"-AdpDiag", "181", "-a0"}, nullptr, nullptr, 0, 1, nullptr, "0x01120100"},
    {"diag-refused.txt", {"-AdpDiag", "5", "-a0"}, nullptr, "0x01120100", 3, 3, nullptr, nullptr},
};

class ControllerCommand : public ::testing::TestWithParam<Case> {};

TEST_P(ControllerCommand, PrintsKeepsAndRefusesAsTheControllerAnswers) {
    const Case& c = GetParam();
    clitest::CliRun run;
    if (!c.state.is_null()) run.writeState(c.state);
    if (c.failOpcode != nullptr) run.injectStatus(c.failOpcode, c.failStatus);
    run.enableJournal();
    clitest::Result r = run.run(c.args);
    kGolden.expect(r.out, c.golden);
    EXPECT_EQ(r.exitCode, c.exitCode);
    const nlohmann::json controllers = run.state().at("controllers");
    for (const nlohmann::json& ctrl : controllers) {
        // Every selected controller keeps the same; the refusals keep nothing.
        if (c.cycle.is_null()) {
            EXPECT_FALSE(ctrl.contains("cycle")) << ctrl.dump();
            continue;
        }
        ASSERT_TRUE(ctrl.contains("cycle")) << ctrl.dump();
        for (const auto& kept : c.cycle.items()) EXPECT_EQ(ctrl.at("cycle").at(kept.key()), kept.value());
    }
    if (c.notSent != nullptr) {
        for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, c.notSent);
    }
}

INSTANTIATE_TEST_SUITE_P(Flash, ControllerCommand, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

// The restart reads the controller information afresh; when that read
// fails, the restart is not sent.
TEST(ControllerRestart, IsNotSentWhenTheControllerInformationCannotBeRead) {
    clitest::CliRun run;
    run.writeState(restartable());
    run.enableJournal();
    // Which read of the controller information is the restart's own: the
    // last one before the restart of a run that succeeds.
    ASSERT_EQ(run.run({"-AdpRestart", "-a0"}).exitCode, 0);
    std::uint32_t reads = 0;
    std::uint32_t ownRead = 0;
    for (const std::string& op : run.journalOpcodes()) {
        if (op == "0x01010000") ++reads;
        if (op == "0x01050000") ownRead = reads;
    }
    ASSERT_NE(ownRead, 0u);
    run.injectStatus("0x01010000", 3, ownRead);
    const clitest::Result r = run.run({"-AdpRestart", "-a0"});
    kGolden.expect(r.out, "restart-no-info.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(run.state().at("controllers").at(0).at("cycle").value("restarts", 0), 1) << "only the first run's";
}

// A shutdown or a restart is a clean shutdown and a start, which the
// controller logs and marks: the next run's -GetSinceShutdown and
// -GetSinceReboot start at them.
TEST(ControllerCycle, ShutdownAndRestartAreLoggedAndMarked) {
    struct Row {
        std::vector<std::string> args;
        nlohmann::json state;
        const char* markers;  // shutdown and reboot markers after it
        std::vector<std::string> sinceShutdown;
    } rows[] = {
        {{"-AdpShutDown", "-a0"},
         nullptr,
         "Shutdown Seqnum: 0x00000005\nReboot Seqnum: 0x00000006\n",
         {"Controller shutdown complete", "Firmware initialization started"}},
        {{"-AdpRestart", "-a0"},
         restartable(),
         "Shutdown Seqnum: 0x00000002\nReboot Seqnum: 0x00000003\n",
         {"Controller shutdown complete", "Firmware initialization started"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0]);
        clitest::CliRun run;
        if (!row.state.is_null()) run.writeState(row.state);
        const clitest::Result before = run.run({"-AdpEventLog", "-GetEventLogInfo", "-a0"});
        // A log without events marks no boot past its newest event.
        const char* const markersBefore = row.state.is_null()
                                              ? "Shutdown Seqnum: 0x00000000\nReboot Seqnum: 0x00000001\n"
                                              : "Shutdown Seqnum: 0x00000000\nReboot Seqnum: 0x00000000\n";
        EXPECT_NE(before.out.find(markersBefore), std::string::npos) << before.out;
        ASSERT_EQ(run.run(row.args).exitCode, 0);
        const clitest::Result after = run.run({"-AdpEventLog", "-GetEventLogInfo", "-a0"});
        EXPECT_NE(after.out.find(row.markers), std::string::npos) << after.out;
        ASSERT_EQ(run.run({"-AdpEventLog", "-GetSinceShutdown", "-f", "ev.txt", "-a0"}).exitCode, 0);
        const std::string file = run.readFile("ev.txt");
        std::size_t at = 0;
        for (const std::string& text : row.sinceShutdown) {
            at = file.find("Event Description: " + text + "\n", at);
            EXPECT_NE(at, std::string::npos) << text << " in\n" << file;
        }
        ASSERT_EQ(run.run({"-AdpEventLog", "-GetSinceReboot", "-f", "boot.txt", "-a0"}).exitCode, 0);
        EXPECT_NE(run.readFile("boot.txt").find("Number of Events : 1\n"), std::string::npos)
            << run.readFile("boot.txt");
    }
}

}  // namespace
