#include "LdMirrorCp.h"

#include <cstdint>
#include <string>

#include "Adapter.h"
#include "Array.h"
#include "CpOpening.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "DiskGroup.h"
#include "FirstFailure.h"
#include "LdMirrorParsedObject.h"
#include "ListedDrive.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_LD_ALLOWED_OPS.h"

static CpRegistration<LdMirrorCp> gLdMirrorCpReg;

namespace {

unsigned char idx(unsigned int i) { return static_cast<unsigned char>(i); }

int targetIdOf(VirtualDisk* vd) {
    VdIdTdx* id = dynamic_cast<VdIdTdx*>(vd->getId());
    return id != nullptr ? id->getTargetId() : 0;
}

void printText(const string& text) { PRINT_MESSAGE(0x1, text.c_str()); }

// The first logical drive of an array's list (null when it has none): -1
// after message 0x35017 when the list cannot be had.
int firstLdOf(Array* array, VdList** vds, VirtualDisk** first) {
    *vds = nullptr;
    *first = nullptr;
    const int status = array->getVdList(vds);
    if (status != 0 || *vds == nullptr) {
        PRINT_MESSAGE(0x35017, "VD");
        return status != 0 ? status : -1;
    }
    if ((*vds)->getCount() > 0) *first = (*vds)->get(0);
    return 0;
}

// One array of a disk group; j counts the arrays of the group from 0.
// One array of the configuration `groups` shows: its drives' positions
// are those in that configuration.
// A member whose information cannot be read is reported in its place and
// its read's status kept in *unread; the block goes on.
int printArray(DgList* groups, DiskGroup* dg, Array* array, unsigned int j, int displayId, FirstFailure* unread) {
    VdList* vds = nullptr;
    VirtualDisk* first = nullptr;
    int status = firstLdOf(array, &vds, &first);
    if (status != 0) return status;
    if (first != nullptr && first->isVdSSCD()) {
        PRINT_MESSAGE(0x35019, "Quicktier ");
        PRINT_MESSAGE(0x3501A, "Quicktier ", 0, targetIdOf(first));
        printText(first->toString());
        PRINT_MESSAGE(0x1, " \n");
        return 0;
    }
    if (j == 0) printText(dg->toString());
    PRINT_MESSAGE(0x35018, static_cast<int>(j));
    printText(array->toString());
    PRINT_MESSAGE(0x35019, "");
    for (unsigned int k = 0; k < vds->getCount(); ++k) {
        VirtualDisk* vd = vds->get(idx(k));
        if (vd == nullptr) continue;
        PRINT_MESSAGE(0x3501A, "", static_cast<int>(k), targetIdOf(vd));
        ArrayList<Span*>* spans = nullptr;
        status = vd->getSpanList(&spans);
        if (status != 0) {
            PRINT_MESSAGE(0x35017, "Span list");
            return status;
        }
        printText(vd->toString());
    }
    PRINT_MESSAGE(0x3501c);
    PdList* pds = nullptr;
    status = array->getPdList(&pds);
    if (status != 0 || pds == nullptr) {
        PRINT_MESSAGE(0x35017, "PD");
        return status != 0 ? status : -1;
    }
    for (unsigned int m = 0; m < pds->getCount(); ++m) {
        PhysicalDevice* pd = pds->get(idx(m));
        if (pd == nullptr) continue;
        PRINT_MESSAGE(0x3501d, static_cast<int>(m));
        std::string message;
        if (unread->note(ListedDrive::readInfo(displayId, pd, &message)) != 0) {
            PRINT_MESSAGE(0x1, message.c_str());
            continue;
        }
        printText(pd->toStringIn(groups));
        printText(pd->toString1());
        printText(pd->toString2());
    }
    return 0;
}

}  // namespace

LdMirrorCp::LdMirrorCp() : LdSelectionCp(kIdLookup), command_(0), dataSrc_(0xFF), force_(false) {}

bool LdMirrorCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_LDVIEWMIRROR; }

int LdMirrorCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdMirrorParsedObject* po = opening.parsedObject<LdMirrorParsedObject>("LdMirrorParsedObject *...");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    U8 supported = 0;
    (void)opening.getAdapter()->isBreakMirrorSupported(&supported);
    if (supported != 1) {
        PRINT_MESSAGE(0x2);
        PRINT_MESSAGE(0x1, "This feature is not supported");
        PRINT_MESSAGE(0x2);
        return -1;
    }
    command_ = po->getTokenId();
    force_ = po->Ldforce_;
    dataSrc_ = po->getDataSrc();
    return walkLdSelection(cpController, displayId, *po);
}

int LdMirrorCp::processLd(int displayId, VirtualDisk* vd, bool* stop) {
    if (command_ == TOKEN_LDBREAKMIRROR) {
        PRINT_MESSAGE(0x2);
        PRINT_MESSAGE(0x1, "Invalid operation!! \nBreak mirror is an offline operation.");
        PRINT_MESSAGE(0x2);
        *stop = true;
        return -1;
    }
    // A word that cannot be read is a failure, never "no mirror".
    _CV_LD_ALLOWED_OPS ops;
    ops.word = 0xFFFFFFFFu;
    const int read = vd->getVdAllowedOperations(&ops);
    if (read != 0) {
        VdId* id = dynamic_cast<VdId*>(vd->getId());
        PRINT_MESSAGE(0x378C1, displayId, id != nullptr ? static_cast<int>(id->getDisplayId()) : 0);
        *stop = true;
        return read;
    }
    if (!ops.has(_CV_LD_ALLOWED_OPS::joinMirror)) {
        PRINT_MESSAGE(0x1, "VD does not have mirror");
        *stop = true;
        return -1;
    }
    if (command_ == TOKEN_LDVIEWMIRROR) {
        _CV_CONFIG_DATA* mirror = nullptr;
        const int status = vd->VdViewMirror(&mirror);
        if (status != 0) {
            *stop = true;
            return status;
        }
        return PrintMirrorDetails(getWalkManager(), mirror, displayId);
    }
    if (dataSrc_ == 1 && !force_) {
        PRINT_MESSAGE(0x1, "Performing this operation will change the Data on Source VD.\n");
        PRINT_MESSAGE(0x1, " use -force option if you are sure to perform this operation\n");
        *stop = true;
        return -1;
    }
    const int status = vd->VdJoinMirror(dataSrc_);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "Failed to Join the mirror\n");
        *stop = true;
    }
    return status;
}

int LdMirrorCp::PrintMirrorDetails(RaidManager* rm, _CV_CONFIG_DATA* data, int displayId) {
    RmCfg* cfg = nullptr;
    DgList* dgs = nullptr;
    int status = rm != nullptr ? rm->buildMirrorCfg(data, &cfg) : -1;
    if (status == 0 && cfg != nullptr) {
        // The configuration's logical drives read their records from the
        // buffer: it goes with the configuration.
        cfg->setFrnCfg(data);
        dgs = cfg->getDgList();
    } else {
        delete[] reinterpret_cast<std::uint8_t*>(data);
    }
    if (status != 0 || dgs == nullptr) {
        PRINT_MESSAGE(0x30024);
        return status != 0 ? status : -1;
    }
    PRINT_MESSAGE(0x35011, static_cast<int>(dgs->getCount()));
    FirstFailure unread;
    unsigned int ordinary = 0;
    unsigned int spanned = 0;
    unsigned int cache = 0;
    for (unsigned int i = 0; i < dgs->getCount(); ++i) {
        DiskGroup* dg = dgs->get(idx(i));
        ReArrayList* arrays = nullptr;
        status = dg != nullptr ? dg->getArrayList(&arrays) : -1;
        if (status != 0 || arrays == nullptr) {
            PRINT_MESSAGE(0x35017, "Array List");
            return status != 0 ? status : -1;
        }
        if (arrays->getCount() > 1) {
            PRINT_MESSAGE(0x35012, "SPANNED ", static_cast<int>(spanned++));
        } else {
            Array* array = arrays->get(0);
            if (array == nullptr) {
                PRINT_MESSAGE(0x35017, "Array");
                return -1;
            }
            VdList* vds = nullptr;
            VirtualDisk* first = nullptr;
            status = firstLdOf(array, &vds, &first);
            if (status != 0) return status;
            if (first != nullptr && first->isVdSSCD()) {
                PRINT_MESSAGE(0x35012, "QUICKTIER ", static_cast<int>(cache++));
            } else {
                PRINT_MESSAGE(0x35012, "", static_cast<int>(ordinary++));
            }
        }
        for (unsigned int j = 0; j < arrays->getCount(); ++j) {
            Array* array = arrays->get(idx(j));
            if (array == nullptr) {
                PRINT_MESSAGE(0x35017, "Array");
                return -1;
            }
            status = printArray(dgs, dg, array, j, displayId, &unread);
            if (status != 0) return unread.stopAt(status);
        }
    }
    return unread.result();
}
