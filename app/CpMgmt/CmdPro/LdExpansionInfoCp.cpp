/*
 * Reports how far selected logical drives could grow without added drives. process ends early when
 * the adapter lacks the support, otherwise it hands over to the inherited walk, which comes back
 * through processLd. There two figures are printed for an array with free space: the room in that
 * free space, then the room its drives hold beyond the array's size, worked out by roomInDrives.
 * result_ keeps the first failure noted across drives and spans while the report goes on.
 */
#include "LdExpansionInfoCp.h"

#include "Adapter.h"
#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "LdExpansionInfoParsedObject.h"
#include "Span.h"
#include "StrFunc.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<LdExpansionInfoCp> gLdExpansionInfoCpReg;

namespace {

// Status of a space query that found no free segment.
const int kNoFreeSegment = 26;

void printSize(unsigned int id, U64 blocks) {
    char text[64];
    // The block count is halved before it is formatted, an odd one rounded down: 2049 blocks are
    // passed on as 1024.
    ConvertSizetoUnits(blocks / 2, text);
    PRINT_MESSAGE(id, text);
}

}  // namespace

LdExpansionInfoCp::LdExpansionInfoCp() : LdSelectionCp(kListLookup), result_(0) {}

int LdExpansionInfoCp::deleteArrSpInfoList(ArraySpaceInfoList* list) {
    if (list != nullptr) raidListDeleteAll(list);
    return 0;
}

// Level 5 gives up one drive's capacity and level 6 two: at level 5, four drives of 1000 blocks
// hold 3000, so a logical drive of 2500 has room for 500. On false, `room` is left as the caller
// set it.
bool LdExpansionInfoCp::roomInDrives(unsigned char prl, unsigned char drives, U64 minDrive, U64 ldSize, U64* room) {
    const U64 n = drives;
    U64 capacity = 0;
    switch (prl) {
        case 0:
            capacity = minDrive * n;
            break;
        case 1:
            capacity = minDrive * n / 2;
            break;
        case 5:
            // The count is unsigned, so without this guard zero drives would wrap to a huge
            // capacity; level 6 needs two for the same reason.
            capacity = n >= 1 ? minDrive * (n - 1) : 0;
            break;
        case 6:
            capacity = n >= 2 ? minDrive * (n - 2) : 0;
            break;
        default:
            return false;
    }
    // A logical drive over several spans is larger than one span's
    // capacity: it has no room left in the drives, not a wrapped one.
    *room = capacity > ldSize ? capacity - ldSize : 0;
    return true;
}

int LdExpansionInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdExpansionInfoParsedObject* po =
        opening.parsedObject<LdExpansionInfoParsedObject>("LdExpansionInfoParsedObject *...");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    bool supported = false;
    if (opening.getAdapter()->isOCEwithNoDriveAdditionSupported(&supported) != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    // Lack of support is a valid answer to an information command, so it ends with 0, while the
    // failed query above ends with -1.
    if (!supported) {
        PRINT_MESSAGE(0x37005);
        return 0;
    }
    return walkLdSelection(cpController, displayId, *po);
}

int LdExpansionInfoCp::processLd(int displayId, VirtualDisk* vd, bool* stop) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    const int ldNumber = id != nullptr ? id->getDisplayId() : 0;
    const int targetId = id != nullptr ? id->getTargetId() : 0;
    // A step that fails ends the report with its status, after saying
    // what could not be read; never "Not Possible".
    const auto failed = [&](int status, const char* what) {
        PRINT_MESSAGE(0x35017, what);
        *stop = true;
        // A null object that came with status 0 still has to count as a failure, hence -1.
        return status != 0 ? status : -1;
    };
    bool allowed = false;
    const int read = vd->isVdValidToStartRecon(&allowed);
    if (read != 0) {
        // The other logical drives are still reported; the run fails.
        PRINT_MESSAGE(0x378C1, displayId, ldNumber);
        if (result_ == 0) result_ = read;
        return result_;
    }
    if (!allowed) {
        PRINT_MESSAGE(0x37002, ldNumber, targetId);
        return result_;
    }
    SpanList* spans = nullptr;
    int status = vd->getSpanList(&spans);
    if (status != 0 || spans == nullptr) return failed(status, "Span list");
    for (unsigned int i = 0; i < spans->getCount(); ++i) {
        Span* span = spans->get(static_cast<unsigned char>(i));
        Array* array = nullptr;
        status = span != nullptr ? span->getArray(&array) : -1;
        if (status != 0 || array == nullptr) return failed(status, "Array");
        bool missing = false;
        status = array->isArrMissing(&missing);
        if (status != 0) return failed(status, "Array state");
        // A missing array is passed over without a line and leaves the result as it was.
        if (missing) continue;
        ArraySpaceInfoList* freeList = nullptr;
        status = array->getFreeSpaceInfo(&freeList);
        if (status != 0) {
            deleteArrSpInfoList(freeList);
            if (status == kNoFreeSegment) {
                PRINT_MESSAGE(0x37002, ldNumber, targetId);
                // No free segment is an answer, not a failure: result_ stays untouched and the
                // next span is looked at.
                continue;
            }
            // The report goes on with the next span and drive; the run
            // fails.
            PRINT_MESSAGE(0x35017, "Free space of the array");
            if (result_ == 0) result_ = status;
            continue;
        }
        if (freeList == nullptr || freeList->getCount() == 0) {
            PRINT_MESSAGE(0x37002, ldNumber, targetId);
            deleteArrSpInfoList(freeList);
            *stop = true;
            return 0;
        }
        PRINT_MESSAGE(0x37001, ldNumber, targetId);
        // The list is known to be non-empty here, so the index cannot fall below 0; only the last
        // segment is measured.
        ArraySpaceInfo* last = freeList->get(static_cast<unsigned char>(freeList->getCount() - 1));
        if (last == nullptr) {
            deleteArrSpInfoList(freeList);
            *stop = true;
            return -1;
        }
        ArrayHmg* hmg = dynamic_cast<ArrayHmg*>(array);
        U64 full = 0;
        // An array that is no ArrayHmg cannot be measured and is treated like a failed read.
        status = hmg != nullptr ? hmg->getFullSpaceInElement(last, &full) : -1;
        if (status != 0) {
            PRINT_MESSAGE(0x35017, "Free space of the array");
            if (result_ == 0) result_ = status;
            deleteArrSpInfoList(freeList);
            continue;
        }
        printSize(0x37003, full);
        // `last` belongs to this list, so the list may go only after its space was read.
        deleteArrSpInfoList(freeList);
        U64 arraySize = 0;
        U64 minDrive = 0;
        status = array->getSize(&arraySize);
        if (status == 0) status = array->getMinPdSzInArr(&minDrive);
        if (status != 0) return failed(status, "Array and drive sizes");
        U64 room = 0;
        // An array already as large as its smallest drive shows a room of 0. With an array size of
        // 1000, a smallest drive of 1200, three drives at level 5 and a logical drive of 2000, the
        // room is 2400 - 2000 = 400 blocks.
        if (arraySize < minDrive) {
            U8 prl = 0;
            U8 drives = 0;
            U64 ldSize = 0;
            vd->getPrl(&prl);
            vd->getNumDrivesPerSpan(&drives);
            vd->getSize(&ldSize);
            if (!roomInDrives(prl, drives, minDrive, ldSize, &room)) {
                *stop = true;
                return -1;
            }
        }
        printSize(0x37004, room);
    }
    return result_;
}
