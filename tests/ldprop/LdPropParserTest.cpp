// The parser of -LDGetProp / -LDSetProp through the real parser factory:
// the item, name, flags and selection it hands on, and the lines it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontTestSupport.h"
#include "LdPropParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// What one parse gave per parsed object.
struct Parsed {
    // One parsed object flattened into plain values, so a whole parse result can be compared with
    // a literal list. The field order is part of the contract: parse() and the expected lists fill
    // it by position, so a new field must go in the same place in both.
    unsigned short tokenId;
    // Holds the adapter number, or 252 when the line says aALL.
    unsigned adapter;
    // The listed target ids in order; LALL arrives as the single entry 64 rather than as a list of
    // drives.
    std::vector<unsigned> lds;
    unsigned short item;
    std::string name;
    bool immediate;
    // The number written after -DsblPI, 0 when that item is not used.
    unsigned short dsblPI;
    bool force;
    // Needed by the vector comparison in the tests. A field left out here could differ without
    // failing any case.
    bool operator==(const Parsed& o) const {
        return tokenId == o.tokenId && adapter == o.adapter && lds == o.lds && item == o.item && name == o.name &&
               immediate == o.immediate && dsblPI == o.dsblPI && force == o.force;
    }
};

// GoogleTest finds this operator by argument lookup and uses it to print both lists when a
// comparison fails.
std::ostream& operator<<(std::ostream& os, const Parsed& p) {
    os << "{cmd " << p.tokenId << " a" << p.adapter << " item " << p.item << " name '" << p.name << "' imm "
       << p.immediate << " pi " << p.dsblPI << " force " << p.force << " L";
    for (unsigned ld : p.lds) os << " " << ld;
    return os << "}";
}

// Null when the parser refused the line; `screen` gets what it printed.
std::unique_ptr<std::vector<Parsed>> parse(unsigned short command, Tokens& tokens, std::string* screen) {
    // Capturing has to begin before the parser runs, since its messages are read from here right
    // after the parse.
    ScreenCapture capture;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(command));
    EXPECT_NE(parser, nullptr);
    // The EXPECT above records the failure but does not stop, and ASSERT cannot be used in a
    // function that returns a value, so this return prevents the null call.
    if (parser == nullptr) return nullptr;
    ParsedObjectList* list = parser->parse(tokens.get());
    *screen = capture.text();
    // The screen text is already stored at this point, so a refusal still hands its message to the
    // caller.
    if (list == nullptr) return nullptr;
    auto out = std::make_unique<std::vector<Parsed>>();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        // Each object fetched is owned here and freed at the end of its round; the list itself is
        // deleted separately after the loop.
        std::unique_ptr<ParsedObject> po(list->get(static_cast<unsigned char>(i)));
        // Each adapter's object is used through a clone: it must copy every field.
        std::unique_ptr<ParsedObject> copy(po->clone());
        // Reading the fields from the clone, not the original, makes a field forgotten in clone()
        // show up as a wrong value.
        const LdPropParsedObject* p = dynamic_cast<const LdPropParsedObject*>(copy.get());
        EXPECT_NE(p, nullptr);
        if (p == nullptr) continue;
        std::vector<unsigned> lds;
        for (unsigned k = 0; k < p->getLdCount(); ++k) lds.push_back(p->getLdNumber(static_cast<unsigned char>(k)));
        out->push_back({p->getTokenId(), p->getDisplayControllerId(), lds, p->getActionId(),
                        p->getLdName() != nullptr ? p->getLdName() : "<none>", p->getImmediateWB(), p->getDsblPI(),
                        p->getForceOption()});
    }
    delete list;
    return out;
}

const unsigned short kGet = TOKEN_LDGETPROP;
const unsigned short kSet = TOKEN_LDSETPROP;

Tok cmd(unsigned short id) { return word(id, "command"); }
// The spelling "item" is what the refusal messages quote, as in "Unexpected parameter item",
// whichever token id is passed.
Tok item(unsigned short id) { return word(id, "item"); }
Tok text(const char* t) { return word(TOKEN_ALPHANUM_CONSTANT, t); }
Tok a() { return word(TOKEN_A, "a"); }
Tok aAll() { return word(TOKEN_AALL, "aALL"); }
Tok l() { return word(TOKEN_L, "L"); }
Tok lAll() { return word(TOKEN_LALL, "LALL"); }

TEST(LdPropParser, ItemsFlagsAndSelections) {
    struct Case {
        const char* name;
        unsigned short command;
        Tokens tokens;
        std::vector<Parsed> expected;
    };
    // Not const, because parse() takes the tokens by non-const reference.
    Case cases[] = {
        {"a display item",
         kGet,
         {cmd(kGet), item(TOKEN_CACHE), l(), num(0), a(), num(0)},
         {{kGet, 0, {0}, TOKEN_CACHE, "", false, 0, false}}},
        {"-Name without a value shows the name",
         kGet,
         {cmd(kGet), item(TOKEN_NAME), l(), num(1), a(), num(0)},
         {{kGet, 0, {1}, TOKEN_NAME, "", false, 0, false}}},
        {"-Name with its text",
         kSet,
         {cmd(kSet), item(TOKEN_NAME), text("Data1"), l(), num(1), a(), num(0)},
         {{kSet, 0, {1}, TOKEN_NAME, "Data1", false, 0, false}}},
        {"fifteen characters fit the field",
         kSet,
         {cmd(kSet), item(TOKEN_NAME), text("ABCDEFGHIJKLMNO"), l(), num(0), a(), num(0)},
         {{kSet, 0, {0}, TOKEN_NAME, "ABCDEFGHIJKLMNO", false, 0, false}}},
        {"write-back now",
         kSet,
         {cmd(kSet), item(TOKEN_WB), word(TOKEN_IMMEDIATE, "Immediate"), lAll(), a(), num(0)},
         {{kSet, 0, {64}, TOKEN_WB, "", true, 0, false}}},
        {"-Immediate after another item",
         kSet,
         {cmd(kSet), item(TOKEN_RA), word(TOKEN_IMMEDIATE, "Immediate"), l(), num(0), a(), num(0)},
         {{kSet, 0, {0}, TOKEN_RA, "", true, 0, false}}},
        {"-DsblPI with a number",
         kSet,
         {cmd(kSet), item(TOKEN_DSBLPI), num(3), l(), num(0), a(), num(0)},
         {{kSet, 0, {0}, TOKEN_DSBLPI, "", false, 3, false}}},
        {"-Force is taken",
         kSet,
         {cmd(kSet), item(TOKEN_WT), word(TOKEN_FORCE, "Force"), l(), num(0), a(), num(0)},
         {{kSet, 0, {0}, TOKEN_WT, "", false, 0, true}}},
        {"a later -Name sets the item",
         kSet,
         {cmd(kSet), item(TOKEN_WT), l(), num(0), item(TOKEN_NAME), text("x"), a(), num(0)},
         {{kSet, 0, {0}, TOKEN_NAME, "x", false, 0, false}}},
        {"one object per adapter",
         kSet,
         {cmd(kSet), item(TOKEN_RO), l(), num(0), num(1), a(), num(0), num(1)},
         {{kSet, 0, {0, 1}, TOKEN_RO, "", false, 0, false}, {kSet, 1, {0, 1}, TOKEN_RO, "", false, 0, false}}},
        {"every adapter",
         kGet,
         {cmd(kGet), item(TOKEN_PSPOLICY), l(), num(2), aAll()},
         {{kGet, 252, {2}, TOKEN_PSPOLICY, "", false, 0, false}}},
    };
    for (Case& c : cases) {
        std::string screen;
        std::unique_ptr<std::vector<Parsed>> got = parse(c.command, c.tokens, &screen);
        // ASSERT, because the next line dereferences the result; a refused line therefore ends the
        // test and skips the remaining cases.
        ASSERT_NE(got, nullptr) << c.name;
        EXPECT_EQ(*got, c.expected) << c.name;
        EXPECT_EQ(screen, "") << c.name;
    }
}

TEST(LdPropParser, RefusedLines) {
    struct Case {
        const char* name;
        unsigned short command;
        Tokens tokens;
        // Empty when the line is refused without a message, as with a missing item or logical
        // drive.
        const char* screen;
    };
    // The limits are tested just past or well past the edge: the refused name has 16 characters
    // against 15 allowed, and 320 would become 64, the LALL value, if it were cut to eight bits
    // (320 - 256).
    Case cases[] = {
        {"a change item after -LDGetProp",
         kGet,
         {cmd(kGet), item(TOKEN_WB), l(), num(0), a(), num(0)},
         "\nInvalid option specified.\n"},
        {"a display item after -LDSetProp",
         kSet,
         {cmd(kSet), item(TOKEN_CACHE), l(), num(0), a(), num(0)},
         "\nInvalid option specified.\n"},
        {"no item", kSet, {cmd(kSet), l(), num(0), a(), num(0)}, ""},
        {"no logical drive", kSet, {cmd(kSet), item(TOKEN_WT), a(), num(0)}, ""},
        {"the command word alone", kGet, {cmd(kGet)}, ""},
        {"-Name last", kSet, {cmd(kSet), item(TOKEN_NAME)}, ""},
        {"-DsblPI last", kSet, {cmd(kSet), item(TOKEN_DSBLPI)}, ""},
        // The field holds 15 characters and its terminator.
        {"a name longer than the field",
         kSet,
         {cmd(kSet), item(TOKEN_NAME), text("ABCDEFGHIJKLMNOP"), l(), num(0), a(), num(0)},
         "Invalid value ABCDEFGHIJKLMNOP for item! Valid values are 1 ~ 15 characters.\n"},
        {"a logical-drive number past the last target id",
         kSet,
         {cmd(kSet), item(TOKEN_WT), l(), num(320), a(), num(0)},
         "Invalid value 320 for L! Valid values are 0 ~ 63, 65 ~ 255.\n"},
    };
    for (Case& c : cases) {
        std::string screen;
        // A missing parser also yields null, but the check inside parse() fails the test then, so
        // it cannot pass as a refusal.
        EXPECT_EQ(parse(c.command, c.tokens, &screen), nullptr) << c.name;
        EXPECT_EQ(screen, c.screen) << c.name;
    }
}

// An item word counts only if one stands directly after the command word. Here L comes first, so
// the later item is reported by name, whereas a line with no item at all is refused silently. The
// accepted "a later -Name" case differs in that WT already holds the first place.
TEST(LdPropParser, LaterItemWordIsAnUnexpectedParameter) {
    Tokens tokens{cmd(kSet), l(), num(0), item(TOKEN_WT), a(), num(0)};
    std::string screen;
    EXPECT_EQ(parse(kSet, tokens, &screen), nullptr) << "no item directly after the command word";
    EXPECT_EQ(screen, "Unexpected parameter item given in the command line.\n");
}

}  // namespace
