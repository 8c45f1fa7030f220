// The drives' commands: lists, information, state changes and locate (the
// background operations are in SimDriveOperationCommands.cpp).
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

std::uint32_t pdList(SimDcmdCall& c) { return c.answer(SimRenderer::pdList(c.ctrl, false)); }

// Only the system (JBOD) drives.
std::uint32_t systemPdList(SimDcmdCall& c) { return c.answer(SimRenderer::pdList(c.ctrl, true)); }

std::uint32_t pdInfo(SimDcmdCall& c) {
    c.reply = SimRenderer::pdInfo(c.ctrl, c.half(0));
    return c.reply.empty() ? TDX_STAT_DEVICE_NOT_FOUND : TDX_STAT_OK;
}

std::uint32_t pdAllowedOps(SimDcmdCall& c) {
    const std::uint16_t id = c.half(0);
    if (!c.ctrl.findDrive(id) && !c.ctrl.findEnclosure(id)) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::pdAllowedOps(c.ctrl, id));
}

std::uint32_t pdSetState(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    const std::uint16_t id = d->deviceId;
    const std::uint32_t target = c.word(1);
    const bool member = c.ctrl.driveInArray(id);
    const bool spare = c.ctrl.findSpare(id) != nullptr;
    bool allowed = false;
    switch (target) {
        case kPdUnconfiguredGood:
            allowed = !member && !spare &&
                      (d->fwState == kPdUnconfiguredBad || d->fwState == kPdJbod || d->fwState == kPdUnconfiguredGood);
            break;
        case kPdUnconfiguredBad:
            allowed = !member && !spare && d->fwState == kPdUnconfiguredGood;
            break;
        case kPdOffline:
        case kPdFailed:
            allowed = member && (d->fwState == kPdOnline || d->fwState == kPdRebuild);
            break;
        case kPdOnline:
            allowed = member && (d->fwState == kPdOffline || d->fwState == kPdFailed || d->fwState == kPdRebuild);
            break;
        case kPdJbod:
            allowed = !member && !spare && d->fwState == kPdUnconfiguredGood;
            break;
        default:
            allowed = false;
            break;
    }
    if (!allowed) return TDX_STAT_INVALID_PARAMETER;
    d->fwState = static_cast<std::uint16_t>(target);
    ++d->seqNum;
    return c.done();
}

std::uint32_t locateStart(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    d->locating = true;
    return c.done();
}

std::uint32_t locateStop(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    d->locating = false;
    return c.done();
}

// The count of a drive list follows its size.
constexpr SimDcmdTable::Count kListCount = {4, 4};

const SimDcmdTable::Rows kRows{
    {FwCmd::kPdGetList, &pdList, kListCount},
    {FwCmd::kPdGetSystemList, &systemPdList, kListCount},
    {FwCmd::kPdGetInfo, &pdInfo},
    {FwCmd::kPdSetState, &pdSetState},
    {FwCmd::kPdStartLocate, &locateStart},
    {FwCmd::kPdStopLocate, &locateStop},
    {FwCmd::kPdGetAllowedOps, &pdAllowedOps},
};

}  // namespace

}  // namespace tarnsim
