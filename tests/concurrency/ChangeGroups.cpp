/*
 * Checks that commands changing a controller do not undo one another, either when started together
 * or when one is placed just before another's first write. Both checks begin with prepare(), which
 * sets up the run's directory and state, and end by testing each change against a freshly read
 * state file. For the placed case, a separate solo run is journalled first to find where the first
 * write comes, and that position becomes a fault entry in the state of the real run.
 */
#include "ChangeGroups.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "RunAtOnce.h"

namespace locktest {

using json = nlohmann::json;

// The pointer is resolved inside the first controller. A missing field counts as done only when
// null is expected; testing for it first also keeps at() from throwing. With anyOf, value must be
// an array, and one equal element is enough.
bool isDone(const json& state, const Change& change) {
    const json& controller = state["controllers"][0];
    const json::json_pointer at(change.field);
    if (change.value.is_null()) return !controller.contains(at);
    if (!controller.contains(at)) return false;
    if (change.anyOf) {
        for (const json& v : change.value)
            if (controller.at(at) == v) return true;
        return false;
    }
    return controller.at(at) == change.value;
}

std::string lineOf(const Change& change) {
    std::string text;
    for (const std::string& a : change.args) text += (text.empty() ? "" : " ") + a;
    return text;
}

std::vector<std::string> withAdapter(const Change& change) {
    std::vector<std::string> args = change.args;
    args.push_back("-a0");
    return args;
}

// The opcode test must come first: the entry is const, so operator[] may not be used on a key that
// is absent.
bool mayChange(const json& e) { return e.contains("opcode") && e["direction"] != 2 && e["opcode"] != "0x07040000"; }

// Files go in before the machine is built, as its state may name them. The check at the end gives
// later isDone() results their meaning: a value already present would pass even if the command did
// nothing.
void prepare(clitest::CliRun& run, const Group& group) {
    for (const auto& file : group.files) run.writeFile(file.first, file.second);
    run.writeState(group.machine(run));
    const json before = run.state();
    for (const Change& c : group.changes) EXPECT_FALSE(isDone(before, c)) << lineOf(c) << " is there before it ran";
}

// The setting is process-wide and reaches programs started afterwards, so the object must exist
// before the runs it is meant for. The destructor removes the variable rather than restoring an
// earlier value, so lifetimes should not overlap.
NoLockWait::NoLockWait() { ::setenv("BREVANT_LOCK_WAIT_MS", "0", 1); }
NoLockWait::~NoLockWait() { ::unsetenv("BREVANT_LOCK_WAIT_MS"); }

void expectRunAtOnceKeepsEveryChange(const Group& group) {
    clitest::CliRun run;
    prepare(run, group);
    std::vector<pid_t> pids;
    // Every run is started before the first is waited for; joining these two loops would run the
    // commands one after another. The index in the tag keeps each run's output files apart.
    for (std::size_t i = 0; i < group.changes.size(); ++i)
        pids.push_back(start(run, withAdapter(group.changes[i]), "run" + std::to_string(i)));
    for (std::size_t i = 0; i < group.changes.size(); ++i) {
        const std::string tag = "run" + std::to_string(i);
        const Change& c = group.changes[i];
        EXPECT_EQ(finish(pids[i]), c.exitCode) << lineOf(c) << ":\n" << run.readFile(tag + ".out");
        EXPECT_EQ(run.readFile(tag + ".err"), "") << lineOf(c);
    }
    const json after = run.state();
    for (const Change& c : group.changes) EXPECT_TRUE(isDone(after, c)) << lineOf(c) << " was lost";
}

namespace {

// The place right before the run's first command that may change the
// controller: the firmware command before it and which call of it.
struct Place {
    std::string opcode;
    unsigned call = 0;
};

// Works on a run of its own, leaving the caller's state untouched. If the journal's firmware
// commands are A, B, A and then a write, the result is opcode A, call 2.
Place beforeFirstWrite(const Group& group, const Change& c) {
    clitest::CliRun solo;
    prepare(solo, group);
    solo.enableJournal();
    EXPECT_EQ(solo.run(withAdapter(c)).exitCode, c.exitCode) << lineOf(c);
    std::vector<json> dcmds;
    for (const json& e : solo.journal())
        if (e.contains("opcode")) dcmds.push_back(e);
    Place place;
    for (std::size_t i = 0; i < dcmds.size(); ++i) {
        if (!mayChange(dcmds[i])) continue;
        // With no command ahead of the write there is nothing to attach the placement to, so
        // opcode stays empty and the expectation below fails.
        if (i == 0) break;
        place.opcode = dcmds[i - 1]["opcode"].get<std::string>();
        for (std::size_t k = 0; k < i; ++k) place.call += dcmds[k]["opcode"] == place.opcode ? 1 : 0;
        break;
    }
    EXPECT_FALSE(place.opcode.empty()) << lineOf(c) << " sends nothing but reads";
    return place;
}

}  // namespace

std::string runWithOneBetween(clitest::CliRun& run, const Group& group, const Change& first, const Change& between,
                              const std::vector<std::string>& prefix) {
    const Place place = beforeFirstWrite(group, first);
    json state = run.state();
    std::vector<std::string> program = prefix;
    program.push_back(clitest::CliRun::binaryDir() + "/brevant");
    for (const std::string& a : withAdapter(between)) program.push_back(a);
    // Replaces any faults the machine already had.
    state["faults"] = json::array({{{"opcode", place.opcode}, {"call", place.call}, {"run", program}}});
    run.writeState(state);
    const clitest::Result r = run.run(withAdapter(first));
    EXPECT_EQ(r.exitCode, first.exitCode) << lineOf(first) << ":\n" << r.out;
    return run.readFile("state.json.run");
}

void expectRunBetweenWaitsItsTurn(const Group& group) {
    ASSERT_GE(group.changes.size(), 2u);
    NoLockWait noWait;
    const Change& first = group.changes[0];
    const Change& between = group.changes[1];
    clitest::CliRun run;
    prepare(run, group);
    const std::string betweenOut = runWithOneBetween(run, group, first, between);
    // The lock is named after the controller's library id where the
    // transport gives one, else after the adapter number.
    const auto busy = [&](const char* lockName) {
        return clitest::acceptedLine() + "\nAdapter #0 is busy (another run has held " + run.dir() + "/" + lockName +
               " for too long); nothing was changed\n" + clitest::exitLine(1);
    };
    EXPECT_TRUE(betweenOut == busy("brevant-ctrl0.lock") || betweenOut == busy("brevant-adp0.lock"))
        << betweenOut << lineOf(between) << " placed right before the first write of " << lineOf(first);
    json after = run.state();
    EXPECT_TRUE(isDone(after, first)) << lineOf(first) << " was lost";
    EXPECT_FALSE(isDone(after, between)) << lineOf(between) << " changed the controller while it was busy";

    // Its turn now: both changes are there.
    const clitest::Result again = run.run(withAdapter(between));
    EXPECT_EQ(again.exitCode, between.exitCode) << again.out;
    // The earlier copy is a snapshot, so the state is read again to see the second run's change.
    after = run.state();
    EXPECT_TRUE(isDone(after, first)) << lineOf(first) << " was lost";
    EXPECT_TRUE(isDone(after, between)) << lineOf(between) << " was lost";
}

}  // namespace locktest
