// The battery's commands: status, capacity and design information.
#include "FwCommands.h"
#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

// A battery record; status 34 without a battery.
template <Bytes (*Render)(const SimController&)>
std::uint32_t batteryRecord(SimDcmdCall& c) {
    if (!c.ctrl.battery.present) return TDX_STAT_NO_HW_PRESENT;
    return c.answer(Render(c.ctrl));
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kBbuGetStatus, &SimDcmdCall::record<&SimRenderer::bbuStatus>},  // without a battery: battery type 0
    {FwCmd::kBbuGetCapacityInfo, &batteryRecord<&SimRenderer::bbuCapacity>},
    {FwCmd::kBbuGetDesignInfo, &batteryRecord<&SimRenderer::bbuDesign>},
};

}  // namespace

}  // namespace tarnsim
