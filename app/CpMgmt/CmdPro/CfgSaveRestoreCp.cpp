#include "CfgSaveRestoreCp.h"

#include <vector>

#include "CfgSaveRestorePo.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<CfgSaveRestoreCp> gCfgSaveRestoreCpReg;

namespace {

// The model takes the name as a writable C string.
std::vector<char> nameBuffer(const string& name) {
    const char* text = name.c_str() != nullptr ? name.c_str() : "";
    return std::vector<char>(text, text + name.length() + 1);
}

}  // namespace

bool CfgSaveRestoreCp::changesController(const ParsedObject& po) { return po.getTokenId() == TOKEN_CFGRESTORE; }

int CfgSaveRestoreCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    CfgSaveRestorePo* po = opening.parsedObject<CfgSaveRestorePo>("CfgSaveRestorePo *");
    if (po == nullptr) return -1;
    if (po->getTokenId() == TOKEN_CFGSAVE) return saveCFG(cpController, po);
    if (po->getTokenId() == TOKEN_CFGRESTORE) return restoreCFG(cpController, po);
    return 0;
}

int CfgSaveRestoreCp::openRefreshed(CpOpening& opening) {
    if (opening.openManager() != 0) return -1;
    const int status = opening.getRaidManager()->initialize();
    if (status != 0) {
        PRINT_MESSAGE(0x30022, opening.displayId());
        return status;
    }
    return 0;
}

int CfgSaveRestoreCp::saveCFG(CpController* cpController, CfgSaveRestorePo* po) {
    CpOpening opening(cpController, po);
    const int opened = openRefreshed(opening);
    if (opened != 0) return opened;
    std::vector<char> name = nameBuffer(po->getFileName());
    const int status = opening.getRaidManager()->saveConfiguration(name.data());
    if (status == RaidManager::kCfgFileNotWritten) {
        // The configuration was read; the file failed.
        PRINT_MESSAGE(0x35025, name.data());
        return -1;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x35021);
        return status;
    }
    PRINT_MESSAGE(0x35022);
    return 0;
}

// What stood in the way of a restore, after the failure line: the file,
// what it holds, or the adapter it was to go to (a firmware refusal is
// described at the end of the run).
void CfgSaveRestoreCp::reportRestoreFailure(int status, const char* fileName, int displayId) {
    // The message of each failure that names the file.
    static const struct {
        int status;
        unsigned int message;
    } kFileFailures[] = {
        {RaidManager::kCfgFileNotFound, 0x35026},  {RaidManager::kCfgFileNotRegular, 0x35027},
        {RaidManager::kCfgFileNotOpened, 0x35028}, {RaidManager::kCfgFileNotSaved, 0x35029},
        {RaidManager::kCfgFileChanged, 0x3502B},
    };
    for (const auto& failure : kFileFailures) {
        if (failure.status == status) {
            PRINT_MESSAGE(failure.message, fileName);
            return;
        }
    }
    if (status == RaidManager::kCfgConflict) PRINT_MESSAGE(0x3502A, displayId);
}

// A restore the controller refused ends with the firmware's status (whose
// description follows); any other failure of the restore is -1. A
// configuration that is back is said to be, whatever failed after it: a
// retry would add it twice.
int CfgSaveRestoreCp::restoreCFG(CpController* cpController, CfgSaveRestorePo* po) {
    CpOpening opening(cpController, po);
    const int opened = openRefreshed(opening);
    if (opened != 0) return opened;
    std::vector<char> name = nameBuffer(po->getFileName());
    int propertiesStatus = 0;
    const int status = opening.getRaidManager()->restoreConfiguration(name.data(), &propertiesStatus);
    if (status == RaidManager::kCfgPropertiesNotSet) {
        PRINT_MESSAGE(0x3502C, opening.displayId());
        return propertiesStatus;
    }
    if (status == -2) {
        PRINT_MESSAGE(0x35024);
        PRINT_MESSAGE(0x36067);
        return 0;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x35023);
        reportRestoreFailure(status, name.data(), opening.displayId());
        return status > 0 ? status : -1;
    }
    PRINT_MESSAGE(0x35024);
    return 0;
}
