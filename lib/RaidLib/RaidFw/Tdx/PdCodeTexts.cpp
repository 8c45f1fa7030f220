/*
 * Turns the firmware's numeric drive codes into fixed English words by switch lookups. Nothing is
 * stored and no call fails: a code without a case gets the Unknown text. The returned pointers are
 * string literals, valid for the whole run and not to be freed. For three of the states stateText
 * hands the power state to byPower, which picks one of three variants.
 */
#include "PdCodeTexts.h"

#include "_CV_PD_STATE.h"

namespace {

// The three power variants of the states that show one: spun up (0), in
// transition (255), spun down (anything else).
const char* byPower(std::uint8_t power, const char* up, const char* transition, const char* down) {
    if (power == 0) {
        return up;
    }
    return power == 255 ? transition : down;
}

}  // namespace

const char* PdCodeTexts::interfaceText(std::uint8_t code) {
    switch (code) {
        case 1:
            return "Parallel SCSI";
        case 2:
            return "SAS";
        case 3:
            return "SATA";
        case 4:
            return "FC";
        default:
            return "Unknown";
    }
}

// Each text, the default one included, carries its own trailing space and line end, so a caller
// that joins texts must not add another.
const char* PdCodeTexts::speedText(std::uint8_t code) {
    switch (code) {
        case 1:
            return "1.5Gb/s \n";
        case 2:
            return "3.0Gb/s \n";
        case 3:
            return "6.0Gb/s \n";
        case 4:
            return "12.0Gb/s \n";
        default:
            return "Unknown \n";
    }
}

// powerState counts only for unconfigured good, hot spare and online. Online with 0 gives "Online,
// Spun Up", with 255 "Online, Transition" and with 1 "Online, Spun down".
const char* PdCodeTexts::stateText(std::uint16_t state, std::uint8_t powerState) {
    switch (state) {
        case kPdUnconfiguredGood:
            return byPower(powerState, "Unconfigured(good), Spun Up", "Unconfigured(good), Transition",
                           "Unconfigured(good), Spun down");
        case kPdUnconfiguredBad:
            return "Unconfigured(bad)";
        case kPdHotSpare:
            return byPower(powerState, "Hotspare, Spun Up", "Hotspare, Transition", "Hotspare, Spun down");
        case kPdOffline:
            return "Offline";
        case kPdFailed:
            return "Failed";
        case kPdRebuild:
            return "Rebuild";
        case kPdOnline:
            return byPower(powerState, "Online, Spun Up", "Online, Transition", "Online, Spun down");
        case kPdCopyback:
            return "Copyback";
        case kPdJbod:
            return "JBOD";
        case kPdUnconfiguredShielded:
            return "UnConfigured - shielded";
        case kPdHotSpareShielded:
            return "Hot Spare - shielded";
        case kPdConfiguredShielded:
            return "Configured - shielded";
        default:
            return "Unknown";
    }
}
