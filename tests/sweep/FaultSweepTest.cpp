// The fault sweep: every command line of commands.txt runs once against the
// built-in simulated machine with the journal on; then once for every
// firmware command that run sent, with that command failed: answered with
// a status, a reply short by half, or (for lists) a count larger than
// the list. Each failed run must end without a crash or sanitizer report,
// with a message and a non-zero exit, and leave the state file as it was
// when the failed command came before the first write of the command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "CommandTable.h"
#include "LockDir.h"
#include "SimDefaultMachine.h"
#include "SimModelJson.h"

#ifdef BREVANT_LINUX

// A row in test names and messages: its command line.
void PrintTo(const CommandTable::Row& row, std::ostream* os) { *os << '"' << row.line << '"'; }

namespace {

const char kSettingsText[] = "BACKGROUNDRATE = 40\nWRITEBACK = 1\nSASADDRESS = 11:22:33:44:55:66:77:88\n";

// Opcodes of DCMD replies that carry a count field the simulator can inflate.
const std::set<std::string> kCountedLists = {"0x02010000", "0x02010100", "0x03010000", "0x03010100",
                                             "0x03100200", "0x04010000", "0x09010000"};

using Row = CommandTable::Row;

// Failures the commands do not handle yet, "row | command | fault | why"
// (known-gaps.txt); each must still break the rules, so that a fix shows.
std::set<std::string> loadKnownGaps() {
    std::set<std::string> known;
    std::ifstream in(BREVANT_SWEEP_KNOWN_GAPS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t third = line.find(" | ", line.find(" | ", line.find(" | ") + 3) + 3);
        if (third != std::string::npos) known.insert(line.substr(0, third));
    }
    return known;
}

// The command's name for fault injection (see CliHarness.h).
std::string commandName(const nlohmann::json& e) {
    const int type = e["type"].get<int>(), command = e["command"].get<int>();
    if (e.contains("opcode")) return e["opcode"].get<std::string>();
    if (type == 6 && command == 0 && e.contains("cdb")) {
        const std::string cdb = e["cdb"].get<std::string>();
        return "scsi:0x" + cdb.substr(0, 2);
    }
    return "lib:" + std::to_string(type) + "," + std::to_string(command);
}

bool isWrite(const nlohmann::json& e) { return e.contains("direction") && e["direction"].get<int>() != 2; }

// Replies with data the program reads.
bool hasReply(const nlohmann::json& e) {
    if (e.contains("direction")) return e["direction"].get<int>() >= 2 && e["length"].get<int>() > 0;
    const int type = e["type"].get<int>(), command = e["command"].get<int>();
    return (type == 0 && command == 3) || (type == 1 && command == 0);
}

// Half the reply withheld (a library block: 64 bytes), so that the missing
// part holds data.
unsigned shortBy(const nlohmann::json& e) {
    if (!e.contains("length")) return 64;
    return std::max(4u, e["length"].get<unsigned>() / 2);
}

bool hasCount(const nlohmann::json& e) {
    if (e.contains("opcode")) return kCountedLists.count(e["opcode"].get<std::string>()) != 0;
    return e["type"].get<int>() == 0 && e["command"].get<int>() == 3;
}

// The machine without what the simulator keeps about faults.
nlohmann::json machineOf(const clitest::CliRun& run) {
    nlohmann::json s = run.state();
    s.erase("faults");
    return s;
}

class FaultSweep : public ::testing::TestWithParam<Row> {
protected:
    void setUp(clitest::CliRun& run) {
        nlohmann::json machine = tarnsim::machineToJson(tarnsim::defaultMachine());
        machine["controllers"][0]["oem"] = 8;  // takes settings files
        run.writeState(machine);
        run.writeFile("settings.txt", kSettingsText);
    }
    locktest::LockDir locks_;
    const std::set<std::string> known_ = loadKnownGaps();
};

TEST_P(FaultSweep, EveryFailedFirmwareCommandIsReported) {
    const Row& row = GetParam();
    std::vector<nlohmann::json> sent;
    clitest::Result baseline;
    nlohmann::json baselineMachine;
    {
        clitest::CliRun run;
        setUp(run);
        run.enableJournal();
        baseline = run.run(row.args);
        ASSERT_NE(baseline.exitCode, -1) << row.line << "\n" << baseline.err;
        sent = run.journal();
        baselineMachine = machineOf(run);
        baselineMachine.erase("journal");
    }
    std::size_t firstWrite = sent.size();
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (isWrite(sent[i])) {
            firstWrite = i;
            break;
        }

    std::map<std::string, unsigned> calls;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::string name = commandName(sent[i]);
        const unsigned call = ++calls[name];
        struct Fault {
            const char* kind;
            bool applies;
        };
        const Fault faults[] = {{"status", true}, {"short", hasReply(sent[i])}, {"count", hasCount(sent[i])}};
        for (const Fault& f : faults) {
            if (!f.applies) continue;
            const std::string what = row.line + ": " + name + " call " + std::to_string(call) + " failed by " + f.kind;
            clitest::CliRun run;
            setUp(run);
            if (std::string(f.kind) == "status")
                run.injectStatus(name, name.rfind("lib:", 0) == 0 ? 0x8010 : 3, call);
            else if (std::string(f.kind) == "short")
                run.injectShort(name, shortBy(sent[i]), call);
            else
                run.injectCount(name, 100000, call);
            nlohmann::json before = machineOf(run);
            before.erase("journal");
            const clitest::Result r = run.run(row.args);
            EXPECT_NE(r.exitCode, -1) << what << "\n" << r.err;
            EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << what << "\n" << r.err;
            EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << what << "\n" << r.err;
            // A failure the command does not need to do its work may pass
            // unnoticed, but only when the run is then the same as without it.
            nlohmann::json after = machineOf(run);
            after.erase("journal");
            if (r.out == baseline.out && r.exitCode == baseline.exitCode && after == baselineMachine) continue;
            std::vector<std::string> problems;
            if (r.exitCode == 0) problems.push_back("exit 0");
            if (r.out == clitest::acceptedLine() + clitest::exitLine(r.exitCode)) problems.push_back("no message");
            if (i <= firstWrite && !(after == before)) problems.push_back("the state changed");
            std::string all;
            for (const std::string& p : problems) all += " [" + p + "]";
            const std::string key = row.line + " | " + name + " | " + f.kind;
            if (known_.count(key) != 0) {
                EXPECT_FALSE(problems.empty()) << what << ": listed in known-gaps.txt but handled now; remove the line";
            } else {
                EXPECT_TRUE(problems.empty()) << what << ":" << all << "\n" << r.out;
            }
        }
    }
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = std::to_string(info.index);
    for (const std::string& a : info.param.args)
        for (char c : a) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultSweep, ::testing::ValuesIn(CommandTable::load(BREVANT_SWEEP_COMMANDS)),
                         rowName);

}  // namespace

#endif
