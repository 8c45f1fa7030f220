// The words the drive descriptions show for the firmware's codes: drive
// interface, link and device speed, and firmware state with power state.
#ifndef PDCODETEXTS_H
#define PDCODETEXTS_H

#include <cstdint>

class PdCodeTexts {
public:
    // "Parallel SCSI", "SAS", "SATA", "FC", otherwise "Unknown".
    static const char* interfaceText(std::uint8_t code);
    // "1.5Gb/s \n" ... "12.0Gb/s \n", otherwise "Unknown \n".
    static const char* speedText(std::uint8_t code);
    // "Online, Spun Up", "Unconfigured(bad)", ..., otherwise "Unknown".
    static const char* stateText(std::uint16_t state, std::uint8_t powerState);
};

#endif
