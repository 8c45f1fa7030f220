#include "SimFirmware.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "OpcodeTables.h"
#include "SimMfcFields.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_EVT_LOG_INFO.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_LD_PROGRESS.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_TIME_STAMP.h"

namespace tarnsim {

namespace {

const char* dirName(std::uint8_t d) {
    switch (d) {
    case 0: return "none";
    case 1: return "to the firmware";
    case 2: return "from the firmware";
    case 3: return "both ways";
    default: return "invalid";
    }
}

std::uint8_t rowDirection(const OpcodeTables::Row& r) { return static_cast<std::uint8_t>((r.flag >> 3) & 3u); }

const OpcodeTables::Row* findRow(std::uint32_t opcode) {
    if ((opcode & 0xF0000000u) == 0xF0000000u) return OpcodeTables::findDriver(opcode);
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(opcode);
    return r ? r : OpcodeTables::findPrivate(opcode);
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
    {0x01010000, &SimFirmware::ctrlInfo},
    {0x01020100, &SimFirmware::ctrlPropRead},
    {0x01020200, &SimFirmware::ctrlPropWrite},
    {0x01040100, &SimFirmware::eventLogInfo},
    {0x01040200, &SimFirmware::eventClear},
    {0x01040300, &SimFirmware::eventList},
    {0x01040400, &SimFirmware::eventCount},
    {0x01080101, &SimFirmware::timeRead},
    {0x01080102, &SimFirmware::timeWrite},
    {0x010B0100, &SimFirmware::envData},
    {0x010C0100, &SimFirmware::biosRead},
    {0x010E0201, &SimFirmware::mfcDefaults},
    {0x010E0202, &SimFirmware::mfcDefaultsWrite},
    {0x010E0301, &SimFirmware::mfcMfg},
    {0x010E0302, &SimFirmware::mfcMfg2},
    {0x010E8481, &SimFirmware::mfcFeatures},
    {0x02010000, &SimFirmware::pdList},
    {0x02010100, &SimFirmware::systemPdList},
    {0x02020000, &SimFirmware::pdInfo},
    {0x02030100, &SimFirmware::pdSetState},
    {0x02060000, &SimFirmware::pdProgress},
    {0x020A0000, &SimFirmware::pdAllowedOps},
    {0x03010000, &SimFirmware::ldList},
    {0x03010100, &SimFirmware::targetIdList},
    {0x03020000, &SimFirmware::ldInfo},
    {0x03080000, &SimFirmware::ldProgress},
    {0x030B0000, &SimFirmware::ldAllowedOps},
    {0x03100200, &SimFirmware::targetIdList},
    {0x04010000, &SimFirmware::configRead},
    {0x04060100, &SimFirmware::foreignCount},
    {0x04070000, &SimFirmware::configAllowedOps},
    {0x05010000, &SimFirmware::bbuStatus},
    {0x05020000, &SimFirmware::bbuCapacity},
    {0x05030000, &SimFirmware::bbuDesign},
    {0x09010000, &SimFirmware::enclList},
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
    Handler h = nullptr;
    for (const auto& row : kHandlers)
        if (row.opcode == req.opcode) h = row.handler;
    if (!h) return kStatInvalidCmd;

    Call call{req, Bytes(), false};
    std::uint32_t status = (this->*h)(call);
    if (call.changed) changed = true;
    if (status != kStatOk) return status;

    if (req.direction & 2u) {
        Bytes& r = call.reply;
        if (fault && fault->hasCount) applyCount(req.opcode, r, fault->count);
        std::size_t n = std::min<std::size_t>(r.size(), req.length);
        if (fault && fault->shortBy) n = fault->shortBy >= n ? 0 : n - fault->shortBy;
        if (n) std::memcpy(req.data, r.data(), n);
    }
    return kStatOk;
}

std::uint32_t SimFirmware::ctrlInfo(Call& c) {
    c.reply = SimRenderer::ctrlInfo(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::ctrlPropRead(Call& c) {
    c.reply = SimRenderer::ctrlProp(ctrl_);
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

std::uint32_t SimFirmware::mfcFeatures(Call& c) {
    c.reply = SimRenderer::mfcFeatures(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::mfcDefaults(Call& c) {
    c.reply = SimRenderer::mfcDefaults(ctrl_);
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

std::uint32_t SimFirmware::biosRead(Call& c) {
    c.reply = SimRenderer::biosData(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::mfcMfg(Call& c) {
    c.reply = SimRenderer::mfcMfg(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::mfcMfg2(Call& c) {
    c.reply = SimRenderer::mfcMfg2(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::envData(Call& c) {
    c.reply = SimRenderer::envData(ctrl_);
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
    if (!ctrl_.findDrive(half(c.req.mbox, 0))) return kStatDeviceNotFound;
    c.reply.assign(sizeof(_CV_PD_PROGRESS), 0);
    return kStatOk;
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

std::uint32_t SimFirmware::ldList(Call& c) {
    c.reply = SimRenderer::ldList(ctrl_);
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
    if (!ctrl_.findLd(c.req.mbox[0])) return kStatDeviceNotFound;
    c.reply.assign(sizeof(_CV_LD_PROGRESS), 0);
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

std::uint32_t SimFirmware::configRead(Call& c) {
    c.reply = SimRenderer::config(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::configAllowedOps(Call& c) {
    const std::uint32_t w = 0x3;  // add and clear allowed
    c.reply.resize(4);
    std::memcpy(c.reply.data(), &w, 4);
    return kStatOk;
}

std::uint32_t SimFirmware::foreignCount(Call& c) {
    // Foreign configurations are not modelled: the list (a count and eight
    // 24-byte GUIDs) is empty.
    c.reply.assign(196, 0);
    return kStatOk;
}

std::uint32_t SimFirmware::bbuStatus(Call& c) {
    // Without a battery the status still answers, with battery type 0.
    c.reply = SimRenderer::bbuStatus(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::bbuCapacity(Call& c) {
    if (!ctrl_.battery.present) return kStatNoHwPresent;
    c.reply = SimRenderer::bbuCapacity(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::bbuDesign(Call& c) {
    if (!ctrl_.battery.present) return kStatNoHwPresent;
    c.reply = SimRenderer::bbuDesign(ctrl_);
    return kStatOk;
}

std::uint32_t SimFirmware::enclList(Call& c) {
    c.reply = SimRenderer::enclList(ctrl_);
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
