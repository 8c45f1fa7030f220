/*
 * Starts or stops the controller's collection of performance metrics, or fetches the results and
 * appends them to a file as comma-separated text. process() reads the controller information first
 * and goes on only if it shows support, then branches on the option. getResults sizes a buffer
 * from the logical drive counts, has the firmware fill it, and hands it with the open file to
 * SaveFileFormatCSV. There the records are copied out one at a time, and the offsets and counts
 * found in the buffer are checked against its length before use.
 */
#include "PerfMonCp.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "CpOpening.h"
#include "CpRegistration.h"
#include "FileIO.h"
#include "FwCalls.h"
#include "PerfMonParsedObject.h"
#include "RaidManager.h"
#include "Logger.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_IO_METRICS.h"

static CpRegistration<PerfMonCp> gPerfMonCpReg;

namespace {

constexpr unsigned short kDefaultInterval = 5;
// Debug-log text: the results file could not be opened.
constexpr unsigned int kDbgOpenFailed = 0x0300;

// These sizes serve both to compute the buffer length and to step through it, so the structures
// must match the layout the firmware writes. kCacheHeader is also the offset of the first
// per-drive cache entry.
constexpr std::uint32_t kCacheHeader = sizeof(_CV_IO_METRICS_CACHE);
constexpr std::uint32_t kListHeader = sizeof(_CV_IO_METRICS_LD_OVERALL_LIST);
constexpr std::uint32_t kLdCache = sizeof(_CV_IO_METRICS_LD_CACHE);
constexpr std::uint32_t kSscDetail = sizeof(_CV_IO_METRICS_SSC_DETAIL);
constexpr std::uint32_t kLdOverall = sizeof(_CV_IO_METRICS_LD_OVERALL);

// Entries of `each` bytes from `offset` that the buffer holds, at most `count`.
std::uint32_t entriesWithin(std::uint64_t offset, std::uint64_t count, std::uint32_t each, std::uint32_t length) {
    // Besides giving 0 for an offset past the end, this keeps the unsigned subtraction below from
    // wrapping.
    if (offset >= length) return 0;
    // Division drops a partial last entry. With offset 100, length 200 and entries of 40 bytes,
    // room is 2, so a count of 5 is cut to 2.
    const std::uint64_t room = (length - offset) / each;
    return static_cast<std::uint32_t>(count < room ? count : room);
}

// Copies the record out instead of casting the pointer, since an offset taken from the data need
// not be aligned for Record. There is no bounds check here: the caller must know that the whole
// record lies within the buffer.
template <class Record>
Record recordAt(const std::uint8_t* results, std::uint64_t offset) {
    Record r;
    std::memcpy(&r, results + offset, sizeof r);
    return r;
}

// The label brings its own leading commas, unlike the one given to overallRow, so that the six
// counts fall under the size ranges of the heading.
void sizeRow(FileHandle* file, const char* label, const _CV_IO_METRICS_SIZE& s) {
    FileIO::getInstance()->fprintf(file, "%s,%u,%u,%u,%u,%u,%u\n", label, s.lessThan512B, s.between512B_4K,
                                   s.between4K_16K, s.between16K_64K, s.between64K_256K, s.moreThan256K);
}

// Taking the array by reference fixes its length at kBuckets, which has to agree with the eleven
// ranges in the heading. The row is left without a line end, so the caller must write one.
void accessRow(FileHandle* file, const std::uint32_t (&counts)[_CV_IO_METRICS_SSC_WINDOW_ACCESS::kBuckets]) {
    FileIO* io = FileIO::getInstance();
    io->fprintf(file, "%s",
                ",,,Range,No accesses,<=100,<=500,<=1K,<=5K,<=10K,<=50K,<=100K, <=500K, <=1M, >1Million\n,,,");
    // The space before each comma fills the column under "Range". Counts of 7 and 0 give ",,, ,7
    // ,0", which puts the 7 under "No accesses".
    for (std::uint32_t n : counts) io->fprintf(file, " ,%d", static_cast<int>(n));
}

// Writes thirteen numbers, six by size and then seven by randomness, in the order of the heading
// printed by SaveFileFormatCSV. A change to one needs the same change in the other.
void overallRow(FileHandle* file, const char* label, const _CV_IO_METRICS_SIZE& s, const _CV_IO_METRICS_RANDOMNESS& r) {
    FileIO::getInstance()->fprintf(file, ",,,%s,%u,%u,%u,%u,%u,%u,%u,%u,%u,%u,%u,%u,%u\n", label, s.lessThan512B,
                                   s.between512B_4K, s.between4K_16K, s.between16K_64K, s.between64K_256K,
                                   s.moreThan256K, r.sequential, r.lessThan64K, r.between64K_512K, r.between512K_16M,
                                   r.between16M_256M, r.between256M_1G, r.moreThan1G);
}

}  // namespace

// Only fetching results counts as reading. Start, stop, an unknown option and a parsed object of
// another type all give true.
bool PerfMonCp::changesController(const ParsedObject& po) {
    const PerfMonParsedObject* p = dynamic_cast<const PerfMonParsedObject*>(&po);
    return p == nullptr || p->getOption() != PerfMonParsedObject::kGetResults;
}

// Here `lds` means the drives without SSD cache, not the total. Each of them gets a cache entry
// and an overall entry, each SSD-cache drive gets one detail entry, and the two headers are added
// once.
std::uint32_t PerfMonCp::resultsLength(unsigned lds, unsigned sscLds) {
    return kLdCache * lds + kSscDetail * sscLds + kLdOverall * lds + kCacheHeader + kListHeader;
}

int PerfMonCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PerfMonParsedObject* po = opening.parsedObject<PerfMonParsedObject>("PerfMonParsedObject *");
    if (po == nullptr) return -1;

    std::unique_ptr<_CV_CTRL_INFO> info(new _CV_CTRL_INFO);
    std::memset(info.get(), 0, sizeof *info);
    int status = fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), *info);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "PerfMon");
        return status;
    }
    // performanceMetrics is a bit number, not a mask, so the word is shifted down before the test.
    // Were the number 3, a word of 0x08 would give 1.
    if (((info->ldOperations >> _CV_CTRL_INFO::performanceMetrics) & 1u) == 0) {
        PRINT_MESSAGE(0x1, "Performance Monitor is not supported\n");
        return -1;
    }

    switch (po->getOption()) {
        case PerfMonParsedObject::kStart: {
            // A value of 0 stands for no interval given and is replaced by the default of 5.
            const unsigned short interval = po->getSuboptionVal() != 0 ? po->getSuboptionVal() : kDefaultInterval;
            status = fw::run<FwCmd::kCtrlStartIoMetrics>(opening.controller(), {interval});
            break;
        }
        case PerfMonParsedObject::kStop:
            // Stop is the same firmware command as start, sent without an interval.
            status = fw::run<FwCmd::kCtrlStartIoMetrics>(opening.controller());
            break;
        case PerfMonParsedObject::kGetResults:
            status = getResults(cpController, displayId, po->getFileName().c_str());
            // A local failure leaves here, without the general message below. A firmware status
            // goes on to that message and is returned after it.
            if (status == -1) return -1;
            break;
        default:
            PRINT_MESSAGE(0x1, "Invalid sub-option");
            status = -1;
            break;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "PerfMonCp");
        return status;
    }
    return 0;
}

// The results of the controller, appended to the file only when the
// controller gave them: 0, -1 for a local failure (the file, the manager,
// the memory), or the firmware status.
int PerfMonCp::getResults(CpController* cpController, int displayId, const char* fileName) {
    // process() does not open the manager itself. Only this option needs it, for the drive counts.
    CpOpening opening(cpController, displayId);
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    U8 lds = 0;
    U8 sscLds = 0;
    rm->getVdCount(&lds);
    rm->getQTVdCount(&sscLds);
    // SSD-cache logical drives are counted among all of them; a count that
    // says otherwise leaves no plain ones.
    const unsigned plain = lds > sscLds ? static_cast<unsigned>(lds - sscLds) : 0u;
    // With 5 drives of which 2 use the SSD cache, plain is 3, and the buffer holds 3 cache
    // entries, 2 detail entries and 3 overall entries besides the headers.
    const std::uint32_t length = resultsLength(plain, sscLds);
    // The nothrow form returns null when memory is short, so the failure can be reported as a
    // message instead of leaving as an exception.
    std::unique_ptr<std::uint8_t[]> results(new (std::nothrow) std::uint8_t[length]);
    if (!results) {
        PRINT_MESSAGE(0x1, "PerfMon GetResults : Memory Alloc failed\n");
        return -1;
    }
    // Bytes the firmware does not fill then read as zero, which the writer takes as nothing to
    // report.
    std::memset(results.get(), 0, length);
    // Done before the file is opened, so a refused request creates no empty file.
    const int status = fw::readSized<FwCmd::kCtrlGetIoMetrics>(opening.controller(), results.get(), length);
    if (status != 0) return status;

    FileIO* io = FileIO::getInstance();
    // Append mode keeps the results of earlier runs in the same file.
    FileHandle* file = io->fopenNoFollow(fileName, "a");
    // A file that cannot be opened or written is told on the screen, as
    // for every other output file, and in the debug log.
    if (file == nullptr) {
        VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, kDbgOpenFailed, fileName);
        PRINT_MESSAGE(0x30009, fileName);
        return -1;
    }
    SaveFileFormatCSV(results.get(), file, length);
    // Must be read before fclose, after which the handle can no longer be used.
    const bool written = io->ferror(file) == 0;
    // fclose stands first in the condition so that the file is closed even after a failed write.
    // Its own result counts too, because buffered text may reach the disk only at this point.
    if (io->fclose(file) != 0 || !written) {
        VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, kDbgOpenFailed, fileName);
        PRINT_MESSAGE(0x36078);
        return -1;
    }
    return 0;
}

// Prints the cache section and then the overall section, each reduced to a "None to Report" line
// when it has no data. The result is 0 in every case; write errors stay on the file handle, where
// getResults looks for them.
int PerfMonCp::SaveFileFormatCSV(const std::uint8_t* results, FileHandle* file, std::uint32_t length) {
    FileIO* io = FileIO::getInstance();
    _CV_IO_METRICS_CACHE cache;
    std::memset(&cache, 0, sizeof cache);
    // A buffer too short for the header leaves the record zeroed, and its zero collection period
    // then selects the "None to Report" line.
    if (length >= kCacheHeader) cache = recordAt<_CV_IO_METRICS_CACHE>(results, 0);

    // The overall list lies at the cache block's size, when its header is
    // within the buffer.
    bool hasList = false;
    _CV_IO_METRICS_LD_OVERALL_LIST list;
    std::memset(&list, 0, sizeof list);
    const std::uint64_t listAt = cache.size;
    // The offset is held in 64 bits, so adding the header size cannot wrap and let a huge value
    // pass the test.
    if (length >= kCacheHeader && listAt < length && listAt + kListHeader <= length) {
        hasList = true;
        list = recordAt<_CV_IO_METRICS_LD_OVERALL_LIST>(results, listAt);
    }
    // The list gives its size in bytes, so the division yields whole entries: a size of two and a
    // half entries counts as 2. entriesWithin may lower that further to what the buffer holds.
    const std::uint32_t overallCount =
        hasList && list.size != 0 ? entriesWithin(listAt + kListHeader, list.size / kLdOverall, kLdOverall, length) : 0;

    if (cache.collectionPeriod == 0) {
        io->fprintf(file, "%s", "CACHE METRICS,None to Report\n");
    } else {
        io->fprintf(file, "%s", "CACHE METRICS\n");
        io->fprintf(file, ",Collection Period (sec),%u\n", cache.collectionPeriod);
        io->fprintf(file, ",Avg Dirty Cache (pct cache size),%u\n", cache.avgDirtyCache);
        io->fprintf(file, ",Avg Cache Used (pct cache size),%u\n", cache.avgCacheUsed);
        io->fprintf(file, ",Read Ahead Cache (MB),%u\n", cache.readAheadCache);
        io->fprintf(file, ",Unused Read Ahead Cache (MB),%u\n", cache.unusedReadAheadCache);
        io->fprintf(file, ",Read Ahead SSC (MB),%u\n", cache.readAheadSSC);
        io->fprintf(file, ",Unused Read Ahead SSC (MB),%u\n", cache.unusedReadAheadSSC);
        io->fprintf(file, ",Flush Block Time (ms),%u\n", cache.flushBlockTime);
        // The count comes from the controller's data, so it is limited to the entries that fit in
        // the buffer.
        const std::uint32_t ldCount = entriesWithin(kCacheHeader, cache.count, kLdCache, length);
        for (std::uint32_t i = 0; i < ldCount; ++i) {
            const _CV_IO_METRICS_LD_CACHE e =
                recordAt<_CV_IO_METRICS_LD_CACHE>(results, kCacheHeader + std::uint64_t{kLdCache} * i);
            io->fprintf(file, ",Target LD,%u\n", static_cast<unsigned>(e.targetId));
            io->fprintf(file, "%s", ",,,Histogram,Size\n");
            io->fprintf(file, "%s", ",,,Range,<=512Bytes,<=4KB,<=16KB,<=64KB,<=256KB,>256KB\n");
            sizeRow(file, ",,,Cache Read Count", e.readSizeCache);
            sizeRow(file, ",,,Cache Write Count", e.writeSizeCache);
            sizeRow(file, ",,,SSC Read Count", e.readSizeSSC);
            sizeRow(file, ",,,SSC Write Count", e.writeSizeSSC);
        }
        // The detail entries follow all the cache entries the block names.
        const std::uint64_t sscAt = kCacheHeader + std::uint64_t{kLdCache} * cache.count;
        // The offset uses the full cache.count, not the limited ldCount. If the cache entries
        // overran the buffer, the details would start past its end, and the count here becomes 0.
        const std::uint32_t sscCount = entriesWithin(sscAt, cache.countSSCDetail, kSscDetail, length);
        for (std::uint32_t i = 0; i < sscCount; ++i) {
            const _CV_IO_METRICS_SSC_DETAIL d =
                recordAt<_CV_IO_METRICS_SSC_DETAIL>(results, sscAt + std::uint64_t{kSscDetail} * i);
            io->fprintf(file, ",Target ID,%u\n", static_cast<unsigned>(d.targetId));
            io->fprintf(file, ",Number of SSC windows currently allocated for LD,%d\n", static_cast<int>(d.numWindows));
            io->fprintf(file, ",Number of new SSCD windows allocated for LD in this collection period,%d\n",
                        static_cast<int>(d.numNewWindows));
            io->fprintf(file, ",Number of cache lines in use,%u\n", static_cast<unsigned>(d.windowUsage.numCacheLines));
            io->fprintf(file, ", Number of windows with numCacheLines in use,%d\n",
                        static_cast<int>(d.windowUsage.numWindows));
            io->fprintf(file, ", Number of reads,%d\n", static_cast<int>(d.windowUsage.numReads));
            io->fprintf(file, ", Number of writes,%d\n", static_cast<int>(d.windowUsage.numWrite));
            io->fprintf(file, "%s", ",,,Histogram,Read Access\n");
            accessRow(file, d.windowAccess.readAccess);
            // The leading line end closes the row that accessRow left open; the lone one after the
            // write counts does the same.
            io->fprintf(file, "%s", "\n,,,Histogram,Write Access\n");
            accessRow(file, d.windowAccess.writeAccess);
            io->fprintf(file, "%s", "\n");
        }
    }

    // The section needs a list header within the buffer, a period other than zero and at least one
    // whole entry.
    if (hasList && list.collectionPeriod != 0 && overallCount > 0) {
        io->fprintf(file, "%s", "LD OVERALL METRICS\n");
        io->fprintf(file, ",Collection Period (sec),%u\n", list.collectionPeriod);
        for (std::uint32_t i = 0; i < overallCount; ++i) {
            const _CV_IO_METRICS_LD_OVERALL e =
                recordAt<_CV_IO_METRICS_LD_OVERALL>(results, listAt + kListHeader + std::uint64_t{kLdOverall} * i);
            io->fprintf(file, ",Target LD,%u\n", static_cast<unsigned>(e.targetId));
            io->fprintf(file, ",,,Idle Time (sec),%u\n", static_cast<unsigned>(e.idleTime));
            io->fprintf(file, ",,,Read MB,%u\n", e.readMB);
            io->fprintf(file, ",,,Write MB,%u\n", e.writeMB);
            // The six commas after "Size" place "Randomness" above "Sequential", the first of the
            // seven randomness columns in the next heading.
            io->fprintf(file, "%s", ",,,Histogram,Size,,,,,,Randomness\n");
            io->fprintf(file, "%s",
                        ",,,Range,<=512Bytes,<=4KB,<=16KB,<=64KB,<=256KB,>256KB,Sequential,<=64K,<=512K,<=16M,"
                        "<=256MB,<=1GB,>1GB\n");
            overallRow(file, "Read Count", e.readSize, e.readRandomness);
            overallRow(file, "Write Count", e.writeSize, e.writeRandomness);
        }
    } else {
        io->fprintf(file, "%s", "LD OVERALL METRICS,None to Report\n");
    }
    // Sets this run apart from the one appended after it.
    io->fprintf(file, "%s", "\n\n\n");
    return 0;
}
