/*
 * Prints how many corrected and uncorrected bad-block entries logical drives have. process()
 * stores the controller, the display number and the all-drives choice in members, then starts the
 * inherited walk, which calls back into processLd(). For a list, each call sends one firmware
 * request and prints one table; for all drives, the first call reads the whole table and ends the
 * walk. Both paths share the same header and row printing.
 */
#include "LdBbtEntriesCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "LdBbtEntriesParsedObject.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxFormat.h"
#include "VxUtil.h"

static CpRegistration<LdBbtEntriesCp> gLdBbtEntriesCpReg;

namespace {

// With a two-character id, 14 blanks fill the 16 columns of the first heading; with a
// three-character count, 22 blanks fill the 25 of the second. Other widths shift the row.
const char kCorrectedGap[] = "              ";            // 14 blanks
const char kUnCorrectedGap[] = "                      ";  // 22 blanks

void printHeader() {
    PRINT_MESSAGE(0x1, "TargetID        ");
    PRINT_MESSAGE(0x1, "Corrected Entries        ");
    PRINT_MESSAGE(0x1, "UnCorrected Entries");
    PRINT_MESSAGE(0x2);
}

void printCounts(int targetId, const _CV_LD_BBM_LOG& log) {
    PRINT_MESSAGE(0x3, targetId);
    PRINT_MESSAGE(0x1, kCorrectedGap);
    PRINT_MESSAGE(0x7, static_cast<long long>(log.numCorrected));
    PRINT_MESSAGE(0x1, kUnCorrectedGap);
    PRINT_MESSAGE(0x7, static_cast<long long>(log.numUnCorrected));
}

void logFailure(std::uint32_t opcode, int status) {
    VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
             string(vxFormat("GetBbtEntries: command 0x%08x failed with status %d", opcode, status).c_str()));
}

}  // namespace

LdBbtEntriesCp::LdBbtEntriesCp() : LdSelectionCp(kListLookup), controller_(nullptr), displayId_(0), all_(false) {}

int LdBbtEntriesCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdBbtEntriesParsedObject* po = opening.parsedObject<LdBbtEntriesParsedObject>("LdBbtEntriesParsedObject *...");
    if (po == nullptr) return -1;
    // These members must be set before the walk starts: processLd() ignores its own display
    // number, and the handlers read the stored values.
    controller_ = cpController != nullptr ? cpController->getController() : nullptr;
    displayId_ = displayId;
    all_ = po->isAllLds();
    return walkLdSelection(cpController, displayId, *po);
}

void LdBbtEntriesCp::beginAdapter(int displayId) { PRINT_MESSAGE(0x32101, displayId); }

int LdBbtEntriesCp::processLd(int, VirtualDisk* vd, bool* stop) {
    if (all_) {
        // The whole table answers for every logical drive at once.
        *stop = true;
        VdList* sorted = nullptr;
        RaidManager* rm = getWalkManager();
        if (rm == nullptr || rm->getVdList(&sorted) != 0 || sorted == nullptr) return -1;
        rm->sortVdList(sorted);
        return handleGetBbtEntries4AllLd(sorted);
    }
    // The firmware reference needs the sequence number, which is read through VdIdTdx; an id of
    // another kind ends the walk with -1.
    VdIdTdx* id = dynamic_cast<VdIdTdx*>(vd->getId());
    if (id == nullptr) {
        *stop = true;
        return -1;
    }
    _CV_LD_REF ref;
    // Only the low byte goes into the reference: 0x105 would become 0x05.
    ref.targetId = static_cast<std::uint8_t>(id->getTargetId() & 0xFFu);
    ref.reserved = 0;
    ref.seqNum = id->getSeqNumber();
    const int status = handleGetBbtEntries4Ld(ref);
    // The first failed read ends the walk, so the drives after it are not queried.
    if (status != 0) *stop = true;
    return status;
}

int LdBbtEntriesCp::handleGetBbtEntries4Ld(_CV_LD_REF ref) {
    _CV_LD_BBM_LOG log;
    // Bytes the read leaves unfilled stay zero rather than holding stack contents.
    std::memset(&log, 0, sizeof log);
    const int status = fw::read<FwCmd::kLdGetBbtEntries>(controller_, log, {ref.ref()});
    if (status == 0) {
        printBbtEntries4Ld(&log, ref.targetId);
    } else if (status == TDX_STAT_INVALID_CMD) {
        // The two expected statuses get their own message; any other is also logged with its
        // opcode.
        PRINT_MESSAGE(0x18, displayId_, "LD bad block management is not enabled.");
    } else if (status == TDX_STAT_DEVICE_NOT_FOUND) {
        PRINT_MESSAGE(0x18, displayId_, "TargetId is invalid.");
    } else {
        logFailure(FwCmd::kLdGetBbtEntries, status);
        PRINT_MESSAGE(0x18, displayId_, "Get LD BBM Log Failed.");
    }
    return status;
}

int LdBbtEntriesCp::handleGetBbtEntries4AllLd(VdList* sorted) {
    _CV_LD_BBM_LOG_LIST list;
    std::memset(&list, 0, sizeof list);
    const int status = fw::read<FwCmd::kLdGetAllBbtEntries>(controller_, list);
    if (status == 0) {
        printBbtEntries4AllLd(&list, sorted);
    } else if (status == TDX_STAT_INVALID_CMD) {
        PRINT_MESSAGE(0x18, displayId_, "LD bad block management is not enabled.");
    } else {
        logFailure(FwCmd::kLdGetAllBbtEntries, status);
        PRINT_MESSAGE(0x18, displayId_, "Get LD BBM Log List Failed.");
    }
    return status;
}

void LdBbtEntriesCp::printBbtEntries4Ld(const _CV_LD_BBM_LOG* log, unsigned char targetId) {
    printHeader();
    printCounts(targetId, *log);
    PRINT_MESSAGE(0x2);
}

void LdBbtEntriesCp::printBbtEntries4AllLd(const _CV_LD_BBM_LOG_LIST* list, VdList* sorted) {
    printHeader();
    // The table's count limits how many rows are printed, but the record is picked by display id,
    // not by i.
    for (unsigned int i = 0; i < sorted->getCount() && i < list->count; ++i) {
        VirtualDisk* vd = sorted->get(static_cast<unsigned char>(i));
        VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
        // A missing drive or id becomes 255, which takes the invalid branch below, so the row is
        // still printed and bbmLog is not indexed.
        const int d = id != nullptr ? id->getDisplayId() : 0xFF;
        if (d > 63) {
            PRINT_MESSAGE(0x3, d);
            PRINT_MESSAGE(0x1, "    In valid Target ID");
        } else {
            printCounts(d, list->bbmLog[d]);
        }
        PRINT_MESSAGE(0x2);
    }
}
