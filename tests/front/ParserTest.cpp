// The parser base (handler table, adapter selection, default handler), the
// logical-drive list base, the parser factory and the -AdpCount parser.
#include <gtest/gtest.h>

#include <vector>

#include "AdpCountParsedObject.h"
#include "AdpCountParser.h"
#include "FrontTestSupport.h"
#include "LdObjectsParser.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "ParserFactoryRegistration.h"

namespace {

using namespace fronttest;

const unsigned short kCmd = 27;  // any command word

// A parsed object that carries the logical drives its parser held when it was made, so that a test
// can read them after the parser is gone.
class TestPo : public ParsedObject {
public:
    TestPo(unsigned short id, unsigned char adapter, std::vector<unsigned> lds)
        : ParsedObject(id, adapter), lds_(std::move(lds)) {}
    ParsedObject* clone() const override { return new TestPo(*this); }
    std::vector<unsigned> lds_;
};

// A parser of the common shape over the logical-drive list base: it says
// only how to make its parsed object; the base parses.
class TestParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {200, 201};

    explicit TestParser(unsigned short id) : LdObjectsParser(id) {}
    // Called during a parse with the adapter number the new object is for. The drives collected so
    // far are copied out of ldList_, and the object belongs to the caller. Null stands for an
    // object that could not be made.
    ParsedObject* newParsedObject(unsigned char displayId) override {
        // A byte is never -1, so with the initial value of failAt no object fails.
        if (failAt == displayId) return nullptr;
        std::vector<unsigned> lds;
        for (unsigned i = 0; i < ldList_.getCount(); ++i) lds.push_back(ldList_.get(static_cast<unsigned char>(i)));
        return new TestPo(tokenId_, displayId, lds);
    }
    // Overrides the base's -a handling (newest row wins).
    void overrideA() { registerHandler(TOKEN_A, &TestParser::countA); }
    // Marks the option alone and leaves a number after it unprocessed, which sends that number to
    // the default handler.
    int countA(ArrayList<Token*>* tokens, unsigned char index) {
        tokens->get(index)->setProcessedFlag(true);
        ++aCalls;
        return 0;
    }
    int filler(ArrayList<Token*>*, unsigned char) { return 0; }
    // Registers one id 50 times, more rows than the table has room for, and returns the last
    // result. The table must answer -1 then, not write past its end.
    int fillTable() {
        int last = 0;
        for (int i = 0; i < 50; ++i) last = registerHandler(600, &TestParser::filler);
        return last;
    }
    int aCalls = 0;
    int failAt = -1;  // the display id whose object cannot be made
};

// What a parse gave, copied out so that the parsed objects can be freed first. Both lists stay
// empty when the parse was refused.
struct Result {
    bool parsed;
    std::vector<unsigned> adapters;
    std::vector<unsigned> lds;
};

// Parses the tokens with a new TestParser, checks that each object carries the command's id, and
// frees the objects and their list. The text printed meanwhile goes to *screen when the caller
// wants it.
Result run(Tokens& tokens, std::string* screen = nullptr) {
    ScreenCapture capture;
    TestParser parser(kCmd);
    ParsedObjectList* list = parser.parse(tokens.get());
    Result r{list != nullptr, {}, {}};
    if (list != nullptr) {
        for (unsigned i = 0; i < list->getCount(); ++i) {
            TestPo* po = static_cast<TestPo*>(list->get(static_cast<unsigned char>(i)));
            EXPECT_EQ(po->getTokenId(), kCmd);
            r.adapters.push_back(po->getDisplayControllerId());
            // Each object overwrites the drives of the one before, so with several adapters the
            // last object's list is what remains.
            r.lds = po->lds_;
            delete po;
        }
        delete list;
    }
    if (screen != nullptr) *screen = capture.text();
    return r;
}

TEST(Parser, AdapterSelection) {
    struct Case {
        std::vector<int> numbers;
        bool parsed;
        std::vector<unsigned> adapters;
    };
    // A repeated adapter is kept once and the typed order stays: 0, 1, 0 gives 0, 1 and 3, 2 gives
    // 3, 2. The largest number accepted is 250. Cut to a byte, 256 would select adapter 0 and 300
    // adapter 44, so both must be refused before any narrowing.
    const Case cases[] = {
        {{0, 1, 0}, true, {0, 1}}, {{250}, true, {250}}, {{251}, false, {}}, {{256}, false, {}},
        {{300}, false, {}},        {{-1}, false, {}},  // a wrapped number never selects an adapter
        {{3, 2}, true, {3, 2}},
    };
    for (const Case& c : cases) {
        Tokens tokens{word(kCmd, "LdInfo"), word(532, "a")};
        for (int n : c.numbers) tokens.get()->add(new Token(534, new TokenValueInt(n)));
        std::string screen;
        Result r = run(tokens, &screen);
        EXPECT_EQ(r.parsed, c.parsed) << c.numbers[0];
        EXPECT_EQ(r.adapters, c.adapters) << c.numbers[0];
        EXPECT_EQ(screen, c.parsed ? "" : "Invalid Adapter number.\n") << c.numbers[0];
    }
}

TEST(Parser, AllAdaptersIs252) {
    Tokens tokens{word(kCmd, "LdInfo"), word(533, "aALL")};
    Result r = run(tokens);
    ASSERT_TRUE(r.parsed);
    // All adapters come back as one object with the id 252, not as one object for each adapter.
    EXPECT_EQ(r.adapters, (std::vector<unsigned>{252}));
}

TEST(Parser, UnknownTokensAreReportedAndSkipped) {
    // -Append is no global option the manager handles: the parser warns.
    Tokens tokens{word(kCmd, "LdInfo"), word(532, "a"), num(0), word(531, "Append"), word(599, "Default")};
    std::string screen;
    Result r = run(tokens, &screen);
    // An unknown word costs a warning only; the parse still succeeds with the adapter that was
    // selected.
    EXPECT_TRUE(r.parsed);
    EXPECT_EQ(r.adapters, (std::vector<unsigned>{0}));
    EXPECT_EQ(screen,
              "Unexpected parameter Append given in the command line.\n"
              "Unexpected parameter Default given in the command line.\n");
    EXPECT_FALSE(tokens.at(3)->isProcessed());
}

TEST(Parser, StrayIntegerIsReportedByValue) {
    // Nothing takes the 17 after -aALL, so it reaches the default handler, which prints an
    // integer's value where it prints a word's text.
    Tokens tokens{word(kCmd, "LdInfo"), word(533, "aALL"), num(17)};
    std::string screen;
    EXPECT_TRUE(run(tokens, &screen).parsed);
    EXPECT_EQ(screen, "Unexpected parameter 17 given in the command line.\n");
}

TEST(Parser, ProcessedTokensAreSkipped) {
    Tokens tokens{word(kCmd, "LdInfo"), word(533, "aALL"), word(525, "Silent")};
    tokens.at(2)->setProcessedFlag(true);  // as the manager marks global options
    std::string screen;
    EXPECT_TRUE(run(tokens, &screen).parsed);
    EXPECT_EQ(screen, "");
}

TEST(Parser, NewestHandlerWinsAndTableIsBounded) {
    ScreenCapture capture;
    TestParser parser(kCmd);
    parser.overrideA();
    // The base's own -a handler refuses 251, as AdapterSelection shows, so a parse that succeeds
    // here proves that the override ran in its place.
    Tokens tokens{word(kCmd, "LdInfo"), word(532, "a"), num(251)};
    ParsedObjectList* list = parser.parse(tokens.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(parser.aCalls, 1);
    EXPECT_EQ(list->getCount(), 0);  // the override selected nothing
    delete list;
    // The number was left to the default handler.
    EXPECT_EQ(capture.text(), "Unexpected parameter 251 given in the command line.\n");
    EXPECT_EQ(parser.fillTable(), -1);
}

TEST(Parser, AnObjectThatCannotBeMadeFailsTheWholeParse) {
    TestParser parser(kCmd);
    // Adapter 0 gets its object before adapter 2 fails; the result must then be null, not a list
    // with a part of the adapters.
    parser.failAt = 2;
    Tokens tokens{word(kCmd, "LdInfo"), word(532, "a"), num(0), num(2), num(3)};
    EXPECT_EQ(parser.parse(tokens.get()), nullptr);  // the object for 0 is freed again
}

TEST(LdObjectsParser, LogicalDriveLists) {
    struct Case {
        std::vector<Tok> toks;
        bool parsed;
        std::vector<unsigned> lds;
    };
    // -LALL puts 64 in the same list that typed numbers go to, which is why a typed 64 is refused.
    // So are numbers that would become another drive in a byte: 320 would turn into 64, 256 into 0
    // and -5 into 251. -L without a number is accepted and leaves the list empty.
    const Case cases[] = {
        // A number given again is kept once: the command acts once per drive.
        {{word(513, "L"), num(0), num(2), num(2)}, true, {0, 2}},
        {{word(514, "LALL")}, true, {64}},
        {{word(513, "L")}, true, {}},
        {{word(513, "L"), num(63)}, true, {63}},
        // Every number the 8-bit target id holds but 64 reaches the command.
        {{word(513, "L"), num(65), num(100), num(255)}, true, {65, 100, 255}},
        // A typed number never means "all logical drives" nor wraps.
        {{word(513, "L"), num(64)}, false, {}},
        {{word(513, "L"), num(1), num(64)}, false, {}},
        {{word(513, "L"), num(320)}, false, {}},
        {{word(513, "L"), num(1), num(256)}, false, {}},
        {{word(513, "L"), num(-5)}, false, {}},
    };
    for (const Case& c : cases) {
        Tokens tokens{word(kCmd, "LdInfo")};
        for (const Tok& t : c.toks) {
            tokens.get()->add(new Token(t.id, t.isInt ? static_cast<TokenValue*>(new TokenValueInt(t.number))
                                                      : static_cast<TokenValue*>(new TokenValueStr(string(t.text)))));
        }
        // Each case ends with -a0, so an accepted line has exactly adapter 0, and the drive
        // numbers end where the next option begins.
        tokens.get()->add(new Token(532, new TokenValueStr(string("a"))));
        tokens.get()->add(new Token(534, new TokenValueInt(0)));
        Result r = run(tokens);
        EXPECT_EQ(r.parsed, c.parsed) << c.toks.size();
        if (c.parsed) {
            EXPECT_EQ(r.lds, c.lds);
            EXPECT_EQ(r.adapters, (std::vector<unsigned>{0}));
        }
    }
}

TEST(ParserFactory, RegistryRows) {
    // The rows registered below are not removed at the end of the test: id 200 goes on making an
    // AdpCountParser for whoever uses this factory later.
    ParserFactory* factory = ParserFactory::getInstance();
    EXPECT_EQ(factory->create(255), nullptr);
    EXPECT_EQ(factory->create(342), nullptr);
    EXPECT_EQ(factory->create(199), nullptr);

    { ParserFactoryRegistration<TestParser> registration; }
    // The registration object is already destroyed here, but its rows for both ids of kTokenIds
    // must remain.
    for (unsigned short id : {200, 201}) {
        Parser* parser = factory->create(id);
        ASSERT_NE(parser, nullptr);
        EXPECT_EQ(parser->getTokenId(), id);  // a parser knows which id it serves
        delete parser;
    }
    // A later registration of an id replaces the earlier one.
    factory->registerCreateMethod(200, makeFunctor(static_cast<ParserCreateMethod*>(nullptr),
                                                   &ParserFactoryRegistration<AdpCountParser>::create));
    Parser* replaced = factory->create(200);
    EXPECT_NE(dynamic_cast<AdpCountParser*>(replaced), nullptr);
    delete replaced;

    ScreenCapture capture;
    // An id above 255 is refused with a message and gets no row, so creating it gives null; cut to
    // a byte, 300 would have taken the row of id 44.
    factory->registerCreateMethod(
        300, makeFunctor(static_cast<ParserCreateMethod*>(nullptr), &ParserFactoryRegistration<TestParser>::create));
    EXPECT_EQ(capture.text(), "Invalid tokenId 300 - max allowed is 255\n");
    EXPECT_EQ(factory->create(300), nullptr);
}

TEST(AdpCountParser, OneObjectWithoutAdapterAndARealClone) {
    Tokens tokens{word(6, "AdpCount")};
    Parser* parser = ParserFactory::getInstance()->create(TOKEN_ADPCOUNT);
    ASSERT_NE(dynamic_cast<AdpCountParser*>(parser), nullptr);
    ParsedObjectList* list = parser->parse(tokens.get());
    // The list and its object belong to the caller and must stay usable without the parser that
    // made them.
    delete parser;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), 1);
    ParsedObject* po = list->get(0);
    EXPECT_EQ(po->getTokenId(), 6);
    // The line named no adapter, and 255 is the id the object has in that case.
    EXPECT_EQ(po->getDisplayControllerId(), 255);
    ParsedObject* copy = po->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, po);
    // Changing the adapter of the copy must not show in the original, which is still 255 below.
    copy->setDisplayControllerId(3);
    EXPECT_EQ(copy->getTokenId(), 6);
    EXPECT_EQ(po->getDisplayControllerId(), 255);
    delete copy;
    delete po;
    delete list;
}

}  // namespace
