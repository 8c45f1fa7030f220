/*
 * Runs one patrol-read action per call on an opened adapter, and prints its outcome. process()
 * takes the action from the parsed object and sends it to a helper or handles it in its switch.
 * Suspend and resume are taken out before the switch, because they first need the firmware's
 * consent. The helpers keep no state between calls: each gets the adapter as an argument and
 * returns the adapter's status, while info() returns 0 or -1 of its own.
 */
#include "AdpPatrolReadCp.h"

#include <cstdio>
#include <cstring>

#include "Adapter.h"
#include "AdpPrParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "PhysicalDevice.h"
#include "RaidLists.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VxUtil.h"

static CpRegistration<AdpPatrolReadCp> gAdpPatrolReadCpReg;

namespace {

// Patrol-read states of the status record.
constexpr unsigned char kStateStopped = 0;
// info() treats a state outside these four as a hint that the patrol read may be suspended, and
// then asks the drives.
constexpr unsigned char kStateReady = 1;
constexpr unsigned char kStateActive = 2;
constexpr unsigned char kStateAborted = 255;

// The execution delay that means continuous.
constexpr U32 kContinuous = 0xFFFFFFFFu;

// The firmware state of an online drive.
constexpr U16 kPdOnline = 0x18;

// The index is the mode code that setMode() sends: 0, 1 or 2. Another code gives an empty text
// rather than a read past the table.
const char* modeName(unsigned char mode) {
    static const char* const kNames[] = {"AUTO", "MANUAL", "DISABLED"};
    return mode < 3 ? kNames[mode] : "";
}

}  // namespace

bool AdpPatrolReadCp::changesController(const ParsedObject& po) {
    // An object of another type cannot be shown to ask for information only, so it counts as a
    // change.
    const AdpPrParsedObject* p = dynamic_cast<const AdpPrParsedObject*>(&po);
    return p == nullptr || p->getActionId() != TOKEN_INFO;
}

int AdpPatrolReadCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpPrParsedObject* po = opening.parsedObject<AdpPrParsedObject>("AdpPrParsedObject *");
    if (po == nullptr) return -1;
    // The adapter and the RAID manager are taken from the opening below, so it has to succeed
    // first.
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int displayId = opening.displayId();
    Adapter* adapter = opening.getAdapter();
    const unsigned short action = po->getActionId();
    const unsigned short option = po->getOptionId();

    if (action == TOKEN_SUSPEND || action == TOKEN_RESUME) {
        bool supported = false;
        // A query that fails returns its own status; a firmware that answers "not supported" gives
        // -1. In both cases no suspend or resume is sent.
        const int status = adapter->isSuspendResumeBGOpsSupported(supported);
        if (status != 0) return status;
        if (!supported) {
            PRINT_MESSAGE(0x1, "FW Not Allowed Suspend-Resume on BG Operations.\n");
            return -1;
        }
        return suspendResume(adapter, action);
    }

    // The three mode actions become the codes 0, 1 and 2, which modeName() turns back into text.
    switch (action) {
        case TOKEN_ENBLAUTO:
            return setMode(adapter, displayId, 0);
        case TOKEN_ENBLMAN:
            return setMode(adapter, displayId, 1);
        case TOKEN_DSBL:
            return setMode(adapter, displayId, 2);
        case TOKEN_START: {
            const int status = adapter->startPr();
            if (status == 0) {
                PRINT_MESSAGE(0x31b02, displayId);
            } else if (status == TDX_STAT_PR_NO_AVAILABLE_PD_FOUND) {
                PRINT_MESSAGE(0x31b13, displayId);
            } else {
                PRINT_MESSAGE(0x31b03, displayId);
            }
            // The case of no available drive has its own message, but is still a failure to the
            // caller, as its status is returned unchanged.
            return status;
        }
        case TOKEN_STOP:
            return stop(adapter, displayId);
        case TOKEN_SSDPATROLREADENBL:
        case TOKEN_SSDPATROLREADDSBL: {
            // Both SSD actions share this path; the token decides the value sent and the word
            // printed.
            const bool on = action == TOKEN_SSDPATROLREADENBL;
            const int status = adapter->setSSDPrStatus(on ? 1 : 0);
            if (status == 0) {
                PRINT_MESSAGE(0x31b11, displayId, on ? "ENABLED" : "DISABLED");
            } else {
                PRINT_MESSAGE(0x31b12, displayId);
            }
            return status;
        }
        case TOKEN_SETDELAY:
            return setDelay(adapter, displayId, option);
        case TOKEN_MAXCONCURRENTPD: {
            // The firmware keeps the count in one byte.
            const int status = adapter->setMaxConcurrentPD(static_cast<U8>(option & 0xFFu));
            PRINT_MESSAGE(status == 0 ? 0x31b17 : 0x31b16, displayId);
            return status;
        }
        case TOKEN_SETSTARTTIME: {
            const int status = adapter->setPrStartTime(po->getStartTime());
            PRINT_MESSAGE(status == 0 ? 0x31b15 : 0x31b14, displayId);
            return status;
        }
        case TOKEN_INFO:
            return info(adapter, opening.getRaidManager(), displayId);
        default:
            PRINT_MESSAGE(0x13);
            return -1;
    }
}

int AdpPatrolReadCp::setMode(Adapter* adapter, int displayId, unsigned char mode) {
    const int status = adapter->setPrMode(mode);
    if (status == 0) {
        PRINT_MESSAGE(0x31b00, displayId, modeName(mode));
    } else {
        PRINT_MESSAGE(0x31b01, displayId);
    }
    return status;
}

// A stop answered "patrol read disabled" (39) reports the patrol read as
// stopped, and passes the status on.
int AdpPatrolReadCp::stop(Adapter* adapter, int displayId) {
    // The state is asked first, so a stop with nothing running sends no command and counts as
    // success.
    if (adapter->getPrState() == kStateStopped) {
        PRINT_MESSAGE(0x1, "No Patrol Read is in progress\n");
        return 0;
    }
    const int status = adapter->stopPr();
    // The condition groups as (0 or disabled) ? stopped : failed, since ?: binds more loosely than
    // ||.
    PRINT_MESSAGE(status == 0 || status == TDX_STAT_PR_DISABLED ? 0x31b04 : 0x31b05, displayId);
    return status;
}

int AdpPatrolReadCp::suspendResume(Adapter* adapter, unsigned short action) {
    const bool suspend = action == TOKEN_SUSPEND;
    const int status = suspend ? adapter->suspendPr() : adapter->resumePr();
    if (status == 0) {
        PRINT_MESSAGE(0x1, suspend ? "Patrol Read Suspend Successfull." : "Patrol Read Resume Successfull.");
    } else {
        // The text ends in "0x" because the status is printed straight after it, as a separate
        // piece.
        PRINT_MESSAGE(0x1, suspend ? "Patrol Read Suspend Fail retCode = 0x" : "Patrol Read Resume Fail retCode = 0x");
        PRINT_MESSAGE(0x4, status);
    }
    PRINT_MESSAGE(0x2);
    return status;
}

// 0 hours is continuous; otherwise the delay in seconds.
int AdpPatrolReadCp::setDelay(Adapter* adapter, int displayId, unsigned short hours) {
    // The multiplication is done in 32 bits: 24 hours give 86400 seconds, and the largest input,
    // 65535 hours, gives 235926000. That neither overflows nor meets the value kept for
    // continuous.
    const U32 delay = hours == 0 ? kContinuous : static_cast<U32>(hours) * 3600u;
    const int status = adapter->setPrExecDelay(delay);
    if (status != 0) {
        PRINT_MESSAGE(0x31b0f, displayId);
        return status;
    }
    // This text stands for the continuous setting; any other delay overwrites it with whole hours,
    // such as "24 hours".
    char text[32] = "Immediate";
    if (delay != kContinuous) std::snprintf(text, sizeof text, "%d hours", static_cast<int>(delay / 3600u));
    PRINT_MESSAGE(0x31b0d, displayId, text);
    return 0;
}

// A patrol read is suspended when an online drive shows it both active and
// paused.
bool AdpPatrolReadCp::isSuspended(RaidManager* rm) {
    PdList* drives = nullptr;
    // A missing manager or drive list gives false, so info() then shows the state as "Unknown".
    if (rm == nullptr || rm->getPdList(&drives) != 0 || drives == nullptr) return false;
    for (unsigned i = 0; i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        U16 state = 0;
        // A drive that is missing, does not answer or is not online says nothing about the patrol
        // read, and the search goes on with the next one.
        if (pd == nullptr || pd->getFwState(&state) != 0 || state != kPdOnline) continue;
        _PD_PROGRESS progress;
        // Cleared for each drive, so that no progress bits carry over from the one before.
        std::memset(&progress, 0, sizeof progress);
        if (pd->getProgress(&progress) != 0) continue;
        // Both bits must be set on the same drive. Paused without active does not count, and the
        // first drive that shows both settles the answer.
        if ((progress.active & _CV_PD_PROGRESS::kPatrol) != 0 && (progress.pause & _CV_PD_PROGRESS::kPatrol) != 0)
            return true;
    }
    return false;
}

// Prints as much of the page as can be read instead of stopping at the first failure. An unknown
// mode or delay turns the result into -1, but the remaining lines still follow.
int AdpPatrolReadCp::info(Adapter* adapter, RaidManager* rm, int displayId) {
    int result = 0;
    PRINT_MESSAGE(0x31b06, displayId);
    // A mode that could not be read is unknown, not "Auto".
    U8 mode = 0xFF;
    // Set back to 0xFF after a failure, so that a value the call may have left there is not shown
    // as a mode.
    if (adapter->readPrMode(&mode) != 0) mode = 0xFF;
    static const char* const kModes[] = {"Auto", "Manual", "Disabled"};
    if (mode > 2) result = -1;
    PRINT_MESSAGE(0x31b07, mode <= 2 ? kModes[mode] : "Unknown");
    // This getter returns the delay itself and no status, so 0 is taken here as "could not be
    // read".
    const U32 delay = adapter->getPrExecDelay();
    if (delay == 0) {
        PRINT_MESSAGE(0x31b08, "Unknown");
        result = -1;
    } else if (delay == kContinuous) {
        PRINT_MESSAGE(0x31b08, "Continuous");
    } else {
        // Whole hours only: 86400 seconds show as 24, and 5400 seconds as 1.
        PRINT_MESSAGE(0x31b09, static_cast<int>(delay / 3600u));
    }
    PRINT_MESSAGE(0x31b0a, static_cast<unsigned long>(adapter->getPrNumIteration()));
    const unsigned char state = adapter->getPrState();
    const bool known =
        state == kStateStopped || state == kStateReady || state == kStateActive || state == kStateAborted;
    // The drives are scanned only when the controller's state is none of the known ones; a known
    // state wins over what the drives say.
    if (!known && isSuspended(rm)) {
        PRINT_MESSAGE(0x31b0b, "Suspend");
    } else {
        const char* name = state == kStateStopped   ? "Stopped"
                           : state == kStateReady   ? "Ready"
                           : state == kStateActive  ? "Active"
                           : state == kStateAborted ? "Aborted"
                                                    : "Unknown";
        PRINT_MESSAGE(0x31b0b, name);
        // The count of completed drives is asked for and shown during an active patrol read only.
        if (state == kStateActive) PRINT_MESSAGE(0x31b0c, displayId, static_cast<int>(adapter->getPrNumPdComplete()));
    }
    U8 ssd = 0;
    // If the SSD setting cannot be read, its line is left out and the result stays as it was.
    if (adapter->getSSDPrStatus(&ssd) == 0) PRINT_MESSAGE(0x31b10, ssd != 0 ? "Enabled" : "Disabled");
    return result;
}
