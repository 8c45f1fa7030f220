// The version and help command through the real program and the simulated
// controller: the banner with and without controllers, one banner per
// adapter, the general help and the help entries, an unknown help word, and
// the editions selected by the controller's OEM code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

// Expected texts shared with the help unit tests.
std::string helpData(const std::string& name) {
    // BREVANT_TESTS_DIR is a macro set at build time, so the data files are found whatever
    // directory the test runs from.
    std::string path = std::string(BREVANT_TESTS_DIR) + "/help/data/" + name;
    // Binary mode keeps the bytes as stored: entry() cuts by byte counts, and the tests compare
    // the program's output with these texts exactly.
    std::ifstream in(path, std::ios::binary);
    // A missing data file throws, so the test fails with the path instead of comparing against an
    // empty text.
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The general help has one data file per edition and platform, while entry() reads one file per
// edition for both builds.
std::string generalHelp(const std::string& edition) {
#ifdef BREVANT_SOLARIS
    return helpData("general-" + edition + "-solaris.txt");
#else
    return helpData("general-" + edition + "-linux.txt");
#endif
}

// The help entry of a help word (upper case) in an edition.
std::string entry(const std::string& edition, const std::string& word) {
    // Each entry starts with a header line holding the mark, the word and the byte length of its
    // text. With "@@@ FOO 5\nabcd\n" the mark is 8 characters long, at is 0 and eol is 9, so the
    // length is read from position 8 as "5" and the text is the 5 bytes from position 10,
    // "abcd\n".
    std::string data = helpData("entries-" + edition + ".txt");
    // The space after the word keeps it from matching a longer word that begins the same way.
    std::string mark = "@@@ " + word + " ";
    std::size_t at = data.find(mark);
    if (at == std::string::npos) throw std::runtime_error("no entry " + word);
    std::size_t eol = data.find('\n', at);
    std::size_t length = std::stoul(data.substr(at + mark.size(), eol - at - mark.size()));
    // Cutting by length rather than searching for the next mark lets an entry hold blank lines or
    // any other text.
    return data.substr(eol + 1, length);
}

// What the tokenizer prints after an accepted line.
const std::string kLineDone = clitest::acceptedLine();
// The version is written out here and again in the Solaris banner below, so both must change
// together with the program's.
const std::string kBanner = "\n      Brevant SAS RAID Management Tool  Ver 5.04.03 Jun 09, 2026\n\n";
#ifdef BREVANT_SOLARIS
const std::string kVerbix2Banner =
    "\n\tQuorvel(R) RAID Command Line Utilities Version 2\n\t\tVer 5.04.03 Jun 09, 2026\n\n";
#else
// On this build the two banners are equal, so here only the help texts can tell this edition from
// the default one. The copy relies on kBanner being defined above it.
const std::string kVerbix2Banner = kBanner;
#endif
const std::string kExit0 = clitest::exitLine(0);
const std::string kExit1 = clitest::exitLine(1);

// The inner pair starts with a string, which makes the JSON library build an object with one key
// and not a nested array.
nlohmann::json noControllers() { return nlohmann::json{{"controllers", nlohmann::json::array()}}; }

// Controllers are numbered from 0 in list order: {8, 1} gives controller 0 the code 8 and
// controller 1 the code 1.
nlohmann::json controllersWithOem(std::initializer_list<int> oems) {
    clitest::StateBuilder state;
    std::uint32_t libId = 0;
    for (int oem : oems) state.controller(libId++).set("oem", oem);
    return state.json();
}

}  // namespace

TEST(HelpVersionCli, BannerWithAndWithoutControllers) {
    {
        clitest::CliRun run;
        run.writeState(noControllers());
        clitest::Result r = run.run({"-v"});
        EXPECT_EQ(kLineDone + kBanner + kExit0, r.out);
        EXPECT_EQ(0, r.exitCode);
    }
    {
        clitest::CliRun run;  // the built-in machine: one controller
        clitest::Result r = run.run({"-v"});
        EXPECT_EQ(kLineDone + kBanner + kExit0, r.out);
        EXPECT_EQ(0, r.exitCode);
    }
}

TEST(HelpVersionCli, OneBannerPerAdapter) {
    clitest::CliRun run;
    run.writeState(controllersWithOem({1, 1}));
    clitest::Result r = run.run({"-v", "-a0,1"});
    // The tokenizer echoes the comma of the adapter list.
    EXPECT_EQ("," + kLineDone + kBanner + kBanner + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);

    // -aALL: one banner, for adapter 0.
    r = run.run({"-v", "-aALL"});
    EXPECT_EQ(kLineDone + kBanner + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);
}

TEST(HelpVersionCli, EachAdapterBannerFollowsItsOwnOemCode) {
    clitest::CliRun run;
    // The codes differ, with the special one first, so an edition carried over from adapter 0 to
    // adapter 1 would show in the second banner wherever the two banners differ.
    run.writeState(controllersWithOem({8, 1}));
    clitest::Result r = run.run({"-v", "-a0,1"});
    EXPECT_EQ("," + kLineDone + kVerbix2Banner + kBanner + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);
}

TEST(HelpVersionCli, GeneralHelpForEveryHelpKeyword) {
    for (bool withController : {false, true}) {
        clitest::CliRun run;
        if (!withController) run.writeState(noControllers());
        for (const char* keyword : {"-h", "-help", "?", "-H"}) {
            clitest::Result r = run.run({keyword});
            EXPECT_EQ(kLineDone + kBanner + generalHelp("brevant") + kExit0, r.out) << keyword;
            EXPECT_EQ(0, r.exitCode) << keyword;
        }
        // Default is a help word of its own that gives the general help, not an entry.
        clitest::Result r = run.run({"-h", "Default"});
        EXPECT_EQ(kLineDone + kBanner + generalHelp("brevant") + kExit0, r.out);
    }
}

TEST(HelpVersionCli, EntryWithOrWithoutDash) {
    clitest::CliRun run;
    run.writeState(noControllers());
    const std::string expected = kLineDone + kBanner + entry("brevant", "ADPALLINFO") + kExit0;
    for (const char* word : {"AdpAllInfo", "-AdpAllInfo", "adpallinfo"}) {
        clitest::Result r = run.run({"-h", word});
        EXPECT_EQ(expected, r.out) << word;
        EXPECT_EQ(0, r.exitCode) << word;
    }
    clitest::Result r = run.run({"-help", "-PdMakeJBOD"});
    EXPECT_EQ(kLineDone + kBanner + entry("brevant", "PDMAKEJBOD") + kExit0, r.out);
}

TEST(HelpVersionCli, UnknownHelpWordFails) {
    struct Case {
        const char* word;
        const char* converted;
    };
    // One leading dash is dropped and the rest put in upper case, so "-a0" becomes A0 and is
    // looked up as a help word, not taken as an adapter selection. "--AdpAllInfo" keeps its second
    // dash and so misses the entry that "-AdpAllInfo" finds.
    const Case cases[] = {{"Foo", "FOO"}, {"-a0", "A0"}, {"--AdpAllInfo", "-ADPALLINFO"}};
    for (bool withController : {false, true}) {
        clitest::CliRun run;
        if (!withController) run.writeState(noControllers());
        for (const Case& c : cases) {
            clitest::Result r = run.run({"-h", c.word});
            // The banner still comes before the error, and the message shows the converted word,
            // not the one typed.
            EXPECT_EQ(kLineDone + kBanner + "Invalid input at or near token     " + c.converted +
                          "\nUse -help to know command name\n" + kExit1,
                      r.out)
                << c.word;
            EXPECT_EQ(1, r.exitCode) << c.word;
        }
    }
}

TEST(HelpVersionCli, HarbelEditionWithOemCode2) {
    clitest::CliRun run;
    run.writeState(controllersWithOem({2}));
    clitest::Result r = run.run({"-h"});
    // Code 2 changes the help texts but keeps the default banner.
    EXPECT_EQ(kLineDone + kBanner + generalHelp("harbel") + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);
    // The words are in upper case because entry() matches case exactly; the same string then
    // serves as argument and as key.
    for (const char* word : {"CFGFOREIGN", "DESTROYSECURITYKEY", "ADPSETPROP", "ADPALLINFO"}) {
        r = run.run({"-h", word});
        EXPECT_EQ(kLineDone + kBanner + entry("harbel", word) + kExit0, r.out) << word;
        EXPECT_EQ(0, r.exitCode) << word;
    }
}

TEST(HelpVersionCli, Verbix2NameWithOemCode8) {
    clitest::CliRun run;
    run.writeState(controllersWithOem({8}));
    clitest::Result r = run.run({"-h"});
    EXPECT_EQ(kLineDone + kVerbix2Banner + generalHelp("verbix2") + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);
    for (const char* word : {"ADPALLINFO", "CFGFOREIGN", "ADDVD"}) {
        r = run.run({"-h", word});
        EXPECT_EQ(kLineDone + kVerbix2Banner + entry("verbix2", word) + kExit0, r.out) << word;
        EXPECT_EQ(0, r.exitCode) << word;
    }
}

TEST(HelpVersionCli, FailedOemQueryKeepsTheDefaultEdition) {
    clitest::CliRun run;
    // Code 8 would select the verbix2 texts if it could be read, so getting the default ones shows
    // that the failed query decided.
    run.writeState(controllersWithOem({8}));
    run.injectStatus("0x010E8481", 1);
    clitest::Result r = run.run({"-h", "AdpCount"});
    EXPECT_EQ(kLineDone + kBanner + entry("brevant", "ADPCOUNT") + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);
}

// The version and the help are the program's own texts: a controller whose
// information cannot be read does not keep them back.
TEST(HelpVersionCli, HelpAndVersionNeedNoControllerInformation) {
    const struct {
        std::vector<std::string> args;
        std::string shown;
    } cases[] = {
        {{"-v"}, kBanner},
        {{"-h"}, kBanner + generalHelp("brevant")},
        {{"-h", "AdpAllInfo"}, kBanner + entry("brevant", "ADPALLINFO")},
    };
    for (const auto& c : cases) {
        // Names the failing case by its help word, or by the option itself when it stands alone.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
        clitest::CliRun run;
        // The same injected failure ends -AdpShutDown with exit code 3 in the Linux tests of
        // front_dispatch.cpp; here the exit code must stay 0.
        run.injectStatus("0x01010000", 3);
        clitest::Result r = run.run(c.args);
        EXPECT_EQ(kLineDone + c.shown + kExit0, r.out);
        EXPECT_EQ(0, r.exitCode);
    }
}

// The secure-erase entry names the -Force that a start needs and the
// DeleteVd that may follow the erase type, in its syntax and its
// description.
TEST(HelpVersionCli, SecureEraseEntryShowsForceAndDeleteVd) {
    clitest::CliRun run;
    run.writeState(noControllers());
    clitest::Result r = run.run({"-h", "SecureErase"});
    const std::string text = entry("brevant", "SECUREERASE");
    EXPECT_EQ(kLineDone + kBanner + text + kExit0, r.out);
    EXPECT_EQ(0, r.exitCode);
    // The comparison above would also pass if the program and the data file both lacked these
    // options, so the expected text itself is searched: first two syntax lines, each pinned to its
    // end by the newline, then the two indented descriptions.
    EXPECT_NE(text.find("ErasePatternB]]] [DeleteVd]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("-LALL] [-Force] -aN|-a0,1,2|-aALL\n"), std::string::npos) << text;
    EXPECT_NE(text.find("        DeleteVd: "), std::string::npos) << text;
    EXPECT_NE(text.find("        -Force: "), std::string::npos) << text;
}
