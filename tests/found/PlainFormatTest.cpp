// The plain formats are made exactly as vsnprintf makes them (the count and
// the cut of a text too long for its room included), and every other
// format is left to vsnprintf.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "PlainFormat.h"

namespace {

// What PlainFormat and vsnprintf make of the same arguments in `room`
// bytes: the counts they return and the texts they leave.
struct Both {
    const char* format;
    int ours;
    int theirs;
    std::string oursText;
    std::string theirsText;
};

Both inRoom(std::size_t room, const char* f, ...) {
    Both b{f, 0, 0, {}, {}};
    std::va_list ap;
    va_start(ap, f);
    std::va_list again;
    va_copy(again, ap);
    char ours[512] = {};
    char theirs[512] = {};
    b.ours = PlainFormat::format(ours, room, f, ap);
    va_end(ap);
    b.theirs = std::vsnprintf(theirs, room, f, again);
    va_end(again);
    b.oursText.assign(ours, sizeof ours);
    b.theirsText.assign(theirs, sizeof theirs);
    return b;
}

void expectSame(const Both& b) {
    EXPECT_EQ(b.ours, b.theirs) << b.format;
    EXPECT_EQ(b.oursText, b.theirsText) << b.format;
}

TEST(PlainFormat, MakesWhatVsnprintfMakes) {
    expectSame(inRoom(512, "%s", ""));
    expectSame(inRoom(512, "Slot Number: %d\n", 7));
    expectSame(inRoom(512, "%d %i %d %d", 0, -1, INT_MIN, INT_MAX));
    expectSame(inRoom(512, "%u %u %x %X", 0u, UINT_MAX, 0xBEEFu, 0xBEEFu));
    expectSame(inRoom(512, "%ld %lu %lx", LONG_MIN, ULONG_MAX, 0x1234abcdUL));
    expectSame(inRoom(512, "%lld %llu %llx %llX", LLONG_MIN, ULLONG_MAX, 0x30000000001000bfULL, 0x30000000001000bfULL));
    expectSame(inRoom(512, "%s|%s|%s", "text", "", static_cast<const char*>(nullptr)));
    expectSame(inRoom(512, "%c%c%c", 'a', 0x7F, 0x1B));
    expectSame(inRoom(512, "100%% %s%%", "done"));
    expectSame(inRoom(512, "SAS Address(%d): 0x%llx\n", 1, 0x5000c50012345678ULL));
}

TEST(PlainFormat, CutsAndCountsAsVsnprintf) {
    for (std::size_t room : {0, 1, 2, 5, 12, 13, 14}) {
        SCOPED_TRACE(room);
        expectSame(inRoom(room, "Device Id: %d\n", 12345));
        expectSame(inRoom(room, "%s and %s", "first", "second"));
    }
}

// PlainFormat's answer for `f` with a few whole numbers for arguments.
int plainOnly(const char* f, ...) {
    char buf[64];
    std::va_list ap;
    va_start(ap, f);
    const int n = PlainFormat::format(buf, sizeof buf, f, ap);
    va_end(ap);
    return n;
}

TEST(PlainFormat, LeavesEveryOtherFormatToVsnprintf) {
    for (const char* f : {"%5d", "%-5s", "%05u", "%.2f", "%hd", "%zu", "%p", "%ls", "%lc", "%lld%", "%", "%+d", "% d",
                          "%#x", "%*d", "%n", "%e", "%lf", "%2$d"}) {
        EXPECT_EQ(plainOnly(f, 1, 2, 3), PlainFormat::kOther) << f;
    }
    EXPECT_EQ(plainOnly(nullptr), PlainFormat::kOther);
}

}  // namespace
