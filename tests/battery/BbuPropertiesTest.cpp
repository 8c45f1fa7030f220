// -AdpBbuCmd -SetBbuProperties end to end: a file's properties are what
// the next run reads; a file with one refused line, or one the program
// does not open, changes nothing on the controller.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "BbuCliSupport.h"
#include "CliHarness.h"

using bbutest::battery;
using bbutest::output;
using bbutest::runLine;
using bbutest::sent;
using nlohmann::json;

namespace {

const char* const kSet = "-AdpBbuCmd -SetBbuProperties -f props.txt -a0";

// One controller (the built-in one) with this battery.
json machine(const json& b) { return json{{"controllers", {{{"libId", 0}, {"battery", b}}}}}; }

// Only modes 1 and 4 are on offer. In the cases below bbuMode=4 is therefore stored, while
// bbuMode=2 passes the program's checks and is refused by the firmware.
const json kModes = json::array({{{"id", 1}}, {{"id", 4}}});
// Built from kModes, so it has to stay below it: globals of one file are initialised in the order
// they are written.
const json kKelvra08 = {{"type", 5}, {"modeSelectable", true}, {"modes", kModes}};

}  // namespace

TEST(BbuProperties, FileIsSeenByTheNextRun) {
    bbutest::ScopedEnv zone("TZ", "UTC0");
    clitest::CliRun run;
    run.writeState(machine({{"learnDelayHours", 2}}));
    // Leading and trailing blanks, blanks around the '=' and a CR LF ending must not keep the key
    // from matching or the value from being read as 1.
    run.writeFile("props.txt", "  autoLearnMode = 1  \r\n");
    EXPECT_EQ(runLine(run, kSet).out, output("Adapter 0: Set BBU Properties Succeeded.\n", 0));
    EXPECT_EQ(runLine(run, "-AdpBbuCmd -GetBbuProperties -a0").out,
              output("\nBBU Properties for Adapter: 0\n\n  Auto Learn Period: 28 Days\n  Next Learn time: None  Learn "
                     "Delay Interval:2 Hours\n  Auto-Learn Mode: Disabled\n",
                     0));
    const json b = battery(run);
    EXPECT_EQ(b["autoLearnMode"], 1);
    EXPECT_EQ(b["learnDelayHours"], 2) << "fields the file does not name stay";
    // 28 days of 86400 seconds, the period the listing above shows in days.
    EXPECT_EQ(b["autoLearnPeriod"], 2419200);
    // The state holds a learn time although the listing above prints None for it.
    EXPECT_EQ(b["nextLearnTime"], 852004800);
}

TEST(BbuProperties, KeysAreMatchedExactlyAndWholeLinesRead) {
    // The key here is the field's name in the state file, which can differ from the one in the
    // properties file: learnDelayInterval is stored as learnDelayHours. Runs of '=' count as one
    // separator, so "==learnDelayInterval==4==9" splits into the key, 4 and 9, and the 9 is
    // ignored.
    struct Case {
        const char* what;
        std::string file;
        json battery;
        const char* key;
        int value;
    } cases[] = {
        {"a later line wins; another spelling is no key", "learnDelayInterval = 3\nLearnDelayInterval = 5\n",
         json::object(), "learnDelayHours", 3},
        {"leading '=' skipped, the value ends at the next '='", "==learnDelayInterval==4==9\n", json::object(),
         "learnDelayHours", 4},
        {"atoi stops at the first other character", "learnDelayInterval= 12hours\n", json::object(), "learnDelayHours",
         12},
        {"blank lines and lines without '=' are skipped", "\n   \nno equals here\nbbuMode=4\n", kKelvra08, "bbuMode",
         4},
        // A line longer than any buffer is still one line: its tail never
        // passes for a line of its own.
        {"a long line stays whole", std::string(300, 'x') + "autoLearnMode=1\nlearnDelayInterval=8\n", json::object(),
         "learnDelayHours", 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clitest::CliRun run;
        run.writeState(machine(k.battery));
        run.writeFile("props.txt", k.file);
        EXPECT_EQ(runLine(run, kSet).out, output("Adapter 0: Set BBU Properties Succeeded.\n", 0));
        EXPECT_EQ(battery(run)[k.key], k.value);
        // This is what catches a split long line: if the 300 x's were cut off as a line of their
        // own, the rest would read as autoLearnMode=1 and the mode would no longer be 0.
        EXPECT_EQ(battery(run)["autoLearnMode"], 0) << "no other field changed";
    }
}

TEST(BbuProperties, FileWithOneRefusedLineChangesNothing) {
    const std::string failed = "Adapter 0: Set BBU Properties Failed.\n";
    // A row with 0 writes is refused by the program itself, one with 1 write by the firmware. A
    // delay of 256 does not fit a byte and is never sent; 200 fits, but is above the 168 hours of
    // a week, so it is sent and refused. The mode 258 would become 2, a real mode, if it were cut
    // to a byte. Where a good line comes before the bad one, as with a delay of 3 before mode 3,
    // the good one must not be stored either.
    struct Case {
        const char* what;
        std::string file;
        json battery;
        std::string printed;
        long writes;  // property writes sent
    } cases[] = {
        {"no such automatic learn mode", "learnDelayInterval = 3\nautoLearnMode = 3\n", json::object(),
         failed + "\nInvalid AutoLearn mode \n", 0},
        {"a value outside its field does not wrap", "autoLearnMode = 258\n", json::object(),
         failed + "\nInvalid AutoLearn mode \n", 0},
        {"warn via event for a battery that learns transparently",
         "autoLearnMode=2\n",
         {{"type", 1}, {"transparentLearns", true}},
         failed + "\nInvalid AutoLearn mode \n",
         0},
        {"no battery mode 0", "bbuMode=0\n", kKelvra08, "\nInvalid bbuMode mode \n", 0},
        {"battery modes on a battery without them", "learnDelayInterval=1\nbbuMode=2\n", json::object(),
         "Adapter 0: Does not support BBU Mode.\n", 0},
        {"a learn delay beyond its byte", "learnDelayInterval=256\n", json::object(),
         failed + "\nInvalid learnDelayInterval value \n", 0},
        {"a number beyond any field", "learnDelayInterval=99999999999999999999\n", json::object(),
         failed + "\nInvalid learnDelayInterval value \n", 0},
        {"no key of the three", "other=1\nbbumode=2\n", json::object(),
         "Adapter 0: No Property match found in File. Set BBU Properties Failed.\n", 0},
        {"the firmware's own refusal: a delay above a week", "learnDelayInterval=200\n", json::object(), failed, 1},
        {"a mode the battery does not offer, refused by the firmware", "bbuMode=2\n", kKelvra08, failed, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clitest::CliRun run;
        run.writeState(machine(k.battery));
        run.enableJournal();
        run.writeFile("props.txt", k.file);
        // Taken after the battery is written and before the program runs, so that any field the
        // refused file changed shows up as a difference.
        const json before = run.state();
        const clitest::Result r = runLine(run, kSet);
        // Only the start of the output is compared, so more text may follow the expected message.
        // If the output is shorter than that, substr returns what there is and the comparison
        // fails without throwing.
        EXPECT_EQ(r.out.substr(0, clitest::acceptedLine().size() + k.printed.size()),
                  clitest::acceptedLine() + k.printed);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(sent(run, bbutest::kSetProp), k.writes);
        json after = run.state();
        after.erase("journal");
        json expected = before;
        expected.erase("journal");
        EXPECT_EQ(after["controllers"][0]["battery"], expected["controllers"][0]["battery"]);
    }
}

TEST(BbuProperties, OnlyARegularFileTheNameLeadsToIsRead) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and get the run as their
        // argument. They return void because ASSERT_EQ needs it; a failed one leaves only the
        // lambda, and the case still goes on to run the command.
        void (*make)(const clitest::CliRun& run);
        const char* printed;
    } cases[] = {
        {"no such file", [](const clitest::CliRun&) {},
         "Adapter 0: Failed open file.\nAdapter 0: The battery properties file props.txt does not exist.\n"},
        {"a symbolic link",
         [](const clitest::CliRun& run) {
             // The link's target is a regular file with a valid line, so a program that followed
             // the link would set the mode to 1 and fail the last check of the loop.
             run.writeFile("real.txt", "autoLearnMode=1\n");
             ASSERT_EQ(::symlink(run.path("real.txt").c_str(), run.path("props.txt").c_str()), 0);
         },
         "Adapter 0: Failed open file.\nAdapter 0: The battery properties file props.txt is not a regular file.\n"},
        {"a directory", [](const clitest::CliRun& run) { ASSERT_EQ(::mkdir(run.path("props.txt").c_str(), 0700), 0); },
         "Adapter 0: Failed open file.\nAdapter 0: The battery properties file props.txt is not a regular file.\n"},
        {"a FIFO nobody writes to",
         [](const clitest::CliRun& run) { ASSERT_EQ(::mkfifo(run.path("props.txt").c_str(), 0600), 0); },
         "Adapter 0: Failed open file.\nAdapter 0: The battery properties file props.txt is not a regular file.\n"},
        {"a file past the size a properties file has",
         [](const clitest::CliRun& run) {
             // The file has 16 + 65536 + 1 = 65553 bytes and starts with a valid line. A program
             // that used the part it had managed to read would change the mode.
             run.writeFile("props.txt", "autoLearnMode=1\n" + std::string(64 * 1024, '#') + "\n");
         },
         "Adapter 0: Failed to read the properties file whole; nothing was changed.\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clitest::CliRun run;
        run.enableJournal();
        k.make(run);
        // An ordinary blocking open of the FIFO for reading would wait here for a writer that
        // never comes, so the case also shows that the program does not hang.
        EXPECT_EQ(runLine(run, kSet).out, output(k.printed, 1));
        EXPECT_EQ(sent(run, bbutest::kSetProp), 0);
        // No state was written for these cases, so this is the built-in machine's battery, whose
        // mode is 0 from the start.
        EXPECT_EQ(battery(run)["autoLearnMode"], 0);
    }
}

// A mode id is one byte: a mode-list count above 255 is refused before the
// list is read whole, with the failure's message and exit 1, by the
// mode listing and by the status report that shows the design mode; 255
// itself is read on.
TEST(BbuModes, ACountAboveWhatAModeIdHoldsIsRefusedBeforeTheListIsRead) {
    struct Case {
        const char* line;
        std::uint32_t count;
        bool refused;
    } cases[] = {
        {"-AdpBbuCmd -getBbumodes -a0", 10000000, true},
        {"-AdpBbuCmd -getBbumodes -a0", 256, true},
        {"-AdpBbuCmd -getBbumodes -a0", 255, false},
        {"-AdpBbuCmd -GetBbuStatus -a0", 10000000, true},
    };
    for (const Case& k : cases) {
        // Three rows share the same command line, so the count is needed to tell which one failed.
        SCOPED_TRACE(std::string(k.line) + " with a count of " + std::to_string(k.count));
        clitest::CliRun run;
        // This battery lists just two modes; the counts in the table reach the program only
        // through the injected answer.
        run.writeState(machine(kKelvra08));
        run.enableJournal();
        // The first read, which says how many modes there are.
        run.injectCount("0x05070100", k.count, 1);
        const clitest::Result r = runLine(run, k.line);
        if (k.refused) {
            // A local refusal (exit 1), never a code that reads as a
            // firmware status.
            EXPECT_EQ(r.exitCode, 1) << r.out;
            EXPECT_NE(r.out.find("Adapter 0: Get BBU Modes Failed.\n"), std::string::npos) << r.out;
            EXPECT_EQ(sent(run, "0x05070100"), 1) << "the list is not read whole";
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.out;
            // One read for the count and a second for the list itself. With 256 the program stops
            // after the first, so 255 is the largest count that gets this far.
            EXPECT_EQ(sent(run, "0x05070100"), 2);
        }
    }
}
