#include "LdSelectionCp.h"

#include "CpOpening.h"
#include "FirstFailure.h"
#include "LdParsedObject.h"
#include "ListedLd.h"
#include "RaidManager.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

namespace {

// The number a logical drive is shown and selected by (its target id).
int ldNumberOf(VirtualDisk* vd) {
    VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
    return id != nullptr ? id->getDisplayId() : -1;
}

}  // namespace

LdSelectionCp::LdSelectionCp(Lookup lookup) : lookup_(lookup), rm_(nullptr) {}

void LdSelectionCp::reportCountFailure(int displayId) { PRINT_MESSAGE(0x32001, displayId); }

void LdSelectionCp::beginAdapter(int) {}

int LdSelectionCp::reportNoLds(int displayId) {
    PRINT_MESSAGE(0x32004, displayId);
    return 0;
}

int LdSelectionCp::lookupFailed(int, unsigned char, bool*) { return -1; }

int LdSelectionCp::walkLdSelection(CpController* cpController, int displayId, const LdParsedObject& selection) {
    unsigned int visits = selection.getLdCount();
    CpOpening opening(cpController, displayId);
    if (opening.openManager() != 0) return -1;
    rm_ = opening.getRaidManager();

    U8 ldCount = 0;
    if (rm_->getVdCount(&ldCount) != 0) {
        reportCountFailure(displayId);
        return -1;
    }
    // Only the first entry can mean "all": -LALL is never mixed with numbers.
    const bool all = selection.isAllLds();
    if (all) visits = ldCount;
    beginAdapter(displayId);
    if (ldCount == 0) {
        const int read = ListedLd::confirmNone(rm_, displayId);
        if (read != 0) return read;
        const int none = reportNoLds(displayId);
        // A logical drive named by its number is not there: the run fails,
        // as for a number another adapter's logical drives do not include.
        return none == 0 && !all ? -1 : none;
    }

    VdList* sorted = nullptr;
    const int listed = ListedLd::list(rm_, displayId, &sorted);
    if (listed != 0) return listed;
    rm_->sortVdList(sorted);
    // The firmware's count may exceed what the model holds: only the
    // model's logical drives are visited.
    if (all && visits > sorted->getCount()) visits = sorted->getCount();

    // Every selected logical drive is visited; the walk ends with the first
    // failure's status.
    FirstFailure failures;
    for (unsigned int i = 0; i < visits; ++i) {
        const unsigned char index = static_cast<unsigned char>(i);
        VirtualDisk* vd = nullptr;
        bool stop = false;
        if (all) {
            vd = sorted->get(index);
        } else {
            const unsigned char number = selection.getLdNumber(index);
            bool present = false;
            const int read = ListedLd::find(rm_, displayId, number, &present);
            if (read != 0) return failures.stopAt(read);
            if (!present) {
                failures.note(-1);
                continue;
            }
            int outcome = 0;
            vd = findLd(sorted, number, displayId, &outcome, &stop);
            failures.note(outcome);
            if (stop) return failures.result();
        }
        if (vd == nullptr) continue;
        failures.note(processLd(displayId, vd, &stop));
        if (stop) return failures.result();
    }
    return failures.result();
}

VirtualDisk* LdSelectionCp::findLd(VdList* sorted, unsigned char ldNumber, int displayId, int* outcome, bool* stop) {
    if (lookup_ == kListLookup) {
        // A number the validity test accepted but the list does not hold is
        // skipped.
        for (unsigned int i = 0; i < sorted->getCount(); ++i) {
            VirtualDisk* vd = sorted->get(static_cast<unsigned char>(i));
            if (ldNumberOf(vd) == ldNumber) return vd;
        }
        return nullptr;
    }
    VdIdTdx id(ldNumber, ldNumber, 0xFFFF);
    VirtualDisk* vd = nullptr;
    if (rm_->getVd(&id, &vd) == 0 && vd != nullptr) return vd;
    PRINT_MESSAGE(0x35017, "VD object");
    *outcome = lookupFailed(displayId, ldNumber, stop);
    return nullptr;
}
