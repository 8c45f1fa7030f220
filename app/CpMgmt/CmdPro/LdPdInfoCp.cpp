#include "LdPdInfoCp.h"

#include "Array.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "LdDescription.h"
#include "ListedLd.h"
#include "PageWriter.h"
#include "ListedDrive.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "Span.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

#include <string>

static CpRegistration<LdPdInfoCp> gLdPdInfoCpReg;

namespace {

const char kLdPdInfoOperation[] = "to get LD/PD information";
const char kPdListOperation[] = "to get PD list";

// A failed step's result, never 0 (a step that answered 0 without its
// object failed too).
int failed(int status) { return status != 0 ? status : -1; }

}  // namespace

int LdPdInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    // The dispatcher has just refreshed the manager for this command; a
    // second refresh would build the configuration again and read every
    // drive's record once more.
    VdList* vds = nullptr;
    int status = ListedLd::list(rm, displayId, &vds);
    if (status != 0) return status;
    rm->sortVdList(vds);
    PRINT_MESSAGE(0x12, displayId);
    PRINT_MESSAGE(0x32002, static_cast<int>(vds->getCount()));
    failures_ = FirstFailure();
    for (unsigned int i = 0; i < vds->getCount(); ++i) {
        status = showLd(displayId, vds->get(static_cast<unsigned char>(i)));
        if (status != 0) return failures_.stopAt(status);
    }
    // A logical drive that could not be described, or a drive whose
    // information could not be read, fails the command after the others
    // were shown.
    return failures_.result();
}

int LdPdInfoCp::showLd(int displayId, VirtualDisk* vd) {
    if (vd == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, kLdPdInfoOperation);
        return -1;
    }
    SpanList* spans = nullptr;
    int status = vd->getSpanList(&spans);
    if (status != 0 || spans == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, kLdPdInfoOperation);
        return failed(status);
    }
    if (!printLdDescription(vd)) {
        // A logical drive that cannot be described (an unusual level, a
        // failed read) is reported, not shown as an empty block; the
        // listing goes on with the next one.
        PRINT_MESSAGE(0x36017, displayId, kLdPdInfoOperation);
        failures_.note(-1);
        return 0;
    }
    PRINT_MESSAGE(0x32102, static_cast<int>(spans->getCount()));
    for (unsigned int j = 0; j < spans->getCount(); ++j) {
        status = showSpan(displayId, j, spans->get(static_cast<unsigned char>(j)));
        if (status != 0) return status;
    }
    return 0;
}

int LdPdInfoCp::showSpan(int displayId, unsigned int spanIndex, Span* span) {
    Array* array = nullptr;
    int status = span != nullptr ? span->getArray(&array) : -1;
    if (status != 0 || array == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, kLdPdInfoOperation);
        return failed(status);
    }
    PdList* pds = nullptr;
    status = array->getPdList(&pds);
    if (status != 0 || pds == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, kPdListOperation);
        return failed(status);
    }
    PRINT_MESSAGE(0x32103, static_cast<int>(spanIndex), static_cast<int>(pds->getCount()));
    for (unsigned int k = 0; k < pds->getCount(); ++k) {
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(k));
        if (pd == nullptr) {
            PRINT_MESSAGE(0x36017, displayId, kPdListOperation);
            return -1;
        }
        // A drive's part of the page is made whole (its texts print
        // nothing themselves) and printed at once; a drive whose
        // information cannot be read is reported in its place.
        std::string text;
        APPEND_MESSAGE(text, 0x2);
        APPEND_MESSAGE(text, 0x32104, static_cast<int>(k));
        failures_.note(ListedDrive::describe(displayId, pd, &text));
        PageWriter::printWhole(text);
    }
    return 0;
}
