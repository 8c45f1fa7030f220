#include "CpHostLock.h"

#include "Controller.h"
#include "ControllerId.h"
#include "HostLock.h"
#include "VxFormat.h"
#include "VxUtil.h"

std::string hostLockName(Controller* controller) {
    ControllerId* id = controller != nullptr ? controller->getControllerId() : nullptr;
    return id != nullptr ? id->lockName() : "adp0";
}

int lockController(Controller* controller, int displayId, HostLock* lock) {
    std::string why;
    if (lock->acquire(hostLockName(controller), HostLock::waitMs(), &why)) return 0;
    if (lock->busy()) {
        PRINT_MESSAGE(0x1,
                      vxFormat("\nAdapter #%d is busy (%s); nothing was changed\n", displayId, why.c_str()).c_str());
    } else if (HostLock::directoryNamed()) {
        // The directory the user named is the one at fault: the reason says
        // what to mend there.
        PRINT_MESSAGE(0x1, vxFormat("\nAdapter #%d cannot be locked for this change (%s); nothing was changed\n",
                                    displayId, why.c_str())
                               .c_str());
    } else {
        PRINT_MESSAGE(0x1, vxFormat("\nAdapter #%d cannot be locked for this change (%s); name a directory of your own "
                                    "in BREVANT_LOCK_DIR to keep the lock there; nothing was changed\n",
                                    displayId, why.c_str())
                               .c_str());
    }
    VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
             string(vxFormat("Host lock not taken: %s", why.c_str()).c_str()));
    return -1;
}
