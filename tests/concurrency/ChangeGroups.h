// Checks that commands which change the controller keep one another's
// changes, for the tests of every area: a group of such commands on one
// machine, each changing fields the others do not.
//
//     locktest::Group g{[](const clitest::CliRun&) { return myMachine(); },
//                       {{{"-MyCmd", "-Set", "5"}, "/myRecord/field", 5},
//                        {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44}}};
//     locktest::expectRunAtOnceKeepsEveryChange(g);
//     locktest::expectRunBetweenWaitsItsTurn(g);
//
// Fields are JSON pointers into the state file's first controller. Each
// command runs with "-a0" added, in a directory of its own holding the
// group's files.
#ifndef LOCKTEST_CHANGEGROUPS_H
#define LOCKTEST_CHANGEGROUPS_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace locktest {

// One command and what its change leaves in the state: the field and the
// value found there (null: the field is gone), and its exit code.
struct Change {
    std::vector<std::string> args;
    const char* field;
    nlohmann::json value;
    int exitCode = 0;
    // `value` lists the values the field may take (one that depends on the
    // order the group's commands ran in).
    bool anyOf = false;
};

struct Group {
    // The state file a run starts from (files of the run may be named in it).
    std::function<nlohmann::json(const clitest::CliRun& run)> machine;
    std::vector<Change> changes;
    // Files written into the run's directory first: name, contents.
    std::vector<std::pair<std::string, std::string>> files;
};

bool isDone(const nlohmann::json& state, const Change& change);
std::string lineOf(const Change& change);

// Whether a firmware command of the journal may change the controller:
// everything but a read (data from the firmware) and the SAS configuration
// page request, which sends the page address and reads the page.
bool mayChange(const nlohmann::json& journalEntry);

// Every command of the group started at once: each ends with its exit
// code, says nothing on standard error, and its change is there afterwards.
void expectRunAtOnceKeepsEveryChange(const Group& group);

// The group's second command placed (by the simulator's "run" fault) right
// before the first one's first write: it finds the controller busy and
// changes nothing, the first one's change is there; run again, its change
// joins it.
void expectRunBetweenWaitsItsTurn(const Group& group);

// The placement itself, on a run prepared with prepare(): runs `first` with
// the program line `prefix`, brevant and the arguments of `between` placed
// right before its first write. The output of the run placed between.
std::string runWithOneBetween(clitest::CliRun& run, const Group& group, const Change& first, const Change& between,
                              const std::vector<std::string>& prefix = {});

// Writes the group's files and machine into the run's directory; none of
// the group's changes may be there yet.
void prepare(clitest::CliRun& run, const Group& group);

// The arguments of a change with "-a0".
std::vector<std::string> withAdapter(const Change& change);

// While it lives, runs do not wait for a lock that is not let go.
class NoLockWait {
public:
    NoLockWait();
    ~NoLockWait();
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;
};

}  // namespace locktest

#endif
