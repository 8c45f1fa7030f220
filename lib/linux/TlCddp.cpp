/*
 * Fetches a controller's information block through the shared library transport and has
 * CddpData::fromCtrlInfo turn it into detection data. An id that isn't a TlCtrlId gives null
 * silently, while a failed command prints a line first.
 */
#include "TlCddp.h"

#include <cstdio>
#include <vector>

#include "TarnlibTdxDp.h"
#include "TlCtrlId.h"
#include "TlLibPacket.h"

TlCddp* TlCddp::getInstance() {
    static TlCddp instance;
    return &instance;
}

TlCddp::~TlCddp() {}

CddpData* TlCddp::getData(ControllerId* id) {
    TlCtrlId* tlId = dynamic_cast<TlCtrlId*>(id);
    if (!tlId) return nullptr;
    TarnlibTdxDp* tl = TarnlibTdxDp::getInstance();
    if (!tl) return nullptr;
    // Zeroed, so bytes the library doesn't write read as 0.
    std::vector<unsigned char> info(TlLib::kCtrlInfoSize, 0);
    int st = tl->sendBlock(TlLib::kTypeController, TlLib::kCmdControllerInfo, tlId->getCtrlId(), 0, info.data(),
                           TlLib::kCtrlInfoSize);
    // Covers the transport's own failures too: an unbound library prints 0x1, a failed allocation
    // 0xFFFFFFFF.
    if (st != 0) {
        // Printed directly, so that it shows even when output is silenced.
        if (static_cast<unsigned>(st) == TlLib::kStatusInvalidController)
            std::printf("Invalid controller\n");
        else
            std::printf("GetCtrlInfo : ProcessLibCommand failed; retCode = 0x%X\n", static_cast<unsigned>(st));
        std::fflush(stdout);
        return nullptr;
    }
    return CddpData::fromCtrlInfo(info.data());
}

unsigned char TlCddp::getPciInfo(ControllerId*, _CV_DRV_PCI_INFORMATION*) { return 255; }
