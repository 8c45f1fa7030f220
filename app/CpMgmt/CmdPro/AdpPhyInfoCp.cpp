/*
 * Shows what is attached to one PHY, by reading the controller's whole connection list and picking
 * a single entry. process() reads the list into a member record, checks the PHY number against it,
 * and has the attached device and the link speed decoded from the entry's one bit word. The list
 * reader and the number check are static, so that the link speed command can use them too.
 */
#include "AdpPhyInfoCp.h"

#include <cstdio>
#include <cstring>

#include "AdpPhyInfoParsedObject.h"
#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "VxUtil.h"

static CpRegistration<AdpPhyInfoCp> gAdpPhyInfoCpReg;

namespace {

// Fields of an entry's bit word.
constexpr unsigned kDeviceTypeMask = 0x7;
constexpr unsigned kLinkSpeedShift = 18;
constexpr unsigned kLinkSpeedMask = 0x3F;

}  // namespace

AdpPhyInfoCp::AdpPhyInfoCp() { std::memset(&cvPhy_, 0, sizeof cvPhy_); }

int AdpPhyInfoCp::readPhyList(Controller* controller, _CV_SAS_PHY_CONNECTIONS* list) {
    return fw::read<FwCmd::kSasGetPhyConnections>(controller, *list);
}

bool AdpPhyInfoCp::checkPhy(const _CV_SAS_PHY_CONNECTIONS& list, unsigned phy) {
    // The count comes from the firmware, so the second test keeps the index below the list's fixed
    // capacity whatever count was returned.
    if (phy < list.count && phy < _CV_SAS_PHY_CONNECTIONS::kMaxPhys) {
        return true;
    }
    PRINT_MESSAGE(0x1, "Phy No. ");
    PRINT_MESSAGE(0x3, static_cast<int>(phy));
    PRINT_MESSAGE(0x1, " is Invalid");
    PRINT_MESSAGE(0x2);
    return false;
}

const char* AdpPhyInfoCp::speedText(unsigned linkSpeedControl) {
    switch (linkSpeedControl) {
        case 0:
            return "No limit ";
        case 1:
            return "1.5Gb/s ";
        case 2:
            return "3.0Gb/s ";
        case 4:
            return "6.0Gb/s ";
        default:
            return "Not In Range ";
    }
}

const char* AdpPhyInfoCp::deviceText(std::uint32_t flags) {
    static const char* const kTypes[] = {nullptr, "End Device", "Edge Expander", "Fanout Expander"};
    const unsigned type = flags & kDeviceTypeMask;
    // The device type in the low three bits takes precedence. Type 0 and types above 3 have no
    // name here and fall through to the single bits.
    if (type < sizeof kTypes / sizeof kTypes[0] && kTypes[type] != nullptr) {
        return kTypes[type];
    }
    // Bits 3 to 9: SATA device, the three initiator and the three target kinds.
    static const char* const kBits[] = {"SATA Device", "SMP Initiator", "STP Initiator", "SSP Initiator",
                                        "SMP Target",  "STP Target",    "SSP Target"};
    // The lowest set bit wins: 0x80 has only bit 7, so b is 4 and the text is "SMP Target"; 0x18
    // has bits 3 and 4 and gives "SATA Device".
    for (unsigned b = 0; b < sizeof kBits / sizeof kBits[0]; ++b) {
        if ((flags >> (3 + b)) & 1u) {
            return kBits[b];
        }
    }
    return "";
}

int AdpPhyInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    AdpPhyInfoParsedObject* po = opening.parsedObject<AdpPhyInfoParsedObject>("AdpPhyInfoParsedObject *");
    if (po == nullptr) return -1;
    Controller* controller = opening.controller();
    const int status = readPhyList(controller, &cvPhy_);
    if (status != 0) {
        PRINT_MESSAGE(0x3600D, displayId);
        return status;
    }
    const unsigned m = po->getPhyNo();
    // Must come before the entry is taken, because the PHY number is the user's.
    if (!checkPhy(cvPhy_, m)) {
        return -1;
    }
    const _CV_SAS_PHY_CONNECTION& p = cvPhy_.phy[m];
    PRINT_MESSAGE(0x3600C, m);
    PRINT_MESSAGE(0x36039, static_cast<unsigned long long>(p.sasAddr));
    PRINT_MESSAGE(0x36038, p.phyIdentifier, deviceText(p.flags));
    char line[80];
    // The speed code sits in bits 18 to 23: a word of 0x100000 gives code 4, "6.0Gb/s".
    std::snprintf(line, sizeof line, "    Link Speed is : %s \n",
                  speedText((p.flags >> kLinkSpeedShift) & kLinkSpeedMask));
    PRINT_MESSAGE(0x1, line);
    return 0;
}
