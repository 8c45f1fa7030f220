#include "PhysicalDevice.h"
#include "Spare.h"

#include <set>

namespace {

// Every drive object that exists; lets arrays and spares that outlive a
// drive skip it when they unlink themselves.
std::set<PhysicalDevice*>& liveDrives() {
    static std::set<PhysicalDevice*>* drives = new std::set<PhysicalDevice*>;
    return *drives;
}

}  // namespace

RaidElement* PhysicalDevice::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new PhysicalDevice(static_cast<PdData*>(data), controller);
}

PhysicalDevice::PhysicalDevice(PdData* data, Controller* controller)
    : RaidElement(data, controller), pdDataPtr_(data), arrayPtr_(nullptr), sparePtr_(nullptr) {
    liveDrives().insert(this);
}

PhysicalDevice::~PhysicalDevice() { liveDrives().erase(this); }

bool PhysicalDevice::isLive(PhysicalDevice* pd) { return pd != nullptr && liveDrives().count(pd) != 0; }

void PhysicalDevice::unlinkArray(PhysicalDevice* pd, Array* array) {
    if (isLive(pd) && pd->arrayPtr_ == array) pd->arrayPtr_ = nullptr;
}

void PhysicalDevice::unlinkSpare(PhysicalDevice* pd, Spare* spare) {
    if (isLive(pd) && pd->sparePtr_ == spare) pd->sparePtr_ = nullptr;
}

int PhysicalDevice::assignArray(Array* array) {
    arrayPtr_ = array;
    return 0;
}

int PhysicalDevice::assignSpare(Spare* spare) {
    sparePtr_ = spare;
    return 0;
}

int PhysicalDevice::getArray(Array** out) {
    if (out != nullptr) *out = arrayPtr_;
    return 0;
}

int PhysicalDevice::removeSpare() { return pdDataPtr_->removeHsp(); }

// Each description block is followed by what ends it: the hot-spare block
// for a spare, a line break otherwise.
string PhysicalDevice::toString() {
    string text = pdDataPtr_->toString();
    text += sparePtr_ != nullptr ? sparePtr_->toString() : string("\n");
    return text;
}

string PhysicalDevice::toStringIn(DgList* groups) {
    string text = pdDataPtr_->toStringIn(groups);
    text += sparePtr_ != nullptr ? sparePtr_->toString() : string("\n");
    return text;
}

string PhysicalDevice::toString1() {
    string text = pdDataPtr_->toString1();
    text += string("\n");
    return text;
}

string PhysicalDevice::toString2() {
    string text = pdDataPtr_->toString2();
    text += string("\n");
    return text;
}

int PhysicalDevice::setState(U8 a0) { return pdDataPtr_->setState(a0); }

int PhysicalDevice::getEnclIndex(U8* a0) { return pdDataPtr_->getEnclIndex(a0); }

int PhysicalDevice::getEnclDeviceId(U16* a0) { return pdDataPtr_->getEnclDeviceId(a0); }

int PhysicalDevice::getSlotNumber(U8* a0) { return pdDataPtr_->getSlotNumber(a0); }

int PhysicalDevice::getSeqNum(U16* a0) { return pdDataPtr_->getSeqNum(a0); }

int PhysicalDevice::getDeviceId(U16* a0) { return pdDataPtr_->getDeviceId(a0); }

int PhysicalDevice::getEnclosurePosition(U8* a0) { return pdDataPtr_->getEnclosurePosition(a0); }

int PhysicalDevice::getEnclosureConnectorIndex(U8* a0) { return pdDataPtr_->getEnclosureConnectorIndex(a0); }

int PhysicalDevice::getEnclosureConnectorName(string** a0) { return pdDataPtr_->getEnclosureConnectorName(a0); }

bool PhysicalDevice::isPdInEnclosure() { return pdDataPtr_->isPdInEnclosure(); }

bool PhysicalDevice::isPdInBackPlaneEnclosure() { return pdDataPtr_->isPdInBackPlaneEnclosure(); }

bool PhysicalDevice::isPdWidePortCapable() { return pdDataPtr_->isPdWidePortCapable(); }

int PhysicalDevice::getMediaErrorCount(U32* a0) { return pdDataPtr_->getMediaErrorCount(a0); }

int PhysicalDevice::getOtherErrorCount(U32* a0) { return pdDataPtr_->getOtherErrorCount(a0); }

int PhysicalDevice::getPredFailCount(U32* a0) { return pdDataPtr_->getPredFailCount(a0); }

int PhysicalDevice::getLastPredFailEventSeqnum(U32* a0) { return pdDataPtr_->getLastPredFailEventSeqnum(a0); }

int PhysicalDevice::getRawSize(U64* a0) { return pdDataPtr_->getRawSize(a0); }

int PhysicalDevice::getNonCoercedSize(U64* a0) { return pdDataPtr_->getNonCoercedSize(a0); }

int PhysicalDevice::getCoercedSize(U64* a0) { return pdDataPtr_->getCoercedSize(a0); }

int PhysicalDevice::getFwState(U16* a0) { return pdDataPtr_->getFwState(a0); }

int PhysicalDevice::getPathInfoSasAddr(U64** a0) { return pdDataPtr_->getPathInfoSasAddr(a0); }

int PhysicalDevice::getInquiryData(U8** a0) { return pdDataPtr_->getInquiryData(a0); }

int PhysicalDevice::getKeyID(string& a0) { return pdDataPtr_->getKeyID(a0); }

int PhysicalDevice::startRebuild() { return pdDataPtr_->startRebuild(); }

int PhysicalDevice::abortRebuild() { return pdDataPtr_->abortRebuild(); }

int PhysicalDevice::startClear() { return pdDataPtr_->startClear(); }

int PhysicalDevice::abortClear() { return pdDataPtr_->abortClear(); }

int PhysicalDevice::startLocate(U16 a0) { return pdDataPtr_->startLocate(a0); }

int PhysicalDevice::stopLocate() { return pdDataPtr_->stopLocate(); }

int PhysicalDevice::spinUp() { return pdDataPtr_->spinUp(); }

int PhysicalDevice::spinDown() { return pdDataPtr_->spinDown(); }

int PhysicalDevice::markMissing() { return pdDataPtr_->markMissing(); }

int PhysicalDevice::prepareForRemoval() { return pdDataPtr_->prepareForRemoval(); }

int PhysicalDevice::undoPrepareForRemoval() { return pdDataPtr_->undoPrepareForRemoval(); }

int PhysicalDevice::getProgress(_PD_PROGRESS* a0) { return pdDataPtr_->getProgress(a0); }

int PhysicalDevice::getDpmDataSum(int a0, _PD_PERFMON_SUMMARY_* a1) { return pdDataPtr_->getDpmDataSum(a0, a1); }

int PhysicalDevice::getDpmDataEx(int a0, _PD_PERFMON_DATA_EX_* a1) { return pdDataPtr_->getDpmDataEx(a0, a1); }

int PhysicalDevice::getDeviceType(U8* a0) { return pdDataPtr_->getDeviceType(a0); }

int PhysicalDevice::getSATAIdentifyData(U8* a0) { return pdDataPtr_->getSATAIdentifyData(a0); }

int PhysicalDevice::isPdMissing(bool* a0) { return pdDataPtr_->isPdMissing(a0); }

int PhysicalDevice::getDeviceInterface(U8* a0) { return pdDataPtr_->getDeviceInterface(a0); }

int PhysicalDevice::getPhyDeviceType(U8* a0) { return pdDataPtr_->getPhyDeviceType(a0); }

int PhysicalDevice::getBlockSize(U16* a0) { return pdDataPtr_->getBlockSize(a0); }

int PhysicalDevice::getEmulatedBlockSize(U16* a0) { return pdDataPtr_->getEmulatedBlockSize(a0); }

int PhysicalDevice::getPdSpeed(U8* a0) { return pdDataPtr_->getPdSpeed(a0); }

int PhysicalDevice::getCpyBkPartnerPD(PhysicalDevice** a0) { return pdDataPtr_->getCpyBkPartnerPD(a0); }

int PhysicalDevice::getPdLinkSpeed(U8* a0) { return pdDataPtr_->getPdLinkSpeed(a0); }

int PhysicalDevice::getPdCertfiedStatus(U8* a0) { return pdDataPtr_->getPdCertfiedStatus(a0); }

int PhysicalDevice::getPdSuppordedStatus(U8* a0) { return pdDataPtr_->getPdSuppordedStatus(a0); }

int PhysicalDevice::removeHsp() { return pdDataPtr_->removeHsp(); }

int PhysicalDevice::makeSpare(ArrayList<Array*>* a0, bool a1, bool a2) { return pdDataPtr_->makeSpare(a0, a1, a2); }

int PhysicalDevice::isConfigurable(bool* a0) { return pdDataPtr_->isConfigurable(a0); }

int PhysicalDevice::doesPdContainFrnCfg(bool* a0) { return pdDataPtr_->doesPdContainFrnCfg(a0); }

int PhysicalDevice::isPdValidToMakeOnLine(bool* a0) { return pdDataPtr_->isPdValidToMakeOnLine(a0); }

int PhysicalDevice::isPdValidToMakeOffLine(bool* a0) { return pdDataPtr_->isPdValidToMakeOffLine(a0); }

int PhysicalDevice::isPdValidToMakeFailed(bool* a0) { return pdDataPtr_->isPdValidToMakeFailed(a0); }

int PhysicalDevice::isPdValidToMakeBad(bool* a0) { return pdDataPtr_->isPdValidToMakeBad(a0); }

int PhysicalDevice::isPdValidToMakeUnConfigured(bool* a0) { return pdDataPtr_->isPdValidToMakeUnConfigured(a0); }

int PhysicalDevice::isPdValidToMakeSpare(bool* a0) { return pdDataPtr_->isPdValidToMakeSpare(a0); }

int PhysicalDevice::isPdValidToRemoveSpare(bool* a0) { return pdDataPtr_->isPdValidToRemoveSpare(a0); }

int PhysicalDevice::isPdValidToReplaceMissing(bool* a0) { return pdDataPtr_->isPdValidToReplaceMissing(a0); }

int PhysicalDevice::isPdValidToMarkMissing(bool* a0) { return pdDataPtr_->isPdValidToMarkMissing(a0); }

int PhysicalDevice::isPdValidToStartRebuild(bool* a0) { return pdDataPtr_->isPdValidToStartRebuild(a0); }

int PhysicalDevice::isPdValidToStopRebuild(bool* a0) { return pdDataPtr_->isPdValidToStopRebuild(a0); }

int PhysicalDevice::isPdValidToLocate(bool* a0) { return pdDataPtr_->isPdValidToLocate(a0); }

int PhysicalDevice::isPdValidToClear(bool* a0) { return pdDataPtr_->isPdValidToClear(a0); }

void PhysicalDevice::setFrnFwState(U16 a0) { pdDataPtr_->setFrnFwState(a0); }

int PhysicalDevice::getFrnFwState(U16* a0) { return pdDataPtr_->getFrnFwState(a0); }

bool PhysicalDevice::isStale() { return pdDataPtr_->isStale(); }

bool PhysicalDevice::isForeign() { return pdDataPtr_->isForeign(); }

void PhysicalDevice::markStale() { pdDataPtr_->markStale(); }

bool PhysicalDevice::isCommissionedSpare() { return pdDataPtr_->isCommissionedSpare(); }

bool PhysicalDevice::isEmergencySpare() { return pdDataPtr_->isEmergencySpare(); }

bool PhysicalDevice::isForeignSupported() { return pdDataPtr_->isForeignSupported(); }

int PhysicalDevice::getEnclPartnerDevId(U16* a0) { return pdDataPtr_->getEnclPartnerDevId(a0); }

int PhysicalDevice::startCopyBack(PhysicalDevice* a0) { return pdDataPtr_->startCopyBack(a0); }

int PhysicalDevice::abortCopyBack() { return pdDataPtr_->abortCopyBack(); }

int PhysicalDevice::getCvPdRef(U32* a0) { return pdDataPtr_->getCvPdRef(a0); }

int PhysicalDevice::isCopyBackAllowedToStart(bool* a0) { return pdDataPtr_->isCopyBackAllowedToStart(a0); }

int PhysicalDevice::isCopyBackAllowedToStop(bool* a0) { return pdDataPtr_->isCopyBackAllowedToStop(a0); }

int PhysicalDevice::isReprovisionAllowed(bool* a0) { return pdDataPtr_->isReprovisionAllowed(a0); }

int PhysicalDevice::isMakesystemAllowed(bool* a0) { return pdDataPtr_->isMakesystemAllowed(a0); }

int PhysicalDevice::pdReprovision() { return pdDataPtr_->pdReprovision(); }

int PhysicalDevice::isPdFwDownloadNotAllowed(bool* a0) { return pdDataPtr_->isPdFwDownloadNotAllowed(a0); }

int PhysicalDevice::getPDPowerState(U16* a0) { return pdDataPtr_->getPDPowerState(a0); }

int PhysicalDevice::getPDfdeState(U16* a0) { return pdDataPtr_->getPDfdeState(a0); }

int PhysicalDevice::getPDSecuredState(U16* a0) { return pdDataPtr_->getPDSecuredState(a0); }

int PhysicalDevice::isLockedByForeignKey(bool* a0) { return pdDataPtr_->isLockedByForeignKey(a0); }

int PhysicalDevice::isLocked(bool* a0) { return pdDataPtr_->isLocked(a0); }

int PhysicalDevice::RecoverLocked() { return pdDataPtr_->RecoverLocked(); }

int PhysicalDevice::isSatBridgeExists(U8* a0) { return pdDataPtr_->isSatBridgeExists(a0); }

int PhysicalDevice::getEnclosureConnectorLocation(U8* a0) { return pdDataPtr_->getEnclosureConnectorLocation(a0); }

int PhysicalDevice::isLockedByEKM(bool* a0) { return pdDataPtr_->isLockedByEKM(a0); }

int PhysicalDevice::isPDPIEligibile(U16* a0) { return pdDataPtr_->isPDPIEligibile(a0); }

int PhysicalDevice::getPDPIType(U16* a0) { return pdDataPtr_->getPDPIType(a0); }

int PhysicalDevice::getDpmHistDataSum(U32* a0) { return pdDataPtr_->getDpmHistDataSum(a0); }

int PhysicalDevice::getPdTemperatureValue(U8* a0) { return pdDataPtr_->getPdTemperatureValue(a0); }

int PhysicalDevice::getWidePortCapable(bool* a0) { return pdDataPtr_->getWidePortCapable(a0); }

bool PhysicalDevice::isStartSecureEraseAllowed() { return pdDataPtr_->isStartSecureEraseAllowed(); }

int PhysicalDevice::startSecureErase(U8 a0, U8 a1, U8 a2) { return pdDataPtr_->startSecureErase(a0, a1, a2); }

bool PhysicalDevice::isStopSecureEraseAllowed() { return pdDataPtr_->isStopSecureEraseAllowed(); }

int PhysicalDevice::stopSecureErase() { return pdDataPtr_->stopSecureErase(); }

int PhysicalDevice::isRebuildSuspendAllowed(bool& a0) { return pdDataPtr_->isRebuildSuspendAllowed(a0); }

int PhysicalDevice::isRebuildResumeAllowed(bool& a0) { return pdDataPtr_->isRebuildResumeAllowed(a0); }

int PhysicalDevice::suspendRebuild() { return pdDataPtr_->suspendRebuild(); }

int PhysicalDevice::resumeRebuild() { return pdDataPtr_->resumeRebuild(); }

int PhysicalDevice::isCopyBackSuspendAllowed(bool& a0) { return pdDataPtr_->isCopyBackSuspendAllowed(a0); }

int PhysicalDevice::isCopyBackResumeAllowed(bool& a0) { return pdDataPtr_->isCopyBackResumeAllowed(a0); }

int PhysicalDevice::suspendCopyBack() { return pdDataPtr_->suspendCopyBack(); }

int PhysicalDevice::resumeCopyBack() { return pdDataPtr_->resumeCopyBack(); }

int PhysicalDevice::checkIfFruDrive(bool* a0, U8* a1) { return pdDataPtr_->checkIfFruDrive(a0, a1); }

int PhysicalDevice::checkIfFruEnclosure(bool* a0, U8* a1, U8* a2, U8* a3, U8* a4, U8* a5) {
    return pdDataPtr_->checkIfFruEnclosure(a0, a1, a2, a3, a4, a5);
}
