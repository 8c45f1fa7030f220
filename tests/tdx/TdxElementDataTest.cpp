// Array, span, spare and logical-drive data over records held in memory,
// and the logical-drive id.
#include <gtest/gtest.h>

#include <cstring>

#include "ArrayDataTdx.h"
#include "ArrayIdTdx.h"
#include "Span.h"
#include "SpanDataTdx.h"
#include "SpareDataTdx.h"
#include "VdDataTdx.h"
#include "VdIdTdx.h"

namespace {

// Without a record the getters fail and leave 7 in the caller's variables, while the text still
// names the reference from the id object. Setting a record switches the same object to present.
TEST(TdxArrayData, MissingRecordKeepsTheReferenceTheSpanNamed) {
    ArrayDataTdx data(nullptr, new ArrayIdTdx(0x1A));
    bool missing = false;
    U64 size = 7;
    U16 ref = 7;
    EXPECT_EQ(data.isArrMissing(&missing), 0);
    EXPECT_TRUE(missing);
    EXPECT_EQ(data.getSize(&size), -1);
    EXPECT_EQ(data.getArrRef(&ref), -1);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(ref, 7);
    EXPECT_STREQ(data.toString().c_str(), "Span Reference: 0x1a\n");

    _CV_ARRAY record;
    std::memset(&record, 0, sizeof record);
    record.size = 123456;
    record.arrayRef = 0x1A;
    data.setCvArray(&record);
    EXPECT_EQ(data.isArrMissing(&missing), 0);
    EXPECT_FALSE(missing);
    EXPECT_EQ(data.getSize(&size), 0);
    EXPECT_EQ(size, 123456u);
    EXPECT_EQ(data.getArrRef(&ref), 0);
    EXPECT_EQ(ref, 0x1A);
}

// Bit 1 (0x02) means revertible and bit 2 (0x04) enclosure affinity; bit 0 affects neither. So
// 0x03 is revertible only and 0x05 has affinity only.
TEST(TdxSpareData, SpareTypeBits) {
    struct Case {
        std::uint8_t spareType;
        bool revertible, affinity;
    } cases[] = {{0x06, true, true}, {0x01, false, false}, {0x03, true, false}, {0x05, false, true}};
    for (const Case& c : cases) {
        _CV_SPARE record;
        std::memset(&record, 0, sizeof record);
        record.spareType = c.spareType;
        SpareDataTdx data(nullptr, nullptr);
        bool revertible = !c.revertible, affinity = !c.affinity;
        EXPECT_EQ(data.isRevertible(&revertible), -1);  // no record yet
        data.setCvSpare(&record);
        EXPECT_EQ(data.isRevertible(&revertible), 0);
        EXPECT_EQ(data.isEnclAffinity(&affinity), 0);
        EXPECT_EQ(revertible, c.revertible) << int(c.spareType);
        EXPECT_EQ(affinity, c.affinity) << int(c.spareType);
    }
}

// The second argument is the target id: a and b agree in it alone and are equal, while a and c
// share the third and differ.
TEST(TdxVdId, EqualityByTargetIdAndDisplayFromItsLowByte) {
    VdIdTdx a(9, 3, 7), b(0, 3, 9), c(0, 4, 7);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    VdIdTdx wide(0, 0x0105, 2);
    // 0x0105 & 0xFF = 5, so ids 256 apart are displayed alike; the full target id tells them
    // apart.
    EXPECT_EQ(wide.getDisplayId(), 5);
    EXPECT_EQ(wide.getTargetId(), 0x0105);
    wide.setTargetId(0x22);
    EXPECT_EQ(wide.getDisplayId(), 0x22);
}

// A logical drive over parameters held here, with `spans` spans of
// `blocks` blocks each.
struct SizeCase {
    const char* what;
    // The field drives counts the drives of one span, and blocks is what each drive gives to a
    // span.
    std::uint8_t prl, drives, spans;
    std::uint64_t blocks;
    // With -1 here, the two sizes of the row are not compared.
    int result;
    std::uint64_t data, parity;
};

// Data is blocks times the drives left after redundancy, times the spans: RAID 6 gives (4 - 2) *
// 1000 * 2 = 4000 with equal parity, RAID 5 gives (4 - 1) * 1000 * 2 = 6000 with 2000 parity. Too
// few drives for the level's parity, or a level not known, gives -1.
TEST(TdxVdData, CapacityByRaidLevel) {
    const SizeCase cases[] = {
        {"RAID 6, 4 drives, 2 spans", 6, 4, 2, 1000, 0, 4000, 4000},
        {"RAID 5, 4 drives, 2 spans", 5, 4, 2, 1000, 0, 6000, 2000},
        {"RAID 1, 2 drives, 1 span", 1, 2, 1, 1000, 0, 1000, 1000},
        {"level 17 counts as RAID 1", 17, 2, 1, 1000, 0, 1000, 1000},
        {"RAID 0, 3 drives", 0, 3, 1, 1000, 0, 3000, 0},
        {"an unknown level", 3, 2, 1, 1000, -1, 0, 0},
        {"RAID 5 recorded with no drive", 5, 0, 1, 1000, -1, 0, 0},
        {"RAID 6 recorded with two drives", 6, 2, 1, 1000, -1, 0, 0},
    };
    for (const SizeCase& c : cases) {
        // A logical drive still to be made owns its parameters; the
        // parameters set here replace (and release) them.
        VdDataTdx vd(nullptr, new VdIdTdx(0, 0, 1), c.prl, 7, 0, 0, 0, 0);
        _CV_LD_PARAMETERS params;
        std::memset(&params, 0, sizeof params);
        params.PRL = c.prl;
        params.numDrives = c.drives;
        params.spanDepth = c.spans;
        _CV_SPAN records[8];
        std::memset(records, 0, sizeof records);
        for (unsigned s = 0; s < c.spans; ++s) {
            records[s].numBlocks = c.blocks;
            // Spans lie end to end: the second starts at block 1000. The first starts at 0, which
            // getStartBlock must report for the logical drive.
            records[s].startBlock = s * c.blocks;
            SpanDataTdx* spanData = new SpanDataTdx(nullptr, nullptr);
            spanData->setCvSpan(&records[s]);
            ASSERT_EQ(vd.assignSpan(new Span(spanData, nullptr)), 0);
        }
        vd.setCvLdParameters(&params);
        U64 data = 0, parity = 0;
        EXPECT_EQ(vd.getSize(data, parity), c.result) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(data, c.data) << c.what;
            EXPECT_EQ(parity, c.parity) << c.what;
        }
        U64 start = 9;
        EXPECT_EQ(vd.getStartBlock(&start), 0);
        EXPECT_EQ(start, 0u);
        U64 blocks = 0;
        // Spans count from 0, so an index equal to their number is the first one out of range.
        EXPECT_EQ(vd.getNumOfBlocks(&blocks, c.spans), -1) << "past the last span";
    }
}

}  // namespace
