// The battery's commands: status, capacity and design information.
#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

// A battery record; status 34 without a battery.
template <Bytes (*Render)(const SimController&)>
std::uint32_t batteryRecord(SimDcmdCall& c) {
    if (!c.ctrl.battery.present) return kStatNoHwPresent;
    return c.answer(Render(c.ctrl));
}

const SimDcmdTable::Rows kRows{
    {0x05010000, &SimDcmdCall::record<&SimRenderer::bbuStatus>},  // without a battery: battery type 0
    {0x05020000, &batteryRecord<&SimRenderer::bbuCapacity>},
    {0x05030000, &batteryRecord<&SimRenderer::bbuDesign>},
};

}  // namespace

}  // namespace tarnsim
