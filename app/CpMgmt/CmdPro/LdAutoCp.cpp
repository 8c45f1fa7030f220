#include "LdAutoCp.h"

#include <memory>
#include <new>

#include "Array.h"
#include "CfgAutoParsedObject.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "ListedLd.h"
#include "Logger.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "Span.h"
#include "TdxStat.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxAppLogDebugStrings.h"
#include "VxUtil.h"

static CpRegistration<LdAutoCp> gLdAutoCpReg;

namespace {

const U8 kFirstSpannedLevel = 10;

}  // namespace

LdAutoCp::LdAutoCp() : cfgPdListPtr_(nullptr) {}

LdAutoCp::~LdAutoCp() { delete cfgPdListPtr_; }

int LdAutoCp::buildSpans(PdList* sorted, unsigned used, unsigned spans) {
    freeUserPdList();
    userPdListListPtr_ = new (std::nothrow) PdListList(4);
    if (userPdListListPtr_ == nullptr) {
        PRINT_MESSAGE(0x14, "Pd List");
        return -1;
    }
    const unsigned perSpan = used / spans;
    unsigned next = used;
    for (unsigned s = 0; s < spans; ++s) {
        std::unique_ptr<PdList> span(new (std::nothrow) PdList(4));
        if (span == nullptr) {
            PRINT_MESSAGE(0x14, "Pd List");
            return -1;
        }
        for (unsigned d = 0; d < perSpan && next > 0; ++d) {
            PhysicalDevice* pd = sorted->get(static_cast<unsigned char>(--next));
            if (pd == nullptr) break;
            span->add(pd);
        }
        userPdListListPtr_->add(span.release());
    }
    return 0;
}

int LdAutoCp::process(CpController* ctrl, ParsedObject* parsedObject) {
    VXAPPLOG_AND_PRINT(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, GET_APPLOG_DEBUG_STRING(0x30A));
    CpOpening opening(ctrl, parsedObject);
    CfgAutoParsedObject* po = opening.parsedObject<CfgAutoParsedObject>("CfgAutoParsedObject *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int displayId = opening.displayId();
    rmPtr_ = opening.getRaidManager();

    PdList* sortedRaw = nullptr;
    int status = rmPtr_->getSortedConfigurablePdList(&sortedRaw, po->isSataOnly());
    std::unique_ptr<PdList> sorted(sortedRaw);
    if (sorted == nullptr && (status == 0 || status == TDX_STAT_DEVICE_NOT_FOUND)) {
        PRINT_MESSAGE(0x35079, displayId);
        return TDX_STAT_DEVICE_NOT_FOUND;
    }
    if (status != 0) {
        // A list that could not be read is not "no disk": the free drives
        // are known from the drive list, the configuration and each drive.
        if (ListedLd::readConfiguration(rmPtr_, displayId) == 0) PRINT_MESSAGE(0x378A1, displayId);
        return status;
    }
    const unsigned drives = sorted->getCount();
    unsigned spans = po->getSpanCount();
    const unsigned spares = po->getHspCount();
    // Counts that leave no span to build or no drive for the logical drive
    // are refused before anything is divided.
    if (spans == 0) {
        PRINT_MESSAGE(0x1, "\nThe span count must be at least 1.\n");
        return -1;
    }
    if (spares >= drives) {
        PRINT_MESSAGE(0x1, "\nThe hot spare count must be less than the number of configurable drives.\n");
        return -1;
    }
    const unsigned used = drives - spares;
    if (po->raidLevel_ >= kFirstSpannedLevel && spans <= 1) {
        PRINT_MESSAGE(0x35077);
        return 30;
    }

    VdId* ldId = nullptr;
    status = 0;
    for (;;) {
        if (used % spans == 0 || spans == 1) {
            status = buildSpans(sorted.get(), used, spans);
            if (status != 0) return status;
            status = checkConfigAllowed(rmPtr_, displayId);
            if (status != 0) return status;
            status = cfgOnNewArray(ctrl, po, &ldId);
            if (status == 0) break;
            delete ldId;
            ldId = nullptr;
            // A logical drive that was made (the operating system not told,
            // or not in the SSD cache) took drives of the list: the command
            // ends rather than try again with drives that are no longer free.
            if (status == -2 || status == -3) {
                if (status == -2) PRINT_MESSAGE(0x36067);
                PRINT_MESSAGE(0x35073, displayId);
                // -3 is no status of its own: the association's message has
                // said what failed.
                return status == -3 ? -1 : status;
            }
        }
        if (spans <= 2) {
            PRINT_MESSAGE(0x35073, displayId);
            // No span count divided the drives: nothing was tried, and the
            // command still failed.
            return status != 0 ? status : -1;
        }
        --spans;
    }
    sorted.reset();

    int result = 0;
    if (spares != 0) {
        rmPtr_->initialize();
        PdList* leftRaw = nullptr;
        status = rmPtr_->getSortedConfigurablePdList(&leftRaw, po->isSataOnly());
        std::unique_ptr<PdList> left(leftRaw);
        if (left == nullptr) {
            PRINT_MESSAGE(0x35073, displayId);
            delete ldId;
            return status != 0 ? status : 12;
        }
        result = setHSP(ctrl, left.get(), ldId, po);
        if (result != 0) PRINT_MESSAGE(0x35073, displayId);
    }
    if (result == 0) PRINT_MESSAGE(0x35074, displayId);
    delete ldId;
    return result;
}

int LdAutoCp::setHSP(CpController*, PdList* drives, VdId* ldId, ParsedObject* parsedObject) {
    CfgAutoParsedObject* po = dynamic_cast<CfgAutoParsedObject*>(parsedObject);
    if (po == nullptr) return -1;
    if (drives == nullptr || drives->getCount() == 0) return 0;
    ReArrayList arrays(4);
    const bool dedicated = ldId != nullptr && po->isDedicated();
    if (dedicated) {
        const int status = arraysOfLd(rmPtr_, ldId, &arrays);
        if (status != 0) return status;
    }
    int status = 0;
    for (unsigned i = 0; i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        if (pd == nullptr) break;
        status = pd->makeSpare(dedicated ? &arrays : nullptr, po->isRevertible(), po->isEcnlAffinity());
        if (status != 0) break;
    }
    return status;
}
