// The PHYs' link-speed limit: mailbox byte 0 the PHY, byte 1 the speed
// code. A PHY the controller does not have, or a code outside the five
// the firmware knows, is refused.
#include <algorithm>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimSasPorts.h"
#include "_CV_SAS_PHY_CONNECTIONS.h"

namespace tarnsim {

namespace {

std::uint32_t setLinkSpeed(SimDcmdCall& c) {
    const unsigned phy = c.word(0) & 0xFF;
    const std::uint8_t speed = static_cast<std::uint8_t>((c.word(0) >> 8) & 0xFF);
    const unsigned phys = std::min<unsigned>(c.ctrl.ports, _CV_SAS_PHY_CONNECTIONS::kMaxPhys);
    if (phy >= phys || (speed != 0 && speed != 1 && speed != 2 && speed != 4 && speed != 8))
        return TDX_STAT_INVALID_PARAMETER;
    std::vector<std::uint8_t>& limits = c.ctrl.family<SimSasPorts>().phyLinkSpeeds;
    if (limits.size() <= phy) limits.resize(phy + 1, 0);
    limits[phy] = speed;
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kSasSetPhyLinkSpeed, &setLinkSpeed},
};

}  // namespace

}  // namespace tarnsim
