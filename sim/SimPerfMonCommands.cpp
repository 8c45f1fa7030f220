// Performance monitoring: the collection of I/O metrics, started for an
// interval and stopped, and its results built from the configured logical
// drives.
//
// State file: `perfMon` of each controller, written while it differs from
// the built-in one:
// - `supported` (true: the controller information reports the
//   performance-metrics capability; false: the commands answer status 1),
//   `collecting`, `interval` (minutes, 1 to 1440), `startedAt` and `endedAt`
//   (controller time of the last start and stop, seconds since 2000-01-01);
//   the collection period is the controller time from the start to the stop
//   (to now while collecting), at most the interval;
// - the cache metrics `avgDirtyCache`, `avgCacheUsed` (per cent of the cache
//   size), `readAheadCache`, `readAheadSSC`, `unusedReadAheadCache`,
//   `unusedReadAheadSSC` (MB), `flushBlockTime` (ms);
// - `lds`: per logical drive (`targetId`): `idleTime` (s), `readMB`,
//   `writeMB`, the request counts by size (six each: `readSize`,
//   `writeSize`, `readSizeCache`, `writeSizeCache`, `readSizeSSC`,
//   `writeSizeSSC`) and by randomness (seven each: `readRandomness`,
//   `writeRandomness`), and for an SSD-cache logical drive its windows
//   (`windows`, `newWindows`, `cacheLines`, `windowsInUse`, `windowReads`,
//   `windowWrites`, eleven each of `readAccess` and `writeAccess`).
// A logical drive without an entry has all metrics 0; an entry for a
// target id that is not configured is kept and not reported.
//
// Start 0x01170100: mailbox half 0 the interval in minutes, 0 stops (status
// 0 also when nothing is collected); above 1440 status 3. A start while
// collecting starts again. Results 0x01170200: the cache block (an entry
// per logical drive that is no SSD-cache logical drive, in target-id order,
// then a detail entry per SSD-cache logical drive) and the overall list (an
// entry per logical drive that is no SSD-cache logical drive), as much as
// the caller's length holds. Both parts carry the collection period; 0
// before the first start.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimRenderer.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_IO_METRICS.h"

namespace tarnsim {

namespace {

constexpr std::uint32_t kMaxInterval = 1440;

struct SimIoMetricsLd {
    std::uint8_t targetId = 0;
    std::uint16_t idleTime = 0;
    std::uint32_t readMB = 0, writeMB = 0;
    std::vector<std::uint32_t> readSize, writeSize, readSizeCache, writeSizeCache, readSizeSSC, writeSizeSSC;
    std::vector<std::uint32_t> readRandomness, writeRandomness;
    std::uint32_t windows = 0, newWindows = 0;
    std::uint8_t cacheLines = 0;
    std::uint32_t windowsInUse = 0, windowReads = 0, windowWrites = 0;
    std::vector<std::uint32_t> readAccess, writeAccess;

    template <class S, class F>
    static void fields(S& l, F&& f) {
        f("targetId", l.targetId);
        f("idleTime", l.idleTime, kUnlessZero);
        f("readMB", l.readMB, kUnlessZero);
        f("writeMB", l.writeMB, kUnlessZero);
        f("readSize", l.readSize, kUnlessZero);
        f("writeSize", l.writeSize, kUnlessZero);
        f("readSizeCache", l.readSizeCache, kUnlessZero);
        f("writeSizeCache", l.writeSizeCache, kUnlessZero);
        f("readSizeSSC", l.readSizeSSC, kUnlessZero);
        f("writeSizeSSC", l.writeSizeSSC, kUnlessZero);
        f("readRandomness", l.readRandomness, kUnlessZero);
        f("writeRandomness", l.writeRandomness, kUnlessZero);
        f("windows", l.windows, kUnlessZero);
        f("newWindows", l.newWindows, kUnlessZero);
        f("cacheLines", l.cacheLines, kUnlessZero);
        f("windowsInUse", l.windowsInUse, kUnlessZero);
        f("windowReads", l.windowReads, kUnlessZero);
        f("windowWrites", l.windowWrites, kUnlessZero);
        f("readAccess", l.readAccess, kUnlessZero);
        f("writeAccess", l.writeAccess, kUnlessZero);
    }
};

struct SimPerfMon {
    bool supported = true;
    bool collecting = false;
    std::uint16_t interval = 0;
    std::uint32_t startedAt = 0;
    std::uint32_t endedAt = 0;
    std::uint32_t avgDirtyCache = 0, avgCacheUsed = 0, readAheadCache = 0, readAheadSSC = 0;
    std::uint32_t unusedReadAheadCache = 0, unusedReadAheadSSC = 0, flushBlockTime = 0;
    std::vector<SimIoMetricsLd> lds;

    template <class S, class F>
    static void fields(S& p, F&& f) {
        f("supported", p.supported);
        f("collecting", p.collecting);
        f("interval", p.interval);
        f("startedAt", p.startedAt);
        f("endedAt", p.endedAt);
        f("avgDirtyCache", p.avgDirtyCache);
        f("avgCacheUsed", p.avgCacheUsed);
        f("readAheadCache", p.readAheadCache);
        f("readAheadSSC", p.readAheadSSC);
        f("unusedReadAheadCache", p.unusedReadAheadCache);
        f("unusedReadAheadSSC", p.unusedReadAheadSSC);
        f("flushBlockTime", p.flushBlockTime);
    }
};

// Seconds the last collection covered: from its start to its stop (to
// now while it runs), at most its interval; 0 before any start.
std::uint32_t collectionPeriod(const SimController& c, const SimPerfMon& p) {
    if (p.interval == 0) return 0;
    const std::uint32_t end = p.collecting ? c.clockNow() : p.endedAt;
    if (end <= p.startedAt) return 0;
    return std::min<std::uint32_t>(end - p.startedAt, p.interval * 60u);
}

std::uint32_t startCollection(SimDcmdCall& c) {
    SimPerfMon& p = c.ctrl.family<SimPerfMon>();
    if (!p.supported) return TDX_STAT_INVALID_CMD;
    const std::uint16_t interval = c.half(0);
    if (interval > kMaxInterval) return TDX_STAT_INVALID_PARAMETER;
    const std::uint32_t now = c.ctrl.clockNow();
    if (interval == 0) {
        if (!p.collecting) return TDX_STAT_OK;
        p.collecting = false;
        p.endedAt = now;
        return c.done();
    }
    p.collecting = true;
    p.interval = interval;
    p.startedAt = now;
    p.endedAt = 0;
    return c.done();
}

const SimIoMetricsLd& metricsOf(const SimPerfMon& p, std::uint8_t targetId) {
    static const SimIoMetricsLd none{};
    for (const SimIoMetricsLd& l : p.lds)
        if (l.targetId == targetId) return l;
    return none;
}

template <class Record, std::size_t N>
void copyCounts(const std::vector<std::uint32_t>& from, Record& to) {
    static_assert(sizeof(Record) == N * sizeof(std::uint32_t), "a record of counts");
    std::uint32_t counts[N] = {};
    std::copy_n(from.begin(), std::min(from.size(), N), counts);
    std::memcpy(&to, counts, sizeof to);
}

void sizes(const std::vector<std::uint32_t>& from, _CV_IO_METRICS_SIZE& to) {
    copyCounts<_CV_IO_METRICS_SIZE, 6>(from, to);
}
void randomness(const std::vector<std::uint32_t>& from, _CV_IO_METRICS_RANDOMNESS& to) {
    copyCounts<_CV_IO_METRICS_RANDOMNESS, 7>(from, to);
}

template <class Record>
void append(Bytes& b, const Record& r) {
    const std::size_t at = b.size();
    b.resize(at + sizeof r);
    std::memcpy(b.data() + at, &r, sizeof r);
}

std::uint32_t results(SimDcmdCall& c) {
    const SimPerfMon& p = c.ctrl.family<SimPerfMon>();
    if (!p.supported) return TDX_STAT_INVALID_CMD;
    std::vector<const SimLogicalDrive*> plain, cached;
    for (const SimLogicalDrive& l : c.ctrl.logicalDrives) (l.sscd ? cached : plain).push_back(&l);
    const auto byTarget = [](const SimLogicalDrive* a, const SimLogicalDrive* b) { return a->targetId < b->targetId; };
    std::sort(plain.begin(), plain.end(), byTarget);
    std::sort(cached.begin(), cached.end(), byTarget);
    const std::uint32_t period = collectionPeriod(c.ctrl, p);

    _CV_IO_METRICS_CACHE head;
    std::memset(&head, 0, sizeof head);
    head.size = static_cast<std::uint32_t>(sizeof head + plain.size() * sizeof(_CV_IO_METRICS_LD_CACHE) +
                                           cached.size() * sizeof(_CV_IO_METRICS_SSC_DETAIL));
    head.collectionPeriod = period;
    head.avgDirtyCache = p.avgDirtyCache;
    head.avgCacheUsed = p.avgCacheUsed;
    head.readAheadCache = p.readAheadCache;
    head.readAheadSSC = p.readAheadSSC;
    head.unusedReadAheadCache = p.unusedReadAheadCache;
    head.unusedReadAheadSSC = p.unusedReadAheadSSC;
    head.flushBlockTime = p.flushBlockTime;
    head.count = static_cast<std::uint16_t>(plain.size());
    head.countSSCDetail = static_cast<std::uint16_t>(cached.size());
    Bytes b;
    append(b, head);
    for (const SimLogicalDrive* l : plain) {
        const SimIoMetricsLd& m = metricsOf(p, l->targetId);
        _CV_IO_METRICS_LD_CACHE e;
        std::memset(&e, 0, sizeof e);
        e.targetId = l->targetId;
        sizes(m.readSizeCache, e.readSizeCache);
        sizes(m.writeSizeCache, e.writeSizeCache);
        sizes(m.readSizeSSC, e.readSizeSSC);
        sizes(m.writeSizeSSC, e.writeSizeSSC);
        append(b, e);
    }
    for (const SimLogicalDrive* l : cached) {
        const SimIoMetricsLd& m = metricsOf(p, l->targetId);
        _CV_IO_METRICS_SSC_DETAIL d;
        std::memset(&d, 0, sizeof d);
        d.targetId = l->targetId;
        d.numWindows = m.windows;
        d.numNewWindows = m.newWindows;
        d.windowUsage.numCacheLines = m.cacheLines;
        d.windowUsage.numWindows = m.windowsInUse;
        d.windowUsage.numReads = m.windowReads;
        d.windowUsage.numWrite = m.windowWrites;
        std::copy_n(m.readAccess.begin(), std::min<std::size_t>(m.readAccess.size(), 11), d.windowAccess.readAccess);
        std::copy_n(m.writeAccess.begin(), std::min<std::size_t>(m.writeAccess.size(), 11), d.windowAccess.writeAccess);
        append(b, d);
    }
    _CV_IO_METRICS_LD_OVERALL_LIST list;
    list.size = static_cast<std::uint32_t>(sizeof list + plain.size() * sizeof(_CV_IO_METRICS_LD_OVERALL));
    list.collectionPeriod = period;
    append(b, list);
    for (const SimLogicalDrive* l : plain) {
        const SimIoMetricsLd& m = metricsOf(p, l->targetId);
        _CV_IO_METRICS_LD_OVERALL e;
        std::memset(&e, 0, sizeof e);
        e.targetId = l->targetId;
        e.idleTime = m.idleTime;
        e.readMB = m.readMB;
        e.writeMB = m.writeMB;
        sizes(m.readSize, e.readSize);
        sizes(m.writeSize, e.writeSize);
        randomness(m.readRandomness, e.readRandomness);
        randomness(m.writeRandomness, e.writeRandomness);
        append(b, e);
    }
    if (b.size() > c.req.length) b.resize(c.req.length);
    return c.answer(std::move(b));
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlStartIoMetrics, &startCollection},
    {FwCmd::kCtrlGetIoMetrics, &results, {offsetof(_CV_IO_METRICS_CACHE, count), 2}},
};

void metricsInfo(const SimController& c, _CV_CTRL_INFO& i) {
    const std::uint32_t bit = 1u << _CV_CTRL_INFO::performanceMetrics;
    if (c.family<SimPerfMon>().supported)
        i.ldOperations |= bit;
    else
        i.ldOperations &= ~bit;
}

const SimRenderer::CtrlInfoPart kInfo{"performance monitoring", &metricsInfo};

void perfMonFrom(const SimJsonReader& controller, SimController& c) {
    if (!controller.has("perfMon")) return;
    const SimJsonReader r(controller.object("perfMon"), controller.where("perfMon"));
    SimPerfMon& p = c.family<SimPerfMon>();
    SimPerfMon::fields(p, SimFieldReader(r));
    if (p.interval > kMaxInterval) SimJsonReader::fail(r.where("interval"), "is more than 1440 minutes");
    r.fieldsList("lds", p.lds);
    static const struct {
        const char* key;
        std::vector<std::uint32_t> SimIoMetricsLd::*counts;
        std::size_t most;
    } kLists[] = {
        {"readSize", &SimIoMetricsLd::readSize, 6},
        {"writeSize", &SimIoMetricsLd::writeSize, 6},
        {"readSizeCache", &SimIoMetricsLd::readSizeCache, 6},
        {"writeSizeCache", &SimIoMetricsLd::writeSizeCache, 6},
        {"readSizeSSC", &SimIoMetricsLd::readSizeSSC, 6},
        {"writeSizeSSC", &SimIoMetricsLd::writeSizeSSC, 6},
        {"readRandomness", &SimIoMetricsLd::readRandomness, 7},
        {"writeRandomness", &SimIoMetricsLd::writeRandomness, 7},
        {"readAccess", &SimIoMetricsLd::readAccess, 11},
        {"writeAccess", &SimIoMetricsLd::writeAccess, 11},
    };
    for (std::size_t i = 0; i < p.lds.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k)
            if (p.lds[k].targetId == p.lds[i].targetId)
                SimJsonReader::fail(r.item("lds", i), "names a logical drive twice");
        for (const auto& list : kLists)
            if ((p.lds[i].*list.counts).size() > list.most)
                SimJsonReader::fail(r.item("lds", i) + "." + list.key,
                                    "holds at most " + std::to_string(list.most) + " counts");
    }
}

void perfMonTo(const SimController& c, nlohmann::json& controller) {
    const SimPerfMon& p = c.family<SimPerfMon>();
    nlohmann::json j = nlohmann::json::object();
    SimPerfMon::fields(p, SimFieldWriter(j));
    nlohmann::json builtIn = nlohmann::json::object();
    const SimPerfMon plain{};
    SimPerfMon::fields(plain, SimFieldWriter(builtIn));
    if (j == builtIn && p.lds.empty()) return;
    if (!p.lds.empty()) j["lds"] = simFieldsList(p.lds);
    controller["perfMon"] = j;
}

const SimStateFunctions kSection{"performance monitoring", &perfMonFrom, &perfMonTo};

}  // namespace

}  // namespace tarnsim
