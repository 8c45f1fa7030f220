// The process's one machine, changed in place: a command that saves nothing
// leaves it as the state file has it, a failed save keeps nothing of the
// command, and a file replaced by someone else is read again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "OpcodeTables.h"
#include "SimLibrary.h"
#include "SimModelJson.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

using namespace simtest;

namespace {

// The machine the process holds now, as the state file would hold it.
nlohmann::json processMachine() {
    tarnsim::SimStateStore store(tarnsim::SimStateStore::defaultPath());
    std::string error;
    EXPECT_TRUE(store.lockAndLoad(error)) << error;
    return tarnsim::machineToJson(store.machine());
}

struct Identity {
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {0, 0};
    bool operator==(const Identity& o) const {
        return ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

Identity identityOf(const std::string& path) {
    struct stat st;
    Identity id;
    if (::stat(path.c_str(), &st) == 0) {
        id.ino = st.st_ino;
        id.size = st.st_size;
        id.mtime = st.st_mtim;
    }
    return id;
}

}  // namespace

// Every firmware command of the shared list, with a zeroed mailbox and
// buffer, in list order: each one that leaves the file unwritten (a read, a
// refused change) must leave the process's machine unchanged too, or its
// change would reach the file with a later command's save. On the built-in
// machine, and on one whose consistency check runs without the clock's mark
// (a state written by hand: each command marks it afresh, which is no
// change).
class SimStoreInPlaceCommands : public testing::TestWithParam<bool> {};

TEST_P(SimStoreInPlaceCommands, ACommandThatSavesNothingChangesNothing) {
    SimDir dir;
    ASSERT_EQ(library(0, 0, 0, 68).status, 0u);
    if (GetParam()) {
        nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
        s["controllers"][0]["logicalDrives"][0]["operations"] = {{"cc", 100}};
        s["controllers"][0].erase("operationsMovedAt");
        dir.write(dir.state(), s.dump(2));
    }
    unsigned unwritten = 0;
    for (const FwCmd::Command& c : FwCmd::kCommands) {
        if (!OpcodeTables::findDcmd(c.opcode) && !OpcodeTables::findPrivate(c.opcode)) continue;
        const nlohmann::json before = processMachine();
        const Identity file = identityOf(dir.state());
        read(0, c.opcode);
        if (!(identityOf(dir.state()) == file)) continue;
        ++unwritten;
        EXPECT_EQ(processMachine(), before) << c.name;
    }
    EXPECT_GT(unwritten, 100u);
}

INSTANTIATE_TEST_SUITE_P(Machines, SimStoreInPlaceCommands, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "RunningCheckWithoutMark" : "BuiltIn");
                         });

// A change whose save fails is not kept: the next command answers from the
// file as it was.
TEST(SimStoreInPlace, AFailedSaveKeepsNothingOfTheCommand) {
    SimDir dir;
    Reply props = read(0, FwCmd::kCtrlGetProp);
    ASSERT_EQ(props.status, 0u);
    const std::uint8_t rate = props.data[8];  // the rebuild rate
    // Every name the temporary file could take is taken.
    const std::string stem = dir.state() + ".tmp." + std::to_string(static_cast<long>(::getpid()));
    for (int k = 0; k < 100; ++k) ASSERT_EQ(::mkdir((k ? stem + "." + std::to_string(k) : stem).c_str(), 0700), 0);
    std::vector<std::uint8_t> changed = props.data;
    changed[8] = static_cast<std::uint8_t>(rate == 30 ? 40 : 30);
    EXPECT_EQ(dcmd(0, FwCmd::kCtrlSetProp, 1, 64, {}, changed).status, tarnsim::kLibStateUnavailable);
    for (int k = 0; k < 100; ++k) ::rmdir((k ? stem + "." + std::to_string(k) : stem).c_str());
    Reply after = read(0, FwCmd::kCtrlGetProp);
    ASSERT_EQ(after.status, 0u);
    EXPECT_EQ(after.data[8], rate);
}

// A command refused without a save keeps nothing it changed before it was
// refused: the change here stands for a handler's half-made one.
TEST(SimStoreInPlace, ARefusedCommandKeepsNothingOfWhatItChanged) {
    SimDir dir;
    ASSERT_EQ(library(0, 0, 0, 68).status, 0u);
    {
        tarnsim::SimStateStore store(tarnsim::SimStateStore::defaultPath());
        std::string error;
        ASSERT_TRUE(store.lockAndLoad(error)) << error;
        store.machine().controllers[0].drives.pop_back();
    }
    EXPECT_EQ(read(7, FwCmd::kPdGetList).status, static_cast<std::uint32_t>(tarnsim::kLibInvalidController));
    Reply list = read(0, FwCmd::kPdGetList);
    ASSERT_EQ(list.status, 0u);
    EXPECT_EQ(u32(list.data, 4), 9u);
}

// Someone else's file at the state file's name is read again, without the
// process being told.
TEST(SimStoreInPlace, AReplacedFileIsReadAgain) {
    SimDir dir;
    ASSERT_EQ(library(0, 0, 0, 68).status, 0u);
    Reply list = read(0, FwCmd::kPdGetList);
    ASSERT_EQ(list.status, 0u);
    EXPECT_EQ(u32(list.data, 4), 9u) << "the built-in drives and enclosure";
    dir.write(dir.state(),
              R"({"controllers": [{"libId": 0, "drives": [{"deviceId": 3, "state": "unconfigured-good"}]}]})");
    list = read(0, FwCmd::kPdGetList);
    ASSERT_EQ(list.status, 0u);
    EXPECT_EQ(u32(list.data, 4), 1u);
}
