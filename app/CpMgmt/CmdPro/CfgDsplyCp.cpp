#include "CfgDsplyCp.h"

#include <cstring>

#include "Array.h"
#include "CfgDsplyParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "DiskGroup.h"
#include "FwCalls.h"
#include "ListedDrive.h"
#include "OstString.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<CfgDsplyCp> gCfgDsplyCpReg;

namespace {

// A failed step's result, never 0 (a step that answered 0 without its
// object failed too).
int failed(int status) { return status != 0 ? status : -1; }

// The logical drive's description; false, after message 0x35017, when the
// model has none (its records could not be read).
bool printLdText(VirtualDisk* vd) {
    const string text = vd->toString();
    if (text.length() == 0) {
        PRINT_MESSAGE(0x35017, "VD");
        return false;
    }
    PRINT_MESSAGE(0x1, text.c_str());
    return true;
}

int targetIdOf(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    return id != nullptr ? id->getTargetId() : 0;
}

}  // namespace

CfgDsplyCp::CfgDsplyCp() { std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_); }

bool CfgDsplyCp::ArrayView::firstIsCache() const { return first != nullptr && first->isVdSSCD(); }

int CfgDsplyCp::getAndPrintCtrlInfo(unsigned char adapterDisplayId, CpController* cpController) {
    std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
    if (fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), cvCtrlInfo_) != 0) return -1;
    const bool bbu = (cvCtrlInfo_.hwPresent & 1u) != 0;
    PRINT_MESSAGE(0xB);
    PRINT_MESSAGE(0x3501F, static_cast<int>(adapterDisplayId),
                  fieldText(cvCtrlInfo_.productName, sizeof cvCtrlInfo_.productName).c_str(),
                  static_cast<int>(cvCtrlInfo_.memorySize), bbu ? "Present" : "Absent",
                  fieldText(cvCtrlInfo_.serialNo, sizeof cvCtrlInfo_.serialNo).c_str());
    PRINT_MESSAGE(0xB);
    return 0;
}

// The header comes first, no adapter object is needed, and a manager that
// cannot be refreshed has its own message.
int CfgDsplyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    CfgDsplyParsedObject* po = opening.parsedObject<CfgDsplyParsedObject>("CfgDsplyParsedObject *");
    if (po == nullptr) return -1;
    if (getAndPrintCtrlInfo(po->getDisplayControllerId(), cpController) != 0) {
        PRINT_MESSAGE(0x36017, opening.displayId(), "get/print controller properties");
        return -1;
    }
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    if (rm->initialize() != 0) {
        PRINT_MESSAGE(0x30022, opening.displayId());
        return -1;
    }
    DgList* dgs = nullptr;
    const int status = rm->getDgList(&dgs);
    if (status != 0 || dgs == nullptr) {
        PRINT_MESSAGE(0x30024);
        return failed(status);
    }
    displayId_ = opening.displayId();
    failures_ = FirstFailure();
    return printTree(dgs, po->getTokenId() != TOKEN_CFGDSPLY);
}

int CfgDsplyCp::arrayList(DiskGroup* dg, ReArrayList** arrays) {
    const int status = dg != nullptr ? dg->getArrayList(arrays) : -1;
    if (status != 0 || *arrays == nullptr) {
        PRINT_MESSAGE(0x35017, "Array List");
        return failed(status);
    }
    return 0;
}

int CfgDsplyCp::viewArray(ReArrayList* arrays, unsigned int index, ArrayView* view) {
    *view = ArrayView();
    view->array = arrays->get(static_cast<unsigned char>(index));
    if (view->array == nullptr) {
        PRINT_MESSAGE(0x35017, "Array");
        return -1;
    }
    const int status = view->array->getVdList(&view->vds);
    if (status != 0 || view->vds == nullptr) {
        PRINT_MESSAGE(0x35017, "VD");
        return failed(status);
    }
    // An array without logical drives is shown in the regular layout, with
    // no drive under its heading.
    if (view->vds->getCount() > 0) {
        view->first = view->vds->get(0);
        if (view->first == nullptr) {
            PRINT_MESSAGE(0x35017, "VD");
            return -1;
        }
    }
    return 0;
}

// The group's heading: "SPANNED " for two arrays or more, otherwise by the
// kind of array 0's first logical drive ("QUICKTIER ", or none for a
// regular group, which the Quicktier view does not head).
int CfgDsplyCp::printGroupHeader(ReArrayList* arrays, bool cacheView) {
    if (arrays->getCount() >= 2) {
        PRINT_MESSAGE(0x35012, "SPANNED ", spannedGroups_++);
        return 0;
    }
    ArrayView view;
    const int status = viewArray(arrays, 0, &view);
    if (status != 0) return status;
    if (view.firstIsCache())
        PRINT_MESSAGE(0x35012, "QUICKTIER ", cacheGroups_++);
    else if (!cacheView)
        PRINT_MESSAGE(0x35012, "", regularGroups_++);
    return 0;
}

int CfgDsplyCp::printTree(DgList* dgs, bool cacheView) {
    if (!cacheView) PRINT_MESSAGE(0x35011, static_cast<int>(dgs->getCount()));
    for (unsigned int g = 0; g < dgs->getCount(); ++g) {
        DiskGroup* dg = dgs->get(static_cast<unsigned char>(g));
        ReArrayList* arrays = nullptr;
        int status = arrayList(dg, &arrays);
        if (status == 0) status = printGroupHeader(arrays, cacheView);
        if (status != 0) return failures_.stopAt(status);
        for (unsigned int a = 0; a < arrays->getCount(); ++a) {
            ArrayView view;
            status = viewArray(arrays, a, &view);
            if (status != 0) return failures_.stopAt(status);
            if (cacheView) {
                // Only the SSD-cache arrays, in the regular layout.
                if (!view.firstIsCache()) continue;
                status = printArray(dg, a, view, true);
            } else if (view.firstIsCache()) {
                // Only the cache's own logical drive, without span lines.
                PRINT_MESSAGE(0x35019, "Quicktier ");
                PRINT_MESSAGE(0x3501A, "Quicktier ", 0, targetIdOf(view.first));
                if (!printLdText(view.first)) return failures_.stopAt(-1);
                PRINT_MESSAGE(0x1, " \n");
            } else {
                status = printArray(dg, a, view, false);
            }
            if (status == 0) status = printDrives(view.array);
            if (status != 0) return failures_.stopAt(status);
        }
    }
    return failures_.result();
}

int CfgDsplyCp::printArray(DiskGroup* dg, unsigned int spanIndex, const ArrayView& view, bool runningNumbers) {
    if (spanIndex == 0) PRINT_MESSAGE(0x1, dg->toString().c_str());
    PRINT_MESSAGE(0x35018, static_cast<int>(spanIndex));
    PRINT_MESSAGE(0x1, view.array->toString().c_str());
    PRINT_MESSAGE(0x35019, "");
    for (unsigned int i = 0; i < view.vds->getCount(); ++i) {
        VirtualDisk* vd = view.vds->get(static_cast<unsigned char>(i));
        if (vd == nullptr) {
            PRINT_MESSAGE(0x35017, "VD");
            return -1;
        }
        const int targetId = targetIdOf(vd);
        PRINT_MESSAGE(0x3501A, "", runningNumbers ? static_cast<int>(runningLd_++) : targetId, targetId);
        SpanList* spans = nullptr;
        const int status = vd->getSpanList(&spans);
        if (status != 0 || spans == nullptr) {
            PRINT_MESSAGE(0x35017, "Span list");
            return failed(status);
        }
        if (!printLdText(vd)) return -1;
    }
    return 0;
}

int CfgDsplyCp::printDrives(Array* array) {
    PRINT_MESSAGE(0x3501C);
    PdList* pds = nullptr;
    const int status = array->getPdList(&pds);
    if (status != 0 || pds == nullptr) {
        PRINT_MESSAGE(0x35017, "PD");
        return failed(status);
    }
    for (unsigned int d = 0; d < pds->getCount(); ++d) {
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(d));
        if (pd == nullptr) {
            PRINT_MESSAGE(0x35017, "PD");
            return -1;
        }
        PRINT_MESSAGE(0x3501D, static_cast<int>(d));
        // A drive whose information cannot be read is reported in its
        // place; the tree goes on and the command ends with the read's
        // status.
        failures_.note(ListedDrive::show(displayId_, pd));
    }
    return 0;
}
