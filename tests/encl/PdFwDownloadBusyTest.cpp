// The processor run in-process: the prepare command's busy answers, so that
// the pause between attempts can be counted instead of slept, and images
// that change while the pieces go out, changed between two pieces.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "EnclSlotId.h"
#include "PdFwDownloadPo.h"
#include "PdRawFwDwnLdCp.h"
#include "PrmType.h"
#include "RaidLists.h"
#include "ScreenCapture.h"
#include "TdxDataProvider.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

namespace {

// Drive 8 (252:0) of the built-in machine expecting `image` in `file`.
void expectImage(clitest::CliRun& run, const std::string& file, const std::string& image,
                 std::vector<unsigned> prepareAnswers = {}) {
    run.writeFile(file, image);
    nlohmann::json state = run.state();
    for (nlohmann::json& d : state["controllers"][0]["drives"]) {
        if (d["deviceId"] == 8) {
            d["firmware"] = {{"imageFile", run.path(file)}, {"newRevision", "ZR01"}};
            if (!prepareAnswers.empty()) d["firmware"]["prepareAnswers"] = prepareAnswers;
        }
    }
    run.writeState(state);
}

nlohmann::json drive8(const clitest::CliRun& run) {
    const nlohmann::json state = run.state();
    for (const nlohmann::json& d : state["controllers"][0]["drives"])
        if (d["deviceId"] == 8) return d;
    return nlohmann::json();
}

void watchPassThrough();

// -PdFwDownload -PhysDrv [252:0] -f <file> -a0 on the simulated machine;
// the result, and the screen in `out`.
int download(clitest::CliRun& run, const std::string& file, std::string* out) {
    TdxSimAttach sim(run);
    EXPECT_GE(sim.count(), 1u);
    watchPassThrough();
    EnclSlotIdList* targets = new EnclSlotIdList(1);
    targets->add(new EnclSlotId(252, 0));
    ScreenCapture screen;
    CpController cp(sim.controller(0), new PdFwDownloadPo(TOKEN_PDFWDOWNLOAD, false, false, false, targets,
                                                          string(run.path(file).c_str()), 7, false, 0));
    const int result = cp.process();
    *out = screen.text();
    return result;
}

std::vector<unsigned> gPauses;

void countPause(unsigned seconds) { gPauses.push_back(seconds); }

struct BusyCase {
    unsigned busy;
    int result;
    unsigned pauses;
    bool downloaded;
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.busy << " busy answers"; }

const BusyCase kCases[] = {
    {1, 0, 1, true},
    {6, 0, 6, true},
    // Seven attempts at most; no pause after the last.
    {7, 50, 6, false},
};

class BusyPrepare : public ::testing::TestWithParam<BusyCase> {
protected:
    void SetUp() override { PdRawFwDwnLdCp::pause_ = &countPause; }
    void TearDown() override { PdRawFwDwnLdCp::pause_ = saved_; }

    PdRawFwDwnLdCp::PauseFunction saved_ = PdRawFwDwnLdCp::pause_;
};

TEST_P(BusyPrepare, RetriesWithPauses) {
    const BusyCase& c = GetParam();
    gPauses.clear();
    clitest::CliRun run;
    expectImage(run, "fw.bin", std::string(1000, 'x'), std::vector<unsigned>(c.busy, 50));

    std::string out;
    const int result = download(run, "fw.bin", &out);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(gPauses, std::vector<unsigned>(c.pauses, PdRawFwDwnLdCp::kBusyPauseSeconds));
    std::string expected;
    for (unsigned k = 0; k < c.busy; ++k) expected += "\nMicroCode Update is already in progress. Please wait...";
    if (c.result == 50) {
        expected +=
            "\nMicroCode Update is already in progress. try again later\n"
            "Firmware Download on Device at Enclosure - 252, Slot - 0 in Adapter 0 Failed \n";
    } else {
        expected += "\n";
    }
    EXPECT_EQ(out, expected);
    EXPECT_EQ(drive8(run)["revision"] == "ZR01", c.downloaded);
}

INSTANTIATE_TEST_SUITE_P(Answers, BusyPrepare, ::testing::ValuesIn(kCases));

// What the test does to the image after each pass-through command it sees
// (given the number of commands so far); nothing when empty.
std::function<void(unsigned)> gAfterCommand;
unsigned gCommands = 0;

unsigned short watchedPassThrough(DpParams* params) {
    const int status = TdxDataProvider::getInstance(0xFF)->executeDcdb(params);
    ++gCommands;
    if (gAfterCommand) gAfterCommand(gCommands);
    return TdxDataProvider::toStatus16(status);
}

// Puts watchedPassThrough in front of the transport's pass-through, once the
// simulated library is there (once per process: the provider lives as long
// as the process).
void watchPassThrough() {
    static const bool watched = [] {
        TdxDataProvider::getInstance(0xFF)->registerExecuteMethod(
            DCDBPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, &watchedPassThrough));
        return true;
    }();
    (void)watched;
}

std::string pattern(std::size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed) & 0xFF);
    return s;
}

std::string hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

struct ImageChange {
    const char* name;
    std::function<void(clitest::CliRun&, const std::string& path)> change;
};

void PrintTo(const ImageChange& c, std::ostream* os) { *os << c.name; }

const ImageChange kImageChanges[] = {
    {"shrinks", [](clitest::CliRun&, const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 40000), 0); }},
    {"grows",
     [](clitest::CliRun&, const std::string& path) {
         std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100, 'g');
     }},
    {"replaced",
     [](clitest::CliRun& run, const std::string& path) {
         run.writeFile("fw.new", pattern(70000, 7));
         ASSERT_EQ(std::rename(run.path("fw.new").c_str(), path.c_str()), 0);
     }},
};

class ImageChangedDuringTheDownload : public ::testing::TestWithParam<ImageChange> {
protected:
    void TearDown() override { gAfterCommand = nullptr; }
};

// The image changes after the first of its three pieces went out: the
// download ends with a message before the next piece, and the drive has
// received only what the prepare announced, taken from the image it
// announced.
TEST_P(ImageChangedDuringTheDownload, EndsBeforeTheNextPiece) {
    const ImageChange& c = GetParam();
    clitest::CliRun run;
    const std::string original = pattern(70000, 0);
    expectImage(run, "fw.bin", original);
    run.enableJournal();
    gCommands = 0;
    const std::string path = run.path("fw.bin");
    gAfterCommand = [&](unsigned n) {
        if (n == 1) c.change(run, path);
    };
    std::string out;
    const int result = download(run, "fw.bin", &out);
    gAfterCommand = nullptr;

    EXPECT_EQ(result, -1);
    EXPECT_EQ(out, "\nERROR: The firmware image " + path + " changed during the download.\n" +
                       "Firmware Download on Device at Enclosure - 252, Slot - 0 in Adapter 0 Failed \n");
    EXPECT_EQ(gCommands, 1u);
    unsigned prepares = 0;
    for (const nlohmann::json& e : run.journal()) prepares += e.value("opcode", std::string()) == "0x01130200";
    EXPECT_EQ(prepares, 1u);
    const nlohmann::json d = drive8(run);
    EXPECT_EQ(d["firmware"]["announcedSize"], 70000);
    EXPECT_EQ(d["firmware"]["announcedCommands"], 3);
    EXPECT_TRUE(d["firmware"]["received"] == hex(original.substr(0, 32768))) << "not the first piece of the image";
    EXPECT_EQ(d["firmware"].value("result", std::string()), "");
    EXPECT_EQ(d["revision"], "TA04");
}

INSTANTIATE_TEST_SUITE_P(Changes, ImageChangedDuringTheDownload, ::testing::ValuesIn(kImageChanges),
                         [](const ::testing::TestParamInfo<ImageChange>& i) { return std::string(i.param.name); });

}  // namespace
