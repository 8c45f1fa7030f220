/*
 * Finds controllers through the library's list and detects each with TlCddp and the type 0 data
 * provider. mgmtType_ decides whether the work is done at all: only kKindTdx explores or detects.
 */
#include "TlControllerMgmt.h"

#include <cstdio>

#include "TdxDataProvider.h"
#include "TlCddp.h"
#include "TlControllerExplorer.h"
#include "TlCtrlId.h"
#include "TlTdxControllerMgmt.h"

namespace {
void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}
}  // namespace

TlControllerMgmt::TlControllerMgmt(unsigned char mgmtType) : mgmtType_(mgmtType) {}

TlControllerMgmt::~TlControllerMgmt() {}

ControllerMgmt* TlControllerMgmt::getInstance(unsigned char type) {
    if (type == 0 || type == 255) return TlTdxControllerMgmt::getInstance();
    if (type == 1) say("Error getting TlControllerMgmt instance");
    return nullptr;
}

ControllerIdList* TlControllerMgmt::explore() {
    // The explorer's null is returned without a message; the line at the end is for a missing
    // explorer or an unknown kind.
    if (mgmtType_ == kKindTdx) {
        TlControllerExplorer* explorer = TlControllerExplorer::getInstance();
        if (explorer) return explorer->explore(ControllerMgmt::getVdIdList());
    } else if (mgmtType_ == kKindReserved) {
        say("Error getting TlControllerMgmt instance");
        return nullptr;
    }
    say("Error getting tlctrlexpl instance");
    return nullptr;
}

ControllerList* TlControllerMgmt::detectAllControllers(ControllerIdList* ids) {
    return commonDetectAllControllers(ids);
}

Controller* TlControllerMgmt::detect(ControllerId* id) {
    if (mgmtType_ != kKindTdx) return nullptr;
    const TlCtrlId* tl = dynamic_cast<const TlCtrlId*>(id);
    // Skips an id that explore marked as a duplicate. An id of another class isn't filtered here
    // and goes on to commonDetect.
    if (tl != nullptr && tl->isRepeat()) return nullptr;
    return commonDetect(id, TlCddp::getInstance(), TdxDataProvider::getInstance(0));
}
