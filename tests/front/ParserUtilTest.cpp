// Enclosure:slot lists, the -f file name, integer values of tokens and the
// look-aheads handlers use for the tokens after their option.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EnclSlotId.h"
#include "FrontTestSupport.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"

namespace {

using Pairs = std::vector<std::pair<unsigned, unsigned>>;

// The list as (enclosure, slot) pairs; an empty optional-like marker for null.
bool parseList(const char* text, Pairs* out) {
    // The list is the caller's and goes back through freeEnclIdSlotIdList. When the text is
    // refused, false is returned and *out is left as it was.
    EnclSlotIdList* list = ParserUtil::getEnclIdSlotIdList(text);
    if (list == nullptr) return false;
    out->clear();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        EnclSlotId* id = list->get(static_cast<unsigned char>(i));
        out->push_back({id->getEnclId(), id->getSlotNumber()});
    }
    ParserUtil::freeEnclIdSlotIdList(list);
    return true;
}

// The pairs count only for a valid text; a refused one gives no list to compare.
struct ListCase {
    const char* text;
    bool valid;
    Pairs pairs;
};

TEST(ParserUtil, EnclosureSlotLists) {
    // Items are separated by commas, blanks or several of them. An empty enclosure gives 0xFFFF
    // and one that begins with a question mark 0xCCCC. A typed 65535 would equal 0xFFFF, so 65534
    // is the largest accepted. Narrowed, 252:256 would become slot 0 and 70000 enclosure 4464. One
    // bad item refuses the whole list, as 252:0,7 shows.
    const ListCase cases[] = {
        {"252:0,252:1", true, {{252, 0}, {252, 1}}},
        {"252:0 252:1", true, {{252, 0}, {252, 1}}},
        {"252:0, 252:1,,  7:3", true, {{252, 0}, {252, 1}, {7, 3}}},
        {":5", true, {{0xFFFF, 5}}},
        {"?:5", true, {{0xCCCC, 5}}},
        {"?x:5", true, {{0xCCCC, 5}}},
        {"65534:255", true, {{65534, 255}}},
        {"0:0", true, {{0, 0}}},
        // Blanks around the colon split the pair; the first piece has none.
        {"252 : 1", false, {}},
        {"252", false, {}},
        {"252:0,7", false, {}},
        // Nothing may follow the slot: the scanner takes 252:0:1 as one item.
        {"252:0:1", false, {}},
        {"252:0,252:1:2", false, {}},
        // Numbers that would wrap into another drive are refused.
        {"252:256", false, {}},
        {"70000:1", false, {}},
        {"65535:1", false, {}},
        {"99999999999999999999:1", false, {}},
        {"1:99999999999999999999", false, {}},
    };
    for (const ListCase& c : cases) {
        Pairs got;
        const bool ok = parseList(c.text, &got);
        EXPECT_EQ(ok, c.valid) << c.text;
        if (ok && c.valid) {
            EXPECT_EQ(got, c.pairs) << c.text;
        }
    }
    EXPECT_EQ(ParserUtil::getEnclIdSlotIdList(nullptr), nullptr);
}

TEST(ParserUtil, ExtractOnePiece) {
    // Both start at a value the first piece does not have, so the 32 and the 4 can only come from
    // the call.
    unsigned short encl = 1;
    unsigned char slot = 1;
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId("  32:4", &encl, &slot), 0);
    EXPECT_EQ(encl, 32);
    EXPECT_EQ(slot, 4);
    // A refused piece leaves the outputs alone.
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId("32", &encl, &slot), 1);
    // A slot of 300 does not fit the byte behind the pointer and would be stored as 44.
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId("32:300", &encl, &slot), 1);
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId(nullptr, &encl, &slot), 1);
    EXPECT_EQ(encl, 32);
    EXPECT_EQ(slot, 4);
}

TEST(ParserUtil, FileTokenKeepsTheLastName) {
    using namespace fronttest;
    Tokens tokens{word(364, "f"), word(523, "/tmp/a b.txt"), word(364, "f"), word(523, "second.txt")};
    // The index is that of the option; the name is taken from the token after it, and both are
    // marked processed. A name with a blank is one token and stays whole.
    EXPECT_EQ(ParserUtil::handleFileToken(tokens.get(), 0), 0);
    EXPECT_STREQ(ParserUtil::getFileName().c_str(), "/tmp/a b.txt");
    EXPECT_TRUE(tokens.at(0)->isProcessed());
    EXPECT_TRUE(tokens.at(1)->isProcessed());
    EXPECT_EQ(ParserUtil::handleFileToken(tokens.get(), 2), 0);
    // One name is kept for all calls, so the second -f replaces the first.
    EXPECT_STREQ(ParserUtil::getFileName().c_str(), "second.txt");

    // An option at the end of the line has no name to take, and the token at the index must be the
    // -f itself: 365 is refused although a name follows it.
    Tokens missing{word(364, "f")};
    EXPECT_EQ(ParserUtil::handleFileToken(missing.get(), 0), -1);
    Tokens wrong{word(365, "time"), word(523, "x")};
    EXPECT_EQ(ParserUtil::handleFileToken(wrong.get(), 0), -1);
}

TEST(ParserUtil, IntValueOfTokens) {
    using namespace fronttest;
    Tokens tokens{num(42), word(523, "text")};
    int value = 0;
    EXPECT_EQ(ParserUtil::getIntValue(tokens.at(0), &value), 0);
    EXPECT_EQ(value, 42);
    // A text token has no integer value, and the failed call leaves the 42 from before.
    EXPECT_EQ(ParserUtil::getIntValue(tokens.at(1), &value), -1);
    EXPECT_EQ(value, 42);
}

// Each look-up takes the token only when it is of the kind asked for, and
// never reads past the end of the line (positions do not wrap at 256).
TEST(ParserUtil, LookAheadsTakeOnlyTheKindAskedFor) {
    using namespace fronttest;
    enum Kind { kNumber, kText, kFlag };
    struct Case {
        Kind kind;
        unsigned at;
        bool taken;
    };
    // The line has four tokens, so 4 is the first position past its end. Cut to a byte, 257, 258
    // and 259 would become 1, 2 and 3, exactly where the number, the text and the flag are, and
    // would wrongly be taken.
    const Case cases[] = {
        {kNumber, 1, true},      {kNumber, 0, false}, {kNumber, 2, false}, {kNumber, 4, false},
        {kNumber, 257, false},   {kText, 2, true},    {kText, 1, false},   {kText, 3, false},
        {kText, 256 + 2, false}, {kFlag, 3, true},    {kFlag, 0, false},   {kFlag, 4, false},
        {kFlag, 256 + 3, false},
    };
    for (const Case& c : cases) {
        // The tokens are made anew for each case, because a look-up that succeeds marks its token
        // processed.
        Tokens tokens{word(TOKEN_R, "R"), num(-5), word(TOKEN_ALPHANUM_CONSTANT, "name"), word(TOKEN_FORCE, "Force")};
        int number = 0;
        string text("unchanged");
        bool taken = false;
        switch (c.kind) {
            case kNumber:
                taken = ParserUtil::takeNumber(tokens.get(), c.at, &number);
                EXPECT_EQ(number, taken ? -5 : 0) << c.at;
                break;
            case kText:
                taken = ParserUtil::takeText(tokens.get(), c.at, &text);
                EXPECT_STREQ(text.c_str(), taken ? "name" : "unchanged") << c.at;
                break;
            case kFlag:
                taken = ParserUtil::takeFlag(tokens.get(), c.at, TOKEN_FORCE);
                break;
        }
        EXPECT_EQ(taken, c.taken) << c.kind << " at " << c.at;
        // Only the token that was taken may be marked; a look-up that fails leaves the whole line
        // for other handlers.
        for (unsigned i = 0; i < 4; ++i) {
            EXPECT_EQ(tokens.at(i)->isProcessed(), c.taken && i == c.at) << c.kind << " at " << c.at << ": token " << i;
        }
        // Unlike the look-ups above, tokenAt goes by position alone and gives a token of any kind.
        EXPECT_EQ(ParserUtil::tokenAt(tokens.get(), c.at) != nullptr, c.at < 4) << c.at;
    }
    EXPECT_EQ(ParserUtil::tokenAt(nullptr, 0), nullptr);
    // A null list is refused before the output pointer is used, so that may be null as well.
    EXPECT_FALSE(ParserUtil::takeNumber(nullptr, 0, nullptr));
}

TEST(ParserUtil, OneActionAnywhereAfterTheCommand) {
    using namespace fronttest;
    // The caller decides which ids are actions; takeAction applies this test to the tokens from
    // the start position on.
    const auto isAction = [](unsigned short id) { return id == TOKEN_ENBL || id == TOKEN_DSBL; };
    struct Case {
        const char* what;
        std::vector<Tok> line;
        int result;
        unsigned short action;
    };
    const Case cases[] = {
        {"one action",
         {word(TOKEN_ADPBIOS, "AdpBIOS"), word(TOKEN_A, "a"), num(0), word(TOKEN_DSBL, "Dsbl")},
         0,
         TOKEN_DSBL},
        {"none", {word(TOKEN_ADPBIOS, "AdpBIOS"), word(TOKEN_A, "a"), num(0)}, 0, 0},
        {"two", {word(TOKEN_ADPBIOS, "AdpBIOS"), word(TOKEN_ENBL, "Enbl"), word(TOKEN_DSBL, "Dsbl")}, -1, TOKEN_ENBL},
        // The command word itself is not looked at.
        {"from after the command", {word(TOKEN_ENBL, "Enbl")}, 0, 0},
    };
    for (const Case& c : cases) {
        Tokens tokens(c.line);
        unsigned short action = 0;
        // The search starts at 1, behind the command. With two actions it returns -1 and keeps the
        // first one in action.
        EXPECT_EQ(ParserUtil::takeAction(tokens.get(), 1, isAction, &action), c.result) << c.what;
        EXPECT_EQ(action, c.action) << c.what;
        for (unsigned i = 0; i < c.line.size(); ++i) {
            // For the line with two actions, Enbl at 1 is marked and the refused Dsbl at 2 is not.
            // The condition i > 0 leaves out the command word, even when its id is an action's.
            const bool isTheAction = i > 0 && isAction(c.line[i].id) && (c.result == 0 || c.line[i].id == c.action);
            EXPECT_EQ(tokens.at(i)->isProcessed(), isTheAction) << c.what << ": token " << i;
        }
    }
}

}  // namespace
