// The drives' commands: lists, information, state changes, rebuild, clear,
// locate and progress.
#include <algorithm>
#include <cstring>

#include "SimDcmdTable.h"

namespace tarnsim {

namespace {

std::uint32_t pdList(SimDcmdCall& c) {
    c.reply = SimRenderer::pdList(c.ctrl, false);
    return kStatOk;
}

std::uint32_t systemPdList(SimDcmdCall& c) {
    c.reply = SimRenderer::pdList(c.ctrl, true);
    return kStatOk;
}

std::uint32_t pdInfo(SimDcmdCall& c) {
    c.reply = SimRenderer::pdInfo(c.ctrl, c.half(0));
    return c.reply.empty() ? kStatDeviceNotFound : kStatOk;
}

std::uint32_t pdAllowedOps(SimDcmdCall& c) {
    const std::uint16_t id = c.half(0);
    if (!c.ctrl.findDrive(id) && !c.ctrl.findEnclosure(id)) return kStatDeviceNotFound;
    c.reply = SimRenderer::pdAllowedOps(c.ctrl, id);
    return kStatOk;
}

std::uint32_t pdProgress(SimDcmdCall& c) {
    const SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return kStatDeviceNotFound;
    c.reply = SimRenderer::pdProgress(*d);
    return kStatOk;
}

std::uint32_t pdSetState(SimDcmdCall& c) {
    const std::uint32_t ref = c.word(0);
    const std::uint16_t id = static_cast<std::uint16_t>(ref & 0xFFFFu);
    const std::uint16_t seq = static_cast<std::uint16_t>(ref >> 16);
    const std::uint32_t target = c.word(1);
    SimDrive* d = c.ctrl.findDrive(id);
    if (!d) return kStatDeviceNotFound;
    if (d->seqNum != seq) return kStatInvalidSequence;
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
    if (!allowed) return kStatInvalidParameter;
    d->fwState = static_cast<std::uint16_t>(target);
    ++d->seqNum;
    return c.done();
}

std::uint32_t rebuildStart(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (!c.ctrl.driveInArray(d->deviceId) || (d->fwState != kPdOffline && d->fwState != kPdFailed))
        return kStatInvalidParameter;
    d->fwState = kPdRebuild;
    d->operations["rbld"] = 0;
    return c.done();
}

std::uint32_t rebuildAbort(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (std::uint32_t st = c.endOperation(d->operations, "rbld")) return st;
    d->fwState = kPdOffline;
    return kStatOk;
}

std::uint32_t clearStart(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (d->fwState != kPdUnconfiguredGood || c.ctrl.findSpare(d->deviceId)) return kStatInvalidParameter;
    d->operations["clear"] = 0;
    return c.done();
}

std::uint32_t clearAbort(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    return c.endOperation(d->operations, "clear");
}

std::uint32_t locateStart(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return kStatDeviceNotFound;
    d->locating = true;
    return c.done();
}

std::uint32_t locateStop(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return kStatDeviceNotFound;
    d->locating = false;
    return c.done();
}

// The count of a drive list follows its size.
constexpr SimDcmdTable::Count kListCount = {4, 4};

const SimDcmdTable::Rows kRows{
    {0x02010000, &pdList, kListCount},
    {0x02010100, &systemPdList, kListCount},
    {0x02020000, &pdInfo},
    {0x02030100, &pdSetState},
    {0x02040100, &rebuildStart},
    {0x02040200, &rebuildAbort},
    {0x02050100, &clearStart},
    {0x02050200, &clearAbort},
    {0x02060000, &pdProgress},
    {0x02070100, &locateStart},
    {0x02070200, &locateStop},
    {0x020A0000, &pdAllowedOps},
};

}  // namespace

}  // namespace tarnsim
