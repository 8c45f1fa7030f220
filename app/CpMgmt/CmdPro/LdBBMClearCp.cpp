#include "LdBBMClearCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "LdBBMClearParsedObject.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<LdBBMClearCp> gLdBBMClearCpReg;

LdBBMClearCp::LdBBMClearCp()
    : LdSelectionCp(kListLookup), supported_(false), handled_(false), stopped_(false), last_(-1) {}

int LdBBMClearCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdBBMClearParsedObject* po = opening.parsedObject<LdBBMClearParsedObject>("LdBBMClearParsedObject *...");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    bool supported = false;
    (void)opening.getAdapter()->isBBMSupported(&supported);
    supported_ = supported;

    const int walk = walkLdSelection(cpController, displayId, *po);
    // A logical-drive number that does not exist leaves the result of the
    // drives handled as it was: -1 only when none was handled.
    if (stopped_ || !handled_) return walk;
    return last_;
}

int LdBBMClearCp::processLd(int, VirtualDisk* vd, bool* stop) {
    if (!supported_) {
        PRINT_MESSAGE(0x36303);
        *stop = stopped_ = true;
        return -1;
    }
    handled_ = true;
    U8 badBlocks = 0;
    int status = vd->getBadBlockStatus(&badBlocks);
    // A status that cannot be read counts as no bad blocks.
    if (status != 0) badBlocks = 0;
    if (badBlocks != 0) {
        status = vd->clearVdBadBlock();
        if (status != 0) {
            PRINT_MESSAGE(0x36300);
            *stop = stopped_ = true;
            return status;
        }
        PRINT_MESSAGE(0x36301);
    } else {
        PRINT_MESSAGE(0x36302);
    }
    last_ = status;
    return status;
}
