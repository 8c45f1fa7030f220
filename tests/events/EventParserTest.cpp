// The parsers of -AdpEventLog and -AdpAEC through the real parser factory:
// what each accepted line hands to its processor, and the lines refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdAECPo.h"
#include "AdpEventLogPo.h"
#include "FrontTestSupport.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "TokenIds.h"

namespace {

using namespace fronttest;

// Feeds token lines to the parser the factory picks for them and compares the parsed objects with
// tables of expected values. The small builders below make the tokens of a line, parse() turns the
// line into owned objects or null when it is refused, and the plain structs hold what the getters
// return so that one comparison covers the fields of an object. Each test walks its table in
// order, checking first whether the line was accepted and then what came out of it.
Tok w(unsigned short id) { return word(id, "keyword"); }
Tok text(const char* t) { return word(TOKEN_ALPHANUM_CONSTANT, t); }
Tok a() { return word(TOKEN_A, "a"); }
Tok aAll() { return word(TOKEN_AALL, "aALL"); }

// The parsed objects of a line, or none when the parser refused it.
template <class Po>
std::unique_ptr<std::vector<std::unique_ptr<Po>>> parse(Tokens& tokens) {
    ScreenCapture capture;
    // The first token alone selects the parser, so each table row has to begin with its option
    // keyword.
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens.at(0)->getTokenId()));
    EXPECT_NE(parser, nullptr);
    // EXPECT_NE records the failure but lets the function go on, so this return keeps the null
    // parser from being used.
    if (parser == nullptr) return nullptr;
    ParsedObjectList* list = parser->parse(tokens.get());
    if (list == nullptr) return nullptr;
    // Null stands for a refused line, so an accepted line that yields no objects still gives a
    // non-null, empty vector.
    auto out = std::make_unique<std::vector<std::unique_ptr<Po>>>();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        ParsedObject* po = list->get(static_cast<unsigned char>(i));
        Po* mine = dynamic_cast<Po*>(po);
        EXPECT_NE(mine, nullptr);
        // An object of another type cannot be held by the result, so it is freed here.
        if (mine == nullptr) delete po;
        out->emplace_back(mine);
    }
    // Each object has been handed to the result or deleted by now, so the list goes only after the
    // last read from it.
    delete list;
    return out;
}

// Built by position in describe() and in the table rows, so the order of the fields matters. A new
// field also belongs in operator==, or a difference in it goes unnoticed.
struct EventLogParsed {
    unsigned adapter;
    unsigned suboption;
    unsigned filter;
    unsigned numEvents;
    std::string file;
    bool append;
    std::vector<unsigned> lds;
    bool operator==(const EventLogParsed& o) const {
        return adapter == o.adapter && suboption == o.suboption && filter == o.filter && numEvents == o.numEvents &&
               file == o.file && append == o.append && lds == o.lds;
    }
};

// Copies the values out of the object, file name included, so the result does not depend on the
// object's lifetime.
EventLogParsed describe(const AdpEventLogPo& po) {
    std::vector<unsigned> lds;
    for (unsigned i = 0; i < po.getLdList()->getCount(); ++i)
        lds.push_back(po.getLdList()->get(static_cast<unsigned char>(i)));
    return {po.getDisplayControllerId(),
            po.getSuboption(),
            po.getEventFilter(),
            po.getNumEvents(),
            po.getFileName().c_str(),
            po.getAppend(),
            lds};
}

TEST(AdpEventLogParser, Lines) {
    struct Case {
        const char* name;
        Tokens tokens;
        bool accepted;
        std::vector<EventLogParsed> expected;
    };
    const unsigned short EL = TOKEN_ADPEVENTLOG;
    // Filters are sums of class bits: information and fatal give 72, and adding warning and
    // critical gives 120, so those two contribute 48. A line naming two adapters expects two
    // objects in the order given, with append false for the first and true for the second. A line
    // for all adapters expects one object with adapter 252, and all logical drives appear as the
    // single entry 64.
    Case cases[] = {
        {"information", {w(EL), w(TOKEN_GETEVENTLOGINFO), aAll()}, true, {{252, 3, 0, 0, "", false, {}}}},
        {"clear", {w(EL), w(TOKEN_CLEAR), a(), num(0)}, true, {{0, 0, 0, 0, "", false, {}}}},
        {"a latest count above 16 bits is refused", {w(EL), w(TOKEN_GETLATEST), num(70000), a(), num(0)}, false, {}},
        {"the largest latest count",
         {w(EL), w(TOKEN_GETLATEST), num(65535), a(), num(0)},
         true,
         {{0, 6, 0, 65535, "", false, {}}}},
        {"classes add up; every adapter after the first appends",
         {w(EL), w(TOKEN_GETEVENTS), w(TOKEN_INFO), w(TOKEN_FATAL), w(TOKEN_F), text("ev.txt"), a(), num(0), num(1)},
         true,
         {{0, 4, 72, 0, "ev.txt", false, {}}, {1, 4, 72, 0, "ev.txt", true, {}}}},
        {"every class",
         {w(EL), w(TOKEN_GETSINCEREBOOT), w(TOKEN_WARNING), w(TOKEN_CRITICAL), w(TOKEN_INFO), w(TOKEN_FATAL), a(),
          num(2)},
         true,
         {{2, 1, 120, 0, "", false, {}}}},
        {"since shutdown", {w(EL), w(TOKEN_GETSINCESHUTDOWN), a(), num(0)}, true, {{0, 2, 0, 0, "", false, {}}}},
        {"including deleted", {w(EL), w(TOKEN_INCLUDEDELETED), a(), num(0)}, true, {{0, 5, 0, 0, "", false, {}}}},
        {"inconsistencies of all logical drives",
         {w(EL), w(TOKEN_GETCCINCON), w(TOKEN_F), text("cc.txt"), w(TOKEN_LALL), aAll()},
         true,
         {{252, 7, 0, 0, "cc.txt", false, {64}}}},
        {"inconsistencies of some",
         {w(EL), w(TOKEN_GETCCINCON), w(TOKEN_F), text("cc.txt"), w(TOKEN_L), num(0), num(2), num(5), a(), num(0)},
         true,
         {{0, 7, 0, 0, "cc.txt", false, {0, 2, 5}}}},
        {"latest without its count", {w(EL), w(TOKEN_GETLATEST), a(), num(0)}, false, {}},
        {"a file without its name", {w(EL), w(TOKEN_GETEVENTS), w(TOKEN_F), a(), num(0)}, false, {}},
    };
    // Taken by non-const reference because parse() needs mutable tokens.
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto got = parse<AdpEventLogPo>(k.tokens);
        // A mismatch here ends the whole test, so the later rows do not run.
        ASSERT_EQ(got != nullptr, k.accepted);
        if (!got) continue;
        std::vector<EventLogParsed> parsed;
        for (const auto& po : *got) {
            EXPECT_EQ(po->getTokenId(), TOKEN_ADPEVENTLOG);
            parsed.push_back(describe(*po));
        }
        // Compares whole vectors, so a missing, extra or reordered object fails as well. The trace
        // names the row, since the values are not printed.
        EXPECT_TRUE(parsed == k.expected);
    }
}

// Holds no adapter, so these rows do not check which adapter was parsed.
struct AecParsed {
    unsigned suboption;
    unsigned numEvents;
    unsigned mode;
    unsigned filter;
    unsigned group;
    std::string file;
    bool operator==(const AecParsed& o) const {
        return suboption == o.suboption && numEvents == o.numEvents && mode == o.mode && filter == o.filter &&
               group == o.group && file == o.file;
    }
};

TEST(AdAECParser, Lines) {
    struct Case {
        const char* name;
        Tokens tokens;
        bool accepted;
        AecParsed expected;
    };
    const unsigned short AEC = TOKEN_ADPAEC;
    // Rows without a file name expect CvAEC.dat even where the suboption is not a get. Continuous
    // capture expects mode 0, the same as rows that set no mode, so suboption 4 is what tells it
    // apart. Groups 255 and 300 lie on either side of the 8-bit limit.
    Case cases[] = {
        {"start without a count", {w(AEC), w(TOKEN_START), a(), num(0)}, true, {1, 0, 0, 0, 0, "CvAEC.dat"}},
        {"start with a count",
         {w(AEC), w(TOKEN_START), w(TOKEN_NUMEVENTS), num(500), a(), num(0)},
         true,
         {1, 500, 0, 0, 0, "CvAEC.dat"}},
        {"stop", {w(AEC), w(TOKEN_STOP), a(), num(0)}, true, {2, 0, 0, 0, 0, "CvAEC.dat"}},
        {"disable", {w(AEC), w(TOKEN_DISABLE), a(), num(0)}, true, {3, 0, 0, 0, 0, "CvAEC.dat"}},
        {"full capture",
         {w(AEC), w(TOKEN_CAPTUREMODE), w(TOKEN_FULL), a(), num(0)},
         true,
         {4, 0, 1, 0, 0, "CvAEC.dat"}},
        {"continuous capture",
         {w(AEC), w(TOKEN_CAPTUREMODE), w(TOKEN_CONTINUOUS), a(), num(0)},
         true,
         {4, 0, 0, 0, 0, "CvAEC.dat"}},
        {"get into the default file", {w(AEC), w(TOKEN_GET), aAll()}, true, {5, 0, 0, 0, 0, "CvAEC.dat"}},
        {"get into a named file",
         {w(AEC), w(TOKEN_GET), w(TOKEN_F), text("cap.bin"), a(), num(0)},
         true,
         {5, 0, 0, 0, 0, "cap.bin"}},
        {"show", {w(AEC), w(TOKEN_SHOW), a(), num(0)}, true, {6, 0, 0, 0, 0, "CvAEC.dat"}},
        {"a group above 8 bits is refused",
         {w(AEC), w(TOKEN_FILTER), num(6), w(TOKEN_GROUP), num(300), a(), num(0)},
         false,
         {}},
        {"filter",
         {w(AEC), w(TOKEN_FILTER), num(6), w(TOKEN_GROUP), num(255), a(), num(0)},
         true,
         {7, 0, 0, 6, 255, "CvAEC.dat"}},
        {"clear",
         {w(AEC), w(TOKEN_CLEAR), num(2), w(TOKEN_GROUP), num(1), a(), num(0)},
         true,
         {8, 0, 0, 2, 1, "CvAEC.dat"}},
        {"filter without its group", {w(AEC), w(TOKEN_FILTER), num(6), a(), num(0)}, false, {}},
        {"capture mode without a mode", {w(AEC), w(TOKEN_CAPTUREMODE), a(), num(0)}, false, {}},
        {"a count that is no number", {w(AEC), w(TOKEN_START), w(TOKEN_NUMEVENTS), a(), num(0)}, false, {}},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto got = parse<AdAECPo>(k.tokens);
        ASSERT_EQ(got != nullptr, k.accepted);
        if (!got) continue;
        // Guards front() below against an empty result, and requires a single object even for the
        // line addressing all adapters.
        ASSERT_EQ(got->size(), 1u);
        const AdAECPo& po = *got->front();
        EXPECT_EQ(po.getTokenId(), TOKEN_ADPAEC);
        const AecParsed parsed{po.getSuboption(),   po.getNumEvents(),  po.getCaptureMode(),
                               po.getFilterValue(), po.getGroupValue(), po.getFileName().c_str()};
        EXPECT_TRUE(parsed == k.expected) << parsed.suboption << " " << parsed.file;
    }
}

}  // namespace
