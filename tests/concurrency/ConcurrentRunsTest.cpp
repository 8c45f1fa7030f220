// Many runs of the real program at once against one simulated controller:
// writers that each program a different manufacturing default, and readers.
// Afterwards the state file still parses and every writer's change is there
// (the host lock keeps two read-change-write runs from losing one another's
// change), and a run that cannot get the lock changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "CliHarness.h"
#include "HostLock.h"
#include "LockDir.h"
#include "RunAtOnce.h"
#include "SimStateStore.h"

#ifdef BREVANT_LINUX

namespace {

struct Writer {
    const char* key;    // as the settings file names it
    const char* field;  // as the state file names it
    int value;
};

// Keys that take any byte, each with a value the built-in machine does not hold.
const Writer kWriters[] = {
    {"PHYPOLARITY", "phyPolarity", 201},
    {"FLUSHTIME", "flushTime", 202},
    {"CACHEDIO", "cachedIo", 203},
    {"ALLOWEDDEVICETYPES", "allowedDeviceTypes", 204},
    {"ALLOWMIXINENCLOSURE", "allowMixInEnclosure", 205},
    {"ALLOWMIXINLD", "allowMixInLD", 206},
    {"ALLOWSSDMIXINLD", "allowSSDMixInLD", 207},
    {"ALLOWMIXSSDHDDINLD", "allowMixSSDHDDInLD", 208},
    {"ALLOWSATAINCLUSTER", "allowSataInCluster", 209},
    {"MAXCHAINEDENCLOSURES", "maxChainedEnclosures", 210},
    {"PHYPOLARITYSPLIT", "phyPolaritySplit", 211},
    {"BIOSENUMERATELDS", "biosEnumerateLds", 212},
    {"RESTOREHOTSPAREONINSERTION", "restoreHotSpareOnInsertion", 213},
    {"QUADPORTCONNECTORMAP", "quadPortConnectorMap", 214},
    {"SNAPVDSPACE", "snapVDSpace", 215},
    {"VIEWSPACE", "viewSpace", 216},
};

using locktest::finish;
using locktest::start;

nlohmann::json settingsMachine() { return clitest::StateBuilder().controller(0).set("oem", 8).json(); }

TEST(ConcurrentRuns, EveryWritersChangeSurvives) {
    locktest::LockDir locks;
    clitest::CliRun run;
    run.writeState(settingsMachine());
    const nlohmann::json before = run.state()["controllers"][0].value("mfcDefaults", nlohmann::json::object());
    for (const Writer& w : kWriters) ASSERT_NE(before.value(w.field, -1), w.value) << w.key;

    struct Started {
        pid_t pid;
        std::string tag;
        bool writer;
    };
    std::vector<Started> runs;
    const std::size_t writers = sizeof kWriters / sizeof kWriters[0];
    for (std::size_t i = 0; i < 32; ++i) {
        const std::string tag = "run" + std::to_string(i);
        if (i % 2 == 0 && i / 2 < writers) {
            const Writer& w = kWriters[i / 2];
            run.writeFile(tag + ".txt", std::string(w.key) + " = " + std::to_string(w.value) + "\n");
            runs.push_back(
                {start(run, {"-AdpSettings", "-Read", "-f", run.path(tag + ".txt"), "-a0"}, tag), tag, true});
        } else {
            const std::vector<std::string> reader =
                i % 4 == 1 ? std::vector<std::string>{"-AdpCount"} : std::vector<std::string>{"-AdpGetPciInfo", "-a0"};
            runs.push_back({start(run, reader, tag), tag, false});
        }
    }
    for (const Started& s : runs) {
        const int rc = finish(s.pid);
        const std::string err = run.readFile(s.tag + ".err");
        EXPECT_EQ(err, "") << s.tag;
        if (s.writer) {
            EXPECT_EQ(rc, 0) << s.tag << ": " << run.readFile(s.tag + ".out");
            EXPECT_EQ(run.readFile(s.tag + ".out"), clitest::acceptedLine() + clitest::exitLine(0)) << s.tag;
        } else {
            EXPECT_NE(rc, -1) << s.tag;
        }
    }
    nlohmann::json after;
    ASSERT_NO_THROW(after = run.state());
    const nlohmann::json defaults = after["controllers"][0]["mfcDefaults"];
    for (const Writer& w : kWriters) EXPECT_EQ(defaults.value(w.field, -1), w.value) << w.key << " was lost";
}

TEST(ConcurrentRuns, BusyControllerIsLeftUnchanged) {
    locktest::LockDir locks;
    clitest::CliRun run;
    run.writeState(settingsMachine());
    run.writeFile("settings.txt", "BACKGROUNDRATE = 55\n");
    run.enableJournal();
    const std::string journalled = run.readFile("state.json");

    HostLock holder;
    std::string why;
    ASSERT_TRUE(holder.acquire("ctrl0", 0, &why)) << why;
    // The run gives up at once instead of after the lock's whole wait.
    ::setenv("BREVANT_LOCK_WAIT_MS", "0", 1);
    clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"});
    ::unsetenv("BREVANT_LOCK_WAIT_MS");
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\nAdapter #0 is busy (another run has held " +
                         HostLock::pathFor("ctrl0") + " for too long); nothing was changed\n" + clitest::exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    for (const std::string& op : run.journalOpcodes()) {
        EXPECT_NE(op, "0x010E0201");
        EXPECT_NE(op, "0x010E0202");
    }
    EXPECT_EQ(run.readFile("state.json"), journalled);

    // Once the other run lets go, the same command goes through.
    holder.release();
    r = run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(run.state()["controllers"][0]["mfcDefaults"]["backgroundRate"], 55);
}

// A lock that cannot be made or opened is not "busy": the message says
// what is wrong with the directory BREVANT_LOCK_DIR names, and for a mode
// how to mend it.
TEST(ConcurrentRuns, LockThatCannotBeOpenedSaysWhy) {
    locktest::LockDir locks;
    const std::string missing = locks.path() + "/missing";
    const std::string shared = locks.path() + "/shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0775), 0);  // plain mkdir under umask 002
    const struct {
        std::string dir, why;
    } rows[] = {
        {missing, "cannot open the lock file " + missing + "/brevant-ctrl0.lock: No such file or directory"},
        {shared, "the lock directory " + shared +
                     " has mode 0775, which lets others than its owner change it; `chmod 700 " + shared +
                     "` makes it private"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dir);
        ::setenv("BREVANT_LOCK_DIR", row.dir.c_str(), 1);
        clitest::CliRun run;
        run.writeState(settingsMachine());
        run.writeFile("settings.txt", "BACKGROUNDRATE = 55\n");
        const std::string before = run.readFile("state.json");
        const clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"});
        EXPECT_EQ(r.out, clitest::acceptedLine() + "\nAdapter #0 cannot be locked for this change (" + row.why +
                             "); nothing was changed\n" + clitest::exitLine(1));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(run.readFile("state.json"), before);
    }
}

}  // namespace

#endif
