// The battery state of a status record: which flags count for each battery
// type, and the order of the rules once one does.
#include <gtest/gtest.h>

#include <cstring>

#include "BbuState.h"

namespace {

typedef _CV_BBU_STATUS S;

// Enumerators of FwStatusBit are bit positions, so each is shifted into a mask before the cases OR
// several into one fwStatus.
constexpr std::uint32_t f(S::FwStatusBit b) { return 1u << b; }

// Fields other than the type and the flags are zeroed, so a case's result can come from nothing
// else in the record.
_CV_BBU_STATUS statusOf(std::uint8_t type, std::uint32_t fwStatus) {
    _CV_BBU_STATUS s;
    std::memset(&s, 0, sizeof s);
    s.batteryType = type;
    s.fwStatus = fwStatus;
    return s;
}

}  // namespace

// Rows differing in type or in one extra flag pin the order of the rules. replacePack gives
// kFailed for type 2, but together with learnCycleRequested on type 1 it gives kNeedsManualLearn.
// Likewise voltageLow is a failure on an idle type 5, yet kUnknown on type 1 while chargeActive is
// set.
TEST(BbuState, FlagsCountByBatteryTypeAndTheFirstRuleDecides) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::uint32_t fwStatus;
        bool present;
        BbuState::State state;
    } cases[] = {
        {"no battery type", 0, 0, true, BbuState::kMissing},
        {"pack missing", 2, f(S::packMissing), true, BbuState::kMissing},
        {"no battery hardware", 2, 0, false, BbuState::kMissing},
        {"nothing set", 1, 0, true, BbuState::kOptimal},
        {"Plinth Legacy: no flag counts", 3, f(S::voltageLow) | f(S::replacePack), true, BbuState::kOptimal},
        {"a type after the module: no flag counts", 9, f(S::replacePack), true, BbuState::kOptimal},
        {"BBU: a learn cycle does not count", 2, f(S::learnCycleActive), true, BbuState::kOptimal},
        {"Kelvra learning", 1, f(S::learnCycleActive), true, BbuState::kLearning},
        {"Kelvra-R3 learning transparently", 4, f(S::learnCycleActive) | f(S::transparentLearn), true,
         BbuState::kOptimal},
        {"replace the pack", 2, f(S::replacePack), true, BbuState::kFailed},
        {"replace the pack after a learn", 1, f(S::replacePack) | f(S::learnCycleRequested), true,
         BbuState::kNeedsManualLearn},
        {"no space to offload", 6, f(S::noSpace), true, BbuState::kFailed},
        {"voltage low while idle", 5, f(S::voltageLow), true, BbuState::kFailed},
        {"voltage low while charging", 1, f(S::voltageLow) | f(S::chargeActive), true, BbuState::kUnknown},
        {"module firmware to update", 6, f(S::microcodeUpdateReqd), true, BbuState::kNeedsFirmware},
        {"Kelvra08: firmware update flag alone does not count", 5, f(S::microcodeUpdateReqd), true, BbuState::kOptimal},
        {"about to fail", 1, f(S::remainingCapacityLow) | f(S::predictiveFailure), true, BbuState::kAboutToFail},
        {"charging with little capacity", 2, f(S::remainingCapacityLow) | f(S::chargeActive), true,
         BbuState::kCharging},
        {"module without a word to the controller", 6, f(S::i2cErrorsDetected), true, BbuState::kCommunicationFailure},
        {"Kelvra discharging, nothing else", 1, f(S::dischargeActive), true, BbuState::kUnknown},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Presence is an argument of its own, not read from the record: type 2 with no flag set is
        // still kMissing when present is false.
        EXPECT_EQ(BbuState::decide(statusOf(k.type, k.fwStatus), k.present), k.state);
    }
}

// Type 5 is where the subtype matters: 0 gives the fixed name, 1 the device name from the design
// record. Types 6 and 200 take the device name too, so an unknown type still gets a name.
TEST(BbuState, TypeNames) {
    _CV_BBU_DESIGN_INFO design;
    std::memset(&design, 0, sizeof design);
    std::memcpy(design.deviceName, "ABCDEFGH", 8);  // all eight characters, no terminator
    struct Case {
        std::uint8_t type;
        std::uint8_t subType;
        const char* name;
    } cases[] = {
        {0, 0, "No Battery"}, {1, 0, "Kelvra"},   {2, 1, "BBU"},      {3, 0, "Plinth Legacy"}, {4, 0, "Kelvra-R3"},
        {5, 0, "Kelvra08"},   {5, 1, "ABCDEFGH"}, {6, 0, "ABCDEFGH"}, {200, 0, "ABCDEFGH"},
    };
    for (const Case& k : cases) {
        _CV_BBU_STATUS s = statusOf(k.type, 0);
        s.subType = k.subType;
        // The casts make the message show numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(BbuState::typeName(s, design), k.name) << int(k.type) << "/" << int(k.subType);
    }
}
