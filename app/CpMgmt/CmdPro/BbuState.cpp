/*
 * Turns a battery status record into one state, and a state into its report line. The decision
 * settles a missing battery first, then masks the status word with the flags that count for the
 * battery type, and calls the battery Optimal when none of them is set. After that the whole word
 * is tested, so the order of the tests is the priority of the states.
 */
#include "BbuState.h"

#include "PageWriter.h"

namespace {

// The enumerators are bit positions, not masks: position 3 gives 8.
constexpr std::uint32_t bit(_CV_BBU_STATUS::FwStatusBit b) { return 1u << b; }

bool has(std::uint32_t word, _CV_BBU_STATUS::FwStatusBit b) { return (word & bit(b)) != 0; }

}  // namespace

std::uint32_t BbuState::relevantFlags(std::uint8_t batteryType) {
    typedef _CV_BBU_STATUS S;
    switch (batteryType) {
        case S::kKelvra:
        case S::kKelvraR3:
            return bit(S::packMissing) | bit(S::voltageLow) | bit(S::dischargeActive) | bit(S::learnCycleRequested) |
                   bit(S::learnCycleActive) | bit(S::replacePack) | bit(S::remainingCapacityLow);
        case S::kBbu:
            return bit(S::packMissing) | bit(S::replacePack) | bit(S::remainingCapacityLow);
        case S::kKelvra08:
            return bit(S::packMissing) | bit(S::voltageLow) | bit(S::replacePack) | bit(S::remainingCapacityLow);
        case S::kQvmc:
            return bit(S::packMissing) | bit(S::voltageLow) | bit(S::learnCycleActive) | bit(S::i2cErrorsDetected) |
                   bit(S::remainingCapacityLow) | bit(S::noSpace) | bit(S::microcodeUpdateReqd);
        default:
            // An empty mask makes decide() answer Optimal for a type without a case here, unless
            // the battery is missing.
            return 0;
    }
}

BbuState::State BbuState::decide(const _CV_BBU_STATUS& status, bool batteryPresent) {
    typedef _CV_BBU_STATUS S;
    const std::uint32_t w = status.fwStatus;
    // This must come before the mask test, where a missing battery of a type without relevant
    // flags would come out Optimal.
    if (has(w, S::packMissing) || status.batteryType == S::kNoBattery || !batteryPresent) return kMissing;
    // The mask only decides whether to go on. A kBbu pack with just learnCycleActive is Optimal,
    // but with remainingCapacityLow as well it passes here and ends as kLearning, if
    // transparentLearn is clear.
    if ((w & relevantFlags(status.batteryType)) == 0) return kOptimal;
    if (has(w, S::replacePack) && !has(w, S::learnCycleRequested)) return kFailed;
    if (has(w, S::noSpace)) return kFailed;
    // Low voltage is a failure only outside a learn cycle and a charge; with chargeActive and
    // remainingCapacityLow also set, and no earlier match, the state is kCharging.
    if (!has(w, S::learnCycleActive) && !has(w, S::chargeActive) && has(w, S::voltageLow)) return kFailed;
    if (has(w, S::learnCycleActive)) return has(w, S::transparentLearn) ? kOptimal : kLearning;
    if (has(w, S::learnCycleRequested)) return kNeedsManualLearn;
    if (has(w, S::microcodeUpdateReqd)) return kNeedsFirmware;
    if (has(w, S::predictiveFailure)) return kAboutToFail;
    if (has(w, S::chargeActive) && has(w, S::remainingCapacityLow)) return kCharging;
    if (has(w, S::i2cErrorsDetected)) return kCommunicationFailure;
    // Reached, for example, by a kBbu pack whose only flag is remainingCapacityLow.
    return kUnknown;
}

const char* BbuState::line(State state) {
    switch (state) {
        case kMissing:
            return "Battery State: Missing\n";
        case kOptimal:
            return "Battery State: Optimal\n";
        case kFailed:
            return "Battery State: Failed\n";
        case kLearning:
            return "Battery State: Learning\n";
        case kNeedsManualLearn:
            return "Battery State: Degraded(Need Attention) \n\t\tA manual learn is required.\n";
        case kNeedsFirmware:
            return "Battery State: Degraded(Need Attention) \n\t\tBattery FW is corrupted and needs to be updated.\n";
        case kAboutToFail:
            return "Battery State: Degraded(Need Attention) \n\t\tBattery is about to fail, replace the pack.\t\n";
        case kCharging:
            return "Battery State: Degraded(Charging)\n";
        case kCommunicationFailure:
            return "Battery State: Degraded(Communication Failure)\n";
        case kUnknown:
        default:
            return "Battery State: Unknown\n";
    }
}

std::string BbuState::typeName(const _CV_BBU_STATUS& status, const _CV_BBU_DESIGN_INFO& design) {
    // Indexed by the battery type, so the order must follow the type values, with kKelvra08 as the
    // last index.
    static const char* const kNames[] = {"No Battery", "Kelvra", "BBU", "Plinth Legacy", "Kelvra-R3", "Kelvra08"};
    const std::uint8_t type = status.batteryType;
    if (type < _CV_BBU_STATUS::kKelvra08 || (type == _CV_BBU_STATUS::kKelvra08 && status.subType == 0))
        return kNames[type];
    return PageWriter::text(design.deviceName, sizeof design.deviceName);
}
