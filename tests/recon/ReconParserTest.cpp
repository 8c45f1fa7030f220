// The parsers of -LDRecon, -LdExpansion and -getLdExpansionInfo through the
// real parser factory: what each line hands on, and the lines refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnclSlotId.h"
#include "FrontTestSupport.h"
#include "LdExpansionInfoParsedObject.h"
#include "LdExpansionParsedObject.h"
#include "LdReconstructParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// Stands in the expected rows both for "no operation" and for "neither -Add nor -Rmv".
const unsigned kNone = LdReconstructParsedObject::kNone;

// One -LDRecon object as its fields.
struct Recon {
    unsigned operation;
    unsigned addRem;
    unsigned ld;
    // 0xFF where the line gives no -r, as the progress and suspend rows expect. That value is
    // therefore not available as a level: 254 is accepted and 255 refused.
    unsigned raid;
    bool force;
    std::vector<std::string> drives;  // "E:S"
    unsigned adapter;
    // Compares every field, the drives in order too. A field added to the struct has to be added
    // here as well, or a difference in it would pass unnoticed.
    bool operator==(const Recon& o) const {
        return operation == o.operation && addRem == o.addRem && ld == o.ld && raid == o.raid && force == o.force &&
               drives == o.drives && adapter == o.adapter;
    }
};

// Flattens a parsed object into plain values, so that one comparison covers it and its drive list.
// An object without a list gives no drives, the same as one whose list is empty.
Recon fieldsOf(const LdReconstructParsedObject& po) {
    std::vector<std::string> drives;
    if (EnclSlotIdList* list = po.getEnclSlotIdList()) {
        for (unsigned i = 0; i < list->getCount(); ++i) {
            // The index is narrowed to one byte, so the walk is right only for lists of at most
            // 256 entries.
            const EnclSlotId* es = list->get(static_cast<unsigned char>(i));
            // An enclosure given as "?" is read back as the number 52428, which is why "?:3" is
            // expected as "52428:3".
            drives.push_back(std::to_string(es->getEnclId()) + ":" + std::to_string(es->getSlotNumber()));
        }
    }
    // The values are matched to the members of Recon by position. Most are plain numbers, so two
    // of them swapped would still compile.
    return {po.getOperation(),          po.addOrRem(), po.getLdNum(), po.getRaid(), po.forceLD_, drives,
            po.getDisplayControllerId()};
}

// The objects of one parse; null when the parser refused the line.
template <class T>
std::unique_ptr<std::vector<std::unique_ptr<ParsedObject>>> parse(unsigned short command, Tokens& tokens) {
    ScreenCapture capture;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(command));
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded here and the next line leaves by hand. The null returned then looks like a refusal,
    // but the test has already failed.
    EXPECT_NE(parser, nullptr);
    if (parser == nullptr) return nullptr;
    ParsedObjectList* list = parser->parse(tokens.get());
    if (list == nullptr) return nullptr;
    auto out = std::make_unique<std::vector<std::unique_ptr<ParsedObject>>>();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        // Each object passes from the list to a unique_ptr here. Only the list itself is deleted
        // below, which relies on that leaving the objects alive.
        out->emplace_back(list->get(static_cast<unsigned char>(i)));
        // Checks the real type, because the tests reach the fields through static_cast, which
        // checks nothing.
        EXPECT_NE(dynamic_cast<T*>(out->back().get()), nullptr);
    }
    delete list;
    return out;
}

// Every word token carries the same text, so the id alone tells the parser which option it is.
Tok w(unsigned short id) { return word(id, "word"); }
// A whole drive list is one token, and the parser splits its text: "32:4,32:5" becomes two drives.
Tok drives(const char* text) { return Tok{TOKEN_CHANNEL_TARGET_LIST, false, 0, text}; }

TEST(LdReconstructParser, Objects) {
    const unsigned short rc = TOKEN_LDRECON;
    struct Case {
        const char* name;
        // Not const, since parse() takes the tokens by non-const reference; the loops over the
        // cases do the same.
        Tokens tokens;
        Recon expected;
    };
    Case cases[] = {
        {"migration",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(5), w(TOKEN_L), num(0), w(TOKEN_A), num(0)},
         {TOKEN_START, kNone, 0, 5, false, {}, 0}},
        {"drives added",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(6), w(TOKEN_ADD), w(TOKEN_PHYSDRV), drives("32:4,32:5"), w(TOKEN_L),
          num(1), w(TOKEN_A), num(0)},
         {TOKEN_START, TOKEN_ADD, 1, 6, false, {"32:4", "32:5"}, 0}},
        {"drives removed with -Force",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(0), w(TOKEN_RMV), w(TOKEN_PHYSDRV), drives("?:3"), w(TOKEN_L), num(2),
          w(TOKEN_FORCE), w(TOKEN_A), num(1)},
         {TOKEN_START, TOKEN_RMV, 2, 0, true, {"52428:3"}, 1}},
        {"progress",
         {w(rc), w(TOKEN_SHOWPROG), w(TOKEN_L), num(3), w(TOKEN_A), num(0)},
         {TOKEN_SHOWPROG, kNone, 3, 0xFF, false, {}, 0}},
        {"level 254",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(254), w(TOKEN_L), num(0), w(TOKEN_A), num(0)},
         {TOKEN_START, kNone, 0, 254, false, {}, 0}},
        // Suspend has no handler: the word is reported, no operation set.
        {"suspend",
         {w(rc), w(TOKEN_SUSPEND), w(TOKEN_L), num(0), w(TOKEN_A), num(0)},
         {kNone, kNone, 0, 0xFF, false, {}, 0}},
    };
    for (Case& c : cases) {
        auto parsed = parse<LdReconstructParsedObject>(rc, c.tokens);
        // Stops the whole test at a refused line, because the lines below dereference the result.
        ASSERT_NE(parsed, nullptr) << c.name;
        ASSERT_EQ(parsed->size(), 1u) << c.name;
        const auto& po = static_cast<const LdReconstructParsedObject&>(*parsed->front());
        EXPECT_EQ(fieldsOf(po), c.expected) << c.name;
        // A copy carries every field and a list of its own.
        std::unique_ptr<ParsedObject> copy(po.clone());
        EXPECT_EQ(fieldsOf(static_cast<const LdReconstructParsedObject&>(*copy)), c.expected) << c.name;
        if (po.getEnclSlotIdList() != nullptr) {
            // Equal fields would not reveal a list shared between the two objects, so the
            // addresses are compared too.
            EXPECT_NE(static_cast<const LdReconstructParsedObject&>(*copy).getEnclSlotIdList(), po.getEnclSlotIdList());
        }
    }
}

// Each row breaks one rule, and the whole line must then yield null rather than a partly filled
// object. Level 300 matters because its low byte is 44, which would pass for a level.
TEST(LdReconstructParser, RefusedLines) {
    const unsigned short rc = TOKEN_LDRECON;
    struct Case {
        const char* name;
        Tokens tokens;
    };
    Case cases[] = {
        {"level 300 does not wrap",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(300), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"level 255", {w(rc), w(TOKEN_START), w(TOKEN_R), num(255), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"second -r",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(5), w(TOKEN_R), num(6), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"-r without a level", {w(rc), w(TOKEN_START), w(TOKEN_R), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"second operation", {w(rc), w(TOKEN_START), w(TOKEN_SHOWPROG), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"-Add and -Rmv",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(5), w(TOKEN_ADD), w(TOKEN_RMV), w(TOKEN_PHYSDRV), drives("32:4"),
          w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"-Add without drives",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(5), w(TOKEN_ADD), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}},
        {"a piece without a colon",
         {w(rc), w(TOKEN_START), w(TOKEN_R), num(5), w(TOKEN_ADD), w(TOKEN_PHYSDRV), drives("32:4,5"), w(TOKEN_L),
          num(0), w(TOKEN_A), num(0)}},
        {"no logical drive", {w(rc), w(TOKEN_SHOWPROG), w(TOKEN_A), num(0)}},
    };
    for (Case& c : cases) EXPECT_EQ(parse<LdReconstructParsedObject>(rc, c.tokens), nullptr) << c.name;
}

TEST(LdExpansionParser, ValueAndArrayOption) {
    const unsigned short ex = TOKEN_LDEXPANSION;
    struct Case {
        const char* name;
        Tokens tokens;
        // 256 cannot be confused with a parsed value: the largest one expected is 255, which is
        // what 300 becomes.
        unsigned percentage;  // 256: refused
        bool dontExpandArray;
    };
    Case cases[] = {
        {"value", {w(ex), w(TOKEN_P), num(30), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}, 30, false},
        {"keep the array",
         {w(ex), w(TOKEN_P), num(100), w(TOKEN_DONTEXPANDARRAY), w(TOKEN_L), num(0), w(TOKEN_A), num(0)},
         100,
         true},
        // Too large for the field: kept above 100, never wrapped.
        {"value 300", {w(ex), w(TOKEN_P), num(300), w(TOKEN_LALL), w(TOKEN_A), num(0)}, 255, false},
        {"-p missing", {w(ex), num(30), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}, 256, false},
        {"no value", {w(ex), w(TOKEN_P), w(TOKEN_L), num(0), w(TOKEN_A), num(0)}, 256, false},
        {"no selection", {w(ex), w(TOKEN_P), num(30), w(TOKEN_A), num(0)}, 256, false},
    };
    for (Case& c : cases) {
        auto parsed = parse<LdExpansionParsedObject>(ex, c.tokens);
        // A refused line has no object to look at, so the row ends here.
        if (c.percentage == 256) {
            EXPECT_EQ(parsed, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(parsed, nullptr) << c.name;
        ASSERT_EQ(parsed->size(), 1u) << c.name;
        std::unique_ptr<ParsedObject> copy(parsed->front()->clone());
        // The parsed object and its clone go through the same checks, so a field the clone loses
        // fails as well.
        for (ParsedObject* po : {parsed->front().get(), copy.get()}) {
            const auto& e = static_cast<const LdExpansionParsedObject&>(*po);
            EXPECT_EQ(e.getPercentage(), c.percentage) << c.name;
            EXPECT_EQ(e.getdontExpandArray(), c.dontExpandArray) << c.name;
        }
    }
}

// One line naming two adapters gives two objects, in the order typed and not sorted: adapter 1
// first, then 0. The logical drives keep their order too, so index 0 holds drive 2.
TEST(LdExpansionInfoParser, SelectionPerAdapter) {
    const unsigned short info = TOKEN_GETLDEXPANSIONINFO;
    Tokens list{w(info), w(TOKEN_L), num(2), num(0), w(TOKEN_A), num(1), num(0)};
    auto parsed = parse<LdExpansionInfoParsedObject>(info, list);
    ASSERT_NE(parsed, nullptr);
    ASSERT_EQ(parsed->size(), 2u);
    const auto& first = static_cast<const LdParsedObject&>(*(*parsed)[0]);
    EXPECT_EQ(first.getDisplayControllerId(), 1);
    EXPECT_EQ(first.getLdCount(), 2);
    EXPECT_EQ(first.getLdNumber(0), 2);
    EXPECT_EQ((*parsed)[1]->getDisplayControllerId(), 0);
    // Without -L nothing is selected, and the line is refused instead of being taken as all
    // logical drives.
    Tokens none{w(info), w(TOKEN_A), num(0)};
    EXPECT_EQ(parse<LdExpansionInfoParsedObject>(info, none), nullptr);
}

}  // namespace
