// Foreign configurations (count, read as it is or as it would be imported,
// import, clear) and the array resize.
//
// State file: `foreignConfigs` of each controller, written when there are
// any: the configurations other controllers left on drives of this one, in
// the order the firmware lists them (at most 8), each written as the
// controller's own configuration is (`arrays`, `logicalDrives`, `spares`)
// over the controller's drives, which it marks `foreign`, and read and
// checked by the same code. A configuration whose drives are still locked
// by drive security (`security` bit 3) is not imported: the escrow key
// (SimSecurityCommands.cpp) unlocks them first. An import that would leave
// more logical drives than the controller's maximum imports nothing
// (status 26), nor one whose logical drives the controller could not hold
// (members of other block sizes 101, of kinds it does not mix 3, a secured
// one on drives that cannot encrypt 78). A drive of the configuration that
// is no longer free, unconfigured good and idle (SimDriveRules.h: a drive
// made bad, prepared for removal, being cleared or erased) is left out:
// its row reads missing (65535), as the configuration read as it would be
// imported shows, and its spare record goes. A drive whose data is erased
// leaves its foreign configuration (SimForeignDrives.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "FwCommands.h"
#include "SimConfigRules.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimForeignDrives.h"
#include "SimModelCheck.h"
#include "SimStateSection.h"
#include "_CV_ARRAY.h"
#include "_CV_CONFIG_DATA.h"

namespace tarnsim {

namespace {

// A configuration another controller left on drives of this one: arrays,
// logical drives and spares on drives marked foreign, kept apart from the
// controller's own configuration until it is imported or cleared.
struct SimForeignConfig {
    std::vector<SimArray> arrays;
    std::vector<SimLogicalDrive> logicalDrives;
    std::vector<SimSpare> spares;
};

struct SimForeignConfigs {
    std::vector<SimForeignConfig> configs;
};

std::vector<SimForeignConfig>& foreignOf(SimController& c) { return c.family<SimForeignConfigs>().configs; }
const std::vector<SimForeignConfig>& foreignOf(const SimController& c) { return c.family<SimForeignConfigs>().configs; }

constexpr std::uint8_t kAllForeign = 0xFF;
constexpr std::size_t kGuidLength = 24;
constexpr std::size_t kGuidListLength = 4 + 8 * kGuidLength;

// The foreign configurations the mailbox's byte 0 selects (0xFF: all);
// false when the index names none.
bool selected(const SimController& c, std::uint8_t index, std::vector<std::size_t>& out) {
    out.clear();
    if (index == kAllForeign) {
        for (std::size_t i = 0; i < foreignOf(c).size(); ++i) out.push_back(i);
        return true;
    }
    if (index >= foreignOf(c).size()) return false;
    out.push_back(index);
    return true;
}

// Whether a drive of a foreign configuration comes in with it: free,
// unconfigured good, not reserved and idle (the drive rules of an import,
// SimDriveRules.h). The others are left out: an array's row reads missing,
// a spare record goes.
bool comesIn(const SimController& c, std::uint16_t id) {
    const SimDrive* d = c.findDrive(id);
    return d != nullptr && SimDriveRules::free(c, *d, SimDriveRules::kForeignImport) == SimDriveRules::kMet;
}

// The selected foreign configurations as they would be after an import:
// the arrays take the lowest free array references in their order, so that
// the references stay dense, and target ids that the controller (or an
// earlier one of them) already uses move to the lowest free ones; the
// drives that do not come in are left out.
SimForeignConfig asImported(const SimController& c, const std::vector<std::size_t>& which) {
    std::vector<std::uint16_t> refs;
    std::vector<std::uint8_t> targets;
    for (const auto& a : c.arrays) refs.push_back(a.ref);
    for (const auto& l : c.logicalDrives) targets.push_back(l.targetId);
    auto freeRef = [&]() {
        std::uint16_t want = 0;
        while (std::find(refs.begin(), refs.end(), want) != refs.end()) ++want;
        refs.push_back(want);
        return want;
    };
    SimForeignConfig out;
    // A drive comes in once: into the first place the selected
    // configurations give it.
    std::set<std::uint16_t> taken;
    auto take = [&](std::uint16_t id) { return comesIn(c, id) && taken.insert(id).second; };
    for (std::size_t w : which) {
        const SimForeignConfig& f = foreignOf(c)[w];
        std::vector<std::pair<std::uint16_t, std::uint16_t>> moved;
        for (SimArray a : f.arrays) {
            const std::uint16_t to = freeRef();
            moved.emplace_back(a.ref, to);
            a.ref = to;
            for (std::uint16_t& id : a.drives)
                if (id != 0xFFFF && !take(id)) id = 0xFFFF;
            out.arrays.push_back(a);
        }
        auto movedRef = [&](std::uint16_t ref) {
            for (const auto& m : moved)
                if (m.first == ref) return m.second;
            return ref;
        };
        for (SimLogicalDrive l : f.logicalDrives) {
            std::uint8_t t = l.targetId;
            while (std::find(targets.begin(), targets.end(), t) != targets.end()) ++t;
            targets.push_back(t);
            l.targetId = t;
            for (auto& s : l.spans) s.arrayRef = movedRef(s.arrayRef);
            out.logicalDrives.push_back(l);
        }
        for (SimSpare s : f.spares) {
            if (!take(s.deviceId)) continue;
            for (auto& r : s.arrays) r = movedRef(r);
            out.spares.push_back(s);
        }
    }
    return out;
}

// A foreign configuration in the firmware's configuration layout; the
// member drives carry the state the foreign configuration gives them
// (online), and the logical drives the state that follows from it.
Bytes render(const SimController& c, const SimForeignConfig& f) {
    SimController view = c;
    view.arrays = f.arrays;
    view.logicalDrives = f.logicalDrives;
    view.spares = f.spares;
    for (const auto& a : f.arrays)
        for (std::uint16_t id : a.drives)
            if (SimDrive* d = view.findDrive(id)) d->fwState = kPdOnline;
    return SimRenderer::config(view);
}

std::uint32_t foreignCount(SimDcmdCall& c) {
    Bytes b(kGuidListLength, 0);
    const std::uint32_t n = static_cast<std::uint32_t>(std::min<std::size_t>(foreignOf(c.ctrl).size(), 8));
    std::memcpy(b.data(), &n, 4);
    for (std::uint32_t i = 0; i < n; ++i) {
        char guid[kGuidLength + 1];
        std::snprintf(guid, sizeof guid, "TARNSIM-FOREIGN-%08X", static_cast<unsigned>(c.ctrl.libId * 8 + i));
        std::memcpy(b.data() + 4 + i * kGuidLength, guid, kGuidLength);
    }
    return c.answer(b);
}

template <bool kImported>
std::uint32_t foreignRead(SimDcmdCall& c) {
    std::vector<std::size_t> which;
    if (!selected(c.ctrl, static_cast<std::uint8_t>(c.word(0) & 0xFF), which)) return TDX_STAT_INVALID_PARAMETER;
    SimForeignConfig f;
    if (kImported) {
        f = asImported(c.ctrl, which);
    } else {
        for (std::size_t w : which) {
            const SimForeignConfig& one = foreignOf(c.ctrl)[w];
            f.arrays.insert(f.arrays.end(), one.arrays.begin(), one.arrays.end());
            f.logicalDrives.insert(f.logicalDrives.end(), one.logicalDrives.begin(), one.logicalDrives.end());
            f.spares.insert(f.spares.end(), one.spares.begin(), one.spares.end());
        }
    }
    return c.answer(render(c.ctrl, f));
}

// The drives of a foreign configuration: its arrays' and its spares'.
std::vector<std::uint16_t> membersOf(const SimForeignConfig& f) {
    std::vector<std::uint16_t> members;
    for (const auto& a : f.arrays) members.insert(members.end(), a.drives.begin(), a.drives.end());
    for (const auto& s : f.spares) members.push_back(s.deviceId);
    return members;
}

// Drops the selected foreign configurations; their drives are no longer
// foreign (unless a configuration that stays names them too).
void dropForeign(SimController& c, const std::vector<std::size_t>& which) {
    std::vector<std::uint16_t> dropped;
    for (auto it = which.rbegin(); it != which.rend(); ++it) {
        const std::vector<std::uint16_t> ids = membersOf(foreignOf(c)[*it]);
        dropped.insert(dropped.end(), ids.begin(), ids.end());
        foreignOf(c).erase(foreignOf(c).begin() + static_cast<std::ptrdiff_t>(*it));
    }
    std::set<std::uint16_t> staying;
    for (const SimForeignConfig& f : foreignOf(c))
        for (std::uint16_t id : membersOf(f)) staying.insert(id);
    std::set<std::uint16_t> done;
    for (std::uint16_t id : dropped) {
        SimDrive* d = c.findDrive(id);
        if (d == nullptr || staying.count(id) || !done.insert(id).second) continue;
        d->foreign = false;
        ++d->seqNum;
    }
}

// Whether a drive of the selected configurations is still locked by drive
// security (the escrow key unlocks it).
bool anyLocked(const SimController& c, const std::vector<std::size_t>& which) {
    constexpr std::uint16_t kLocked = 1u << 3;
    for (std::size_t w : which) {
        for (std::uint16_t id : membersOf(foreignOf(c)[w])) {
            const SimDrive* d = c.findDrive(id);
            if (d != nullptr && (d->security & kLocked) != 0) return true;
        }
    }
    return false;
}

// Whether the members of each imported logical drive may share it by the
// drive rules: one block size (101), kinds the controller's mixing bits
// allow together (3), drives that can encrypt on a secured one (78).
std::uint32_t membersFit(const SimController& c, const SimForeignConfig& in) {
    for (const SimLogicalDrive& l : in.logicalDrives) {
        SimDriveRules::Place place;
        place.secured = l.encryptionType != 0;
        for (const SimSpan& s : l.spans)
            for (const SimArray& a : in.arrays)
                if (a.ref == s.arrayRef)
                    for (std::uint16_t id : a.drives)
                        if (const SimDrive* d = c.findDrive(id)) place.members.push_back(d);
        for (const SimDrive* d : place.members) {
            if (place.blockSize == 0) place.blockSize = d->blockSize;
            const SimDriveRules::Rule rule = SimDriveRules::fits(c, *d, SimDriveRules::kForeignImport, place);
            if (rule != SimDriveRules::kMet) return SimDriveRules::status(SimDriveRules::kForeignImport, rule);
        }
    }
    return TDX_STAT_OK;
}

// The selected configurations join the controller's own, but for the
// drives that do not come in (asImported); their drives are no longer
// foreign, members come online and spares become hot spares.
std::uint32_t foreignImport(SimDcmdCall& c) {
    std::vector<std::size_t> which;
    if (!selected(c.ctrl, static_cast<std::uint8_t>(c.word(0) & 0xFF), which) || which.empty())
        return TDX_STAT_INVALID_PARAMETER;
    if (anyLocked(c.ctrl, which)) return TDX_STAT_FOREIGN_CONFIG_INCOMPLETE;
    const SimForeignConfig in = asImported(c.ctrl, which);
    // No more logical drives than the controller takes, as the
    // configuration add counts them.
    const _CV_CTRL_INFO info = simCtrlInfo(c.ctrl);
    if (c.ctrl.logicalDrives.size() + in.logicalDrives.size() > std::min<unsigned>(info.maxLDs, 64))
        return TDX_STAT_LD_MAX_CONFIGURED;
    if (std::uint32_t st = membersFit(c.ctrl, in)) return st;
    dropForeign(c.ctrl, which);
    c.ctrl.arrays.insert(c.ctrl.arrays.end(), in.arrays.begin(), in.arrays.end());
    c.ctrl.logicalDrives.insert(c.ctrl.logicalDrives.end(), in.logicalDrives.begin(), in.logicalDrives.end());
    c.ctrl.spares.insert(c.ctrl.spares.end(), in.spares.begin(), in.spares.end());
    for (const auto& a : in.arrays)
        for (std::uint16_t id : a.drives)
            if (SimDrive* d = c.ctrl.findDrive(id)) d->fwState = kPdOnline;
    for (const auto& s : in.spares)
        if (SimDrive* d = c.ctrl.findDrive(s.deviceId)) d->fwState = kPdHotSpare;
    return c.done();
}

std::uint32_t foreignClear(SimDcmdCall& c) {
    std::vector<std::size_t> which;
    if (!selected(c.ctrl, static_cast<std::uint8_t>(c.word(0) & 0xFF), which)) return TDX_STAT_INVALID_PARAMETER;
    dropForeign(c.ctrl, which);
    return c.done();
}

// A new size for an array: at least what its logical drives use, at most
// what its smallest member holds.
std::uint32_t arrayResize(SimDcmdCall& c) {
    _CV_ARRAY r;
    std::memcpy(&r, c.req.data, sizeof r);
    auto it = std::find_if(c.ctrl.arrays.begin(), c.ctrl.arrays.end(),
                           [&](const SimArray& a) { return a.ref == r.arrayRef; });
    if (it == c.ctrl.arrays.end()) return TDX_STAT_ARRAY_INDEX_INVALID;
    std::uint64_t used = 0;
    for (const auto& l : c.ctrl.logicalDrives)
        for (const auto& s : l.spans)
            if (s.arrayRef == r.arrayRef) used = std::max(used, s.startBlock + c.ctrl.spanBlocks(s));
    SimArray whole = *it;
    whole.sizeBlocks = 0;
    if (r.size < used || r.size == 0 || r.size > c.ctrl.arraySize(whole)) return TDX_STAT_INVALID_PARAMETER;
    it->sizeBlocks = r.size;
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCfgGetForeignCount, &foreignCount},
    {FwCmd::kCfgGetForeign, &foreignRead<false>, {8, 2}},     // logDrvCount
    {FwCmd::kCfgGetForeignOp03, &foreignRead<true>, {8, 2}},  // logDrvCount
    {FwCmd::kCfgImportForeign, &foreignImport},
    {FwCmd::kCfgClearForeign, &foreignClear},
    {FwCmd::kCfgResizeArray, &arrayResize},
};

// A foreign configuration is read as a controller's own configuration over
// the controller's drives, so that the same checks hold for it.
SimForeignConfig foreignConfigFrom(const nlohmann::json& j, const SimController& owner, const std::string& path) {
    SimJsonReader r(j, path);
    SimController drivesOnly;
    drivesOnly.libId = owner.libId;
    drivesOnly.drives = owner.drives;
    nlohmann::json asController = {{"libId", owner.libId}, {"drives", controllerToJson(drivesOnly).at("drives")}};
    for (const char* key : {"arrays", "logicalDrives", "spares"})
        if (r.has(key)) asController[key] = j.at(key);
    const SimController parsed = controllerFromJson(asController, path);
    return SimForeignConfig{parsed.arrays, parsed.logicalDrives, parsed.spares};
}

nlohmann::json foreignConfigTo(const SimController& owner, const SimForeignConfig& f) {
    SimController view;
    view.libId = owner.libId;
    view.drives = owner.drives;
    view.arrays = f.arrays;
    view.logicalDrives = f.logicalDrives;
    view.spares = f.spares;
    const nlohmann::json c = controllerToJson(view);
    return {{"arrays", c.at("arrays")}, {"logicalDrives", c.at("logicalDrives")}, {"spares", c.at("spares")}};
}

void foreignFrom(const SimJsonReader& r, SimController& c) {
    const nlohmann::json& foreign = r.array("foreignConfigs");
    if (foreign.size() > 8) SimJsonReader::fail(r.where("foreignConfigs"), "holds more than 8 configurations");
    std::vector<SimForeignConfig> read;
    for (std::size_t i = 0; i < foreign.size(); ++i)
        read.push_back(foreignConfigFrom(foreign[i], c, r.item("foreignConfigs", i)));
    if (!read.empty()) foreignOf(c) = read;
}

void foreignTo(const SimController& c, nlohmann::json& j) {
    if (foreignOf(c).empty()) return;
    nlohmann::json foreign = nlohmann::json::array();
    for (const SimForeignConfig& f : foreignOf(c)) foreign.push_back(foreignConfigTo(c, f));
    j["foreignConfigs"] = foreign;
}

const SimStateFunctions kSection{"foreignConfigs", &foreignFrom, &foreignTo};

// The drives of the foreign configurations hold them: each is marked
// foreign, in one foreign configuration only and in nothing of the
// controller's own configuration.
void checkForeign(const SimController& c, SimModelCheck::Findings& out) {
    std::set<std::uint16_t> seen;
    for (std::size_t k = 0; k < foreignOf(c).size(); ++k) {
        const std::string which = "foreign configuration " + std::to_string(k);
        for (std::uint16_t id : membersOf(foreignOf(c)[k])) {
            if (id == 0xFFFF) continue;
            const std::string who = "drive " + std::to_string(id) + " of " + which;
            const SimDrive* d = c.findDrive(id);
            if (d == nullptr) {
                out.push_back(who + " is not there");
                continue;
            }
            if (!seen.insert(id).second) out.push_back(who + " is in another one too");
            if (!d->foreign) out.push_back(who + " is not marked foreign");
            if (c.driveInArray(id) || c.findSpare(id) != nullptr)
                out.push_back(who + " is in the controller's own configuration");
        }
    }
}

const SimModelCheck::Part kCheck{&checkForeign};

}  // namespace

void simForgetForeignDrive(SimController& c, std::uint16_t deviceId) {
    if (SimDrive* d = c.findDrive(deviceId)) d->foreign = false;
    std::vector<SimForeignConfig>& configs = foreignOf(c);
    for (SimForeignConfig& f : configs) {
        for (SimArray& a : f.arrays) std::replace(a.drives.begin(), a.drives.end(), deviceId, std::uint16_t{0xFFFF});
        f.spares.erase(std::remove_if(f.spares.begin(), f.spares.end(),
                                      [deviceId](const SimSpare& s) { return s.deviceId == deviceId; }),
                       f.spares.end());
    }
    configs.erase(std::remove_if(configs.begin(), configs.end(),
                                 [](const SimForeignConfig& f) {
                                     const std::vector<std::uint16_t> ids = membersOf(f);
                                     return std::all_of(ids.begin(), ids.end(),
                                                        [](std::uint16_t id) { return id == 0xFFFF; });
                                 }),
                  configs.end());
}

}  // namespace tarnsim
