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
    if (status != 0) {
        PRINT_MESSAGE(0x35021);
        return status;
    }
    PRINT_MESSAGE(0x35022);
    return 0;
}

// Any failure of the restore itself is -1, whatever the model answered.
int CfgSaveRestoreCp::restoreCFG(CpController* cpController, CfgSaveRestorePo* po) {
    CpOpening opening(cpController, po);
    const int opened = openRefreshed(opening);
    if (opened != 0) return opened;
    std::vector<char> name = nameBuffer(po->getFileName());
    if (opening.getRaidManager()->restoreConfiguration(name.data()) != 0) {
        PRINT_MESSAGE(0x35023);
        return -1;
    }
    PRINT_MESSAGE(0x35024);
    return 0;
}
