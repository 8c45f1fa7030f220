// Saving a simulated controller's configuration to a file and writing it
// back, through the RAID manager and the real transport.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CfgwFixtures.h"
#include "CliHarness.h"
#include "FwCommands.h"
#include "RaidManager.h"
#include "SavedCfgFile.h"
#include "TdxDcmd.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "_CV_CONFIG_DATA.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Offset of the configuration block in a saved file. Offsets of array and spare records in the
// tests below are added to it.
constexpr std::uint32_t kCfgAt = SavedCfgFile::kHeaderLength;

int save(RaidManager* manager, const std::string& path) {
    // The manager takes a pointer to non-const characters, so it is given a private copy of the
    // path.
    std::string name = path;
    return manager->saveConfiguration(&name[0]);
}

int restore(RaidManager* manager, const std::string& path) {
    std::string name = path;
    // Filled in by the manager and dropped here; the tests look only at the returned result and at
    // the controller's state.
    int propertiesStatus = 0;
    return manager->restoreConfiguration(&name[0], &propertiesStatus);
}

void clearAll(TdxSimAttach& sim) {
    // A fatal assertion needs a function that returns void, and it leaves only this helper: the
    // calling test would run on after a failure.
    ASSERT_EQ(TdxDcmd::send(sim.controller(0), FwCmd::kCfgClear, 0, 0, 0, nullptr, 0), 0);
}

// Names in the directory besides the simulator's own files.
std::vector<std::string> otherFiles(const std::string& dir) {
    // Used to show that a save leaves nothing behind, such as a partly written file. A directory
    // that cannot be opened gives an empty list.
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    while (dirent* e = d != nullptr ? ::readdir(d) : nullptr) {
        std::string n = e->d_name;
        // The rfind call at position 0 is a prefix test, so names that merely begin with
        // state.json are skipped as well.
        if (n != "." && n != ".." && n.rfind("state.json", 0) != 0 && n != "libtarnlib.so" &&
            n.find(".log") == std::string::npos) {
            names.push_back(n);
        }
    }
    if (d != nullptr) ::closedir(d);
    // readdir gives no fixed order; sorting lets the tests compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SavedCfg, SaveThenClearThenRestoreGivesTheConfigurationBack) {
    clitest::CliRun run;
    clitest::StateBuilder machine = CfgwFixtures::configured();
    // A rate that is later overwritten with 10 on the controller, so that finding 45 at the end
    // can only come from the file.
    machine.set("properties", {{"rebuildRate", 45}});
    run.writeState(machine.json());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    const Bytes before = CfgwFixtures::readConfig(sim.controller(0));
    // Two arrays, two logical drives and one spare. Checking the length first makes sure the round
    // trip covers every kind of record.
    ASSERT_EQ(before.size(), _CV_CONFIG_DATA::packedLength(2, 2, 1));

    ASSERT_EQ(save(manager, run.path("saved.cfg")), 0);
    const Bytes file = CfgwFixtures::readBytes(run.path("saved.cfg"));
    // The block is stored as read from the controller, with 88 bytes of header before it and 64
    // bytes of properties after it.
    ASSERT_EQ(file.size(), before.size() + 152);
    EXPECT_EQ(Bytes(file.begin() + kCfgAt, file.begin() + kCfgAt + before.size()), before);
    EXPECT_EQ(file[kCfgAt + before.size() + 8], 45);  // rebuildRate of the saved properties
    struct stat st;
    ASSERT_EQ(::stat(run.path("saved.cfg").c_str(), &st), 0);
    // The mask keeps the permission bits: the file is readable and writable by its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(otherFiles(run.dir()), (std::vector<std::string>{"saved.cfg"}));

    clearAll(sim);
    // Starts from the state after the clear, so the empty configuration is kept. The journal is
    // switched on only now, so that the counts below are about the restore and not the save or the
    // clear.
    run.writeState([&] {
        nlohmann::json s = run.state();
        s["controllers"][0]["properties"]["rebuildRate"] = 10;
        s["journal"] = true;
        return s;
    }());
    // 32 bytes is the head of the structure with no records after it: the clear worked, and the
    // restore starts from nothing.
    ASSERT_EQ(CfgwFixtures::readConfig(sim.controller(0)).size(), 32u);

    ASSERT_EQ(restore(manager, run.path("saved.cfg")), 0);
    const Bytes after = CfgwFixtures::readConfig(sim.controller(0));
    EXPECT_EQ(CfgwFixtures::comparable(after), CfgwFixtures::comparable(before))
        << CfgwFixtures::firstDifference(CfgwFixtures::comparable(after), CfgwFixtures::comparable(before));
    // One entry in the list means that the whole configuration went out in a single command of its
    // full length.
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgAdd),
              (std::vector<std::uint32_t>{static_cast<std::uint32_t>(before.size())}));
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlSetProp), 1);
    EXPECT_EQ(run.state()["controllers"][0]["properties"]["rebuildRate"], 45);
}

TEST(SavedCfg, RestoreTakesSequenceNumbersFromTheTargetController) {
    clitest::CliRun run;
    run.writeState(CfgwFixtures::configured().json());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(save(manager, run.path("saved.cfg")), 0);
    clearAll(sim);
    // Each drive's sequence number moves on; the saved ones are stale.
    nlohmann::json s = run.state();
    // Gives each drive a number derived from its id, for example 63 for drive 23, after the file
    // has been written.
    for (auto& d : s["controllers"][0]["drives"]) d["seqNum"] = 40 + d["deviceId"].get<int>();
    run.writeState(s);
    // Success here depends on the restore replacing the file's sequence numbers with those the
    // controller reports now.
    ASSERT_EQ(restore(manager, run.path("saved.cfg")), 0);
    const Bytes after = CfgwFixtures::readConfig(sim.controller(0));
    EXPECT_EQ(after.size(), _CV_CONFIG_DATA::packedLength(2, 2, 1));
}

// Files a restore must refuse before it sends anything that changes the
// controller.
TEST(SavedCfg, DamagedFilesAreRefusedWithNothingWritten) {
    const Bytes good = CfgwFixtures::readBytes(CfgwFixtures::dataFile("configured.cfg"));
    // The cases below patch fixed offsets, which are right only for a fixture with two arrays, two
    // logical drives and one spare.
    ASSERT_EQ(good.size(), _CV_CONFIG_DATA::packedLength(2, 2, 1) + 152);
    // Rewrites the checksum at byte 44 over the length stored at byte 40, so that the cases naming
    // an absent drive pass the file checks and are refused for the drive itself.
    auto reseal = [](Bytes& f) {
        std::uint32_t len = 0;
        std::memcpy(&len, f.data() + 40, 4);
        const std::uint32_t sum = SavedCfgFile::checksum(f.data() + kCfgAt, len);
        std::memcpy(f.data() + 44, &sum, 4);
    };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
    } cases[] = {
        {"one byte short", [](Bytes& f) { f.pop_back(); }},
        {"one byte long", [](Bytes& f) { f.push_back(0); }},
        {"bad signature", [](Bytes& f) { f[8] = 'X'; }},
        {"bad checksum", [](Bytes& f) { f[44] ^= 0x80; }},
        {"a member drive this controller does not have",
         [&](Bytes& f) {
             const std::uint16_t absent = 40;
             // Within the block: 32 for the head, 288 to pass array 0, 32 to reach array 1's
             // entries and 8 to pass entry 0, which is 360.
             std::memcpy(f.data() + kCfgAt + 32 + 288 + 32 + 8, &absent, 2);  // array 1, entry 1
             reseal(f);
         }},
        {"a spare this controller does not have",
         [&](Bytes& f) {
             const std::uint16_t absent = 41;
             // The spare follows both arrays and both logical drives: 32 + 576 + 512 = 1120 in the
             // block.
             std::memcpy(f.data() + kCfgAt + 32 + 2 * 288 + 2 * 256, &absent, 2);
             reseal(f);
         }},
    };
    for (const Case& c : cases) {
        // Each case gets its own simulated controller and journal, so a command sent in one case
        // cannot be counted in another.
        clitest::CliRun run;
        clitest::StateBuilder machine = CfgwFixtures::blank();
        run.writeState([&] {
            nlohmann::json s = machine.json();
            s["journal"] = true;
            return s;
        }());
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        Bytes file = good;
        c.change(file);
        CfgwFixtures::writeBytes(run.path("bad.cfg"), file);
        const int rc = restore(manager, run.path("bad.cfg"));
        // Either refusal will do: the file itself was not accepted, or its contents do not fit
        // this controller.
        EXPECT_TRUE(rc == RaidManager::kCfgFileNotSaved || rc == RaidManager::kCfgConflict) << c.what << ": " << rc;
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgAdd), 0) << c.what;
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlSetProp), 0) << c.what;
        // Spinning drives up also changes the controller, so it must not happen before the file
        // has been accepted.
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kPdSpinUp), 0) << c.what;
        EXPECT_EQ(CfgwFixtures::readConfig(sim.controller(0)).size(), 32u) << c.what;
    }
}

TEST(SavedCfg, GoodFixtureRestoresOntoBlankDrives) {
    clitest::CliRun run;
    run.writeState(CfgwFixtures::blank().json());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    const Bytes good = CfgwFixtures::readBytes(CfgwFixtures::dataFile("configured.cfg"));
    ASSERT_EQ(restore(manager, CfgwFixtures::dataFile("configured.cfg")), 0);
    const Bytes after = CfgwFixtures::readConfig(sim.controller(0));
    // What was saved, cut out of the file: everything between the 88-byte header and the 64 bytes
    // of properties.
    const Bytes saved(good.begin() + kCfgAt, good.end() - 64);
    EXPECT_EQ(CfgwFixtures::comparable(after), CfgwFixtures::comparable(saved))
        << CfgwFixtures::firstDifference(CfgwFixtures::comparable(after), CfgwFixtures::comparable(saved));
}

TEST(SavedCfg, MissingMemberIsWrittenBackAsMissing) {
    clitest::CliRun run;
    run.writeState(CfgwFixtures::blank().json());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    Bytes file = CfgwFixtures::readBytes(CfgwFixtures::dataFile("configured.cfg"));
    // Array 1's second member (drive 23) was missing when the file was saved.
    const std::uint16_t missing = 0xFFFF;
    // Entry 1 of array 1, at 360 in the block. The id 0xFFFF marks a member that is not there.
    std::memcpy(file.data() + kCfgAt + 32 + 288 + 32 + 8, &missing, 2);
    std::uint32_t len = 0;
    std::memcpy(&len, file.data() + 40, 4);
    // The patch changes the block's words but not its length, so only the checksum has to be
    // renewed for the file to be accepted.
    const std::uint32_t sum = SavedCfgFile::checksum(file.data() + kCfgAt, len);
    std::memcpy(file.data() + 44, &sum, 4);
    CfgwFixtures::writeBytes(run.path("missing.cfg"), file);
    ASSERT_EQ(restore(manager, run.path("missing.cfg")), 0);
    const nlohmann::json c = run.state()["controllers"][0];
    // The gap stays in its place as 65535 (0xFFFF); drive 24 is not moved up to fill it.
    EXPECT_EQ(c["arrays"][1]["drives"], (std::vector<int>{22, 65535, 24}));
    // Drive 23 must not be drawn into the array just because it sits in the machine: it stays
    // unconfigured.
    for (const auto& d : c["drives"]) {
        if (d["deviceId"] == 23) {
            EXPECT_EQ(d["state"], "unconfigured-good");
        }
    }
}

TEST(SavedCfg, EmptyConfigurationFileRestores) {
    clitest::CliRun run;
    run.writeState([] {
        nlohmann::json s = CfgwFixtures::blank().json();
        s["journal"] = true;
        return s;
    }());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    const Bytes empty = CfgwFixtures::readBytes(CfgwFixtures::dataFile("empty.cfg"));
    // 768 is a 616-byte block plus the 152 bytes of header and properties.
    ASSERT_EQ(empty.size(), 768u);
    ASSERT_EQ(restore(manager, CfgwFixtures::dataFile("empty.cfg")), 0);
    // All 616 saved bytes are sent, although they describe no arrays. Reading back afterwards
    // gives only the 32-byte head.
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgAdd), (std::vector<std::uint32_t>{616}));
    EXPECT_EQ(CfgwFixtures::readConfig(sim.controller(0)).size(), 32u);
}

TEST(SavedCfg, SaveRefusesTargetsThatAreNotRegularFiles) {
    clitest::CliRun run;
    run.writeState(CfgwFixtures::configured().json());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);

    // Three targets a save must turn down: a directory, a symbolic link even when it leads to a
    // regular file, and a path whose directory does not exist.
    ASSERT_EQ(::mkdir(run.path("adir").c_str(), 0700), 0);
    EXPECT_EQ(save(manager, run.path("adir")), RaidManager::kCfgFileNotWritten);
    run.writeFile("victim", "keep me");
    ASSERT_EQ(::symlink(run.path("victim").c_str(), run.path("link").c_str()), 0);
    EXPECT_EQ(save(manager, run.path("link")), RaidManager::kCfgFileNotWritten);
    // The link was not followed: the file behind it keeps its contents.
    EXPECT_EQ(run.readFile("victim"), "keep me");
    EXPECT_EQ(save(manager, run.path("nodir/saved.cfg")), RaidManager::kCfgFileNotWritten);
    // Only what the test itself made is there, so none of the refused saves left a file behind.
    EXPECT_EQ(otherFiles(run.dir()), (std::vector<std::string>{"adir", "link", "victim"}));
    // A regular file is replaced whole.
    run.writeFile("old.cfg", "old contents");
    EXPECT_EQ(save(manager, run.path("old.cfg")), 0);
    // The length is exactly that of a full save, so nothing of the old contents remains at the
    // end.
    EXPECT_EQ(CfgwFixtures::readBytes(run.path("old.cfg")).size(), _CV_CONFIG_DATA::packedLength(2, 2, 1) + 152);
}

TEST(SavedCfg, FailedSaveLeavesTheOldFileUntouched) {
    clitest::CliRun run;
    run.writeState(CfgwFixtures::configured().json());
    // Makes the command that reads the controller's properties fail with status 12. A save needs
    // those properties, so it cannot complete.
    run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetProp), 12);
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    run.writeFile("old.cfg", "old contents");
    // The controller's own status comes back unchanged, not as kCfgFileNotWritten, because the
    // failure was not in writing the file.
    EXPECT_EQ(save(manager, run.path("old.cfg")), 12);
    EXPECT_EQ(run.readFile("old.cfg"), "old contents");
    EXPECT_EQ(otherFiles(run.dir()), (std::vector<std::string>{"old.cfg"}));
}

}  // namespace
