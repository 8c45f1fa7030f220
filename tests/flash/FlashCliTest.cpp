// -AdpFwFlash through the real program and the simulated controller: a good
// image is sent whole and the next run shows its version; each refusal
// gives its message and leaves the controller's firmware as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "ImageBuilder.h"

namespace {

using flashtest::ImageBuilder;

const clitest::GoldenFile kGolden(FLASH_GOLDEN_DIR);

// The built-in controller runs 3.140.05-2170 of package 12.4.0-0031.
std::string newerImage(std::uint32_t blocks = 2) { return ImageBuilder(blocks).app("3.150.00-2300", "12.5.0-0007").str(); }

nlohmann::json flashState(const nlohmann::json& flash) {
    return clitest::StateBuilder().controller(0).set("flash", flash).json();
}

struct FlashCase {
    const char* golden;
    std::string image;                // written as fw.rom ("" for no file)
    std::vector<std::string> options;  // between the file and the adapter
    nlohmann::json state;             // null: the built-in machine
    const char* failOpcode;
    std::uint32_t failStatus;
    int exitCode;
    bool flashed;                     // the controller took the image
};

std::string withVersion(const std::string& version) { return ImageBuilder(2).app(version).str(); }
std::string wrongFamily() {
    ImageBuilder b(2);
    ImageBuilder::Header h;
    h.checkWord = 0x31525643u;  // "CVR1": a family of another controller
    h.flashSize = 131072;
    h.version = "3.150.00-2300";
    return b.header(h).str();
}

const FlashCase kCases[] = {
    {"flash-good.txt", newerImage(), {}, nullptr, nullptr, 0, 0, true},
    {"flash-resetnow.txt", newerImage(), {"-ResetNow"}, flashState({{"resetNow", true}}), nullptr, 0, 0, true},
    {"flash-resetnow-unsupported.txt", newerImage(), {"-ResetNow"}, nullptr, nullptr, 0, 1, false},
    {"flash-resetnow-not-allowed.txt", newerImage(), {"-ResetNow"}, flashState({{"resetNow", true}}), "0x010F0300",
     105, 105, false},
    {"flash-wrong-size.txt", ImageBuilder(1, 1).app("3.150.00-2300").str(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-no-header.txt", ImageBuilder(2).str(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-no-header.txt", ImageBuilder(2).str(), {"-NoSigChk"}, nullptr, nullptr, 0, 17, false},
    {"flash-wrong-family.txt", wrongFamily(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-same-version.txt", withVersion("3.140.05-2170"), {}, nullptr, nullptr, 0, 1, false},
    {"flash-older-package.txt", ImageBuilder(2).app("3.150.00-2300", "12.3.9-0001").str(), {}, nullptr, nullptr, 0,
     1, false},
    {"flash-older-forced.txt", ImageBuilder(2).app("3.100.00-1000").str(), {"-NoVerChk"}, nullptr, nullptr, 0, 0,
     true},
    // Unchecked by the program, the image is still refused by the controller.
    {"flash-unchecked.txt", ImageBuilder(2).str(), {"-NoSigChk", "-NoVerChk"}, nullptr, nullptr, 0, 17, false},
    {"flash-unchecked-older.txt", withVersion("1.0"), {"-NoSigChk", "-NoVerChk"}, nullptr, nullptr, 0, 0, true},
    {"flash-busy.txt", newerImage(), {}, nullptr, "0x010F0100", 15, 15, false},
    {"flash-alloc.txt", newerImage(), {}, nullptr, "0x010F0100", 14, 14, false},
    {"flash-download-fails.txt", newerImage(), {}, nullptr, "0x010F0200", 17, 17, false},
    {"flash-write-fails.txt", newerImage(), {}, nullptr, "0x010F0300", 17, 17, false},
    {"flash-no-file.txt", "", {}, nullptr, nullptr, 0, 17, false},
    {"flash-no-file-type1.txt", "", {"-FWTYPE", "1"}, nullptr, nullptr, 0, 1, false},
    {"flash-bad-type.txt", newerImage(), {"-FWTYPE", "2"}, nullptr, nullptr, 0, 1, false},
    {"flash-progress.txt", newerImage(32), {}, nullptr, nullptr, 0, 0, true},
};

class Flash : public ::testing::TestWithParam<FlashCase> {};

TEST_P(Flash, ChecksSendsAndReportsTheImage) {
    const FlashCase& c = GetParam();
    clitest::CliRun run;
    if (!c.state.is_null()) run.writeState(c.state);
    if (!c.image.empty()) run.writeFile("fw.rom", c.image);
    if (c.failOpcode != nullptr) run.injectStatus(c.failOpcode, c.failStatus);
    std::vector<std::string> args{"-AdpFwFlash", "-f", "fw.rom"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("-a0");
    clitest::Result r = run.run(args);
    kGolden.expect(r.out, c.golden);
    EXPECT_EQ(r.exitCode, c.exitCode);
    const nlohmann::json ctrl = run.state().at("controllers").at(0);
    EXPECT_FALSE(ctrl.contains("flash") && ctrl["flash"].value("transferOpen", false)) << "no transfer left open";
    const bool newVersion = ctrl.value("firmwareVersion", "") != "3.140.05-2170";
    if (!c.flashed) {
        EXPECT_FALSE(newVersion) << "the firmware is as it was";
    }
    EXPECT_EQ(ctrl.contains("flash") ? ctrl["flash"].value("flashes", 0) : 0, c.flashed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Flash, Flash, ::testing::ValuesIn(kCases), clitest::goldenCaseName<FlashCase>);

TEST(FlashImage, TheNextRunShowsTheNewVersion) {
    clitest::CliRun run;
    run.writeFile("fw.rom", newerImage());
    ASSERT_EQ(run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"}).exitCode, 0);
    const clitest::Result info = run.run({"-AdpAllInfo", "-a0"});
    EXPECT_NE(info.out.find("FW Package Build: 12.5.0-0007\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("FW Version         : 3.150.00-2300\n"), std::string::npos) << info.out;
    // The same image again is no newer than what the controller runs.
    const clitest::Result again = run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"});
    EXPECT_EQ(again.exitCode, 1);
}

TEST(FlashImage, TheImageIsSentWholeInOrder) {
    clitest::CliRun run;
    run.writeFile("fw.rom", newerImage(3));
    run.enableJournal();
    ASSERT_EQ(run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"}).exitCode, 0);
    std::vector<std::string> chunks;
    std::vector<std::string> flow;
    for (const nlohmann::json& j : run.journal()) {
        const std::string op = j.value("opcode", "");
        if (op.compare(0, 6, "0x010F") != 0) continue;
        flow.push_back(op);
        if (op == "0x010F0200") chunks.push_back(j.value("mbox", "").substr(0, 11));
    }
    const std::vector<std::string> offsets{"00 00 00 00", "00 80 00 00", "00 00 01 00", "00 80 01 00",
                                           "00 00 02 00", "00 80 02 00"};
    EXPECT_EQ(chunks, offsets);
    ASSERT_GE(flow.size(), 3u);
    EXPECT_EQ(flow.front(), "0x010F0400") << "a transfer an earlier run left open is closed first";
    EXPECT_EQ(flow[1], "0x010F0100");
    EXPECT_EQ(flow.back(), "0x010F0300");
}

TEST(FlashImage, ALinkIsNotFollowed) {
    clitest::CliRun run;
    run.writeFile("real.rom", newerImage());
    ASSERT_EQ(::symlink("real.rom", run.path("fw.rom").c_str()), 0);
    const clitest::Result r = run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"});
    EXPECT_EQ(r.exitCode, 17);
    EXPECT_NE(r.out.find("ERROR: Failed to open file fw.rom.\n"), std::string::npos) << r.out;
}

}  // namespace
