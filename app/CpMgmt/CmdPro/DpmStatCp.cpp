/*
 * Clears or shows drive performance statistics. A clear is one setDPMState call with a mask picked
 * from kClearRows. A display first reads the configuration, whose tUnits later turns timer ticks
 * into milliseconds, then passes the named drives, or the adapter's sorted list, one by one to
 * showDrive, which prints a heading and hands over to the function for the chosen statistic.
 * FirstFailure carries the status of unreadable drives to the end, while a failed read of the
 * statistics themselves stops the command.
 */
#include "DpmStatCp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "DpmStatParsedObject.h"
#include "EnclSlotId.h"
#include "FirstFailure.h"
#include "ListedDrive.h"
#include "PhysicalDevice.h"
#include "RaidLists.h"
#include "RaidManager.h"
#include "VxUtil.h"
#include "_CV_DPM_CFG.h"
#include "_PD_PERFMON_DATA_EX_.h"
#include "_PD_PERFMON_SUMMARY_.h"

static CpRegistration<DpmStatCp> gDpmStatCpReg;

namespace {

// Data types of the drive performance data read.
constexpr int kTypeLongest = 2;
constexpr int kTypeHistogram = 3;
constexpr int kTypeAverages = 4;
// 37 bins with labels from 1 to 10000 ms and a last one for longer times. The buffer passed to
// getDpmHistDataSum is sized by it, and the label arithmetic in displayDpmHISTData relies on it.
constexpr unsigned kHistogramBins = 38;
constexpr U16 kNoEnclosure = 0xFFFF;
constexpr U32 kCounterOverflow = 0xFFFFFFFFu;

// setDPMState's state that clears statistics by mask.
constexpr U8 kClearState = 2;

// What one -Clear option sends and says: the option's token, the statistic's bit in the clear
// mask, and the text for either outcome.
struct ClearRow {
    unsigned short opType;
    U8 mask;
    const char* success;
    const char* failure;
};

const ClearRow kClearRows[] = {
    {TOKEN_LCT, 2, "Successfully cleared DPM Logest command statistics\n", "failed to Clear LCT"},
    {TOKEN_HIST, 4, "Successfully cleared DPM Histogram\n", "failed to Clear HIST"},
    {TOKEN_RA, 8, "Successfully cleared DPM Running average statistics\n", "failed to Clear RA"},
    {TOKEN_EXT, 16, "Successfully cleared DPM Extended drive statistics\n", "failed to Clear EXT"},
};
// Used when no row of kClearRows has the option's token. Its mask is the sum of theirs, 2 + 4 + 8
// + 16 = 30, so a new statistic must be added here too.
const ClearRow kClearAll = {0, 30, "Successfully cleared DPM", "failed to Clear all logs"};

void out(const char* text) { PRINT_MESSAGE(0x1, text); }

// Formats into a fixed buffer, so text past 127 characters is cut off. The arguments go through a
// C variadic call unchecked by the template: each must match its conversion, hence the casts at
// the callers.
template <class... Args>
void outf(const char* format, Args... args) {
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    PRINT_MESSAGE(0x1, text);
}

void newline() { PRINT_MESSAGE(0x2); }

// A response time in milliseconds from timer ticks; a controller that
// reports no tick rate shows "N/A" in the column.
void outMs(const char* format, const char* naFormat, double ticks, U32 tUnits) {
    // The test also guards the division. Both formats should fill the same column width, with
    // format taking a double and naFormat a string. For example, 500 ticks at 250 ticks a second
    // are 500 * 1000 / 250 = 2000 ms.
    if (tUnits == 0) {
        outf(naFormat, "N/A");
    } else {
        outf(format, ticks * 1000.0 / tUnits);
    }
}

// The summary of running averages and totals; the extended record read
// with it must come too, or the drive's data counts as unreadable.
bool readAverages(PhysicalDevice* pd, _PD_PERFMON_SUMMARY_* summary) {
    _PD_PERFMON_DATA_EX_ record;
    std::memset(summary, 0, sizeof *summary);
    std::memset(&record, 0, sizeof record);
    return pd->getDpmDataSum(kTypeAverages, summary) == 0 && pd->getDpmDataEx(kTypeAverages, &record) == 0;
}

// Whether the drive's information can be read; a drive whose cannot is
// reported in its place and its read's status kept.
bool readable(int displayId, PhysicalDevice* pd, FirstFailure* failures) {
    std::string unread;
    if (failures->note(ListedDrive::readInfo(displayId, pd, &unread)) == 0) return true;
    out(unread.c_str());
    return false;
}

// The century rule matters here: a 32-bit count of seconds from 2000 reaches past 2100, which is
// no leap year, while 2000 is one.
bool isLeap(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

// An object of another type counts as changing the controller, so a failed cast errs on the side
// of the stricter answer.
bool DpmStatCp::changesController(const ParsedObject& po) {
    const DpmStatParsedObject* p = dynamic_cast<const DpmStatParsedObject*>(&po);
    return p == nullptr || p->dsplyClear() == TOKEN_CLEAR;
}

std::string DpmStatCp::InterpretTimeFormat(U32 stamp) {
    char text[40];
    // Example: 0xFF015FCD holds 90061 seconds, one day, hour, minute and second, and gives
    // "Boot+001,01:01:01 ". The low 24 bits reach at most 194 days, so three digits are enough and
    // the comma stays in the ninth place, as in a date.
    if ((stamp >> 24) == 0xFFu) {
        const U32 secs = stamp & 0x00FFFFFFu;
        std::snprintf(text, sizeof text, "Boot+%03u,%02u:%02u:%02u ", secs / 86400u, secs / 3600u % 24u,
                      secs / 60u % 60u, secs % 60u);
        return text;
    }
    U32 days = stamp / 86400u;
    const U32 inDay = stamp % 86400u;
    unsigned year = 2000;
    // Takes whole years off the day count until the rest falls inside one. A stamp of 31708800 is
    // 367 days: 2000 takes 366, leaving day 1 of 2001, printed as "01-01-02,00:00:00 ".
    for (;;) {
        const U32 yearDays = isLeap(year) ? 366u : 365u;
        if (days < yearDays) break;
        days -= yearDays;
        ++year;
    }
    static const unsigned kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    unsigned month = 0;
    // Stops at index 11, so December takes what is left without a test. The remaining day is
    // counted from 0: day 59 of 2000 leaves 28 after January, which is below February's 29 and
    // prints as 02-29.
    for (; month < 11; ++month) {
        const U32 monthDays = kMonthDays[month] + (month == 1 && isLeap(year) ? 1u : 0u);
        if (days < monthDays) break;
        days -= monthDays;
    }
    std::snprintf(text, sizeof text, "%02d-%02d-%02d,%02d:%02d:%02d ", static_cast<int>(year - 2000),
                  static_cast<int>(month + 1), static_cast<int>(days + 1), static_cast<int>(inDay / 3600u),
                  static_cast<int>(inDay / 60u % 60u), static_cast<int>(inDay % 60u));
    return text;
}

int DpmStatCp::sortPdList(PhysicalDevice** a, PhysicalDevice** b) {
    U16 enclA = 0;
    U16 enclB = 0;
    U8 slotA = 0;
    U8 slotB = 0;
    if (a == nullptr || b == nullptr || !ListedDrive::place(*a, &enclA, &slotA) ||
        !ListedDrive::place(*b, &enclB, &slotB))
        return 0;
    if (enclA != enclB) return enclA < enclB ? -1 : 1;
    // Slots are single bytes, so the difference cannot overflow an int and its sign gives the
    // order.
    return static_cast<int>(slotA) - static_cast<int>(slotB);
}

int DpmStatCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    // Opened before the options are looked at, because the message for a missing options object
    // needs the display id.
    if (opening.open(CpOpening::kInitReported) != 0) return -1;
    const int displayId = opening.displayId();
    DpmStatParsedObject* po = opening.parsedObject<DpmStatParsedObject>(nullptr);
    if (po == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, " Dpm stat");
        return -1;
    }
    Adapter* adapter = opening.getAdapter();
    RaidManager* rm = opening.getRaidManager();
    const unsigned short opType = po->getOpType();

    if (po->dsplyClear() == TOKEN_CLEAR) {
        // Clearing everything is the fallback: the loop replaces it only when the option names one
        // statistic.
        const ClearRow* row = &kClearAll;
        for (const ClearRow& r : kClearRows)
            if (r.opType == opType) row = &r;
        const int status = adapter->setDPMState(kClearState, row->mask);
        out(status == 0 ? row->success : row->failure);
        return status;
    }
    // Neither clear nor display: nothing is printed and the command counts as successful.
    if (po->dsplyClear() != TOKEN_DSPLY) return 0;

    U8 started = 0;
    _CV_DPM_CFG cfg;
    std::memset(&cfg, 0, sizeof cfg);
    if (adapter->getDPMCfg(&started, &cfg) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "get DPM performance monitoring configuration");
        return -1;
    }
    outf("Drive Performance Monitor Configuration for %d\n", displayId);
    outf("Performance Monitor: %s\n", cfg.started != 0 ? "ON" : "OFF");
    outf("Max commands for averaging: %d\n", static_cast<int>(cfg.cmdCount));
    outf("Max latency commands to save: %d\n", static_cast<int>(cfg.longCmds));
    newline();
    // Running averages form one table with a row for each drive, so the heading is printed once
    // here. The other statistics print their own headings under each drive.
    if (opType == TOKEN_RA) {
        out("Requested data: Running Average Drive Statistics\n");
        newline();
        out("Enclosure   Slot                           Queue      Xfer       Resp\n");
        out("Device ID | Number | Device Id |  IOPs  |  Depth  |   Rate    |  Time\n");
        out("          |        |           |        |         |   (MB/s)  |  (ms)\n");
        newline();
    }

    // A drive whose information cannot be read is reported in its place;
    // the others are shown all the same, and the command ends with the
    // read's status.
    FirstFailure failures;
    // A null list means that no drives were named, and the adapter's whole list is shown further
    // down. An empty list shows none.
    const EnclSlotIdList* drives = po->getEnclSlotIdList();
    if (drives != nullptr) {
        for (unsigned i = 0; i < drives->getCount(); ++i) {
            const EnclSlotId* entry = drives->get(static_cast<unsigned char>(i));
            if (entry == nullptr) continue;
            unsigned short enclId = 0;
            PhysicalDevice* pd = nullptr;
            const int valid =
                ListedDrive::look(*this, cpController, rm, entry->getEnclId(), entry->getSlotNumber(), &enclId, &pd);
            // A position that fails the lookup ends the command at once. One that passes but has
            // no drive is only reported below, without a failure being noted.
            if (valid != 0) return failures.stopAt(valid);
            if (pd == nullptr) {
                PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), entry->getSlotNumber());
                continue;
            }
            if (!readable(displayId, pd, &failures)) continue;
            // Unlike a drive whose information cannot be read, failing performance data stops the
            // command, and the remaining drives are not tried.
            if (showDrive(pd, opType, cfg.tUnits) != 0) {
                PRINT_MESSAGE(0x36017, displayId, "get DPM data");
                return failures.stopAt(-1);
            }
        }
        return failures.result();
    }

    PdList* all = nullptr;
    const int status = rm->getPdList(&all);
    if (status != 0 || all == nullptr) {
        PRINT_MESSAGE(0x36017, static_cast<int>(po->getDisplayControllerId()), "get PD list");
        // A null list with status 0 still has to end as an error, so -1 takes the place of the 0.
        return status != 0 ? status : -1;
    }
    // Sorted in a list of its own: the manager's list keeps its order.
    PdList sorted(*all);
    sorted.sort(&DpmStatCp::sortPdList);
    for (unsigned i = 0; i < sorted.getCount(); ++i) {
        PhysicalDevice* pd = sorted.get(static_cast<unsigned char>(i));
        if (pd == nullptr || !readable(displayId, pd, &failures)) continue;
        if (showDrive(pd, opType, cfg.tUnits) != 0) {
            PRINT_MESSAGE(0x36017, displayId, "get DPM data");
            return failures.stopAt(-1);
        }
    }
    return failures.result();
}

// The heading of one drive and its statistic: 0 (shown, or left out when
// its position cannot be read), -1 when its data cannot be read.
int DpmStatCp::showDrive(PhysicalDevice* pd, unsigned short opType, U32 tUnits) {
    U16 enclId = 0;
    if (pd->getEnclDeviceId(&enclId) != 0) return 0;
    // The running-average row carries enclosure, slot and device id in its own columns, so the
    // separate heading lines are left out for it.
    if (opType != TOKEN_RA) {
        U8 slot = 0;
        if (pd->getSlotNumber(&slot) != 0) return 0;
        if (enclId == kNoEnclosure) {
            outf("Enclosure Device ID: %s\n", "N/A");
        } else {
            outf("Enclosure Device ID: %d\n", static_cast<int>(enclId));
        }
        outf("Slot Number: %d\n", static_cast<int>(slot));
        U16 deviceId = 0;
        if (pd->getDeviceId(&deviceId) != 0) return 0;
        outf("Device Id: %d\n", static_cast<int>(deviceId));
    }
    switch (opType) {
        case TOKEN_RA:
            return displayDpmRAData(pd, tUnits);
        case TOKEN_LCT:
            return displayDpmLCTData(pd, tUnits);
        case TOKEN_HIST:
            return displayDpmHISTData(pd);
        case TOKEN_EXT:
            return displayDpmEXTData(pd);
        default:
            // Returns 0, so an unknown option does not stop the loop in process and the text
            // appears under each drive shown.
            out("Invalid Option");
            return 0;
    }
}

int DpmStatCp::displayDpmRAData(PhysicalDevice* pd, U32 tUnits) {
    U16 enclId = 0;
    U8 slot = 0;
    if (pd->getEnclDeviceId(&enclId) != 0 || pd->getSlotNumber(&slot) != 0) return 0;
    if (enclId == kNoEnclosure) {
        outf("%12s", "N/A");
    } else {
        outf("%-12d", static_cast<int>(enclId));
    }
    outf("%-9d", static_cast<int>(slot));
    U16 deviceId = 0;
    if (pd->getDeviceId(&deviceId) != 0) return 0;
    outf("%-11d", static_cast<int>(deviceId));
    _PD_PERFMON_SUMMARY_ summary;
    // The summary is read only after the position cells are out; a failure returns -1, which makes
    // process stop.
    if (!readAverages(pd, &summary)) return -1;
    const _PD_PERFMON_RUNAVG_& avg = summary.runavg;
    outf("%-9d", static_cast<int>(avg.iops));
    outf("%-10d", static_cast<int>(avg.posted));
    // The floating divisor keeps the fraction: 1536 KB/s prints as 1.5000 MB/s.
    outf("%-12.4f ", avg.kbps / 1024.0);
    outMs("%-10.4f ", "%-10s ", avg.tresp, tUnits);
    newline();
    return 0;
}

int DpmStatCp::displayDpmLCTData(PhysicalDevice* pd, U32 tUnits) {
    _PD_PERFMON_SUMMARY_ summary;
    // This read gets room for kHistoryRecords records, where the other statistics pass a single
    // one. The summary read beside it is used only for its status.
    _PD_PERFMON_DATA_EX_ records[_PD_PERFMON_DATA_EX_::kHistoryRecords];
    std::memset(&summary, 0, sizeof summary);
    std::memset(records, 0, sizeof records);
    if (pd->getDpmDataSum(kTypeLongest, &summary) != 0 || pd->getDpmDataEx(kTypeLongest, records) != 0) return -1;
    out("                    Resp \n");
    out("Date    |   Time  | Time(ms) | CDB/ATA Task File(hex)\n");
    out((std::string(77, '-') + "\n").c_str());
    newline();
    for (const _PD_PERFMON_DATA_EX_& r : records) {
        const U32 stamp = r.baseinfo.localTime;
        // A record with time stamp 0 still gets a row, with 0 in the date and time columns.
        if (stamp != 0) {
            const std::string text = InterpretTimeFormat(stamp);
            // Splits the stamp's text around its comma: "01-01-02,00:00:00 " becomes "01-01-02"
            // and "00:00:00 ". Both forms of InterpretTimeFormat must keep the comma in the ninth
            // place for this.
            outf("%-9s", text.substr(0, 8).c_str());
            outf(" %-9s", text.size() > 9 ? text.substr(9).c_str() : "");
        } else {
            outf("%-9d", 0);
            outf(" %-9d", 0);
        }
        // Kept in 32 unsigned bits, so a tick counter that wrapped between start and end still
        // gives the right span: from 0xFFFFFFFB to 5 is 10 ticks.
        const U32 ticks = r.baseinfo.tend - r.baseinfo.tstart;
        outMs(" %-10.4f", " %-10s", ticks, tUnits);
        for (U8 byte : r.cmdbytes) outf("%02x ", static_cast<unsigned>(byte));
        newline();
    }
    newline();
    return 0;
}

int DpmStatCp::displayDpmHISTData(PhysicalDevice* pd) {
    U32 bins[kHistogramBins];
    _PD_PERFMON_DATA_EX_ record;
    std::memset(bins, 0, sizeof bins);
    std::memset(&record, 0, sizeof record);
    // Only bins is printed. The extended record is read for its status, and its failure makes the
    // drive's histogram count as unreadable.
    if (pd->getDpmHistDataSum(bins) != 0 || pd->getDpmDataEx(kTypeHistogram, &record) != 0) return -1;
    const char* const dashes = "------------------------------------------  \n";
    newline();
    out(dashes);
    out("Bin       Respose Time (ms)   IO Count \n");
    out(dashes);
    for (unsigned bin = 1; bin <= kHistogramBins; ++bin) {
        outf("%-4d     ", static_cast<int>(bin));
        if (bin == kHistogramBins) {
            // The last bin takes the times above 10000 ms. This format and the two below each fill
            // 14 characters, which keeps the counts aligned.
            outf(" %d+ %-6s", 10000, " ");
        } else {
            // 1..9, then tens, hundreds and thousands up to 10000.
            static const int kSteps[] = {1, 10, 100, 1000};
            const unsigned group = bin <= 9 ? 0 : bin <= 18 ? 1 : bin <= 27 ? 2 : 3;
            // The first bin of the group: 1, 10, 19 or 28. Bin 20 is in group 2, so its label is
            // (20 - 19 + 1) * 100 = 200; bin 37 is in group 3 and gives (37 - 28 + 1) * 1000 =
            // 10000.
            const int first = group == 0 ? 1 : static_cast<int>(9 * group + 1);
            const int label = (static_cast<int>(bin) - first + 1) * kSteps[group];
            if (label < 10000) {
                outf(" %-10d   ", label);
            } else {
                outf(" %d  %-6s", label, " ");
            }
        }
        // Bins are numbered from 1 on the screen and from 0 in the array.
        outf("       %d\n", static_cast<int>(bins[bin - 1]));
    }
    out(dashes);
    newline();
    newline();
    newline();
    return 0;
}

int DpmStatCp::displayDpmEXTData(PhysicalDevice* pd) {
    _PD_PERFMON_SUMMARY_ summary;
    // Shares the read with the running averages: one summary holds both, and this function takes
    // its totals part.
    if (!readAverages(pd, &summary)) return -1;
    const std::string dashes(79, '-');
    out("  Sectors                                      Commands\n");
    out((dashes + "\n").c_str());
    out("Read        Write       Write-FUA      Read        Write       Write-FUA  Flush \n");
    out((dashes + " \n").c_str());
    const _PD_PERFMON_TOTALS_& t = summary.totals;
    outf("%-12llu", static_cast<unsigned long long>(t.sectorsRead));
    outf("%-12llu", static_cast<unsigned long long>(t.sectorsWritten));
    outf("%-15llu", static_cast<unsigned long long>(t.sectorsWrittenFua));
    for (U32 counter : {t.numRead, t.numWrite, t.numWriteFua}) {
        // A counter at its largest value is shown as hash marks, since the cast to int below would
        // print it as -1.
        if (counter == kCounterOverflow) {
            outf("%-12s", "########");
        } else {
            outf("%-12d", static_cast<int>(counter));
        }
    }
    outf("%-10d\n", static_cast<int>(t.numFlush));
    newline();
    return 0;
}
