#include "LdDescription.h"

#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

void printLdDescription(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    const int targetId = id != nullptr ? id->getTargetId() : 0;
    PRINT_MESSAGE(0x3501A, vd->isVdSSCD() ? "Quicktier " : "", targetId, targetId);
    PRINT_MESSAGE(0x1, vd->toString().c_str());
}
