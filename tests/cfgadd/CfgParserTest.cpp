// The parsers of -CfgLdAdd, -CfgEachDskRaid0 and -CfgSpanAdd over real
// command lines (tokenized as the program does, through the real parser
// factory): what each line hands on to the processors, the clone, and the
// lines refused by the grammar or the parser.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CfgAddParsedObject.h"
#include "CfgParser.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "ScreenCapture.h"
#include "TokenIds.h"
#include "Tokenizer.h"

namespace {

// One GB is 2^21 = 2097152 blocks of 512 bytes. The expected sizes below multiply it by unsigned
// long long factors, so their products are worked out in 64 bits.
const unsigned kGb = 1u << 21;  // blocks of 512 bytes
// 2^31 blocks. It has to be a 64-bit constant: 2 * kTb is 2^32, which would wrap to 0 in a 32-bit
// unsigned.
const unsigned long long kTb = 1ull << 31;

// The fields of one parsed object.
struct Fields {
    // The initial values here and below are what the parser hands on for an option the line leaves
    // out, so each expected object sets just what its line changes. A new default in the parser
    // has to be repeated here.
    unsigned token = TOKEN_CFGLDADD;
    unsigned adapter = 0;
    // 0xFF, and 0xFFFF for the wider strip, mean "not given"; 0 can't serve, since it is a real
    // value for the level and the policies.
    unsigned raid = 0xFF, read = 0xFF, write = 0xFF, io = 0xFF, badBbu = 0xFF, strip = 0xFFFF;
    unsigned encryption = 0, powerSaving = 25, afterLd = 0xFF;
    bool force = false, pi = false, cache = false;
    std::vector<std::string> drives;  // one "E:S E:S" text per list; "null": no list
    std::vector<unsigned long long> sizes;
    std::string spares;

    // A field missing from this comparison would let a wrong parse pass unnoticed, so a new member
    // has to be added here, in the printing below and in fieldsOf.
    bool operator==(const Fields& o) const {
        return token == o.token && adapter == o.adapter && raid == o.raid && read == o.read && write == o.write &&
               io == o.io && badBbu == o.badBbu && strip == o.strip && encryption == o.encryption &&
               powerSaving == o.powerSaving && afterLd == o.afterLd && force == o.force && pi == o.pi &&
               cache == o.cache && drives == o.drives && sizes == o.sizes && spares == o.spares;
    }
};

// GoogleTest prints both sides of a failed comparison through this operator, which it finds
// because it stands in the same namespace as Fields. The flags show only when set.
std::ostream& operator<<(std::ostream& os, const Fields& f) {
    os << "{token " << f.token << ", a" << f.adapter << ", r" << f.raid << ", rd " << f.read << ", wr " << f.write
       << ", io " << f.io << ", bbu " << f.badBbu << ", strip " << f.strip << ", enc " << f.encryption << ", ps "
       << f.powerSaving << ", after " << f.afterLd << (f.force ? ", force" : "") << (f.pi ? ", pi" : "")
       << (f.cache ? ", cache" : "") << ", drives";
    for (const auto& d : f.drives) os << " [" << d << "]";
    os << ", sizes";
    for (auto s : f.sizes) os << " " << s;
    return os << ", hsp [" << f.spares << "]}";
}

// A null list and an empty one both give "", so a caller that must tell them apart has to test the
// pointer itself, as fieldsOf does for the drive lists.
std::string driveText(const CfgPdList* list) {
    std::string text;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        const PdIdListObject* d = list->get(static_cast<unsigned char>(i));
        text += (i ? " " : "") + std::to_string(d->getenclId()) + ":" + std::to_string(d->getslotId());
        // Drives are named on the line by enclosure and slot, so the two other ids must still hold
        // all ones after the parse.
        EXPECT_EQ(d->getdeviceId(), 0xFFFFFFFFu);
        EXPECT_EQ(d->getpdRefId(), 0xFFFFFFFFu);
    }
    return text;
}

Fields fieldsOf(const CfgAddParsedObject& po) {
    Fields f;
    f.token = po.getTokenId();
    // For -aALL this is the single number 252, not one object for each adapter.
    f.adapter = po.getDisplayControllerId();
    f.raid = po.raidLevel_;
    f.read = po.readPolicy_;
    f.write = po.writePolicy_;
    f.io = po.cachePolicy_;
    f.badBbu = po.badBbu_;
    f.strip = po.strpSz_;
    f.encryption = po.encryptTypeLDCfg_;
    f.powerSaving = po.getpowerSavingLevel();
    f.afterLd = po.getAfterLd();
    f.force = po.forceLDCfg_;
    f.pi = po.getEnblPI();
    f.cache = po.cache_;
    // "null" stands for an absent list of lists, as -CfgEachDskRaid0 gives it. A list of lists
    // that is present but empty would leave drives empty, so the two don't compare equal.
    if (po.getPdListList() == nullptr) {
        f.drives.push_back("null");
    } else {
        for (unsigned i = 0; i < po.getPdListList()->getCount(); ++i)
            f.drives.push_back(driveText(po.getPdListList()->get(static_cast<unsigned char>(i))));
    }
    // An absent size list gives no sizes; the null test is part of the loop condition, so it comes
    // before the first getCount.
    for (unsigned i = 0; po.getLdSizeList() != nullptr && i < po.getLdSizeList()->getCount(); ++i)
        f.sizes.push_back(*po.getLdSizeList()->get(static_cast<unsigned char>(i)));
    f.spares = driveText(po.getHspList());
    return f;
}

// What one command line gives: the objects' fields, what the parse printed,
// and whether the grammar and the parser took the line.
struct Outcome {
    // parsed can be true only if tokenized is: a line refused by the grammar has no tokens to
    // parse. Both false means the grammar refused it, tokenized alone means the parser did.
    bool tokenized = false;
    bool parsed = false;
    std::vector<Fields> objects;
    std::string printed;
};

Outcome parseLine(const std::string& line) {
    Outcome out;
    // Set up before the tokenizer runs, so that the output of both the tokenizer and the parser is
    // caught.
    ScreenCapture screen;
    Tokenizer tokenizer;
    // The program joins its arguments, each followed by one blank.
    TokenList* tokens = tokenizer.tokenize(string((line + " ").c_str()));
    out.tokenized = tokens != nullptr;
    if (tokens != nullptr) {
        // The first token, the command word, chooses the parser.
        std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens->get(0)->getTokenId()));
        EXPECT_NE(parser, nullptr) << line;
        ParsedObjectList* list = parser != nullptr ? parser->parse(tokens) : nullptr;
        out.parsed = list != nullptr;
        for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
            // Takes over the object from the list. The list itself is deleted after the loop,
            // which relies on its destructor leaving the objects alone.
            std::unique_ptr<ParsedObject> object(list->get(static_cast<unsigned char>(i)));
            const CfgAddParsedObject* po = dynamic_cast<const CfgAddParsedObject*>(object.get());
            EXPECT_NE(po, nullptr) << line;
            if (po == nullptr) continue;
            out.objects.push_back(fieldsOf(*po));
            // A clone carries every field and lists of its own, which outlive
            // the object it was made from.
            std::unique_ptr<ParsedObject> copy(po->clone());
            // From here po dangles, so the clone is compared with the fields saved before. If the
            // clone shared a list with the object, it would now be reading freed memory.
            object.reset();
            EXPECT_EQ(fieldsOf(dynamic_cast<const CfgAddParsedObject&>(*copy)), out.objects.back()) << line;
        }
        delete list;
    }
    // What the parse printed, after the line the tokenizer prints once it
    // has taken the line.
    out.printed = screen.text();
    // A carriage return, 37 blanks and a newline. It is cut only from the start of the output, so
    // anything the parser prints itself stays in and fails the check for an empty text.
    const std::string accepted = "\r" + std::string(37, ' ') + "\n";
    if (out.printed.compare(0, accepted.size(), accepted) == 0) out.printed.erase(0, accepted.size());
    return out;
}

// Builds the expectation for a line with just a level and drives. The -CfgSpanAdd cases start from
// it too and then replace the token.
Fields ldAdd(unsigned raid, std::vector<std::string> drives) {
    Fields f;
    f.raid = raid;
    f.drives = std::move(drives);
    return f;
}

struct Case {
    const char* line;
    std::vector<Fields> expected;
};

// The ASSERT checks leave only this function, so after a failed line the calling loop still goes
// on to the next case. An accepted line must also print nothing of its own.
void expectParsed(const Case& c) {
    SCOPED_TRACE(c.line);
    const Outcome out = parseLine(c.line);
    ASSERT_TRUE(out.tokenized);
    ASSERT_TRUE(out.parsed);
    EXPECT_EQ(out.objects, c.expected);
    EXPECT_EQ(out.printed, "");
}

}  // namespace

TEST(CfgAddParser, CommandLines) {
    Fields none = ldAdd(5, {"32:0 32:1 32:2"});
    Fields twoSizes = ldAdd(1, {"32:0 32:1"});
    // A size without a unit counts as MB, 2048 blocks each: 100 gives 204800 and 200 gives 409600.
    twoSizes.sizes = {204800, 409600};
    twoSizes.spares = "32:2";
    Fields policies = ldAdd(0, {"32:0"});
    policies.write = 1, policies.read = 2, policies.io = 1, policies.badBbu = 1;
    Fields otherPolicies = ldAdd(0, {"32:0"});
    otherPolicies.write = 0, otherPolicies.read = 0, otherPolicies.io = 0, otherPolicies.badBbu = 0;
    otherPolicies.strip = 64;
    // An enclosure left empty, as in ":5", becomes 65535 (0xFFFF), and "?" becomes 52428 (0xCCCC).
    Fields tail = ldAdd(6, {"65535:5 52428:6 32:7"});
    // The fraction is added as whole thousandths, multiplied before the division: 1.5 GB is
    // 2097152 + 500 * 2097152 / 1000 = 3145728 blocks.
    tail.sizes = {kGb + 500ull * kGb / 1000, 10ull * kGb + 250ull * kGb / 1000, 2 * kTb, kTb + 500ull * kTb / 1000};
    // The parser hands on 3 although it is no power of two; getStripeSize of the creation
    // processor is what turns it down.
    tail.strip = 3;
    tail.spares = "32:8 32:9";
    tail.afterLd = 2, tail.encryption = 1, tail.powerSaving = 2, tail.cache = true, tail.pi = true, tail.force = true;
    Fields decimals = ldAdd(0, {"32:0"});
    // 100 thousandths of a GB are 209715.2 blocks, cut to 209715, so both 1.10 and 1.1 come to
    // 2306867. "100 MB" and a bare "100" agree as well.
    decimals.sizes = {kGb + 100ull * kGb / 1000, kGb + 100ull * kGb / 1000, 204800, 204800};
    const Case cases[] = {
        {"-CfgLdAdd -r5[32:0,32:1,32:2] -a0", {none}},
        {"-CfgLdAdd -r1[32:0, 32:1] -sz100 -sz200 -Hsp[32:2] -a0", {twoSizes}},
        {"-cfgldadd -r0[32:0] -WT -NORA -Direct -CachedBadBBU -a0", {policies}},
        {"-CfgLdAdd -r0[32:0] -Cached -NoCachedBadBBU -RA -WB -strpsz64 -a0", {otherPolicies}},
        {"-CfgLdAdd -r6[:5,?:6,32:7] -sz1.5 GB -sz10.25 GB -sz2 TB -sz1.5 TB -strpsz3 -Hsp[32:8,32:9] -AfterLd2 -FDE "
         "-Maximum -Cache -enblPI -Force -a0",
         {tail}},
        // Trailing zeros of a fraction change nothing.
        {"-CfgLdAdd -r0[32:0] -sz1.10 GB -sz1.1 GB -sz100 MB -sz100 -a0", {decimals}},
    };
    for (const Case& c : cases) expectParsed(c);
}

TEST(CfgAddParser, EncryptionAndPowerSavingWords) {
    const struct {
        const char* words;
        unsigned encryption, powerSaving;
    } words[] = {
        {"-FDE", 1, 25},
        {"-CtrlBased", 2, 25},
        {"-Secure", 3, 25},
        {"-Default", 0, 0},
        {"-Automatic", 0, 1},
        {"-Maximum", 0, 2},
        {"-MaximumWithoutCaching", 0, 6},
        {"-None", 0, 0xFE},
    };
    // Each word moves one of the two values and must leave the other at its default. -Default
    // gives power saving 0, which is not the 25 of a line without such a word.
    for (const auto& w : words) {
        Fields f = ldAdd(0, {"32:0"});
        f.encryption = w.encryption;
        f.powerSaving = w.powerSaving;
        // The temporary string lives until the end of the full expression, so the pointer kept in
        // the Case stays valid throughout the call.
        expectParsed({(std::string("-CfgLdAdd -r0[32:0] ") + w.words + " -a0").c_str(), {f}});
    }
}

// ADRA is adaptive read-ahead, read policy 1.
TEST(CfgAddParser, AdaptiveReadAheadIsReadPolicyOne) {
    const Outcome out = parseLine("-CfgLdAdd -r0[32:0] -ADRA -a0");
    ASSERT_TRUE(out.parsed);
    Fields f = ldAdd(0, {"32:0"});
    f.read = 1;
    EXPECT_EQ(out.objects, std::vector<Fields>{f});
    EXPECT_EQ(out.printed, "");
}

TEST(CfgAddParser, EachDiskAndSpanAddLines) {
    Fields each;
    each.token = TOKEN_CFGEACHDSKRAID0;
    each.drives = {"null"};
    // "-a0,1" yields one object per adapter, alike but for the adapter number.
    Fields second = each;
    second.adapter = 1;
    Fields all = each;
    all.adapter = 252;
    Fields eachOptions = each;
    eachOptions.strip = 128, eachOptions.write = 1, eachOptions.encryption = 2, eachOptions.cache = true;
    eachOptions.pi = true;
    Fields span = ldAdd(10, {"32:0 32:1", "32:2 32:3"});
    span.token = TOKEN_CFGSPANADD;
    Fields reversed = ldAdd(50, {"32:3 32:4 32:5", "32:0 32:1 32:2", "32:6 32:7 32:8"});
    reversed.token = TOKEN_CFGSPANADD;
    reversed.sizes = {204800, 409600};
    reversed.strip = 256;
    reversed.force = true, reversed.cache = true;
    Fields piForce = ldAdd(60, {"32:0 32:1 32:2", "32:3 32:4 32:5"});
    piForce.token = TOKEN_CFGSPANADD;
    // -AfterLd0 names logical drive 0 and must stay distinct from the 0xFF of a line without the
    // option.
    piForce.pi = true, piForce.force = true, piForce.afterLd = 0, piForce.powerSaving = 0xFE;
    const Case cases[] = {
        {"-CfgEachDskRaid0 -a0,1", {each, second}},
        {"-CfgEachDskRaid0 -aALL", {all}},
        {"-CfgEachDskRaid0 -strpsz128 -WT -CtrlBased -Cache -enblPI -a0", {eachOptions}},
        {"-CfgSpanAdd -r10 -Array0[32:0,32:1] -Array1[32:2,32:3] -a0", {span}},
        // The numbers after -Array name nothing: the lists keep their order.
        {"-CfgSpanAdd -r50 -Array1[32:3,32:4,32:5] -Array0[32:0,32:1,32:2] -Array7[32:6,32:7,32:8] -strpsz256 -sz100 "
         "-sz200 -Force -Cache -a0",
         {reversed}},
        {"-CfgSpanAdd -r60 -Array0[32:0,32:1,32:2] -Array1[32:3,32:4,32:5] -AfterLd0 -None -enblPI -Force -a0",
         {piForce}},
    };
    for (const Case& c : cases) expectParsed(c);
}

TEST(CfgAddParser, RefusedLines) {
    std::string longList = "-CfgLdAdd -r0[";
    // 256 drives are one more than a byte can count. The slot is taken modulo 200, so the numbers
    // stay within 0 to 199 and slots 0 to 55 occur twice.
    for (unsigned i = 0; i < 256; ++i) longList += (i ? "," : "") + std::string("32:") + std::to_string(i % 200);
    longList += "] -a0";
    const struct {
        const char* what;
        std::string line;
        bool tokenized;  // false: the grammar refuses the line
    } cases[] = {
        {"two adapters", "-CfgLdAdd -r0[32:0] -a0,1", false},
        {"all adapters", "-CfgLdAdd -r0[32:0] -aALL", false},
        {"-enblPI after -Force", "-CfgLdAdd -r0[32:0] -Force -enblPI -a0", false},
        {"a size after a strip after a size", "-CfgLdAdd -r0[32:0] -sz100 -strpsz64 -sz200 -a0", false},
        {"one array", "-CfgSpanAdd -r10 -Array0[32:0,32:1] -a0", false},
        {"-Cache before -Force", "-CfgSpanAdd -r10 -Array0[32:0,32:1] -Array1[32:2,32:3] -Cache -Force -a0", false},
        {"-Force before -enblPI", "-CfgSpanAdd -r10 -Array0[32:0,32:1] -Array1[32:2,32:3] -Force -enblPI -a0", false},
        {"-enblPI with -Cache", "-CfgSpanAdd -r10 -Array0[32:0,32:1] -Array1[32:2,32:3] -enblPI -Cache -a0", false},
        {"a hot-spare list", "-CfgSpanAdd -r10 -Array0[32:0,32:1] -Array1[32:2,32:3] -Hsp[32:4] -a0", false},
        {"a level for -CfgEachDskRaid0", "-CfgEachDskRaid0 -r0 -a0", false},
        {"a piece without a colon", "-CfgLdAdd -r0[32-0] -a0", false},
        {"a hot spare without a colon", "-CfgLdAdd -r1[32:0,32:1] -Hsp[32:2,5] -a0", false},
        {"a spanned level below 10", "-CfgSpanAdd -r5 -Array0[32:0,32:1,32:2] -Array1[32:3,32:4,32:5] -a0", true},
        {"level 266 is not level 10", "-CfgLdAdd -r266[32:0] -a0", true},
        {"level 255", "-CfgLdAdd -r255[32:0] -a0", true},
        {"strip 65600 is not 64", "-CfgLdAdd -r0[32:0] -strpsz65600 -a0", true},
        {"logical drive 256 is not 0", "-CfgLdAdd -r0[32:0] -AfterLd256 -a0", true},
        {"a size past 64 bits", "-CfgLdAdd -r0[32:0] -sz99999999999999999999.5 TB -a0", true},
        {"a size past 64 bits once in blocks", "-CfgLdAdd -r0[32:0] -sz9999999999.5 TB -a0", true},
        {"a list longer than a list holds", longList, true},
    };
    // Several numbers would pass if they were narrowed before being checked: 266 keeps 10 in its
    // low byte, 256 keeps 0, and 65600 keeps 64 in 16 bits. Level 255 would equal the "not given"
    // mark. 9999999999.5 TB is a readable number, but times 2^31 it passes 2^64.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = parseLine(c.line);
        EXPECT_EQ(out.tokenized, c.tokenized);
        EXPECT_FALSE(out.parsed);
    }
}

TEST(CfgAddParser, DecimalSizes) {
    const struct {
        const char* text;
        bool valid;
        unsigned long long whole;
        // Digits after the point count by place: "1.05" gives 50 and "1.1" would give 100. Those
        // past the third are cut, not rounded, so "1.1239" gives 123.
        unsigned thousandths;
    } cases[] = {
        {"1.5", true, 1, 500},
        {"1.05", true, 1, 50},
        {"1.10", true, 1, 100},
        {"1.125", true, 1, 125},
        {"1.1239", true, 1, 123},
        {"2", true, 2, 0},
        {"18446744073709551615.5", true, ~0ull, 500},
        {"18446744073709551616.5", false, 0, 0},
        {".5", true, 0, 500},
        {"1.5x", false, 0, 0},
        {".", false, 0, 0},
    };
    for (const auto& c : cases) {
        unsigned long long whole = 0;
        unsigned thousandths = 0;
        EXPECT_EQ(CfgParser::decimalParts(c.text, &whole, &thousandths), c.valid) << c.text;
        // On a refused text the two outputs are not checked, so nothing here settles what they
        // hold then.
        if (c.valid) {
            EXPECT_EQ(whole, c.whole) << c.text;
            EXPECT_EQ(thousandths, c.thousandths) << c.text;
        }
    }
}

TEST(CfgAddParser, SizesInBlocks) {
    const struct {
        unsigned long long whole;
        unsigned thousandths;
        // 0 is MB and 2 is TB, as the expected blocks show: 1 and 500 thousandths in unit 0 are
        // 2048 + 1024 = 3072. Unit 3 is refused.
        unsigned unit;
        // The limit is 2^64 blocks: 2^33 TB would be exactly 2^64 and is refused, while 2^33 - 1
        // TB and 999 thousandths stays just below it.
        bool fits;
        unsigned long long blocks;
    } cases[] = {
        {100, 0, 0, true, 204800},    {1, 500, 0, true, 3072},
        {2, 0, 2, true, 1ull << 32},  {(1ull << 33) - 1, 999, 2, true, ((1ull << 33) - 1) * kTb + 999ull * kTb / 1000},
        {1ull << 33, 0, 2, false, 0}, {1, 0, 3, false, 0},
    };
    for (const auto& c : cases) {
        unsigned long long blocks = 0;
        EXPECT_EQ(CfgParser::sizeInBlocks(c.whole, c.thousandths, c.unit, &blocks), c.fits) << c.whole;
        if (c.fits) {
            EXPECT_EQ(blocks, c.blocks) << c.whole;
        }
    }
}
