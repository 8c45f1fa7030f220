// The first-hour section of the README, run as a new user would run it:
// every line there that starts with "$ " is carried out in one scratch
// directory against copies of the example machines (sim/machines/), and
// what the README shows after it is compared with what the run printed.
//
// The lines shown are the output shortened: the first line of a run, a line
// of blanks, is left out, blanks at the end of a line do not count (blanks
// at the start do, past the four that indent the README's block), blank
// lines are shown as printed, "..." stands for any number of lines left
// out, and lines shown one after another follow one another in the output.
// A command shown without "..." before its first line starts its output
// with it; the last line shown, "Exit Code: 0xNN", is the last line
// printed, and NN is the program's exit status. When the program's output
// changes on purpose, a failure here prints the whole new output and exit
// code: copy the lines the README should show from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "CliHarness.h"
#include "TextFile.h"

namespace {

struct Step {
    int line = 0;         // in README.md
    std::string command;  // after "$ "
    std::vector<std::string> shown;
};

// A line without the blanks at its end (its leading blanks are part of it).
std::string trimmed(const std::string& s) {
    const std::size_t end = s.find_last_not_of(" \t\r");
    return end == std::string::npos ? "" : s.substr(0, end + 1);
}

// The steps of the README's first-hour section, in order.
std::vector<Step> tourSteps() {
    std::istringstream in(clitest::readText(std::string(BREVANT_SOURCE_DIR) + "/README.md"));
    std::vector<Step> steps;
    bool inSection = false, inStep = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.compare(0, 3, "## ") == 0) {
            inSection = line == "## The first hour";
            inStep = false;
            continue;
        }
        if (!inSection) continue;
        if (line.compare(0, 6, "    $ ") == 0) {
            steps.push_back(Step{number, line.substr(6), {}});
            inStep = true;
        } else if (inStep && trimmed(line).empty()) {
            steps.back().shown.emplace_back();
        } else if (inStep && line.compare(0, 4, "    ") == 0) {
            steps.back().shown.push_back(trimmed(line.substr(4)));
        } else {
            inStep = false;
        }
    }
    // The blank lines between a block and what follows it are the README's.
    for (Step& s : steps)
        while (!s.shown.empty() && s.shown.back().empty()) s.shown.pop_back();
    return steps;
}

// Whether the shown lines are the output shortened (see the top).
bool shows(const std::vector<std::string>& shown, const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(trimmed(line));
    if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    std::size_t at = 0;  // next output line that may match
    bool gap = false;    // a "..." before the run being matched
    std::size_t i = 0;
    while (i < shown.size()) {
        if (shown[i] == "...") {
            gap = true;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < shown.size() && shown[end] != "...") ++end;
        // The run shown[i, end) as consecutive output lines from `at` on
        // (only at `at` itself without a gap before it).
        bool found = false;
        for (std::size_t start = at; start + (end - i) <= lines.size(); ++start) {
            bool same = true;
            for (std::size_t k = i; k < end && same; ++k) same = lines[start + k - i] == shown[k];
            if (same) {
                at = start + (end - i);
                found = true;
                break;
            }
            if (!gap) break;
        }
        if (!found) return false;
        gap = false;
        i = end;
    }
    return gap || at == lines.size();
}

int exitCodeShown(const std::vector<std::string>& shown) {
    if (shown.empty() || shown.back().compare(0, 12, "Exit Code: 0") != 0) return -1;
    return static_cast<int>(std::stoul(shown.back().substr(11), nullptr, 16));
}

// Who runs the tour: the test's own user, or a user who is not the
// administrator, with no setting of the lock's place (as a new user would).
class TourUser {
public:
    // The test's own user, with the lock beside the machine.
    TourUser() = default;
    // A user who is not the administrator: this one when the test does not
    // run as root, else uid/gid `uid` through setpriv.
    static TourUser notRoot(uid_t uid) {
        TourUser u;
        u.asUser_ = true;
        u.uid_ = ::geteuid() == 0 ? uid : ::geteuid();
        return u;
    }
    bool switches() const { return asUser_ && ::geteuid() == 0; }

    // The run's files belong to the user who runs the tour.
    void own(const clitest::CliRun& run) const {
        if (!switches()) return;
        for (const char* name : {"", "/state.json"}) {
            const std::string path = run.dir() + name;
            if (::access(path.c_str(), F_OK) != 0) continue;
            EXPECT_EQ(::chown(path.c_str(), uid_, uid_), 0) << path;
        }
    }

    int start(clitest::CliRun& run, const std::string& program, const std::vector<std::string>& args,
              const std::string& out, const std::string& err) const {
        return clitest::CliRun::waitExit(run.startProgram(kEnv, wrapped(program, args), out, err));
    }

    clitest::Result run(clitest::CliRun& run, const std::vector<std::string>& args) const {
        if (!asUser_) return run.run(args);
        return run.runProgram(kEnv, wrapped(clitest::CliRun::binaryDir() + "/brevant", args));
    }

private:
    static constexpr const char* kEnv = "/usr/bin/env";
    std::vector<std::string> wrapped(const std::string& program, const std::vector<std::string>& args) const {
        std::vector<std::string> all;
        // A session's XDG_RUNTIME_DIR would take the lock: the new user's
        // runs here have none, as in a cron job.
        if (asUser_) all = {"-u", "BREVANT_LOCK_DIR", "-u", "XDG_RUNTIME_DIR"};
        if (switches()) {
            const std::string id = std::to_string(uid_);
            all.insert(all.end(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
        }
        all.push_back(program);
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }

    bool asUser_ = false;
    uid_t uid_ = 0;
};

void runTour(const TourUser& user) {
    const std::vector<Step> steps = tourSteps();
    ASSERT_GE(steps.size(), 50u) << "the README's first-hour section";
    clitest::CliRun run;
    user.own(run);
    bool machine = false;
    for (const Step& s : steps) {
        SCOPED_TRACE("README.md:" + std::to_string(s.line) + ": $ " + s.command);
        const std::vector<std::string> words = clitest::splitArgs(s.command);
        ASSERT_FALSE(words.empty());
        if (words[0] == "cp") {
            // A copy of an example machine becomes the state file.
            ASSERT_EQ(words.size(), 3u);
            ASSERT_EQ(words[2], "machine.json");
            const std::string& from = words[1];
            const std::size_t name = from.rfind("/machines/");
            ASSERT_NE(name, std::string::npos) << "a copy of an example machine";
            run.writeState(clitest::readText(std::string(BREVANT_SOURCE_DIR) + "/sim" + from.substr(name)));
            user.own(run);
            machine = true;
            EXPECT_TRUE(s.shown.empty());
            continue;
        }
        if (words[0] == "export") {
            EXPECT_EQ(s.command, "export TARNSIM_STATE=$PWD/machine.json");
            continue;
        }
        ASSERT_TRUE(machine) << "a machine is copied first";
        if (words[0] == "tarnsim-fwimage") {
            const int status = user.start(run, clitest::CliRun::binaryDir() + "/tarnsim-fwimage",
                                          std::vector<std::string>(words.begin() + 1, words.end()),
                                          run.path("maker.out"), run.path("maker.err"));
            EXPECT_EQ(status, 0) << run.readFile("maker.err");
            EXPECT_TRUE(s.shown.empty());
            continue;
        }
        ASSERT_EQ(words[0], "brevant") << "the tour runs brevant, tarnsim-fwimage, cp and export only";
        const clitest::Result r = user.run(run, std::vector<std::string>(words.begin() + 1, words.end()));
        EXPECT_EQ(r.exitCode, exitCodeShown(s.shown)) << "the exit code the README shows";
        EXPECT_TRUE(shows(s.shown, r.out))
            << "the README shows lines this run did not print; it printed (exit code " << r.exitCode << "):\n"
            << r.out;
        EXPECT_EQ(r.err, "");
    }
}

TEST(FirstHour, EveryReadmeLineRunsAsShown) { runTour(TourUser()); }

// A user who is not root runs the same tour without naming a place for the
// controller's lock: the lock goes to a directory of that user's own.
TEST(FirstHour, AUserWhoIsNotRootRunsTheTourWithNoSetting) {
    if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "no setpriv to run as another user";
    const uid_t uid = 65533;
    const TourUser user = TourUser::notRoot(uid);
    const std::string locks = "/tmp/brevant-" + std::to_string(::geteuid() == 0 ? uid : ::geteuid());
    const bool hadLocks = ::access(locks.c_str(), F_OK) == 0;
    runTour(user);
    struct stat st;
    ASSERT_EQ(::lstat(locks.c_str(), &st), 0) << "the user's own lock directory";
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    if (!hadLocks && ::geteuid() == 0) std::filesystem::remove_all(locks);
}

// The comparison itself, on a small output.
TEST(FirstHour, ShortenedOutputsMatchAsDescribed) {
    const std::string out = "\r      \nA\n\nB\nC  \n\nExit Code: 0x00\n";
    EXPECT_TRUE(shows({"A", "", "B", "C", "", "Exit Code: 0x00"}, out));
    EXPECT_FALSE(shows({"A", "B", "C", "Exit Code: 0x00"}, out)) << "blank lines are shown as printed";
    EXPECT_FALSE(shows({"", "A", "", "B", "C", "", "Exit Code: 0x00"}, out)) << "the first line is left out";
    EXPECT_TRUE(shows({"A", "...", "Exit Code: 0x00"}, out));
    EXPECT_TRUE(shows({"...", "C", "", "Exit Code: 0x00"}, out));
    EXPECT_FALSE(shows({"...", "C", "Exit Code: 0x00"}, out));
    EXPECT_TRUE(shows({"...", "B", "..."}, out));
    EXPECT_FALSE(shows({"B", "...", "Exit Code: 0x00"}, out)) << "output starts with A";
    EXPECT_FALSE(shows({"A", "C", "...", "Exit Code: 0x00"}, out)) << "B comes between";
    EXPECT_TRUE(shows({"A", "..."}, "A\nX\n"));
    EXPECT_TRUE(shows({"A", "", "X"}, "\nA\n\nX\n"));
    EXPECT_FALSE(shows({"...", "B"}, out)) << "the output goes on after B";
    EXPECT_FALSE(shows({"...", "D", "..."}, out));
    EXPECT_TRUE(shows({"  A", "..."}, "  A\nX\n"));
    EXPECT_FALSE(shows({"A", "..."}, "  A\nX\n")) << "leading blanks count";
}

}  // namespace
