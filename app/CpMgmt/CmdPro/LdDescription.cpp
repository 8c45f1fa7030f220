/*
 * Prints one logical drive as an identification line followed by the model's own text; an id that
 * is no VdId shows as 0.
 */
#include "LdDescription.h"

#include "OstString.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

bool printLdDescription(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    const int targetId = id != nullptr ? id->getTargetId() : 0;
    PRINT_MESSAGE(0x3501A, vd->isVdSSCD() ? "Quicktier " : "", targetId, targetId);
    const string text = vd->toString();
    PRINT_MESSAGE(0x1, text.c_str());
    return text.length() > 0;
}
