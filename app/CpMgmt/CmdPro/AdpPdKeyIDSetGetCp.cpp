/*
 * Reads or sets the security key identifier of an adapter, and reads it from listed drives. After
 * the opening and the security check, the token picks the set path; a read then goes to the
 * adapter when there is no drive list, or drive by drive when there is one. Failures of the
 * adapter's or a drive's key calls are reported as -1, not as their own status.
 */
#include "AdpPdKeyIDSetGetCp.h"

#include "AdPdKeyIDGetSetParsedObject.h"
#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedDrive.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "SecurityChecks.h"
#include "VxUtil.h"
#include "_CV_CTRL_LOCK_KEY.h"

static CpRegistration<AdpPdKeyIDSetGetCp> gAdpPdKeyIDSetGetCpReg;

namespace {

const int kMaxKeyIdLength = static_cast<int>(_CV_CTRL_LOCK_KEY_PARAMS::kMaxKeyId);

}  // namespace

bool AdpPdKeyIDSetGetCp::changesController(const ParsedObject& po) { return po.getTokenId() == TOKEN_SETKEYID; }

int AdpPdKeyIDSetGetCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdPdKeyIDGetSetParsedObject* po =
        opening.parsedObject<AdPdKeyIDGetSetParsedObject>("AdPdKeyIDGetSetParsedObject *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    Adapter* adapter = opening.getAdapter();
    RaidManager* rm = opening.getRaidManager();
    const int displayId = opening.displayId();

    // Stands before both paths, so neither a read nor a set goes on without security enabled.
    if (!SecurityChecks::securityEnabled(adapter, displayId)) return -1;

    if (po->getTokenId() == TOKEN_SETKEYID) {
        // A drive list given with -SetKeyID is not used.
        string keyId = po->getKeyID();
        // An identifier of exactly the maximum length is accepted; a longer one is refused before
        // the adapter is asked.
        if (keyId.length() > kMaxKeyIdLength) {
            PRINT_MESSAGE(0x36104);
            return -1;
        }
        if (adapter->setKeyID(keyId) != 0) {
            PRINT_MESSAGE(0x31F08, displayId);
            return -1;
        }
        PRINT_MESSAGE(0x31F07, displayId);
        return 0;
    }

    EnclSlotIdList* list = po->getEnclSlotIdList();
    // No list means the adapter's own identifier. A list with no entries is different: the loop
    // below does nothing and the result is 0.
    if (list == nullptr) {
        string keyId;
        if (adapter->getKeyID(keyId) != 0) {
            PRINT_MESSAGE(0x31F06, displayId);
            return -1;
        }
        PRINT_MESSAGE(0x31F05, displayId, keyId.c_str());
        return 0;
    }
    for (unsigned i = 0; i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        if (entry == nullptr) continue;
        const int slot = entry->getSlotNumber();
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        // Turns the enclosure and slot entry into the enclosure id to print and the drive to ask.
        const int status = ListedDrive::find(*this, cpController, rm, displayId, *entry, &enclId, &pd);
        if (status != 0) return status;
        string keyId;
        if (pd->getKeyID(keyId) != 0) {
            // The first drive that fails ends the run; lines already printed for earlier drives
            // stand.
            PRINT_MESSAGE(0x33509, getEnclIdStr(enclId), slot);
            return -1;
        }
        PRINT_MESSAGE(0x33508, getEnclIdStr(enclId), slot, keyId.c_str());
    }
    return 0;
}
