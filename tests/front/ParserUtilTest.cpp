// Enclosure:slot lists, the -f file name and integer values of tokens.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "EnclSlotId.h"
#include "FrontTestSupport.h"
#include "ParserUtil.h"

namespace {

using Pairs = std::vector<std::pair<unsigned, unsigned>>;

// The list as (enclosure, slot) pairs; an empty optional-like marker for null.
bool parseList(const char* text, Pairs* out) {
    EnclSlotIdList* list = ParserUtil::getEnclIdSlotIdList(text);
    if (list == nullptr) return false;
    out->clear();
    for (unsigned i = 0; i < list->getCount(); ++i) {
        EnclSlotId* id = list->get(static_cast<unsigned char>(i));
        out->push_back({id->getEnclId(), id->getSlotNumber()});
    }
    ParserUtil::freeEnclIdSlotIdList(list);
    return true;
}

struct ListCase {
    const char* text;
    bool valid;
    Pairs pairs;
};

TEST(ParserUtil, EnclosureSlotLists) {
    const ListCase cases[] = {
        {"252:0,252:1", true, {{252, 0}, {252, 1}}},
        {"252:0 252:1", true, {{252, 0}, {252, 1}}},
        {"252:0, 252:1,,  7:3", true, {{252, 0}, {252, 1}, {7, 3}}},
        {":5", true, {{0xFFFF, 5}}},
        {"?:5", true, {{0xCCCC, 5}}},
        {"?x:5", true, {{0xCCCC, 5}}},
        {"65534:255", true, {{65534, 255}}},
        {"0:0", true, {{0, 0}}},
        // Blanks around the colon split the pair; the first piece has none.
        {"252 : 1", false, {}},
        {"252", false, {}},
        {"252:0,7", false, {}},
        // Nothing may follow the slot: the scanner takes 252:0:1 as one item.
        {"252:0:1", false, {}},
        {"252:0,252:1:2", false, {}},
        // Numbers that would wrap into another drive are refused.
        {"252:256", false, {}},
        {"70000:1", false, {}},
        {"65535:1", false, {}},
        {"99999999999999999999:1", false, {}},
        {"1:99999999999999999999", false, {}},
    };
    for (const ListCase& c : cases) {
        Pairs got;
        const bool ok = parseList(c.text, &got);
        EXPECT_EQ(ok, c.valid) << c.text;
        if (ok && c.valid) {
            EXPECT_EQ(got, c.pairs) << c.text;
        }
    }
    EXPECT_EQ(ParserUtil::getEnclIdSlotIdList(nullptr), nullptr);
}

TEST(ParserUtil, ExtractOnePiece) {
    unsigned short encl = 1;
    unsigned char slot = 1;
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId("  32:4", &encl, &slot), 0);
    EXPECT_EQ(encl, 32);
    EXPECT_EQ(slot, 4);
    // A refused piece leaves the outputs alone.
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId("32", &encl, &slot), 1);
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId("32:300", &encl, &slot), 1);
    EXPECT_EQ(ParserUtil::extractEnclIdSlotId(nullptr, &encl, &slot), 1);
    EXPECT_EQ(encl, 32);
    EXPECT_EQ(slot, 4);
}

TEST(ParserUtil, FileTokenKeepsTheLastName) {
    using namespace fronttest;
    Tokens tokens{word(364, "f"), word(523, "/tmp/a b.txt"), word(364, "f"), word(523, "second.txt")};
    EXPECT_EQ(ParserUtil::handleFileToken(tokens.get(), 0), 0);
    EXPECT_STREQ(ParserUtil::getFileName().c_str(), "/tmp/a b.txt");
    EXPECT_TRUE(tokens.at(0)->isProcessed());
    EXPECT_TRUE(tokens.at(1)->isProcessed());
    EXPECT_EQ(ParserUtil::handleFileToken(tokens.get(), 2), 0);
    EXPECT_STREQ(ParserUtil::getFileName().c_str(), "second.txt");

    Tokens missing{word(364, "f")};
    EXPECT_EQ(ParserUtil::handleFileToken(missing.get(), 0), -1);
    Tokens wrong{word(365, "time"), word(523, "x")};
    EXPECT_EQ(ParserUtil::handleFileToken(wrong.get(), 0), -1);
}

TEST(ParserUtil, IntValueOfTokens) {
    using namespace fronttest;
    Tokens tokens{num(42), word(523, "text")};
    int value = 0;
    EXPECT_EQ(ParserUtil::getIntValue(tokens.at(0), &value), 0);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(ParserUtil::getIntValue(tokens.at(1), &value), -1);
    EXPECT_EQ(value, 42);
}

}  // namespace
