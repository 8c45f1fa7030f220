// The parsers of -LDInfo / -DiscardPreservedCache and -LdPdInfo through the
// real parser factory, and the logical-drive selection they hand on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontTestSupport.h"
#include "LdInfoParsedObject.h"
#include "LdPdInfoParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// What one parse gave: nothing, or per parsed object its token id, adapter,
// selection and -force flag.
struct Parsed {
    unsigned short tokenId;
    unsigned adapter;
    // In the order the parser kept them; a single 64 when all drives were selected, and empty for
    // -LdPdInfo, which has no selection.
    std::vector<unsigned> lds;
    bool force;
    // The vectors compare element by element, so a selection {3, 1} does not equal {1, 3}: the
    // tests check the order as well as the numbers.
    bool operator==(const Parsed& o) const {
        return tokenId == o.tokenId && adapter == o.adapter && lds == o.lds && force == o.force;
    }
};

std::vector<unsigned> selection(const LdParsedObject& po) {
    std::vector<unsigned> lds;
    for (unsigned i = 0; i < po.getLdCount(); ++i) lds.push_back(po.getLdNumber(static_cast<unsigned char>(i)));
    return lds;
}

// Null when the parser refused the line.
std::unique_ptr<std::vector<Parsed>> parse(unsigned short command, Tokens& tokens) {
    ScreenCapture capture;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(command));
    // A missing parser also ends in a null result, which RefusedLines would take for a refused
    // line. This check is what makes the test fail in that case.
    EXPECT_NE(parser, nullptr);
    if (parser == nullptr) return nullptr;
    ParsedObjectList* list = parser->parse(tokens.get());
    if (list == nullptr) return nullptr;
    auto out = std::make_unique<std::vector<Parsed>>();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        // Each object taken from the list is deleted at the end of its turn and the list itself
        // after the loop, so this relies on the list not deleting its objects too.
        std::unique_ptr<ParsedObject> po(list->get(static_cast<unsigned char>(i)));
        const LdInfoParsedObject* info = dynamic_cast<const LdInfoParsedObject*>(po.get());
        if (info != nullptr) {
            out->push_back({po->getTokenId(), po->getDisplayControllerId(), selection(*info), info->getForceOption()});
        } else {
            // Anything that is not an -LDInfo object has to be an -LdPdInfo one. It carries no
            // selection or force flag, so an empty selection and false fill those fields and both
            // kinds compare as Parsed.
            EXPECT_NE(dynamic_cast<const LdPdInfoParsedObject*>(po.get()), nullptr);
            out->push_back({po->getTokenId(), po->getDisplayControllerId(), {}, false});
        }
    }
    delete list;
    return out;
}

// The tests build their tokens directly. A number list is one number token after another, with no
// token for the comma: -L3,1 is l(), num(3), num(1).
Tok cmd(unsigned short id) { return word(id, "command"); }
Tok a() { return word(TOKEN_A, "a"); }
Tok aAll() { return word(TOKEN_AALL, "aALL"); }
Tok l() { return word(TOKEN_L, "L"); }
Tok lAll() { return word(TOKEN_LALL, "LALL"); }
Tok force() { return word(TOKEN_FORCE, "force"); }

TEST(LdInfoParser, SelectionsAndAdapters) {
    const unsigned short info = TOKEN_LDINFO;
    const unsigned short discard = TOKEN_DISCARDPRESERVEDCACHE;
    struct Case {
        const char* name;
        unsigned short command;
        Tokens tokens;
        std::vector<Parsed> expected;
    };
    // Adapters give one object each, in typed order and with the same selection: -L0 -a2,0 gives
    // adapter 2, then adapter 0, both with drive 0. -aALL gives a single object with adapter 252.
    // A line without an adapter selection is accepted but gives no objects, so its expected vector
    // is empty rather than the result being null.
    Case cases[] = {
        {"one drive", info, {cmd(info), l(), num(1), a(), num(0)}, {{info, 0, {1}, false}}},
        {"typed order, a repeat kept once",
         info,
         {cmd(info), l(), num(3), num(1), num(3), a(), num(0)},
         {{info, 0, {3, 1}, false}}},
        {"all drives", info, {cmd(info), lAll(), aAll()}, {{info, 252, {64}, false}}},
        {"adapter list",
         info,
         {cmd(info), l(), num(0), a(), num(2), num(0)},
         {{info, 2, {0}, false}, {info, 0, {0}, false}}},
        {"-force has no effect on -LDInfo but is kept",
         info,
         {cmd(info), l(), num(0), force(), a(), num(0)},
         {{info, 0, {0}, true}}},
        {"preserved-cache discard",
         discard,
         {cmd(discard), l(), num(5), force(), a(), num(1)},
         {{discard, 1, {5}, true}}},
        {"no adapter selection", info, {cmd(info), l(), num(0)}, {}},
    };
    for (Case& c : cases) {
        auto parsed = parse(c.command, c.tokens);
        // Has to stop the test, since the next line dereferences the result.
        ASSERT_NE(parsed, nullptr) << c.name;
        EXPECT_EQ(*parsed, c.expected) << c.name;
    }
}

// Lines without a selection and numbers that cannot be a logical drive
// (never wrapped to another drive, never "all") are refused.
TEST(LdInfoParser, RefusedLines) {
    const unsigned short info = TOKEN_LDINFO;
    struct Case {
        const char* name;
        Tokens tokens;
    };
    // Cut to 8 bits, 256 would become 0, a real drive, and 320 would become 64, the number that
    // stands for all drives. For the same reason a typed 64 is refused, although -LALL yields that
    // very number.
    Case cases[] = {
        {"no selection", {cmd(info), a(), num(0)}},           {"-L without a number", {cmd(info), l(), a(), num(0)}},
        {"256", {cmd(info), l(), num(256), a(), num(0)}},     {"320", {cmd(info), l(), num(320), a(), num(0)}},
        {"64 typed", {cmd(info), l(), num(64), a(), num(0)}}, {"adapter 251", {cmd(info), l(), num(0), a(), num(251)}},
    };
    // Only null counts as refused; an accepted line with no objects would fail here.
    for (Case& c : cases) EXPECT_EQ(parse(info, c.tokens), nullptr) << c.name;
}

TEST(LdPdInfoParser, OneObjectPerAdapterInOrder) {
    const unsigned short cmdId = TOKEN_LDPDINFO;
    // Adapter 1 is typed before 0, so a parser that sorted its adapters would fail.
    Tokens list{cmd(cmdId), a(), num(1), num(0)};
    auto parsed = parse(cmdId, list);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(*parsed, (std::vector<Parsed>{{cmdId, 1, {}, false}, {cmdId, 0, {}, false}}));
    Tokens all{cmd(cmdId), aAll()};
    parsed = parse(cmdId, all);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(*parsed, (std::vector<Parsed>{{cmdId, 252, {}, false}}));
}

// The dispatcher gives every adapter of -aALL its own copy.
TEST(LdParsedObjectTest, CloneCopiesEveryField) {
    ArrayList<unsigned char> lds(4);
    lds.add(4);
    lds.add(1);
    LdInfoParsedObject original(TOKEN_LDINFO, &lds, true, 3);
    lds.add(9);  // the object keeps its own copy
    std::unique_ptr<ParsedObject> copy(original.clone());
    // Changed only after the clone was made: the clone must still say 3, which shows that the two
    // objects do not share the field.
    original.setDisplayControllerId(7);
    const LdInfoParsedObject* clone = dynamic_cast<const LdInfoParsedObject*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getTokenId(), TOKEN_LDINFO);
    EXPECT_EQ(clone->getDisplayControllerId(), 3);
    EXPECT_TRUE(clone->getForceOption());
    EXPECT_EQ(selection(*clone), (std::vector<unsigned>{4, 1}));
    // Past the end of the selection the number stands for all drives.
    EXPECT_EQ(clone->getLdNumber(2), LdParsedObject::kAllLds);
    // The selection holds just 4 and 1. Reading index 2 gives the all-drives number, but that must
    // not make the selection count as all drives, so a loop over it has to stop at getLdCount().
    EXPECT_FALSE(clone->isAllLds());

    LdPdInfoParsedObject pdInfo(TOKEN_LDPDINFO, 2);
    std::unique_ptr<ParsedObject> pdCopy(pdInfo.clone());
    EXPECT_EQ(pdCopy->getTokenId(), TOKEN_LDPDINFO);
    EXPECT_EQ(pdCopy->getDisplayControllerId(), 2);
}

}  // namespace
