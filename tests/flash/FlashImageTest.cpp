// The image header search and the version comparison over images made in
// memory.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FlashImage.h"
#include "ImageBuilder.h"

namespace {

using flashtest::ImageBuilder;
using Headers = std::vector<std::unique_ptr<flashimage::Header>>;

// Runs the header search over images held in a byte vector, then checks the list and return code
// it gives. search() wraps the vector in a bounds-checked read callback, so the code under test
// sees a file it can read only piecewise, and it can count those reads. ImageBuilder places the
// headers. The last test needs no image and compares version strings directly.
int search(std::vector<std::uint8_t>& image, Headers* list, std::uint8_t fwType = 0, int* reads = nullptr) {
    const flashimage::Reader read = [&](std::uint64_t offset, void* buffer, std::size_t n) {
        if (reads != nullptr) ++*reads;
        // The offset is tested first so that the subtraction after it cannot wrap below zero.
        if (offset > image.size() || n > image.size() - offset) return false;
        std::memcpy(buffer, image.data() + offset, n);
        return true;
    };
    return flashimage::findFlashHdrList(read, image.size(), fwType, list);
}

TEST(FlashImageSearch, FindsEveryComponentInFileOrder) {
    ImageBuilder b(4);
    ImageBuilder::Header first;
    first.at = 32;
    first.flashSize = 131072;
    first.version = "1.0";
    ImageBuilder::Header second;
    // The first header's offset plus its size is 32 + 131072 = 131104, already past this one at
    // 131072, yet both must be listed.
    second.at = 131072;
    second.name = "BIOS";
    second.flashSize = 131072;
    b.header(first).header(second);
    Headers list;
    EXPECT_EQ(search(b.bytes(), &list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]->nameIs("APP "));
    EXPECT_EQ(list[0]->version(), "1.0");
    EXPECT_EQ(std::string(list[1]->hdr.name, 4), "BIOS");
}

TEST(FlashImageSearch, RefusesWhatIsNoImage) {
    int reads = 0;
    Headers list;
    ImageBuilder oddSize(1, 1);
    oddSize.app("1.0");
    EXPECT_EQ(search(oddSize.bytes(), &list, 0, &reads), 1);
    EXPECT_EQ(reads, 0) << "a controller image that is no whole number of blocks is not read";
    // Two whole blocks pass the size rule, but they are all zero, so the search fails for want of
    // a header.
    ImageBuilder empty(2);
    EXPECT_EQ(search(empty.bytes(), &list), 1);
    EXPECT_TRUE(list.empty());
}

TEST(FlashImageSearch, EndsOnComponentsThatDoNotAdvanceAndKeepsAtMost255) {
    ImageBuilder stuck(2);
    ImageBuilder::Header h;
    // A size of zero leads to no next component, so the search must stop with the one header it
    // has and still succeed.
    h.flashSize = 0;
    stuck.header(h);
    Headers list;
    EXPECT_EQ(search(stuck.bytes(), &list), 0);
    EXPECT_EQ(list.size(), 1u);

    ImageBuilder many(300);
    for (std::uint32_t k = 0; k < 300; ++k) {
        ImageBuilder::Header one;
        // One header in each 64 KiB block, each sized one block by default, forms an unbroken
        // chain of 300, more than the list may hold.
        one.at = k * 65536u;
        many.header(one);
    }
    list.clear();
    EXPECT_EQ(search(many.bytes(), &list), 0);
    EXPECT_EQ(list.size(), flashimage::kMaxHeaders);
}

TEST(FlashImageSearch, UsesNothingOutsideTheHeaderRecord) {
    ImageBuilder b(1);
    ImageBuilder::Header h;
    h.at = 65408;  // the last probe: 128 bytes of the record lie in the file
    h.versionOffset = 64;
    h.environmentOffset = 96;
    // header() writes the environment length after the text, so the empty environment's four zero
    // bytes land at 96 and leave 96 - 64 = 32 sevens before them.
    h.version = std::string(200, '7');
    b.header(h);
    Headers list;
    ASSERT_EQ(search(b.bytes(), &list), 0);
    EXPECT_EQ(list[0]->bytes, 128u);
    EXPECT_EQ(list[0]->version(), std::string(32, '7')) << "the text ends with the bytes read";
    std::string package;
    EXPECT_FALSE(list[0]->packageVersion(&package));

    ImageBuilder far(2);
    ImageBuilder::Header outside;
    outside.versionOffset = 5000;
    outside.environmentOffset = 70000;
    outside.flashSize = 131072;
    far.header(outside);
    list.clear();
    ASSERT_EQ(search(far.bytes(), &list), 0);
    EXPECT_EQ(list[0]->version(), "");
    EXPECT_FALSE(list[0]->packageVersion(&package));
}

TEST(FlashImageSearch, TakesOnlyThePackageKey) {
    // The key must match up to its equals sign, an empty entry ends the block before PACKAGE=9,
    // and an empty value still counts as found.
    const struct {
        std::vector<std::string> environment;
        bool found;
        const char* value;
    } cases[] = {
        {{"PACKAGES=1", "PACKAGE=12.5.0-0007"}, true, "12.5.0-0007"},
        {{"PACKAGES=1"}, false, ""},
        {{"BUILD=1", "", "PACKAGE=9"}, false, ""},
        {{"PACKAGE="}, true, ""},
    };
    for (const auto& c : cases) {
        ImageBuilder b(1);
        ImageBuilder::Header h;
        h.environment = c.environment;
        b.header(h);
        Headers list;
        ASSERT_EQ(search(b.bytes(), &list), 0);
        std::string value;
        EXPECT_EQ(list[0]->packageVersion(&value), c.found) << c.environment[0];
        EXPECT_EQ(value, c.value);
    }
}

TEST(FlashImageVersion, ComparesFieldByField) {
    const struct {
        const char* a;
        const char* b;
        // The first differing field decides: 275 - 265 gives 10, and 2218 against 2031 no longer
        // matters. A missing field ranks lower by 1, even against 3.
        int result;
    } cases[] = {
        {"3.410.275-2218", "3.410.265-2031", 10},
        {"3.410.265-2031", "3.410.275-2218", -10},
        {"3.410.275-2218", "3.410.275-2218", 0},
        {"1.2.3", "1.2", 1},
        {"1.2", "1.2.3", -1},
        {"", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(flashimage::CompareVersion(c.a, c.b), c.result) << c.a << " " << c.b;
    // A field of 300 digits fits no integer type, yet equal texts must still compare equal.
    const std::string longer(300, '1');
    EXPECT_EQ(flashimage::CompareVersion(longer.c_str(), longer.c_str()), 0);
}

}  // namespace
