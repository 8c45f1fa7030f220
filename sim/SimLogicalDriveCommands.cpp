// The logical drives' commands: lists, information, properties, consistency
// check, initialisation, progress and delete.
#include <algorithm>
#include <cstring>

#include "SimDcmdTable.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace tarnsim {

namespace {

std::uint32_t ldInfo(SimDcmdCall& c) {
    c.reply = SimRenderer::ldInfo(c.ctrl, c.req.mbox[0]);
    return c.reply.empty() ? kStatDeviceNotFound : kStatOk;
}

std::uint32_t ldAllowedOps(SimDcmdCall& c) {
    if (!c.ctrl.findLd(c.req.mbox[0])) return kStatDeviceNotFound;
    c.reply = SimRenderer::ldAllowedOps(c.ctrl, c.req.mbox[0]);
    return kStatOk;
}

std::uint32_t ldProgress(SimDcmdCall& c) {
    const SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l) return kStatDeviceNotFound;
    c.reply = SimRenderer::ldProgress(*l);
    return kStatOk;
}

std::uint32_t targetIdList(SimDcmdCall& c) {
    // Neither pinned cache nor SSD-cache associations are modelled: the
    // lists are empty.
    c.reply.assign(sizeof(_CV_LD_TARGETID_LIST), 0);
    const std::uint32_t size = sizeof(_CV_LD_TARGETID_LIST);
    std::memcpy(c.reply.data(), &size, 4);
    return kStatOk;
}

std::uint32_t ccStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->raidLevel == 0 || c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return kStatInvalidParameter;
    l->operations["cc"] = 0;
    return c.done();
}

std::uint32_t ccAbort(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return c.endOperation(l->operations, "cc");
}

std::uint32_t initStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->operations.empty()) return kStatInvalidParameter;
    // A fast initialisation is over at once; a full one runs.
    if (c.req.mbox[4] == 1) l->operations["fgi"] = 0;
    l->consistent = 0;
    return c.done();
}

std::uint32_t initAbort(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return c.endOperation(l->operations, "fgi");
}

std::uint32_t ldPropertiesWrite(SimDcmdCall& c) {
    const std::uint8_t target = c.req.mbox[0];
    const std::uint16_t seq = c.half(1);
    SimLogicalDrive* l = nullptr;
    for (auto& ld : c.ctrl.logicalDrives)
        if (ld.targetId == target) l = &ld;
    if (!l) return kStatDeviceNotFound;
    if (l->seqNum != seq) return kStatInvalidSequence;
    _CV_LD_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.accessPolicy != 0 && p.accessPolicy != 2 && p.accessPolicy != 3) return kStatInvalidParameter;
    if (!SimDcmdCall::storableName(p.name, l->name)) return kStatInvalidParameter;
    l->defaultCachePolicy = p.defaultCachePolicy;
    l->currentCachePolicy = p.currentCachePolicy;
    l->accessPolicy = p.accessPolicy;
    l->diskCachePolicy = p.diskCachePolicy;
    l->noBgi = p.noBGI;
    return c.done();
}

std::uint32_t ldDelete(SimDcmdCall& c) {
    const std::uint8_t target = c.req.mbox[0];
    const std::uint16_t seq = c.half(1);
    auto it = std::find_if(c.ctrl.logicalDrives.begin(), c.ctrl.logicalDrives.end(),
                           [&](const SimLogicalDrive& l) { return l.targetId == target; });
    if (it == c.ctrl.logicalDrives.end()) return kStatDeviceNotFound;
    if (it->seqNum != seq) return kStatInvalidSequence;
    c.ctrl.logicalDrives.erase(it);
    c.ctrl.dropUnusedArrays();
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {0x03010000, &SimDcmdCall::record<&SimRenderer::ldList>, {0, 4}},
    {0x03010100, &targetIdList, {4, 4}},
    {0x03020000, &ldInfo},
    {0x03040000, &ldPropertiesWrite},
    {0x03050100, &ccStart},
    {0x03050200, &ccAbort},
    {0x03060100, &initStart},
    {0x03060200, &initAbort},
    {0x03080000, &ldProgress},
    {0x03090000, &ldDelete},
    {0x030B0000, &ldAllowedOps},
    {0x03100200, &targetIdList, {4, 4}},
};

}  // namespace

}  // namespace tarnsim
