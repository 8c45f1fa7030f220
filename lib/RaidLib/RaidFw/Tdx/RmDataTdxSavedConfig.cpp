// RmDataTdx: saving the configuration with the controller properties to a
// file, and writing such a file back to a controller.
#include <cstring>
#include <vector>

#include "Adapter.h"
#include "ControllerId.h"
#include "ExpLd.h"
#include "FileReplace.h"
#include "FwCommands.h"
#include "OwnedPdList.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmDataTdx.h"
#include "SavedCfgFile.h"
#include "StableFile.h"
#include "TdxData.h"
#include "FwCalls.h"

namespace {

constexpr U16 kMissingDrive = 0xFFFF;

// Writes the target controller's current sequence number into a saved drive
// reference; -1 when no drive of the controller has its device id.
int refreshSeqNum(const OwnedPdList& drives, _CV_PD_REF& ref, std::vector<PhysicalDevice*>* found) {
    PhysicalDevice* pd = drives.find(ref.deviceId);
    U16 seq = 0;
    if (pd == nullptr || pd->getSeqNum(&seq) != 0) {
        return -1;
    }
    ref.seqNum = seq;
    if (found != nullptr) {
        found->push_back(pd);
    }
    return 0;
}

}  // namespace

int RmDataTdx::saveConfiguration(char* fileName) {
    if (tdxDataPtr_ == nullptr || fileName == nullptr) {
        return -1;
    }
    _CV_CONFIG_DATA* cfg = nullptr;
    int status = tdxDataPtr_->getCvCfgData(&cfg, false);
    if (status != 0) {
        return status;
    }
    _CV_CTRL_PROP props;
    std::memset(&props, 0, sizeof props);
    status = fw::read<FwCmd::kCtrlGetProp>(controllerPtr_, props);
    if (status != 0) {
        return status;
    }
    // The configuration is saved as long as its own size says; that must lie
    // inside the buffer the firmware answered into.
    if (cfg->size > tdxDataPtr_->getCvCfgDataLength()) {
        return -1;
    }
    std::vector<std::uint8_t> file = SavedCfgFile::build(reinterpret_cast<const std::uint8_t*>(cfg), cfg->size, props);
    if (FileReplace::write(fileName, file.data(), file.size()) != 0) {
        return RaidManager::kCfgFileNotWritten;
    }
    return 0;
}

int RmDataTdx::restoreConfiguration(char* fileName, int* propertiesStatus) {
    *propertiesStatus = 0;
    std::vector<std::uint8_t> buffer;
    std::uint32_t cfgLength = 0;
    _CV_CTRL_PROP props;
    std::memset(&props, 0, sizeof props);
    // The file stays open until the configuration is sent: one changed or
    // replaced meanwhile is not restored, as a firmware image is not
    // flashed.
    StableFile file;
    switch (SavedCfgFile::open(file, fileName)) {
        case 0:
            break;
        case SavedCfgFile::kNotFound:
            return RaidManager::kCfgFileNotFound;
        case SavedCfgFile::kNotRegular:
            return RaidManager::kCfgFileNotRegular;
        default:
            return RaidManager::kCfgFileNotOpened;
    }
    if (SavedCfgFile::load(file, &buffer, &cfgLength, &props) != 0) {
        return file.unchanged() ? RaidManager::kCfgFileNotSaved : RaidManager::kCfgFileChanged;
    }
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(buffer.data());

    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr) {
        return -1;
    }
    manager->initialize();
    Adapter* adapter = nullptr;
    if (manager->getAdapter(&adapter) != 0 || adapter == nullptr) {
        return -1;
    }
    OwnedPdList drives;
    if (getPdList(drives.out()) != 0 || drives.get() == nullptr) {
        return -1;
    }

    // Every saved drive must be on this controller before anything is sent;
    // the sequence numbers are always the target controller's.
    std::vector<PhysicalDevice*> members;
    for (std::uint32_t a = 0; a < cfg->arrayCount; ++a) {
        _CV_ARRAY* array = cfg->arrayAt(a);
        for (std::uint8_t m = 0; m < array->numDrives; ++m) {
            if (array->pd[m].ref.deviceId != kMissingDrive && refreshSeqNum(drives, array->pd[m].ref, &members) != 0) {
                return RaidManager::kCfgConflict;
            }
        }
    }
    for (std::uint32_t l = 0; l < cfg->logDrvCount; ++l) {
        cfg->ldAt(l)->properties.ldRef.seqNum = 0;
    }
    for (std::uint32_t s = 0; s < cfg->sparesCount; ++s) {
        if (refreshSeqNum(drives, cfg->spareAt(s)->ref, nullptr) != 0) {
            return RaidManager::kCfgConflict;
        }
    }
    for (PhysicalDevice* pd : members) {
        int status = pd->spinUp();
        if (status != 0) {
            return status;
        }
    }

    if (!file.unchanged()) {
        return RaidManager::kCfgFileChanged;
    }
    int status = fw::writeSized<FwCmd::kCfgAdd>(controllerPtr_, cfg, cfgLength);
    if (status != 0) {
        return status;
    }
    bool exposeFailed = false;
    ExpLd* expose = ExpLd::GetInstance(controllerIdPtr_ != nullptr ? controllerIdPtr_->getDisplayId() : 0);
    if (expose != nullptr && expose->ExposeLdsToOs(controllerPtr_, 0, 0) != 0) {
        exposeFailed = true;
    }
    U16 propSeq = 0;
    adapter->getseqNum(&propSeq);
    props.seqNum = propSeq;
    status = fw::write<FwCmd::kCtrlSetProp>(controllerPtr_, props);
    if (status != 0) {
        *propertiesStatus = status;
        return RaidManager::kCfgPropertiesNotSet;
    }
    return exposeFailed ? -2 : 0;
}
