// Keyword lookup: contexts, case, aliases and first-match precedence.
#include "KeywordTable.h"
#include "TokenIds.h"
#include "TokenizerHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>

namespace {

struct Lookup {
    int context;
    const char* word;
    int id;
    int next;  // expected next context; -1: not written
};

// Names the case after its word and context in test listings (a word can
// stand in several contexts).
void PrintTo(const Lookup& c, std::ostream* os) { *os << printableLine(c.word) << " in context " << c.context; }

const Lookup kLookups[] = {
    // Command words in the command context, whatever the case.
    {kCommandContext, "AdpAllInfo", TOKEN_ADPALLINFO, kCommandWordContext},
    {kCommandContext, "adpallinfo", TOKEN_ADPALLINFO, kCommandWordContext},
    {kCommandContext, "ADPALLINFO", TOKEN_ADPALLINFO, kCommandWordContext},
    {kCommandContext, "?", TOKEN_QUESTION_MARK, kCommandWordContext},
    {kCommandContext, "CfgEachDskRaid0", TOKEN_CFGEACHDSKRAID0, kCommandWordContext},
    {kCommandContext, "AdpAlarmEnbl", TOKEN_ALARMENBL, kCommandWordContext},
    // ... but not after a command word.
    {kCommandWordContext, "AdpAllInfo", TOKEN_UNKNOWN, -1},
    {kCommandWordContext, "AdpAlarmEnbl", TOKEN_UNKNOWN, -1},
    // Any-context words everywhere, the first word included.
    {kCommandContext, "AdpDowngrade", TOKEN_ADPDOWNGRADE, kAnyContext},
    {kCommandContext, "FullStrSeekTest", TOKEN_FULLSTRSEEKTEST, kAnyContext},
    {kCommandWordContext, "aALL", TOKEN_AALL, kAnyContext},
    {kCommandContext, "aALL", TOKEN_AALL, kAnyContext},
    {kCommandWordContext, "a", TOKEN_A, kAnyContext},
    {kCommandWordContext, "L", TOKEN_L, kAnyContext},
    {kCommandWordContext, "LAll", TOKEN_LALL, kAnyContext},
    {kCommandWordContext, "AlarmEnbl", TOKEN_ALARMENBL, kAnyContext},
    // PAGE always yields the global option.
    {kCommandWordContext, "page", TOKEN_PAGE, kAnyContext},
    {kCommandContext, "PAGE", TOKEN_PAGE, kAnyContext},
    // Aliases.
    {kCommandContext, "CfgSave", TOKEN_CFGSAVE, kCommandWordContext},
    {kCommandContext, "AdpCfgSave", TOKEN_CFGSAVE, kCommandWordContext},
    {kCommandWordContext, "Abort", TOKEN_STOP, kAnyContext},
    {kCommandWordContext, "Stop", TOKEN_STOP, kAnyContext},
    {kCommandWordContext, "Dsbl", TOKEN_DSBL, kAnyContext},
    {kCommandWordContext, "Disable", TOKEN_DSBL, kAnyContext},
    {kCommandContext, "EnclFwFlash", TOKEN_ENCLFWDOWNLOAD, kCommandWordContext},
    // Mixed case in the table does not matter.
    {kCommandWordContext, "cachedbadbbu", TOKEN_CACHEDBADBBU, kAnyContext},
    {kCommandWordContext, "NOCACHEDBADBBU", TOKEN_NOCACHEDBADBBU, kAnyContext},
    // Words followed by free text.
    {kCommandWordContext, "f", TOKEN_F, kFreeTextContext},
    {kCommandWordContext, "AppLogFile", TOKEN_APPLOGFILE, kFreeTextContext},
    {kCommandWordContext, "Name", TOKEN_NAME, kFreeTextContext},
    {kCommandWordContext, "SnapshotName", TOKEN_SNAPSHOTNAME, kAnyContext},
    // Unknown words, a dash the caller did not remove, the empty word.
    {kCommandContext, "Foo", TOKEN_UNKNOWN, -1},
    {kCommandContext, "-AdpAllInfo", TOKEN_UNKNOWN, -1},
    {kCommandContext, "", TOKEN_UNKNOWN, -1},
    {kCommandWordContext, "AdpAllInfoX", TOKEN_UNKNOWN, -1},
};

class KeywordLookupTest : public testing::TestWithParam<Lookup> {};

TEST_P(KeywordLookupTest, FindsTheRowOfTheContext) {
    const Lookup& c = GetParam();
    int id = 1234;
    int next = -1;
    char text[8] = "junk";
    validate_reserve_word(c.context, c.word, &id, text, &next);
    EXPECT_EQ(c.id, id) << c.word;
    EXPECT_EQ(c.next, next) << c.word;
    EXPECT_STREQ("", text);
}

INSTANTIATE_TEST_SUITE_P(Words, KeywordLookupTest, testing::ValuesIn(kLookups));

TEST(KeywordLookup, OptionalOutputs) {
    int id = 0;
    validate_reserve_word(kCommandContext, "AdpCount", &id, nullptr, nullptr);
    EXPECT_EQ(TOKEN_ADPCOUNT, id);
}

TEST(KeywordLookup, SkipsOneDashOnly) {
    EXPECT_STREQ("a0", skip_command_option_prefix("-a0"));
    EXPECT_STREQ("-a0", skip_command_option_prefix("--a0"));
    EXPECT_STREQ("a0", skip_command_option_prefix("a0"));
}

// The contexts the table hands out name start states or nothing, so no word
// can put the scanner into a state that does not exist; and no row uses the
// command words' own context, so after a command word only any-context rows
// match.
TEST(KeywordTableRows, ContextsAreConsistent) {
    std::set<std::string> commandWords;
    for (unsigned int i = 0; i < reserve_word_list_size; ++i) {
        const reserve_word_list_tag& row = reserve_word_list[i];
        SCOPED_TRACE(row.reserve_word);
        if (row.command_context == kCommandContext) {
            EXPECT_EQ(kCommandWordContext, row.new_command_context);
            EXPECT_TRUE(commandWords.insert(row.reserve_word).second);
        } else {
            EXPECT_EQ(kAnyContext, row.command_context);
            EXPECT_TRUE(row.new_command_context == kAnyContext || row.new_command_context == kFreeTextContext);
        }
    }
}

}  // namespace
