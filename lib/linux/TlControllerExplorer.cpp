#include "TlControllerExplorer.h"

#include "TarnlibTdxDp.h"
#include "TlCtrlId.h"
#include "TlCtrlListBlock.h"
#include "TlLibPacket.h"

TlControllerExplorer* TlControllerExplorer::getInstance() {
    static TlControllerExplorer instance;
    return &instance;
}

TlControllerExplorer::~TlControllerExplorer() {}

ControllerIdList* TlControllerExplorer::explore(ArrayList<CtVendorDeviceId*>*) {
    TarnlibTdxDp* tl = TarnlibTdxDp::getInstance();
    if (!tl) return nullptr;
    TlCtrlListBlock block = {};
    int st = tl->sendBlock(TlLib::kTypeLibrary, TlLib::kCmdControllerList, 0, 0, &block, sizeof block);
    if (st != 0) return nullptr;
    if (block.count == 0) return nullptr;
    unsigned n = block.count < TlCtrlListBlock::kMaxIds ? block.count : TlCtrlListBlock::kMaxIds;
    ControllerIdList* list = new ControllerIdList(static_cast<unsigned char>(block.count & 0xFF));
    for (unsigned i = 0; i < n; ++i) list->add(new TlCtrlId(block.ids[i], ControllerId::kNotNumbered));
    return list;
}
