/*
 * Fetches a controller's information block through the data provider and turns it into detection
 * data. A missing id, a missing provider or a non-zero command status gives null.
 */
#include "SolarisCddp.h"

#include <vector>

#include "DcmdTdxDpParams.h"
#include "FwCommands.h"
#include "SolarisTdxDataProvider.h"

namespace {
const unsigned kCtrlInfoSize = FwCmd::lengthOf(FwCmd::kCtrlGetInfo);
}  // namespace

SolarisCddp* SolarisCddp::getInstance() {
    static SolarisCddp instance;
    return &instance;
}

ControllerDetectorDataProvider* ControllerDetectorDataProvider::getInstance() { return SolarisCddp::getInstance(); }

SolarisCddp::~SolarisCddp() {}

CddpData* SolarisCddp::getData(ControllerId* id) {
    if (!id) return nullptr;
    SolarisTdxDataProvider* dp = SolarisTdxDataProvider::getInstance();
    if (!dp) return nullptr;
    std::vector<unsigned char> info(kCtrlInfoSize, 0);
    // The length argument 0 makes DcmdTdxDpParams take the transfer length from its opcode table.
    DcmdTdxDpParams* params = new DcmdTdxDpParams(FwCmd::kCtrlGetInfo, 0, 0, 0, info.data(), 0);
    params->setControllerId(id);
    int st = dp->execute(params);
    // Deleted before the status test, so the failure return releases it too.
    delete params;
    if (st != 0) return nullptr;
    return CddpData::fromCtrlInfo(info.data());
}

// Reports 255 and leaves the output record untouched.
unsigned char SolarisCddp::getPciInfo(ControllerId*, _CV_DRV_PCI_INFORMATION*) { return 255; }
