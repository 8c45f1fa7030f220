// Rules of the logical drives' cache and power-saving policies that the
// property write and the configuration add share
// (SimLdPropertyCommands.cpp).
#ifndef SIMLDPOLICY_H
#define SIMLDPOLICY_H

#include <cstdint>

#include "SimModel.h"

namespace tarnsim {

// The policy the controller runs with after a properties write: the
// record's current policy with every bit the default policy changed taken
// from the new default at once; write-back newly asked for waits while the
// battery cannot back it, unless the write cache is to be kept with a bad
// battery.
std::uint8_t currentCachePolicy(const SimController& c, std::uint8_t oldDefault, std::uint8_t newDefault,
                                std::uint8_t current);
// The policy a new logical drive runs with: its default, write back
// waiting as above.
inline std::uint8_t newLdCachePolicy(const SimController& c, std::uint8_t policy) {
    return currentCachePolicy(c, static_cast<std::uint8_t>(~policy), policy, policy);
}
// Power-saving policy codes the controller knows.
bool knownPowerPolicy(std::uint8_t code);

}  // namespace tarnsim

#endif
