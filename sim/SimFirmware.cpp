#include "SimFirmware.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "OpcodeTables.h"
#include "SimMfcFields.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_EVT_LOG_INFO.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_SPARE.h"
#include "_CV_LD_PROGRESS.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_TIME_STAMP.h"

namespace tarnsim {

namespace {

const char* dirName(std::uint8_t d) {
    switch (d) {
        case 0:
            return "none";
        case 1:
            return "to the firmware";
        case 2:
            return "from the firmware";
        case 3:
            return "both ways";
        default:
            return "invalid";
    }
}

std::uint8_t rowDirection(const OpcodeTables::Row& r) { return static_cast<std::uint8_t>((r.flag >> 3) & 3u); }

const OpcodeTables::Row* findRow(std::uint32_t opcode) {
    if ((opcode & 0xF0000000u) == 0xF0000000u) return OpcodeTables::findDriver(opcode);
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(opcode);
    return r ? r : OpcodeTables::findPrivate(opcode);
}

// The spare a spare record asks for on controller `c`: the drive must be
// unconfigured good and not yet used (with `checkSeq`, its sequence number
// current); a dedicated spare names 1 to 16 existing arrays. The status
// says why not.
std::uint32_t spareFromRecord(const SimController& c, const _CV_SPARE& r, bool checkSeq, SimSpare& out) {
    const SimDrive* d = c.findDrive(r.ref.deviceId);
    if (!d) return kStatDeviceNotFound;
    if (checkSeq && d->seqNum != r.ref.seqNum) return kStatInvalidSequence;
    if (d->fwState != kPdUnconfiguredGood || c.driveInArray(d->deviceId) || c.findSpare(d->deviceId))
        return kStatConfigConflict;
    out = SimSpare();
    out.deviceId = d->deviceId;
    out.revertible = (r.spareType & _CV_SPARE::kIsRevertible) != 0;
    out.enclAffinity = (r.spareType & _CV_SPARE::kIsEnclAffinity) != 0;
    if (r.spareType & _CV_SPARE::kIsDedicated) {
        if (r.arrayCount == 0 || r.arrayCount > 16) return kStatInvalidParameter;
        for (std::uint8_t m = 0; m < r.arrayCount; ++m) {
            if (!c.findArray(r.arrayRef[m])) return kStatInvalidParameter;
            out.arrays.push_back(r.arrayRef[m]);
        }
    }
    return kStatOk;
}

// A logical drive's name from its 16-byte field. The state file keeps text
// as UTF-8, so a name that is not UTF-8 text cannot be kept: false.
bool ldName(const char (&field)[16], std::string& out) {
    char name[16];
    std::memcpy(name, field, 16);
    name[15] = '\0';
    try {
        (void)nlohmann::json(std::string(name)).dump();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    out = name;
    return true;
}

// Ends the named running operation; status 5 when it is not running.
std::uint32_t endOperation(std::map<std::string, std::uint16_t>& operations, const char* name, bool& changed) {
    if (!operations.erase(name)) return kStatAbortNotPossible;
    changed = true;
    return kStatOk;
}

}  // namespace

std::uint32_t SimFirmware::word(const std::uint8_t* mbox, int i) {
    std::uint32_t w;
    std::memcpy(&w, mbox + 4 * i, 4);
    return w;
}

std::uint16_t SimFirmware::half(const std::uint8_t* mbox, int i) {
    std::uint16_t h;
    std::memcpy(&h, mbox + 2 * i, 2);
    return h;
}

const SimFirmware::HandlerRow SimFirmware::kHandlers[] = {
    {0x01010000, &SimRenderer::ctrlInfo},
    {0x01020100, &SimRenderer::ctrlProp},
    {0x01020200, &SimFirmware::ctrlPropWrite},
    {0x01040100, &SimFirmware::eventLogInfo},
    {0x01040200, &SimFirmware::eventClear},
    {0x01040300, &SimFirmware::eventList},
    {0x01040400, &SimFirmware::eventCount},
    {0x01080101, &SimFirmware::timeRead},
    {0x01080102, &SimFirmware::timeWrite},
    {0x010B0100, &SimRenderer::envData},
    {0x010C0100, &SimRenderer::biosData},
    {0x010E0201, &SimRenderer::mfcDefaults},
    {0x010E0202, &SimFirmware::mfcDefaultsWrite},
    {0x010E0301, &SimRenderer::mfcMfg},
    {0x010E0302, &SimRenderer::mfcMfg2},
    {0x010E8481, &SimRenderer::mfcFeatures},
    {0x02010000, &SimFirmware::pdList},
    {0x02010100, &SimFirmware::systemPdList},
    {0x02020000, &SimFirmware::pdInfo},
    {0x02030100, &SimFirmware::pdSetState},
    {0x02040100, &SimFirmware::rebuildStart},
    {0x02040200, &SimFirmware::rebuildAbort},
    {0x02050100, &SimFirmware::clearStart},
    {0x02050200, &SimFirmware::clearAbort},
    {0x02060000, &SimFirmware::pdProgress},
    {0x02070100, &SimFirmware::locateStart},
    {0x02070200, &SimFirmware::locateStop},
    {0x020A0000, &SimFirmware::pdAllowedOps},
    {0x03010000, &SimRenderer::ldList},
    {0x03010100, &SimFirmware::targetIdList},
    {0x03020000, &SimFirmware::ldInfo},
    {0x03040000, &SimFirmware::ldPropertiesWrite},
    {0x03050100, &SimFirmware::ccStart},
    {0x03050200, &SimFirmware::ccAbort},
    {0x03060100, &SimFirmware::initStart},
    {0x03060200, &SimFirmware::initAbort},
    {0x03080000, &SimFirmware::ldProgress},
    {0x03090000, &SimFirmware::ldDelete},
    {0x030B0000, &SimFirmware::ldAllowedOps},
    {0x03100200, &SimFirmware::targetIdList},
    {0x04010000, &SimRenderer::config},
    {0x04020000, &SimFirmware::configAdd},
    {0x04030000, &SimFirmware::configClear},
    {0x04040000, &SimFirmware::spareMake},
    {0x04050000, &SimFirmware::spareRemove},
    {0x04060100, &SimFirmware::foreignCount},
    {0x04070000, &SimFirmware::configAllowedOps},
    {0x05010000, &SimRenderer::bbuStatus},  // without a battery: battery type 0
    {0x05020000, &SimRenderer::bbuCapacity, kNeedsBattery},
    {0x05030000, &SimRenderer::bbuDesign, kNeedsBattery},
    {0x09010000, &SimRenderer::enclList},
};

SimFault* SimFirmware::matchFault(SimMachine& m, std::uint32_t ctrlLibId, std::uint32_t opcode, bool library,
                                  bool& changed) {
    SimFault* hit = nullptr;
    for (auto& f : m.faults) {
        if (f.library != library || f.opcode != opcode) continue;
        if (f.controller >= 0 && static_cast<std::uint32_t>(f.controller) != ctrlLibId) continue;
        ++f.seen;
        changed = true;
        if (!hit && (f.call == 0 || f.seen == f.call)) hit = &f;
    }
    return hit;
}

bool SimFirmware::checkFrame(const DcmdRequest& req) const {
    const OpcodeTables::Row* row = findRow(req.opcode);
    if (!row) return true;  // answered as an unknown opcode
    bool ok = true;
    const std::uint8_t want = rowDirection(*row);
    if (req.direction != want) {
        std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with direction %u (%s); the opcode moves data %s\n",
                     static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.direction), dirName(req.direction),
                     dirName(want));
        ok = false;
    }
    if (row->callerLength) {
        if (req.length == 0 && row->length != 0) {
            std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with data length 0; the header alone is %u bytes\n",
                         static_cast<unsigned>(req.opcode), static_cast<unsigned>(row->length));
            ok = false;
        }
    } else if (req.length != row->length) {
        std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with data length %u; the opcode moves %u bytes\n",
                     static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.length),
                     static_cast<unsigned>(row->length));
        ok = false;
    }
    if (req.length != 0 && req.direction != 0 && req.data == nullptr) {
        std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with data length %u and no data address\n",
                     static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.length));
        ok = false;
    }
    return ok;
}

void SimFirmware::applyCount(std::uint32_t opcode, Bytes& reply, std::uint32_t count) {
    std::size_t at = 0, width = 4;
    switch (opcode) {
        case 0x02010000:
        case 0x02010100:
        case 0x03010100:
        case 0x03100200:
            at = 4;
            break;
        case 0x03010000:
        case 0x09010000:
            at = 0;
            break;
        case 0x04010000:
            at = 8;  // logDrvCount
            width = 2;
            break;
        default:
            return;
    }
    if (reply.size() < at + width) return;
    std::memcpy(&reply[at], &count, width);
}

std::uint32_t SimFirmware::dcmd(const DcmdRequest& req, bool& changed) {
    if (!checkFrame(req)) return kStatInvalidParameter;
    SimFault* fault = matchFault(machine_, ctrl_.libId, req.opcode, false, changed);
    if (fault && fault->hasStatus) return fault->status;

    if (!findRow(req.opcode)) return kStatInvalidDcmd;
    const HandlerRow* row = nullptr;
    for (const auto& r : kHandlers)
        if (r.opcode == req.opcode) row = &r;
    if (!row) return kStatInvalidCmd;

    Call call{req, Bytes(), false};
    std::uint32_t status = kStatOk;
    if (row->handler)
        status = (this->*row->handler)(call);
    else if (row->needsBattery && !ctrl_.battery.present)
        status = kStatNoHwPresent;
    else
        call.reply = row->record(ctrl_);
    if (call.changed) changed = true;
    if (status != kStatOk) return status;

    if (req.direction & 2u) {
        Bytes& r = call.reply;
        if (fault && fault->hasCount) applyCount(req.opcode, r, fault->count);
        std::size_t n = std::min<std::size_t>(r.size(), req.length);
        if (fault) n = fault->keep(n);
        if (n) std::memcpy(req.data, r.data(), n);
    }
    return kStatOk;
}

std::uint32_t SimFirmware::ctrlPropWrite(Call& c) {
    _CV_CTRL_PROP p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.rebuildRate > 100 || p.patrolReadRate > 100 || p.bgiRate > 100 || p.ccRate > 100 || p.reconRate > 100)
        return kStatInvalidParameter;
    ctrl_.predFailPollInterval = p.predFailPollInterval;
    ctrl_.rebuildRate = p.rebuildRate;
    ctrl_.patrolReadRate = p.patrolReadRate;
    ctrl_.bgiRate = p.bgiRate;
    ctrl_.ccRate = p.ccRate;
    ctrl_.reconRate = p.reconRate;
    ctrl_.cacheFlushInterval = p.cacheFlushInterval;
    ctrl_.spinupDriveCount = p.spinupDriveCount;
    ctrl_.spinupDelay = p.spinupDelay;
    ctrl_.coercionMode = p.coercionMode;
    ctrl_.alarmEnable = p.alarmEnable;
    ctrl_.disableAutoRebuild = p.disableAutoRebuild;
    ctrl_.disableBatteryWarning = p.disableBatteryWarning;
    ctrl_.onOffProperties = p.OnOffProperties;
    ++ctrl_.propSeqNum;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::mfcDefaultsWrite(Call& c) {
    // Every named field is kept, so the next read returns what was written.
    std::size_t n = 0;
    const SimMfcField* rows = SimMfcFields::rows(&n);
    for (std::size_t k = 0; k < n; ++k) ctrl_.mfcDefaults[rows[k].name] = SimMfcFields::get(c.req.data, rows[k]);
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::timeRead(Call& c) {
    // Controller time: seconds since 2000-01-01 as a calendar date.
    std::time_t t = static_cast<std::time_t>(ctrl_.fwTime) + 946684800;
    struct tm tmv;
    gmtime_r(&t, &tmv);
    _CV_TIME_STAMP ts;
    std::memset(&ts, 0, sizeof ts);
    ts.year = static_cast<std::uint16_t>(tmv.tm_year + 1900);
    ts.month = static_cast<std::uint8_t>(tmv.tm_mon + 1);
    ts.day = static_cast<std::uint8_t>(tmv.tm_mday);
    ts.hour = static_cast<std::uint8_t>(tmv.tm_hour);
    ts.minute = static_cast<std::uint8_t>(tmv.tm_min);
    ts.second = static_cast<std::uint8_t>(tmv.tm_sec);
    c.reply.resize(sizeof ts);
    std::memcpy(c.reply.data(), &ts, sizeof ts);
    return kStatOk;
}

std::uint32_t SimFirmware::timeWrite(Call& c) {
    _CV_TIME_STAMP ts;
    std::memcpy(&ts, c.req.data, sizeof ts);
    if (ts.year < 2000 || ts.year > 2099 || ts.month < 1 || ts.month > 12 || ts.day < 1 || ts.day > 31 ||
        ts.hour > 23 || ts.minute > 59 || ts.second > 59)
        return kStatInvalidParameter;
    struct tm tmv;
    std::memset(&tmv, 0, sizeof tmv);
    tmv.tm_year = ts.year - 1900;
    tmv.tm_mon = ts.month - 1;
    tmv.tm_mday = ts.day;
    tmv.tm_hour = ts.hour;
    tmv.tm_min = ts.minute;
    tmv.tm_sec = ts.second;
    const std::time_t t = timegm(&tmv);
    ctrl_.fwTime = static_cast<std::uint32_t>(t - 946684800);
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::pdList(Call& c) {
    c.reply = SimRenderer::pdList(ctrl_, false);
    return kStatOk;
}

std::uint32_t SimFirmware::systemPdList(Call& c) {
    c.reply = SimRenderer::pdList(ctrl_, true);
    return kStatOk;
}

std::uint32_t SimFirmware::pdInfo(Call& c) {
    c.reply = SimRenderer::pdInfo(ctrl_, half(c.req.mbox, 0));
    return c.reply.empty() ? kStatDeviceNotFound : kStatOk;
}

std::uint32_t SimFirmware::pdAllowedOps(Call& c) {
    const std::uint16_t id = half(c.req.mbox, 0);
    if (!ctrl_.findDrive(id) && !ctrl_.findEnclosure(id)) return kStatDeviceNotFound;
    c.reply = SimRenderer::pdAllowedOps(ctrl_, id);
    return kStatOk;
}

std::uint32_t SimFirmware::pdProgress(Call& c) {
    const SimDrive* d = ctrl_.findDrive(half(c.req.mbox, 0));
    if (!d) return kStatDeviceNotFound;
    c.reply = SimRenderer::pdProgress(*d);
    return kStatOk;
}

std::uint32_t SimFirmware::driveByRef(const Call& c, SimDrive*& d) {
    const std::uint32_t ref = word(c.req.mbox, 0);
    d = ctrl_.findDrive(static_cast<std::uint16_t>(ref & 0xFFFFu));
    if (!d) return kStatDeviceNotFound;
    if (d->seqNum != static_cast<std::uint16_t>(ref >> 16)) return kStatInvalidSequence;
    return kStatOk;
}

std::uint32_t SimFirmware::ldByRef(const Call& c, SimLogicalDrive*& l) {
    l = nullptr;
    for (auto& ld : ctrl_.logicalDrives)
        if (ld.targetId == c.req.mbox[0]) l = &ld;
    if (!l) return kStatDeviceNotFound;
    if (l->seqNum != half(c.req.mbox, 1)) return kStatInvalidSequence;
    return kStatOk;
}

std::uint32_t SimFirmware::rebuildStart(Call& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = driveByRef(c, d)) return st;
    if (!ctrl_.driveInArray(d->deviceId) || (d->fwState != kPdOffline && d->fwState != kPdFailed))
        return kStatInvalidParameter;
    d->fwState = kPdRebuild;
    d->operations["rbld"] = 0;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::rebuildAbort(Call& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = driveByRef(c, d)) return st;
    if (std::uint32_t st = endOperation(d->operations, "rbld", c.changed)) return st;
    d->fwState = kPdOffline;
    return kStatOk;
}

std::uint32_t SimFirmware::clearStart(Call& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = driveByRef(c, d)) return st;
    if (d->fwState != kPdUnconfiguredGood || ctrl_.findSpare(d->deviceId)) return kStatInvalidParameter;
    d->operations["clear"] = 0;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::clearAbort(Call& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = driveByRef(c, d)) return st;
    return endOperation(d->operations, "clear", c.changed);
}

std::uint32_t SimFirmware::locateStart(Call& c) {
    SimDrive* d = ctrl_.findDrive(half(c.req.mbox, 0));
    if (!d) return kStatDeviceNotFound;
    d->locating = true;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::locateStop(Call& c) {
    SimDrive* d = ctrl_.findDrive(half(c.req.mbox, 0));
    if (!d) return kStatDeviceNotFound;
    d->locating = false;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::ccStart(Call& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = ldByRef(c, l)) return st;
    if (l->raidLevel == 0 || ctrl_.ldState(*l) != 3 || !l->operations.empty()) return kStatInvalidParameter;
    l->operations["cc"] = 0;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::ccAbort(Call& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = ldByRef(c, l)) return st;
    return endOperation(l->operations, "cc", c.changed);
}

std::uint32_t SimFirmware::initStart(Call& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = ldByRef(c, l)) return st;
    if (!l->operations.empty()) return kStatInvalidParameter;
    // A fast initialisation is over at once; a full one runs.
    if (c.req.mbox[4] == 1) l->operations["fgi"] = 0;
    l->consistent = 0;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::initAbort(Call& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = ldByRef(c, l)) return st;
    return endOperation(l->operations, "fgi", c.changed);
}

std::uint32_t SimFirmware::pdSetState(Call& c) {
    const std::uint32_t ref = word(c.req.mbox, 0);
    const std::uint16_t id = static_cast<std::uint16_t>(ref & 0xFFFFu);
    const std::uint16_t seq = static_cast<std::uint16_t>(ref >> 16);
    const std::uint32_t target = word(c.req.mbox, 1);
    SimDrive* d = ctrl_.findDrive(id);
    if (!d) return kStatDeviceNotFound;
    if (d->seqNum != seq) return kStatInvalidSequence;
    const bool member = ctrl_.driveInArray(id);
    const bool spare = ctrl_.findSpare(id) != nullptr;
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
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::ldInfo(Call& c) {
    c.reply = SimRenderer::ldInfo(ctrl_, c.req.mbox[0]);
    return c.reply.empty() ? kStatDeviceNotFound : kStatOk;
}

std::uint32_t SimFirmware::ldAllowedOps(Call& c) {
    if (!ctrl_.findLd(c.req.mbox[0])) return kStatDeviceNotFound;
    c.reply = SimRenderer::ldAllowedOps(ctrl_, c.req.mbox[0]);
    return kStatOk;
}

std::uint32_t SimFirmware::ldProgress(Call& c) {
    const SimLogicalDrive* l = ctrl_.findLd(c.req.mbox[0]);
    if (!l) return kStatDeviceNotFound;
    c.reply = SimRenderer::ldProgress(*l);
    return kStatOk;
}

std::uint32_t SimFirmware::targetIdList(Call& c) {
    // Neither pinned cache nor SSD-cache associations are modelled: the
    // lists are empty.
    c.reply.assign(sizeof(_CV_LD_TARGETID_LIST), 0);
    const std::uint32_t size = sizeof(_CV_LD_TARGETID_LIST);
    std::memcpy(c.reply.data(), &size, 4);
    return kStatOk;
}

std::uint32_t SimFirmware::configAllowedOps(Call& c) {
    const std::uint32_t w = 0x3;  // add and clear allowed
    c.reply.resize(4);
    std::memcpy(c.reply.data(), &w, 4);
    return kStatOk;
}

void SimFirmware::makeUnconfigured(std::uint16_t deviceId) {
    if (SimDrive* d = ctrl_.findDrive(deviceId)) {
        d->fwState = kPdUnconfiguredGood;
        ++d->seqNum;
    }
}

void SimFirmware::dropUnusedArrays() {
    std::vector<SimArray> kept;
    for (const auto& a : ctrl_.arrays) {
        bool used = false;
        for (const auto& l : ctrl_.logicalDrives)
            for (const auto& sp : l.spans)
                if (sp.arrayRef == a.ref) used = true;
        if (used) {
            kept.push_back(a);
            continue;
        }
        for (auto id : a.drives) makeUnconfigured(id);
    }
    ctrl_.arrays = kept;
    // Dedicated spares lose the arrays that went; one left with none serves
    // nothing and becomes an unconfigured drive again.
    std::vector<SimSpare> spares;
    for (auto sp : ctrl_.spares) {
        if (sp.arrays.empty()) {
            spares.push_back(sp);
            continue;
        }
        std::vector<std::uint16_t> left;
        for (auto ref : sp.arrays)
            if (ctrl_.findArray(ref)) left.push_back(ref);
        if (left.empty()) {
            makeUnconfigured(sp.deviceId);
            continue;
        }
        sp.arrays = left;
        spares.push_back(sp);
    }
    ctrl_.spares = spares;
}

std::uint32_t SimFirmware::configAdd(Call& c) {
    if (c.req.length < _CV_CONFIG_DATA::kHeaderLength) return kStatInvalidParameter;
    _CV_CONFIG_DATA head;
    std::memset(&head, 0, sizeof head);
    std::memcpy(&head, c.req.data, _CV_CONFIG_DATA::kHeaderLength);
    if (head.arraySize != _CV_CONFIG_DATA::kArraySize || head.logDrvSize != _CV_CONFIG_DATA::kLdSize ||
        head.sparesSize != _CV_CONFIG_DATA::kSpareSize)
        return kStatInvalidParameter;
    const std::uint32_t need = _CV_CONFIG_DATA::packedLength(head.arrayCount, head.logDrvCount, head.sparesCount);
    if (head.size < need || c.req.length < need) return kStatInvalidParameter;
    const std::uint8_t* base = c.req.data;

    // Work on a copy: nothing changes unless the whole buffer is accepted.
    SimController next = ctrl_;
    std::vector<std::uint16_t> newDrives;
    for (std::uint32_t k = 0; k < head.arrayCount; ++k) {
        _CV_ARRAY a;
        std::memcpy(&a, base + head.arrayOffset(k), sizeof a);
        if (next.findArray(a.arrayRef) || a.numDrives == 0 || a.numDrives > 32) return kStatConfigConflict;
        SimArray na;
        na.ref = a.arrayRef;
        for (std::uint8_t m = 0; m < a.numDrives; ++m) {
            const SimDrive* d = next.findDrive(a.pd[m].ref.deviceId);
            if (!d) return kStatDeviceNotFound;
            if (d->seqNum != a.pd[m].ref.seqNum) return kStatInvalidSequence;
            if (d->fwState != kPdUnconfiguredGood || next.driveInArray(d->deviceId) || next.findSpare(d->deviceId) ||
                std::find(newDrives.begin(), newDrives.end(), d->deviceId) != newDrives.end())
                return kStatConfigConflict;
            na.drives.push_back(d->deviceId);
            newDrives.push_back(d->deviceId);
        }
        na.sizeBlocks = a.size;
        if (a.size > next.arraySize(SimArray{na.ref, na.drives, 0})) return kStatInvalidParameter;
        next.arrays.push_back(na);
    }
    for (std::uint32_t k = 0; k < head.logDrvCount; ++k) {
        _CV_LD_CONFIG r;
        std::memcpy(&r, base + head.ldOffset(k), sizeof r);
        if (next.findLd(r.properties.ldRef.targetId) || next.logicalDrives.size() >= 64) return kStatConfigConflict;
        if (r.params.spanDepth == 0 || r.params.spanDepth > 8) return kStatInvalidParameter;
        SimLogicalDrive l;
        l.targetId = r.properties.ldRef.targetId;
        l.seqNum = 1;
        if (!ldName(r.properties.name, l.name)) return kStatInvalidParameter;
        l.raidLevel = r.params.PRL;
        l.rlq = r.params.RLQ;
        l.srl = r.params.SRL;
        l.stripeSize = r.params.stripeSize;
        l.defaultCachePolicy = r.properties.defaultCachePolicy;
        l.currentCachePolicy = r.properties.currentCachePolicy;
        l.accessPolicy = r.properties.accessPolicy;
        l.diskCachePolicy = r.properties.diskCachePolicy;
        l.noBgi = r.properties.noBGI;
        l.encryptionType = r.params.encryptionType;
        l.consistent = 0;
        for (std::uint8_t sp = 0; sp < r.params.spanDepth; ++sp) {
            const SimArray* a = next.findArray(r.span[sp].arrayRef);
            if (!a) return kStatInvalidParameter;
            if (r.span[sp].numBlocks == 0 || r.span[sp].startBlock + r.span[sp].numBlocks > next.arraySize(*a))
                return kStatInvalidParameter;
            l.spans.push_back(SimSpan{r.span[sp].arrayRef, r.span[sp].startBlock, r.span[sp].numBlocks});
        }
        next.logicalDrives.push_back(l);
    }
    for (std::uint32_t k = 0; k < head.sparesCount; ++k) {
        _CV_SPARE r;
        std::memcpy(&r, base + head.spareOffset(k), sizeof r);
        SimSpare ns;
        if (std::uint32_t st = spareFromRecord(next, r, false, ns)) return st;
        next.spares.push_back(ns);
    }
    for (auto& d : next.drives) {
        if (next.driveInArray(d.deviceId) && d.fwState == kPdUnconfiguredGood) {
            d.fwState = kPdOnline;
            ++d.seqNum;
        } else if (next.findSpare(d.deviceId) && d.fwState == kPdUnconfiguredGood) {
            d.fwState = kPdHotSpare;
            ++d.seqNum;
        }
    }
    ctrl_ = next;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::configClear(Call& c) {
    for (const auto& a : ctrl_.arrays)
        for (auto id : a.drives) makeUnconfigured(id);
    for (const auto& sp : ctrl_.spares) makeUnconfigured(sp.deviceId);
    ctrl_.logicalDrives.clear();
    ctrl_.arrays.clear();
    ctrl_.spares.clear();
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::spareMake(Call& c) {
    _CV_SPARE r;
    std::memcpy(&r, c.req.data, sizeof r);
    SimSpare s;
    if (std::uint32_t st = spareFromRecord(ctrl_, r, true, s)) return st;
    SimDrive* d = ctrl_.findDrive(s.deviceId);
    ctrl_.spares.push_back(s);
    d->fwState = kPdHotSpare;
    ++d->seqNum;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::spareRemove(Call& c) {
    const std::uint32_t ref = word(c.req.mbox, 0);
    const std::uint16_t id = static_cast<std::uint16_t>(ref & 0xFFFFu);
    SimDrive* d = ctrl_.findDrive(id);
    if (!d) return kStatDeviceNotFound;
    if (d->seqNum != static_cast<std::uint16_t>(ref >> 16)) return kStatInvalidSequence;
    auto it =
        std::find_if(ctrl_.spares.begin(), ctrl_.spares.end(), [&](const SimSpare& s) { return s.deviceId == id; });
    if (it == ctrl_.spares.end()) return kStatInvalidParameter;
    ctrl_.spares.erase(it);
    makeUnconfigured(id);
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::ldPropertiesWrite(Call& c) {
    const std::uint8_t target = c.req.mbox[0];
    const std::uint16_t seq = half(c.req.mbox, 1);
    SimLogicalDrive* l = nullptr;
    for (auto& ld : ctrl_.logicalDrives)
        if (ld.targetId == target) l = &ld;
    if (!l) return kStatDeviceNotFound;
    if (l->seqNum != seq) return kStatInvalidSequence;
    _CV_LD_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.accessPolicy != 0 && p.accessPolicy != 2 && p.accessPolicy != 3) return kStatInvalidParameter;
    if (!ldName(p.name, l->name)) return kStatInvalidParameter;
    l->defaultCachePolicy = p.defaultCachePolicy;
    l->currentCachePolicy = p.currentCachePolicy;
    l->accessPolicy = p.accessPolicy;
    l->diskCachePolicy = p.diskCachePolicy;
    l->noBgi = p.noBGI;
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::ldDelete(Call& c) {
    const std::uint8_t target = c.req.mbox[0];
    const std::uint16_t seq = half(c.req.mbox, 1);
    auto it = std::find_if(ctrl_.logicalDrives.begin(), ctrl_.logicalDrives.end(),
                           [&](const SimLogicalDrive& l) { return l.targetId == target; });
    if (it == ctrl_.logicalDrives.end()) return kStatDeviceNotFound;
    if (it->seqNum != seq) return kStatInvalidSequence;
    ctrl_.logicalDrives.erase(it);
    dropUnusedArrays();
    c.changed = true;
    return kStatOk;
}

std::uint32_t SimFirmware::foreignCount(Call& c) {
    // Foreign configurations are not modelled: the list (a count and eight
    // 24-byte GUIDs) is empty.
    c.reply.assign(196, 0);
    return kStatOk;
}

std::vector<const SimEvent*> SimFirmware::events(std::uint32_t startSeq, std::uint32_t classLocale) const {
    const std::uint16_t locale = static_cast<std::uint16_t>(classLocale & 0xFFFFu);
    const std::int8_t minClass = static_cast<std::int8_t>(classLocale >> 24);
    std::vector<const SimEvent*> out;
    for (const auto& e : ctrl_.events) {
        if (e.seqNum < startSeq) continue;
        if (e.locale != 0 && (e.locale & locale) == 0) continue;
        if (static_cast<std::int8_t>(e.eventClass) < minClass) continue;
        out.push_back(&e);
    }
    return out;
}

std::uint32_t SimFirmware::eventLogInfo(Call& c) {
    _CV_EVT_LOG_INFO w;
    std::memset(&w, 0, sizeof w);
    w.clearSeqNum = ctrl_.eventClearSeqNum;
    w.shutdownSeqNum = ctrl_.eventShutdownSeqNum;
    w.bootSeqNum = ctrl_.eventBootSeqNum;
    if (!ctrl_.events.empty()) {
        w.newestSeqNum = ctrl_.events.back().seqNum;
        w.oldestSeqNum = ctrl_.events.front().seqNum;
    } else {
        w.newestSeqNum = w.oldestSeqNum = ctrl_.eventClearSeqNum;
    }
    c.reply.resize(sizeof w);
    std::memcpy(c.reply.data(), &w, sizeof w);
    return kStatOk;
}

std::uint32_t SimFirmware::eventCount(Call& c) {
    const std::vector<const SimEvent*> ev = events(word(c.req.mbox, 0), word(c.req.mbox, 1));
    if (ev.empty()) return kStatNotFound;
    const std::uint32_t n = static_cast<std::uint32_t>(ev.size());
    c.reply.resize(4);
    std::memcpy(c.reply.data(), &n, 4);
    return kStatOk;
}

std::uint32_t SimFirmware::eventList(Call& c) {
    // _CV_EVT_LIST: count, reserved, then 256-byte records.
    const std::vector<const SimEvent*> ev = events(word(c.req.mbox, 0), word(c.req.mbox, 1));
    if (ev.empty()) return kStatNotFound;
    const std::size_t room = c.req.length >= 8 ? (c.req.length - 8) / 256 : 0;
    const std::size_t n = std::min(room, ev.size());
    c.reply.assign(_CV_EVT_DETAIL::kListHeaderLength + sizeof(_CV_EVT_DETAIL) * n, 0);
    const std::uint32_t count = static_cast<std::uint32_t>(n);
    std::memcpy(&c.reply[0], &count, 4);
    for (std::size_t k = 0; k < n; ++k) {
        const SimEvent& e = *ev[k];
        _CV_EVT_DETAIL d;
        std::memset(&d, 0, sizeof d);
        d.seqNum = e.seqNum;
        d.timeStamp = e.timeStamp;
        d.code = e.code;
        d.locale = e.locale;
        d.eventClass = static_cast<std::int8_t>(e.eventClass);
        std::memcpy(d.description, e.text.data(), std::min<std::size_t>(e.text.size(), sizeof d.description - 1));
        std::memcpy(&c.reply[_CV_EVT_DETAIL::kListHeaderLength + sizeof d * k], &d, sizeof d);
    }
    return kStatOk;
}

std::uint32_t SimFirmware::eventClear(Call& c) {
    if (!ctrl_.events.empty()) ctrl_.eventClearSeqNum = ctrl_.events.back().seqNum;
    ctrl_.events.clear();
    c.changed = true;
    return kStatOk;
}

}  // namespace tarnsim
