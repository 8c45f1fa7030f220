// The state file's text is read by a parser of the simulator's own where it
// can be, and by the JSON library's otherwise: the value (kinds of numbers
// included) and every refusal are exactly the library's.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "SimDefaultMachine.h"
#include "SimJsonText.h"
#include "SimModelJson.h"

namespace {

using nlohmann::json;

// Equal values of equal kinds all the way down (json's == takes 1 and 1u,
// or 0 and -0, for the same).
bool sameValue(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !sameValue(ia.value(), ib.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (!sameValue(a[k], b[k])) return false;
        return true;
    }
    return a == b;
}

// What the library's parser says of `text`: its value, or its message.
struct Reading {
    bool ok = false;
    json value;
    std::string error;
};
template <typename Parse>
Reading read(Parse parse, const std::string& text) {
    Reading r;
    try {
        r.value = parse(text);
        r.ok = true;
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    return r;
}

struct TextCase {
    const char* text;
    bool plain;  // read by the simulator's own parser
};

// Each text is given to both; `plain` says which one reads it.
const TextCase kTexts[] = {
    {"{}", true},
    {" \t\r\n[ ]\n", true},
    {"{\"a\":1,\"b\":[0,-0,-7,18446744,\"x\"],\"c\":{\"d\":true,\"e\":false,\"f\":null}}", true},
    {"[999999999999999999,-999999999999999999]", true},
    {"[18446744073709551615,-9223372036854775808,4205236154758332545]", true},
    {"{\"a\":1,\"a\":2}", true},
    {"\"tab\\t quote\\\" slash\\/ back\\\\ \\b\\f\\n\\r\"", true},
    {"[\"\"]", true},
    // Left to the library: kinds and texts the simulator does not write.
    {"[1.5, 2e3, 0E0, -0.0]", false},
    {"[18446744073709551616]", false},
    {"[-9223372036854775809]", false},
    {"[184467440737095516150]", false},
    {"\"\\u00e9 \\ud83d\\ude00\"", false},
    {"\"caf\xc3\xa9\"", false},
    {"\"\x7f\"", false},
    {"\xef\xbb\xbf{}", false},
    // Refused, with the library's message.
    {"", false},
    {"{", false},
    {"{\"a\" 1}", false},
    {"{\"a\":1,}", false},
    {"[1,]", false},
    {"[01]", false},
    {"[-]", false},
    {"[- 1]", false},
    {"[tru]", false},
    {"[nul]", false},
    {"\"open", false},
    {"\"bad \\x escape\"", false},
    {"\"line\nbreak\"", false},
    {"\"\xff\"", false},
    {"{} {}", false},
    {"{}x", false},
    {"{\"a\":[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]}", true},
};

TEST(SimJsonText, GivesTheLibrarysValueOrRefusal) {
    for (const TextCase& c : kTexts) {
        const std::string text = c.text;
        SCOPED_TRACE(text);
        json plain;
        EXPECT_EQ(tarnsim::SimJsonText::parsePlain(text, plain), c.plain);
        const Reading ours = read([](const std::string& t) { return tarnsim::SimJsonText::parse(t); }, text);
        const Reading theirs = read([](const std::string& t) { return json::parse(t); }, text);
        ASSERT_EQ(ours.ok, theirs.ok) << ours.error << " / " << theirs.error;
        if (theirs.ok) {
            EXPECT_TRUE(sameValue(ours.value, theirs.value)) << ours.value.dump() << " / " << theirs.value.dump();
            if (c.plain) {
                EXPECT_TRUE(sameValue(plain, theirs.value));
            }
        } else {
            EXPECT_EQ(ours.error, theirs.error);
        }
    }
}

TEST(SimJsonText, DeepNestingAndZeroBytesAreLeftToTheLibrary) {
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    json plain;
    EXPECT_FALSE(tarnsim::SimJsonText::parsePlain(deep, plain));
    EXPECT_TRUE(sameValue(tarnsim::SimJsonText::parse(deep), json::parse(deep)));
    // The library takes a zero byte for the end of the text, whatever
    // follows it; so does the state file's reading.
    for (const std::string& zero : {std::string("[0]\0", 4), std::string("{}\0[", 4), std::string("[1,\0", 4)}) {
        EXPECT_FALSE(tarnsim::SimJsonText::parsePlain(zero, plain));
        const Reading ours = read([](const std::string& t) { return tarnsim::SimJsonText::parse(t); }, zero);
        const Reading theirs = read([](const std::string& t) { return json::parse(t); }, zero);
        ASSERT_EQ(ours.ok, theirs.ok);
        if (theirs.ok) {
            EXPECT_TRUE(sameValue(ours.value, theirs.value));
        } else {
            EXPECT_EQ(ours.error, theirs.error);
        }
    }
}

// The file the simulator writes is read by its own parser, to the value the
// library reads from it.
TEST(SimJsonText, ReadsTheWrittenStateFileItself) {
    const std::string text = tarnsim::machineToJson(tarnsim::defaultMachine()).dump(2) + "\n";
    json plain;
    ASSERT_TRUE(tarnsim::SimJsonText::parsePlain(text, plain));
    EXPECT_TRUE(sameValue(plain, json::parse(text)));
}

}  // namespace
