// The fault sweep: every command line of the areas' tables
// (tests/<area>/sweep.txt) runs once against the built-in simulated machine
// (of the OEM that takes settings files, with drive security, the
// controller's key and the secure erase of logical drives; a line that
// creates the key runs without it) with the journal on, beside the files
// the lines name (SweepFiles.h, and a saved configuration of a new logical
// drive on free drives); then once for every firmware command that run
// sent, with that call failed: answered with a status, a reply short by
// half, (for lists) a count larger than the list, or (for a DCMD that reads
// data before the run's first write, which the run may change and write
// back) a reply that carries no data at all with status 0 (only in a run
// that writes); and once for every distinct command of the run, failed on
// every call ("every": a read the program repeats after it failed, or a list
// it walks twice, fails each time; a DCMD answers its first call with one
// status and the later ones with another, so that a run it fails twice has
// two failures of different statuses). Each failed run must end without a
// crash or sanitizer report, exit with the status whose description it
// prints (if it prints one), and either be the same as the run without the
// failure or keep the rules of KnownGaps::kRules: a run that ends 0 prints
// and leaves what the run without the failure does; one that fails says so
// and, when the (first) failed call came before the first write, leaves the
// state file untouched. A known gap (tests/<area>/known-gaps.txt) names the
// one rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "CommandTable.h"
#include "KnownGaps.h"
#include "LockDir.h"
#include "SimDefaultMachine.h"
#include "SimModelJson.h"
#include "SweepFiles.h"
#include "SweepTables.h"
#include "TdxErrorMsg.h"

#ifdef BREVANT_LINUX

// A row in test names and messages: its command line.
void PrintTo(const CommandTable::Row& row, std::ostream* os) { *os << '"' << row.line << '"'; }

namespace {

// Opcodes of DCMD replies that carry a count field the simulator can inflate.
// The event log's sequence markers (0x01040100) count too: the fault
// inflates the newest sequence number.
const std::set<std::string> kCountedLists = {"0x02010000", "0x02010100", "0x03010000", "0x03010100", "0x03100200",
                                             "0x04010000", "0x05070100", "0x09010000", "0x01040300", "0x01040100"};

using Row = CommandTable::Row;

// The every-call fault's statuses: the first call of a DCMD answers the
// first, every later call the second (a status no part of the program
// answers in a way of its own).
constexpr std::uint32_t kFirstStatus = 3;
constexpr std::uint32_t kLaterStatus = 32;
// A DCMD's status fault answers kFirstStatus too: the every-call run of a
// command sent only once is its status run.
constexpr std::uint32_t kStatusFault = kFirstStatus;

const std::vector<Row>& allRows() {
    static const std::vector<Row> rows = CommandTable::loadAll(sweepTableFiles());
    return rows;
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

// A DCMD that reads data: its whole reply can be withheld.
bool hasDcmdReply(const nlohmann::json& e) {
    return e.contains("opcode") && e.contains("direction") && e["direction"].get<int>() >= 2 &&
           e["length"].get<unsigned>() > 0;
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

// The machines the lines run on and the saved configuration, made once:
// the built-in machine of the OEM that takes settings files, with drive
// security and the secure erase of logical drives, without and with the
// controller's key (SweepFiles.h).
struct SweepMachines {
    nlohmann::json withoutKey, withKey;
    std::string savedConfig;
};

// The machine a run leaves, as the simulator writes it, without faults and
// journal.
nlohmann::json settled(const clitest::CliRun& run) {
    nlohmann::json s = machineOf(run);
    s.erase("journal");
    return tarnsim::machineToJson(tarnsim::machineFromJson(s));
}

const SweepMachines& sweepMachines() {
    static const SweepMachines machines = [] {
        SweepMachines m;
        nlohmann::json machine = tarnsim::machineToJson(tarnsim::defaultMachine());
        machine["controllers"][0]["oem"] = 8;                               // takes settings files
        machine["controllers"][0]["securityEnabled"] = true;                // takes security keys
        machine["controllers"][0]["ldFeatures"] = {{"secureErase", true}};  // erases logical drives
        // The drives and the enclosure the download rows name take
        // settings.txt (of the run's working directory) as their firmware
        // image; a device refuses any other.
        for (auto& d : machine["controllers"][0]["drives"])
            if (d["deviceId"] == 8 || d["deviceId"] == 14) d["firmware"] = {{"imageFile", "settings.txt"}};
        for (auto& e : machine["controllers"][0]["enclosures"])
            if (e["deviceId"] == 252) e["firmware"] = {{"imageFile", "settings.txt"}};
        // As the simulator writes it, so that a run that only counts a fault
        // leaves the same machine.
        m.withoutKey = tarnsim::machineToJson(tarnsim::machineFromJson(machine));
        clitest::CliRun run;
        run.writeState(m.withoutKey);
        const clitest::Result key = run.run(sweepfiles::kCreateKey);
        if (key.exitCode != 0) ADD_FAILURE() << "the sweep's key: " << key.out;
        m.withKey = settled(run);
        for (const std::vector<std::string>& line : sweepfiles::kSavedConfigLines) {
            const clitest::Result r = run.run(line);
            if (r.exitCode != 0) ADD_FAILURE() << "the sweep's saved configuration: " << r.out;
        }
        m.savedConfig = run.readFile("saved.cfg");
        return m;
    }();
    return machines;
}

// The machine and the files a line runs with.
void prepare(clitest::CliRun& run, const std::vector<std::string>& args) {
    const SweepMachines& m = sweepMachines();
    run.writeState(sweepfiles::runsWithoutKey(args) ? m.withoutKey : m.withKey);
    for (const auto& file : sweepfiles::files()) run.writeFile(file.first, file.second);
    run.writeFile("saved.cfg", m.savedConfig);
}

class FaultSweep : public ::testing::TestWithParam<Row> {
protected:
    void setUp(clitest::CliRun& run) { prepare(run, GetParam().args); }
    locktest::LockDir locks_;
    const std::map<std::string, std::set<std::string>> known_ =
        KnownGaps::rulesByCase(KnownGaps::load(sweepGapFiles()));
};

// The exit status of a run that prints a firmware status's description is
// that status: the statuses whose text follows "FW error description: "
// (several statuses share a text), empty when the run prints none or a
// text no status has.
std::set<int> describedStatuses(const std::string& out) {
    static const std::string kLead = "\nFW error description: ";
    std::set<int> statuses;
    const std::size_t lead = out.rfind(kLead);
    const std::size_t exit = out.rfind("\nExit Code: ");
    if (lead == std::string::npos || exit == std::string::npos || exit < lead + kLead.size()) return statuses;
    const std::string text = out.substr(lead + kLead.size(), exit - lead - kLead.size());
    for (const TdxErrorMsg& row : TdxGenErrorMsg)
        if (text == row.message) statuses.insert(static_cast<int>(row.tdxStat));
    return statuses;
}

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

    std::set<std::string> gapsSeen;
    // The rules each listed case broke, over every call of its command: a
    // command sent several times may break a rule on one call and keep
    // every rule on another.
    std::map<std::string, std::set<std::string>> brokenByCase;
    // One failed run: no crash or sanitizer report, an exit status that is
    // the status whose description it prints, and, unless it is the same
    // as the run without the failure, the rules of KnownGaps::kRules but
    // those its case's known gaps name. `first` is the place in `sent` of
    // the first call that failed.
    auto judge = [&](clitest::CliRun& run, const clitest::Result& r, const nlohmann::json& before, std::size_t first,
                     const std::string& name, const char* kind, const std::string& what) {
        EXPECT_NE(r.exitCode, -1) << what << "\n" << r.err;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << what << "\n" << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << what << "\n" << r.err;
        const std::set<int> described = describedStatuses(r.out);
        EXPECT_TRUE(described.empty() || described.count(r.exitCode) == 1)
            << what << ": exits " << r.exitCode << " but prints the description of another status\n"
            << r.out;
        // A failure the command does not need to do its work may pass
        // unnoticed, but only when the run is then the same as without it.
        nlohmann::json after = machineOf(run);
        after.erase("journal");
        if (r.out == baseline.out && r.exitCode == baseline.exitCode && after == baselineMachine) return;
        std::set<std::string> broken;
        if (r.exitCode == 0) {
            if (r.out != baseline.out || baseline.exitCode != 0) broken.insert("exit");
            if (!(after == baselineMachine)) broken.insert("same-as-without");
        } else {
            if (r.out == clitest::acceptedLine() + clitest::exitLine(r.exitCode)) broken.insert("message");
            if (first <= firstWrite && !(after == before)) broken.insert("state");
        }
        const std::string key = row.line + " | " + name + " | " + kind;
        const auto listed = known_.find(key);
        const std::set<std::string> gaps = listed == known_.end() ? std::set<std::string>() : listed->second;
        if (listed != known_.end()) {
            gapsSeen.insert(key);
            brokenByCase[key].insert(broken.begin(), broken.end());
        }
        for (const std::string& rule : broken) {
            EXPECT_EQ(gaps.count(rule), 1u) << what << ": breaks the rule \"" << rule << "\"\n" << r.out;
        }
    };
    auto machineBefore = [](const clitest::CliRun& run) {
        nlohmann::json before = machineOf(run);
        before.erase("journal");
        return before;
    };

    // Each call failed alone.
    std::map<std::string, unsigned> calls;
    // The commands that a run failing their first call sent no more: failed
    // on every call, the run answers them the same and is the same run.
    std::set<std::string> sentOnceFailed;
    // Each command's first call, in the order first sent.
    std::vector<std::pair<std::string, std::size_t>> commands;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::string name = commandName(sent[i]);
        const unsigned call = ++calls[name];
        if (call == 1) commands.emplace_back(name, i);
        struct Fault {
            const char* kind;
            bool applies;
        };
        const Fault faults[] = {{"status", true},
                                {"short", hasReply(sent[i])},
                                {"count", hasCount(sent[i])},
                                {"empty", firstWrite < sent.size() && i < firstWrite && hasDcmdReply(sent[i])}};
        for (const Fault& f : faults) {
            if (!f.applies) continue;
            const std::string what = row.line + ": " + name + " call " + std::to_string(call) + " failed by " + f.kind;
            clitest::CliRun run;
            setUp(run);
            const bool firstStatus = std::string(f.kind) == "status" && call == 1;
            if (firstStatus) run.enableJournal();
            if (std::string(f.kind) == "status")
                run.injectStatus(name, name.rfind("lib:", 0) == 0 ? 0x8010 : kStatusFault, call);
            else if (std::string(f.kind) == "short")
                run.injectShort(name, shortBy(sent[i]), call);
            else if (std::string(f.kind) == "empty")
                run.injectShort(name, sent[i]["length"].get<unsigned>(), call);
            else
                run.injectCount(name, 100000, call);
            const nlohmann::json before = machineBefore(run);
            const clitest::Result r = run.run(row.args);
            judge(run, r, before, i, name, f.kind, what);
            if (firstStatus) {
                unsigned again = 0;
                for (const nlohmann::json& e : run.journal()) again += commandName(e) == name ? 1 : 0;
                if (again == 1) sentOnceFailed.insert(name);
            }
        }
    }

    // Each command failed on every call, once: a read the program repeats
    // (a record read again after it failed, a list walked twice) fails
    // every time. A DCMD answers its first call with kFirstStatus and
    // every later one with kLaterStatus, so that a run it fails twice has
    // two failures of different statuses. A command that the run failing
    // its first call sent no more has had that run already.
    for (const auto& command : commands) {
        const std::string& name = command.first;
        if (sentOnceFailed.count(name) != 0) continue;
        const std::string what = row.line + ": " + name + " failed on every call";
        clitest::CliRun run;
        setUp(run);
        if (name.rfind("0x", 0) == 0) {
            run.injectStatus(name, kFirstStatus, 1);
            run.injectStatus(name, kLaterStatus);
        } else {
            run.injectStatus(name, name.rfind("lib:", 0) == 0 ? 0x8010 : kStatusFault);
        }
        const nlohmann::json before = machineBefore(run);
        const clitest::Result r = run.run(row.args);
        judge(run, r, before, command.second, name, "every", what);
    }

    for (const auto& shown : brokenByCase) {
        for (const std::string& rule : known_.at(shown.first)) {
            EXPECT_EQ(shown.second.count(rule), 1u)
                << shown.first << ": keeps the rule \"" << rule << "\" now; remove its line from known-gaps.txt";
        }
    }
    // A known gap of this line that no failed command showed any more.
    for (const auto& gap : known_) {
        if (gap.first.rfind(row.line + " | ", 0) == 0 && gapsSeen.count(gap.first) == 0) {
            ADD_FAILURE() << gap.first << ": listed in known-gaps.txt, but the run is now the same as without the "
                          << "failure (or the command is not sent); remove its lines";
        }
    }
}

// A row in test listings: its area, its place in the area's table and its
// arguments (letters and digits, the rest as '_'), so that a line added to
// one area's table leaves the names of the others as they are.
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const std::vector<Row>& rows = allRows();
    std::size_t place = 0;
    for (std::size_t i = 0; i < info.index; ++i)
        if (rows[i].area == info.param.area) ++place;
    std::string name = info.param.area + "_" + std::to_string(place);
    for (const std::string& a : info.param.args)
        for (char c : a) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultSweep, ::testing::ValuesIn(allRows()), rowName);

// The lines that need the key, a saved configuration or the files do their
// work on the sweep's machine without a failure, so that the sweep fails
// the firmware commands of that work and not of a refusal.
TEST(FaultSweepMachine, LinesThatNeedTheKeyOrTheFilesDoTheirWork) {
    locktest::LockDir locks;
    const char* const lines[] = {
        "-CfgRestore -f saved.cfg -a0",
        "-VerifySecurityKey -SecurityKey Tessel!Key1 -a0",
        "-ChangeSecurityKey -OldSecurityKey Tessel!Key1 -SecurityKey Second@Key22 -a0",
        "-CreateSecurityKey -SecurityKey Tessel!Key1 -Passphrase Pass+Phrase9 -KeyID TS8I-KEY-0001 -a0",
        "-AdpBbuCmd -SetBbuProperties -f bbu.txt -a0",
        "-AdpFwFlash -f fw.rom -a0",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> args = clitest::splitArgs(line);
        clitest::CliRun run;
        prepare(run, args);
        const clitest::Result r = run.run(args);
        EXPECT_EQ(r.exitCode, 0) << r.out;
    }
}

// Every line of the known gaps names a case of the tables and one rule,
// and says why; a case names each rule once.
TEST(FaultSweepKnownGaps, EachLineNamesOneRuleOfACaseOfTheTables) {
    std::set<std::string> lines;
    for (const Row& row : allRows()) lines.insert(row.line);
    std::set<std::string> seen;
    for (const KnownGaps::Line& l : KnownGaps::load(sweepGapFiles())) {
        const std::string where = l.file + ":" + std::to_string(l.number);
        EXPECT_TRUE(KnownGaps::knownRule(l.rule))
            << where << ": the rule must be one of exit, message, state, "
            << "same-as-without (command line | failed command | fault | rule | why)";
        EXPECT_EQ(lines.count(l.row), 1u) << where << ": no table has the command line \"" << l.row << "\"";
        EXPECT_TRUE(l.fault == "status" || l.fault == "short" || l.fault == "count" || l.fault == "empty" ||
                    l.fault == "every")
            << where;
        EXPECT_FALSE(l.why.empty()) << where << ": say why";
        EXPECT_TRUE(seen.insert(l.key() + " | " + l.rule).second) << where << ": the same rule twice";
    }
}

}  // namespace

#endif
