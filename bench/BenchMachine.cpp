/*
 * Builds the state text of a benchmark machine, one controller at a time, in a single
 * StateBuilder. Device, enclosure and array numbers restart on each controller; only the SAS
 * address and serial number run on across them.
 */
#include "BenchMachine.h"

#include <cstdint>
#include <vector>

#include "CliHarness.h"

namespace bench {

std::string machineOf(unsigned drives) {
    clitest::StateBuilder b;
    // The c == 0 test gives a machine of 0 drives one empty controller.
    for (unsigned c = 0; c * kDrivesPerController < drives || c == 0; ++c) {
        const unsigned first = c * kDrivesPerController;
        const unsigned count = drives - first < kDrivesPerController ? drives - first : kDrivesPerController;
        b.controller(c);
        // Rounds up: 25 drives need 2 enclosures.
        const unsigned enclosures = (count + kSlotsPerEnclosure - 1) / kSlotsPerEnclosure;
        for (unsigned e = 0; e < enclosures; ++e) {
            b.enclosure(static_cast<std::uint16_t>(240 + e), kSlotsPerEnclosure);
        }
        // Each division truncates: 12 drives give 48 / 5 = 9, then 9 / 4 = 2 arrays, so drives 0-7
        // are online, 8 is the spare and 9-11 stay unconfigured.
        const unsigned arrays = count * 4 / 5 / 4;
        for (unsigned d = 0; d < count; ++d) {
            const bool sata = d % 3 == 2;
            const char* state = d < arrays * 4 ? "online" : (d == arrays * 4 ? "hotspare" : "unconfigured-good");
            b.drive(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(240 + d / kSlotsPerEnclosure),
                    static_cast<std::uint8_t>(d % kSlotsPerEnclosure), sata ? "SATA" : "SAS", sata ? "SSD" : "HDD",
                    1172123568, state,
                    {{"sasAddr", 0x3000000000100000ull + first + d}, {"serial", "BENCH" + std::to_string(first + d)}});
        }
        for (unsigned a = 0; a < arrays; ++a) {
            const std::uint16_t m = static_cast<std::uint16_t>(a * 4);
            b.array(static_cast<std::uint16_t>(a),
                    {m, static_cast<std::uint16_t>(m + 1), static_cast<std::uint16_t>(m + 2),
                     static_cast<std::uint16_t>(m + 3)});
            b.logicalDrive(static_cast<std::uint8_t>(a), 5, static_cast<std::uint16_t>(a), "LD" + std::to_string(a));
        }
        // This must name the same drive that the loop above marked "hotspare"; a controller
        // without drives gets none.
        if (arrays * 4 < count) {
            b.spare(static_cast<std::uint16_t>(arrays * 4));
        }
    }
    return b.text();
}

}  // namespace bench
