// The SES page reader on pages built by hand: the lengths derived from the
// configuration page, where each element lies in the status page, how the
// basic and extended tables are filled, and what it does with pages that
// claim more than they hold.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SesPageBuilder.h"
#include "SesPageReader.h"

using sestest::Bytes;
using sestest::TypeHeader;

namespace {

// Each test builds a configuration page with the sestest helpers, has parseConfig derive lengths
// and headers from it, then checks what SesPageReader makes of that config. The table tests also
// build a status page from the same header list, so both pages agree on where elements lie. They
// count first, which sets the table's counts and size, and then fill, which copies status elements
// into the entries after them. The parameterized tests take their rows from the case arrays.
// Damaged pages come from altering a well-formed one, so that a single claim is wrong at a time.
struct OffsetCase {
    const char* name;
    std::vector<TypeHeader> headers;
    std::uint8_t type;
    // Not held to the header's own count: the row with type 4 named twice asks for index 2 of a
    // header with one element and still expects 12 + 8 = 20.
    unsigned index;
    // 0 stands for a type that is not found. It cannot be mistaken for a real offset, as the first
    // individual element lies at 12.
    std::uint32_t offset;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OffsetCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

// 12 + 4 * (position of the header + elements of the headers before + index).
const OffsetCase kOffsetCases[] = {
    {"first type, first element", {{2, 2, 0}, {3, 3, 0}}, 2, 0, 12},
    {"second type skips the first's overall and individual elements", {{2, 2, 0}, {3, 3, 0}}, 3, 1, 12 + 4 * 4},
    {"a type the page does not list", {{2, 2, 0}}, 4, 0, 0},
    {"a type named twice: the first header", {{4, 1, 0}, {2, 1, 0}, {4, 5, 0}}, 4, 2, 12 + 4 * 2},
    {"text lengths do not move the status elements", {{2, 1, 7}, {3, 1, 9}}, 3, 0, 12 + 4 * 2},
};

class ElementOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ElementOffset, FollowsTheHeaders) {
    const OffsetCase& c = GetParam();
    _ENCL_CONFIG_T config = sestest::config(sestest::configPage(c.headers));
    SesPageReader::parseConfig(&config);
    EXPECT_EQ(SesPageReader::elementOffset(&config, c.type, c.index), c.offset) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Headers, ElementOffset, ::testing::ValuesIn(kOffsetCases));

TEST(SesConfigPage, LengthsFromTheDescriptor) {
    // The descriptor length of 40 is 36 standard bytes plus 4 vendor-specific ones. Two headers of
    // 4 bytes make 8, and the text lengths 3 and 4 make 7.
    Bytes page = sestest::configPage({{2, 2, 3}, {3, 1, 4}}, 40);
    _ENCL_CONFIG_T config = sestest::config(page);
    SesPageReader::parseConfig(&config);
    EXPECT_EQ(config.vendorSpecificLen, 4u);
    EXPECT_EQ(config.typeDsrptHdrLen, 8u);
    EXPECT_EQ(config.typeDsrptTxtLen, 7u);
    EXPECT_EQ(config.size, page.size());
    // The vendor bytes push the headers back: they start at 12 + 40 = 52, so header 1 is at 56. A
    // reader that assumed the fixed start of 48 would fail here.
    EXPECT_EQ(SesPageReader::header(&config, 1)[0], 3u);
}

struct RefusedCase {
    const char* name;
    Bytes page;
    // The headers that survive parsing, which can be fewer than the page claims.
    unsigned headers;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The length is big-endian and leaves out the page's first four bytes, so 50 describes a page of
// 54 bytes. The second header would need bytes 52 to 55 and is dropped.
Bytes withLength(Bytes p, std::size_t length) {
    p[2] = static_cast<std::uint8_t>(length >> 8);
    p[3] = static_cast<std::uint8_t>(length);
    return p;
}

Bytes withCode(Bytes p, std::uint8_t code) {
    p[0] = code;
    return p;
}

// Changes the claim only and adds no header: with 200 claimed over one real header, headerCount
// must still give 1.
Bytes withHeaderCount(Bytes p, std::uint8_t count) {
    p[10] = count;
    return p;
}

const RefusedCase kRefusedCases[] = {
    {"descriptor shorter than its standard part", sestest::configPage({{2, 1, 0}}, 20), 0},
    {"not a configuration page", withCode(sestest::configPage({{2, 1, 0}}), 2), 0},
    // 12 + 36 bytes before the headers: a length that ends inside the
    // second header leaves only the first.
    {"headers past the page length", withLength(sestest::configPage({{2, 1, 0}, {3, 1, 0}}), 48 + 6 - 4), 1},
    {"a header count larger than the headers read", withHeaderCount(sestest::configPage({{2, 1, 0}}), 200), 1},
    {"a page too short for the descriptor", withLength(sestest::configPage({}), 6), 0},
};

class RefusedConfig : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedConfig, KeepsOnlyTheHeadersRead) {
    const RefusedCase& c = GetParam();
    _ENCL_CONFIG_T config = sestest::config(c.page);
    SesPageReader::parseConfig(&config);
    EXPECT_EQ(SesPageReader::headerCount(&config), c.headers) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, RefusedConfig, ::testing::ValuesIn(kRefusedCases));

// A zeroed table buffer of the caller's size.
template <typename Table>
struct TableBuffer {
    // The zeros matter: tests recognise an entry that was never filled by its still being 0.
    explicit TableBuffer(std::size_t n) : bytes(n, 0) {}
    // The pointer is into the vector's storage, so it holds only while bytes is not resized and
    // the buffer lives.
    Table* get() { return reinterpret_cast<Table*>(bytes.data()); }
    std::vector<std::uint8_t> bytes;
};

TEST(SesBasicTable, CountsAndEntriesByGroup) {
    const std::vector<TypeHeader> headers = {{23, 3, 0}, {2, 2, 0}, {3, 1, 0}, {4, 1, 0}, {6, 1, 0}, {7, 1, 0}};
    _ENCL_CONFIG_T config = sestest::config(sestest::configPage(headers));
    SesPageReader::parseConfig(&config);
    // Each element gets status code 3, and its bytes 1 and 2 name its header's position and its
    // index, so an entry shows which element it was copied from.
    Bytes status = sestest::statusPage(headers, 3);
    TableBuffer<_ENCL_STATUS_T> t(_ENCL_STATUS_T::kBufferBytes);
    EXPECT_FALSE(SesPageReader::countBasic(&config, t.get()));
    // 3 + 2 + 1 + 1 + 1 + 1 = 9 entries of 8 bytes after the 28 bytes of counts: 100.
    EXPECT_EQ(t.get()->size, 28u + 8 * 9);
    SesPageReader::fillBasic(&config, t.get(), status.data(), status.size());
    EXPECT_EQ(t.get()->slotCount, 3u);
    EXPECT_EQ(t.get()->psCount, 2u);
    // Power supply 1: header 1, element 1, status code 3.
    const _ENCL_ELEM_STATUS_T* ps = SesPageReader::basicEntry(t.get(), 1, 1);
    EXPECT_EQ(ps->status, 3u);
    EXPECT_EQ(ps->bytes[1], 1u);
    EXPECT_EQ(ps->bytes[2], 1u);
    EXPECT_EQ(SesPageReader::basicEntry(t.get(), 5, 0)->bytes[1], 5u) << "the SIM module";
}

TEST(SesBasicTable, DeviceSlotsOverrideArrayDeviceSlots) {
    const std::vector<TypeHeader> headers = {{23, 2, 0}, {1, 2, 0}};
    _ENCL_CONFIG_T config = sestest::config(sestest::configPage(headers));
    SesPageReader::parseConfig(&config);
    Bytes status = sestest::statusPage(headers);
    TableBuffer<_ENCL_STATUS_T> t(_ENCL_STATUS_T::kBufferBytes);
    // True with a type 1 header beside type 23; the test above, with type 23 alone, expects false.
    EXPECT_TRUE(SesPageReader::countBasic(&config, t.get()));
    SesPageReader::fillBasic(&config, t.get(), status.data(), status.size());
    // Both headers list two elements, so the counts could not tell them apart; only the header
    // position in byte 1 does.
    EXPECT_EQ(SesPageReader::basicEntry(t.get(), 0, 1)->bytes[1], 1u) << "from the device-slot header";
}

TEST(SesBasicTable, ElementsPastTheStatusBytesEndTheirGroup) {
    const std::vector<TypeHeader> headers = {{2, 4, 0}};
    _ENCL_CONFIG_T config = sestest::config(sestest::configPage(headers));
    SesPageReader::parseConfig(&config);
    Bytes status = sestest::statusPage(headers);
    TableBuffer<_ENCL_STATUS_T> t(_ENCL_STATUS_T::kBufferBytes);
    SesPageReader::countBasic(&config, t.get());
    // Only the overall element and two individual ones were read.
    SesPageReader::fillBasic(&config, t.get(), status.data(), 8 + 4 * 3);
    // Element 1 takes bytes 16 to 19, the last of the 20 passed in. Element 2 would need bytes 20
    // to 23, so it and element 3 stay zero.
    EXPECT_EQ(SesPageReader::basicEntry(t.get(), 1, 1)->status, 1u);
    EXPECT_EQ(SesPageReader::basicEntry(t.get(), 1, 2)->status, 0u);
    EXPECT_EQ(SesPageReader::basicEntry(t.get(), 1, 3)->status, 0u);
}

TEST(SesBasicTable, ATableTooLargeForItsBufferKeepsOnlyTheCounts) {
    // 6 groups of 21 elements: 28 + 8 * 126 bytes, more than 1024.
    std::vector<TypeHeader> headers = {{1, 21, 0}, {2, 21, 0}, {3, 21, 0}, {4, 21, 0}, {6, 21, 0}, {7, 21, 0}};
    _ENCL_CONFIG_T config = sestest::config(sestest::configPage(headers));
    SesPageReader::parseConfig(&config);
    Bytes status = sestest::statusPage(headers);
    TableBuffer<_ENCL_STATUS_T> t(_ENCL_STATUS_T::kBufferBytes);
    SesPageReader::countBasic(&config, t.get());
    // The size stays at the full 1036 bytes rather than being cut to the buffer, which is how a
    // table that does not fit can be recognised.
    EXPECT_GT(t.get()->size, _ENCL_STATUS_T::kBufferBytes);
    SesPageReader::fillBasic(&config, t.get(), status.data(), status.size());
    // Starts after the counts, which are kept; no entry may be written, not even those that would
    // fit.
    for (std::size_t i = sizeof(_ENCL_STATUS_T); i < t.bytes.size(); ++i) ASSERT_EQ(t.bytes[i], 0u);
}

TEST(SesExtendedTable, EntriesInTypeCodeOrder) {
    const std::vector<TypeHeader> headers = {{18, 2, 0}, {14, 1, 0}, {2, 1, 0}, {4, 2, 0}};
    _ENCL_CONFIG_T config = sestest::config(sestest::configPage(headers));
    SesPageReader::parseConfig(&config);
    Bytes status = sestest::statusPage(headers);
    TableBuffer<_ENCL_STATUS_EX_T> t(_ENCL_STATUS_EX_T::kBufferBytes);
    EXPECT_FALSE(SesPageReader::countExtended(&config, t.get()));
    EXPECT_EQ(t.get()->size, 132u + 8 * 6);
    SesPageReader::fillExtended(&config, t.get(), status.data(), status.size());
    EXPECT_EQ(SesPageReader::extendedEntry(t.get(), 18, 1)->bytes[2], 1u);
    // Byte 1 holds the position in the page, 3, though type 4 is second in the table: sorting
    // moves entries without changing their contents.
    EXPECT_EQ(SesPageReader::extendedEntry(t.get(), 4, 1)->bytes[1], 3u);
    // Type 2 comes first in the table, type 18 after 14.
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(SesPageReader::extendedEntry(t.get(), 2, 0)) - t.bytes.data(), 132);
    // Types 2, 4 and 14 come before it with 1 + 2 + 1 = 4 entries.
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(SesPageReader::extendedEntry(t.get(), 18, 0)) - t.bytes.data(),
              132 + 8 * 4);
}

TEST(SesPages, PageBytesFollowTheLengthField) {
    Bytes p = {0x02, 0, 0x00, 0x10};
    // The length field 0x0010 is 16, plus the four bytes up to its end.
    EXPECT_EQ(SesPageReader::pageBytes(p.data(), 1024), 20u);
    EXPECT_EQ(SesPageReader::pageBytes(p.data(), 12), 12u) << "at most the buffer";
    // Three bytes end inside the length field, so there is no length to go by and the page counts
    // as empty.
    EXPECT_EQ(SesPageReader::pageBytes(p.data(), 3), 0u);
}

}  // namespace
