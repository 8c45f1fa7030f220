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
    for (unsigned i = 0; i < n; ++i) {
        TlCtrlId* id = new TlCtrlId(block.ids[i], ControllerId::kNotNumbered);
        // A count larger than the ids the library filled in leaves the
        // remaining slots at 0, and a confused library may name a controller
        // twice: a repeated id is the same controller, so it must not be
        // detected, counted and commanded again.
        for (unsigned j = 0; j < i; ++j) {
            if (block.ids[j] == block.ids[i]) {
                id->markRepeat();
                break;
            }
        }
        list->add(id);
    }
    return list;
}
