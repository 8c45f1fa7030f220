#include "AdpEventLogCp.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Adapter.h"
#include "AdpEventLogPo.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FileIO.h"
#include "FwCommands.h"
#include "ListedLd.h"
#include "Logger.h"
#include "RaidLists.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_EVT_ARGS.h"
#include "_EVT_LOG_INFO.h"

static CpRegistration<AdpEventLogCp> gAdpEventLogReg;

namespace {

// The class and locale words of the reads: every locale from class
// information on (the forward walk), every locale and class (the latest
// events), the logical drives' events (the inconsistency search).
constexpr std::uint32_t kForwardClassLocale = 0x0000FFFFu;
constexpr std::uint32_t kLatestClassLocale = 0xFE00FFFFu;
constexpr std::uint32_t kLdClassLocale = 0x00000001u;

constexpr std::uint32_t kRecordLength = sizeof(_CV_EVT_DETAIL);
constexpr std::uint32_t kListHeader = _CV_EVT_DETAIL::kListHeaderLength;
// Records one read of the forward walk and of the search asks for.
constexpr std::uint32_t kChunkRecords = 128;
constexpr std::uint32_t kChunkLength = kListHeader + kChunkRecords * kRecordLength;
// The most inconsistency-search records kept at once (16 MiB): a count
// beyond it cannot be a log's.
constexpr std::uint32_t kMaxCollected = 65536;
// The most records a log holds: the backward walk reads no more.
constexpr std::uint32_t kMaxLogRecords = 65536;

constexpr std::uint32_t kCcInconsistencyCode = 0x0000003Fu;

// Debug-log texts.
constexpr unsigned int kDbgOpenFailed = 0x0300;
constexpr unsigned int kDbgEventOpcode = 0x0302;
constexpr unsigned int kDbgCountFailed = 0x0303;
constexpr unsigned int kDbgListFailed = 0x0304;

// The event-log file, opened by the safe opener ("a+" to append to what an
// earlier adapter of the run wrote, else "w"). A failure is told on the
// screen and in the debug log; null then.
FileHandle* openOutput(const string& name, bool append) {
    FileHandle* file = FileIO::getInstance()->fopenNoFollow(name.c_str(), append ? "a+" : "w");
    if (file == nullptr) {
        VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, kDbgOpenFailed, name.c_str());
        PRINT_MESSAGE(0x30009, name.c_str());
    }
    return file;
}

// Closes the file when one was opened.
struct OutputFile {
    FileHandle* handle = nullptr;
    ~OutputFile() {
        if (handle != nullptr) FileIO::getInstance()->fclose(handle);
    }
};

// The count field of a list reply, no more than the buffer holds.
std::uint32_t listCount(const std::uint8_t* list, std::uint32_t holds) {
    std::uint32_t count = 0;
    std::memcpy(&count, list, sizeof count);
    return std::min(count, holds);
}

const _CV_EVT_DETAIL* recordAt(const std::uint8_t* list, std::uint32_t i) {
    return reinterpret_cast<const _CV_EVT_DETAIL*>(list + kListHeader + i * kRecordLength);
}

// A buffer the size of `length`, zeroed; empty when it cannot be had.
std::unique_ptr<std::uint8_t[]> listBuffer(std::size_t length) {
    std::unique_ptr<std::uint8_t[]> b(new (std::nothrow) std::uint8_t[length]);
    if (b) std::memset(b.get(), 0, length);
    return b;
}

// One read of the walks from sequence number `start` into the zeroed
// buffer, with its debug-log entries: 0 or the firmware status.
int readList(Adapter* adapter, std::uint32_t start, std::uint8_t* list, std::uint32_t length,
             std::uint32_t classLocale) {
    VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, kDbgEventOpcode, FwCmd::kCtrlGetEvents,
          static_cast<int>(start), 0, 0);
    std::memset(list, 0, length);
    const int status = adapter->getEventList(start, reinterpret_cast<char*>(list), length, classLocale);
    if (status != 0) VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, kDbgListFailed, status);
    return status;
}

}  // namespace

bool AdpEventLogCp::changesController(const ParsedObject& po) {
    const AdpEventLogPo* p = dynamic_cast<const AdpEventLogPo*>(&po);
    return p != nullptr && p->getSuboption() == AdpEventLogPo::kClear;
}

bool AdpEventLogCp::passes(unsigned char filter, std::int8_t eventClass) {
    if (filter == 0) return true;
    switch (eventClass) {
        case 0:
            return (filter & AdpEventLogPo::kFilterInfo) != 0;
        case 1:
            return (filter & AdpEventLogPo::kFilterWarning) != 0;
        case 2:
            return (filter & AdpEventLogPo::kFilterCritical) != 0;
        case 3:
            return (filter & AdpEventLogPo::kFilterFatal) != 0;
        default:
            return false;
    }
}

int AdpEventLogCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpEventLogPo* po = opening.parsedObject<AdpEventLogPo>("AdpEventLogPo *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();

    int result = -1;
    const unsigned char suboption = po->getSuboption();
    if (suboption <= AdpEventLogPo::kCcInconsistencies) {
        // The opening every sub-option shares: the RAID manager and the
        // adapter (messages 0x30021 and 0x30023).
        if (opening.open(CpOpening::kInitSkipped) != 0) {
            result = -1;
        } else {
            Adapter* adapter = opening.getAdapter();
            switch (suboption) {
                case AdpEventLogPo::kClear:
                    result = handleClearSuboption(adapter);
                    break;
                case AdpEventLogPo::kLogInfo:
                    result = handleGetEventLogSuboption(adapter, displayId);
                    break;
                case AdpEventLogPo::kLatest:
                    result = handleGetLatestSuboption(adapter, *po);
                    break;
                case AdpEventLogPo::kCcInconsistencies:
                    result = handleGetCCInconSuboption(opening, *po);
                    break;
                default:
                    result = handleSuboption(suboption, adapter, *po, displayId);
                    break;
            }
        }
    }
    if (result != 0) {
        PRINT_MESSAGE(0x1, "AdpEventLog failed\n");
        return result;
    }
    PRINT_MESSAGE(0x1, "Success in AdpEventLog\n");
    return po->getEventFilter() != 0 ? m_eventFilterRtnCode : 0;
}

// The log's sequence markers; a reply without a record is a failure.
static int readLogInfo(Adapter* adapter, _EVT_LOG_INFO** info) {
    const int status = adapter->getEventLogInfo(info);
    if (status != 0) return status;
    return *info == nullptr ? -1 : 0;
}

int AdpEventLogCp::handleClearSuboption(Adapter* adapter) { return adapter->clearEventLog(); }

int AdpEventLogCp::handleGetEventLogSuboption(Adapter* adapter, int displayId) {
    _EVT_LOG_INFO* info = nullptr;
    const int status = readLogInfo(adapter, &info);
    if (status != 0) return status;
    PRINT_MESSAGE(0x12, displayId);
    PRINT_MESSAGE(0x34001, static_cast<unsigned long>(info->newestSeqNum),
                  static_cast<unsigned long>(info->oldestSeqNum), static_cast<unsigned long>(info->clearSeqNum),
                  static_cast<unsigned long>(info->shutdownSeqNum), static_cast<unsigned long>(info->bootSeqNum));
    PRINT_MESSAGE(0x2);
    return 0;
}

// The forward walk: from the sub-option's start to the newest event, 128
// records a read.
int AdpEventLogCp::handleSuboption(unsigned char suboption, Adapter* adapter, const AdpEventLogPo& po, int displayId) {
    _EVT_LOG_INFO* info = nullptr;
    int status = readLogInfo(adapter, &info);
    if (status != 0) return status;
    const std::uint32_t newest = info->newestSeqNum;
    const std::uint32_t oldest = info->oldestSeqNum;
    std::uint32_t start = 0;
    switch (suboption) {
        case AdpEventLogPo::kSinceReboot:
            start = info->bootSeqNum;
            break;
        case AdpEventLogPo::kSinceShutdown:
            start = info->shutdownSeqNum;
            break;
        case AdpEventLogPo::kAllEvents:
            start = info->clearSeqNum;
            break;
        default:
            start = oldest;
            break;
    }
    if (oldest > start) start = oldest;

    std::unique_ptr<std::uint8_t[]> list = listBuffer(kChunkLength);
    if (!list) {
        PRINT_MESSAGE(0x14, "getting events");
        return -1;
    }
    std::uint32_t count = 0;
    status = adapter->getEventCnt(&count, start, kForwardClassLocale);
    if (status == TDX_STAT_NOT_FOUND) {
        count = 0;
        status = 0;
    } else if (status != 0) {
        // The read the controller refused: its status, whose description
        // follows the failure line.
        VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, kDbgCountFailed, status);
        return status;
    }

    OutputFile file;
    const string name = po.getFileName();
    if (name.length() != 0) {
        file.handle = openOutput(name, po.getAppend());
        if (file.handle == nullptr) return -1;
        if (FPRINT_MESSAGE(file.handle, 0x2) != 0 ||
            FPRINT_MESSAGE(file.handle, 0x34002, displayId, static_cast<unsigned long>(count)) != 0) {
            PRINT_MESSAGE(0x36078);
            return -1;
        }
    }

    std::uint32_t returned = kChunkRecords;
    while (returned == kChunkRecords) {
        if (newest < start) break;
        status = readList(adapter, start, list.get(), kChunkLength, kForwardClassLocale);
        if (status != 0) return status;
        // A count past what the buffer holds is the buffer's.
        returned = listCount(list.get(), kChunkRecords);
        VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, kDbgEventOpcode, FwCmd::kCtrlGetEvents,
              static_cast<int>(start), 0, static_cast<int>(returned));
        for (std::uint32_t i = 0; i < returned; ++i) {
            const _CV_EVT_DETAIL* event = recordAt(list.get(), i);
            if (!passes(po.getEventFilter(), event->eventClass)) continue;
            m_eventFilterRtnCode = 0;
            // Without a file the walk only tells whether such an event exists.
            if (file.handle == nullptr) return 0;
            if (printEventDetail(event, file.handle) != 0) {
                PRINT_MESSAGE(0x36078);
                return -1;
            }
        }
        if (returned == 0) break;
        const std::uint32_t next = recordAt(list.get(), returned - 1)->seqNum + 1u;
        // Records that do not move the walk on (or its sequence numbers
        // running out) end it rather than being read again.
        if (next <= start) break;
        start = next;
    }
    return 0;
}

// The backward walk: the latest n events, newest first.
int AdpEventLogCp::handleGetLatestSuboption(Adapter* adapter, const AdpEventLogPo& po) {
    _EVT_LOG_INFO* info = nullptr;
    int status = readLogInfo(adapter, &info);
    if (status != 0) return status;
    const std::uint32_t newest = info->newestSeqNum;
    const std::uint32_t oldest = info->oldestSeqNum;
    const unsigned int n = po.getNumEvents();

    OutputFile file;
    const string name = po.getFileName();
    if (name.length() != 0) {
        file.handle = openOutput(name, po.getAppend());
        if (file.handle == nullptr) return -1;
    }
    constexpr std::uint32_t kOneRecord = kListHeader + kRecordLength;
    std::unique_ptr<std::uint8_t[]> list = listBuffer(kOneRecord);
    if (!list) {
        PRINT_MESSAGE(0x14, "getting events");
        return -1;
    }

    unsigned int written = 0;
    std::uint32_t last = 0xFFFFFFFFu;
    // Only sequence numbers the log holds are asked for: the walk ends when
    // it leaves [oldest, newest]. A number that answers a record other than
    // its own (none, or a later one) lies in a hole of the numbers: the
    // numbers below it are then not walked one by one, as a hole may be
    // billions wide, but read forward from the oldest (writeLatestBelow).
    std::uint32_t steps = 0;
    for (std::uint32_t seq = newest; written < n && seq >= oldest && seq <= newest; --seq) {
        // A log holds no more records than this.
        if (steps++ == kMaxLogRecords) break;
        status = readList(adapter, seq, list.get(), kOneRecord, kLatestClassLocale);
        if (status != 0) return status;
        const _CV_EVT_DETAIL* event = recordAt(list.get(), 0);
        if (listCount(list.get(), 1) != 1 || event->seqNum != seq) {
            // Every record above was met at its own number.
            if (seq == oldest) break;
            return writeLatestBelow(adapter, po, oldest, seq, n - written, file.handle);
        }
        const bool taken = passes(po.getEventFilter(), event->eventClass);
        if (taken) {
            m_eventFilterRtnCode = 0;
            if (file.handle == nullptr) break;
            if (event->seqNum != last) {
                if (printEventDetail(event, file.handle) != 0) {
                    PRINT_MESSAGE(0x36078);
                    return -1;
                }
                last = event->seqNum;
                ++written;
            }
        }
        if (seq == oldest) break;
    }
    return 0;
}

// The rest of the backward walk once it met a hole at `below`: the records
// from `oldest` up to `below` (not included) are read forward, 128 at a
// time, and the last `wanted` of them that pass the filter are written
// newest first. The reads end at the first short one, at the first that
// does not move on, and after as many records as a log can hold, so that
// whatever the markers said the walk ends after a bounded number of reads.
int AdpEventLogCp::writeLatestBelow(Adapter* adapter, const AdpEventLogPo& po, std::uint32_t oldest,
                                    std::uint32_t below, unsigned int wanted, FileHandle* file) {
    std::unique_ptr<std::uint8_t[]> chunk = listBuffer(kChunkLength);
    if (!chunk) {
        PRINT_MESSAGE(0x14, "getting events");
        return -1;
    }
    // The newest `wanted` records that pass, oldest first (a ring once full).
    std::vector<_CV_EVT_DETAIL> kept;
    std::size_t next = 0;
    std::uint32_t start = oldest;
    for (std::uint32_t seen = 0; seen < kMaxLogRecords;) {
        const int status = readList(adapter, start, chunk.get(), kChunkLength, kLatestClassLocale);
        if (status != 0) return status;
        const std::uint32_t returned = listCount(chunk.get(), kChunkRecords);
        bool ended = returned < kChunkRecords;
        for (std::uint32_t i = 0; i < returned; ++i) {
            const _CV_EVT_DETAIL* event = recordAt(chunk.get(), i);
            if (event->seqNum < start || event->seqNum >= below) {
                ended = true;
                break;
            }
            start = event->seqNum + 1u;
            ++seen;
            if (!passes(po.getEventFilter(), event->eventClass)) continue;
            m_eventFilterRtnCode = 0;
            if (file == nullptr) return 0;
            if (wanted == 0) continue;
            if (kept.size() < wanted) {
                kept.push_back(*event);
            } else {
                kept[next] = *event;
                next = (next + 1) % kept.size();
            }
        }
        if (ended || start == 0) break;
    }
    for (std::size_t k = kept.size(); k > 0; --k) {
        const _CV_EVT_DETAIL& event = kept[(next + k - 1) % kept.size()];
        if (printEventDetail(&event, file) != 0) {
            PRINT_MESSAGE(0x36078);
            return -1;
        }
    }
    return 0;
}

// The consistency-check inconsistencies of the chosen logical drives since
// the controller started.
int AdpEventLogCp::handleGetCCInconSuboption(CpOpening& opening, const AdpEventLogPo& po) {
    Adapter* adapter = opening.getAdapter();
    RaidManager* rm = opening.getRaidManager();
    const int displayId = opening.displayId();
    _EVT_LOG_INFO* info = nullptr;
    int status = readLogInfo(adapter, &info);
    if (status != 0) return status;
    const std::uint32_t newest = info->newestSeqNum;
    std::uint32_t start = info->bootSeqNum;

    const ArrayList<unsigned char>& ldNumbers = *po.getLdList();
    const bool allLds = ldNumbers.getCount() > 0 && ldNumbers.get(0) == 64;
    unsigned char vdCount = 0;
    if (rm->getVdCount(&vdCount) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "VD count");
        return -1;
    }
    if (vdCount == 0) {
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return -1;
    }
    const unsigned int covered = allLds ? vdCount : ldNumbers.getCount();

    std::uint32_t count = 0;
    status = adapter->getEventCnt(&count, start, kLdClassLocale);
    if (status == TDX_STAT_NOT_FOUND) {
        count = 0;
    } else if (status != 0) {
        return status;
    }
    // No more records than the sequence numbers since the start allow, and
    // no more than a log can hold.
    const std::uint64_t span = newest >= start ? std::uint64_t(newest) - start + 1 : 0;
    count = static_cast<std::uint32_t>(std::min<std::uint64_t>({count, span, kMaxCollected}));
    if (count == 0) {
        PRINT_MESSAGE(0x34041, displayId, "VD");
        return 0;
    }

    std::unique_ptr<std::uint8_t[]> records = listBuffer(std::size_t(count) * kRecordLength);
    std::unique_ptr<std::uint8_t[]> chunk = listBuffer(kChunkLength);
    if (!records || !chunk) {
        PRINT_MESSAGE(0x14, "getting events");
        return -1;
    }
    std::uint32_t collected = 0;
    for (std::uint32_t remaining = count; remaining > 0;) {
        const std::uint32_t k = std::min(remaining, kChunkRecords);
        std::memset(chunk.get(), 0, kChunkLength);
        status = adapter->getEventList(start, reinterpret_cast<char*>(chunk.get()), kListHeader + k * kRecordLength,
                                       kLdClassLocale);
        if (status != 0) return status;
        const std::uint32_t got = listCount(chunk.get(), k);
        std::memcpy(records.get() + std::size_t(collected) * kRecordLength, chunk.get() + kListHeader,
                    std::size_t(got) * kRecordLength);
        collected += got;
        remaining -= k;
        if (got == 0) break;
        const std::uint32_t next = recordAt(chunk.get(), got - 1)->seqNum + 1u;
        if (next <= start) break;
        start = next;
    }
    chunk.reset();

    VdList* lds = nullptr;
    if (rm->getVdList(&lds) != 0 || lds == nullptr) return -1;
    rm->sortVdList(lds);

    OutputFile file;
    file.handle = openOutput(po.getFileName(), po.getAppend());
    if (file.handle == nullptr) return -1;
    if (FPRINT_MESSAGE(file.handle, 0x12, displayId) != 0) {
        PRINT_MESSAGE(0x36078);
        return -1;
    }

    int result = 0;
    bool found = false;
    for (unsigned int i = 0; i < covered; ++i) {
        unsigned int number = 0;
        if (allLds) {
            if (i >= lds->getCount() || lds->get(static_cast<unsigned char>(i)) == nullptr) continue;
            VdId* id = dynamic_cast<VdId*>(lds->get(static_cast<unsigned char>(i))->getId());
            if (id == nullptr) continue;
            number = id->getDisplayId();
        } else {
            number = ldNumbers.get(static_cast<unsigned char>(i));
            bool present = false;
            const int read = ListedLd::find(rm, displayId, static_cast<unsigned char>(number), &present);
            if (read != 0) return read;
            if (!present) {
                if (FPRINT_MESSAGE(file.handle, 0x32005, displayId, static_cast<int>(number)) != 0) {
                    PRINT_MESSAGE(0x36078);
                    return -1;
                }
                result = -1;
                continue;
            }
        }
        bool known = false;
        std::uint16_t targetId = 0;
        for (unsigned int k = 0; k < lds->getCount() && !known; ++k) {
            VirtualDisk* vd = lds->get(static_cast<unsigned char>(k));
            VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
            if (id != nullptr && id->getDisplayId() == number) {
                targetId = id->getTargetId();
                known = true;
            }
        }
        if (!known) continue;
        for (std::uint32_t r = 0; r < collected; ++r) {
            const _CV_EVT_DETAIL* event =
                reinterpret_cast<const _CV_EVT_DETAIL*>(records.get() + std::size_t(r) * kRecordLength);
            _CV_EVT_ARGS args;
            std::memcpy(&args, event->args, sizeof args);
            if (event->code != kCcInconsistencyCode || event->argType != kEvtArgLdStrip ||
                args.ldStrip.ld.targetId != targetId)
                continue;
            if (printEventDetail(event, file.handle) != 0) {
                PRINT_MESSAGE(0x36078);
                return -1;
            }
            found = true;
        }
    }
    if (!found) {
        if (FPRINT_MESSAGE(file.handle, 0x36202) != 0) {
            PRINT_MESSAGE(0x36078);
            return -1;
        }
        PRINT_MESSAGE(0x36202);
    }
    return result;
}
