// The property parser: each command line's item and values, the constructor
// the values call for, and the lines it refuses.
#include <gtest/gtest.h>

#include <memory>

#include "AdpPropertyParser.h"
#include "AdpPropertyPo.h"
#include "FrontTestSupport.h"
#include "MuxModeParsedObject.h"
#include "MuxModeParser.h"
#include "TokenIds.h"

using namespace fronttest;

namespace {

// Feeds hand-built token lists to the two parsers and checks the objects that come back, without
// running the whole program. A null list means the line was refused; otherwise the list holds one
// object per adapter named after TOKEN_A. The table tests go through parse(), which copies the
// first object's fields into a plain Parsed and frees everything, while the last two tests walk
// the list themselves. Whoever calls a parser must free the objects as well as the list. kNo is
// the one-byte marker expected in value slots that the line left unset.
const unsigned char kNo = AdpPropertyPo::kNotGiven;

// Every word token carries the same text, so a case can only pass if the parser tells keywords
// apart by id.
Tok w(unsigned short id) { return word(id, "w"); }

// The zero defaults differ from kNo on purpose of comparison: if the first object is not an
// AdpPropertyPo, ok is still true but item and the values stay 0, and the field checks in
// ItemsAndValues fail.
struct Parsed {
    bool ok = false;
    unsigned count = 0;
    unsigned item = 0;
    std::uint32_t value = 0;
    unsigned value1 = 0;
    std::uint32_t value2 = 0;
    unsigned value3 = 0;
};

// Returns plain copies, so nothing in the result points into the list or its objects, which are
// gone by the time the caller looks at it.
Parsed parse(unsigned short command, Tokens& tokens) {
    AdpPropertyParser parser(command);
    std::unique_ptr<ParsedObjectList> list(parser.parse(tokens.get()));
    Parsed p;
    if (!list) return p;
    p.ok = true;
    p.count = list->getCount();
    // Only the first object is read, which is enough for table lines that name adapter 0 alone;
    // EveryAdapterGetsTheSameValues covers longer adapter lists.
    const AdpPropertyPo* po = dynamic_cast<const AdpPropertyPo*>(list->get(0));
    if (po != nullptr) {
        p.item = po->getIndex();
        p.value = po->getValue();
        p.value1 = po->getValue1();
        p.value2 = po->getValue2();
        p.value3 = po->getValue3();
    }
    // The unique_ptr frees the list but not the objects in it, so they are deleted here, after
    // their fields have been copied. get() takes a byte-sized index, hence the cast.
    for (unsigned i = 0; i < list->getCount(); ++i) delete list->get(static_cast<unsigned char>(i));
    return p;
}

}  // namespace

TEST(AdpPropertyParser, ItemsAndValues) {
    // Some keywords share an item and differ only in value: alarm silence and display are both
    // 284, with 2 and 3, and NCQ on is 0 while off is 1. For the schedule, the interval lands in
    // value and the time in value2, so midnight gives 0, which must stay distinct from kNo. For
    // perf mode, the flush lines go to value1, the I/O count to value2 and the latency to value3.
    // The percent word leaves the number as it is.
    const struct {
        const char* what;
        unsigned short command;
        // An initializer_list only views its elements. They live as long as this local array does,
        // but copying the structs into a std::vector would leave the views dangling.
        std::initializer_list<Tok> tokens;
        unsigned item;
        // A get for a plain item reports 0xFFFFFFFF here, not kNo, although the ECC count reports
        // 0.
        std::uint32_t value;
        // Flush lines of 255 come back equal to kNo, so that number cannot be told from an omitted
        // one.
        unsigned value1;
        // Wider than value1, yet an unset slot still holds the byte marker widened to 32 bits, not
        // 0xFFFFFFFF.
        std::uint32_t value2;
        unsigned value3;
    } cases[] = {
        {"rebuild 100",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_REBUILDRATE), num(100), w(TOKEN_A), num(0)},
         TOKEN_REBUILDRATE,
         100,
         kNo,
         kNo,
         kNo},
        {"alarm silence",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_ALARMSILENCE), w(TOKEN_A), num(0)},
         284,
         2,
         kNo,
         kNo,
         kNo},
        {"alarm display",
         TOKEN_ADPGETPROP,
         {w(TOKEN_ADPGETPROP), w(TOKEN_ALARMDSPLY), w(TOKEN_A), num(0)},
         284,
         3,
         kNo,
         kNo,
         kNo},
        {"NCQ on",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_NCQENBL), w(TOKEN_A), num(0)},
         0x1050,
         0,
         kNo,
         kNo,
         kNo},
        {"NCQ off",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_NCQDSBL), w(TOKEN_A), num(0)},
         0x1050,
         1,
         kNo,
         kNo,
         kNo},
        {"import display",
         TOKEN_ADPGETPROP,
         {w(TOKEN_ADPGETPROP), w(TOKEN_AUTOENHANCEDIMPORTDSPLY), w(TOKEN_A), num(0)},
         0x1051,
         2,
         kNo,
         kNo,
         kNo},
        {"ECC count",
         TOKEN_ADPGETPROP,
         {w(TOKEN_ADPGETPROP), w(TOKEN_ECCBUCKETCOUNT), w(TOKEN_A), num(0)},
         TOKEN_ECCBUCKETCOUNT,
         0,
         kNo,
         kNo,
         kNo},
        {"policy maximum",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_DEFAULTLDPSPOLICY), w(TOKEN_MAXIMUM), w(TOKEN_A), num(0)},
         TOKEN_DEFAULTLDPSPOLICY,
         2,
         kNo,
         kNo,
         kNo},
        {"policy without caching",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_DEFAULTLDPSPOLICY), w(TOKEN_MAXIMUMWITHOUTCACHING), w(TOKEN_A), num(0)},
         TOKEN_DEFAULTLDPSPOLICY,
         6,
         kNo,
         kNo,
         kNo},
        {"policy none",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_DEFAULTLDPSPOLICY), w(TOKEN_NONE), w(TOKEN_A), num(0)},
         TOKEN_DEFAULTLDPSPOLICY,
         254,
         kNo,
         kNo,
         kNo},
        {"schedule",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_DISABLELDPS), w(TOKEN_INTERVAL), num(4), w(TOKEN_TIME), num(90), w(TOKEN_A),
          num(0)},
         TOKEN_DISABLELDPS,
         4,
         kNo,
         90,
         kNo},
        {"schedule at midnight",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_DISABLELDPS), w(TOKEN_INTERVAL), num(4), w(TOKEN_TIME), num(0), w(TOKEN_A),
          num(0)},
         TOKEN_DISABLELDPS,
         4,
         kNo,
         0,
         kNo},
        {"perf ordered",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_PERFMODE), num(1), w(TOKEN_MAXFLUSHLINES), num(20), w(TOKEN_NUMIOSTOORDER),
          num(50), w(TOKEN_A), num(0)},
         TOKEN_PERFMODE,
         1,
         20,
         50,
         kNo},
        {"perf latency",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_PERFMODE), num(1), w(TOKEN_MAXFLUSHLINES), num(20), w(TOKEN_MAXPDLATENCYMS),
          num(100), w(TOKEN_A), num(0)},
         TOKEN_PERFMODE,
         1,
         20,
         kNo,
         100},
        {"flush lines 255 read as not given",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_PERFMODE), num(0), w(TOKEN_MAXFLUSHLINES), num(255), w(TOKEN_NUMIOSTOORDER),
          num(50), w(TOKEN_A), num(0)},
         TOKEN_PERFMODE,
         0,
         kNo,
         50,
         kNo},
        {"space with percent",
         TOKEN_ADPSETPROP,
         {w(TOKEN_ADPSETPROP), w(TOKEN_DEFAULTSNAPSHOTSPACE), num(100), w(TOKEN_PERCENT), w(TOKEN_A), num(0)},
         TOKEN_DEFAULTSNAPSHOTSPACE,
         100,
         kNo,
         kNo,
         kNo},
        {"get takes no value",
         TOKEN_ADPGETPROP,
         {w(TOKEN_ADPGETPROP), w(TOKEN_SPINDOWNTIME), w(TOKEN_A), num(0)},
         TOKEN_SPINDOWNTIME,
         0xFFFFFFFFu,
         kNo,
         kNo,
         kNo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tokens tokens(c.tokens);
        const Parsed p = parse(c.command, tokens);
        // Stops the test here because a refused line leaves only zeros, and comparing those would
        // bury the real failure.
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.item, c.item);
        EXPECT_EQ(p.value, c.value);
        EXPECT_EQ(p.value1, c.value1);
        EXPECT_EQ(p.value2, c.value2);
        EXPECT_EQ(p.value3, c.value3);
    }
}

TEST(AdpPropertyParser, RefusedLines) {
    // Range cases sit just past a limit: rebuild rate 100 is accepted above and 101 is refused
    // here, and perf mode takes 0 and 1 but not 2. The others cut the line short, put a word where
    // a number belongs, or use a keyword that this command does not accept.
    const struct {
        const char* what;
        std::initializer_list<Tok> tokens;
    } cases[] = {
        {"rebuild 101", {w(TOKEN_ADPSETPROP), w(TOKEN_REBUILDRATE), num(101), w(TOKEN_A), num(0)}},
        {"coercion 3", {w(TOKEN_ADPSETPROP), w(TOKEN_COERCIONMODE), num(3), w(TOKEN_A), num(0)}},
        {"backplane 4", {w(TOKEN_ADPSETPROP), w(TOKEN_AUTODETECTBACKPLANEDSBL), num(4), w(TOKEN_A), num(0)}},
        {"emergency spare 2", {w(TOKEN_ADPSETPROP), w(TOKEN_ENABLEEGHSP), num(2), w(TOKEN_A), num(0)}},
        {"space 101",
         {w(TOKEN_ADPSETPROP), w(TOKEN_AUTOSNAPSHOTSPACE), num(101), w(TOKEN_PERCENT), w(TOKEN_A), num(0)}},
        {"enclosure count 256", {w(TOKEN_ADPSETPROP), w(TOKEN_SPINUPENCDRVCNT), num(256), w(TOKEN_A), num(0)}},
        {"perf mode 2", {w(TOKEN_ADPSETPROP), w(TOKEN_PERFMODE), num(2), w(TOKEN_A), num(0)}},
        {"flush lines without a number", {w(TOKEN_ADPSETPROP), w(TOKEN_PERFMODE), num(1), w(TOKEN_MAXFLUSHLINES)}},
        {"no keyword", {w(TOKEN_ADPSETPROP)}},
        {"set without a value", {w(TOKEN_ADPSETPROP), w(TOKEN_REBUILDRATE)}},
        {"read keyword", {w(TOKEN_ADPSETPROP), w(TOKEN_READ), num(1), w(TOKEN_A), num(0)}},
        {"security keyword", {w(TOKEN_ADPSETPROP), w(TOKEN_SECUREALLPDS), num(1), w(TOKEN_A), num(0)}},
        {"a word where a number belongs",
         {w(TOKEN_ADPSETPROP), w(TOKEN_REBUILDRATE), w(TOKEN_NONE), w(TOKEN_A), num(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tokens tokens(c.tokens);
        // False only when the parser returned no list at all, so a list with the wrong kind of
        // object would not count as a refusal.
        EXPECT_FALSE(parse(TOKEN_ADPSETPROP, tokens).ok);
    }
}

TEST(AdpPropertyParser, EveryAdapterGetsTheSameValues) {
    // One value followed by three adapter numbers must give three separate objects, each with 40.
    Tokens tokens({w(TOKEN_ADPSETPROP), w(TOKEN_REBUILDRATE), num(40), w(TOKEN_A), num(0), num(1), num(2)});
    AdpPropertyParser parser(TOKEN_ADPSETPROP);
    std::unique_ptr<ParsedObjectList> list(parser.parse(tokens.get()));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getCount(), 3);
    for (unsigned char i = 0; i < 3; ++i) {
        // Takes over the object from the list, which does not free it. The list still holds the
        // old pointer afterwards, so each index is fetched just once.
        std::unique_ptr<ParsedObject> po(list->get(i));
        // The checks read the clone, so they also prove that cloning keeps the concrete type, the
        // adapter number and the value.
        std::unique_ptr<ParsedObject> copy(po->clone());
        const AdpPropertyPo* p = dynamic_cast<const AdpPropertyPo*>(copy.get());
        ASSERT_NE(p, nullptr);
        // Adapters 0, 1 and 2 were given in that order, so the index doubles as the expected
        // number.
        EXPECT_EQ(p->getDisplayControllerId(), i);
        EXPECT_EQ(p->getValue(), 40u);
    }
}

TEST(MuxModeParser, ConnectorsInTheOrderGiven) {
    // Connectors 1 and 0 belong to a single object for adapter 0, unlike adapter numbers, which
    // each get their own. The order is deliberately not ascending, so a parser that sorted them
    // would fail.
    Tokens tokens(
        {w(TOKEN_ADPSETCONNECTORMODE), w(TOKEN_EXTERNAL), w(TOKEN_CONNECTOR), num(1), num(0), w(TOKEN_A), num(0)});
    MuxModeParser parser(TOKEN_ADPSETCONNECTORMODE);
    std::unique_ptr<ParsedObjectList> list(parser.parse(tokens.get()));
    ASSERT_TRUE(list);
    std::unique_ptr<ParsedObject> po(list->get(0));
    const MuxModeParsedObject* m = dynamic_cast<const MuxModeParsedObject*>(po.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getSubOpt(), TOKEN_EXTERNAL);
    ASSERT_EQ(m->getMuxCount(), 2);
    EXPECT_EQ(m->getMuxNo(0), 1);
    EXPECT_EQ(m->getMuxNo(1), 0);
    // Index 2 is one past the two stored connectors; the getter answers with the all-connectors
    // marker there, so callers need getMuxCount() to know where the list ends.
    EXPECT_EQ(m->getMuxNo(2), MuxModeParsedObject::kAllConnectors);
}
