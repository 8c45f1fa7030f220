/*
 * Shows or changes the consistency-check schedule of one adapter. process opens the adapter, turns
 * away controllers without schedule support, then hands over to one handler according to the
 * sub-operation of the parsed request. The handlers keep no state between them: each gets the
 * adapter, the display id for messages and, when it changes something, the parsed request. Delays
 * are hours on the command line and on the screen but seconds at the adapter, so they are
 * converted on both ways. Excluded drives are typed as display numbers and sent as target ids.
 */
#include "AdpCCSchedulingCp.h"

#include <cstdio>
#include <ctime>

#include "Adapter.h"
#include "AdpCCSchedParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "ListedLd.h"
#include "RaidLists.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_CC_SCHEDULE_PROPERTIES.h"

static CpRegistration<AdpCCSchedulingCp> gAdpCCSchedulingCpReg;

namespace {

// The mode is the index into the table, so the order of the texts matters: 1 gives "Sequential",
// and 3 or more gives "Invalid" instead of reading past the end.
const char* modeText(unsigned mode) {
    static const char* const kModes[] = {"Disabled", "Sequential", "Concurrent"};
    return mode < 3 ? kModes[mode] : "Invalid";
}

// Two values mean aborted, 3 and 0xFF; the second lies outside the table and is tested before the
// range check, which would otherwise make it "Unknown".
const char* stateText(unsigned state) {
    static const char* const kStates[] = {"Stopped", "Ready", "Active", "Aborted", "Unknown"};
    if (state == 0xFF) return "Aborted";
    return state < 5 ? kStates[state] : "Unknown";
}

}  // namespace

// A request of another type fails the cast and counts as a change, so only a request known to be
// SUBOP_INFO is treated as reading.
bool AdpCCSchedulingCp::changesController(const ParsedObject& po) {
    const AdpCCSchedParsedObject* p = dynamic_cast<const AdpCCSchedParsedObject*>(&po);
    return p == nullptr || p->getSubOp() != SUBOP_INFO;
}

int AdpCCSchedulingCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int displayId = opening.displayId();
    Adapter* adapter = opening.getAdapter();
    // Support is checked before the request is looked at, so even SUBOP_INFO ends here with -1 on
    // a controller without the schedule.
    if (!adapter->ccSchedSupported()) {
        PRINT_MESSAGE(0x31B2F, displayId);
        return -1;
    }
    AdpCCSchedParsedObject* po = opening.parsedObject<AdpCCSchedParsedObject>("AdpCcScParsedObject *");
    if (po == nullptr) return -1;
    switch (po->getSubOp()) {
        case SUBOP_INFO:
            return displayInfo(adapter, displayId);
        case SUBOP_SETMODE:
            return setMode(adapter, opening.getRaidManager(), displayId, *po);
        case SUBOP_SETSTARTTIME:
            return setStartTime(adapter, displayId, *po);
        case SUBOP_SETDELAY:
            return setExecDelay(adapter, displayId, *po);
        default:
            return -1;
    }
}

// Reads all seven values before printing any: the first failing read stops the chain, and the user
// sees one failure message rather than half a schedule.
int AdpCCSchedulingCp::displayInfo(Adapter* adapter, int displayId) {
    U8 mode = 0;
    U32 delay = 0;
    std::tm start{};
    U8 state = 0;
    U32 iterations = 0;
    U8 done = 0;
    ArrayList<U16> excluded;
    if (adapter->getCcSchedMode(&mode) != 0 || adapter->getCcSchedExecDelay(&delay) != 0 ||
        adapter->getCcSchedStartTime(&start) != 0 || adapter->getCcSchedState(&state) != 0 ||
        adapter->getCcSchedNumIteration(&iterations) != 0 || adapter->getCcSchedNumLdDone(&done) != 0 ||
        adapter->getCcSchedExcludedLdList(&excluded) != 0) {
        PRINT_MESSAGE(0x31B20, displayId);
        return -1;
    }
    PRINT_MESSAGE(0x12, displayId);
    PRINT_MESSAGE(0x31B21, modeText(mode));
    char hours[32] = "Continuous";
    // Whole hours, rounded down: 86400 seconds print as 24 and 5400 as 1. A delay of 0 keeps the
    // preset "Continuous".
    if (delay != 0) std::snprintf(hours, sizeof hours, "%lu", static_cast<unsigned long>(delay / 3600u));
    PRINT_MESSAGE(0x31B22, hours);
    // std::tm counts months from 0 and years from 1900, hence the additions: tm_mon 0 and tm_year
    // 125 print as 1 and 2025.
    PRINT_MESSAGE(0x31B23, start.tm_mon + 1, start.tm_mday, start.tm_year + 1900, start.tm_hour);
    PRINT_MESSAGE(0x31B24, stateText(state));
    PRINT_MESSAGE(0x31B25, static_cast<unsigned long>(iterations));
    PRINT_MESSAGE(0x31B26, static_cast<int>(done));
    PRINT_MESSAGE(0x31B27);
    if (excluded.getCount() == 0) {
        PRINT_MESSAGE(0x1, "None");
        return 0;
    }
    for (unsigned i = 0; i < excluded.getCount(); ++i) {
        if (i != 0) PRINT_MESSAGE(0x1, ", ");
        PRINT_MESSAGE(0x3, static_cast<int>(excluded.get(static_cast<unsigned char>(i))));
    }
    PRINT_MESSAGE(0x2);
    return 0;
}

// Sends mode, excluded drives, start time and delay in one adapter call. Everything that can be
// refused, from the mode to each listed drive, is checked before that call, so a refused request
// leaves the schedule as it was.
int AdpCCSchedulingCp::setMode(Adapter* adapter, RaidManager* rm, int displayId, const AdpCCSchedParsedObject& po) {
    // Only the low byte is kept, and as unsigned: a mode of -1 becomes 255 and is refused by the
    // range check below.
    const unsigned mode = static_cast<unsigned>(po.getMode()) & 0xFFu;
    if (mode > 2) {
        PRINT_MESSAGE(0x31B28);
        return -1;
    }
    const unsigned hours = po.getExecDelay();
    // kNoDelay is a marker, not a number of hours, and must reach the adapter unscaled; real
    // values are converted, so 24 becomes 86400.
    const U32 delay = hours == AdpCCSchedParsedObject::kNoDelay ? hours : hours * 3600u;
    const std::vector<unsigned char>& numbers = po.getLdList();
    ArrayList<U16> excluded;
    // With the mode being disabled, a given list is ignored and its drives are not even looked up.
    const bool withList = mode != CC_SCHED_MODE_DISABLE && !numbers.empty();
    if (withList) {
        // The schedule record holds 64 excluded drives: a longer list is
        // refused before anything is read or written.
        if (numbers.size() > _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded) {
            PRINT_MESSAGE(0x31B30, displayId, _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded);
            return -1;
        }
        U8 count = 0;
        if (rm->getVdCount(&count) != 0) {
            PRINT_MESSAGE(0x32001, displayId);
            return -1;
        }
        // "None" only when the configuration says so too; a list that
        // cannot be read is reported as such.
        if (count == 0) {
            const int read = ListedLd::confirmNone(rm, displayId);
            if (read != 0) return read;
            PRINT_MESSAGE(0x19, displayId);
            return -1;
        }
        VdList* lds = nullptr;
        const int listed = ListedLd::list(rm, displayId, &lds);
        if (listed != 0) return listed;
        for (unsigned char n : numbers) {
            bool present = false;
            const int read = ListedLd::find(rm, displayId, n, &present);
            if (read != 0) return read;
            if (!present) return -1;
            VdId* match = nullptr;
            // Looks up the entry whose display number is n, skipping empty entries and ids that
            // are not a VdId; the loop ends at the first match.
            for (unsigned i = 0; match == nullptr && i < lds->getCount(); ++i) {
                VirtualDisk* vd = lds->get(static_cast<unsigned char>(i));
                VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
                if (id != nullptr && id->getDisplayId() == n) match = id;
            }
            if (match == nullptr) {
                PRINT_MESSAGE(0x32005, displayId, static_cast<int>(n));
                return -1;
            }
            // The adapter is given the target id, which need not equal the number the user typed.
            excluded.add(match->getTargetId());
        }
    }
    // A null list tells the adapter call that no exclusions were given, as distinct from passing
    // an empty list.
    const int status =
        adapter->setCcSchedMode(static_cast<U8>(mode), withList ? &excluded : nullptr, po.getStartTime(), delay);
    if (status == 0) {
        PRINT_MESSAGE(0x31B2A, displayId, modeText(mode));
    } else {
        PRINT_MESSAGE(0x31B29, displayId);
    }
    return status;
}

int AdpCCSchedulingCp::setStartTime(Adapter* adapter, int displayId, const AdpCCSchedParsedObject& po) {
    const int status = adapter->setCcScStartTime(po.getStartTime());
    PRINT_MESSAGE(status == 0 ? 0x31B2C : 0x31B2B, displayId);
    return status;
}

// Takes hours and sends seconds: 24 goes out as 86400 and is reported as "24 hours", while 0 is
// reported as "Continuous".
int AdpCCSchedulingCp::setExecDelay(Adapter* adapter, int displayId, const AdpCCSchedParsedObject& po) {
    const U32 seconds = po.getExecDelay() * 3600u;
    const int status = adapter->setCcScExecDelay(seconds);
    if (status != 0) {
        PRINT_MESSAGE(0x31B2D, displayId);
        return status;
    }
    char text[32] = "Continuous";
    if (seconds != 0) std::snprintf(text, sizeof text, "%d hours", static_cast<int>(seconds / 3600u));
    PRINT_MESSAGE(0x31B2E, displayId, text);
    return 0;
}
