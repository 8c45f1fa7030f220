// Program entry, the command manager and the global options, through the
// real program.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

// The tokenizer's line after an accepted command line.
const std::string kAccepted = clitest::acceptedLine();

// The Linux build keeps its print file and logs in the working directory
// (the run's own directory); the Solaris build keeps them in /tmp, which the
// tests leave alone.
#if defined(BREVANT_SOLARIS)
const bool kFilesInRunDir = false;
#else
const bool kFilesInRunDir = true;
#endif

using clitest::exitLine;

TEST(FrontEntry, NoArgument) {
    clitest::CliRun run;
    clitest::Result r = run.run(std::vector<std::string>{});
    const std::string expected = "Fatal error - Verbix invoked with wrong parameters" + exitLine(1);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.exitCode, 1);
    if (kFilesInRunDir) {
        EXPECT_EQ(run.readFile("Tolvant.log"), expected);
    }
}

TEST(FrontEntry, CommandWordWithoutParser) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpBatTest", "-a0"});
    EXPECT_EQ(r.out, kAccepted + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

TEST(FrontEntry, RejectedLineEndsTheRun) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-Foo"});
    EXPECT_EQ(r.out, "\rInvalid input at or near token -Foo" + std::string(43, ' ') + "\n" + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

TEST(FrontEntry, AdapterNumbersAbove250AreRefused) {
    for (const char* number : {"251", "256", "300", "4294967296"}) {
        clitest::CliRun run;
        clitest::Result r = run.run({"-AdpShutDown", std::string("-a") + number});
        EXPECT_EQ(r.out, kAccepted +
                             "Invalid Adapter number.\n"
                             "Failed to parse command. Use -h option for usage.\n" +
                             exitLine(1))
            << number;
        EXPECT_EQ(r.exitCode, 1) << number;
    }
}

TEST(FrontEntry, CountCopiedToThePrintFile) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, kAccepted + "\nController Count: 1.\n" + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    // The tokenizer's line is printed while the file copy is off.
    if (kFilesInRunDir) {
        EXPECT_EQ(run.readFile("Tolvant.log"), "\nController Count: 1.\n" + exitLine(1));
    }
}

TEST(FrontEntry, SilentKeepsOnlyTheFileCopy) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount", "-Silent"});
    EXPECT_EQ(r.out, kAccepted);
    EXPECT_EQ(r.exitCode, 1);
    if (kFilesInRunDir) {
        EXPECT_EQ(run.readFile("Tolvant.log"), "\nController Count: 1.\n" + exitLine(1));
    }
}

TEST(FrontEntry, NoLogWritesNoFiles) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount", "-NoLog"});
    EXPECT_EQ(r.out, kAccepted + "\nController Count: 1.\n" + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    if (kFilesInRunDir) {
        EXPECT_FALSE(run.fileExists("Tolvant.log"));
        EXPECT_FALSE(run.fileExists("Verbix.log"));
        EXPECT_FALSE(run.fileExists("VxDbg.log"));
    }
}

// A log or print file of the working directory that is a second name of
// another file is not written through: the other file stays as it was.
TEST(FrontEntry, LogsInTheWorkingDirectoryAreNotWrittenThroughHardLinks) {
    if (!kFilesInRunDir) GTEST_SKIP() << "the Solaris build keeps its files in /tmp";
    clitest::CliRun run;
    for (const char* name : {"Tolvant.log", "Verbix.log", "VxDbg.log"}) {
        const std::string other = std::string("other-") + name;
        run.writeFile(other, "someone else's file\n");
        ASSERT_EQ(::link(run.path(other).c_str(), run.path(name).c_str()), 0) << name;
    }
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, kAccepted + "\nController Count: 1.\n" + exitLine(1));
    for (const char* name : {"Tolvant.log", "Verbix.log", "VxDbg.log"})
        EXPECT_EQ(run.readFile(std::string("other-") + name), "someone else's file\n") << name;
}

// The scanner drops (and echoes) what no rule matches. Between the numbers
// of a logical-drive list only the commas may go: a sign or another stray
// character would leave another list than the one written (-L-1 acting on
// logical drive 1, -L0-1 on 0 and 1), so the line is refused and nothing is
// sent that changes the controller. A drive address takes nothing after
// its slot (252:0:1 is no address of 252:0). A number the dropped "-"
// stood right before was typed negative, and says so.
TEST(FrontEntry, ListsThatLostCharactersAreRefused) {
    struct Case {
        std::vector<std::string> line;
        const char* echoed;
        const char* refusal;
    };
    const char kNegative[] = "Invalid value -1 for -L! Negative values are not allowed.\n";
    const Case cases[] = {
        {{"-LDInit", "-Start", "-L-1", "-a0"}, "-", kNegative},
        {{"-LDInit", "-Start", "-L0-1", "-a0"}, "-", kNegative},
        {{"-LDInit", "-Start", "-L1;", "-a0"}, "; ", ""},
        {{"-LDInfo", "-L1", "-", "-a0"}, "- ", ""},
        {{"-PDOffline", "-PhysDrv", "[252:0:1]", "-a0"}, "", ""},
        {{"-PDOffline", "-PhysDrv", "[252:6:1,252:7]", "-a0"}, "", ""},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.enableJournal();
        clitest::Result r = run.run(c.line);
        EXPECT_EQ(r.out, c.echoed + kAccepted + c.refusal + "Failed to parse command. Use -h option for usage.\n" +
                             exitLine(1))
            << c.line[2];
        EXPECT_EQ(r.exitCode, 1) << c.line[2];
        for (const nlohmann::json& e : run.journal())
            EXPECT_FALSE(e.contains("direction") && e["direction"].get<int>() == 1) << c.line[2] << ": " << e.dump();
    }
    // The commas, and blanks after them, are what the lists are written with.
    clitest::CliRun run;
    clitest::Result r = run.run({"-LDGetProp", "-Name", "-L0,", "1", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST(FrontEntry, AppLogFileNamesThePrintFile) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount", "-AppLogFile", "screen.txt"});
    EXPECT_EQ(r.out, kAccepted + "\nController Count: 1.\n" + exitLine(1));
    // A relative name puts the print file in the working directory.
    EXPECT_EQ(run.readFile("screen.txt"), "\nController Count: 1.\n" + exitLine(1));
    if (kFilesInRunDir) {
        EXPECT_FALSE(run.fileExists("Tolvant.log"));
    }
}

TEST(FrontEntry, LogFileIsConsumedAsAnOption) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount", "-LogFile", "app.log"});
    // No "Unexpected parameter" line: the option and its name never reach
    // the command's parser.
    EXPECT_EQ(r.out, kAccepted + "\nController Count: 1.\n" + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
    if (kFilesInRunDir) {
        EXPECT_FALSE(run.fileExists("Verbix.log"));
    }
}

// A log or print file the user names is opened as the built-in ones are:
// a symbolic link planted at the name, a FIFO, a directory or a second name
// of another file is refused with a message before anything is done, and
// the file it leads to stays as it was (in both builds).
TEST(FrontEntry, NamedLogFilesThatAreNoPlainFileAreRefused) {
    const char* const kOptions[] = {"-AppLogFile", "-LogFile"};
    const char* const kKinds[] = {"link", "fifo", "directory", "second name"};
    for (const char* option : kOptions) {
        for (const char* kind : kKinds) {
            clitest::CliRun run;
            run.enableJournal();
            run.writeFile("target", "someone else's file\n");
            const std::string name = "named.log";
            const std::string kindText = kind;
            if (kindText == "link") {
                ASSERT_EQ(::symlink(run.path("target").c_str(), run.path(name).c_str()), 0);
            } else if (kindText == "fifo") {
                ASSERT_EQ(::mkfifo(run.path(name).c_str(), 0600), 0);
            } else if (kindText == "directory") {
                ASSERT_EQ(::mkdir(run.path(name).c_str(), 0700), 0);
            } else {
                ASSERT_EQ(::link(run.path("target").c_str(), run.path(name).c_str()), 0);
            }
            clitest::Result r = run.run({"-AdpCount", option, name});
            EXPECT_EQ(r.out, kAccepted + "The log file " + name +
                                 " is not used: it is a symbolic link, not a regular file, or a file with a "
                                 "second name.\n" +
                                 exitLine(1))
                << option << " " << kind;
            EXPECT_EQ(r.exitCode, 1) << option << " " << kind;
            EXPECT_EQ(run.readFile("target"), "someone else's file\n") << option << " " << kind;
            EXPECT_TRUE(run.journal().empty()) << option << " " << kind << ": the controller is not asked";
        }
    }
    // A plain file of that name is appended to.
    clitest::CliRun run;
    run.writeFile("named.log", "before\n");
    clitest::Result r = run.run({"-AdpCount", "-AppLogFile", "named.log"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(run.readFile("named.log"), "before\n\nController Count: 1.\n" + exitLine(1));
}

// A named log or print file that cannot be made (its directory is missing,
// or its name is too long) is refused alike, before anything is done.
TEST(FrontEntry, NamedLogFilesThatCannotBeCreatedAreRefused) {
    struct Row {
        std::string name;
        std::string reason;
    };
    const Row kRows[] = {{"missing/named.log", "No such file or directory"},
                         {std::string(300, 'n') + ".log", "File name too long"},
                         {"target/named.log", "Not a directory"}};
    for (const char* option : {"-AppLogFile", "-LogFile"}) {
        for (const Row& row : kRows) {
            clitest::CliRun run;
            run.enableJournal();
            run.writeFile("target", "someone else's file\n");
            clitest::Result r = run.run({"-AdpCount", option, row.name});
            EXPECT_EQ(r.out, kAccepted + "The log file " + row.name + " is not used: it cannot be created (" +
                                 row.reason + ").\n" + exitLine(1))
                << option << " " << row.reason;
            EXPECT_EQ(r.exitCode, 1) << option << " " << row.reason;
            EXPECT_TRUE(run.journal().empty()) << option << " " << row.reason << ": the controller is not asked";
        }
    }
}

// A log or print file that is there but that the run cannot write is
// refused before the command runs, as one that cannot be created is: a file
// of another user (the administrator's, for a user who is not root) and one
// of the kernel's own files, which would take the lines as requests. The
// command changes nothing and the file stays as it was.
TEST(FrontEntry, NamedLogFilesThatCannotBeWrittenAreRefused) {
    struct Row {
        std::string name;  // "" for the administrator's file in the run's directory
        std::string refusal;
    };
    const std::string kOthers = "it cannot be written (Permission denied).";
    const std::string kKernels = "it is one of the kernel's own files, not a file to keep a log in.";
    std::vector<Row> rows = {{"", kOthers}, {"/proc/version", kKernels}, {"/proc/self/../version", kKernels}};
#if !defined(BREVANT_SOLARIS)
    rows.push_back({"/sys/kernel/brevant-test.log", kKernels});
#endif
    // As root the program runs as a user who is not (setpriv); another user
    // finds a file that only its owner may write.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot && ::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to run as another user";
    const std::string uid = "65533";
    for (const char* option : {"-AppLogFile", "-LogFile"}) {
        for (const Row& row : rows) {
            const std::string what = std::string(option) + " " + (row.name.empty() ? "root's file" : row.name);
            clitest::CliRun run;
            run.enableJournal();
            const std::string name = row.name.empty() ? "rootlog.txt" : row.name;
            std::string before;
            if (row.name.empty()) {
                run.writeFile(name, "the administrator's log\n");
                ASSERT_EQ(::chmod(run.path(name).c_str(), asRoot ? 0644 : 0444), 0);
                before = run.readFile(name);
            }
            const nlohmann::json state = run.state();
            std::vector<std::string> args{"-AdpSetProp", "RebuildRate", "55", "-a0", option, name};
            clitest::Result r;
            if (asRoot && row.name.empty()) {
                for (const std::string& file : {std::string(), std::string("/state.json")})
                    ASSERT_EQ(::chown((run.dir() + file).c_str(), 65533, 65533), 0);
                std::vector<std::string> wrapped{"setpriv", "--reuid=" + uid, "--regid=" + uid, "--clear-groups",
                                                 clitest::CliRun::binaryDir() + "/brevant"};
                wrapped.insert(wrapped.end(), args.begin(), args.end());
                r = run.runProgram("/usr/bin/env", wrapped);
            } else {
                r = run.run(args);
            }
            EXPECT_EQ(r.out, kAccepted + "The log file " + name + " is not used: " + row.refusal + "\n" + exitLine(1))
                << what;
            EXPECT_EQ(r.exitCode, 1) << what;
            EXPECT_TRUE(run.journal().empty()) << what << ": the controller is not asked";
            EXPECT_TRUE(run.state() == state) << what << ": the command changed the controller";
            if (row.name.empty()) {
                EXPECT_EQ(run.readFile(name), before) << what;
            }
        }
    }
}

TEST(FrontEntry, PagePromptsAfterTheGivenLineCount) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount", "-page", "2"});
    const std::string prompt = "Press <ENTER> to continue....\n";
    EXPECT_EQ(r.out, kAccepted + "\nController Count: 1.\n" + prompt + exitLine(1) + prompt);
    // Without a number a page is 24 lines: nothing to prompt for here.
    clitest::Result plain = run.run({"-AdpCount", "-page"});
    EXPECT_EQ(plain.out, kAccepted + "\nController Count: 1.\n" + exitLine(1));
}

TEST(FrontEntry, UnhandledAppendIsReportedByTheParser) {
    clitest::CliRun run;
    // The parser warns about -Append and the command still runs (and here
    // ends because adapter 5 does not exist).
    clitest::Result r = run.run({"-AdpShutDown", "-a5", "-Append"});
    EXPECT_EQ(r.out, kAccepted +
                         "Unexpected parameter Append given in the command line.\n"
                         "User specified controller is not present.\n"
                         "Failed to get CpController object.\n" +
                         exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

}  // namespace
