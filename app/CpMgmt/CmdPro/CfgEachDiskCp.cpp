/*
 * Creates a RAID 0 logical drive of its own on each unconfigured physical drive that accepts one.
 * The command checks the options against the adapter, then walks the list of unconfigured drives
 * and has a separate request built and committed for one drive at a time. A commit changes the
 * configuration, so after it the manager is initialized again, the list is fetched anew and the
 * walk restarts at index 0. A commit status of -2 counts as a success that prints one more
 * message.
 */
#include "CfgEachDiskCp.h"

#include <memory>
#include <new>
#include <string>

#include "Adapter.h"
#include "CfgAddParsedObject.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "UnCfgdVdOnFreshPd.h"
#include "VdId.h"
#include "VxFormat.h"
#include "VxUtil.h"

static CpRegistration<CfgEachDiskCp> gCfgEachDiskCpReg;

namespace {

const U8 kSolidState = 1;
const U8 kPsMaximum = 2;
const U8 kPsMaximumWithoutCaching = 6;
const U8 kNotGiven = 0xFF;

void printText(const std::string& text) { VX_PRINT(string(text.c_str())); }

// A line of the scan's report, printed as it is.
void printDriveLine(const char* format, U16 encl, U8 slot) {
    printText(vxFormat(format, static_cast<int>(encl), static_cast<int>(slot)));
}

}  // namespace

int CfgEachDiskCp::process(CpController* ctrl, ParsedObject* parsedObject) {
    CpOpening opening(ctrl, parsedObject);
    CfgAddParsedObject* po = opening.parsedObject<CfgAddParsedObject>("CfgAddParsedObject *");
    if (po == nullptr) return -1;
    // The configuration is read again before the adapter: a failure of
    // that read ends the command without a message of its own.
    if (opening.open(CpOpening::kInitPassedOn) != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    const int displayId = opening.displayId();
    Adapter* adapter = opening.getAdapter();

    if (checkEncryptionForOem(adapter, po->encryptTypeLDCfg_) != 0) return -1;
    const U8 powerSaving = po->getpowerSavingLevel();

    PdList* drives = nullptr;
    int status = rm->getUncfgPdList(&drives);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "to get unconfig pd list");
        return status;
    }
    if (drives == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, "creating pdListPtr");
        return 12;
    }
    // An empty list answers 12, as a missing one does, so a run that finds nothing to configure
    // does not end as a success.
    if (drives->getCount() == 0) {
        printText(vxFormat("\nThere is no configurable physical drive available on adapter %d.\n", displayId).c_str());
        return 12;
    }
    // These two checks run once, before the first drive; after a commit only configAllowed() is
    // asked again.
    status = checkConfigAllowed(rm, displayId);
    if (status != 0) return status;
    status = checkPiSupport(adapter, po->getEnblPI());
    if (status != 0) return status;

    // Each success reads the drives again and starts over: a drive that
    // failed is tried again after every later success, and the scan ends
    // when a whole pass configures nothing. The result is the failure of a
    // drive left unconfigured in that last pass (0 when none failed), or the
    // failure that ended the scan.
    unsigned configured = 0;
    unsigned index = 0;
    int result = 0;
    while (drives != nullptr && index < drives->getCount()) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(index));
        bool configurable = true;
        // Such drives are passed over silently and leave the result alone; a drive that cannot be
        // queried is treated like one that is not configurable.
        if (pd == nullptr || pd->isConfigurable(&configurable) != 0 || !configurable) {
            ++index;
            continue;
        }
        // With PI requested, an ineligible drive ends the whole command instead of being skipped,
        // and the closing count is not printed.
        if (po->getEnblPI()) {
            U16 eligible = 0;
            if (pd->isPDPIEligibile(&eligible) != 0) return -1;
            if (eligible == 0) {
                PRINT_MESSAGE(0x1, "PD Doesn't support PI\n");
                return -1;
            }
        }
        U16 encl = 0;
        U8 slot = 0, type = 0;
        pd->getEnclDeviceId(&encl);
        pd->getSlotNumber(&slot);
        pd->getPhyDeviceType(&type);
        // The drive is refused with a message, but result stays unchanged: a run with no other
        // refusals than these ends with 0.
        if (type == kSolidState && (powerSaving == kPsMaximum || powerSaving == kPsMaximumWithoutCaching)) {
            PRINT_MESSAGE(0x1, vxFormat("Invalid power savings level input for physical device at "
                                        "Encl-%d:Slot-%d.\n",
                                        static_cast<int>(encl), static_cast<int>(slot))
                                   .c_str());
            ++index;
            continue;
        }
        status = configSinglePd(ctrl, po, rm, pd);
        if (status != 0 && status != -2) {
            printDriveLine("Failed to configure physical device at Encl-%d:Slot-%d.\n", encl, slot);
            // Keeps the first failure of a pass. If drive 0 fails with 38 and drive 1 then
            // succeeds with 0, result goes back to 0 and the next pass tries drive 0 again; a
            // second 38 with no later success becomes the command's result.
            if (result == 0) result = status;
            ++index;
            continue;
        }
        printDriveLine("Configured physical device at Encl-%d:Slot-%d.\n", encl, slot);
        if (status == -2) PRINT_MESSAGE(0x36067);
        ++configured;
        // The drives that failed so far are tried again.
        result = status;
        status = rm->initialize();
        // Cleared so that the list from before the initialization is not walked again when the new
        // read fails.
        drives = nullptr;
        if (status == 0) status = rm->getUncfgPdList(&drives);
        if (status != 0 || drives == nullptr) {
            // No list left is the end of the drives; a failing read ends the
            // scan with its status.
            if (result == 0) result = status;
            break;
        }
        // An empty list needs no check: the loop condition ends the scan at index 0.
        if (drives->getCount() != 0) {
            bool allowed = false;
            bool nonPiDrive = false;
            // The model answers "resources in use" when no drive left can
            // be configured: the end of the scan, as a refusal is. Any other
            // failure ends it with its status.
            status = rm->configAllowed(&allowed, &nonPiDrive);
            // Neither this nor a refusal below counts as a failure, so result keeps the status of
            // the last success.
            if (status == static_cast<int>(TDX_STAT_CONFIG_RESOURCE_CONFLICT)) break;
            if (status != 0) {
                PRINT_MESSAGE(0x36017, displayId, "configuration");
                if (result == 0) result = status;
                break;
            }
            if (!allowed) {
                printText(vxFormat("\nNo More Configuration is allowed on adapter %d.\n", displayId).c_str());
                break;
            }
        }
        index = 0;
    }
    printText(vxFormat("\n%d physical devices are Configured on adapter %d.\n", static_cast<int>(configured), displayId)
                  .c_str());
    return result;
}

// Builds and commits the request for one drive: validity, spin-up, strip size, policies, size,
// commit. A new request is made for each drive, so no setting carries over from the one before. A
// failure before the commit returns early, and process() reports the drive and moves on.
int CfgEachDiskCp::configSinglePd(CpController* ctrl, ParsedObject* parsedObject, RaidManager* rm, PhysicalDevice* pd) {
    CfgAddParsedObject* po = dynamic_cast<CfgAddParsedObject*>(parsedObject);
    // Only the display id is taken from this opening; the manager comes from process(), which has
    // already opened it.
    const int displayId = CpOpening(ctrl, parsedObject).displayId();
    std::unique_ptr<UnCfgdVdOnFreshPd> request(UnCfgdVdOnFreshPd::create(ctrl->getController()));
    if (request == nullptr) return -1;
    request->setRaidLevel(0);
    request->getConfigurablePdList(nullptr);
    std::unique_ptr<PdList> drive(new (std::nothrow) PdList(4));
    if (drive == nullptr) return -1;
    if (!request->isPdValid(pd) || !request->isPdValidToAddToTheList(pd)) return 38;
    drive->add(pd);
    Adapter* adapter = nullptr;
    if (rm->getAdapter(&adapter) != 0 || adapter == nullptr) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    bool spinUpFirst = false;
    adapter->isSpinUprequiredForCfg(&spinUpFirst);
    if (spinUpFirst) {
        const int status = SpinUpSinglePD(pd);
        if (status != 0) return status;
    }
    U16 blockSize = 0;
    // The block size is read first because both the strip choice and applyStripe() take it.
    pd->getBlockSize(&blockSize);
    U8 strip = kNotGiven;
    int status = getStripeSize(po, &strip, &blockSize);
    if (status != 0) return status;
    applyStripe(request.get(), strip, blockSize);
    // The request is given a pointer to this local list, which therefore has to live until
    // commitConfig() has returned.
    PdListList spans(4);
    spans.add(drive.get());
    *request->getPdListList() = &spans;
    applyPolicies(po, request.get());
    U8 encryption = kNotGiven;
    getEncryptionType(po, &encryption);
    // A value of 3 is passed on as 1 and others as they are; when none was given, the request
    // keeps its own setting.
    if (encryption != kNotGiven) request->setEncryptionType(encryption == 3 ? 1 : encryption);
    U8 type = 0;
    pd->getPhyDeviceType(&type);
    // Set again for each drive, before the disk cache policy is applied, so that an earlier
    // drive's kind does not linger in the member.
    anySSD = type == kSolidState;
    status = applyDiskCachePolicy(adapter, request.get());
    if (status != 0) return status;
    if (po == nullptr) return -1;
    request->setPIInFreshVd(po->getEnblPI() ? 8 : 0);
    U64 size = 0;
    pd->getCoercedSize(&size);
    // The whole coerced size goes in first, because the next call is given no size of its own. If
    // it succeeds, its answer replaces the coerced size; otherwise the coerced size stays.
    request->setSize(size);
    U64 valid = 0;
    if (request->getValidVdSizeForUsrGvnSize(&valid) == 0) request->setSize(valid);
    status = rm->commitConfig(*request);
    VdId* rawId = nullptr;
    request->getVdId(&rawId);
    // Takes ownership of the id, so it is deleted on return; it may be null, which the lines below
    // allow for.
    std::unique_ptr<VdId> id(rawId);
    if (id != nullptr && status == 0) PRINT_MESSAGE(0x3507a, displayId, static_cast<int>(id->getDisplayId()));
    if (id != nullptr && po->cache_) associateVDsToCachePool(ctrl, id->getDisplayId(), po, rm);
    return status;
}

// Brings a drive out of a power-saving state before it is configured. A failure to read the state
// or to spin up goes back to configSinglePd(), which then gives up on this drive before anything
// is committed.
int CfgEachDiskCp::SpinUpSinglePD(PhysicalDevice* pd) {
    U16 encl = 0;
    U8 slot = 0;
    pd->getEnclDeviceId(&encl);
    pd->getSlotNumber(&slot);
    U16 power = 0;
    int status = pd->getPDPowerState(&power);
    if (status != 0) return status;
    // A power state of 0 needs no spin-up and prints nothing; any other value is announced and
    // spun up.
    if (power == 0) return 0;
    PRINT_MESSAGE(0x36075, getEnclIdStr(encl), static_cast<int>(slot));
    status = pd->spinUp();
    if (status != 0) {
        PRINT_MESSAGE(0x36076, getEnclIdStr(encl), static_cast<int>(slot));
        return status;
    }
    PRINT_MESSAGE(0x36077, getEnclIdStr(encl), static_cast<int>(slot));
    return 0;
}
