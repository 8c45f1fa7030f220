// The state file: changes last into the next run, damage is refused, and
// concurrent runs leave a valid file.
#include <gtest/gtest.h>

#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

using namespace simtest;

namespace {
// A 12-byte mailbox with two 32-bit words at bytes 0 and 4, in the machine's own byte order; the
// last four bytes stay zero.
std::vector<std::uint8_t> words(std::uint32_t w0, std::uint32_t w1) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &w0, 4);
    std::memcpy(&m[4], &w1, 4);
    return m;
}
// The same mailbox with a 16-bit value at byte 0, enough for a command that takes just a device
// id: half0(9) asks for drive 9.
std::vector<std::uint8_t> half0(std::uint16_t v) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &v, 2);
    return m;
}
}  // namespace

TEST(SimState, MissingFileIsCreatedFromTheBuiltInMachine) {
    SimDir dir;
    // An absent file reads as an empty string, so this shows that setting up the directory does
    // not create the state.
    EXPECT_EQ(dir.read(dir.state()), "");
    ASSERT_EQ(library(0, 0, 0, 68).status, 0u);
    const nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
    ASSERT_EQ(s["controllers"].size(), 1u);
    EXPECT_EQ(s["controllers"][0]["drives"].size(), 8u);
    EXPECT_EQ(s["controllers"][0]["logicalDrives"].size(), 2u);
}

TEST(SimState, DefaultPathFollowsTheEnvironment) {
    SimDir dir;
    EXPECT_EQ(tarnsim::SimStateStore::defaultPath(), dir.state());
    ::unsetenv(tarnsim::kStateEnv);
    const char* oldXdg = std::getenv("XDG_STATE_HOME");
    // Copied before the environment is changed, since the pointer from getenv may not outlive the
    // setenv and unsetenv calls below.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(tarnsim::SimStateStore::defaultPath(), "/x/state/tarnsim/state.json");
    ::unsetenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // The fallback below the home directory is checked just where HOME holds an absolute path.
    if (home && *home == '/') {
        EXPECT_EQ(tarnsim::SimStateStore::defaultPath(), std::string(home) + "/.local/state/tarnsim/state.json");
    }
    // A variable that was not set before needs nothing here: the unsetenv above has already left
    // it that way.
    if (oldXdg) ::setenv("XDG_STATE_HOME", savedXdg.c_str(), 1);
}

TEST(SimState, DriveStateChangeSurvivesIntoTheNextRun) {
    SimDir dir;
    Reply before = read(0, FwCmd::kPdGetInfo, 0, half0(9));
    ASSERT_EQ(before.status, 0u);
    // The drive's sequence number sits at byte 2 of its information and its state at byte 184. A
    // state change has to quote the number.
    const std::uint16_t seq = u16(before.data, 2);
    EXPECT_EQ(u16(before.data, 184), 0x18u);

    // The first word packs the device id into the low half and the sequence number into the high
    // half: drive 9 with number 2 would be 0x00020009. Here the number is one ahead of the drive's
    // own, and status 4 refuses it.
    EXPECT_EQ(dcmd(0, FwCmd::kPdSetState, 0, 0, words(9u | (static_cast<std::uint32_t>(seq + 1) << 16), 0x10)).status,
              4u)
        << "a stale sequence number is refused";
    // The number read before the refusal is still accepted, so a refused command does not advance
    // it.
    ASSERT_EQ(dcmd(0, FwCmd::kPdSetState, 0, 0, words(9u | (static_cast<std::uint32_t>(seq) << 16), 0x10)).status, 0u);

    // The next run reads the file afresh.
    tarnsim::SimStateStore::forgetCache();
    const nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
    // The built-in global hot spare (drive 13) took the drive's row at once
    // and rebuilds it; the drive left the array as unconfigured bad.
    EXPECT_EQ(s["controllers"][0]["drives"][1]["state"], "unconfigured-bad");
    // The indexes are positions in the list, not device ids: position 1 is drive 9 and position 5
    // is drive 13.
    EXPECT_EQ(s["controllers"][0]["drives"][5]["state"], "rebuild");
    // Drive 13 stands in the middle, in the row drive 9 held, because the order of this list is
    // the order of the rows.
    EXPECT_EQ(s["controllers"][0]["arrays"][0]["drives"], nlohmann::json::parse("[8, 13, 10]"));
    // Once it is a member of the array, the drive is no longer listed as a spare.
    EXPECT_EQ(s["controllers"][0]["spares"], nlohmann::json::array());
    Reply after = read(0, FwCmd::kPdGetInfo, 0, half0(9));
    EXPECT_EQ(u16(after.data, 184), 0x01u);
    // The accepted change moved the sequence number on by exactly one.
    EXPECT_EQ(u16(after.data, 2), seq + 1);
    Reply lds = read(0, FwCmd::kLdGetList);
    EXPECT_EQ(lds.data[12], 2u) << "the RAID 5 logical drive is degraded while the spare rebuilds";
}

TEST(SimState, PropertiesWriteSurvivesIntoTheNextRun) {
    SimDir dir;
    Reply p = read(0, FwCmd::kCtrlGetProp);
    ASSERT_EQ(p.status, 0u);
    p.data[8] = 77;  // rebuild rate
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlSetProp, 1, 64, {}, p.data).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(read(0, FwCmd::kCtrlGetProp).data[8], 77u);
    // The controller information carries the properties from byte 1536 on, so the same rate
    // appears at byte 1536 + 8 = 1544.
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).data[1536 + 8], 77u);
    // The first value past the limit.
    p.data[8] = 101;
    EXPECT_EQ(dcmd(0, FwCmd::kCtrlSetProp, 1, 64, {}, p.data).status, 3u) << "a rate above 100 % is refused";
}

TEST(SimState, ControllerTimeIsSetAndRead) {
    SimDir dir;
    // The year comes first with its low byte leading: 0xEB, 0x07 is 0x07EB, or 2027. Month, day,
    // hour, minute and second follow in one byte each.
    const std::vector<std::uint8_t> t = {0xEB, 0x07, 1, 2, 3, 4, 5, 0};  // 2027-01-02 03:04:05
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlSetTime, 1, 8, {}, t).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    // Compared to the second: the time read back is the one set, with nothing added for the time
    // passed since.
    EXPECT_EQ(read(0, FwCmd::kCtrlGetTime).data, t);
    std::vector<std::uint8_t> bad = t;
    bad[2] = 13;
    EXPECT_EQ(dcmd(0, FwCmd::kCtrlSetTime, 1, 8, {}, bad).status, 3u) << "month 13";
}

TEST(SimState, ManufacturingDefaultsWriteSurvivesIntoTheNextRun) {
    SimDir dir;
    Reply d = read(0, FwCmd::kCtrlGetMfcDefaults);
    ASSERT_EQ(d.status, 0u);
    // Two bytes of the buffer that the file keeps under keys of their own, so the checks below tie
    // each offset to its name.
    d.data[9] = 55;  // backgroundRate
    d.data[17] = 1;  // alarmDisable
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlSetMfcDefaults, 1, 72, {}, d.data).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    const nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
    EXPECT_EQ(s["controllers"][0]["mfcDefaults"]["backgroundRate"], 55);
    EXPECT_EQ(s["controllers"][0]["mfcDefaults"]["alarmDisable"], 1);
    // The whole buffer is compared, which also covers the bytes that the two named keys do not.
    EXPECT_EQ(read(0, FwCmd::kCtrlGetMfcDefaults).data, d.data) << "the next read returns exactly what was written";
}

TEST(SimState, LogicalDriveNameMustBeStorableText) {
    SimDir dir;
    // Logical drive 0 of the built-in machine ("data", sequence number 2).
    std::vector<std::uint8_t> mbox(12, 0);
    // The target id at byte 0 and the sequence number at byte 2 are given twice, in the mailbox
    // and in the properties, with the same values.
    mbox[0] = 0;
    mbox[2] = 2;
    std::vector<std::uint8_t> props(32, 0);
    props[0] = 0;
    props[2] = 2;
    const char good[] = "R\xC3\xA9sum\xC3\xA9";  // UTF-8 text is kept as it is
    // The name starts at byte 4. The length leaves out the closing zero: 8 bytes for 6 characters,
    // as each é takes two.
    std::memcpy(&props[4], good, sizeof good - 1);
    ASSERT_EQ(dcmd(0, FwCmd::kLdSetProp, 1, 32, mbox, props).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(nlohmann::json::parse(dir.read(dir.state()))["controllers"][0]["logicalDrives"][0]["name"], good);

    const std::string before = dir.read(dir.state());
    std::vector<std::uint8_t> bad = props;
    // 0xE4 opens a three-byte UTF-8 sequence, but the 0xC3 left after it is no continuation byte,
    // so the text is invalid.
    bad[4] = 0xE4;  // a Latin-1 byte: no UTF-8 text
    EXPECT_EQ(dcmd(0, FwCmd::kLdSetProp, 1, 32, mbox, bad).status, 3u);
    EXPECT_EQ(dir.read(dir.state()), before) << "the state is left as it was";
    EXPECT_EQ(library(0, 3, 0, 68).status, 0u) << "and stays usable";
}

TEST(SimState, DamagedStateFileIsRefusedAndKept) {
    struct Case {
        const char* what;
        const char* text;
        const char* detail;
    } cases[] = {
        {"not JSON", "{\"controllers\": [", "parse error"},
        {"wrong type", "{\"controllers\": {}}", "state.controllers must be a list"},
        {"unknown drive state", "{\"controllers\": [{\"drives\": [{\"state\": \"sleepy\"}]}]}",
         "controllers[0].drives[0].state names no drive state"},
        {"negative number", "{\"controllers\": [{\"libId\": -1}]}", "controllers[0].libId must not be negative"},
        {"unknown default", "{\"controllers\": [{\"mfcDefaults\": {\"warpSpeed\": 9}}]}",
         "controllers[0].mfcDefaults.warpSpeed names no manufacturing default"},
        // Records that contradict each other are damage too: a logical drive
        // without spans would read back as optimal with no blocks.
        {"logical drive without span",
         "{\"controllers\": [{\"logicalDrives\": [{\"targetId\": 0, \"raidLevel\": 5}]}]}",
         "controllers[0].logicalDrives[0].spans holds no span"},
        {"span on no array",
         "{\"controllers\": [{\"logicalDrives\": [{\"targetId\": 0, \"spans\": [{\"array\": 9}]}]}]}",
         "controllers[0].logicalDrives[0].spans[0].array names no array: 9"},
        {"array of an unknown drive", "{\"controllers\": [{\"arrays\": [{\"ref\": 0, \"drives\": [5]}]}]}",
         "controllers[0].arrays[0].drives[0] names no drive: 5"},
        {"spare of an unknown drive", "{\"controllers\": [{\"spares\": [{\"deviceId\": 5}]}]}",
         "controllers[0].spares[0].deviceId names no drive: 5"},
        {"one device id twice", "{\"controllers\": [{\"drives\": [{\"deviceId\": 4}, {\"deviceId\": 4}]}]}",
         "controllers[0].drives[1].deviceId repeats device id 4"},
        {"one controller id twice", "{\"controllers\": [{\"libId\": 0}, {\"libId\": 0}]}",
         "controllers[1].libId repeats controller id 0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        dir.write(dir.state(), k.text);
        // Started before the first command, because the message is expected from that one.
        testing::internal::CaptureStderr();
        const std::uint32_t first = library(0, 3, 0, 68).status;
        // The same command again: the refusal has to last, while the message must not be repeated.
        const std::uint32_t second = library(0, 3, 0, 68).status;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, 0x8010u);
        EXPECT_EQ(second, 0x8010u);
        EXPECT_NE(err.find(dir.state()), std::string::npos) << err;
        EXPECT_NE(err.find("is damaged"), std::string::npos) << err;
        EXPECT_NE(err.find(k.detail), std::string::npos) << err;
        // The first and the last occurrence are at the same place, so the phrase occurs once.
        EXPECT_EQ(err.find("is damaged"), err.rfind("is damaged")) << "said once: " << err;
        EXPECT_EQ(dir.read(dir.state()), k.text) << "the file is never replaced";
    }
}

TEST(SimState, StateThatIsNoRegularFileIsRefusedWithoutWaiting) {
    struct Case {
        const char* what;
        const char* kind;
        // A plain function pointer suffices because the lambdas capture nothing. An ASSERT that
        // fails inside one returns from the lambda alone, not from the test.
        void (*make)(const std::string& path);
    } cases[] = {
        {"directory", "a directory", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
        // Read as a file, a FIFO with no writer would hang every command.
        {"FIFO", "a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        // Read as a file, a device never ends or reads as empty.
        {"device", "a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        k.make(dir.state());
        testing::internal::CaptureStderr();
        EXPECT_EQ(library(0, 3, 0, 68).status, 0x8010u);
        const std::string err = testing::internal::GetCapturedStderr();
        // The complete output is compared, so a second message or any other line on stderr fails
        // the case too.
        EXPECT_EQ(err, "tarnsim: the state file " + dir.state() + " is damaged (it is " + k.kind +
                           ", not a regular file); it was left unchanged: repair it, or remove it to start again "
                           "from the built-in machine\n");
        struct stat st;
        // lstat looks at the name itself and does not follow the link to the device.
        ASSERT_EQ(::lstat(dir.state().c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "left as it was";
        // unlink does not remove a directory, so the test takes this one away itself.
        if (S_ISDIR(st.st_mode)) ::rmdir(dir.state().c_str());
    }
}

TEST(SimState, TemporaryFileIsNeverALinkPlantedAtItsName) {
    SimDir dir;
    const std::string victim = dir.state() + ".victim";
    dir.write(victim, "keep");
    // The name the store tries first for its temporary file: the state file's own name, ".tmp."
    // and the process id. Anyone who knows the id can foresee it.
    const std::string planted = dir.state() + ".tmp." + std::to_string(static_cast<long>(::getpid()));
    ASSERT_EQ(::symlink(victim.c_str(), planted.c_str()), 0);

    ASSERT_EQ(library(0, 0, 0, 68).status, 0u) << "the state file is written from the built-in machine";
    // Had the link been opened and written through, the new state would have ended up in this
    // file.
    EXPECT_EQ(dir.read(victim), "keep");
    struct stat st;
    ASSERT_EQ(::lstat(dir.state().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The state file is readable and writable by its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(nlohmann::json::parse(dir.read(dir.state()))["controllers"].size(), 1u);
    ASSERT_EQ(::lstat(planted.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the planted link is left alone";
}

TEST(SimState, MissingDriveMarkerIsNoDamage) {
    SimDir dir;
    // 65535 in an array's drive list marks a row whose drive is missing. Another id without a
    // drive, such as the 5 in the damaged cases, is refused.
    dir.write(dir.state(), R"({"controllers": [{"drives": [{"deviceId": 8, "state": "online"}],
        "arrays": [{"ref": 0, "drives": [8, 65535]}],
        "logicalDrives": [{"targetId": 0, "raidLevel": 1, "spans": [{"array": 0}]}]}]})");
    Reply lds = read(0, FwCmd::kLdGetList);
    ASSERT_EQ(lds.status, 0u);
    // The list begins with the count of logical drives; byte 12 holds the state of the first,
    // where 2 means degraded.
    EXPECT_EQ(u32(lds.data, 0), 1u);
    EXPECT_EQ(lds.data[12], 2u) << "a mirror with one member missing is degraded";
}

TEST(SimState, ConcurrentRunsLeaveAValidFile) {
    SimDir dir;
    // Creates the file before the fork, so that both children start from the same state, with the
    // properties' sequence number at 1.
    ASSERT_EQ(library(0, 0, 0, 68).status, 0u);
    constexpr int kWrites = 40;
    pid_t kids[2];
    for (pid_t& kid : kids) {
        kid = ::fork();
        ASSERT_GE(kid, 0);
        // The child has to leave through _exit: returning would run the parent's cleanup and the
        // rest of the tests a second time. Its exit status is the count of failures, at most 40,
        // which fits into the eight bits a status has.
        if (kid == 0) {
            // The fork copied what the parent had in memory; the child drops it and begins from
            // the file.
            tarnsim::SimStateStore::forgetCache();
            int failures = 0;
            for (int k = 0; k < kWrites; ++k) {
                Reply p = read(0, FwCmd::kCtrlGetProp);
                if (p.status != 0 || dcmd(0, FwCmd::kCtrlSetProp, 1, 64, {}, p.data).status != 0) ++failures;
            }
            ::_exit(failures);
        }
    }
    for (pid_t kid : kids) {
        int status = 0;
        ASSERT_EQ(::waitpid(kid, &status, 0), kid);
        // The exit status means something just for a child that ended normally, not for one killed
        // by a signal, so this is asserted first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
    // Every write bumps the properties' sequence number once: none was lost.
    EXPECT_EQ(s["controllers"][0]["properties"]["seqNum"], 1 + 2 * kWrites);
}

TEST(SimState, AKeptCopyServesOnlyWhileTheFileIsTheOneItCameFrom) {
    SimDir dir;
    using tarnsim::SimStateStore;
    std::string error;
    std::string name;
    {
        SimStateStore store(dir.state());
        ASSERT_TRUE(store.lockAndLoad(error)) << error;
        name = store.machine().controllers.at(0).productName;
        // Kept straight after loading, while the machine still equals the file. After the change
        // below, the copy would hold the wrong name.
        SimStateStore::keepCopy();
        // Changed in memory only, then dropped: the next load takes the
        // copy (the file is unchanged), not the change.
        store.machine().controllers.at(0).productName = "changed in memory";
    }
    SimStateStore::forgetCache();
    {
        SimStateStore store(dir.state());
        ASSERT_TRUE(store.lockAndLoad(error)) << error;
        EXPECT_EQ(store.machine().controllers.at(0).productName, name);
        store.machine().controllers.at(0).productName = "changed in memory";
        // Works while the store is open: machine() gives the restored values at the next use,
        // without another load.
        ASSERT_TRUE(SimStateStore::restoreCopy());
        EXPECT_EQ(store.machine().controllers.at(0).productName, name) << "restoreCopy puts the copy back";
        // A save makes another file: the copy no longer serves.
        store.machine().controllers.at(0).productName = "saved";
        ASSERT_TRUE(store.save(error)) << error;
    }
    SimStateStore::forgetCache();
    {
        SimStateStore store(dir.state());
        ASSERT_TRUE(store.lockAndLoad(error)) << error;
        // Had the old copy been used here, the name would be the one from before the save.
        EXPECT_EQ(store.machine().controllers.at(0).productName, "saved");
    }
    // No copy is left for the tests that follow.
    SimStateStore::forgetCache();
    // With the process's machine just forgotten, keepCopy finds nothing to keep and the earlier
    // copy does not remain either, so restoreCopy reports false.
    SimStateStore::keepCopy();
    EXPECT_FALSE(SimStateStore::restoreCopy());
}
