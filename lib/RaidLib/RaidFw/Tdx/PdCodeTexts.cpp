#include "PdCodeTexts.h"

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

const char* PdCodeTexts::stateText(std::uint16_t state, std::uint8_t powerState) {
    switch (state) {
        case 0x00:
            return byPower(powerState, "Unconfigured(good), Spun Up", "Unconfigured(good), Transition",
                           "Unconfigured(good), Spun down");
        case 0x01:
            return "Unconfigured(bad)";
        case 0x02:
            return byPower(powerState, "Hotspare, Spun Up", "Hotspare, Transition", "Hotspare, Spun down");
        case 0x10:
            return "Offline";
        case 0x11:
            return "Failed";
        case 0x14:
            return "Rebuild";
        case 0x18:
            return byPower(powerState, "Online, Spun Up", "Online, Transition", "Online, Spun down");
        case 0x20:
            return "Copyback";
        case 0x40:
            return "JBOD";
        case 0x80:
            return "UnConfigured - shielded";
        case 0x82:
            return "Hot Spare - shielded";
        case 0x90:
            return "Configured - shielded";
        default:
            return "Unknown";
    }
}
