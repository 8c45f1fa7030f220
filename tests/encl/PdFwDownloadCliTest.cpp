// -PdFwDownload end to end: the real program against the simulated
// controller, which reassembles the image from the commands it receives and
// compares it with the file the device expects. Each mode's commands are
// checked in the journal, the device's state tells whether the image
// arrived whole, and -PDList shows the drive's new revision.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using nlohmann::json;

// Drives start at TA04, which the failing tests still expect afterwards, so finding this value
// shows that the device took the image.
const char kNewRevision[] = "ZR01";

// 131 is odd, so i * 131 alone repeats every 256 bytes and all full 32 KiB pieces would be alike.
// The i / 4096 term shifts the pattern by one every 4 KiB: the byte at 0 is 0, at 32768 it is 8
// and at 65536 it is 16. A piece sent twice or out of order therefore spoils the comparison.
std::string image(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 4096) & 0xFF);
    return s;
}

// Drives and enclosures of the built-in machine by device id.
json& device(json& state, unsigned id) {
    // The result refers into the caller's state, so assignments through it change that object,
    // which has to outlive the reference. Drives are searched before enclosures, and only on the
    // first controller.
    for (json& d : state["controllers"][0]["drives"])
        if (d["deviceId"] == id) return d;
    for (json& e : state["controllers"][0]["enclosures"])
        if (e["deviceId"] == id) return e;
    // A wrong id in a test ends here with an exception instead of adding a device or editing
    // another one.
    throw std::runtime_error("no device " + std::to_string(id));
}

// The built-in machine, the image in `file` and the devices told to expect it.
class Download {
public:
    // Image and state must both be in place before the program starts, as each download() is a
    // separate run that finds them in the run's files. `more` lets a test adjust the state before
    // it is written.
    Download(const std::string& file, std::size_t size, std::vector<unsigned> devices,
             std::function<void(json&)> more = nullptr) {
        // An image such as v1.dab/fw.bin needs its directory first; a bare name has no slash and
        // skips this.
        const std::size_t slash = file.rfind('/');
        if (slash != std::string::npos) std::filesystem::create_directories(run.path(file.substr(0, slash)));
        run.writeFile(file, image(size));
        // A local copy: nothing changed in it reaches the simulated machine until writeState
        // below.
        json state = run.state();
        for (unsigned id : devices)
            device(state, id)["firmware"] = {{"imageFile", run.path(file)}, {"newRevision", kNewRevision}};
        // Must follow the loop, which assigns the whole firmware object. A prepareAnswers entry
        // added earlier would be overwritten.
        if (more) more(state);
        run.writeState(state);
        // Switched on before any download, since cdbs() and prepares() can only find what was
        // journaled.
        run.enableJournal();
    }

    // The arguments keep their order after the command word, so a caller can put ForceActivate or
    // offline directly behind it. Faults and extra files have to be set up before this call.
    clitest::Result download(std::vector<std::string> args) {
        std::vector<std::string> line = {"-PdFwDownload"};
        line.insert(line.end(), args.begin(), args.end());
        return run.run(line);
    }

    // Reads the state again on each call, so it shows what the last run left there. A device
    // without a firmware entry yields an empty object, whose missing fields then simply fail the
    // comparison.
    json firmware(unsigned id) {
        json state = run.state();
        return device(state, id).value("firmware", json::object());
    }

    std::string revision(unsigned id) {
        json state = run.state();
        return device(state, id)["revision"];
    }

    // The CDBs of the pass-through commands sent, in order.
    std::vector<std::string> cdbs() {
        // Prepares are journaled without a cdb and so drop out here; prepares() counts those by
        // their opcode.
        std::vector<std::string> out;
        for (const json& e : run.journal())
            if (e.contains("cdb")) out.push_back(e["cdb"]);
        return out;
    }

    unsigned prepares() {
        unsigned n = 0;
        // Entries without an opcode count as an empty string and do not match.
        for (const json& e : run.journal()) n += e.value("opcode", std::string()) == "0x01130200" ? 1 : 0;
        return n;
    }

    // Open to the tests, which use it to inject a status, to write a second image or to start
    // another command on the same machine.
    clitest::CliRun run;
};

// The line printed for one command. The size is in hex without leading zeros, and `bytes` repeats
// it as three bytes, highest first: 70000 is 0x11170, so the line shows 11170 and "0x1 0x11 0x70".
std::string flashing(unsigned size, const char* bytes) {
    return "Flashing firmware image size 0x" +
           [size] {
               char b[16];
               std::snprintf(b, sizeof b, "%x", size);
               return std::string(b);
           }() +
           " (" + bytes + "). Please wait...\n";
}

// 70000 bytes make two pieces of 32768 and a rest of 4464 (0x1170). In each CDB three bytes of
// offset (0, 0x8000, 0x10000) follow the buffer id, then three bytes of length. No -mode is given,
// so this also fixes 7 as the default.
TEST(PdFwDownload, Mode7InPiecesToASasDrive) {
    Download d("fw.bin", 70000, {8});
    clitest::Result r = d.download({"-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\n" + flashing(0x8000, "0x0 0x80 0x0") +
                         flashing(0x8000, "0x0 0x80 0x0") + flashing(0x1170, "0x0 0x11 0x70") + clitest::exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(d.cdbs(), (std::vector<std::string>{"3B 07 00 00 00 00 00 80 00 00", "3B 07 00 00 80 00 00 80 00 00",
                                                  "3B 07 00 01 00 00 00 11 70 00"}));
    json fw = d.firmware(8);
    EXPECT_EQ(fw["result"], "complete");
    EXPECT_EQ(fw["announcedCommands"], 3);
    EXPECT_EQ(fw["announcedSize"], 70000);
    EXPECT_EQ(d.revision(8), kNewRevision);
    // A second run of the program, so the new revision is checked as a user would see it and not
    // only in the state file.
    clitest::Result list = d.run.run({"-pdInfo", "-PhysDrv", "[252:0]", "-a0"});
    EXPECT_NE(list.out.find(kNewRevision), std::string::npos) << list.out;
    // The next run finds the download in the event log.
    const json newest = d.run.state()["controllers"][0]["events"].back();
    // The -pdInfo run came in between, so this also relies on that command logging no event of its
    // own.
    EXPECT_EQ(newest["code"], "0x00000170");
    EXPECT_EQ(newest["text"], std::string("Firmware download complete on PD 08(e0xfc/s0), revision ") + kNewRevision);
}

// The exact piece size is the edge: 32768 bytes must not lead to a second, empty command, nor to
// one more being announced.
TEST(PdFwDownload, OnePieceSendsOneCommand) {
    Download d("fw.bin", 32768, {8});
    EXPECT_EQ(d.download({"-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"}).exitCode, 0);
    EXPECT_EQ(d.cdbs(), std::vector<std::string>{"3B 07 00 00 00 00 00 80 00 00"});
    EXPECT_EQ(d.firmware(8)["announcedCommands"], 1);
    EXPECT_EQ(d.revision(8), kNewRevision);
}

// The same image as in mode 7, but its full length 0x011170 stands in one CDB, at offset 0, and a
// single command is announced.
TEST(PdFwDownload, Mode5InOneCommand) {
    Download d("fw.bin", 70000, {8});
    clitest::Result r = d.download({"-PhysDrv", "[252:0]", "-f", "fw.bin", "-mode", "5", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\n" + flashing(70000, "0x1 0x11 0x70") + clitest::exitLine(0));
    EXPECT_EQ(d.cdbs(), std::vector<std::string>{"3B 05 00 00 00 00 01 11 70 00 00 00 00 00 00 00"});
    EXPECT_EQ(d.firmware(8)["announcedCommands"], 1);
    EXPECT_EQ(d.revision(8), kNewRevision);
}

TEST(PdFwDownload, AtaDownloadMicrocodeToASataDrive) {
    // Device 14 is the drive in slot 6. The count field is in blocks of 512 bytes: a full piece of
    // 32768 bytes is 64 blocks, hence the 40 in the first two commands.
    Download d("fw.bin", 70000, {14});
    EXPECT_EQ(d.download({"-PhysDrv", "[252:6]", "-f", "fw.bin", "-a0"}).exitCode, 0);
    EXPECT_EQ(d.cdbs(),
              (std::vector<std::string>{"A1 0A 06 07 40 00 00 00 A0 92 00 00", "A1 0A 06 07 40 00 00 00 A0 92 00 00",
                                        "A1 0A 06 07 08 00 00 00 A0 92 00 00"}));
    EXPECT_EQ(d.revision(14), kNewRevision);

    // A fresh machine, because drive 14 of the first one already has the new revision. Mode 5 only
    // changes the cutting here: the subcommand stays 07, and 65536 bytes go as 128 blocks (0x80)
    // at once.
    Download whole("fw.bin", 65536, {14});
    EXPECT_EQ(whole.download({"-PhysDrv", "[252:6]", "-f", "fw.bin", "-mode", "5", "-a0"}).exitCode, 0);
    EXPECT_EQ(whole.cdbs(), std::vector<std::string>{"A1 0A 06 07 80 00 00 00 A0 92 00 00"});
    EXPECT_EQ(whole.revision(14), kNewRevision);
}

TEST(PdFwDownload, BridgeDriveTakesTheBufferOfItsFirmwareKind) {
    // Handed over as `more`, so the drive is a bridge before the program first looks at it.
    auto bridge = [](json& s) { device(s, 8)["bridgeVendor"] = "KESTRIN"; };
    Download d("fw.dab", 40000, {8}, bridge);
    EXPECT_EQ(d.download({"-SataBridge", "-PhysDrv", "[252:0]", "-f", "fw.dab", "-a0"}).exitCode, 0);
    // The third byte is the buffer id, EF for this extension where plain drives get 00. 40000
    // bytes are one piece of 32768 and a rest of 7232 (0x1C40).
    EXPECT_EQ(d.cdbs(), (std::vector<std::string>{"3B 07 EF 00 00 00 00 80 00 00", "3B 07 EF 00 80 00 00 1C 40 00"}));
    EXPECT_EQ(d.revision(8), kNewRevision);

    // The kind is the base name's extension: the directory's dot is not it.
    Download other("v1.dab/fw.bin", 100, {8}, bridge);
    clitest::Result r = other.download({"-SataBridge", "-PhysDrv", "[252:0]", "-f", "v1.dab/fw.bin", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() +
                         "Invalid firmware type for Kestrin device -- valid Kestrin firmware required\n" +
                         clitest::exitLine(1));
    // The wrong kind is noticed before the controller hears of the download.
    EXPECT_EQ(other.prepares(), 0u);
}

// The three pieces go out in mode 0E, which leaves the new image inactive, and a 0F command
// without data then activates it. That command is counted in the prepare too, so 3 + 1 = 4 are
// announced.
TEST(PdFwDownload, EnclosureWithForceActivateDefersTheActivation) {
    Download d("fw.bin", 70000, {252});
    EXPECT_EQ(d.download({"ForceActivate", "-EncdevId", "[252]", "-f", "fw.bin", "-a0"}).exitCode, 0);
    EXPECT_EQ(d.cdbs(), (std::vector<std::string>{"3B 0E 00 00 00 00 00 80 00 00", "3B 0E 00 00 80 00 00 80 00 00",
                                                  "3B 0E 00 01 00 00 00 11 70 00", "3B 0F 00 00 00 00 00 00 00 00"}));
    EXPECT_EQ(d.firmware(252)["announcedCommands"], 4);
    EXPECT_EQ(d.revision(252), kNewRevision);
}

// 1000 bytes (0x03E8) fit in one piece, and without ForceActivate no 0F command follows it.
TEST(PdFwDownload, EnclosureWithoutForceActivateInMode7) {
    Download d("fw.bin", 1000, {252});
    // The mode keyword does not change an enclosure's download.
    EXPECT_EQ(d.download({"-EncdevId", "[252]", "-f", "fw.bin", "-mode", "5", "-a0"}).exitCode, 0);
    EXPECT_EQ(d.cdbs(), std::vector<std::string>{"3B 07 00 00 00 00 00 03 E8 00"});
    EXPECT_EQ(d.revision(252), kNewRevision);
}

// The injected status breaks the sequence off: only two of the three pieces are journaled before
// the whole image follows in mode 5. The first prepare announced three commands, so a second one
// is needed to announce the single command, and its count is the one left in the state.
TEST(PdFwDownload, AFailedPieceIsAnnouncedAnewBeforeTheWholeImageGoes) {
    Download d("fw.bin", 70000, {8});
    d.run.injectStatus("scsi:0x3B", 4, 2);
    EXPECT_EQ(d.download({"-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"}).exitCode, 0);
    EXPECT_EQ(d.prepares(), 2u);
    const std::vector<std::string> cdbs = d.cdbs();
    // Stops the test here if the count is off, as the next line reads the third element.
    ASSERT_EQ(cdbs.size(), 3u);
    EXPECT_EQ(cdbs[2], "3B 05 00 00 00 00 01 11 70 00 00 00 00 00 00 00");
    EXPECT_EQ(d.firmware(8)["result"], "complete");
    EXPECT_EQ(d.firmware(8)["announcedCommands"], 1);
}

// What the Linux transport prints after a command the device answered with
// CHECK CONDITION (the Solaris build's prints nothing).
std::string checkCondition() {
#ifdef BREVANT_LINUX
    return "Returned SCSI status for the command : Check condition\n";
#else
    return "";
#endif
}

// The device refuses an image that is not the one it takes (CHECK
// CONDITION): the pieces are tried once more as one command, which it
// refuses too, and the download fails with its message.
TEST(PdFwDownload, TheDeviceChecksTheImage) {
    // The drive still expects fw.bin. other.bin has the same 5000 bytes except the last, 0x16
    // there and '!' (0x21) here, so only a comparison of the contents can tell them apart, not the
    // size.
    Download d("fw.bin", 5000, {8});
    d.run.writeFile("other.bin", image(4999) + "!");
    clitest::Result r = d.download({"-PhysDrv", "[252:0]", "-f", "other.bin", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\n" + flashing(5000, "0x0 0x13 0x88") + checkCondition() +
                         "\nThe download in pieces failed; the whole image follows in one command.\n\n" +
                         flashing(5000, "0x0 0x13 0x88") + checkCondition() +
                         "Firmware Download on Device at Enclosure - 252, Slot - 0 in Adapter 0 Failed \n" +
                         clitest::exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    // One prepare for the attempt in pieces and one for the single command.
    EXPECT_EQ(d.prepares(), 2u);
    EXPECT_EQ(d.cdbs(), (std::vector<std::string>{"3B 07 00 00 00 00 00 13 88 00",
                                                  "3B 05 00 00 00 00 00 13 88 00 00 00 00 00 00 00"}));
    EXPECT_EQ(d.firmware(8)["result"], "mismatch");
    EXPECT_EQ(d.revision(8), "TA04");
}

// With ForceActivate the refusal comes with the activation; no single
// command follows.
TEST(PdFwDownload, AnEnclosureRefusesTheImageAtItsActivation) {
    Download d("fw.bin", 5000, {252});
    d.run.writeFile("other.bin", image(4999) + "!");
    clitest::Result r = d.download({"ForceActivate", "-EncdevId", "[252]", "-f", "other.bin", "-a0"});
    // The piece itself passes without a complaint. The second flashing line, with size 0, belongs
    // to the activation, and the check condition comes only after it.
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\n" + flashing(5000, "0x0 0x13 0x88") + flashing(0, "0x0 0x0 0x0") +
                         checkCondition() + "Firmware Download on Enclosure Device Id - 252 in Adapter 0 Failed \n" +
                         clitest::exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(d.prepares(), 1u);
    EXPECT_EQ(d.firmware(252)["result"], "mismatch");
}

// The other drives are still flashed, and the run fails: a drive was left
// out.
TEST(PdFwDownload, AMissingDriveIsSkippedAndFailsTheRun) {
    // The empty slot is named first, so the run has to go on past it to reach drive 8.
    Download d("fw.bin", 100, {8});
    clitest::Result r = d.download({"-PhysDrv", "[252:11,252:0]", "-f", "fw.bin", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "Adapter 0: Device at Enclosure - 252, Slot - 11 is not found.\n" +
                         "\n" + flashing(100, "0x0 0x0 0x64") + clitest::exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(d.revision(8), kNewRevision);
}

// The output up to the front end's closing lines, which differ per build.
std::string body(const std::string& out) {
    // The blank line before the closing lines is cut off with them. The error description comes
    // first where a build prints it, so it is looked for first. If neither mark is found, npos
    // keeps the whole output and the comparison fails with all of it shown.
    std::size_t end = out.find("\nFW error description");
    if (end == std::string::npos) end = out.rfind("\nExit Code");
    return out.substr(0, end);
}

// One answer of the controller to the prepare, with the text and the exit code each build must
// give for it.
struct Refusal {
    const char* name;
    // One status per prepare, in order.
    std::vector<std::uint32_t> answers;
    const char* text;
    int linuxExit;
    int solarisExit;
};

// googletest uses this to name the parameter in its messages; without it the struct would be shown
// as raw bytes.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

// The space before the line end is part of the output. Enclosures have a differently worded
// message, so this fits drives only.
const char kFailed[] = "Firmware Download on Device at Enclosure - 252, Slot - 0 in Adapter 0 Failed \n";

// Each listed status is also the exit code. 99 stands for a status without a text of its own: it
// gets the general message, whose trailing space runs into the next line, and exit code 1.
const Refusal kRefusals[] = {
    {"device", {12}, "\ninvalid device ID\n", 12, 12},
    {"multiple", {1}, "\nFw doesnt support microcode update to multiple PDs\n", 1, 1},
    {"parameter", {3}, "\nOne or more input Parameters is invalid\n", 3, 3},
    {"array", {64}, "\nOnly one PD can be updated within an array, at one time\n", 64, 64},
    {"memory", {32}, "\nFW can't allocate sufficient memory - try again later\n", 32, 32},
    {"unlisted", {99}, "\nExecution of CV_DCMD_CTRL_PD_FW_DOWNLOAD_PREPARE command failed\n ", 1, 1},
};

class PrepareRefused : public ::testing::TestWithParam<Refusal> {};

// Status 50 has no row because the program pauses and tries again on it; BusyPrepare covers that
// in-process, where the pauses are counted.
TEST_P(PrepareRefused, PrintsItsTextAndSendsNoImage) {
    const Refusal& c = GetParam();
    // The lambda runs inside the constructor, so capturing c by reference is fine, and the
    // firmware object it extends already exists by then.
    Download d("fw.bin", 100, {8}, [&c](json& s) { device(s, 8)["firmware"]["prepareAnswers"] = c.answers; });
    clitest::Result r = d.download({"-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"});
    EXPECT_EQ(body(r.out), clitest::acceptedLine() + c.text + kFailed);
#ifdef BREVANT_SOLARIS
    EXPECT_EQ(r.exitCode, c.solarisExit);
#else
    EXPECT_EQ(r.exitCode, c.linuxExit);
#endif
    EXPECT_TRUE(d.cdbs().empty());
    EXPECT_EQ(d.revision(8), "TA04");
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, PrepareRefused, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// A download the program turns down by itself. `text` is the entire output between the accepted
// line and the exit line.
struct LocalRefusal {
    const char* name;
    std::vector<std::string> args;
    std::string text;
    // May be null, as the Download constructor checks it before the call.
    std::function<void(json&)> state;
    std::size_t fileSize;
};

void PrintTo(const LocalRefusal& c, std::ostream* os) { *os << c.name; }

// A std::string because two character arrays cannot be joined with +. It must stay above the
// table, which is built from it at start-up in the order of definition.
const std::string kNotFound = "ERROR: Failed to open file missing.bin.\n";

// The toolarge row is one byte over the limit: 254 * 32768 + 1 = 8323073 bytes need 255 pieces,
// and the activation makes 256 commands.
const LocalRefusal kLocalRefusals[] = {
    {"forbidden",
     {"-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"},
     "Firmware Download on Device at Enclosure - 252, Slot - 0 in Adapter 0 is not allowed\n",
     [](json& s) { device(s, 8)["fwDownloadNotAllowed"] = true; },
     100},
    {"nobridge",
     {"-SataBridge", "-PhysDrv", "[252:0]", "-f", "fw.dfw", "-a0"},
     "Adapter 0: Device at Enclosure - 252, Slot - 0 is not SAS SATA Bridge .\n",
     nullptr,
     100},
    {"missing", {"-PhysDrv", "[252:0]", "-f", "missing.bin", "-a0"}, kNotFound + kFailed, nullptr, 100},
    {"empty",
     {"-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"},
     std::string("ERROR: The firmware image fw.bin is empty.\n") + kFailed,
     nullptr,
     0},
    // 255 pieces of 32 KiB at most, one of them the activation.
    {"toolarge",
     {"ForceActivate", "-EncdevId", "[252]", "-f", "fw.bin", "-a0"},
     std::string("ERROR: The firmware image fw.bin is too large for the download.\n") +
         "Firmware Download on Enclosure Device Id - 252 in Adapter 0 Failed \n",
     nullptr,
     254 * 32768 + 1},
};

class RefusedBeforeThePrepare : public ::testing::TestWithParam<LocalRefusal> {};

TEST_P(RefusedBeforeThePrepare, SendsNothing) {
    const LocalRefusal& c = GetParam();
    // The image name is read as the last argument but one, so every row has to end in the name and
    // -a0. For missing.bin the file is written as fw.bin instead, so that the name given does not
    // exist.
    Download d(c.args[c.args.size() - 2] == "missing.bin" ? "fw.bin" : c.args[c.args.size() - 2], c.fileSize, {8},
               c.state);
    clitest::Result r = d.download(c.args);
    EXPECT_EQ(r.out, clitest::acceptedLine() + c.text + clitest::exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(d.prepares(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBeforeThePrepare, ::testing::ValuesIn(kLocalRefusals),
                         [](const ::testing::TestParamInfo<LocalRefusal>& i) { return std::string(i.param.name); });

// What is not a regular file is refused before the prepare, without
// waiting on it (a FIFO without a writer would block a plain open for
// ever); a link at the name is not followed.
TEST(PdFwDownload, ImagesThatAreNoRegularFilesAreRefused) {
    struct Case {
        const char* name;
        // Called once the Download exists, since it creates its entry in that run's directory.
        std::function<std::string(clitest::CliRun&)> make;  // the name given with -f
    };
    // The link points to the valid fw.bin, so its refusal can only come from the link itself. All
    // kinds get the same message with the name as it was given.
    const Case cases[] = {
        {"fifo",
         [](clitest::CliRun& run) {
             EXPECT_EQ(::mkfifo(run.path("fw.fifo").c_str(), 0600), 0);
             return std::string("fw.fifo");
         }},
        {"directory",
         [](clitest::CliRun& run) {
             std::filesystem::create_directory(run.path("fw.dir"));
             return std::string("fw.dir");
         }},
        {"device", [](clitest::CliRun&) { return std::string("/dev/null"); }},
        {"link",
         [](clitest::CliRun& run) {
             EXPECT_EQ(::symlink(run.path("fw.bin").c_str(), run.path("fw.link").c_str()), 0);
             return std::string("fw.link");
         }},
    };
    for (const Case& c : cases) {
        Download d("fw.bin", 100, {8});
        const std::string name = c.make(d.run);
        clitest::Result r = d.download({"-PhysDrv", "[252:0]", "-f", name, "-a0"});
        EXPECT_EQ(r.out, clitest::acceptedLine() + "ERROR: The firmware image " + name + " is not a regular file.\n" +
                             kFailed + clitest::exitLine(1))
            << c.name;
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_EQ(d.prepares(), 0u) << c.name;
    }
}

// The size comes whole from the open file: an image past 4 GiB (sparse, so
// that it takes no room) is too large for either mode, not its size less
// 4 GiB.
TEST(PdFwDownload, AnImagePastFourGibIsTooLarge) {
    // Both modes are tried because mode 5 cuts no pieces, so a limit on their number alone would
    // not stop it.
    for (const char* mode : {"7", "5"}) {
        Download d("fw.bin", 100, {8});
        // Cut to 32 bits the size would be 102400, four pieces, and the download would go ahead.
        // The ll suffix keeps the shift in 64 bits, as 4 << 30 does not fit an int.
        ASSERT_EQ(::truncate(d.run.path("fw.bin").c_str(), (4ll << 30) + 100 * 1024), 0);
        clitest::Result r = d.download({"-PhysDrv", "[252:0]", "-f", "fw.bin", "-mode", mode, "-a0"});
        EXPECT_EQ(r.out, clitest::acceptedLine() + "ERROR: The firmware image fw.bin is too large for the download.\n" +
                             kFailed + clitest::exitLine(1))
            << mode;
        EXPECT_EQ(d.prepares(), 0u) << mode;
        EXPECT_TRUE(d.cdbs().empty()) << mode;
    }
}

// A command line that is turned down while it is read, before any device is looked at.
struct ParseRefusal {
    const char* name;
    std::vector<std::string> args;
    const char* text;  // printed before the front end's refusal
};

void PrintTo(const ParseRefusal& c, std::ostream* os) { *os << c.name; }

// The names alone decide: dir/fw.DLP is never created, and its upper-case extension counts as
// well. The two rows with an empty text only require the accepted line, a failing exit code and no
// commands.
const ParseRefusal kParseRefusals[] = {
    {"offline", {"offline", "-PhysDrv", "[252:0]", "-f", "fw.bin", "-a0"}, "Invalid command.\n"},
    {"deprecated", {"-PhysDrv", "[252:0]", "-f", "dir/fw.DLP", "-a0"}, "This command is deprecated.\n"},
    {"mode", {"-PhysDrv", "[252:0]", "-f", "fw.bin", "-mode", "6", "-a0"}, "Unsupported mode \n"},
    {"encdevid", {"-EncdevId", "[25 5]", "-f", "fw.bin", "-a0"}, ""},
    {"encdevidrange", {"-EncdevId", "[70000]", "-f", "fw.bin", "-a0"}, ""},
};

class ParseRefused : public ::testing::TestWithParam<ParseRefusal> {};

TEST_P(ParseRefused, SendsNothing) {
    const ParseRefusal& c = GetParam();
    Download d("fw.bin", 100, {8});
    clitest::Result r = d.download(c.args);
    // Position 0 means the output begins with this text; the front end's own refusal after it is
    // left unchecked.
    EXPECT_EQ(r.out.find(clitest::acceptedLine() + c.text), 0u) << r.out;
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(d.prepares(), 0u);
    EXPECT_TRUE(d.cdbs().empty());
}

INSTANTIATE_TEST_SUITE_P(Lines, ParseRefused, ::testing::ValuesIn(kParseRefusals),
                         [](const ::testing::TestParamInfo<ParseRefusal>& i) { return std::string(i.param.name); });

// A directory's dot is not the file's extension: not refused as deprecated.
TEST(PdFwDownload, ADotInTheDirectoryIsNoExtension) {
    // The counterpart of the deprecated row: the same extension on the directory only, and the
    // drive is flashed.
    Download d("v2.dlp/fw.bin", 100, {8});
    EXPECT_EQ(d.download({"-PhysDrv", "[252:0]", "-f", "v2.dlp/fw.bin", "-a0"}).exitCode, 0);
    EXPECT_EQ(d.revision(8), kNewRevision);
}

}  // namespace
