// Drive power: the spin-up request sent before a configuration change.
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

// A device-id list: size (u32), count (u32), 2 bytes of padding, then
// `count` device ids (u16). Every listed drive that is there spins up
// (power state 0); the firmware leaves in `count` how many it spun up.
std::uint32_t spinUp(SimDcmdCall& c) {
    const std::size_t header = 10;
    if (c.req.length < header) return TDX_STAT_INVALID_PARAMETER;
    std::uint32_t count = 0;
    std::memcpy(&count, c.req.data + 4, sizeof count);
    if (count > (c.req.length - header) / 2) return TDX_STAT_INVALID_PARAMETER;
    std::uint32_t spun = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t id = 0;
        std::memcpy(&id, c.req.data + header + 2 * i, sizeof id);
        SimDrive* d = c.ctrl.findDrive(id);
        if (d == nullptr) continue;
        if (d->powerState != 0) c.changed = true;
        d->powerState = 0;
        ++spun;
    }
    Bytes reply(c.req.data, c.req.data + c.req.length);
    std::memcpy(reply.data() + 4, &spun, sizeof spun);
    return c.answer(reply);
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kPdSpinUp, &spinUp},
};

}  // namespace

}  // namespace tarnsim
