// The version and help texts, byte for byte: the whole general help and
// every help entry in each edition, the conversion of help words, the
// invalid-word lines and the help words against the keyword table.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AppVersionCp.h"
#include "AppVersionParsedObject.h"
#include "CpRegistration.h"
#include "HelpGolden.h"
#include "KeywordTable.h"
#include "TokenIds.h"

using helpgolden::ScreenCapture;

namespace {

struct Edition {
    unsigned char oem;
    const char* data;     // name of the edition's golden files
    const char* program;  // program name in usage lines
};

const Edition kEditions[] = {
    {1, "brevant", "Brevant"},
    {2, "harbel", "Brevant"},
    {8, "verbix2", "Verbix2"},
    {0, "brevant", "Brevant"},  // any other code is the default edition
};

void PrintTo(const Edition& e, std::ostream* os) { *os << e.data << " (OEM code " << int(e.oem) << ")"; }

// Prints the help of word as AppVersionCp does after the banner; returns
// the screen text and stores the result.
std::string helpFor(unsigned char oem, const std::string& word, int* rc) {
    ScreenCapture capture;
    AppVersionCp cp(oem);
    std::string name = AppVersionCp::programName(oem);
    *rc = cp.printHelpWord(word.c_str(), &name[0]);
    return capture.take();
}

std::string invalidLines(const std::string& converted) {
    return "Invalid input at or near token     " + converted + "\nUse -help to know command name\n";
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

class HelpEdition : public ::testing::TestWithParam<Edition> {};

TEST_P(HelpEdition, GeneralHelpIsTheWholeListing) {
    const Edition& e = GetParam();
    ScreenCapture capture;
    AppVersionCp cp(e.oem);
    cp.printHelp(e.oem);
    EXPECT_EQ(helpgolden::generalHelp(e.data), capture.take());
}

TEST_P(HelpEdition, HelpWordDefaultPrintsTheGeneralHelp) {
    const Edition& e = GetParam();
    for (const char* word : {"DEFAULT", "default", "-Default"}) {
        int rc = 1;
        EXPECT_EQ(helpgolden::generalHelp(e.data), helpFor(e.oem, word, &rc)) << word;
        EXPECT_EQ(0, rc);
    }
}

// Every entry of the edition, selected by its help word as typed in any
// case, with or without one leading '-'.
TEST_P(HelpEdition, EveryEntryByteForByte) {
    const Edition& e = GetParam();
    auto all = helpgolden::entries(e.data);
    ASSERT_FALSE(all.empty());
    for (const auto& entry : all) {
        for (const std::string& typed : {entry.first, lower(entry.first), "-" + entry.first}) {
            int rc = 1;
            std::string text = helpFor(e.oem, typed, &rc);
            EXPECT_EQ(0, rc) << typed;
            EXPECT_EQ(entry.second, text) << "help word " << typed << " (" << e.data << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, HelpEdition, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(info.param.data) + "_oem" + std::to_string(info.param.oem);
                         });

TEST(HelpWords, AliasesPrintTheSameEntry) {
    struct Case {
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"DestroySecurityKey", "DeleteSecurityKey"},
        {"AdpAllInfo", "-adpallinfo"},
    };
    for (const Case& c : cases) {
        for (unsigned char oem : {1, 2}) {
            int rcA = 1, rcB = 1;
            std::string a = helpFor(oem, c.a, &rcA);
            EXPECT_EQ(a, helpFor(oem, c.b, &rcB)) << c.a << " / " << c.b;
            EXPECT_FALSE(a.empty());
            EXPECT_EQ(0, rcA);
            EXPECT_EQ(0, rcB);
        }
    }
}

TEST(HelpWords, JbodWordPrintsTheMakeSystemEntryAndOnlyThatWord) {
    int rc = 1;
    std::string jbod = helpFor(1, "PdMakeJBOD", &rc);
    EXPECT_EQ(0, rc);
    EXPECT_NE(std::string::npos, jbod.find("Syntax: Brevant -PDMakeJBOD"));
    EXPECT_EQ(invalidLines("PDMAKESYSTEM"), helpFor(1, "PdMakeSystem", &rc));
    EXPECT_EQ(-1, rc);
}

TEST(HelpWords, HostCacheWordPrintsItsOwnEntry) {
    int rc = 1;
    std::string text = helpFor(1, "AddVd", &rc);
    EXPECT_EQ(0, rc);
    EXPECT_EQ(0u, text.find("\n        \tAddVd command\n"));
}

TEST(HelpWords, UnknownWordsGiveTheTwoLinesAndFail) {
    struct Case {
        const char* typed;
        const char* converted;
    };
    const Case cases[] = {
        {"Foo", "FOO"},
        {"H", "H"},  // the help keywords themselves have no entry
        {"?", "?"},
        {"--AdpAllInfo", "-ADPALLINFO"},  // only one '-' is dropped
        {"-a0", "A0"},
        {"AdpAllInfoX", "ADPALLINFOX"},
        {"PdInstantSecureEraseXY", "PDINSTANTSECUREERASEXY"},  // longer than every word
        {"AdpCfgSave", "ADPCFGSAVE"},                          // a keyword alias without an entry
        {"Lumo", "LUMO"},
        {"", ""},
    };
    for (const Case& c : cases) {
        int rc = 0;
        EXPECT_EQ(invalidLines(c.converted), helpFor(1, c.typed, &rc)) << c.typed;
        EXPECT_EQ(-1, rc) << c.typed;
    }
}

TEST(HelpWords, VeryLongWordIsRefusedWhole) {
    std::string word(5000, 'a');
    int rc = 0;
    EXPECT_EQ(invalidLines(std::string(5000, 'A')), helpFor(1, word, &rc));
    EXPECT_EQ(-1, rc);
}

// Every command word of the keyword table that has a help entry prints
// that entry; and every help word but the host-cache sub-commands is a
// keyword that may stand first on a line (a command word, or an
// any-context word such as PreventPIImport).
TEST(HelpWords, KeywordTableCommandWordsPrintTheirEntries) {
    std::map<std::string, std::string> expected;
    for (const auto& entry : helpgolden::entries("brevant")) expected[entry.first] = entry.second;
    const std::set<std::string> hostCache = {"ADDVD",    "REMVD",      "ADDCDEV",   "REMCDEV",  "VDLIST",
                                             "CDEVLIST", "CONFIGINFO", "PERFSTATS", "ONLINEVD", "ZIPCARDINFO"};
    std::set<std::string> firstWords;
    std::set<std::string> printed;
    for (unsigned int i = 0; i < reserve_word_list_size; ++i) {
        const reserve_word_list_tag& row = reserve_word_list[i];
        if (row.command_context != kCommandContext && row.command_context != kAnyContext) continue;
        std::string word = row.reserve_word;
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        firstWords.insert(word);
        bool commandWord = row.command_context == kCommandContext || row.id <= 140;
        auto it = expected.find(word);
        if (!commandWord || it == expected.end()) continue;
        int rc = 1;
        EXPECT_EQ(it->second, helpFor(1, row.reserve_word, &rc)) << word;
        EXPECT_EQ(0, rc) << word;
        printed.insert(word);
    }
    for (const auto& entry : expected) {
        if (hostCache.count(entry.first)) continue;  // options of the Lumo command
        EXPECT_EQ(1u, firstWords.count(entry.first)) << entry.first << " is not a keyword";
    }
    // All help words of commands but PreventPIImport (an option word) are
    // command words.
    EXPECT_EQ(expected.size() - hostCache.size() - 1, printed.size());
}

// process(): banner, then the help the parsed object asks for.
TEST(AppVersionProcess, BannerThenHelpWithoutController) {
    struct Case {
        unsigned short tokenId;
        const char* word;
        std::string expected;
        int rc;
    };
    auto entry = [](const char* word) {
        for (const auto& e : helpgolden::entries("brevant"))
            if (e.first == word) return e.second;
        return std::string("missing");
    };
    const std::string general = helpgolden::generalHelp("brevant");
    const Case cases[] = {
        {TOKEN_V, "", helpgolden::banner(), 0},
        {TOKEN_HELP, "", helpgolden::banner() + general, 0},
        {TOKEN_H, "default", helpgolden::banner() + general, 0},
        {TOKEN_QUESTION_MARK, "AdpAllInfo", helpgolden::banner() + entry("ADPALLINFO"), 0},
        {TOKEN_H, "-pdlist", helpgolden::banner() + entry("PDLIST"), 0},
        {TOKEN_H, "Foo", helpgolden::banner() + invalidLines("FOO"), -1},
        {TOKEN_V, "AdpAllInfo", helpgolden::banner(), 0},  // -v never prints help
    };
    for (const Case& c : cases) {
        ScreenCapture capture;
        AppVersionParsedObject po(c.tokenId, c.word, 0);
        AppVersionCp cp;
        EXPECT_EQ(c.rc, cp.process(nullptr, &po)) << c.tokenId << " " << c.word;
        EXPECT_EQ(c.expected, capture.take()) << c.tokenId << " " << c.word;
        EXPECT_EQ(AppVersionCp::kDefaultOem, cp.getOem());
    }
}

TEST(AppVersionProcess, MissingParsedObjectPrintsNothing) {
    ScreenCapture capture;
    AppVersionCp cp;
    EXPECT_EQ(-1, cp.process(nullptr, nullptr));
    EXPECT_EQ("", capture.take());
}

TEST(AppVersionProcess, ReleaseStringAndRegistrationIds) {
    char release[AppVersionCp::kVersionSize];
    AppVersionCp::getVersion(release);
    EXPECT_STREQ("5.04.03 Jun 09, 2026", release);

    const std::vector<unsigned short> ids(std::begin(AppVersionCp::kTokenIds), std::end(AppVersionCp::kTokenIds));
    EXPECT_EQ((std::vector<unsigned short>{1, 2, 3, 4}), ids);

    for (unsigned short type : {0, 7, 255}) {
        CommandProcessor* cp = CpRegistration<AppVersionCp>::create(type);
        EXPECT_NE(nullptr, dynamic_cast<AppVersionCp*>(cp)) << type;
        delete cp;
    }
}
