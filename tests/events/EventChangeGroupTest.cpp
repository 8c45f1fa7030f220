// The event log's clear and the event capture's settings change the
// controller: run at once they take turns and keep each other's change, and
// one placed right before another's write finds the controller busy.
#include <gtest/gtest.h>

#include "ChangeGroups.h"
#include "CliHarness.h"

#ifdef BREVANT_LINUX

namespace {

// The capture's setting changes are logged too: the clear's event comes
// after none, one or both of them.
TEST(EventChanges, ClearAndCaptureSettingsKeepEachOthersChange) {
    const locktest::Group group{[](const clitest::CliRun&) { return clitest::CliRun().state(); },
                                {{{"-AdpAEC", "-Start", "-NumEvents", "100"}, "/eventCapture/numEvents", 100},
                                 {{"-AdpAEC", "-Filter", "6", "-Group", "0"}, "/eventCapture/filterMaskHost", 6},
                                 {{"-AdpEventLog", "-Clear"}, "/eventLog/clearSeqNum", {5, 6, 7}, 0, true}},
                                {}};
    locktest::expectRunAtOnceKeepsEveryChange(group);
    locktest::expectRunBetweenWaitsItsTurn(group);
}

}  // namespace

#endif
