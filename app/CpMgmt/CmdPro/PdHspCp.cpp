/*
 * Makes each listed drive a hot spare or removes it as one. process reads the controller's
 * configuration once, then takes the drives one at a time through lookup, disk test, configured
 * test and information read before it branches to setSpare or to the remove command. setSpare
 * fills a zeroed spare record, for a dedicated spare checks each named array against that same
 * configuration, and sends the record last. Nothing is undone when a later drive fails, so drives
 * already handled keep their new role.
 */
#include "PdHspCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "FwCalls.h"
#include "ListedDrive.h"
#include "PdCfgReader.h"
#include "PdHspParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_PD_INFO.h"
#include "_CV_SPARE.h"

static CpRegistration<PdHspCp> gPdHspCpReg;

namespace {

// Fills the operation text of message 0x36017, which serves here for the failures that have no
// message of their own.
const char kOperation[] = "PD hotspare";

}  // namespace

int PdHspCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdHspParsedObject* po = opening.parsedObject<PdHspParsedObject>("PdHspParsedObject *");
    if (po == nullptr) return -1;
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    PdCfgReader cfg(controller);
    // The whole configuration is read only after its header was read without error; the later
    // checks for arrays, rows and configured drives all answer from this one reader.
    int status = cfg.readConfigHeader();
    if (status == 0) {
        status = cfg.readConfigWhole();
    }
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        return status;
    }
    EnclSlotIdList* list = po->getEnclSlotIdList();
    // A null or empty list skips the loop, and the command returns 0 without a message.
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        // Status 0 does not yet mean a drive was found: pd can still be null, which is reported
        // below. The messages use the enclId filled in here, not the enclosure number of the list
        // entry.
        status = ListedDrive::look(*this, cpController, rm, entry->getEnclId(), entry->getSlotNumber(), &enclId, &pd);
        if (status != 0) {
            return status;
        }
        const std::uint8_t slot = entry->getSlotNumber();
        if (pd == nullptr) {
            PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), slot);
            return TDX_STAT_DEVICE_NOT_FOUND;
        }
        // Only a disk becomes a spare.
        U8 deviceType = 0xFF;
        U16 deviceId = 0;
        // The tests run left to right, so the device id is read only once the type is known to be
        // 0. A failed read ends like a wrong type, and the status of the failed call is not passed
        // on.
        if (pd->getDeviceType(&deviceType) != 0 || deviceType != 0 || pd->getDeviceId(&deviceId) != 0) {
            PRINT_MESSAGE(0x36017, displayId, kOperation);
            return TDX_STAT_DEVICE_NOT_FOUND;
        }
        // This comes before the action is looked at, so a drive that counts as configured is
        // refused for removal as well as for setting.
        if (cfg.isDeviceAlreadyConfigured(static_cast<std::uint16_t>(deviceId))) {
            PRINT_MESSAGE(0x36017, displayId, kOperation);
            return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        }
        _CV_PD_INFO info;
        std::memset(&info, 0, sizeof info);
        // Both branches below name the drive by the reference in this record, not by the bare
        // device id.
        status = fw::read<FwCmd::kPdGetInfo>(controller, info, {static_cast<std::uint32_t>(deviceId)});
        if (status != 0) {
            PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
            return status;
        }
        // Any action other than HOTSPARE_SET falls through to the removal.
        if (po->getHspAction() == HOTSPARE_SET) {
            status = setSpare(cpController, po, cfg, displayId, static_cast<std::uint16_t>(deviceId), info.ref.ref(),
                              getEnclIdStr(enclId), slot);
            if (status != 0) {
                return status;
            }
            continue;
        }
        status = fw::run<FwCmd::kCfgRemoveHotSpare>(controller, {info.ref.ref()});
        PRINT_MESSAGE(0x33405, displayId, "Remove", getEnclIdStr(enclId), slot, status == 0 ? "Success" : "Failed");
        if (status != 0) {
            return status;
        }
    }
    return 0;
}

// Runs once per drive, so the controller information and the array checks are repeated for each
// one. The write comes after all the checks, so a refusal at any array leaves the drive as it was.
int PdHspCp::setSpare(CpController* cpController, PdHspParsedObject* po, const PdCfgReader& cfg, int displayId,
                      std::uint16_t deviceId, std::uint32_t ref, const char* enclText, int slot) {
    Controller* controller = cpController->getController();
    _CV_SPARE spare;
    std::memset(&spare, 0, sizeof spare);
    // The reference packs the device id in its low 16 bits and the sequence number in its high 16:
    // 0x00050012 gives deviceId 0x12 and seqNum 5.
    spare.ref.deviceId = static_cast<std::uint16_t>(ref & 0xFFFFu);
    spare.ref.seqNum = static_cast<std::uint16_t>(ref >> 16);
    _CV_CTRL_INFO ctrlInfo;
    std::memset(&ctrlInfo, 0, sizeof ctrlInfo);
    int status = fw::read<FwCmd::kCtrlGetInfo>(controller, ctrlInfo);
    if (status == 0 && !ctrlInfo.looksSent()) {
        // A reply without its data: the spare's kind would follow from
        // zeros.
        status = -1;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        return status;
    }
    // revertibleHotSpares is a bit position, not a mask, hence the shift.
    const bool revertibleSupported = (ctrlInfo.adapterOperations >> _CV_CTRL_INFO::revertibleHotSpares) & 1u;
    if (po->getIsDedicated()) {
        spare.spareType |= _CV_SPARE::kIsDedicated;
    }
    // A revertible spare that the controller does not support is no error: the flag is left out,
    // without a message, and the spare is still made.
    if (po->getIsRevertible() && revertibleSupported) {
        spare.spareType |= _CV_SPARE::kIsRevertible;
    }
    if (po->getEnclAffinity()) {
        spare.spareType |= _CV_SPARE::kIsEnclAffinity;
    }
    // The first array whose drives are of another kind than the spare.
    int otherKindOf = -1;
    if (po->getIsDedicated()) {
        const std::vector<unsigned>& arrays = po->getArrayList();
        // The limit comes from the size of the record's own array, and is checked before the loop
        // writes arrayRef[n].
        const std::size_t room = sizeof spare.arrayRef / sizeof spare.arrayRef[0];
        if (arrays.size() > room) {
            PRINT_MESSAGE(0x36017, displayId, kOperation);
            return -1;
        }
        spare.arrayCount = static_cast<std::uint8_t>(arrays.size());
        CpOpening opening(cpController, displayId);
        RaidManager* rm = nullptr;
        for (std::size_t n = 0; n < arrays.size(); ++n) {
            // Indexes count from 0: with two arrays in the configuration, 0 and 1 pass and 2 is
            // refused.
            if (arrays[n] >= cfg.arrayCount()) {
                PRINT_MESSAGE(0x36017, displayId, kOperation);
                return TDX_STAT_ARRAY_INDEX_INVALID;
            }
            // The manager is opened at the first array and reused for the rest; a spare that is
            // not dedicated never opens it here.
            if (rm == nullptr) {
                if (opening.openManager() != 0) {
                    return -1;
                }
                rm = opening.getRaidManager();
            }
            // The array's block size is that of its first present member;
            // a size that cannot be read on either side refuses the spare.
            int member = -1;
            // Rows whose drive is missing are passed over: for missing, 9, 12 the loop stops with
            // member 9. If every row is missing, member stays -1.
            for (unsigned r = 0; r < cfg.rowCount(arrays[n]) && member < 0; ++r) {
                if (cfg.rowDeviceId(arrays[n], r) != PdCfgReader::kMissing) {
                    member = cfg.rowDeviceId(arrays[n], r);
                }
            }
            U16 spareSize = 0;
            U16 memberSize = 0;
            // The test for a negative member has to come first, since the cast below would turn -1
            // into device id 65535.
            if (member < 0 || blockSizeOf(rm, deviceId, &spareSize) != 0 ||
                blockSizeOf(rm, static_cast<std::uint16_t>(member), &memberSize) != 0) {
                PRINT_MESSAGE(0x36017, displayId, kOperation);
                return -1;
            }
            if (spareSize != memberSize) {
                PRINT_MESSAGE(0x1, "Failed to assign Ded. HS to one or more arrays due to sector size mismatch . \n");
                return -1;
            }
            // The controller's rules for mixing drive kinds (SAS and SATA,
            // HDD and SSD) hold for a spare as for a member: should the
            // firmware refuse the spare, that is said to be why.
            PdList members(4);
            for (unsigned r = 0; r < cfg.rowCount(arrays[n]); ++r) {
                PhysicalDevice* memberPd = cfg.rowDeviceId(arrays[n], r) != PdCfgReader::kMissing
                                               ? rm->getPd(static_cast<U16>(cfg.rowDeviceId(arrays[n], r)))
                                               : nullptr;
                if (memberPd != nullptr) members.add(memberPd);
            }
            PhysicalDevice* sparePd = rm->getPd(static_cast<U16>(deviceId));
            // A mismatch of kind is only remembered, unlike one of block size, which refuses the
            // spare at once. The first array found is kept, and a spare the manager does not list
            // is not judged.
            if (otherKindOf < 0 && sparePd != nullptr && !rm->isPDCompatibleWithPDlist(sparePd, &members))
                otherKindOf = static_cast<int>(arrays[n]);
            spare.arrayRef[n] = cfg.arrayRef(arrays[n]);
        }
    }
    status = fw::write<FwCmd::kCfgMakeHotSpare>(controller, spare);
    PRINT_MESSAGE(0x33405, displayId, "Set", enclText, slot, status == 0 ? "Success" : "Failed");
    // A remembered mismatch is mentioned only after a refusal; if the firmware accepts the spare,
    // nothing is said of it.
    if (status != 0 && otherKindOf >= 0) PRINT_MESSAGE(0x3340A, displayId, enclText, slot, otherKindOf);
    return status;
}
