// The pieces the drive descriptions are made of: the words for the
// firmware's codes, the text buffer's field forms, trimming, the ATA string
// order and the world-wide name taken from the identification page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PdCodeTexts.h"
#include "PdDescriptionTdx.h"
#include "PdScsiTdx.h"
#include "TdxTextBuffer.h"
#include "TextTrim.h"
#include "_CV_PD_INFO.h"

namespace {

// Checks the small building blocks of the drive texts one by one, without a controller: most tests
// feed a table of inputs to a static function and compare the exact string. The world-wide name
// tests build a drive record in memory instead: descriptor() makes one entry, recordWithPage()
// places the entries in an identification page split over two record fields, and wwnOf() returns
// the name found there. Their inputs include entries without a terminating zero and lengths that
// run past the page.
TEST(DriveCodeTexts, StatesByPowerState) {
    struct Case {
        std::uint16_t state;
        std::uint8_t power;
        const char* text;
    } cases[] = {
        {0x00, 0, "Unconfigured(good), Spun Up"},
        {0x00, 255, "Unconfigured(good), Transition"},
        {0x00, 3, "Unconfigured(good), Spun down"},
        {0x01, 0, "Unconfigured(bad)"},
        {0x02, 255, "Hotspare, Transition"},
        {0x02, 3, "Hotspare, Spun down"},
        {0x02, 0, "Hotspare, Spun Up"},
        {0x10, 0, "Offline"},
        {0x11, 0, "Failed"},
        {0x14, 0, "Rebuild"},
        {0x18, 0, "Online, Spun Up"},
        {0x18, 255, "Online, Transition"},
        {0x18, 1, "Online, Spun down"},
        {0x20, 0, "Copyback"},
        {0x40, 0, "JBOD"},
        {0x80, 0, "UnConfigured - shielded"},
        {0x82, 0, "Hot Spare - shielded"},
        {0x90, 0, "Configured - shielded"},
        {0xA0, 0, "Unknown"},
    };
    // Only states 0x00, 0x02 and 0x18 are listed with a power suffix: 0 is spun up, 255 is in
    // transition, 1 and 3 are both spun down. The power value is cast to int below because a
    // one-byte integer would print as a character.
    for (const Case& c : cases) {
        EXPECT_STREQ(PdCodeTexts::stateText(c.state, c.power), c.text) << c.state << "/" << int(c.power);
    }
}

TEST(DriveCodeTexts, InterfacesAndSpeeds) {
    const char* interfaces[] = {"Unknown", "Parallel SCSI", "SAS", "SATA", "FC", "Unknown"};
    const char* speeds[] = {"Unknown \n", "1.5Gb/s \n", "3.0Gb/s \n", "6.0Gb/s \n", "12.0Gb/s \n", "Unknown \n"};
    // Code 5 is one past the last known code in both tables and must fall back to Unknown. The
    // speed texts bring their own blank and line end.
    for (std::uint8_t code = 0; code < 6; ++code) {
        EXPECT_STREQ(PdCodeTexts::interfaceText(code), interfaces[code]);
        EXPECT_STREQ(PdCodeTexts::speedText(code), speeds[code]);
    }
    EXPECT_STREQ(PdCodeTexts::speedText(255), "Unknown \n");
}

TEST(DriveTextBuffer, FilteredRawAndBounded) {
    TdxTextBuffer text;
    // The array holds a zero byte and has no terminator, so its length is passed along each time.
    const char field[] = {'A', '\0', 'b', '\t', 'c'};
    text.addFiltered(field, sizeof field);
    text.add("|");
    text.addRaw(field, sizeof field);
    // A zero byte pads (a blank, or nothing); a control byte shows as "?".
    EXPECT_STREQ(text.text(), "A b?c|Ab?c");

    TdxTextBuffer full;
    // Longer than the buffer, so the text is cut to one byte less than its capacity, which leaves
    // room for the terminator. The two later additions must then change nothing.
    std::string big(2000, 'x');
    full.add("%s", big.c_str());
    full.addRaw("yy", 2);
    full.addFiltered("zz", 2);
    EXPECT_EQ(full.length(), TdxTextBuffer::kCapacity - 1);
    EXPECT_EQ(std::string(full.text()), std::string(TdxTextBuffer::kCapacity - 1, 'x'));
}

TEST(DriveTextTrim, EachSide) {
    struct Case {
        const char* in;
        const char* r;
        const char* l;
        const char* both;
    } cases[] = {
        {"  IBM  ", "  IBM", "IBM  ", "IBM"},
        {"    ", "", "", ""},
        {"", "", "", ""},
        {"EXP2524", "EXP2524", "EXP2524", "EXP2524"},
    };
    for (const Case& c : cases) {
        // Each function gets its own writable copy; the longest input is 7 characters.
        char r[16], l[16], both[16];
        std::strcpy(r, c.in);
        std::strcpy(l, c.in);
        std::strcpy(both, c.in);
        EXPECT_STREQ(TextTrim::rtrim(r), c.r);
        EXPECT_STREQ(TextTrim::ltrim(l), c.l);
        EXPECT_STREQ(TextTrim::trim(both), c.both);
    }
    EXPECT_EQ(TextTrim::trim(nullptr), nullptr);
}

TEST(DriveAtaString, WordsAreByteSwapped) {
    std::uint8_t identify[512] = {};
    // Each pair of bytes is swapped: 1A 32 in memory order 1, A, 3, 2 reads as A123.
    identify[20] = '1';
    identify[21] = 'A';
    identify[22] = '3';
    identify[23] = '2';
    // Filled completely with no terminator, hence the explicit length in the check.
    char out[4] = {};
    PdScsiTdx::ataString(identify, 20, 4, out);
    EXPECT_EQ(std::string(out, 4), "A123");
}

// A record whose identification page holds the given descriptors after its
// 4-byte header (the page length is the descriptors' total).
_CV_PD_INFO recordWithPage(std::uint8_t interfaceType, const std::string& descriptors) {
    _CV_PD_INFO r;
    std::memset(&r, 0, sizeof r);
    r.interfaceType = interfaceType;
    // The page is put together as one block of 128 bytes and then cut into the record's two halves
    // of 64.
    std::uint8_t page[128] = {};
    page[1] = 0x83;
    page[3] = static_cast<std::uint8_t>(descriptors.size());
    // 124 is what remains of the 128 bytes after the header; longer input is cut, while the length
    // byte above keeps its full size.
    std::memcpy(page + 4, descriptors.data(), descriptors.size() < 124 ? descriptors.size() : 124);
    std::memcpy(r.vpdPage83, page, 64);
    std::memcpy(r.vpdPage83Ext, page + 64, 64);
    return r;
}

// The 4-byte header has the type in byte 1 and the designator's length in byte 3, so an 8-byte
// designator makes a 12-byte descriptor.
std::string descriptor(std::uint8_t type, const std::string& designator) {
    std::string d = {0x03, static_cast<char>(type), 0, static_cast<char>(designator.size())};
    return d + designator;
}

std::string wwnOf(const _CV_PD_INFO& r) {
    // Zeroed first, so a record without a name yields an empty string.
    U8 buffer[PdDescriptionTdx::kWwnBufferLength] = {};
    PdDescriptionTdx::getWWN(r, buffer);
    return reinterpret_cast<const char*>(buffer);
}

TEST(DriveWwn, ByInterfaceAndDescriptor) {
    // The explicit length keeps the zero bytes inside the designator. As the first descriptor it
    // starts at page byte 4, so its 8 bytes are bytes 8-15 of the page, the ones the SATA case
    // expects.
    const std::string naa = descriptor(3, std::string("\x50\x00\xc5\x00\x12\x34\x56\x78", 8));
    const std::string name = descriptor(8, std::string("naa.5000C50012345678\0\0\0\0", 24));
    struct Case {
        const char* what;
        std::uint8_t intf;
        std::string descriptors;
        const char* wwn;
    } cases[] = {
        {"SAS: the SCSI name string after its prefix", 2, naa + name, "5000C50012345678"},
        {"SAS: a later name replaces an earlier one", 2, name + descriptor(8, std::string("eui.0123\0\0\0\0", 12)),
         "0123"},
        {"SAS: no name string, no name", 2, naa, ""},
        {"SATA: bytes 8-15 of the page in hex", 3, naa, "5000c50012345678"},
        {"other interfaces: nothing", 1, naa + name, ""},
        // A name without its terminating zero stops at its descriptor's end.
        {"SAS: bounded by its descriptor", 2, descriptor(8, "naa.ABCD") + descriptor(3, "ZZZZZZZZ"), "ABCD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wwnOf(recordWithPage(c.intf, c.descriptors)), c.wwn) << c.what;
    }
}

TEST(DriveWwn, DescriptorPastThePageEndsTheWalk) {
    // The page length claims more than the 128 bytes the record holds.
    _CV_PD_INFO r = recordWithPage(2, descriptor(8, std::string("naa.11\0\0", 8)));
    r.vpdPage83[3] = 250;
    // The first descriptor takes 4 + 8 = 12 bytes from offset 4, so the second starts at 16 and
    // has its length at 19. With 200 there it would end at 220, beyond the 128 bytes held.
    r.vpdPage83[4 + 12 + 3] = 200;  // a second descriptor far past the end
    EXPECT_EQ(wwnOf(r), "11");
}

}  // namespace
