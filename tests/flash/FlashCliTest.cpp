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
std::string newerImage(std::uint32_t blocks = 2) {
    return ImageBuilder(blocks).app("3.150.00-2300", "12.5.0-0007").str();
}

nlohmann::json flashState(const nlohmann::json& flash) {
    return clitest::StateBuilder().controller(0).set("flash", flash).json();
}

struct FlashCase {
    const char* golden;
    std::string image;                 // written as fw.rom ("" for no file)
    std::vector<std::string> options;  // between the file and the adapter
    nlohmann::json state;              // null: the built-in machine
    const char* failOpcode;
    std::uint32_t failStatus;
    int exitCode;
    bool flashed;  // the controller took the image
};

void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.golden; }

// Cache-backup module images need not be whole blocks; the built-in
// module runs 1.07. Only a cache-offload module (battery type 6) has
// firmware of its own; the built-in battery pack (type 2) has none.
std::string moduleImage(const std::string& version) { return ImageBuilder(1, 100).module(version).str(); }
const std::vector<std::string> kModule{"-FWTYPE", "1"};
nlohmann::json noBattery() { return clitest::StateBuilder().controller(0).set("battery", {{"present", false}}).json(); }
nlohmann::json offloadModule() { return clitest::StateBuilder().controller(0).set("battery", {{"type", 6}}).json(); }
// The built-in machine with a cache-offload module of another version.
nlohmann::json moduleRuns(const std::string& version) {
    nlohmann::json machine = clitest::builtInMachine();
    machine["controllers"][0]["battery"]["type"] = 6;
    machine["controllers"][0]["battery"]["moduleVersion"] = version;
    return machine;
}

std::string withVersion(const std::string& version) { return ImageBuilder(2).app(version).str(); }
std::string wrongFamily() {
    ImageBuilder b(2);
    ImageBuilder::Header h;
    h.checkWord = 0x31525643u;  // "CVR1": a family of another controller
    h.flashSize = 131072;
    h.version = "3.150.00-2300";
    return b.header(h).str();
}

// Images whose components do not fill the file exactly: a copy cut short
// (the header's size is twice the file's), a component that overlaps the
// next header, and bytes (17 MiB of zeros) after the last component.
std::string cutShort() {
    ImageBuilder b(2);
    ImageBuilder::Header h;
    h.flashSize = 4 * 65536;
    h.version = "3.150.00-2300";
    h.environment = {"PACKAGE=12.5.0-0007"};
    return b.header(h).str();
}
std::string overlapping() {
    ImageBuilder b(3);
    ImageBuilder::Header first;
    first.version = "3.150.00-2300";
    ImageBuilder::Header second;
    second.at = 2 * 65536;
    second.name = "BIOS";
    return b.header(first).header(second).str();
}
std::string trailingBytes(std::uint32_t extraBlocks = 272) {
    ImageBuilder b(2 + extraBlocks);
    ImageBuilder::Header h;
    h.flashSize = 2 * 65536;
    h.version = "3.150.00-2300";
    return b.header(h).str();
}
std::string moduleWithSize(std::uint32_t extraBytes, std::uint32_t flashSize) {
    ImageBuilder b(1, extraBytes);
    ImageBuilder::Header h;
    h.name = "QVMC";
    h.flashSize = flashSize;
    h.version = "1.10";
    return b.header(h).str();
}

const FlashCase kCases[] = {
    {"flash-good.txt", newerImage(), {}, nullptr, nullptr, 0, 0, true},
    {"flash-resetnow.txt", newerImage(), {"-ResetNow"}, flashState({{"resetNow", true}}), nullptr, 0, 0, true},
    {"flash-resetnow-unsupported.txt", newerImage(), {"-ResetNow"}, nullptr, nullptr, 0, 1, false},
    {"flash-resetnow-not-allowed.txt",
     newerImage(),
     {"-ResetNow"},
     flashState({{"resetNow", true}}),
     "0x010F0300",
     105,
     105,
     false},
    {"flash-wrong-size.txt", ImageBuilder(1, 1).app("3.150.00-2300").str(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-no-header.txt", ImageBuilder(2).str(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-no-header.txt", ImageBuilder(2).str(), {"-NoSigChk"}, nullptr, nullptr, 0, 17, false},
    {"flash-wrong-family.txt", wrongFamily(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-same-version.txt", withVersion("3.140.05-2170"), {}, nullptr, nullptr, 0, 1, false},
    {"flash-older-package.txt",
     ImageBuilder(2).app("3.150.00-2300", "12.3.9-0001").str(),
     {},
     nullptr,
     nullptr,
     0,
     1,
     false},
    {"flash-older-forced.txt", ImageBuilder(2).app("3.100.00-1000").str(), {"-NoVerChk"}, nullptr, nullptr, 0, 0, true},
    // The options skip the comparisons with the controller, not the search
    // for the image's components: an image without any is refused.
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
    {"flash-module.txt", moduleImage("1.10"), kModule, offloadModule(), nullptr, 0, 0, true},
    // An equal module version is flashed again; only an older one is refused.
    {"flash-module-same.txt", moduleImage("1.07"), kModule, offloadModule(), nullptr, 0, 0, true},
    {"flash-module-older.txt", moduleImage("1.05"), kModule, nullptr, nullptr, 0, 1, false},
    // Dotted numbers compare as numbers: 1.10 is newer than 1.9, 1.9 older
    // than 1.10.
    {"flash-module-newer-number.txt", moduleImage("1.10"), kModule, moduleRuns("1.9"), nullptr, 0, 0, true},
    {"flash-module-older-number.txt", moduleImage("1.9"), kModule, moduleRuns("1.10"), nullptr, 0, 1, false},
    // Without a cache-backup module the controller refuses the image, and
    // so does a battery pack, which has no firmware to take it.
    {"flash-module-no-battery.txt", moduleImage("1.10"), kModule, noBattery(), nullptr, 0, 1, false},
    {"flash-module-battery-pack.txt", moduleImage("1.10"), kModule, nullptr, nullptr, 0, 17, false},
    {"flash-module-design-fails.txt", moduleImage("1.10"), kModule, nullptr, "0x05030000", 34, 1, false},
    // An image whose components do not fill it is refused before anything
    // is sent, whatever the options.
    {"flash-incomplete.txt", cutShort(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-incomplete.txt", overlapping(), {}, nullptr, nullptr, 0, 17, false},
    {"flash-incomplete.txt", trailingBytes(), {"-NoVerChk"}, nullptr, nullptr, 0, 17, false},
    {"flash-module-incomplete.txt", moduleWithSize(100, 2 * 65636), kModule, moduleRuns("1.07"), nullptr, 0, 17, false},
    {"flash-module-incomplete.txt", moduleWithSize(100, 65536), kModule, moduleRuns("1.07"), nullptr, 0, 17, false},
    {"flash-unchecked-cut-short.txt", cutShort(), {"-NoSigChk", "-NoVerChk"}, nullptr, nullptr, 0, 17, false},
    {"flash-unchecked-trailing-bytes.txt",
     trailingBytes(1),
     {"-NoSigChk", "-NoVerChk"},
     nullptr,
     nullptr,
     0,
     17,
     false},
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
    // A state file no command changed still has the fixture's (possibly no)
    // version; one the simulator wrote back has the version that runs.
    const std::string version = ctrl.value("firmwareVersion", "3.140.05-2170");
    const bool newVersion = version != "3.140.05-2170";
    if (!c.flashed) {
        EXPECT_FALSE(newVersion) << "the firmware is as it was";
    }
    EXPECT_EQ(ctrl.contains("flash") ? ctrl["flash"].value("flashes", 0) : 0, c.flashed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Flash, Flash, ::testing::ValuesIn(kCases), clitest::goldenCaseName<FlashCase>);

// A flashed image waits for the restart: the controller runs its old
// firmware, and shows the new one as pending, until it shuts down or
// restarts, then the new one; with online activation at once.
TEST(FlashImage, TheNewVersionRunsAfterTheRestart) {
    struct Row {
        const char* what;
        std::vector<std::string> flash;
        std::vector<std::string> restart;  // empty: none needed
    } rows[] = {
        {"shutdown", {"-AdpFwFlash", "-f", "fw.rom", "-a0"}, {"-AdpShutDown", "-a0"}},
        {"restart", {"-AdpFwFlash", "-f", "fw.rom", "-a0"}, {"-AdpRestart", "-a0"}},
        {"online", {"-AdpFwFlash", "-f", "fw.rom", "-ResetNow", "-a0"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        clitest::CliRun run;
        run.writeState(clitest::StateBuilder().controller(0).set("flash", {{"resetNow", true}}).json());
        run.writeFile("fw.rom", newerImage());
        ASSERT_EQ(run.run(row.flash).exitCode, 0);
        if (!row.restart.empty()) {
            const clitest::Result waiting = run.run({"-AdpAllInfo", "-a0"});
            EXPECT_NE(waiting.out.find("FW Version         : 3.140.05-2170\n"), std::string::npos) << waiting.out;
            // The image that waits shows as pending until the restart.
            EXPECT_NE(waiting.out.find("Pending Images in Flash\n                ================\nAPP\n"),
                      std::string::npos)
                << waiting.out;
            ASSERT_EQ(run.run(row.restart).exitCode, 0);
        }
        const clitest::Result info = run.run({"-AdpAllInfo", "-a0"});
        EXPECT_NE(info.out.find("Pending Images in Flash\n                ================\nNone\n"), std::string::npos)
            << info.out;
        EXPECT_NE(info.out.find("FW Package Build: 12.5.0-0007\n"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find("FW Version         : 3.150.00-2300\n"), std::string::npos) << info.out;
        // The same image again is no newer than what the controller runs.
        const clitest::Result again = run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"});
        EXPECT_EQ(again.exitCode, 1);
    }
}

TEST(FlashImage, TheNextRunShowsTheNewModuleVersion) {
    clitest::CliRun run;
    run.writeState(offloadModule());
    run.writeFile("fw.rom", moduleImage("1.10"));
    ASSERT_EQ(run.run({"-AdpFwFlash", "-f", "fw.rom", "-FWTYPE", "1", "-a0"}).exitCode, 0);
    EXPECT_EQ(run.state().at("controllers").at(0).at("battery").value("moduleVersion", ""), "1.10");
    const clitest::Result design = run.run({"-AdpBbuCmd", "-GetBbuDesignInfo", "-a0"});
    EXPECT_NE(design.out.find("Module Version = 1.10\n"), std::string::npos) << design.out;
    // The controller's own firmware is as it was.
    const clitest::Result info = run.run({"-AdpAllInfo", "-a0"});
    EXPECT_NE(info.out.find("FW Version         : 3.140.05-2170\n"), std::string::npos) << info.out;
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
    const std::vector<std::string> offsets{"00 00 00 00", "00 80 00 00", "00 00 01 00",
                                           "00 80 01 00", "00 00 02 00", "00 80 02 00"};
    EXPECT_EQ(chunks, offsets);
    ASSERT_GE(flow.size(), 3u);
    EXPECT_EQ(flow.front(), "0x010F0400") << "a transfer an earlier run left open is closed first";
    EXPECT_EQ(flow[1], "0x010F0100");
    EXPECT_EQ(flow.back(), "0x010F0300");
}

// The image changes on disk while its chunks are being sent: the download
// stops at the next chunk, the transfer is closed and nothing is flashed.
TEST(FlashImage, AFileChangedDuringTheDownloadFailsIt) {
    struct Change {
        const char* what;
        std::vector<std::string> program;  // run after the first chunk; the file's path is appended
    };
    const Change changes[] = {
        {"shrinks", {"/usr/bin/truncate", "-s", "65536"}},
        {"grows", {"/usr/bin/truncate", "-s", "262144"}},
        {"is written in place",
         {"/bin/dd", "if=/dev/zero", "bs=1", "count=4", "seek=70000", "conv=notrunc", "status=none"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        clitest::CliRun run;
        run.writeFile("fw.rom", newerImage(4));
        std::vector<std::string> program = change.program;
        if (program[0] == "/bin/dd") {
            program.push_back("of=" + run.path("fw.rom"));
        } else {
            program.push_back(run.path("fw.rom"));
        }
        nlohmann::json s = run.state();
        s["faults"] = nlohmann::json::array({{{"opcode", "0x010F0200"}, {"call", 1}, {"run", program}}});
        run.writeState(s);
        const clitest::Result r = run.run({"-AdpFwFlash", "-f", "fw.rom", "-a0"});
        kGolden.expect(r.out, "flash-file-changed.txt");
        EXPECT_EQ(r.exitCode, 1);
        const nlohmann::json ctrl = run.state().at("controllers").at(0);
        EXPECT_EQ(ctrl.value("firmwareVersion", ""), "3.140.05-2170");
        EXPECT_FALSE(ctrl.contains("flash")) << "no transfer left open, nothing flashed: " << ctrl.dump();
    }
}

// An image that is incomplete or damaged is refused before the first flash
// command is sent.
TEST(FlashImage, AnIncompleteImageIsRefusedBeforeAnythingIsSent) {
    const struct {
        std::string image;
        std::vector<std::string> options;
    } rows[] = {
        {cutShort(), {}},
        {overlapping(), {}},
        {trailingBytes(), {"-NoVerChk"}},
        {moduleWithSize(100, 2 * 65636), kModule},
        {moduleWithSize(100, 65536), kModule},
        // The options that force a flash skip the comparisons with the
        // controller, not this check.
        {cutShort(), {"-NoSigChk", "-NoVerChk"}},
        {overlapping(), {"-NoSigChk", "-NoVerChk"}},
        {trailingBytes(), {"-NoSigChk", "-NoVerChk"}},
        {trailingBytes(1), {"-ResetNow", "-NoSigChk", "-NoVerChk"}},
        {moduleWithSize(100, 2 * 65636), {"-NoSigChk", "-NoVerChk", "-FWTYPE", "1"}},
        {moduleWithSize(100, 65536), {"-NoVerChk", "-FWTYPE", "1"}},
    };
    for (const auto& row : rows) {
        clitest::CliRun run;
        run.writeState(offloadModule());
        run.writeFile("fw.rom", row.image);
        run.enableJournal();
        std::vector<std::string> args{"-AdpFwFlash", "-f", "fw.rom"};
        args.insert(args.end(), row.options.begin(), row.options.end());
        args.push_back("-a0");
        const clitest::Result r = run.run(args);
        EXPECT_EQ(r.exitCode, 17) << row.image.size();
        EXPECT_NE(r.out.find("ERROR: The image file is incomplete or damaged"), std::string::npos) << r.out;
        for (const std::string& op : run.journalOpcodes())
            EXPECT_NE(op.compare(0, 6, "0x010F"), 0) << op << " was sent";
    }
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
