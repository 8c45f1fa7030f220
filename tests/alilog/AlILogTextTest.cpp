// The text forms of the diagnostic report (event times, RAID levels,
// redundant space, sizes, OEM model names) and the terminal log's walk over
// hand-made chunks, including firmware counts that are not to be believed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AdpAlIInLogCp.h"
#include "TermLogWalk.h"

namespace {

TEST(AlILogText, EventTimes) {
    struct Row {
        std::uint32_t stamp;
        const char* text;
    };
    const Row rows[] = {
        {0, "00-01-01,00:00:00 "},         {383832000, "12-02-29,12:00:00 "},  // a leap day
        {410227200, "12-12-31,00:00:00 "},                                     // the last day of a leap year
        {0xFF000E10u, "0:1:0 "},                                               // an hour after the controller started
        {0xFF000000u | 90061u, "1:1:1 "},  {0xFFFFFFFFu, "194:4:20 "},        {0xFEFFFFFFu, "135-07-28,02:07:59 "},
    };
    for (const Row& r : rows) {
        char text[100] = {0};
        EXPECT_EQ(AdpAlIInLogCp::InterpretTimeFormat(r.stamp, text, sizeof text), 0);
        EXPECT_STREQ(text, r.text) << r.stamp;
    }
    EXPECT_EQ(AdpAlIInLogCp::isLeap(2000), 1);
    EXPECT_EQ(AdpAlIInLogCp::isLeap(2100), 0);
    EXPECT_EQ(AdpAlIInLogCp::isLeap(2012), 1);
    EXPECT_EQ(AdpAlIInLogCp::isLeap(2013), 0);
}

TEST(AlILogText, RaidLevels) {
    struct Row {
        std::uint32_t bits;
        const char* text;
    };
    const Row rows[] = {
        {0, "00"},
        {1u << 9, "NONE"},
        {(1u << 0) | (1u << 1) | (1u << 5) | (1u << 9), "0 1 10"},
        {0xFFFu, "0 1 5 1E 6 10 50 60 PRL 11 PRL 11 with spanning SRL 3 supported"},
    };
    for (const Row& r : rows) EXPECT_EQ(AdpAlIInLogCp::raidLevelText(r.bits), r.text) << r.bits;
}

TEST(AlILogText, RedundantSpaceNeverDividesByZero) {
    struct Row {
        std::uint8_t prl;
        std::uint64_t size;
        std::uint8_t drives;
        std::uint8_t spans;
        std::uint64_t blocks;
    };
    const Row rows[] = {
        {0, 1000, 2, 1, 0},       {1, 1000, 2, 2, 1000},        // RAID 10: the mirrored half of the spans together
        {0x11, 1000, 2, 1, 1000}, {5, 2097152, 3, 1, 1048576},  // 512 MB of 512-byte blocks
        {5, 1000, 1, 1, 0},       {5, 1000, 0, 1, 0},
        {6, 3000, 5, 2, 2000},  // RAID 60: two drives' share of each span
        {5, 4000, 3, 2, 2000},  // RAID 50: one drive's share of each span
        {6, 3000, 2, 1, 0},       {6, 3000, 1, 1, 0},
        {7, 1000, 3, 1, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(AdpAlIInLogCp::redundantBlocks(r.prl, r.size, r.drives), r.blocks) << int(r.prl);
    }
    EXPECT_EQ(AdpAlIInLogCp::sizeInMb(1048576, 512), 512u);
    EXPECT_EQ(AdpAlIInLogCp::sizeInMb(2000000, 0), 976u);
    EXPECT_EQ(AdpAlIInLogCp::sizeInMb(1000000, 4096), 3906u);
}

TEST(AlILogText, OemModelNames) {
    EXPECT_EQ(AdpAlIInLogCp::oemModelName(0xEC5A), nullptr);
    EXPECT_STREQ(AdpAlIInLogCp::oemModelName(0xEC61), "Quorvel RS-410 Integrated");
    EXPECT_STREQ(AdpAlIInLogCp::oemModelName(0xEC62), "Quorvel RS-420 Adapter");
    EXPECT_STREQ(AdpAlIInLogCp::oemModelName(0xEC63), "Quorvel RS-420 Adapter");
    EXPECT_STREQ(AdpAlIInLogCp::oemModelName(0xEC65), "Quorvel RS-820 Adapter");
    EXPECT_EQ(AdpAlIInLogCp::oemModelName(0xEC66), nullptr);
}

// A terminal log played back chunk by chunk: the counts each read answers
// (or a status), and the offsets the walk asked for.
struct Playback {
    std::vector<std::uint32_t> counts;
    int failAt = -1;
    std::vector<std::uint32_t> offsets;
    std::uint32_t calls = 0;
};

int playChunk(void* context, std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) {
    Playback* p = static_cast<Playback*>(context);
    EXPECT_EQ(length, TermLogWalk::kAskLength);
    p->offsets.push_back(offset);
    const std::uint32_t call = p->calls++;
    if (static_cast<int>(call) == p->failAt) return 3;
    // Past the played counts the last one repeats, as a firmware that never
    // ends would answer.
    const bool played = call < p->counts.size();
    const std::uint32_t count = played ? p->counts[call] : p->counts.back();
    std::memcpy(buffer + 4, &count, sizeof count);
    // The played chunks hold text all the way to the end of the reply.
    if (played) std::memset(buffer + TermLogWalk::kTextOffset, 'x', length - TermLogWalk::kTextOffset);
    return 0;
}

TEST(TermLogWalk, FollowsFullChunksAndStopsWhereTheFirmwareCannotBeBelieved) {
    struct Row {
        std::vector<std::uint32_t> counts;
        int failAt;
        int result;
        std::vector<std::uint32_t> offsets;
    };
    const Row rows[] = {
        {{5}, -1, 0, {0}},
        {{1015}, -1, 0, {0}},
        {{1016, 1016, 0}, -1, 0, {0, 1016, 2032}},
        // A count past the chunk's room moves on by one chunk only.
        {{0xFFFFFFF0u, 10}, -1, 0, {0, 1016}},
        {{1016, 1016}, 1, 3, {0, 1016}},
    };
    for (const Row& r : rows) {
        Playback p;
        p.counts = r.counts;
        p.failAt = r.failAt;
        testing::internal::CaptureStdout();
        EXPECT_EQ(TermLogWalk::walk(&playChunk, &p), r.result);
        const std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_EQ(p.offsets, r.offsets);
        // Each chunk read shows its text and nothing past it.
        const std::size_t chunks = r.failAt < 0 ? r.offsets.size() : std::size_t(r.failAt);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 'x'), long(chunks * TermLogWalk::kTextLength));
    }
    // A log that never ends stops at the largest a log can be.
    Playback endless;
    endless.counts = {1016};
    testing::internal::CaptureStdout();
    EXPECT_EQ(TermLogWalk::walk(&playChunk, &endless), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_LE(std::uint64_t(endless.offsets.back()) + TermLogWalk::kTextLength, TermLogWalk::kMaxTotal);
    EXPECT_EQ(endless.calls, TermLogWalk::kMaxTotal / TermLogWalk::kTextLength);
}

}  // namespace
