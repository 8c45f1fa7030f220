/*
 * Keeps the process-wide registry of managers, looked up by controller address, and prepares the
 * element factory on first use. For an unknown controller getInstance has the data factory make a
 * provider, wraps it in a SnapShotRaidManager and stores that.
 */
#include "RaidManager.h"
#include "DisksetLogic.h"
#include "RaidElementFactory.h"
#include "RaidLibInit.h"
#include "RmData.h"
#include "RmDataFactory.h"
#include "SnapShotRaidManager.h"

RaidManager* RaidManager::rmList_[RaidManager::MAX_MANAGERS];
unsigned int RaidManager::noOfRms_ = 0;
bool RaidManager::initialized_ = false;

RaidManager::RaidManager(RmData* rmData, Controller* controller)
    : controllerPtr_(controller), rmDataPtr_(rmData), diskGroupLogic(nullptr) {}

// Runs after the derived destructor, which can therefore still work with drives that the provider
// owns.
RaidManager::~RaidManager() {
    delete rmDataPtr_;
    rmDataPtr_ = nullptr;
}

DisksetLogic* RaidManager::getDisksetLogic() {
    return diskGroupLogic != nullptr ? diskGroupLogic : DisksetLogic::Getinstance();
}

RaidManager* RaidManager::getInstance(Controller* controller) {
    if (!initialized_) {
        for (unsigned int i = 0; i < MAX_MANAGERS; ++i) rmList_[i] = nullptr;
        noOfRms_ = 0;
        initRaidLib();
        initialized_ = true;
    }
    for (unsigned int i = 0; i < noOfRms_ && i < MAX_MANAGERS; ++i) {
        if (rmList_[i] != nullptr && rmList_[i]->getController() == controller) return rmList_[i];
    }
    // The registry holds one manager per controller, at most 32.
    if (noOfRms_ >= MAX_MANAGERS) return nullptr;
    // The provider comes first: if none can be made, the registry is unchanged and a later call
    // tries again.
    RmDataFactory* factory = RmDataFactory::getInstance();
    if (factory == nullptr) return nullptr;
    RmData* rmData = factory->create(controller);
    if (rmData == nullptr) return nullptr;
    RaidManager* manager = new SnapShotRaidManager(rmData, controller);
    if (manager == nullptr) {
        delete rmData;
        return nullptr;
    }
    rmList_[noOfRms_++] = manager;
    return manager;
}

void RaidManager::freeRmList() {
    for (unsigned int i = 0; i < noOfRms_ && i < MAX_MANAGERS; ++i) {
        delete rmList_[i];
        rmList_[i] = nullptr;
    }
    noOfRms_ = 0;
}

// Clearing initialized_ makes the next getInstance run initRaidLib again, which refills the
// element factory emptied here.
void RaidManager::resetForTest() {
    freeRmList();
    RaidElementFactory::getInstance()->reset();
    DisksetLogic::Getinstance()->reset();
    initialized_ = false;
}
