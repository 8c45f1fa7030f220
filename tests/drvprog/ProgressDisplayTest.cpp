// The live progress display of the Solaris build, run over a test terminal
// that records what the display does to the screen (start, clear, refresh,
// pauses, stop) among what it prints, with progress records given by the
// test. The transcripts are golden files in golden/display-*.txt.
//
// BREVANT_WRITE_GOLDEN=1 writes the transcripts as new golden files
// (clitest::GoldenFile).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "PdProgressDisplay.h"
#include "ProgressTerminal.h"
#include "ScreenCapture.h"

namespace {

class TestTerminal : public ProgressTerminal {
public:
    // keys: the key waiting in each cycle that has one.
    explicit TestTerminal(std::map<unsigned, int> keys) : keys_(std::move(keys)) {}

    void start() override { note("[start]\n"); }
    void clearScreen() override { note("[clear]\n"); }
    bool keyWaiting() override {
        flush();
        return keys_.count(cycle_) != 0;
    }
    int readKey() override {
        note("[key]\n");
        return keys_[cycle_];
    }
    void refresh() override { note("[refresh]\n"); }
    void draw(const char* text) override { note(text); }
    void pause(unsigned seconds) override {
        note("[pause " + std::to_string(seconds) + "]\n");
        ++cycle_;
    }
    void stop() override { note("[stop]\n"); }

    std::string transcript() {
        flush();
        return out_;
    }

private:
    void flush() { out_ += capture_.take(); }
    void note(const std::string& text) {
        flush();
        out_ += text;
    }

    ScreenCapture capture_;
    std::map<unsigned, int> keys_;
    unsigned cycle_ = 0;
    std::string out_;
};

// One drive's answers to the refresh reads, in order (the last repeats): a
// status, and the active and pause bits with the progress word.
struct Answer {
    int status;
    std::uint32_t active;
    std::uint16_t progress;
    std::uint16_t elapsed;
};

_PD_PROGRESS record(PdProgressBar::Variant v, const Answer& a) {
    _PD_PROGRESS r;
    std::memset(&r, 0, sizeof r);
    r.active = a.active;
    _CV_PROGRESS& word = v == PdProgressBar::kClear ? r.clear : r.rbld;
    word.progress = a.progress;
    word.elapsedSecs = a.elapsed;
    return r;
}

struct DisplayCase {
    const char* golden;
    PdProgressBar::Variant variant;
    std::vector<PdProgressDisplay::Address> drives;
    std::vector<std::vector<Answer>> answers;  // per drive
    std::map<unsigned, int> keys;
    int result;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.golden; }

const std::uint32_t kRbld = _CV_PD_PROGRESS::kRbld;
const std::uint32_t kCopy = _CV_PD_PROGRESS::kCopyBack;
const std::uint32_t kClr = _CV_PD_PROGRESS::kClear;

const DisplayCase kDisplays[] = {
    // Two rebuilds; another key is passed over, ESC ends the display
    // after the lines of its cycle.
    {"display-rebuild-esc.txt",
     PdProgressBar::kRebuild,
     {{252, 1}, {0xFFFF, 4}},
     {{{0, kRbld, 3277, 3725}}, {{0, kRbld, 32768, 59}}},
     {{1, 'q'}, {2, 27}},
     0},
    // Both end by the refresh of cycle 15: the display ends there, each
    // shown at 100 with its time kept.
    {"display-rebuild-ends.txt",
     PdProgressBar::kRebuild,
     {{252, 1}, {252, 2}},
     {{{0, kRbld, 60000, 10}, {0, 0, 0, 0}}, {{0, kRbld, 0, 0}, {0, 0, 0, 0}}},
     {},
     0},
    // A read that fails shows ERROR until a later refresh succeeds; the
    // result is the status of the last read.
    {"display-copyback-error.txt",
     PdProgressBar::kCopyBack,
     {{252, 6}},
     {{{0, kCopy, 0, 5}, {3, 0, 0, 0}}},
     {{16, 27}},
     3},
    // A clear whose word reads 0 after the first refresh shows 100.
    {"display-clear-zero.txt", PdProgressBar::kClear, {{252, 7}}, {{{0, kClr, 0, 0}, {0, kClr, 0, 30}}}, {{15, 27}}, 0},
};

const clitest::GoldenFile kGolden(BREVANT_DRVPROG_DIR);

class ProgressDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ProgressDisplay, Transcript) {
    const DisplayCase& c = GetParam();
    std::vector<std::size_t> reads(c.drives.size(), 0);
    PdProgressDisplay::Reader read = [&](std::size_t i, _PD_PROGRESS* r) {
        const std::vector<Answer>& list = c.answers[i];
        const Answer& a = list[std::min(reads[i]++, list.size() - 1)];
        if (a.status == 0) *r = record(c.variant, a);
        return a.status;
    };
    std::string transcript;
    int result = 0;
    {
        TestTerminal terminal(c.keys);
        result = PdProgressDisplay::run(c.variant, c.drives, read, terminal);
        transcript = terminal.transcript();
    }
    EXPECT_EQ(result, c.result);
    kGolden.expect(transcript, std::string("golden/") + c.golden);
}

INSTANTIATE_TEST_SUITE_P(Golden, ProgressDisplay, ::testing::ValuesIn(kDisplays),
                         [](const ::testing::TestParamInfo<DisplayCase>& info) {
                             std::string n;
                             for (const char* p = info.param.golden; *p && *p != '.'; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

}  // namespace
