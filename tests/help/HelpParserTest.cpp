// The version and help parser over real command lines (tokenized as the
// program does) and over hand-made token lists.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AppVersionParsedObject.h"
#include "AppVersionParser.h"
#include "ParserFactory.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "Tokenizer.h"

namespace {

// The three fields of one parsed object, copied out so that a case can still be compared after the
// parser's objects are deleted.
struct Parsed {
    unsigned short tokenId;
    std::string helpCmd;
    unsigned char displayId;
    bool operator==(const Parsed& o) const {
        return tokenId == o.tokenId && helpCmd == o.helpCmd && displayId == o.displayId;
    }
};

// Lets gtest print a mismatch as readable fields; it sits in the namespace of Parsed so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Parsed& p) {
    return os << "{" << p.tokenId << ", \"" << p.helpCmd << "\", " << int(p.displayId) << "}";
}

// Parses a list with a fresh parser for its first token; false when the
// parser returns no list.
bool parseTokens(ArrayList<Token*>* tokens, std::vector<Parsed>* out) {
    // The parser takes its id from the first token, so the list must hold at least one token.
    AppVersionParser parser(tokens->get(0)->getTokenId());
    ParsedObjectList* list = parser.parse(tokens);
    if (list == nullptr) return false;
    for (unsigned char i = 0; i < list->getCount(); ++i) {
        AppVersionParsedObject* po = dynamic_cast<AppVersionParsedObject*>(list->get(i));
        EXPECT_NE(nullptr, po);
        if (po != nullptr) {
            out->push_back({po->getTokenId(), po->getHelpCmd().c_str(), po->getDisplayControllerId()});
        }
        // The caller owns both the list and its objects. Each object is deleted through the list's
        // own pointer, so one that failed the cast above is freed too.
        delete list->get(i);
    }
    delete list;
    return true;
}

// The program joins its arguments, each followed by one blank.
std::vector<Parsed> parseLine(const std::string& line) {
    Tokenizer tokenizer;
    TokenList* tokens = tokenizer.tokenize(string(line.c_str()));
    std::vector<Parsed> result;
    EXPECT_NE(nullptr, tokens) << line;
    // EXPECT only records the failure, and ASSERT cannot be used in a function that returns a
    // value, so this return keeps parseTokens from dereferencing null.
    if (tokens == nullptr) return result;
    EXPECT_TRUE(parseTokens(tokens, &result)) << line;
    return result;
}

}  // namespace

TEST(AppVersionParser, CommandLines) {
    struct Case {
        const char* line;
        std::vector<Parsed> expected;
    };
    // An adapter list after -v gives one object per adapter, so "-a0,1" expects two. Help words
    // are expected exactly as typed, with their case and any leading '-', since converting them is
    // left to the processor.
    const Case cases[] = {
        {"-v ", {{TOKEN_V, "", 0}}},
        {"-v -a0,1 ", {{TOKEN_V, "", 0}, {TOKEN_V, "", 1}}},
        {"-v -a3 ", {{TOKEN_V, "", 3}}},
        {"-v -aALL ", {{TOKEN_V, "", 0}}},  // all adapters: one banner, adapter 0
        {"-h ", {{TOKEN_H, "default", 0}}},
        {"-help ", {{TOKEN_HELP, "default", 0}}},
        {"? ", {{TOKEN_QUESTION_MARK, "default", 0}}},
        {"-h AdpAllInfo ", {{TOKEN_H, "AdpAllInfo", 0}}},
        {"-h -AdpAllInfo ", {{TOKEN_H, "-AdpAllInfo", 0}}},
        {"-help Default ", {{TOKEN_HELP, "Default", 0}}},
        {"-h -a0 ", {{TOKEN_H, "-a0", 0}}},  // a free word after a help keyword
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, parseLine(c.line)) << c.line;
    }
}

// Builds the tokens by hand to reach lists whose exact shape matters, such as a word token with no
// value.
TEST(AppVersionParser, TokenLists) {
    auto word = [](unsigned short id, const char* text) { return new Token(id, new TokenValueStr(string(text))); };
    auto number = [](int n) { return new Token(TOKEN_NUMBER, new TokenValueInt(n)); };
    struct Case {
        const char* what;
        std::vector<Token*> tokens;
        std::vector<Parsed> expected;
    };
    // Repeated adapters collapse to their first appearance: 2, 0, 2 gives objects for 2 and then
    // 0. For help, a missing word becomes "default", but the adapter list form leaves the word
    // empty.
    std::vector<Case> cases = {
        {"-v with repeated adapters",
         {word(TOKEN_V, "v"), word(TOKEN_A, "a"), number(2), number(0), number(2)},
         {{TOKEN_V, "", 2}, {TOKEN_V, "", 0}}},
        {"help word after ?",
         {word(TOKEN_QUESTION_MARK, "?"), word(TOKEN_ALPHANUM_CONSTANT, "LDInfo")},
         {{TOKEN_QUESTION_MARK, "LDInfo", 0}}},
        {"help with an adapter list",
         {word(TOKEN_H, "h"), word(TOKEN_A, "a"), number(1)},
         {{TOKEN_H, "", 0}}},  // help forms always build one object for adapter 0
        {"help keyword and an option",
         {word(TOKEN_HELP, "help"), word(TOKEN_AALL, "aALL")},
         {{TOKEN_HELP, "default", 0}}},
        {"help word without a value",
         {word(TOKEN_H, "h"), new Token(TOKEN_ALPHANUM_CONSTANT, nullptr)},
         {{TOKEN_H, "default", 0}}},
    };
    for (Case& c : cases) {
        ArrayList<Token*> tokens(8);
        for (Token* t : c.tokens) tokens.add(t);
        std::vector<Parsed> result;
        EXPECT_TRUE(parseTokens(&tokens, &result)) << c.what;
        EXPECT_EQ(c.expected, result) << c.what;
        // The test still owns the tokens after parsing, so the parser must not delete them; the
        // results hold copies and do not depend on them.
        for (Token* t : c.tokens) delete t;
    }
}

TEST(AppVersionParser, SupportedIds) {
    const std::vector<unsigned short> ids(std::begin(AppVersionParser::kTokenIds),
                                          std::end(AppVersionParser::kTokenIds));
    // Plain numbers instead of the TOKEN_ names, so that renumbering the ids fails here.
    EXPECT_EQ((std::vector<unsigned short>{1, 2, 3, 4}), ids);
    // The registration put the parser in the factory's rows.
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(TOKEN_H));
    // A null parser is harmless in this cast, which then gives null; the ASSERT that follows
    // protects the call through the pointer.
    EXPECT_NE(nullptr, dynamic_cast<AppVersionParser*>(parser.get()));
    ASSERT_NE(nullptr, parser);
    EXPECT_EQ(TOKEN_H, parser->getTokenId());
}

// Checks that clone() keeps the concrete type and all three values, then changes the copy's
// adapter from 7 to 3 and expects the original to stay at 7.
TEST(AppVersionParsedObject, CloneIsAnIndependentCopy) {
    AppVersionParsedObject original(TOKEN_H, "AdpAllInfo", 7);
    std::unique_ptr<ParsedObject> copy(original.clone());
    AppVersionParsedObject* po = dynamic_cast<AppVersionParsedObject*>(copy.get());
    // Stops the test here if the clone has another type, because every check below goes through
    // po.
    ASSERT_NE(nullptr, po);
    EXPECT_EQ(TOKEN_H, po->getTokenId());
    EXPECT_EQ(7, po->getDisplayControllerId());
    EXPECT_STREQ("AdpAllInfo", po->getHelpCmd().c_str());
    po->setDisplayControllerId(3);
    EXPECT_EQ(7, original.getDisplayControllerId());
}
