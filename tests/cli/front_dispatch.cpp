// Adapter selection and per-adapter dispatch against the simulated
// controller: counting, missing adapters, the compatibility checks, refresh
// failures and the firmware error description.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

const std::string kAccepted = clitest::acceptedLine();
// The dispatcher's own line for a controller information read that failed.
const std::string kCtrlInfoUnread = "Adapter 0: The controller information could not be read.\n";
// Commas between adapter numbers are echoed by the scanner.
const std::string kAcceptedOneComma = "," + kAccepted;

using clitest::exitLine;

// How a controller is detected: the Linux build asks the library for the
// controller information, the Solaris build sends the controller-information
// DCMD. Only the library transport records a failed firmware command in the
// error word, so only the Linux build describes firmware statuses at exit.
#if defined(BREVANT_SOLARIS)
const char kDetectionCommand[] = "0x01010000";
bool isDetection(const nlohmann::json& entry, bool otherDcmdSeen) {
    return entry.value("type", -1) == 6 && entry.value("opcode", std::string()) == "0x01010000" && !otherDcmdSeen;
}
#else
const char kDetectionCommand[] = "lib:1,0";
bool isDetection(const nlohmann::json& entry, bool) {
    return entry.value("type", -1) == 1 && entry.value("command", -1) == 0;
}
#endif

// A command that fails on its own, after the dispatch: the drive it names is
// on none of these empty controllers.
std::string notFound(int adapter) {
    return "Adapter " + std::to_string(adapter) + ": Device at Enclosure - 252, Slot - 0 is not found.\n";
}

nlohmann::json controllers(unsigned count) {
    clitest::StateBuilder state;
    for (unsigned i = 0; i < count; ++i) state.controller(i);
    return state.json();
}

TEST(FrontDispatch, AdapterCount) {
    for (unsigned count : {0u, 1u, 3u}) {
        clitest::CliRun run;
        run.writeState(controllers(count));
        clitest::Result r = run.run({"-AdpCount"});
        EXPECT_EQ(r.out, kAccepted + "\nController Count: " + std::to_string(count) + ".\n" +
                             exitLine(static_cast<int>(count)))
            << count;
        EXPECT_EQ(r.exitCode, static_cast<int>(count));
    }
}

TEST(FrontDispatch, MissingAdapter) {
    clitest::CliRun run;
    run.writeState(controllers(3));
    clitest::Result r = run.run({"-AdpShutDown", "-a3"});
    EXPECT_EQ(r.out, kAccepted +
                         "User specified controller is not present.\n"
                         "Failed to get CpController object.\n" +
                         exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

TEST(FrontDispatch, SingleAdapterDetectsOnlyUpToIt) {
    clitest::CliRun run;
    run.writeState(controllers(3));
    run.enableJournal();
    clitest::Result r = run.run({"-PDOffline", "-PhysDrv[252:0]", "-a1"});
    EXPECT_EQ(r.exitCode, 1);
    std::vector<int> detected;
    std::vector<int> commanded;
    bool otherDcmdSeen = false;
    for (const nlohmann::json& entry : run.journal()) {
        if (isDetection(entry, otherDcmdSeen)) {
            detected.push_back(entry.value("controller", -1));
        } else if (entry.value("type", -1) == 6) {
            otherDcmdSeen = true;
            commanded.push_back(entry.value("controller", -1));
        }
    }
    EXPECT_EQ(detected, (std::vector<int>{0, 1}));
    ASSERT_FALSE(commanded.empty());
    for (int controller : commanded) EXPECT_EQ(controller, 1);
}

TEST(FrontDispatch, NoControllerAtAll) {
    clitest::CliRun run;
    run.writeState(controllers(0));
    clitest::Result single = run.run({"-AdpShutDown", "-a0"});
    EXPECT_EQ(single.out, kAccepted +
                              "ERROR:Could not detect controller.\n"
                              "Failed to get ControllerId List.\n"
                              "Failed to get CpController object.\n" +
                              exitLine(1));
    EXPECT_EQ(single.exitCode, 1);
    // All adapters of none: the command fails and says there was none.
    clitest::Result all = run.run({"-AdpShutDown", "-aALL"});
    EXPECT_EQ(all.out, kAccepted + "No adapter was found: the controller list is empty.\n" + exitLine(1));
    EXPECT_EQ(all.exitCode, 1);
}

TEST(FrontDispatch, AllAdaptersWhenNoControllerAnswers) {
    // Two controllers are listed but neither answers the controller
    // information: -aALL has nothing to run on and fails; the count is 0.
    clitest::CliRun run;
    clitest::StateBuilder state;
    state.controller(0).controller(1);
    nlohmann::json j = state.json();
    run.writeState(j);
    run.injectStatus(kDetectionCommand, 1);
    clitest::Result all = run.run({"-AdpShutDown", "-aALL"});
    EXPECT_EQ(all.exitCode, 1);
    ASSERT_GE(all.out.size(), exitLine(1).size());
    EXPECT_EQ(all.out.substr(all.out.size() - exitLine(1).size()), exitLine(1));
    EXPECT_EQ(all.out.find("Un-supported command"), std::string::npos);
    clitest::Result count = run.run({"-AdpCount"});
    EXPECT_EQ(count.exitCode, 0);
    EXPECT_NE(count.out.find("\nController Count: 0.\n"), std::string::npos);
}

TEST(FrontDispatch, ExplicitListRunsOnAfterAFailure) {
    clitest::CliRun run;
    run.writeState(controllers(2));
    // Adapter 0 runs (and fails), then adapter 1 runs (and fails too).
    clitest::Result r = run.run({"-PDOffline", "-PhysDrv[252:0]", "-a0,1"});
    EXPECT_EQ(r.out, kAcceptedOneComma + notFound(0) + notFound(1) + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

// Every adapter of a list is found before the command runs on any: a
// missing one is reported as for that adapter alone, wherever it stands in
// the list, with a line that names every missing one, and no adapter is
// changed.
TEST(FrontDispatch, AListWithAMissingAdapterChangesNoAdapter) {
    clitest::StateBuilder state;
    for (std::uint32_t c = 0; c < 2; ++c) {
        state.controller(c)
            .enclosure(252, 4)
            .drive(8, 252, 0, "SAS", "HDD", 1172123568, "online")
            .drive(9, 252, 1, "SAS", "HDD", 1172123568, "online")
            .array(0, {8, 9})
            .logicalDrive(0, 1, 0, "v0");
    }
    struct Row {
        const char* list;
        std::string accepted;
        const char* missing;
    };
    for (const Row& row :
         {Row{"-a0,1,2", "," + kAcceptedOneComma, "2"}, Row{"-a2,0", kAcceptedOneComma, "2"},
          Row{"-a0,7,1", "," + kAcceptedOneComma, "7"}, Row{"-a0,1,5,7", ",," + kAcceptedOneComma, "5, 7"}}) {
        clitest::CliRun run;
        run.writeState(state.json());
        run.enableJournal();
        const nlohmann::json before = run.state();
        clitest::Result r = run.run({"-LDSetProp", "WT", "-L0", row.list});
        EXPECT_EQ(r.out, row.accepted + "User specified controller is not present.\n" + "Adapters not present: " +
                             row.missing + ".\nFailed to get CpController object.\n" + exitLine(1))
            << row.list;
        EXPECT_EQ(r.exitCode, 1) << row.list;
        EXPECT_EQ(run.state(), before) << row.list;
        for (const nlohmann::json& entry : run.journal())
            EXPECT_NE(entry.value("opcode", std::string()), "0x03040000") << row.list << ": a property was written";
    }
}

TEST(FrontDispatch, ApplicationTooOldForTheFirmware) {
    clitest::CliRun run;
    clitest::StateBuilder state;
    state.controller(0).set("apiFwdCompatibility", 3);
    run.writeState(state.json());
    clitest::Result r = run.run({"-AdpShutDown", "-a0"});
    EXPECT_EQ(r.out, kAccepted +
                         "Adapter #0: Please Update Application.\n"
                         "Firmware Forward Compatibility Version:3\n"
                         "Application Forward Compatibility Version:0\n" +
                         exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

#if !defined(BREVANT_SOLARIS)
// The firmware-status description needs the error word that the library
// transport records.
TEST(FrontDispatch, FirmwareFailureInTheCompatibilityCheck) {
    clitest::CliRun run;
    run.writeState(controllers(1));
    // The controller information read of the compatibility check fails with
    // status 3; the transport records it in the error word.
    run.injectStatus("0x01010000", 3);
    clitest::Result r = run.run({"-AdpShutDown", "-a0"});
    EXPECT_EQ(r.out, kAccepted + kCtrlInfoUnread +
                         "\nFW error description: "
                         "\n The requested command has invalid arguments.  \n" +
                         exitLine(3));
    EXPECT_EQ(r.exitCode, 3);
}

TEST(FrontDispatch, StatusDescriptionFromTheTableOrUnknown) {
    struct Case {
        std::uint32_t status;
        const char* description;
    };
    const Case cases[] = {
        {94, "\n  Unknown error \n"},  // no row names it
        {255, "\n Invalid error status.  \n"},
        {104, "\n Flash image is not supported \n"},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(controllers(1));
        run.injectStatus("0x01010000", c.status);
        clitest::Result r = run.run({"-AdpShutDown", "-a0"});
        EXPECT_EQ(r.out, kAccepted + kCtrlInfoUnread + "\nFW error description: " + c.description +
                             exitLine(static_cast<int>(c.status)))
            << c.status;
        EXPECT_EQ(r.exitCode, static_cast<int>(c.status)) << c.status;
    }
}

TEST(FrontDispatch, HarbelEditionDescribesWithItsOwnTexts) {
    clitest::CliRun run;
    clitest::StateBuilder state;
    state.controller(0).set("oem", 2);
    run.writeState(state.json());
    run.injectStatus("0x01010000", 3);
    clitest::Result r = run.run({"-AdpShutDown", "-a0"});
    EXPECT_EQ(r.out, kAccepted + kCtrlInfoUnread +
                         "\nFW error description: "
                         "\n  The requested command has invalid arguments.  \n" +
                         exitLine(3));
    EXPECT_EQ(r.exitCode, 3);
}
#endif

TEST(FrontDispatch, RefreshFailuresDoNotStopTheCommand) {
    // The refresh rebuilds what it can and the command runs. A drive that
    // is not found while the drive list or the configuration could not be
    // read is that failed read, with the firmware's status; after another
    // failed read a drive not found is a local failure (-1): exit 1, no
    // description.
#if defined(BREVANT_SOLARIS)
    const std::string notThere;
#else
    const std::string notThere =
        "\nFW error description: "
        "\n The requested command cannot be completed, as the specified device does not "
        "exist.  \n";
#endif
    struct Case {
        const char* opcode;
        std::string printed;
        int exit;
    };
    const Case cases[] = {
        {"0x02010000", "Adapter 0: The drive list could not be read.\n" + notThere, 12},
        {"0x04010000", "Adapter 0: The configuration could not be read.\n" + notThere, 12},
        {"0x010E8481", notFound(0), 1},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(controllers(1));
        run.injectStatus(c.opcode, 12);
        clitest::Result r = run.run({"-PDOffline", "-PhysDrv[252:0]", "-a0"});
        EXPECT_EQ(r.out, kAccepted + c.printed + exitLine(c.exit)) << c.opcode;
        EXPECT_EQ(r.exitCode, c.exit) << c.opcode;
    }
}

TEST(FrontDispatch, VersionRunsWithoutAController) {
    // With no controller, or an adapter number beyond the last one, the
    // version command still runs (with the default edition).
    for (unsigned count : {0u, 1u}) {
        clitest::CliRun run;
        run.writeState(controllers(count));
        for (const char* adapters : {"-a0", "-a0,1", "-a7"}) {
            clitest::Result r = run.run({"-v", adapters});
            EXPECT_EQ(r.exitCode, 0) << count << " " << adapters;
            EXPECT_EQ(r.out.find("Failed to get"), std::string::npos) << count << " " << adapters;
            EXPECT_NE(r.out.find("Ver 5.04.03"), std::string::npos) << count << " " << adapters;
        }
    }
}

}  // namespace
