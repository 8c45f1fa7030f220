// The value texts of the logical-drive description, and the logical-drive
// data's own records before any controller is asked.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "VdDataTdx.h"
#include "VdDescriptionTdx.h"
#include "VdIdTdx.h"

namespace {

// Each table pairs raw values with the exact display text, including codes outside the known
// range.
TEST(LdValueText, SizesStripsStatesAndPolicies) {
    struct Size {
        std::uint64_t blocks;
        std::uint16_t blockSize;
        const char* text;
    } sizes[] = {
        {2000, 512, "1000 KB"},           {2048, 512, "1.0 MB"}, {3072, 0, "1.5 MB"}, {1024, 4096, "4.0 MB"},
        {2340421632ull, 512, "1.089 TB"},
    };
    // A block size of 0 counts as 512, so 3072 blocks give 1.5 MB. The TB figure is cut, not
    // rounded: 2340421632 blocks of 512 bytes are about 1.0898 TB and must print as 1.089.
    for (const Size& s : sizes) {
        EXPECT_EQ(VdDescriptionTdx::sizeText(s.blocks, s.blockSize), s.text) << s.blocks;
    }
    struct Strip {
        std::uint8_t code;
        std::uint16_t blockSize;
        const char* text;
    } strips[] = {{0, 512, "512Bytes"}, {7, 512, "64 KB"},   {7, 0, "64 KB"},   {4, 512, "8 KB"},
                  {1, 4096, "8 KB"},    {11, 512, "1.0 MB"}, {200, 512, "0 KB"}};
    // The strip is the block size doubled once per code step: 512 shifted left by 7 is 64 KB, and
    // 4096 shifted by 1 is 8 KB. The oversized code 200 must give 0 KB.
    for (const Strip& s : strips) {
        EXPECT_EQ(VdDescriptionTdx::stripText(s.code, s.blockSize), s.text) << int(s.code);
    }
    const char* states[] = {"Offline", "Partially Degraded", "Degraded", "Optimal", "Optimal"};
    // The last round passes 9 instead of 4, to pin that a code beyond the listed ones reads as
    // Optimal.
    for (unsigned st = 0; st < 5; ++st) {
        EXPECT_STREQ(VdDescriptionTdx::stateText(static_cast<std::uint8_t>(st == 4 ? 9 : st)), states[st]);
    }
    struct Policy {
        std::uint8_t byte;
        const char* text;
    } policies[] = {
        {0x0D, "WriteBack, ReadAdaptive, Direct, No Write Cache if Bad BBU"},
        {0x00, "WriteThrough, ReadAheadNone, Direct, No Write Cache if Bad BBU"},
        {0x04, "WriteThrough, ReadAhead, Direct, No Write Cache if Bad BBU"},
        {0x08, "WriteThrough, ReadAheadNone, Direct, No Write Cache if Bad BBU"},
        {0x71, "WriteBack, ReadAheadNone, Cached, Write Cache OK if Bad BBU"},
        {0x20, "WriteThrough, ReadAheadNone, Direct, No Write Cache if Bad BBU"},
    };
    // Bit 0x01 selects WriteBack. Bit 0x04 alone gives ReadAhead and together with 0x08, as in
    // 0x0D, ReadAdaptive, while 0x08 alone still gives ReadAheadNone. 0x20 by itself reads the
    // same as 0x00.
    for (const Policy& p : policies) {
        EXPECT_EQ(VdDescriptionTdx::cachePolicyText(p.byte), p.text) << int(p.byte);
    }
    struct Power {
        std::uint8_t code;
        bool maxWithCache;
        const char* text;
    } powers[] = {
        {0, false, "Controller Defined"},     {1, false, "Automatic"}, {5, true, "Automatic"}, {2, true, "Maximum"},
        {6, true, "Maximum without caching"}, {6, false, "Maximum"},   {254, false, "None"},   {7, true, ""}};
    // The flag changes the text of code 6 only from one kind of Maximum to the other. Code 7 must
    // give an empty string, since a null pointer would fail this comparison.
    for (const Power& p : powers) {
        EXPECT_STREQ(VdDescriptionTdx::powerPolicyText(p.code, p.maxWithCache), p.text) << int(p.code);
    }
}

// After the id come level 5, strip code 7, current policy 0x05, default policy 0x0D and encryption
// type 2. The two policies differ so that swapping them is noticed. With no controller given, the
// getters answer from the object's own records.
TEST(LdRecords, DriveToBeCreatedOwnsItsCreationChoices) {
    // The data object deletes its id with itself.
    VdDataTdx vd(nullptr, new VdIdTdx(0xFF, 0xFF, 0xFFFF), 5, 7, 0x05, 0x0D, 2, 0);
    U8 value = 0;
    EXPECT_EQ(vd.getPrl(&value), 0);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(vd.getStripeSize(&value), 0);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(vd.getEncryptionType(&value), 0);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(vd.getDefaultCachePolicy(&value), 0);
    EXPECT_EQ(value, 0x0D);
    EXPECT_EQ(vd.getCurrentCachePolicy(&value), 0);
    EXPECT_EQ(value, 0x05);
    EXPECT_EQ(vd.setName("new"), 0);
    EXPECT_EQ(vd.setDsblPIInfo(3), 0);
    EXPECT_EQ(vd.getDsblPIInfo(&value), 0);
    EXPECT_EQ(value, 3);
    // Names are bounded by their 16-byte field.
    EXPECT_EQ(vd.setName("exactly-15-char"), 0);
    // Sixteen characters leave no room for the terminating null. The 15-character name set before
    // must survive this refusal and the null one.
    EXPECT_EQ(vd.setName("sixteen-letters!"), -1);
    EXPECT_EQ(vd.setName(nullptr), -1);
    char* name = nullptr;
    EXPECT_EQ(vd.getName(&name), 0);
    EXPECT_STREQ(name, "exactly-15-char");
}

TEST(LdRecords, RecordsInstalledByTheCreatorAreNotOwned) {
    // Properties and parameters pointing into a configuration record that
    // outlives the object; a target id of 255 does not make them owned.
    _CV_LD_CONFIG record;
    std::memset(&record, 0, sizeof record);
    record.params.PRL = 17;
    {
        VdDataTdx vd(nullptr, new VdIdTdx(0xFF, 0xFF, 0xFFFF));
        vd.setCvLdProperties(&record.properties);
        vd.setCvLdParameters(&record.params);
        U8 level = 0;
        EXPECT_EQ(vd.getPrl(&level), 0);
        EXPECT_EQ(level, 1);  // 17 is reported as RAID 1
        EXPECT_EQ(vd.setName("kept"), 0);
    }
    // Checked after the object is destroyed: setName wrote through the installed pointer into
    // record, and the destructor must leave that stack memory alone.
    EXPECT_STREQ(record.properties.name, "kept");
}

TEST(LdRecords, SettersWithoutPropertiesChangeNothing) {
    VdDataTdx vd(nullptr, new VdIdTdx(0, 3, 1));
    EXPECT_EQ(vd.setdefaultCachePolicy(1), -1);
    EXPECT_EQ(vd.setAccessPolicy(2), -1);
    EXPECT_EQ(vd.setAutoSnapshot(1), -1);
    EXPECT_EQ(vd.setPowerPolicy(2), -1);
    EXPECT_EQ(vd.setName("x"), -1);
    // Without a controller nothing can be written or read.
    EXPECT_EQ(vd.endUpdate(), -1);
    // The order of the two calls matters, because the first one fails and yet uses up the mark
    // that this one would otherwise find.
    EXPECT_EQ(vd.endUpdate(), 0);  // the changed mark was cleared
    U8 value = 0;
    EXPECT_EQ(vd.getState(&value), -1);
    EXPECT_EQ(vd.toString().c_str(), std::string());
}

}  // namespace
