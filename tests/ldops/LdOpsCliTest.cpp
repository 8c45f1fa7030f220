// -LDCC, -LDInit and -LDBI end to end: the real program against the
// simulated controller. Each case is a sequence of runs on one machine,
// with the controller clock moved on between runs where the case says;
// its golden file holds every run's command line, whole output and exit
// code. Refusals leave the state file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

// One run: the clock moves on by `advance` seconds first.
struct Step {
    std::vector<std::string> args;
    unsigned advance = 0;
};

Step at(std::vector<std::string> args, unsigned advance = 0) { return Step{std::move(args), advance}; }

json& controllerOf(json& machine) { return machine["controllers"][0]; }

json& ldOf(json& machine, unsigned targetId) {
    for (json& ld : controllerOf(machine)["logicalDrives"]) {
        if (ld["targetId"] == targetId) return ld;
    }
    ADD_FAILURE() << "no logical drive " << targetId;
    static json none;
    return none;
}

// The built-in machine (RAID 5 logical drive 0 and RAID 1 logical drive 1
// on a standing clock), changed by `change`.
json machine(void (*change)(json&) = nullptr) {
    clitest::CliRun seed;
    json m = seed.state();
    if (change != nullptr) change(m);
    return m;
}

// Runs the steps; returns the transcript.
std::string transcript(clitest::CliRun& run, const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps) {
        if (s.advance != 0) {
            json state = run.state();
            json& c = controllerOf(state);
            c["fwTime"] = c["fwTime"].get<std::uint64_t>() + s.advance;
            run.writeState(state);
            text += "(the clock moves on " + std::to_string(s.advance) + " seconds)\n";
        }
        std::string line = "brevant";
        for (const std::string& a : s.args) line += " " + a;
        clitest::Result r = run.run(s.args);
        text += line + "\n" + r.out + "(exit " + std::to_string(r.exitCode) + ")\n";
    }
    return text;
}

struct Case {
    const char* name;  // the golden file golden/<name>.txt
    json machine;
    std::vector<Step> steps;
};

// The golden files are the Linux build's runs. The Solaris build's
// transport keeps no firmware error for the exit line, so its runs lack the
// "FW error description" lines (the exit codes are the same).
void expectGolden(const std::string& text, const std::string& name) {
    const clitest::GoldenFile golden(LDOPS_GOLDEN_DIR);
#ifdef BREVANT_SOLARIS
    std::string expected = golden.read(name);
    const std::string head = "\nFW error description: \n";
    for (std::size_t at = expected.find(head); at != std::string::npos; at = expected.find(head, at)) {
        const std::size_t end = expected.find('\n', at + head.size());
        expected.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
    }
    EXPECT_EQ(text, expected) << name;
#else
    golden.expect(text, name);
#endif
}

void expectCase(const Case& c) {
    clitest::CliRun run;
    run.writeState(c.machine);
    expectGolden(transcript(run, c.steps), std::string(c.name) + ".txt");
}

// Start, watch, suspend, resume and stop; the clock moves between runs.
TEST(LdOpsCli, OperationsAndTheirProgress) {
    const std::vector<Case> cases = {
        {"cc_lifecycle",
         machine(),
         {at({"-LDCC", "-ShowProg", "-LALL", "-a0"}), at({"-LDCC", "-Start", "-L0", "-a0"}),
          at({"-LDCC", "-ShowProg", "-L0", "-a0"}), at({"-LDCC", "-ShowProg", "-L0", "-a0"}, 1800),
          at({"-LDCC", "-Suspend", "-L0", "-a0"}), at({"-LDCC", "-ShowProg", "-L0", "-a0"}, 1800),
          at({"-LDCC", "-Suspend", "-L0", "-a0"}), at({"-LDCC", "-Resume", "-L0", "-a0"}),
          at({"-LDCC", "-ShowProg", "-LALL", "-a0"}, 600), at({"-LDCC", "-Resume", "-L0,1", "-a0"}),
          at({"-LDCC", "-Abort", "-LALL", "-a0"}), at({"-LDCC", "-ShowProg", "-L0", "-a0"}),
          at({"-LDCC", "-Abort", "-L0", "-a0"})}},
        {"cc_completes",
         machine(),
         {at({"-LDCC", "-Start", "-L0", "-a0"}), at({"-LDCC", "-ShowProg", "-L0", "-a0"}, 1800),
          at({"-LDCC", "-ShowProg", "-L0", "-a0"}, 1801), at({"-LDCC", "-Start", "-L0", "-a0"})}},
        {"init_fast_and_full",
         machine(),
         {at({"-LDInit", "-Start", "-L1", "-a0"}), at({"-LDInit", "-ShowProg", "-L1", "-a0"}),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 360), at({"-LDBI", "-Abort", "-L1", "-a0"}),
          at({"-LDCC", "-Start", "-L1", "-a0"}), at({"-LDInit", "-Start", "-full", "-L1", "-a0"}),
          at({"-LDInit", "-ShowProg", "-L1", "-a0"}, 900), at({"-LDInit", "-Abort", "-L1", "-a0"}),
          at({"-LDInit", "-ShowProg", "-L1", "-a0"}), at({"-LDInit", "-Abort", "-L1", "-a0"}),
          at({"-LDCC", "-Start", "-force", "-L1", "-a0"}), at({"-LDCC", "-ShowProg", "-L1", "-a0"})}},
        {"init_full_completes",
         machine(),
         {at({"-LDInit", "-Start", "-full", "-L0", "-a0"}), at({"-LDInit", "-ShowProg", "-L0", "-a0"}, 3600),
          at({"-LDCC", "-Start", "-L0", "-a0"})}},
        {"bgi_setting",
         machine(),
         {at({"-LDBI", "-getSetting", "-LALL", "-a0"}), at({"-LDBI", "-Dsbl", "-L1", "-a0"}),
          at({"-LDBI", "-getSetting", "-LALL", "-a0"}), at({"-LDInit", "-Start", "-L1", "-a0"}),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}), at({"-LDBI", "-Enbl", "-LALL", "-a0"}),
          at({"-LDBI", "-getSetting", "-L1,0", "-a0"}), at({"-LDInit", "-Start", "-L1", "-a0"}),
          at({"-LDBI", "-Suspend", "-L1", "-a0"}), at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 600),
          at({"-LDBI", "-Resume", "-L1", "-a0"}), at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 1800),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 1801), at({"-LDCC", "-Start", "-L1", "-a0"})}},
        // Operations a state file left running, moved on by the clock time
        // between `operationsMovedAt` and a later `fwTime`.
        {"moved_by_the_state_clock",
         machine([](json& m) {
             json& c = controllerOf(m);
             c["operationsMovedAt"] = c["fwTime"];
             c["fwTime"] = c["fwTime"].get<std::uint64_t>() + 2700;
             ldOf(m, 0)["operations"] = {{"cc", 0}};
             ldOf(m, 1)["operations"] = {{"bgi", 16384}};
             ldOf(m, 1)["operationSecs"] = {{"bgi", 900}};
             ldOf(m, 1)["paused"] = {"bgi"};
         }),
         {at({"-LDCC", "-ShowProg", "-LALL", "-a0"}), at({"-LDBI", "-ShowProg", "-LALL", "-a0"}),
          at({"-LDInit", "-ShowProg", "-LALL", "-a0"}), at({"-LDBI", "-Resume", "-LALL", "-a0"}),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 60)}},
        // A drive that is not started or not found fails the command; the
        // drives after it are still handled.
        {"some_drives_not_started",
         machine([](json& m) {
             ldOf(m, 0)["operations"] = {{"cc", 100}};
         }),
         {at({"-LDCC", "-Start", "-L0,1", "-a0"}), at({"-LDCC", "-ShowProg", "-L5,1", "-a0"}),
          at({"-LDCC", "-Start", "-LALL", "-a0"})}},
        // A background initialisation waits while its logical drive is
        // degraded (the mirror's half offline, then rebuilt) and goes on
        // once it is optimal: it never completes on a degraded drive.
        {"bgi_held_while_degraded",
         machine(),
         {at({"-LDInit", "-Start", "-L1", "-a0"}), at({"-PDOffline", "-PhysDrv", "[252:4]", "-a0"}),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 3600), at({"-PDRbld", "-Start", "-PhysDrv", "[252:4]", "-a0"}),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 3600), at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 1800),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 1801), at({"-LDCC", "-Start", "-L1", "-a0"})}},
        // Background initialisation turned off stops the one that runs.
        {"bgi_stopped_when_disabled",
         machine(),
         {at({"-LDInit", "-Start", "-L1", "-a0"}), at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 600),
          at({"-LDBI", "-Dsbl", "-L1", "-a0"}), at({"-LDBI", "-ShowProg", "-L1", "-a0"}),
          at({"-LDBI", "-ShowProg", "-L1", "-a0"}, 3600)}},
        // A suspended initialisation still shows how far it is.
        {"init_suspended",
         machine(
             [](json& m) {
                 ldOf(m, 0)["operations"] = {{"fgi", 32768}};
                 ldOf(m, 0)["operationSecs"] = {{"fgi", 1260}};
                 ldOf(m, 0)["paused"] = {"fgi"};
             }),
         {at({"-LDInit", "-ShowProg", "-LALL", "-a0"}), at({"-LDInit", "-ShowProg", "-L0", "-a0"}, 600)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCase(c);
    }
}

// A logical drive being reconstructed is not deleted; one being
// initialised is, and the log says the initialisation was aborted before
// the drive was deleted.
TEST(LdOpsCli, DeletingALogicalDriveThatRunsAnOperation) {
    clitest::CliRun run;
    run.writeState(machine());
    const std::string text =
        transcript(run, {at({"-LDInit", "-Start", "-L1", "-a0"}),
                         at({"-LDRecon", "-Start", "-r0", "-Rmv", "-PhysDrv[252:2]", "-L0", "-a0"}),
                         at({"-CfgLdDel", "-L0", "-a0"}), at({"-CfgLdDel", "-L1", "-a0"}), at({"-LDGetNum", "-a0"})});
    expectGolden(text, "delete_during_operations.txt");
    json state = run.state();
    std::vector<std::string> texts;
    for (const json& e : controllerOf(state)["events"]) {
        const std::string t = e["text"].get<std::string>();
        if (t.find("VD 01/1") != std::string::npos) texts.push_back(t);
    }
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
              (std::vector<std::string>{"Background Initialization aborted on VD 01/1", "Deleted VD 01/1"}));
}

#ifdef BREVANT_LINUX
// The Linux build has no live display: -ProgDsply prints nothing, asks the
// controller nothing about the drives and succeeds, whatever runs.
TEST(LdOpsCli, NoLiveDisplayOnLinux) {
    clitest::CliRun run;
    run.writeState(machine([](json& m) { ldOf(m, 0)["operations"] = {{"cc", 100}}; }));
    run.enableJournal();
    for (const char* command : {"-LDCC", "-LDInit", "-LDBI"}) {
        clitest::Result r = run.run({command, "-ProgDsply", "-LALL", "-a0"});
        EXPECT_EQ(r.out, clitest::acceptedLine() + clitest::exitLine(0)) << command;
        EXPECT_EQ(r.exitCode, 0) << command;
    }
    for (const std::string& opcode : run.journalOpcodes()) EXPECT_NE(opcode, "0x03080000");
}
#endif

// Each refusal: its message and exit code, and the state file unchanged.
TEST(LdOpsCli, RefusalsChangeNothing) {
    struct Refusal {
        const char* name;
        json machine;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::uint32_t>> faults;  // command, status
    };
    const std::vector<Refusal> cases = {
        {"refuse_cc_degraded",
         machine([](json& m) { controllerOf(m)["drives"][4]["state"] = "offline"; }),
         {"-LDCC", "-Start", "-L1", "-a0"},
         {}},
        {"refuse_cc_inconsistent",
         machine([](json& m) { ldOf(m, 1)["consistent"] = 0; }),
         {"-LDCC", "-Start", "-L1", "-a0"},
         {}},
        {"refuse_cc_running",
         machine([](json& m) {
             ldOf(m, 0)["operations"] = {{"cc", 100}};
         }),
         {"-LDCC", "-Start", "-L0", "-a0"},
         {}},
        // The permission bits say what the firmware then refuses.
        {"refuse_cc_during_recon",
         machine([](json& m) {
             ldOf(m, 1)["operations"] = {{"recon", 100}};
         }),
         {"-LDCC", "-Start", "-L1", "-a0"},
         {}},
        {"refuse_no_lds",
         machine([](json& m) { controllerOf(m)["logicalDrives"] = json::array(); }),
         {"-LDCC", "-Start", "-LALL", "-a0"},
         {}},
        {"refuse_missing_ld", machine(), {"-LDInit", "-Start", "-L5,7", "-a0"}, {}},
        {"refuse_suspend_unsupported",
         machine([](json& m) {
             controllerOf(m)["ctrlInfo"] = {{"adapterOperations2", 0}};
         }),
         {"-LDCC", "-Suspend", "-LALL", "-a0"},
         {}},
        {"refuse_suspend_nothing_running", machine(), {"-LDBI", "-Suspend", "-L0", "-a0"}, {}},
        {"refuse_resume_nothing_suspended",
         machine([](json& m) {
             ldOf(m, 0)["operations"] = {{"cc", 100}};
         }),
         {"-LDCC", "-Resume", "-L0", "-a0"},
         {}},
        // Without the firmware's allowed-operation check nothing says a
        // suspend is allowed.
        {"refuse_suspend_without_allowed_ops",
         machine([](json& m) {
             controllerOf(m)["ldFeatures"] = {{"allowedOps", false}};
             ldOf(m, 0)["operations"] = {{"cc", 100}};
         }),
         {"-LDCC", "-Suspend", "-L0", "-a0"},
         {}},
        {"refuse_init_suspend_grammar", machine(), {"-LDInit", "-Suspend", "-L0", "-a0"}, {}},
        {"refuse_abort_nothing_running", machine(), {"-LDInit", "-Abort", "-LALL", "-a0"}, {}},
        {"refuse_two_operations", machine(), {"-LDBI", "-Enbl", "-Dsbl", "-L0", "-a0"}, {}},
        {"refuse_no_operation", machine(), {"-LDCC", "-L0", "-a0"}, {}},
        {"refuse_no_selection", machine(), {"-LDCC", "-Start", "-a0"}, {}},
        {"refuse_number_out_of_range", machine(), {"-LDCC", "-Start", "-L256", "-a0"}, {}},
        {"refuse_other_commands_operation", machine(), {"-LDCC", "-ShowProg", "-Enbl", "-L0", "-a0"}, {}},
        {"fail_ld_count", machine(), {"-LDBI", "-getSetting", "-L0", "-a0"}, {{"0x03010000", 3}}},
        {"fail_progress_read_showprog", machine(), {"-LDCC", "-ShowProg", "-L0,1", "-a0"}, {{"0x03080000", 3}}},
        {"fail_progress_read_abort", machine(), {"-LDInit", "-Abort", "-L0", "-a0"}, {{"0x03080000", 3}}},
        {"fail_start", machine(), {"-LDInit", "-Start", "-full", "-L0", "-a0"}, {{"0x03060100", 3}}},
        {"fail_properties_write", machine(), {"-LDBI", "-Dsbl", "-L0", "-a0"}, {{"0x03040000", 3}}},
        {"fail_allowed_ops",
         machine([](json& m) {
             ldOf(m, 0)["operations"] = {{"cc", 100}};
         }),
         {"-LDCC", "-Suspend", "-L0", "-a0"},
         {{"0x030B0000", 3}}},
        {"fail_suspend",
         machine([](json& m) {
             ldOf(m, 0)["operations"] = {{"cc", 100}};
         }),
         {"-LDCC", "-Suspend", "-L0", "-a0"},
         {{"0x03120200", 5}}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        clitest::CliRun run;
        run.writeState(c.machine);
        for (const auto& f : c.faults) run.injectStatus(f.first, f.second);
        json before = run.state();
        const std::string text = transcript(run, {at(c.args)});
        expectGolden(text, std::string(c.name) + ".txt");
        // What a refused command could have changed stays as it was.
        json after = run.state();
        for (const char* part : {"logicalDrives", "drives", "arrays", "spares"}) {
            EXPECT_EQ(controllerOf(after)[part], controllerOf(before)[part]) << part;
        }
    }
}

}  // namespace
