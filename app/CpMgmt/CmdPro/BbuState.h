// The state of a battery backup unit as the controller's battery status
// record tells it, and the names its reports give: one rule for every
// report that shows the battery (the battery command, the summary, the
// diagnostic report).
//
// Which status flags count depends on the battery type: a flag that the
// type does not report as a fault (a learn cycle of a BBU pack, say) leaves
// it Optimal. Once a relevant flag is set, the first rule that matches the
// whole status word decides.
#ifndef BBUSTATE_H
#define BBUSTATE_H

#include <cstdint>
#include <string>

#include "_CV_BBU_DESIGN_INFO.h"
#include "_CV_BBU_STATUS.h"

class BbuState {
public:
    enum State {
        kMissing,
        kOptimal,
        kFailed,
        kLearning,
        kNeedsManualLearn,      // degraded: a manual learn is required
        kNeedsFirmware,         // degraded: the battery firmware must be updated
        kAboutToFail,           // degraded: the pack is about to fail
        kCharging,              // degraded while charging
        kCommunicationFailure,  // degraded: the controller cannot talk to it
        kUnknown
    };

    // The state of the battery `status` describes; `batteryPresent` is the
    // controller's own word on its battery hardware.
    static State decide(const _CV_BBU_STATUS& status, bool batteryPresent);
    // The status flags that can make a battery of this type other than
    // Optimal.
    static std::uint32_t relevantFlags(std::uint8_t batteryType);
    // The report line of a state ("Battery State: ...", ending in a line
    // end).
    static const char* line(State state);

    // The battery's name: the type's own name, or the design record's
    // device name (at most 8 characters) for a Kelvra08 of another sub-type
    // and for every type after it.
    static std::string typeName(const _CV_BBU_STATUS& status, const _CV_BBU_DESIGN_INFO& design);
};

#endif
