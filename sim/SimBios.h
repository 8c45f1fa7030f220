// What other families read of the BIOS data (SimBios.cpp).
#ifndef SIMBIOS_H
#define SIMBIOS_H

#include <cstdint>

#include "SimModel.h"

namespace tarnsim {

// The BIOS data's EKMStatus byte as the controller reports it: bit 0 an
// external key management client runs on the host, bit 4 a boot agent
// fetches the key when the machine starts.
std::uint8_t simBiosEkmStatus(const SimController& c);

}  // namespace tarnsim

#endif
