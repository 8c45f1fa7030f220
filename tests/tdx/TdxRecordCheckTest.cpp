// Lengths of the configuration read and the checks that keep a firmware
// reply from being read past its end.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TdxData.h"

namespace {

struct CfgCase {
    const char* what;
    std::uint16_t arrays, lds, spares;
    std::uint16_t arraySize, ldSize, spareSize;
    std::int64_t fullLength;  // 0: the header read is the whole configuration; -1: refused
};

_CV_CONFIG_DATA header(const CfgCase& c) {
    _CV_CONFIG_DATA h;
    std::memset(&h, 0, sizeof h);
    h.arrayCount = c.arrays;
    h.logDrvCount = c.lds;
    h.sparesCount = c.spares;
    h.arraySize = c.arraySize;
    h.logDrvSize = c.ldSize;
    h.sparesSize = c.spareSize;
    return h;
}

TEST(TdxConfigLength, SecondReadLengthFollowsTheHeaderCounts) {
    const CfgCase cases[] = {
        {"2 arrays, 3 logical drives, 1 spare", 2, 3, 1, 288, 256, 40, 1416},
        {"no logical drive, three spares", 0, 0, 3, 288, 256, 40, 696},
        {"no logical drive, one spare", 0, 0, 1, 288, 256, 40, 0},
        {"empty configuration", 0, 0, 0, 0, 0, 0, 0},
        {"one array left without logical drive", 1, 0, 1, 288, 256, 40, 0},
        // Records are packed by the counts: three arrays and two spares need
        // more than the 656 bytes the spare count alone would ask for.
        {"arrays without logical drives, two spares", 3, 0, 2, 288, 256, 40, 976},
        {"arrays without logical drives, one spare", 3, 0, 1, 288, 256, 40, 936},
        {"an array record of another size", 1, 1, 0, 300, 256, 40, -1},
        {"a spare record of another size", 0, 0, 2, 288, 256, 48, -1},
    };
    for (const CfgCase& c : cases) {
        _CV_CONFIG_DATA h = header(c);
        EXPECT_EQ(TdxData::cfgFullLength(&h), c.fullLength) << c.what;
    }
}

// A configuration buffer of `length` bytes with the given counts.
std::vector<std::uint8_t> cfgBuffer(std::uint32_t length, std::uint16_t arrays, std::uint16_t lds, std::uint16_t spares,
                                    std::uint32_t sizeField) {
    std::vector<std::uint8_t> b(length < 616 ? 616 : length, 0);
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(b.data());
    cfg->size = sizeField;
    cfg->arrayCount = arrays;
    cfg->logDrvCount = lds;
    cfg->sparesCount = spares;
    cfg->arraySize = 288;
    cfg->logDrvSize = 256;
    cfg->sparesSize = 40;
    return b;
}

TEST(TdxConfigLength, ReplyMustFitItsBufferAndItsRecords) {
    // 1 array, 1 logical drive: 576 bytes.
    std::vector<std::uint8_t> ok = cfgBuffer(576, 1, 1, 0, 576);
    EXPECT_TRUE(TdxData::cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(ok.data()), 576));
    // The counts grew between the two reads: a second logical drive would
    // lie past the end of what was read.
    std::vector<std::uint8_t> grown = cfgBuffer(576, 1, 2, 0, 832);
    EXPECT_FALSE(TdxData::cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(grown.data()), 576));
    // The firmware's own total is shorter than its counts.
    std::vector<std::uint8_t> shortTotal = cfgBuffer(576, 1, 1, 0, 320);
    EXPECT_FALSE(TdxData::cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(shortTotal.data()), 576));
    // Counts inside a record index its fixed tables.
    std::vector<std::uint8_t> drives = cfgBuffer(576, 1, 1, 0, 576);
    reinterpret_cast<_CV_CONFIG_DATA*>(drives.data())->arrayAt(0)->numDrives = 33;
    EXPECT_FALSE(TdxData::cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(drives.data()), 576));
    std::vector<std::uint8_t> spans = cfgBuffer(576, 1, 1, 0, 576);
    reinterpret_cast<_CV_CONFIG_DATA*>(spans.data())->ldAt(0)->params.spanDepth = 9;
    EXPECT_FALSE(TdxData::cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(spans.data()), 576));
    std::vector<std::uint8_t> spareRefs = cfgBuffer(72, 0, 0, 1, 72);
    reinterpret_cast<_CV_CONFIG_DATA*>(spareRefs.data())->spareAt(0)->arrayCount = 17;
    EXPECT_FALSE(TdxData::cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(spareRefs.data()), 616));
}

TEST(TdxListLength, DriveListCountMustFitTheData) {
    struct Case {
        std::uint32_t count, size, bufferLength;
        bool fits;
    } cases[] = {
        {0, 8, 8, true},
        {3, 80, 80, true},
        {4, 80, 80, false},  // one entry more than the buffer holds
        {3, 56, 80, false},  // more entries than the firmware's own length
        {0xFFFFFFFFu, 0xFFFFFFFFu, 80, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> b(c.bufferLength < 32 ? 32 : c.bufferLength, 0);
        _CV_PD_LIST* list = reinterpret_cast<_CV_PD_LIST*>(b.data());
        list->count = c.count;
        list->size = c.size;
        EXPECT_EQ(TdxData::pdListFits(list, c.bufferLength), c.fits) << c.count << " entries";
    }
}

TEST(TdxListLength, TargetIdCountMustFitTheData) {
    std::vector<std::uint8_t> b(36, 0);
    _CV_LD_TARGETID_LIST* list = reinterpret_cast<_CV_LD_TARGETID_LIST*>(b.data());
    list->count = 25;
    EXPECT_TRUE(TdxData::targetIdListFits(list, 36));
    list->count = 26;
    EXPECT_FALSE(TdxData::targetIdListFits(list, 36));
}

}  // namespace
