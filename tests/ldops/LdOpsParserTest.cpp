// The parser of -LDCC, -LDInit and -LDBI through the real parser factory:
// the one sub-operation each command accepts, anywhere after the command
// word, the -full and -force options and the selection handed on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FrontTestSupport.h"
#include "LdOperationParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// A plain copy of the getters' values, so that an expected object can be written as one braced row
// and compared whole. Rows are filled by position, so a new field needs a place in describe(), in
// operator== and in each expected row.
struct Parsed {
    unsigned short tokenId;
    unsigned adapter;
    std::vector<unsigned> lds;
    unsigned short operation;
    bool full;
    bool force;
    bool operator==(const Parsed& o) const {
        return tokenId == o.tokenId && adapter == o.adapter && lds == o.lds && operation == o.operation &&
               full == o.full && force == o.force;
    }
};

Parsed describe(const LdOperationParsedObject& po) {
    std::vector<unsigned> lds;
    // The getter takes a byte as its index, hence the cast. Drives are kept in the order the
    // object gives them, so the comparison also checks their order.
    for (unsigned i = 0; i < po.getLdCount(); ++i) lds.push_back(po.getLdNumber(static_cast<unsigned char>(i)));
    return {po.getTokenId(), po.getDisplayControllerId(), lds, po.getActionId(), po.isFullInit(), po.isForceCC()};
}

// Null when the parser refused the line.
std::unique_ptr<std::vector<Parsed>> parse(Tokens& tokens) {
    // Lives until the function returns, so it spans both the making of the parser and the parse.
    ScreenCapture capture;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens.at(0)->getTokenId()));
    // A missing parser must not pass for a refusal: both return null, but this expectation fails
    // the test first, even in RefusedLines, where null is the wanted result.
    EXPECT_NE(parser, nullptr);
    if (parser == nullptr) return nullptr;
    ParsedObjectList* list = parser->parse(tokens.get());
    if (list == nullptr) return nullptr;
    auto out = std::make_unique<std::vector<Parsed>>();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        // Takes ownership of the object, which is deleted at the end of each turn; describe() has
        // copied the values out by then.
        std::unique_ptr<ParsedObject> po(list->get(static_cast<unsigned char>(i)));
        const LdOperationParsedObject* op = dynamic_cast<const LdOperationParsedObject*>(po.get());
        EXPECT_NE(op, nullptr);
        if (op != nullptr) out->push_back(describe(*op));
    }
    // The parsed objects are already gone here, so this delete has to free the list alone.
    delete list;
    return out;
}

// Every command word has the same text, and so has every sub-operation, so only the token id tells
// the cases apart.
Tok cmd(unsigned short id) { return word(id, "command"); }
Tok op(unsigned short id) { return word(id, "operation"); }
Tok a() { return word(TOKEN_A, "a"); }
Tok aAll() { return word(TOKEN_AALL, "aALL"); }
Tok l() { return word(TOKEN_L, "L"); }
Tok lAll() { return word(TOKEN_LALL, "LALL"); }

const unsigned short CC = TOKEN_LDCC, INIT = TOKEN_LDINIT, BI = TOKEN_LDBI;

TEST(LdOperationParser, AcceptedLines) {
    struct Case {
        const char* name;
        Tokens tokens;
        std::vector<Parsed> expected;
    };
    // Each expected row reads token id, adapter, drives, sub-operation, full, force. -LALL and
    // -aALL are not expanded by the parser: they come out as the single drive entry 64 and as
    // adapter 252. Two adapter numbers give two objects, each with the whole drive list in typed
    // order, 3 before 1.
    Case cases[] = {
        {"check started",
         {cmd(CC), op(TOKEN_START), l(), num(0), a(), num(0)},
         {{CC, 0, {0}, TOKEN_START, false, false}}},
        {"forced check, -full kept",
         {cmd(CC), op(TOKEN_START), word(TOKEN_FORCE, "force"), l(), num(1), a(), num(0), word(TOKEN_FULL, "full")},
         {{CC, 0, {1}, TOKEN_START, true, true}}},
        {"full initialisation",
         {cmd(INIT), op(TOKEN_START), word(TOKEN_FULL, "full"), lAll(), aAll()},
         {{INIT, 252, {64}, TOKEN_START, true, false}}},
        {"sub-operation last",
         {cmd(BI), l(), num(3), num(1), a(), num(0), num(1), op(TOKEN_GETSETTING)},
         {{BI, 0, {3, 1}, TOKEN_GETSETTING, false, false}, {BI, 1, {3, 1}, TOKEN_GETSETTING, false, false}}},
        {"-Stop is -Abort",
         {cmd(CC), op(TOKEN_ABORT), l(), num(0), a(), num(0)},
         {{CC, 0, {0}, TOKEN_ABORT, false, false}}},
        {"-Disable is -Dsbl",
         {cmd(BI), op(TOKEN_DSBL), l(), num(0), a(), num(0)},
         {{BI, 0, {0}, TOKEN_DSBL, false, false}}},
        {"initialisation suspended",
         {cmd(INIT), op(TOKEN_SUSPEND), l(), num(0), a(), num(0)},
         {{INIT, 0, {0}, TOKEN_SUSPEND, false, false}}},
        // Another command's sub-operation is reported and skipped.
        {"-Enbl is not a check's",
         {cmd(CC), op(TOKEN_SHOWPROG), op(TOKEN_ENBL), l(), num(0), a(), num(0)},
         {{CC, 0, {0}, TOKEN_SHOWPROG, false, false}}},
    };
    for (Case& c : cases) {
        auto parsed = parse(c.tokens);
        // Stops the test at a refused line, because the next line dereferences the result.
        ASSERT_NE(parsed, nullptr) << c.name;
        EXPECT_EQ(*parsed, c.expected) << c.name;
    }
}

TEST(LdOperationParser, RefusedLines) {
    struct Case {
        const char* name;
        Tokens tokens;
    };
    // 64 is the first number refused, and it is also the entry that -LALL yields, so a typed 64
    // must not get through. 256 cut to a byte would be 0 and would select drive 0, so the range
    // has to be checked on the full number.
    Case cases[] = {
        {"two sub-operations", {cmd(CC), op(TOKEN_START), op(TOKEN_ABORT), l(), num(0), a(), num(0)}},
        {"no -Start for background initialisation", {cmd(BI), op(TOKEN_START), l(), num(0), a(), num(0)}},
        {"no -Enbl for initialisation", {cmd(INIT), op(TOKEN_ENBL), l(), num(0), a(), num(0)}},
        {"no sub-operation", {cmd(CC), l(), num(0), a(), num(0)}},
        {"no selection", {cmd(CC), op(TOKEN_START), a(), num(0)}},
        {"number past the last target id", {cmd(CC), op(TOKEN_START), l(), num(64), a(), num(0)}},
        {"number that would wrap", {cmd(CC), op(TOKEN_START), l(), num(256), a(), num(0)}},
    };
    for (Case& c : cases) EXPECT_EQ(parse(c.tokens), nullptr) << c.name;
}

// The dispatcher gives every adapter of -aALL its own copy.
TEST(LdOperationParsedObjectTest, CloneCopiesEveryField) {
    ArrayList<unsigned char> lds(4);
    lds.add(2);
    lds.add(0);
    // No field is zero or false, so one that clone() left out would be likely to show.
    LdOperationParsedObject original(CC, &lds, TOKEN_START, true, true, 3);
    // Added after construction: the 9 must not appear in the copy, which shows that the object
    // keeps its own drive list and not the caller's.
    lds.add(9);
    std::unique_ptr<ParsedObject> copy(original.clone());
    const LdOperationParsedObject* op = dynamic_cast<const LdOperationParsedObject*>(copy.get());
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(describe(*op), (Parsed{CC, 3, {2, 0}, TOKEN_START, true, true}));
}

}  // namespace
