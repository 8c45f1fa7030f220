// The event-log file's block of one event record, in-process: the time
// line in a zone with summer time, the argument kinds with edges of their
// own, and a write that fails. (Every kind in its whole block: the golden
// files of EventLogCliTest.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "AdpEventLogCp.h"
#include "FileIO.h"
#include "_CV_EVT_ARGS.h"
#include "_CV_EVT_DETAIL.h"

namespace {

// Seconds from 2000-01-01 00:00:00 to the given date and time, counted as
// the controller counts them (every day 86400 seconds).
std::uint32_t stamp(int year, int month, int day, int hour) {
    std::tm t;
    std::memset(&t, 0, sizeof t);
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    return static_cast<std::uint32_t>(timegm(&t) - 946684800);
}

class EventDetail : public testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/event-detail-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (hadTz_) savedTz_ = tz;
        zone("CET-1CEST,M3.5.0,M10.5.0/3");
    }
    void TearDown() override {
        std::remove(path().c_str());
        ::rmdir(dir_.c_str());
        if (hadTz_)
            ::setenv("TZ", savedTz_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    static void zone(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    std::string path() const { return dir_ + "/event.txt"; }

    // The block of `e`, and the renderer's result.
    std::string render(const _CV_EVT_DETAIL& e, int* result = nullptr) {
        FileHandle* f = FileIO::getInstance()->fopen(path().c_str(), "w");
        EXPECT_NE(f, nullptr);
        const int r = AdpEventLogCp::printEventDetail(&e, f);
        FileIO::getInstance()->fclose(f);
        if (result != nullptr) *result = r;
        std::ifstream in(path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static _CV_EVT_DETAIL record(std::uint32_t time, std::uint8_t argType) {
        _CV_EVT_DETAIL e;
        std::memset(&e, 0, sizeof e);
        e.seqNum = 0x2A;
        e.timeStamp = time;
        e.code = 0x3F;
        e.locale = 1;
        e.eventClass = -2;
        e.argType = argType;
        std::strcpy(e.description, "What happened");
        return e;
    }
    static _CV_EVT_ARGS& args(_CV_EVT_DETAIL& e) { return *reinterpret_cast<_CV_EVT_ARGS*>(e.args); }

    // The block's lines up to its argument lines.
    static std::string head(const char* timeLine) {
        return std::string("\n\nseqNum: 0x0000002a\n") + timeLine +
               "Code: 0x0000003f\nClass: -2\nLocale: 0x01\nEvent Description: What happened\nEvent Data:\n"
               "===========\n";
    }

private:
    std::string dir_;
    std::string savedTz_;
    bool hadTz_ = false;
};

// The controller counts local standard time: a summer stamp is taken back
// by the zone's daylight-saving hour, a winter one stands.
TEST_F(EventDetail, TimesAreLocalStandardTime) {
    EXPECT_EQ(AdpEventLogCp::CalcdstInSec(), 3600);
    struct Case {
        const char* what;
        std::uint32_t time;
        const char* line;
    } cases[] = {
        {"the controller's epoch", 0, "Time: Sat Jan  1 00:00:00 2000\n\n"},
        {"winter", stamp(2026, 1, 15, 10), "Time: Thu Jan 15 10:00:00 2026\n\n"},
        {"summer", stamp(2026, 7, 15, 10), "Time: Wed Jul 15 10:00:00 2026\n\n"},
        {"seconds since the start", 0xFF00012Cu, "Seconds since last reboot: 300\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(render(record(k.time, 14)), head(k.line));
    }
    // Without the correction the summer stamp would read an hour later.
    std::tm base;
    std::memset(&base, 0, sizeof base);
    base.tm_year = 100;
    base.tm_mday = 1;
    const std::time_t plain = std::mktime(&base) + stamp(2026, 7, 15, 10);
    EXPECT_EQ(std::localtime(&plain)->tm_hour, 11);

    // A zone without summer time never corrects.
    zone("UTC0");
    EXPECT_EQ(render(record(stamp(2026, 7, 15, 10), 14)), head("Time: Wed Jul 15 10:00:00 2026\n\n"));
}

TEST_F(EventDetail, ArgumentKindsWithEdgesOfTheirOwn) {
    const std::string head0 = head("Time: Sat Jan  1 00:00:00 2000\n\n");
    struct Case {
        const char* what;
        std::uint8_t argType;
        void (*fill)(_CV_EVT_ARGS& a);
        const char* lines;
    } cases[] = {
        {"kind 14 writes nothing", 14, nullptr, ""},
        {"kind 7", 7, nullptr, "None\n"},
        {"kind 30", 30, nullptr, "None\n"},
        {"kind 33", 33, nullptr, "None\n"},
        {"a kind to come", 200, nullptr, "None\n"},
        {"a spare for no array", 22, [](_CV_EVT_ARGS& a) { a.pdSpare.spare.spareType = _CV_SPARE::kIsRevertible; },
         "Device ID: 0\nEnclosure Index: 0\nSlot Number: 0\nSpare Type:  Revertible \nArrays Dedicated to:\n"},
        // The record names 16 arrays at most; a larger count reads no further.
        {"a spare whose count passes its arrays", 22,
         [](_CV_EVT_ARGS& a) {
             a.pdSpare.spare.arrayCount = 200;
             for (int k = 0; k < 16; ++k) a.pdSpare.spare.arrayRef[k] = static_cast<std::uint16_t>(k + 1);
         },
         "Device ID: 0\nEnclosure Index: 0\nSlot Number: 0\nSpare Type:   \nArrays Dedicated to:1 2 3 4 5 6 7 8 9 "
         "10 11 12 13 14 15 16 \n"},
        {"block numbers past 32 bits", 26,
         [](_CV_EVT_ARGS& a) {
             a.pdLbaLba.pdLba1 = 0x123456789ull;
             a.pdLbaLba.pdLba2 = 0xFFFFFFFFFFFFFFFFull;
         },
         "Device ID: 0\nEnclosure Index: 0\nSlot Number: 0\nBad LBA     : 4886718345\nRemapped LBA: "
         "18446744073709551615\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        _CV_EVT_DETAIL e = record(0, k.argType);
        if (k.fill != nullptr) k.fill(args(e));
        int result = -1;
        EXPECT_EQ(render(e, &result), head0 + k.lines);
        EXPECT_EQ(result, 0);
    }
}

TEST_F(EventDetail, ADescriptionWithoutItsEndIsCut) {
    _CV_EVT_DETAIL e = record(0xFF000000u, 0);
    std::memset(e.description, 'D', sizeof e.description);
    const std::string out = render(e);
    EXPECT_NE(out.find("Event Description: " + std::string(127, 'D') + "\n"), std::string::npos);
}

TEST_F(EventDetail, AFailedWriteEndsTheBlock) {
    std::ofstream(path()) << "";
    FileHandle* f = FileIO::getInstance()->fopen(path().c_str(), "r");
    ASSERT_NE(f, nullptr);
    _CV_EVT_DETAIL e = record(0, 10);
    EXPECT_EQ(AdpEventLogCp::printEventDetail(&e, f), -1);
    FileIO::getInstance()->fclose(f);
}

}  // namespace
