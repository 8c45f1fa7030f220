/*
 * Checks the allocation functions and the program's own operator new, both in normal use and when
 * memory runs out. Standard output is captured around the calls, because the message printed on
 * exhaustion is part of the expected behaviour.
 */
#include "OstMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Passed in place of the real allocator, it makes exhaustion happen for a request of just 64
// bytes.
void* failingAlloc(std::size_t) { return nullptr; }

TEST(MemoryTest, ExhaustionPrintsMessageAndReturnsNull) {
    testing::internal::CaptureStdout();
    void* p = ostAllocate(64, &failingAlloc);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "!!! SYSTEM IS OUT OF MEMORY !!!\n");
    EXPECT_EQ(p, nullptr);
}

TEST(MemoryTest, AllocatesAndReleases) {
    testing::internal::CaptureStdout();
    // A request for zero bytes also gives a pointer that is not null and has to be released.
    void* p = ostAllocate(0);
    void* q = ostAllocate(32);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_NE(p, q);
    ostRelease(p);
    ostRelease(q);
    ostRelease(nullptr);
}

#if !defined(__SANITIZE_ADDRESS__)
// Sizes no heap can satisfy (outside sanitizer builds, where the program's
// own allocation functions are in place).
std::size_t hugeSize() {
    // volatile keeps the compiler from knowing the size and judging the allocation at compile
    // time.
    static volatile std::size_t size = static_cast<std::size_t>(-1) / 2;
    return size;
}

TEST(MemoryTest, NothrowNewReturnsNullAfterMessage) {
    testing::internal::CaptureStdout();
    char* p = new (std::nothrow) char[hugeSize()];
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "!!! SYSTEM IS OUT OF MEMORY !!!\n");
    EXPECT_EQ(p, nullptr);
}

TEST(MemoryDeathTest, PlainNewEndsTheRunWithStatusOne) {
    // The threadsafe style runs the test binary anew for the child process, so the exit is not
    // affected by threads of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            char* p = new char[hugeSize()];
            p[0] = 1;
        },
        ::testing::ExitedWithCode(1), "");
}
#endif

}  // namespace
