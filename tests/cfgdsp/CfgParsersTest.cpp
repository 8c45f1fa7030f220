// The parsers of -CfgClr, -CfgDsply, -CfgQuicktierDsply, -CfgFreeSpaceinfo,
// -CfgLdDel and -CfgQuicktierDel through the real parser factory: what each
// parsed object carries, on each adapter's clone, and the lines refused.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AdpCfgClrParsedObject.h"
#include "CfgDsplyParsedObject.h"
#include "FreeSpaceInfoParsedObject.h"
#include "FrontTestSupport.h"
#include "LdDelParsedObject.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// What one parsed object holds, as seen on its clone.
struct Parsed {
    unsigned short tokenId;
    unsigned adapter;
    // Filled only from clear and delete objects. For any other command it stays false, so a false
    // here says nothing about what such an object holds.
    bool force;
    // The numbers in the order they were typed; empty for commands without a drive list. -LALL is
    // carried as the single entry 64.
    std::vector<unsigned> lds;
    // 1 together with the entry 64 for -LALL, 0 for typed numbers. A row must state both, since
    // the comparison looks at each.
    unsigned ldAll;
    bool operator==(const Parsed& o) const {
        return tokenId == o.tokenId && adapter == o.adapter && force == o.force && lds == o.lds && ldAll == o.ldAll;
    }
};

// gtest prints through this when two lists differ, so a failed row shows its values instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Parsed& p) {
    os << "{cmd " << p.tokenId << " a" << p.adapter << " force " << p.force << " all " << p.ldAll << " L";
    for (unsigned ld : p.lds) os << " " << ld;
    return os << "}";
}

// The fields of a clone of `po`; the clone must stand alone once the
// object it was made from is gone.
Parsed fields(std::unique_ptr<ParsedObject> po) {
    std::unique_ptr<ParsedObject> copy(po->clone());
    // Kept as a bare address for one comparison. The object it belongs to is destroyed before
    // that, so it must never be dereferenced.
    const ArrayList<unsigned char>* ownList = nullptr;
    if (auto* del = dynamic_cast<LdDelParsedObject*>(po.get())) ownList = del->ldList_;
    // The original goes before any field of the clone is read. A clone that shared memory with it
    // would then be reading freed storage, which a test with both alive would not notice.
    po.reset();
    Parsed p{copy->getTokenId(), copy->getDisplayControllerId(), false, {}, 0};
    if (auto* clr = dynamic_cast<AdpCfgClrParsedObject*>(copy.get())) p.force = clr->forceClrCfg_;
    if (auto* del = dynamic_cast<LdDelParsedObject*>(copy.get())) {
        EXPECT_NE(del->ldList_, ownList) << "each copy owns its list";
        p.force = del->forceLdCfg_;
        p.ldAll = del->ldAll_;
        // A null list is read as no drives, so the row fails on its comparison instead of crashing
        // here.
        for (unsigned i = 0; del->ldList_ != nullptr && i < del->ldList_->getCount(); ++i)
            p.lds.push_back(del->ldList_->get(static_cast<unsigned char>(i)));
    }
    return p;
}

// Null when the parser refused the line.
std::unique_ptr<std::vector<Parsed>> parse(unsigned short command, Tokens& tokens) {
    // Must be in place before the parser is made and run, so that what they print lands in the
    // text checked below.
    ScreenCapture capture;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(command));
    EXPECT_NE(parser, nullptr);
    if (parser == nullptr) return nullptr;
    ParsedObjectList* list = parser->parse(tokens.get());
    const std::string printed = capture.text();
    EXPECT_TRUE(printed.empty() || printed.rfind("Invalid value ", 0) == 0)
        << "the parsers print nothing but the refusal of a value: " << printed;
    // Refusal is kept apart from an empty list: null here, whereas a parser that accepted the line
    // but produced nothing would give an empty vector.
    if (list == nullptr) return nullptr;
    auto out = std::make_unique<std::vector<Parsed>>();
    // Ownership of each object passes to fields(), which destroys it. The pointers left in the
    // list are dangling afterwards, so nothing may follow them before the list itself is deleted.
    for (unsigned i = 0; i < list->getCount(); ++i)
        out->push_back(fields(std::unique_ptr<ParsedObject>(list->get(static_cast<unsigned char>(i)))));
    delete list;
    return out;
}

Tok cmd(unsigned short id) { return word(id, "command"); }
Tok a() { return word(TOKEN_A, "a"); }
Tok aAll() { return word(TOKEN_AALL, "aALL"); }
Tok l() { return word(TOKEN_L, "L"); }
Tok lAll() { return word(TOKEN_LALL, "LALL"); }
Tok force() { return word(TOKEN_FORCE, "Force"); }

// The parser sees only the tokens; the text of the line is just the label in a failure. The two
// are written by hand, so change them together.
struct Case {
    const char* line;
    unsigned short command;
    std::initializer_list<Tok> tokens;
    std::vector<Parsed> expected;
};

TEST(CfgParsers, EachAdapterGetsTheWholeCommand) {
    const unsigned short kClr = TOKEN_CFGCLR, kDsply = TOKEN_CFGDSPLY, kQtDsply = TOKEN_CFGQUICKTIERDSPLY,
                         kFree = TOKEN_CFGFREESPACEINFO, kDel = TOKEN_CFGLDDEL, kQtDel = TOKEN_CFGQUICKTIERDEL;
    // There is one expected object per adapter typed: -a0,1 gives two, each with the full drive
    // list and the force flag. -aALL gives a single object with adapter 252. 63 is the highest
    // drive number accepted here, right below the 64 that stands for all.
    const Case cases[] = {
        {"-CfgClr -a0", kClr, {cmd(kClr), a(), num(0)}, {{kClr, 0, false, {}, 0}}},
        {"-CfgClr -Force -aALL", kClr, {cmd(kClr), force(), aAll()}, {{kClr, 252, true, {}, 0}}},
        {"-CfgDsply -a0", kDsply, {cmd(kDsply), a(), num(0)}, {{kDsply, 0, false, {}, 0}}},
        {"-CfgQuicktierDsply -a0,1",
         kQtDsply,
         {cmd(kQtDsply), a(), num(0), num(1)},
         {{kQtDsply, 0, false, {}, 0}, {kQtDsply, 1, false, {}, 0}}},
        {"-CfgFreeSpaceinfo -a2", kFree, {cmd(kFree), a(), num(2)}, {{kFree, 2, false, {}, 0}}},
        {"-CfgLdDel -LALL -a0", kDel, {cmd(kDel), lAll(), a(), num(0)}, {{kDel, 0, false, {64}, 1}}},
        {"-CfgLdDel -L1 -a0", kDel, {cmd(kDel), l(), num(1), a(), num(0)}, {{kDel, 0, false, {1}, 0}}},
        {"-CfgLdDel -L0,2,5 -Force -a0,1",
         kDel,
         {cmd(kDel), l(), num(0), num(2), num(5), force(), a(), num(0), num(1)},
         {{kDel, 0, true, {0, 2, 5}, 0}, {kDel, 1, true, {0, 2, 5}, 0}}},
        {"-CfgLdDel -L63 -aALL", kDel, {cmd(kDel), l(), num(63), aAll()}, {{kDel, 252, false, {63}, 0}}},
        {"-CfgQuicktierDel -L1 -a0", kQtDel, {cmd(kQtDel), l(), num(1), a(), num(0)}, {{kQtDel, 0, false, {1}, 0}}},
        {"-CfgQuicktierDel -LALL -a3", kQtDel, {cmd(kQtDel), lAll(), a(), num(3)}, {{kQtDel, 3, false, {64}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Tokens tokens(c.tokens);
        std::unique_ptr<std::vector<Parsed>> got = parse(c.command, tokens);
        // Has to stop the test, because the next line dereferences the result.
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(*got, c.expected);
    }
}

// A typed number never stands for all logical drives: 64 and numbers whose
// low byte is 64 are refused, not taken as -LALL.
TEST(CfgParsers, NoTypedNumberDeletesEverything) {
    const unsigned short kDel = TOKEN_CFGLDDEL;
    // 320 is 256 + 64, so cut to one byte it would become 64, the value for all drives. In -L1,64
    // the valid first number must not save the line. The expected lists are left empty because
    // only the refusal is checked.
    const Case cases[] = {
        {"-CfgLdDel -L64 -a0", kDel, {cmd(kDel), l(), num(64), a(), num(0)}, {}},
        {"-CfgLdDel -L1,64 -a0", kDel, {cmd(kDel), l(), num(1), num(64), a(), num(0)}, {}},
        {"-CfgLdDel -L320 -a0", kDel, {cmd(kDel), l(), num(320), a(), num(0)}, {}},
        {"-CfgLdDel -L-1 -a0", kDel, {cmd(kDel), l(), num(-1), a(), num(0)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Tokens tokens(c.tokens);
        EXPECT_EQ(parse(c.command, tokens), nullptr);
    }
}

}  // namespace
