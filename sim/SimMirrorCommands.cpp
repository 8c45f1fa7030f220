// The logical drives' mirror commands: breaking off the mirror of an
// optimal RAID-1 logical drive (0x03110100), the configuration the
// broken-off half keeps (0x03110200, read in two phases: the header, then
// the whole configuration) and joining the halves again (0x03110300,
// mailbox byte 4: the data source, 0 the logical drive, 1 the mirror's
// drives). A controller without the mirror operations refuses all three;
// a logical drive whose mirror is whole has an empty mirror configuration.
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimLdFeatures.h"

namespace tarnsim {

namespace {

std::uint32_t mirrorBreak(SimDcmdCall& c) {
    if (!c.ctrl.family<SimLdFeatures>().mirrors) return TDX_STAT_INVALID_CMD;
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->raidLevel != 1 || l->mirrorBroken || c.ctrl.ldState(*l) != 3) return TDX_STAT_INVALID_PARAMETER;
    l->mirrorBroken = true;
    return c.done();
}

// The broken-off half of a logical drive: per span an array of the second
// half of the span's drives, holding one RAID-0 logical drive under the
// same target id, without spares.
SimController mirrorHalf(const SimController& c, const SimLogicalDrive& l) {
    SimController view = c;
    view.arrays.clear();
    view.spares.clear();
    view.logicalDrives.clear();
    SimLogicalDrive half = l;
    half.raidLevel = 0;
    half.rlq = 0;
    half.srl = 0;
    half.mirrorBroken = false;
    half.operations.clear();
    half.operationSecs.clear();
    half.paused.clear();
    for (const SimSpan& s : l.spans) {
        const SimArray* a = c.findArray(s.arrayRef);
        if (a == nullptr) continue;
        SimArray mirror = *a;
        mirror.drives.assign(a->drives.begin() + static_cast<std::ptrdiff_t>(a->drives.size() / 2), a->drives.end());
        view.arrays.push_back(mirror);
    }
    view.logicalDrives.push_back(half);
    return view;
}

std::uint32_t mirrorView(SimDcmdCall& c) {
    if (!c.ctrl.family<SimLdFeatures>().mirrors) return TDX_STAT_INVALID_CMD;
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->mirrorBroken) {
        // No broken-off half: an empty configuration.
        SimController none = c.ctrl;
        none.arrays.clear();
        none.logicalDrives.clear();
        none.spares.clear();
        return c.answer(SimRenderer::config(none));
    }
    return c.answer(SimRenderer::config(mirrorHalf(c.ctrl, *l)));
}

std::uint32_t mirrorJoin(SimDcmdCall& c) {
    if (!c.ctrl.family<SimLdFeatures>().mirrors) return TDX_STAT_INVALID_CMD;
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->mirrorBroken || c.req.mbox[4] > 1) return TDX_STAT_INVALID_PARAMETER;
    l->mirrorBroken = false;
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdBreakMirror, &mirrorBreak},
    {FwCmd::kLdGetMirrorView, &mirrorView, {8, 2}},  // logDrvCount
    {FwCmd::kLdJoinMirror, &mirrorJoin},
};

}  // namespace

}  // namespace tarnsim
