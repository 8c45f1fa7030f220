// The system summary end to end: the real program against the simulated
// controller, its whole output and exit code (and, with -f, the file it
// wrote) compared with the golden files in golden/. Machines: the built-in
// one, fixtures/two-controllers.json (a controller with drives straight on
// its ports and a Kelvra08 battery; one with a faulty enclosure, a battery
// charging in a learn cycle, a spanned mirror with two operations, a
// rebuild, a dedicated spare, a bad, a foreign and a spun-down drive being
// cleared) and the built-in one without a battery. The host files come from
// host/ (or host-short/, or none), which the program reads in place of "/".
//
// BREVANT_WRITE_GOLDEN=1 writes the outputs as new golden files instead of
// comparing; check every line of a new file by hand before committing it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

const clitest::GoldenFile kGolden(BREVANT_SUMMARY_DIR);

enum Machine { kBuiltIn, kTwoControllers, kNoBattery, kBatteryAbsent, kFourK };
enum Host { kHostFiles, kHostShort, kHostNone };

// The host files of a run: "/" stands for the chosen fixture directory.
class HostRoot {
public:
    explicit HostRoot(Host host) {
        const std::string dir = std::string(BREVANT_SUMMARY_DIR) + (host == kHostFiles   ? "/host"
                                                                    : host == kHostShort ? "/host-short"
                                                                                         : "/host-none");
        ::setenv("BREVANT_HOST_ROOT", dir.c_str(), 1);
    }
    ~HostRoot() { ::unsetenv("BREVANT_HOST_ROOT"); }
    HostRoot(const HostRoot&) = delete;
    HostRoot& operator=(const HostRoot&) = delete;
};

void prepare(clitest::CliRun& run, Machine machine) {
    if (machine == kTwoControllers) {
        run.writeState(kGolden.read("fixtures/two-controllers.json"));
        return;
    }
    if (machine == kFourK) {
        // Two 600 GB disks of 4096-byte sectors holding a 64 GiB mirror.
        const nlohmann::json sectors = {{"blockSize", 4096}};
        run.writeState(clitest::StateBuilder()
                           .controller(0)
                           .enclosure(252, 12)
                           .drive(20, 252, 0, "SAS", "HDD", 146515446, "online", sectors)
                           .drive(21, 252, 1, "SAS", "HDD", 146515446, "online", sectors)
                           .array(0, {20, 21})
                           .logicalDrive(0, 1, 0, "fourk", {{"spans", {{{"array", 0}, {"numBlocks", "0x1000000"}}}}})
                           .json());
        return;
    }
    nlohmann::json state = run.state();
    if (machine == kNoBattery || machine == kBatteryAbsent) {
        state["controllers"][0]["battery"]["present"] = false;
    }
    run.writeState(state);
    // A controller that answers its battery status with "no hardware
    // present".
    if (machine == kNoBattery) run.injectStatus("0x05010000", 0x22);
}

// The summary's own controller-information read: after the ones the
// program makes before it runs a command (the Solaris build's discovery
// makes one more).
#ifdef BREVANT_SOLARIS
const std::uint32_t kSummaryCtrlInfoCall = 3;
#else
const std::uint32_t kSummaryCtrlInfoCall = 2;
#endif

struct Case {
    Machine machine;
    Host host;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    std::function<void(clitest::CliRun&)> setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

// The file a -f case writes; its golden text follows the screen's after
// this line.
const char kFileName[] = "summary.txt";
const char kFileMark[] = "==== summary.txt ====\n";

const Case kCases[] = {
    {kBuiltIn, kHostFiles, {"-ShowSummary", "-a0"}, "builtin-screen.txt", 0, nullptr},
    {kBuiltIn, kHostFiles, {"-ShowSummary", "-f", kFileName, "-a0"}, "builtin-file.txt", 0, nullptr},
    {kTwoControllers, kHostFiles, {"-ShowSummary", "-aALL"}, "two-screen.txt", 0, nullptr},
    {kTwoControllers, kHostFiles, {"-ShowSummary", "-f", kFileName, "-aALL"}, "two-file.txt", 0, nullptr},
    {kTwoControllers, kHostFiles, {"-ShowSummary", "-f", kFileName, "-a1"}, "two-file-a1.txt", 0, nullptr},
    {kNoBattery, kHostFiles, {"-ShowSummary", "-a0"}, "nobattery-screen.txt", 0, nullptr},
    {kNoBattery, kHostFiles, {"-ShowSummary", "-f", kFileName, "-a0"}, "nobattery-file.txt", 0, nullptr},
    // A status record of battery type 0 names it.
    {kBatteryAbsent, kHostFiles, {"-ShowSummary", "-a0"}, "absent-screen.txt", 0, nullptr},
    // Drives of 4096-byte sectors: capacity and size count those blocks.
    {kFourK, kHostFiles, {"-ShowSummary", "-a0"}, "fourk-screen.txt", 0, nullptr},
    // Host files: a release line too short for a value, and none at all.
    {kBuiltIn, kHostShort, {"-ShowSummary", "-a0"}, "host-short.txt", 0, nullptr},
    {kBuiltIn, kHostNone, {"-ShowSummary", "-f", kFileName, "-a0"}, "host-none.txt", 0, nullptr},
    // -f only where it directly follows the command word.
    {kBuiltIn, kHostFiles, {"-ShowSummary", "-a0", "-f", kFileName}, "f-after-adapter.txt", 1, nullptr},
    {kBuiltIn, kHostFiles, {"-ShowSummary"}, "no-adapter.txt", 1, nullptr},
    // Failures: their messages and the statuses they end with.
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-a0"},
     "ctrlinfo-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x01010000", 3, kSummaryCtrlInfoCall); }},
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-a0"},
     "battery-fails.txt",
     4,
     [](clitest::CliRun& run) { run.injectStatus("0x05010000", 4); }},
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-f", kFileName, "-a0"},
     "encllist-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x09010000", 3); }},
    // A read the page stops at says what could not be read, on the screen
    // and in the file, which the screen says is incomplete.
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-a0"},
     "ldinfo-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x03020000", 3); }},
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-f", kFileName, "-a0"},
     "ldinfo-fails-file.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x03020000", 3); }},
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-a0"},
     "pdlist-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x02010000", 3, 3); }},
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-a0"},
     "ldlist-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x03010000", 3, 1); }},
    // A drive list that claims more drives than any controller has: the
    // count is not believed past what a list can name.
    {kBuiltIn,
     kHostFiles,
     {"-ShowSummary", "-a0"},
     "pdlist-count.txt",
     0,
     [](clitest::CliRun& run) { run.injectCount("0x02010000", 0xFFFFFFFFu, 1); }},
};

class Summary : public ::testing::TestWithParam<Case> {};

TEST_P(Summary, PrintsTheGoldenOutput) {
    const Case& c = GetParam();
    HostRoot host(c.host);
    clitest::CliRun run;
    prepare(run, c.machine);
    if (c.setup) c.setup(run);
    clitest::Result r = run.run(c.args);
    std::string out = r.out;
    if (run.fileExists(kFileName)) out += kFileMark + run.readFile(kFileName);
    kGolden.expect(out, std::string("golden/") + c.golden);
    EXPECT_EQ(r.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Golden, Summary, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Lists that claim more logical drives and enclosures than their records
// hold: the logical drives are those of the records received (the entries
// past the firmware's own are empty, and no logical drive has no size), so
// that the summary is the one without the inflated count; no more
// enclosures are read than the records have room for (device id 0 names
// no enclosure).
TEST(SummaryCounts, AreHeldToTheirRecords) {
    HostRoot host(kHostFiles);
    std::string without;
    {
        clitest::CliRun run;
        prepare(run, kBuiltIn);
        without = run.run({"-ShowSummary", "-a0"}).out;
    }
    for (const std::uint32_t count : {3u, 1000u}) {
        SCOPED_TRACE(count);
        clitest::CliRun run;
        prepare(run, kBuiltIn);
        run.injectCount("0x03010000", count);
        clitest::Result r = run.run({"-ShowSummary", "-a0"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, without);
        EXPECT_EQ(countOf(r.out, "Need Attention"), 0u);
    }
    {
        clitest::CliRun run;
        prepare(run, kBuiltIn);
        run.injectCount("0x09010000", 1000);
        clitest::Result r = run.run({"-ShowSummary", "-a0"});
        EXPECT_EQ(r.exitCode, 12);
        EXPECT_EQ(countOf(r.out, "Failed to get Inquiry data of the Enclosure"), 1u);
    }
}

// A later run writes the file afresh; within one run -aALL keeps both
// adapters (checked by the golden text above).
TEST(SummaryFile, EachRunStartsTheFileAfresh) {
    HostRoot host(kHostFiles);
    clitest::CliRun run;
    run.writeFile(kFileName, std::string(10000, '#'));
    ASSERT_EQ(run.run({"-ShowSummary", "-f", kFileName, "-a0"}).exitCode, 0);
    const std::string once = run.readFile(kFileName);
    ASSERT_EQ(run.run({"-ShowSummary", "-f", kFileName, "-a0"}).exitCode, 0);
    EXPECT_EQ(run.readFile(kFileName), once);
    EXPECT_EQ(once.find('#'), std::string::npos);
}

// A name that is a link, a directory or a FIFO is refused with a message
// that names the file and why, nothing is written through it, and the run
// does not wait on the FIFO.
TEST(SummaryFile, RefusesAnythingButARegularFile) {
    HostRoot host(kHostFiles);
    const auto refused = [](const char* why) {
        return clitest::acceptedLine() + "Failed to open the file " + kFileName + ": " + why + ".\n" +
               clitest::exitLine(1);
    };
    struct Planted {
        const char* what;
        std::function<void(clitest::CliRun&)> plant;
        const char* why;
    };
    const Planted kPlanted[] = {
        {"link",
         [](clitest::CliRun& run) {
             run.writeFile("target.txt", "keep\n");
             ASSERT_EQ(0, ::symlink(run.path("target.txt").c_str(), run.path(kFileName).c_str()));
         },
         "it is a symbolic link"},
        {"dangling link",
         [](clitest::CliRun& run) {
             ASSERT_EQ(0, ::symlink(run.path("target.txt").c_str(), run.path(kFileName).c_str()));
         },
         "it is a symbolic link"},
        {"directory", [](clitest::CliRun& run) { ASSERT_EQ(0, ::mkdir(run.path(kFileName).c_str(), 0700)); },
         "it is a directory"},
        {"fifo", [](clitest::CliRun& run) { ASSERT_EQ(0, ::mkfifo(run.path(kFileName).c_str(), 0600)); },
         "it is not a regular file"},
    };
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.what);
        clitest::CliRun run;
        p.plant(run);
        const bool hadTarget = run.fileExists("target.txt");
        clitest::Result r = run.run({"-ShowSummary", "-f", kFileName, "-aALL"});
        EXPECT_EQ(r.out, refused(p.why));
        EXPECT_EQ(r.exitCode, 1);
        if (hadTarget) {
            EXPECT_EQ(run.readFile("target.txt"), "keep\n");
        } else {
            EXPECT_FALSE(run.fileExists("target.txt"));
        }
    }
}

}  // namespace
