// Drive performance statistics: the monitor's configuration, its start and
// stop, the clearing of statistics by mask, and each drive's running
// averages, totals, longest commands and response-time histogram.
//
// State file, in each controller's object: `dpmStarted` (SimAdapterServices.h)
// and `dpmStats`, written while it differs from the built-in one:
// - `cmdCount` (commands the running averages cover, 32), `longCmds` (longest
//   commands kept per drive, 10), `raFactor` (4), `tUnits` (timer ticks per
//   second, 1000; the times below are in ticks);
// - `drives`: per drive (`deviceId`, a drive of the controller): the running
//   averages `iops`, `kbps`, `tresp` (response time), `posted` (queue depth),
//   the totals `sectorsRead`, `sectorsWritten`, `sectorsWrittenFua`,
//   `numRead`, `numWrite`, `numWriteFua`, `numFlush`, and `histogram` (none,
//   or the 38 bin counts);
// - `longest`: the longest commands, each `deviceId`, `status`, `lun`,
//   `opcode`, `posted`, `datalen`, `tstart`, `tend`, `localTime` (seconds
//   since 2000-01-01, or with top byte 0xFF since the controller started)
//   and `cdb` (up to 16 bytes as hexadecimal text), at most 10 per drive, in
//   the order the drive reports them.
// A drive without an entry has all statistics 0.
//
// Data read 0x0A020000: mailbox word 0 the drive's reference (status 12 for
// no drive, 4 for a stale sequence number), word 1 the data type, the
// length the record asked for: 56 bytes the summary (types 2 and 4), 400
// the ten longest commands (type 2), 152 the histogram (type 3), 40 the
// drive's latest command (types 3 and 4); anything else answers status 3.
// Set state 0x0A030000: word 0 = 0 stops, 1 starts, 2 clears the
// statistics of the mask in word 1 (2 longest commands, 4 histograms,
// 8 running averages, 16 totals) on every drive; another state, a mask of
// 0 or with other bits answers status 3.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimAdapterServices.h"
#include "SimDcmdTable.h"
#include "SimStateSection.h"
#include "_CV_DPM_CFG.h"
#include "_PD_PERFMON_DATA_EX_.h"
#include "_PD_PERFMON_SUMMARY_.h"

namespace tarnsim {

namespace {

constexpr std::size_t kBins = 38;
constexpr std::size_t kLongest = 10;

struct SimDpmDrive {
    std::uint16_t deviceId = 0;
    std::uint32_t iops = 0, kbps = 0, tresp = 0, posted = 0;
    std::uint64_t sectorsRead = 0, sectorsWritten = 0, sectorsWrittenFua = 0;
    std::uint32_t numRead = 0, numWrite = 0, numWriteFua = 0, numFlush = 0;
    std::vector<std::uint32_t> histogram;

    template <class S, class F>
    static void fields(S& d, F&& f) {
        f("deviceId", d.deviceId);
        f("iops", d.iops);
        f("kbps", d.kbps);
        f("tresp", d.tresp);
        f("posted", d.posted);
        f("sectorsRead", d.sectorsRead);
        f("sectorsWritten", d.sectorsWritten);
        f("sectorsWrittenFua", d.sectorsWrittenFua);
        f("numRead", d.numRead);
        f("numWrite", d.numWrite);
        f("numWriteFua", d.numWriteFua);
        f("numFlush", d.numFlush);
        f("histogram", d.histogram, kUnlessZero);
    }
};

struct SimDpmCommand {
    std::uint16_t deviceId = 0;
    std::uint8_t status = 0, lun = 0;
    std::uint16_t opcode = 0, posted = 0;
    std::uint32_t datalen = 0, tstart = 0, tend = 0, localTime = 0;
    std::string cdb;

    template <class S, class F>
    static void fields(S& d, F&& f) {
        f("deviceId", d.deviceId);
        f("status", d.status);
        f("lun", d.lun);
        f("opcode", d.opcode);
        f("posted", d.posted);
        f("datalen", d.datalen);
        f("tstart", d.tstart);
        f("tend", d.tend);
        f("localTime", d.localTime);
        f("cdb", d.cdb);
    }
};

struct SimDpmStats {
    std::uint16_t cmdCount = 32;
    std::uint16_t longCmds = kLongest;
    std::uint16_t raFactor = 4;
    std::uint32_t tUnits = 1000;
    std::vector<SimDpmDrive> drives;
    std::vector<SimDpmCommand> longest;

    template <class S, class F>
    static void fields(S& s, F&& f) {
        f("cmdCount", s.cmdCount);
        f("longCmds", s.longCmds);
        f("raFactor", s.raFactor);
        f("tUnits", s.tUnits);
    }
};

const SimDpmDrive* statsOf(const SimDpmStats& s, std::uint16_t deviceId) {
    for (const SimDpmDrive& d : s.drives)
        if (d.deviceId == deviceId) return &d;
    return nullptr;
}

_PD_PERFMON_DATA_EX_ commandRecord(const SimDpmCommand& m) {
    _PD_PERFMON_DATA_EX_ r;
    std::memset(&r, 0, sizeof r);
    r.baseinfo.status = m.status;
    r.baseinfo.lun = m.lun;
    r.baseinfo.opcode = m.opcode;
    r.baseinfo.posted = m.posted;
    r.baseinfo.datalen = m.datalen;
    r.baseinfo.tstart = m.tstart;
    r.baseinfo.tend = m.tend;
    r.baseinfo.localTime = m.localTime;
    for (std::size_t i = 0; i < sizeof r.cmdbytes && 2 * i + 1 < m.cdb.size(); ++i)
        r.cmdbytes[i] = static_cast<std::uint8_t>(std::stoul(m.cdb.substr(2 * i, 2), nullptr, 16));
    return r;
}

template <class Record>
Bytes bytesOf(const Record* r, std::size_t count) {
    Bytes b(sizeof(Record) * count);
    std::memcpy(b.data(), r, b.size());
    return b;
}

std::uint32_t dpmConfig(SimDcmdCall& c) {
    const SimDpmStats& s = c.ctrl.family<SimDpmStats>();
    _CV_DPM_CFG cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.started = c.ctrl.family<SimAdapterServices>().dpmStarted ? 1 : 0;
    cfg.cmdCount = s.cmdCount;
    cfg.longCmds = s.longCmds;
    cfg.raFactor = s.raFactor;
    cfg.tUnits = s.tUnits;
    cfg.bootTime = c.ctrl.fwTime;
    return c.answerRecord(cfg);
}

enum ClearBits : std::uint32_t { kClearLongest = 2, kClearHistogram = 4, kClearAverages = 8, kClearTotals = 16 };
constexpr std::uint32_t kClearAll = kClearLongest | kClearHistogram | kClearAverages | kClearTotals;

std::uint32_t dpmState(SimDcmdCall& c) {
    const std::uint32_t state = c.word(0);
    if (state < 2) {
        c.ctrl.family<SimAdapterServices>().dpmStarted = state == 1;
        return c.done();
    }
    const std::uint32_t mask = c.word(1);
    if (state != 2 || mask == 0 || (mask & ~kClearAll) != 0) return TDX_STAT_INVALID_PARAMETER;
    SimDpmStats& s = c.ctrl.family<SimDpmStats>();
    if ((mask & kClearLongest) != 0) s.longest.clear();
    for (SimDpmDrive& d : s.drives) {
        if ((mask & kClearHistogram) != 0) d.histogram.clear();
        if ((mask & kClearAverages) != 0) d.iops = d.kbps = d.tresp = d.posted = 0;
        if ((mask & kClearTotals) != 0) {
            d.sectorsRead = d.sectorsWritten = d.sectorsWrittenFua = 0;
            d.numRead = d.numWrite = d.numWriteFua = d.numFlush = 0;
        }
    }
    return c.done();
}

std::uint32_t dpmData(SimDcmdCall& c) {
    SimDrive* drive = nullptr;
    if (std::uint32_t st = c.driveByRef(drive)) return st;
    const SimDpmStats& s = c.ctrl.family<SimDpmStats>();
    const SimDpmDrive plain{};
    const SimDpmDrive* d = statsOf(s, drive->deviceId);
    if (d == nullptr) d = &plain;
    std::vector<_PD_PERFMON_DATA_EX_> commands;
    for (const SimDpmCommand& m : s.longest)
        if (m.deviceId == drive->deviceId) commands.push_back(commandRecord(m));
    const std::uint32_t type = c.word(1);
    const std::uint32_t length = c.req.length;
    if ((type == 2 || type == 4) && length == sizeof(_PD_PERFMON_SUMMARY_)) {
        _PD_PERFMON_SUMMARY_ sum;
        std::memset(&sum, 0, sizeof sum);
        sum.runavg = {d->iops, d->kbps, d->tresp, d->posted};
        sum.totals.sectorsRead = d->sectorsRead;
        sum.totals.sectorsWritten = d->sectorsWritten;
        sum.totals.sectorsWrittenFua = d->sectorsWrittenFua;
        sum.totals.numRead = d->numRead;
        sum.totals.numWrite = d->numWrite;
        sum.totals.numWriteFua = d->numWriteFua;
        sum.totals.numFlush = d->numFlush;
        return c.answerRecord(sum);
    }
    if (type == 2 && length == kLongest * sizeof(_PD_PERFMON_DATA_EX_)) {
        commands.resize(kLongest);
        return c.answer(bytesOf(commands.data(), kLongest));
    }
    if (type == 3 && length == kBins * sizeof(std::uint32_t)) {
        std::vector<std::uint32_t> bins(d->histogram);
        bins.resize(kBins);
        return c.answer(bytesOf(bins.data(), kBins));
    }
    if ((type == 3 || type == 4) && length == sizeof(_PD_PERFMON_DATA_EX_)) {
        // The drive's latest command: the one with the newest time stamp.
        _PD_PERFMON_DATA_EX_ latest;
        std::memset(&latest, 0, sizeof latest);
        for (const _PD_PERFMON_DATA_EX_& r : commands)
            if (r.baseinfo.localTime >= latest.baseinfo.localTime) latest = r;
        return c.answerRecord(latest);
    }
    return TDX_STAT_INVALID_PARAMETER;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kPdpmGetConfig, &dpmConfig},
    {FwCmd::kPdpmGetData, &dpmData},
    {FwCmd::kPdpmSetState, &dpmState},
};

void statsFrom(const SimJsonReader& controller, SimController& c) {
    if (!controller.has("dpmStats")) return;
    const SimJsonReader r(controller.object("dpmStats"), controller.where("dpmStats"));
    SimDpmStats& s = c.family<SimDpmStats>();
    SimDpmStats::fields(s, SimFieldReader(r));
    r.fieldsList("drives", s.drives);
    r.fieldsList("longest", s.longest);
    for (std::size_t i = 0; i < s.drives.size(); ++i) {
        const SimDpmDrive& d = s.drives[i];
        if (c.findDrive(d.deviceId) == nullptr) SimJsonReader::fail(r.item("drives", i), "names no drive");
        for (std::size_t k = 0; k < i; ++k)
            if (s.drives[k].deviceId == d.deviceId) SimJsonReader::fail(r.item("drives", i), "names a drive twice");
        if (!d.histogram.empty() && d.histogram.size() != kBins)
            SimJsonReader::fail(r.item("drives", i) + ".histogram", "holds 38 bin counts");
    }
    for (std::size_t i = 0; i < s.longest.size(); ++i) {
        const SimDpmCommand& m = s.longest[i];
        if (c.findDrive(m.deviceId) == nullptr) SimJsonReader::fail(r.item("longest", i), "names no drive");
        if (!simIsHexText(m.cdb) || m.cdb.size() > 32)
            SimJsonReader::fail(r.item("longest", i) + ".cdb", "must be at most 16 hexadecimal bytes");
        const std::size_t same =
            static_cast<std::size_t>(std::count_if(s.longest.begin(), s.longest.begin() + static_cast<long>(i) + 1,
                                                   [&m](const SimDpmCommand& o) { return o.deviceId == m.deviceId; }));
        if (same > kLongest) SimJsonReader::fail(r.item("longest", i), "is more than 10 commands of one drive");
    }
}

void statsTo(const SimController& c, nlohmann::json& controller) {
    const SimDpmStats& s = c.family<SimDpmStats>();
    nlohmann::json j = nlohmann::json::object();
    SimDpmStats::fields(s, SimFieldWriter(j));
    nlohmann::json builtIn = nlohmann::json::object();
    const SimDpmStats plain{};
    SimDpmStats::fields(plain, SimFieldWriter(builtIn));
    if (j == builtIn && s.drives.empty() && s.longest.empty()) return;
    if (!s.drives.empty()) j["drives"] = simFieldsList(s.drives);
    if (!s.longest.empty()) j["longest"] = simFieldsList(s.longest);
    controller["dpmStats"] = j;
}

const SimStateFunctions kSection{"drive performance statistics", &statsFrom, &statsTo};

}  // namespace

}  // namespace tarnsim
