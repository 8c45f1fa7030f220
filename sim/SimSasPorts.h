// The controller's SAS connectors and PHYs (SimSasCommands.cpp,
// SimPhyCommands.cpp). Connectors and PHYs follow from the controller's
// `ports`, four PHYs per connector.
//
// State file, in each controller's object:
// - `muxModes`, always written: the modes of the multiplexed connectors, at
//   most 4 (1 internal, 2 external, 3 auto, 0 no multiplexer).
// - `phyLinkSpeeds`, written when set: the link-speed limit of each PHY,
//   codes 0, 1, 2, 4, 8, at most 16 PHYs; PHYs past the list: no limit.
// - `phyCounters`, written when set: per PHY, at most 16, `invalidDword`,
//   `runningDisparity`, `lossDwordSync`, `phyResetProblem` (SAS PHY page 1);
//   PHYs past the list count 4, 2, 1, 0 when something is attached (what the
//   link bring-up leaves), else nothing.
#ifndef SIMSASPORTS_H
#define SIMSASPORTS_H

#include <cstdint>
#include <vector>

#include "SimFamily.h"

namespace tarnsim {

// The link error counters a PHY's SAS core keeps (SAS PHY page 1).
struct SimPhyCounters {
    std::uint32_t invalidDword = 0;
    std::uint32_t runningDisparity = 0;
    std::uint32_t lossDwordSync = 0;
    std::uint32_t phyResetProblem = 0;

    template <class S, class F>
    static void fields(S& p, F&& f) {
        f("invalidDword", p.invalidDword);
        f("runningDisparity", p.runningDisparity);
        f("lossDwordSync", p.lossDwordSync);
        f("phyResetProblem", p.phyResetProblem);
    }
};

struct SimSasPorts {
    std::vector<std::uint8_t> muxModes;
    std::vector<std::uint8_t> phyLinkSpeeds;
    std::vector<SimPhyCounters> phyCounters;
};

}  // namespace tarnsim

#endif
