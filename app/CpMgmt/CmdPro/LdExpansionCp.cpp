#include "LdExpansionCp.h"

#include "Adapter.h"
#include "Array.h"
#include "ArraySpaceInfo.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "RaidManager.h"
#include "LdExpansionParsedObject.h"
#include "Span.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<LdExpansionCp> gLdExpansionCpReg;

namespace {

// Status of a space query that found no free segment.
const int kNoFreeSegment = 26;

int ldNumberOf(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    return id != nullptr ? id->getDisplayId() : 0;
}

}  // namespace

LdExpansionCp::LdExpansionCp() : LdSelectionCp(kListLookup), po_(nullptr), result_(0), expanded_(0) {}

int LdExpansionCp::deleteArrSpInfoList(ArraySpaceInfoList* list) {
    if (list != nullptr) raidListDeleteAll(list);
    return 0;
}

int LdExpansionCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    po_ = opening.parsedObject<LdExpansionParsedObject>("LdExpansionParsedObject *...");
    if (po_ == nullptr) return -1;
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    bool supported = false;
    if (opening.getAdapter()->isOCEwithNoDriveAdditionSupported(&supported) != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    if (!supported) {
        PRINT_MESSAGE(0x37005);
        return -1;
    }
    // The value is checked once the adapter's logical drives can be
    // counted, before any of them is looked at (the walk counts them again
    // from the same list).
    U8 count = 0;
    if (opening.getRaidManager()->getVdCount(&count) != 0) {
        PRINT_MESSAGE(0x32001, displayId);
        return -1;
    }
    if (po_->getPercentage() > 100) {
        PRINT_MESSAGE(0x1, "Invalid input, Percentage of expansion cannot be more than 100 \n");
        return -1;
    }
    const int result = walkLdSelection(cpController, displayId, *po_);
    // Logical drives without room or not allowed to grow were said so one
    // by one; when none grew at all, the command did nothing.
    return result == 0 && expanded_ == 0 ? -1 : result;
}

int LdExpansionCp::reportNoLds(int displayId) {
    PRINT_MESSAGE(0x32004, displayId);
    return -1;
}

int LdExpansionCp::processLd(int displayId, VirtualDisk* vd, bool* stop) {
    const int ldNumber = ldNumberOf(vd);
    // A step that fails ends the walk with its status, after saying what
    // could not be read and that the drive did not grow.
    const auto failed = [&](int status, const char* what) {
        if (what != nullptr) PRINT_MESSAGE(0x35017, what);
        PRINT_MESSAGE(0x37007, ldNumber, displayId);
        *stop = true;
        return status != 0 ? status : -1;
    };
    bool allowed = false;
    int status = vd->isVdValidToStartRecon(&allowed);
    if (status != 0) {
        PRINT_MESSAGE(0x378C1, displayId, ldNumber);
        return failed(status, nullptr);
    }
    if (!allowed) {
        PRINT_MESSAGE(0x37008, ldNumber, displayId);
        return result_;
    }
    SpanList* spans = nullptr;
    status = vd->getSpanList(&spans);
    if (status != 0 || spans == nullptr) return failed(status, "Span list");
    for (unsigned int i = 0; i < spans->getCount(); ++i) {
        Span* span = spans->get(static_cast<unsigned char>(i));
        Array* array = nullptr;
        status = span != nullptr ? span->getArray(&array) : -1;
        if (status != 0 || array == nullptr) return failed(status, "Array");
        bool missing = false;
        status = array->isArrMissing(&missing);
        if (status != 0) return failed(status, "Array state");
        if (missing) continue;
        if (!po_->getdontExpandArray()) {
            // The array is grown to its drives first: their sizes are read,
            // then the array's new size is written.
            U64 smallest = 0;
            status = array->getMinPdSzInArr(&smallest);
            if (status != 0 || smallest == 0) return failed(status, "Drive sizes of the array");
            status = array->reSizeArray();
            if (status != 0) return failed(status, nullptr);
        }
        ArraySpaceInfoList* freeList = nullptr;
        status = array->getFreeSpaceInfo(&freeList);
        if (status != 0) {
            deleteArrSpInfoList(freeList);
            if (status == kNoFreeSegment) {
                PRINT_MESSAGE(0x37009, ldNumber, displayId);
                result_ = 0;
                continue;
            }
            return failed(status, "Free space of the array");
        }
        if (freeList == nullptr || freeList->getCount() == 0) {
            PRINT_MESSAGE(0x37009, ldNumber, displayId);
            deleteArrSpInfoList(freeList);
            *stop = true;
            return 0;
        }
        deleteArrSpInfoList(freeList);
        U8 prl = 0;
        status = vd->getPrl(&prl);
        if (status != 0) return failed(status, "VD RAID level");
        PdList* pds = nullptr;
        status = array->getPdList(&pds);
        if (status != 0 || pds == nullptr) {
            PRINT_MESSAGE(0x36017, displayId, "to get PD list");
            *stop = true;
            return status != 0 ? status : -1;
        }
        status = vd->startRecons(prl, 0, pds, po_->getPercentage());
        if (status == 0) {
            PRINT_MESSAGE(0x37006, ldNumber, displayId);
            ++expanded_;
        } else {
            PRINT_MESSAGE(0x37007, ldNumber, displayId);
        }
        result_ = status;
    }
    return result_;
}
