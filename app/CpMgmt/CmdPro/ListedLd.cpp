#include "ListedLd.h"

#include "RaidManager.h"
#include "RmCfg.h"
#include "VxUtil.h"

namespace {

// The model's configuration: 0 with *cfg, else the read's status.
int configurationOf(RaidManager* rm, RmCfg** cfg) {
    *cfg = nullptr;
    const int status = rm != nullptr ? rm->getRmCfg(cfg) : -1;
    return status == 0 && *cfg == nullptr ? -1 : status;
}

}  // namespace

int ListedLd::readConfiguration(RaidManager* rm, int displayId) {
    RmCfg* cfg = nullptr;
    const int status = configurationOf(rm, &cfg);
    if (status != 0) PRINT_MESSAGE(0x378A0, displayId);
    return status;
}

int ListedLd::find(RaidManager* rm, int displayId, unsigned char number, bool* present) {
    *present = false;
    const int status = readConfiguration(rm, displayId);
    if (status != 0) return status;
    *present = rm->isTargetIdValid(number, false);
    if (!*present) PRINT_MESSAGE(0x32005, displayId, static_cast<int>(number));
    return 0;
}

int ListedLd::confirmNone(RaidManager* rm, int displayId) {
    RmCfg* cfg = nullptr;
    int status = configurationOf(rm, &cfg);
    // A list that reads empty while the configuration holds logical drives
    // was not read as the firmware keeps it.
    if (status == 0 && cfg->getVdList() != nullptr && cfg->getVdList()->getCount() != 0) status = -1;
    if (status != 0) PRINT_MESSAGE(0x378A0, displayId);
    return status;
}

int ListedLd::list(RaidManager* rm, int displayId, VdList** list) {
    *list = nullptr;
    if (rm == nullptr) return -1;
    if (rm->getVdList(list) == 0 && *list != nullptr) return 0;
    // The snapshot is built from the drive list and the configuration: the
    // one that cannot be read is reported; read again, the configuration
    // gives the list.
    PdList* drives = nullptr;
    const int listed = rm->getPdList(&drives);
    if (listed != 0 || drives == nullptr) {
        PRINT_MESSAGE(0x378A1, displayId);
        return listed != 0 ? listed : -1;
    }
    const int status = readConfiguration(rm, displayId);
    if (status != 0) return status;
    if (rm->getVdList(list) == 0 && *list != nullptr) return 0;
    PRINT_MESSAGE(0x378A0, displayId);
    return -1;
}
