// The adapter page's parts that depend on what the firmware reports, with
// blocks no simulated controller gives: counts beyond their arrays, texts
// filling their whole width, environment texts without an end, and the
// BIOS checksum.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AdpAllInfoCp.h"
#include "_CV_BIOS_DATA.h"
#include "ScreenCapture.h"

namespace {

// Feeds hand-filled firmware blocks to the adapter page printer and checks the text that comes
// out. Each page test starts from a zeroed Blocks, sets just the fields it is about and hands it
// to page(), which prints under a screen capture and returns the text. section() then cuts out the
// part to compare, or the test searches the whole page for a run of lines. Since the rest stays
// zero, expected texts also show what the page makes of zero fields. The last two tests need no
// page: they call the environment text search and the BIOS checksum directly.
struct Blocks {
    _CV_CTRL_INFO info;
    _CV_MFC_DEFAULTS mfc;
    _CV_BIOS_DATA bios;
    Blocks() {
        std::memset(&info, 0, sizeof info);
        std::memset(&mfc, 0, sizeof mfc);
        std::memset(&bios, 0, sizeof bios);
    }
};

// The blocks must be set before print(), and the capture must exist before it too, so that the
// printed text ends up in screen.text().
std::string page(const Blocks& b) {
    AdpAllInfoCp cp;
    cp.setBlocks(b.info, b.mfc, b.bios);
    ScreenCapture screen;
    // A length left at 0 counts as a 64-byte record, so a test that wants the lines of the flag
    // word must set a longer length itself.
    cp.print(0, b.mfc.length == 0 ? 64 : b.mfc.length);
    return screen.text();
}

// The text between `from` (included) and the next `to` (excluded).
std::string section(const std::string& text, const std::string& from, const std::string& to) {
    // A missing start gives a marker naming it, so the comparison fails with a readable reason.
    // The search for the end begins behind the start text; if no end is found, the section runs to
    // the end of the page.
    std::size_t a = text.find(from);
    if (a == std::string::npos) return "<no " + from + ">";
    std::size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

const std::string kRule = "                ================\n";

TEST(AdapterPage, ImageCountsBeyondTheTableAreClamped) {
    Blocks b;
    b.info.imageComponentCount = 200;
    for (int i = 0; i < 8; ++i) {
        std::memcpy(b.info.imageComponent[i].name, i % 2 ? "BIOS" : "APP", i % 2 ? 4 : 3);
        // The digit fills the version to its last byte, leaving no NUL. The 32 digits expected
        // below show that printing stops at the field's width.
        std::memset(b.info.imageComponent[i].version, '0' + i, sizeof b.info.imageComponent[i].version);
    }
    b.info.pendingImageComponentCount = 1000;
    for (int i = 0; i < 8; ++i) std::memset(b.info.pendingImageComponent[i].name, 'a' + i, 8);
    const std::string text = page(b);
    std::string images = "                Image Versions in Flash:\n" + kRule;
    for (int i = 0; i < 8; ++i) {
        images += std::string(i % 2 ? "BIOS Version       : " : "FW Version         : ") +
                  std::string(32, static_cast<char>('0' + i)) + "\n";
    }
    EXPECT_EQ(section(text, "                Image Versions", "\n                Pending"), images);
    std::string pending = "                Pending Images in Flash\n" + kRule;
    // Pending names are printed one after another without a separator, so eight full names give
    // one run of 64 letters, from aaaaaaaa to hhhhhhhh.
    for (int i = 0; i < 8; ++i) pending += std::string(8, static_cast<char>('a' + i));
    EXPECT_EQ(section(text, "                Pending", "\n                PCI Info"), pending);
}

TEST(AdapterPage, ImageLinesAndPendingNames) {
    Blocks b;
    // XXXX is a name the page does not know and gets no line, while APPX is shown as firmware just
    // like APP. Four entries therefore give three lines.
    const char* const names[] = {"BTBL", "XXXX", "APPX", "NVDT"};
    b.info.imageComponentCount = 4;
    for (int i = 0; i < 4; ++i) {
        std::memcpy(b.info.imageComponent[i].name, names[i], 4);
        std::strcpy(b.info.imageComponent[i].version, "1.0");
    }
    b.info.pendingImageComponentCount = 2;
    std::strcpy(b.info.pendingImageComponent[0].name, "APP");
    std::strcpy(b.info.pendingImageComponent[1].name, "BIOS");
    const std::string text = page(b);
    EXPECT_EQ(section(text, "Boot Block", "\n                Pending"),
              "Boot Block Version : 1.0\nFW Version         : 1.0\nNVDATA Version     : 1.0\n");
    EXPECT_EQ(section(text, "                Pending", "\n                PCI Info"),
              "                Pending Images in Flash\n" + kRule + "APPBIOS");

    // The entries keep their contents; the zero counts alone must hide them. The image heading
    // then stands with nothing below it, while the pending part says None, followed by a blank
    // line that the list of names does not have.
    b.info.imageComponentCount = 0;
    b.info.pendingImageComponentCount = 0;
    EXPECT_EQ(section(page(b), "                Image Versions", "\n                PCI Info"),
              "                Image Versions in Flash:\n" + kRule + "\n                Pending Images in Flash\n" +
                  kRule + "None\n");
}

TEST(AdapterPage, PortsAreClampedToTheirAddresses) {
    Blocks b;
    // The heading repeats the count as reported, 12, but only the eight addresses that exist get a
    // row.
    b.info.hostPortCount = 12;
    for (int i = 0; i < 8; ++i) b.info.hostPortAddr[i] = 0x100 + i;
    b.info.devicePortCount = 20;
    for (int i = 0; i < 8; ++i) {
        b.info.devicePortAddr[i] = 0x200 + i;
        b.info.deviceInterfacePortAddr2[i] = 0x300 + i;
    }
    const std::string text = page(b);
    std::string front = "Number of Frontend Port: 12 \nPort  :  Address\n";
    for (int i = 0; i < 8; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%d        %.16x \n", i, 0x100 + i);
        front += line;
    }
    EXPECT_EQ(section(text, "Number of Frontend", "Device Interface"), front);
    std::string back = "Number of Backend Port: 20 \nPort  :  Address\n";
    // Backend rows run through two arrays of eight: rows 0 to 7 come from devicePortAddr and rows
    // 8 to 15 from deviceInterfacePortAddr2, so row 8 shows 0x300. The reported 20 is cut to these
    // 16.
    for (int i = 0; i < 16; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%d        %.16x \n", i, i < 8 ? 0x200 + i : 0x300 + i - 8);
        back += line;
    }
    EXPECT_EQ(section(text, "Number of Backend", "\n                HW"), back);
}

TEST(AdapterPage, FullWidthTextsStayInTheirFields) {
    Blocks b;
    std::memset(b.info.productName, 'P', sizeof b.info.productName);
    std::memset(b.info.serialNo, 'S', sizeof b.info.serialNo);
    std::memset(b.info.packageVersion, 'V', sizeof b.info.packageVersion);
    b.info.hwPresent = 1u << 7;
    std::memset(b.info.expanderFwVersion, 'E', sizeof b.info.expanderFwVersion);
    const std::string text = page(b);
    // The line end belongs to the searched text: it must follow the 80th letter directly, which
    // fails if printing runs on into the next field.
    EXPECT_NE(text.find("Product Name    : " + std::string(80, 'P') + "\n"), std::string::npos);
    EXPECT_NE(text.find("FW Package Build: " + std::string(96, 'V') + "\n"), std::string::npos);
    EXPECT_NE(text.find("On board Expander FW version : " + std::string(12, 'E') + "\n"), std::string::npos);
}

TEST(AdapterPage, RaidLevelsAndMixing) {
    struct Case {
        std::uint32_t levels;
        std::uint32_t mix;
        std::string raid;
        std::string drives;
        std::string mixing;
    };
    // No level bits at all print RAID00, yet bit 9 alone prints NONE. A mix value of 2 names SATA
    // as supported drive but allows no mixing. The mixing texts start with a line end because a
    // blank line separates them from their heading, whereas NONE follows it directly.
    const Case cases[] = {
        {0, 0, "RAID00", "NONE", "NONE"},
        {1u << 9, 0, "NONE", "NONE", "NONE"},
        {(1u << 1) | (1u << 9) | (1u << 10), 2, "RAID1, PRL 11, PRL11-RLQ0 DDF layout with no span", "SATA", "NONE"},
        {0xFFu | (1u << 8) | (1u << 11), 0x7F,
         "RAID0, RAID1, RAID5, RAID1E, RAID6, RAID00, RAID10, RAID50, RAID60, PRL 11 with spanning, SRL 3 supported, "
         "PRL11-RLQ0 DDF layout with span",
         "SAS, SATA",
         "\nMix in Enclosure Allowed\nMix of SAS/SATA of HDD type in VD Allowed\nMix of SAS/SATA of SSD type in VD "
         "Allowed\nMix of SSD/HDD in VD Allowed\nSATA in Cluster Allowed"},
    };
    for (const Case& c : cases) {
        Blocks b;
        b.info.raidLevels = c.levels;
        b.info.pdMixSupport = c.mix;
        const std::string text = page(b);
        // One search spans all these lines, so their order and the absence of anything between
        // them are checked too.
        EXPECT_NE(text.find("RAID Level Supported             : " + c.raid + "\nSupported Drives                 : " +
                            c.drives + "\n\nAllowed Mixing:\n" + c.mixing + "\n\n"),
                  std::string::npos)
            << c.raid;
    }
}

TEST(AdapterPage, ValuesWithTextsOfTheirOwn) {
    Blocks b;
    b.bios.continueOnError = 7;
    // Strip sizes are powers of two times 512 bytes: 0 gives 512 bytes, and 11 gives 512 * 2048 =
    // 1048576 bytes, shown as 1.0 MB.
    b.info.stripeSizeOptionsMin = 0;
    b.info.stripeSizeOptionsMax = 11;
    b.mfc.disablePowerSavings = 0x80;  // no known bit: no line at all
    std::string text = page(b);
    EXPECT_NE(text.find("BIOS Error Handling          \t : \nCurrent Boot Mode \t\t  :Normal\n"), std::string::npos);
    EXPECT_NE(text.find("Min Strip Size           : 512Bytes\nMax Strip Size           : 1.0 MB\n"), std::string::npos);
    // The spin down line directly after the array limit proves that no power saving line was
    // printed. The limit of 16 is what a zeroed record shows.
    EXPECT_NE(text.find("Max LD per array                 : 16\nDefault spin down time in minutes: "),
              std::string::npos);

    // 0x45 sets bits 0, 2 and 6, and three texts are expected: the first beside the label, the
    // others on lines of their own.
    b.mfc.disablePowerSavings = 0x45;
    b.mfc.length = 72;
    b.mfc.flags = 1u << 3;
    text = page(b);
    EXPECT_NE(text.find("Power Saving option              : Don't spin down unconfigured drives\n"
                        "Don't Auto spin down Configured Drives\n"
                        "Can schedule disable power savings at controller level\n"),
              std::string::npos);
    EXPECT_NE(text.find("BreakMirror RAID Support         : Yes\n"), std::string::npos);
    // A 64-byte record has no flag word to show.
    b.mfc.length = 64;
    // The flag bit is still set here, so only the shorter length can make the line disappear.
    EXPECT_EQ(page(b).find("BreakMirror RAID Support"), std::string::npos);
    // The page ends with the CME line.
    const std::string last = "Time taken to detect CME         : 60s\n";
    text = page(b);
    // The page must be at least as long as the expected line: on a shorter one the unsigned
    // subtraction wraps and substr throws.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(AdapterPage, PostDelayFromTheEnvironmentTexts) {
    struct Case {
        std::string texts;  // NUL-separated, as the firmware lists them
        int delay;
    };
    // Texts with inner NULs need their length given, as a plain literal would end at the first
    // one. A delaySOD without a value gives 0; when the name is not found, the result is the
    // default of 90.
    const Case cases[] = {
        {std::string("a=1\0delaySOD=120\0", 17), 120},
        {std::string("delaySOD\0", 9), 0},
        {std::string("a=1\0\0delaySOD=5\0", 16), 90},  // after the empty text nothing counts
        {"", 90},
        {std::string(1020, 'x'), 90},  // no end within the block
        // A last text cut off by the block's end, its value with it.
        {std::string(1010, 'x') + std::string("\0delaySOD=7", 11).substr(0, 10), 0},
    };
    for (const Case& c : cases) {
        _CV_ENV_DATA env;
        std::memset(&env, 0, sizeof env);
        // The copy is limited to the block's size, and the zeroed rest ends the shorter lists.
        std::memcpy(env.data, c.texts.data(), c.texts.size() < sizeof env.data ? c.texts.size() : sizeof env.data);
        EXPECT_EQ(AdpAllInfoCp::findDelaySOD(env), c.delay) << c.texts.substr(0, 20);
    }
    // A text that runs to the block's end is still read within it.
    _CV_ENV_DATA env;
    std::memset(&env, 0, sizeof env);
    const std::string tail = "delaySOD=42";
    std::memset(env.data, 'x', sizeof env.data);
    // The NUL sits right before the last 11 bytes, which delaySOD=42 fills completely. No NUL
    // follows the value, so the search has to stop at the block's end and still read both digits.
    env.data[sizeof env.data - tail.size() - 1] = '\0';
    std::memcpy(env.data + sizeof env.data - tail.size(), tail.data(), tail.size());
    EXPECT_EQ(AdpAllInfoCp::findDelaySOD(env), 42);
}

TEST(BiosDataChecksum, MakesTheBlockSumToZero) {
    _CV_BIOS_DATA b;
    std::memset(&b, 0, sizeof b);
    b.checkSum = 0x77;  // whatever it held before
    // All other bytes are zero, so a result of 0 shows that the old 0x77 is left out of the sum.
    EXPECT_EQ(b.expectedCheckSum(), 0);
    // Bytes 0 to 62 summing to 0x1FE need 0x02.
    std::uint8_t* bytes = reinterpret_cast<std::uint8_t*>(&b);
    bytes[0] = 0xFF;
    bytes[1] = 0xFF;
    EXPECT_EQ(b.expectedCheckSum(), 0x02);
    // expectedCheckSum() only computes; the caller has to store the value. With 0x02 stored the
    // bytes add up to 0x200, whose low byte is 0.
    b.checkSum = b.expectedCheckSum();
    EXPECT_EQ(_CV_BIOS_DATA::byteSum(bytes, sizeof b), 0);
}

}  // namespace
