// The logical drives' commands: lists, information, properties, consistency
// check, initialisation, progress and delete.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace tarnsim {

namespace {

std::uint32_t ldInfo(SimDcmdCall& c) {
    c.reply = SimRenderer::ldInfo(c.ctrl, c.req.mbox[0]);
    return c.reply.empty() ? TDX_STAT_DEVICE_NOT_FOUND : TDX_STAT_OK;
}

std::uint32_t ldAllowedOps(SimDcmdCall& c) {
    if (!c.ctrl.findLd(c.req.mbox[0])) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::ldAllowedOps(c.ctrl, c.req.mbox[0]));
}

std::uint32_t ldProgress(SimDcmdCall& c) {
    const SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::ldProgress(*l));
}

std::uint32_t targetIdList(SimDcmdCall& c) {
    // Neither pinned cache nor SSD-cache associations are modelled: the
    // lists are empty.
    c.reply.assign(sizeof(_CV_LD_TARGETID_LIST), 0);
    const std::uint32_t size = sizeof(_CV_LD_TARGETID_LIST);
    std::memcpy(c.reply.data(), &size, 4);
    return TDX_STAT_OK;
}

std::uint32_t ccStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->raidLevel == 0 || c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    l->operations["cc"] = 0;
    return c.done();
}

std::uint32_t ccAbort(SimDcmdCall& c) { return c.endLdOperation("cc"); }

std::uint32_t initStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    // A fast initialisation is over at once; a full one runs.
    if (c.req.mbox[4] == 1) l->operations["fgi"] = 0;
    l->consistent = 0;
    return c.done();
}

std::uint32_t initAbort(SimDcmdCall& c) { return c.endLdOperation("fgi"); }

std::uint32_t ldPropertiesWrite(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_LD_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.accessPolicy != 0 && p.accessPolicy != 2 && p.accessPolicy != 3) return TDX_STAT_INVALID_PARAMETER;
    if (!SimDcmdCall::storableName(p.name, l->name)) return TDX_STAT_INVALID_PARAMETER;
    l->defaultCachePolicy = p.defaultCachePolicy;
    l->currentCachePolicy = p.currentCachePolicy;
    l->accessPolicy = p.accessPolicy;
    l->diskCachePolicy = p.diskCachePolicy;
    l->noBgi = p.noBGI;
    return c.done();
}

std::uint32_t ldDelete(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    c.ctrl.logicalDrives.erase(c.ctrl.logicalDrives.begin() + (l - c.ctrl.logicalDrives.data()));
    c.ctrl.dropUnusedArrays();
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdGetList, &SimDcmdCall::record<&SimRenderer::ldList>, {0, 4}},
    {FwCmd::kLdGetTargetIdList, &targetIdList, {4, 4}},
    {FwCmd::kLdGetInfo, &ldInfo},
    {FwCmd::kLdSetProp, &ldPropertiesWrite},
    {FwCmd::kLdStartCc, &ccStart},
    {FwCmd::kLdAbortCc, &ccAbort},
    {FwCmd::kLdStartInit, &initStart},
    {FwCmd::kLdAbortInit, &initAbort},
    {FwCmd::kLdGetProgress, &ldProgress},
    {FwCmd::kLdDelete, &ldDelete},
    {FwCmd::kLdGetAllowedOps, &ldAllowedOps},
    {FwCmd::kLdGetSscdList, &targetIdList, {4, 4}},
};

}  // namespace

}  // namespace tarnsim
