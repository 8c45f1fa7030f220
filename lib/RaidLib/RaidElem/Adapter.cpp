#include "Adapter.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"

RaidElement* Adapter::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new Adapter(static_cast<AdapterData*>(data), controller);
}

Adapter::Adapter(AdapterData* data, Controller* controller) : RaidElement(data, controller), adpDataPtr_(data) {}

Adapter::~Adapter() {}

string Adapter::toString() { return adpDataPtr_->toString(); }

int Adapter::getBootVd(VirtualDisk** out) {
    VdId* bootId = nullptr;
    int rc = adpDataPtr_->getBootVdId(&bootId);
    if (rc != 0) {
        delete bootId;
        return rc;
    }
    if (bootId == nullptr) return 0;

    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    VdList* list = nullptr;
    if (rm == nullptr || rm->getVdList(&list) != 0) {
        delete bootId;
        return -1;
    }
    rc = 0;
    // A configuration without logical drives may have no list at all.
    for (unsigned int i = 0; list != nullptr && i < list->getCount(); ++i) {
        VirtualDisk* vd = list->get(static_cast<unsigned char>(i));
        VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
        if (id == nullptr) {
            rc = -1;
            break;
        }
        if (*id == *bootId) {
            if (out != nullptr) *out = vd;
            break;
        }
    }
    delete bootId;
    return rc;
}

int Adapter::getBootPd(PhysicalDevice** out) {
    U16 bootDevId = 0xFF;
    int rc = adpDataPtr_->getBootPdDevId(&bootDevId);
    if (rc != 0) return rc;
    if (bootDevId == 0xFF) return 0;

    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    PdList* list = nullptr;
    if (rm == nullptr || rm->getPdList(&list) != 0) return -1;
    for (unsigned int i = 0; list != nullptr && i < list->getCount(); ++i) {
        PhysicalDevice* pd = list->get(static_cast<unsigned char>(i));
        if (pd == nullptr) continue;
        U16 devId = 0xFF;
        pd->getDeviceId(&devId);
        if (devId == bootDevId) {
            if (out != nullptr) *out = pd;
            break;
        }
    }
    return 0;
}

int Adapter::getRebuildRate(U8* a0) { return adpDataPtr_->getRebuildRate(a0); }

int Adapter::getseqNum(U16* a0) { return adpDataPtr_->getseqNum(a0); }

int Adapter::getpredFailPollInterval(U16* a0) { return adpDataPtr_->getpredFailPollInterval(a0); }

int Adapter::getintThrottleCount(U16* a0) { return adpDataPtr_->getintThrottleCount(a0); }

int Adapter::getintThrottleTimeUs(U16* a0) { return adpDataPtr_->getintThrottleTimeUs(a0); }

int Adapter::getpatrolReadRate(U8* a0) { return adpDataPtr_->getpatrolReadRate(a0); }

int Adapter::getbgiRate(U8* a0) { return adpDataPtr_->getbgiRate(a0); }

int Adapter::getccRate(U8* a0) { return adpDataPtr_->getccRate(a0); }

int Adapter::getreconRate(U8* a0) { return adpDataPtr_->getreconRate(a0); }

int Adapter::getcacheFlushInterval(U8* a0) { return adpDataPtr_->getcacheFlushInterval(a0); }

int Adapter::getspinupDriveCount(U8* a0) { return adpDataPtr_->getspinupDriveCount(a0); }

int Adapter::getspinupDelay(U8* a0) { return adpDataPtr_->getspinupDelay(a0); }

int Adapter::getclusterState(U8* a0) { return adpDataPtr_->getclusterState(a0); }

int Adapter::getcoercionMode(U8* a0) { return adpDataPtr_->getcoercionMode(a0); }

int Adapter::getalarmState(U8* a0) { return adpDataPtr_->getalarmState(a0); }

int Adapter::getautoRbldState(U8* a0) { return adpDataPtr_->getautoRbldState(a0); }

int Adapter::getBatteryWarningState(U8* a0) { return adpDataPtr_->getBatteryWarningState(a0); }

int Adapter::getEccBucketSize(U8* a0) { return adpDataPtr_->getEccBucketSize(a0); }

int Adapter::getEccBucketLeakRate(U16* a0) { return adpDataPtr_->getEccBucketLeakRate(a0); }

int Adapter::getEccBucketCount(U16* a0) { return adpDataPtr_->getEccBucketCount(a0); }

int Adapter::getAbortCCOnError(U8* a0) { return adpDataPtr_->getAbortCCOnError(a0); }

int Adapter::getautoDetectBackPlaneState(U8* a0) { return adpDataPtr_->getautoDetectBackPlaneState(a0); }

int Adapter::getCopyBackState(U32* a0) { return adpDataPtr_->getCopyBackState(a0); }

int Adapter::getJBODState(U32* a0) { return adpDataPtr_->getJBODState(a0); }

int Adapter::getCacheBypassState(U32* a0) { return adpDataPtr_->getCacheBypassState(a0); }

int Adapter::getSMARTCopyBackState(U32* a0) { return adpDataPtr_->getSMARTCopyBackState(a0); }

int Adapter::getSSDSMARTCopyBackState(U32* a0) { return adpDataPtr_->getSSDSMARTCopyBackState(a0); }

int Adapter::getEnableSpinDnUnconfState(U32* a0) { return adpDataPtr_->getEnableSpinDnUnconfState(a0); }

int Adapter::getDisableSpinDnHSState(U32* a0) { return adpDataPtr_->getDisableSpinDnHSState(a0); }

int Adapter::getSpinDownTime(U16* a0) { return adpDataPtr_->getSpinDownTime(a0); }

int Adapter::getddfSize(U16* a0) { return adpDataPtr_->getddfSize(a0); }

int Adapter::getLoadBalanceState(U32* a0) { return adpDataPtr_->getLoadBalanceState(a0); }

int Adapter::getUseFDEOnlyEncrypt(U32* a0) { return adpDataPtr_->getUseFDEOnlyEncrypt(a0); }

int Adapter::isPowerSavingsSupported(U8* a0) { return adpDataPtr_->isPowerSavingsSupported(a0); }

int Adapter::getKeyID(string& a0) { return adpDataPtr_->getKeyID(a0); }

int Adapter::getNCQState(U32* a0) { return adpDataPtr_->getNCQState(a0); }

int Adapter::getMaintPDFailHistState(U8* a0) { return adpDataPtr_->getMaintPDFailHistState(a0); }

int Adapter::getSSDPatrolReadState(U8* a0) { return adpDataPtr_->getSSDPatrolReadState(a0); }

int Adapter::getRevertibleHotSparesState(U16* a0) { return adpDataPtr_->getRevertibleHotSparesState(a0); }

int Adapter::getAutoEnhancedImportState(U32* a0) { return adpDataPtr_->getAutoEnhancedImportState(a0); }

int Adapter::getPrCorrectUncfgdAreas(U32* a0) { return adpDataPtr_->getPrCorrectUncfgdAreas(a0); }

int Adapter::getRestoreHotSpareOnInsertState(U8* a0) { return adpDataPtr_->getRestoreHotSpareOnInsertState(a0); }

int Adapter::getOnlineCtrlResetState(U8* a0) { return adpDataPtr_->getOnlineCtrlResetState(a0); }

int Adapter::getBootWithPinnedCacheState(U8* a0) { return adpDataPtr_->getBootWithPinnedCacheState(a0); }

int Adapter::getExposeEnclDevicesState(U8* a0) { return adpDataPtr_->getExposeEnclDevicesState(a0); }

int Adapter::getSecurityKeyPerPD(U32* a0) { return adpDataPtr_->getSecurityKeyPerPD(a0); }

int Adapter::getSecureAllPDs(U32* a0) { return adpDataPtr_->getSecureAllPDs(a0); }

int Adapter::getDPMCfg(U8* a0, _CV_DPM_CFG* a1) { return adpDataPtr_->getDPMCfg(a0, a1); }

int Adapter::setDPMState(U8 a0, U8 a1) { return adpDataPtr_->setDPMState(a0, a1); }

int Adapter::setRebuildRate(U8* a0) { return adpDataPtr_->setRebuildRate(a0); }

int Adapter::setseqNum(U16* a0) { return adpDataPtr_->setseqNum(a0); }

int Adapter::setpredFailPollInterval(U16* a0) { return adpDataPtr_->setpredFailPollInterval(a0); }

int Adapter::setintThrottleCount(U16* a0) { return adpDataPtr_->setintThrottleCount(a0); }

int Adapter::setintThrottleTimeUs(U16* a0) { return adpDataPtr_->setintThrottleTimeUs(a0); }

int Adapter::setpatrolReadRate(U8* a0) { return adpDataPtr_->setpatrolReadRate(a0); }

int Adapter::setbgiRate(U8* a0) { return adpDataPtr_->setbgiRate(a0); }

int Adapter::setccRate(U8* a0) { return adpDataPtr_->setccRate(a0); }

int Adapter::setreconRate(U8* a0) { return adpDataPtr_->setreconRate(a0); }

int Adapter::setcacheFlushInterval(U8* a0) { return adpDataPtr_->setcacheFlushInterval(a0); }

int Adapter::setspinupDriveCount(U8* a0) { return adpDataPtr_->setspinupDriveCount(a0); }

int Adapter::setspinupDelay(U8* a0) { return adpDataPtr_->setspinupDelay(a0); }

int Adapter::setclusterState(U8 a0) { return adpDataPtr_->setclusterState(a0); }

int Adapter::setcoercionMode(U8* a0) { return adpDataPtr_->setcoercionMode(a0); }

int Adapter::setalarmState(U8 a0) { return adpDataPtr_->setalarmState(a0); }

int Adapter::setautoRbldState(U8* a0) { return adpDataPtr_->setautoRbldState(a0); }

int Adapter::setBatteryWarningState(U8 a0) { return adpDataPtr_->setBatteryWarningState(a0); }

int Adapter::setEccBucketSize(U8 a0) { return adpDataPtr_->setEccBucketSize(a0); }

int Adapter::setEccBucketLeakRate(U16 a0) { return adpDataPtr_->setEccBucketLeakRate(a0); }

int Adapter::setAbortCCOnError(U8 a0) { return adpDataPtr_->setAbortCCOnError(a0); }

int Adapter::setautoDetectBackPlaneState(U8* a0) { return adpDataPtr_->setautoDetectBackPlaneState(a0); }

int Adapter::setCopyBackState(U32* a0) { return adpDataPtr_->setCopyBackState(a0); }

int Adapter::setJBODState(U32* a0) { return adpDataPtr_->setJBODState(a0); }

int Adapter::setCacheBypassState(U32* a0) { return adpDataPtr_->setCacheBypassState(a0); }

int Adapter::setSMARTCopyBackState(U32* a0) { return adpDataPtr_->setSMARTCopyBackState(a0); }

int Adapter::setSSDSMARTCopyBackState(U32* a0) { return adpDataPtr_->setSSDSMARTCopyBackState(a0); }

int Adapter::setEnableSpinDnUnconfState(U32 a0) { return adpDataPtr_->setEnableSpinDnUnconfState(a0); }

int Adapter::setDisableSpinDnHSState(U32 a0) { return adpDataPtr_->setDisableSpinDnHSState(a0); }

int Adapter::setSpinDownTime(U16 a0) { return adpDataPtr_->setSpinDownTime(a0); }

int Adapter::setLoadBalanceState(U32* a0) { return adpDataPtr_->setLoadBalanceState(a0); }

int Adapter::setUseFDEOnlyEncrypt(U32* a0) { return adpDataPtr_->setUseFDEOnlyEncrypt(a0); }

int Adapter::setKeyID(string& a0) { return adpDataPtr_->setKeyID(a0); }

int Adapter::setNCQState(U32 a0) { return adpDataPtr_->setNCQState(a0); }

int Adapter::setMaintPDFailHistState(U8* a0) { return adpDataPtr_->setMaintPDFailHistState(a0); }

int Adapter::setSSDPatrolReadState(U8 a0) { return adpDataPtr_->setSSDPatrolReadState(a0); }

int Adapter::setAutoEnhancedImportState(U32 a0) { return adpDataPtr_->setAutoEnhancedImportState(a0); }

int Adapter::setPrCorrectUncfgdAreas(U32* a0) { return adpDataPtr_->setPrCorrectUncfgdAreas(a0); }

int Adapter::setSecurityKeyPerPD(U32* a0) { return adpDataPtr_->setSecurityKeyPerPD(a0); }

int Adapter::setSecureAllPDs(U32* a0) { return adpDataPtr_->setSecureAllPDs(a0); }

int Adapter::beginCtlrPropUpdate() { return adpDataPtr_->beginCtlrPropUpdate(); }

int Adapter::endCtlrPropUpdate() { return adpDataPtr_->endCtlrPropUpdate(); }

int Adapter::setRestoreHotSpareOnInsertState(U8 a0) { return adpDataPtr_->setRestoreHotSpareOnInsertState(a0); }

int Adapter::setOnlineCtrlResetState(U8 a0) { return adpDataPtr_->setOnlineCtrlResetState(a0); }

int Adapter::setBootWithPinnedCacheState(U8 a0) { return adpDataPtr_->setBootWithPinnedCacheState(a0); }

int Adapter::setExposeEnclDevicesState(U8* a0) { return adpDataPtr_->setExposeEnclDevicesState(a0); }

int Adapter::getbiosStatus(U8* a0) { return adpDataPtr_->getbiosStatus(a0); }

int Adapter::setbiosStatus(U8 a0) { return adpDataPtr_->setbiosStatus(a0); }

int Adapter::getbiosSOEStatus(U8* a0) { return adpDataPtr_->getbiosSOEStatus(a0); }

int Adapter::setbiosSOEStatus(U8 a0) { return adpDataPtr_->setbiosSOEStatus(a0); }

int Adapter::setBootVd(VirtualDisk* a0) { return adpDataPtr_->setBootVd(a0); }

int Adapter::setBootVd(PhysicalDevice* a0) { return adpDataPtr_->setBootVd(a0); }

int Adapter::unsetBootVd(VirtualDisk* a0) { return adpDataPtr_->unsetBootVd(a0); }

int Adapter::unsetBootVd(PhysicalDevice* a0) { return adpDataPtr_->unsetBootVd(a0); }

int Adapter::getBootVdId(VdId** a0) { return adpDataPtr_->getBootVdId(a0); }

int Adapter::getBootPdDevId(U16* a0) { return adpDataPtr_->getBootPdDevId(a0); }

int Adapter::getFwVersion(string& a0) { return adpDataPtr_->getFwVersion(a0); }

int Adapter::getBIOSVersion(string& a0) { return adpDataPtr_->getBIOSVersion(a0); }

int Adapter::getProductName(string& a0) { return adpDataPtr_->getProductName(a0); }

int Adapter::getPackageVersion(string& a0) { return adpDataPtr_->getPackageVersion(a0); }

int Adapter::getBootBlkVersion(string& a0) { return adpDataPtr_->getBootBlkVersion(a0); }

int Adapter::beginBIOSDataUpdate() { return adpDataPtr_->beginBIOSDataUpdate(); }

int Adapter::endBIOSDataUpdate() { return adpDataPtr_->endBIOSDataUpdate(); }

int Adapter::setfactoryDefaults() { return adpDataPtr_->setfactoryDefaults(); }

int Adapter::flushCache() { return adpDataPtr_->flushCache(); }

int Adapter::clearEventLog() { return adpDataPtr_->clearEventLog(); }

int Adapter::getEventLogInfo(_EVT_LOG_INFO** a0) { return adpDataPtr_->getEventLogInfo(a0); }

int Adapter::getEventCnt(U32* a0, U32 a1, U32 a2) { return adpDataPtr_->getEventCnt(a0, a1, a2); }

int Adapter::getEventList(U32 a0, char* a1, U32 a2, U32 a3) { return adpDataPtr_->getEventList(a0, a1, a2, a3); }

int Adapter::startPr() { return adpDataPtr_->startPr(); }

int Adapter::stopPr() { return adpDataPtr_->stopPr(); }

int Adapter::setPrMode(U8 a0) { return adpDataPtr_->setPrMode(a0); }

int Adapter::setSSDPrStatus(U8 a0) { return adpDataPtr_->setSSDPrStatus(a0); }

U8 Adapter::getPrMode() { return adpDataPtr_->getPrMode(); }
int Adapter::readPrMode(U8* a0) { return adpDataPtr_->readPrMode(a0); }

int Adapter::setPrExecDelay(U32 a0) { return adpDataPtr_->setPrExecDelay(a0); }

U32 Adapter::getPrExecDelay() { return adpDataPtr_->getPrExecDelay(); }

U8 Adapter::getPrState() { return adpDataPtr_->getPrState(); }

U32 Adapter::getPrNumIteration() { return adpDataPtr_->getPrNumIteration(); }

U8 Adapter::getPrNumPdComplete() { return adpDataPtr_->getPrNumPdComplete(); }

int Adapter::getSSDPrStatus(U8* a0) { return adpDataPtr_->getSSDPrStatus(a0); }

int Adapter::setPrStartTime(const tm* a0) { return adpDataPtr_->setPrStartTime(a0); }

int Adapter::setMaxConcurrentPD(U8 a0) { return adpDataPtr_->setMaxConcurrentPD(a0); }

bool Adapter::ccSchedSupported() { return adpDataPtr_->ccSchedSupported(); }

int Adapter::setCcSchedMode(U8 a0, const ArrayList<U16>* a1, const tm* a2, U32 a3) {
    return adpDataPtr_->setCcSchedMode(a0, a1, a2, a3);
}

int Adapter::setCcScStartTime(const tm* a0) { return adpDataPtr_->setCcScStartTime(a0); }

int Adapter::setCcScExecDelay(U32 a0) { return adpDataPtr_->setCcScExecDelay(a0); }

int Adapter::getCcSchedMode(U8* a0) { return adpDataPtr_->getCcSchedMode(a0); }

int Adapter::getCcSchedExecDelay(U32* a0) { return adpDataPtr_->getCcSchedExecDelay(a0); }

int Adapter::getCcSchedStartTime(tm* a0) { return adpDataPtr_->getCcSchedStartTime(a0); }

int Adapter::getCcSchedState(U8* a0) { return adpDataPtr_->getCcSchedState(a0); }

int Adapter::getCcSchedNumIteration(U32* a0) { return adpDataPtr_->getCcSchedNumIteration(a0); }

int Adapter::getCcSchedNumLdDone(U8* a0) { return adpDataPtr_->getCcSchedNumLdDone(a0); }

int Adapter::getCcSchedExcludedLdList(ArrayList<U16>* a0) { return adpDataPtr_->getCcSchedExcludedLdList(a0); }

int Adapter::startDiag(U32 a0) { return adpDataPtr_->startDiag(a0); }

int Adapter::adpBBUTest() { return adpDataPtr_->adpBBUTest(); }

int Adapter::isAllowHDDSSDMix(bool* a0) { return adpDataPtr_->isAllowHDDSSDMix(a0); }

int Adapter::isAllowSSDMixInLd(bool* a0) { return adpDataPtr_->isAllowSSDMixInLd(a0); }

int Adapter::isGen2Card(bool* a0) { return adpDataPtr_->isGen2Card(a0); }

int Adapter::isAllowMixInLd(bool* a0) { return adpDataPtr_->isAllowMixInLd(a0); }

int Adapter::isSRL03Supported(bool* a0) { return adpDataPtr_->isSRL03Supported(a0); }

int Adapter::isPRL11Supported(bool* a0) { return adpDataPtr_->isPRL11Supported(a0); }

int Adapter::isSlicingSupportedWithSpanning(bool* a0) { return adpDataPtr_->isSlicingSupportedWithSpanning(a0); }

int Adapter::isDskCachePlChnglb(bool* a0) { return adpDataPtr_->isDskCachePlChnglb(a0); }

int Adapter::getDefaultWrPolicy(U8* a0) { return adpDataPtr_->getDefaultWrPolicy(a0); }

int Adapter::getDefaultRdPolicy(U8* a0) { return adpDataPtr_->getDefaultRdPolicy(a0); }

int Adapter::getDefaultCachePolicy(U8* a0) { return adpDataPtr_->getDefaultCachePolicy(a0); }

int Adapter::getDefaultWriteCacheBadBBU(U8* a0) { return adpDataPtr_->getDefaultWriteCacheBadBBU(a0); }

int Adapter::getDefaultStrpSz(U8* a0) { return adpDataPtr_->getDefaultStrpSz(a0); }

int Adapter::getDiskCertificationPolicy(U8* a0) { return adpDataPtr_->getDiskCertificationPolicy(a0); }

int Adapter::getMinStrpSz(U8* a0) { return adpDataPtr_->getMinStrpSz(a0); }

int Adapter::getMaxStrpSz(U8* a0) { return adpDataPtr_->getMaxStrpSz(a0); }

int Adapter::getDefaultDiskCachePolicy(U8* a0) { return adpDataPtr_->getDefaultDiskCachePolicy(a0); }

int Adapter::getSupportedRaidLevels(ArrayList<U8>** a0) { return adpDataPtr_->getSupportedRaidLevels(a0); }

bool Adapter::isMultiSpanRaidLevel(U8 a0) { return adpDataPtr_->isMultiSpanRaidLevel(a0); }

int Adapter::getMinPdPerSpan(U8* a0, U8 a1) { return adpDataPtr_->getMinPdPerSpan(a0, a1); }

int Adapter::getMaxPdPerSpan(U8* a0, U8 a1) { return adpDataPtr_->getMaxPdPerSpan(a0, a1); }

int Adapter::getMinSpanCount(U8* a0, U8 a1) { return adpDataPtr_->getMinSpanCount(a0, a1); }

int Adapter::getMaxSpanCount(U8* a0, U8 a1) { return adpDataPtr_->getMaxSpanCount(a0, a1); }

int Adapter::getValidStrpSzLst(ArrayList<U8>** a0) { return adpDataPtr_->getValidStrpSzLst(a0); }

int Adapter::getValidWrPolicyLst(ArrayList<U8>** a0) { return adpDataPtr_->getValidWrPolicyLst(a0); }

int Adapter::getValidRdPolicyLst(ArrayList<U8>** a0) { return adpDataPtr_->getValidRdPolicyLst(a0); }

int Adapter::getValidCachePolicy(ArrayList<U8>** a0) { return adpDataPtr_->getValidCachePolicy(a0); }

int Adapter::getMaxAllowedVd(U8* a0) { return adpDataPtr_->getMaxAllowedVd(a0); }

int Adapter::getOem(int* a0) { return adpDataPtr_->getOem(a0); }

int Adapter::moreThan8Phys(bool* a0) { return adpDataPtr_->moreThan8Phys(a0); }

int Adapter::adpShutDown(bool a0) { return adpDataPtr_->adpShutDown(a0); }

int Adapter::adpRestart(bool a0) { return adpDataPtr_->adpRestart(a0); }

int Adapter::doesFWSupportAllowedOpValdation(bool* a0) { return adpDataPtr_->doesFWSupportAllowedOpValdation(a0); }

int Adapter::isClearConfigAllowed(bool* a0) { return adpDataPtr_->isClearConfigAllowed(a0); }

int Adapter::isAddConfigAllowed(bool* a0) { return adpDataPtr_->isAddConfigAllowed(a0); }

int Adapter::isAlarmPresent(bool* a0) { return adpDataPtr_->isAlarmPresent(a0); }

int Adapter::isMemoryPresent(bool* a0) { return adpDataPtr_->isMemoryPresent(a0); }

int Adapter::isNewFrnCfgAPISupported(bool* a0) { return adpDataPtr_->isNewFrnCfgAPISupported(a0); }

int Adapter::isEnclEnumSupported(bool* a0) { return adpDataPtr_->isEnclEnumSupported(a0); }

int Adapter::isEnclPartnerDevIdSupported(bool* a0) { return adpDataPtr_->isEnclPartnerDevIdSupported(a0); }

int Adapter::getMuxCount(U8* a0) { return adpDataPtr_->getMuxCount(a0); }

int Adapter::getMuxMode(U8* a0, U8 a1) { return adpDataPtr_->getMuxMode(a0, a1); }

int Adapter::setMuxMode(U8 a0, U8 a1) { return adpDataPtr_->setMuxMode(a0, a1); }

int Adapter::beginMuxModeUpdate() { return adpDataPtr_->beginMuxModeUpdate(); }

int Adapter::endMuxModeUpdate() { return adpDataPtr_->endMuxModeUpdate(); }

int Adapter::getConnectorCount(U8* a0) { return adpDataPtr_->getConnectorCount(a0); }

int Adapter::getConnectorLocation(U8 a0, U8* a1) { return adpDataPtr_->getConnectorLocation(a0, a1); }

int Adapter::getConnectorName(U8 a0, string** a1) { return adpDataPtr_->getConnectorName(a0, a1); }

int Adapter::doesAppNeedToBeUpdated(bool* a0, U16* a1, U16* a2) {
    return adpDataPtr_->doesAppNeedToBeUpdated(a0, a1, a2);
}

int Adapter::doesFwNeedToBeUpdated(bool* a0, U16* a1, U16* a2) {
    return adpDataPtr_->doesFwNeedToBeUpdated(a0, a1, a2);
}

int Adapter::getPhyCount(U32* a0) { return adpDataPtr_->getPhyCount(a0); }

int Adapter::getConfigPageInfo(U32 a0, _CONFIG_PAGE_SAS_PHY_1* a1) { return adpDataPtr_->getConfigPageInfo(a0, a1); }

int Adapter::getConfigPageInfoCMI2(U32 a0, _CMI2_CONFIG_PAGE_SAS_PHY_1* a1) {
    return adpDataPtr_->getConfigPageInfoCMI2(a0, a1);
}

int Adapter::getConfigPageGeneric(U32 a0, U32 a1, U32 a2, U32 a3, bool a4, U8** a5, int* a6) {
    return adpDataPtr_->getConfigPageGeneric(a0, a1, a2, a3, a4, a5, a6);
}

int Adapter::readManufacturingPage(U32 a0, U32 a1, U32 a2, U32 a3, bool a4, U8** a5, int* a6) {
    return adpDataPtr_->readManufacturingPage(a0, a1, a2, a3, a4, a5, a6);
}

int Adapter::writeManufacturingPage(U32 a0, U32 a1, U32 a2, U32 a3, bool a4, U8** a5, int* a6) {
    return adpDataPtr_->writeManufacturingPage(a0, a1, a2, a3, a4, a5, a6);
}

int Adapter::getPhyConnection(U8* a0, U8 a1) { return adpDataPtr_->getPhyConnection(a0, a1); }

int Adapter::isPhyDisable(int a0, bool* a1) { return adpDataPtr_->isPhyDisable(a0, a1); }

int Adapter::getMaxLdPerArray(U8* a0) { return adpDataPtr_->getMaxLdPerArray(a0); }

int Adapter::getPartitionsInDDF(U8* a0) { return adpDataPtr_->getPartitionsInDDF(a0); }

int Adapter::destroyLockKey() { return adpDataPtr_->destroyLockKey(); }

int Adapter::isLockKeyAssigned(bool* a0) { return adpDataPtr_->isLockKeyAssigned(a0); }

int Adapter::isLockKeyFailed(bool* a0) { return adpDataPtr_->isLockKeyFailed(a0); }

int Adapter::isSecurityEnabled(bool* a0) { return adpDataPtr_->isSecurityEnabled(a0); }

int Adapter::isOCEwithNoDriveAdditionSupported(bool* a0) { return adpDataPtr_->isOCEwithNoDriveAdditionSupported(a0); }

int Adapter::createLockKey(string& a0, string& a1, string& a2, int a3) {
    return adpDataPtr_->createLockKey(a0, a1, a2, a3);
}

int Adapter::rekeyLock(string& a0) { return adpDataPtr_->rekeyLock(a0); }

int Adapter::lockKeyFromEscrow(string& a0) { return adpDataPtr_->lockKeyFromEscrow(a0); }

int Adapter::verifyLockKey(string& a0, int a1) { return adpDataPtr_->verifyLockKey(a0, a1); }

int Adapter::isPowerStateSupported(bool* a0) { return adpDataPtr_->isPowerStateSupported(a0); }

int Adapter::isSpinUprequiredForCfg(bool* a0) { return adpDataPtr_->isSpinUprequiredForCfg(a0); }

int Adapter::isPassPhraseError(bool* a0) { return adpDataPtr_->isPassPhraseError(a0); }

int Adapter::getSuggestedSecurityKey(string& a0) { return adpDataPtr_->getSuggestedSecurityKey(a0); }

int Adapter::getPreservedCacheVDBits(U64* a0) { return adpDataPtr_->getPreservedCacheVDBits(a0); }

int Adapter::clearPreservedCacheData(U8 a0) { return adpDataPtr_->clearPreservedCacheData(a0); }

int Adapter::isBBMSupported(bool* a0) { return adpDataPtr_->isBBMSupported(a0); }

int Adapter::isTreatR1EAsR10(bool* a0) { return adpDataPtr_->isTreatR1EAsR10(a0); }

int Adapter::isAutoSnapshotSupported(bool* a0) { return adpDataPtr_->isAutoSnapshotSupported(a0); }

int Adapter::setAutoSnapshotSupport(bool a0) { return adpDataPtr_->setAutoSnapshotSupport(a0); }

int Adapter::isAutoDeleteLastSnapshotSupported(bool* a0) { return adpDataPtr_->isAutoDeleteLastSnapshotSupported(a0); }

int Adapter::setAutoDeleteLastSnapshotSupport(bool a0) { return adpDataPtr_->setAutoDeleteLastSnapshotSupport(a0); }

int Adapter::getDefaultSnapshotSpace(U8* a0) { return adpDataPtr_->getDefaultSnapshotSpace(a0); }

int Adapter::getDefaultViewSpace(U8* a0) { return adpDataPtr_->getDefaultViewSpace(a0); }

int Adapter::getAutoSnapshotSpace(U8* a0) { return adpDataPtr_->getAutoSnapshotSpace(a0); }

int Adapter::setDefaultSnapshotSpace(U8 a0) { return adpDataPtr_->setDefaultSnapshotSpace(a0); }

int Adapter::setDefaultViewSpace(U8 a0) { return adpDataPtr_->setDefaultViewSpace(a0); }

int Adapter::setAutoSnapshotSpace(U8 a0) { return adpDataPtr_->setAutoSnapshotSpace(a0); }

int Adapter::isSnapshotSupported(U8* a0) { return adpDataPtr_->isSnapshotSupported(a0); }

int Adapter::isSSCSupported(U8* a0) { return adpDataPtr_->isSSCSupported(a0); }

int Adapter::getSnapshotState(U32* a0) { return adpDataPtr_->getSnapshotState(a0); }

int Adapter::isEKMSupported(bool* a0) { return adpDataPtr_->isEKMSupported(a0); }

int Adapter::getbiosEKMStatus(U8* a0) { return adpDataPtr_->getbiosEKMStatus(a0); }

int Adapter::islockKeyRebootRequired(bool* a0) { return adpDataPtr_->islockKeyRebootRequired(a0); }

int Adapter::createLockKeyUseEKMS(int a0) { return adpDataPtr_->createLockKeyUseEKMS(a0); }

int Adapter::RekeyLockKeyinEKMS() { return adpDataPtr_->RekeyLockKeyinEKMS(); }

int Adapter::getlockKeyBinding(U8* a0) { return adpDataPtr_->getlockKeyBinding(a0); }

int Adapter::startAEC(U32 a0) { return adpDataPtr_->startAEC(a0); }

int Adapter::stopAEC() { return adpDataPtr_->stopAEC(); }

int Adapter::disableAEC() { return adpDataPtr_->disableAEC(); }

int Adapter::setAECCaptureMode(U8 a0) { return adpDataPtr_->setAECCaptureMode(a0); }

int Adapter::getAEC(U8* a0, U8 a1, U32* a2) { return adpDataPtr_->getAEC(a0, a1, a2); }

int Adapter::showAECSettings(_CV_AEC_SETTINGS* a0) { return adpDataPtr_->showAECSettings(a0); }

int Adapter::filterAECMask(U32 a0, U8 a1) { return adpDataPtr_->filterAECMask(a0, a1); }

int Adapter::getPreventPIImport(U8* a0) { return adpDataPtr_->getPreventPIImport(a0); }

int Adapter::setPreventPIImport(U8* a0) { return adpDataPtr_->setPreventPIImport(a0); }

int Adapter::getPreventEnablePI(U8* a0) { return adpDataPtr_->getPreventEnablePI(a0); }

int Adapter::setPreventEnablePI(U8* a0) { return adpDataPtr_->setPreventEnablePI(a0); }

int Adapter::isPISupported(U8* a0) { return adpDataPtr_->isPISupported(a0); }

int Adapter::getUseGlobalSparesForEmergency(U8* a0) { return adpDataPtr_->getUseGlobalSparesForEmergency(a0); }

int Adapter::getUseUnconfGoodForEmergency(U8* a0) { return adpDataPtr_->getUseUnconfGoodForEmergency(a0); }

int Adapter::getUseEmergencySparesForSMARTer(U8* a0) { return adpDataPtr_->getUseEmergencySparesForSMARTer(a0); }

int Adapter::setUseGlobalSparesForEmergency(U8* a0) { return adpDataPtr_->setUseGlobalSparesForEmergency(a0); }

int Adapter::setUseUnconfGoodForEmergency(U8* a0) { return adpDataPtr_->setUseUnconfGoodForEmergency(a0); }

int Adapter::setUseEmergencySparesForSMARTer(U8* a0) { return adpDataPtr_->setUseEmergencySparesForSMARTer(a0); }

int Adapter::clearAECMask(U32 a0, U8 a1) { return adpDataPtr_->clearAECMask(a0, a1); }

int Adapter::isDiskActivityUsedForLocate(U8* a0) { return adpDataPtr_->isDiskActivityUsedForLocate(a0); }

int Adapter::setUseDiskActivityForLocate(U8 a0) { return adpDataPtr_->setUseDiskActivityForLocate(a0); }

int Adapter::isBreakMirrorSupported(U8* a0) { return adpDataPtr_->isBreakMirrorSupported(a0); }

int Adapter::isPDTempSupported(U8* a0) { return adpDataPtr_->isPDTempSupported(a0); }

int Adapter::getDefaultLDPSPolicy(U8* a0) { return adpDataPtr_->getDefaultLDPSPolicy(a0); }

int Adapter::getDisableLDPSInterval(U8* a0) { return adpDataPtr_->getDisableLDPSInterval(a0); }

int Adapter::getDisableLdPsTime(U16* a0) { return adpDataPtr_->getDisableLdPsTime(a0); }

int Adapter::getSpinUpEncDrvCnt(U8* a0) { return adpDataPtr_->getSpinUpEncDrvCnt(a0); }

int Adapter::getSpinUpEncDelay(U8* a0) { return adpDataPtr_->getSpinUpEncDelay(a0); }

int Adapter::getSupportPSMaxWithCache(U8* a0) { return adpDataPtr_->getSupportPSMaxWithCache(a0); }

int Adapter::setDefaultLDPSPolicy(U8 a0) { return adpDataPtr_->setDefaultLDPSPolicy(a0); }

int Adapter::setDisableLDPSInterval(U8 a0) { return adpDataPtr_->setDisableLDPSInterval(a0); }

int Adapter::setDisableLdPsTime(U16 a0) { return adpDataPtr_->setDisableLdPsTime(a0); }

int Adapter::setSpinUpEncDrvCnt(U8 a0) { return adpDataPtr_->setSpinUpEncDrvCnt(a0); }

int Adapter::setSpinUpEncDelay(U8 a0) { return adpDataPtr_->setSpinUpEncDelay(a0); }

int Adapter::isPsSupportedOnVDs(U8* a0) { return adpDataPtr_->isPsSupportedOnVDs(a0); }

int Adapter::isJoinMirrorSupported(U8* a0) { return adpDataPtr_->isJoinMirrorSupported(a0); }

int Adapter::istempSensorCtrlSpt(U8* a0, U8* a1) { return adpDataPtr_->istempSensorCtrlSpt(a0, a1); }

int Adapter::istempSensorRocSpt(U8* a0, U8* a1) { return adpDataPtr_->istempSensorRocSpt(a0, a1); }

int Adapter::isBlockSSDWriteCacheChange(bool* a0) { return adpDataPtr_->isBlockSSDWriteCacheChange(a0); }

int Adapter::isSuspendResumeBGOpsSupported(bool& a0) { return adpDataPtr_->isSuspendResumeBGOpsSupported(a0); }

int Adapter::suspendPr() { return adpDataPtr_->suspendPr(); }

int Adapter::resumePr() { return adpDataPtr_->resumePr(); }

int Adapter::isSupportEmergencySpares(bool* a0) { return adpDataPtr_->isSupportEmergencySpares(a0); }

int Adapter::isSupportEmulatedDrives(bool* a0) { return adpDataPtr_->isSupportEmulatedDrives(a0); }

int Adapter::getPerfMode(U8* a0) { return adpDataPtr_->getPerfMode(a0); }

int Adapter::setPerfMode(U8 a0) { return adpDataPtr_->setPerfMode(a0); }

int Adapter::getPerfTunerValue(U8 a0, U8* a1, U8* a2) { return adpDataPtr_->getPerfTunerValue(a0, a1, a2); }

int Adapter::setPerfTunerValue(U8 a0, U8 a1, U8 a2) { return adpDataPtr_->setPerfTunerValue(a0, a1, a2); }

int Adapter::getSscdTargetIds(_CV_LD_TARGETID_LIST** a0, U8 a1) { return adpDataPtr_->getSscdTargetIds(a0, a1); }

int Adapter::setSscdTargetIds(_CV_LD_TARGETID_LIST* a0) { return adpDataPtr_->setSscdTargetIds(a0); }

int Adapter::getForceSGPIO(U8* a0) { return adpDataPtr_->getForceSGPIO(a0); }

int Adapter::setForceSGPIO(U8* a0) { return adpDataPtr_->setForceSGPIO(a0); }

int Adapter::getMaxConfigurableSSCSize(U16* a0) { return adpDataPtr_->getMaxConfigurableSSCSize(a0); }

int Adapter::getCurrentSSCSize(U16* a0) { return adpDataPtr_->getCurrentSSCSize(a0); }

int Adapter::isSSDQuicktierEnabled(bool* a0) { return adpDataPtr_->isSSDQuicktierEnabled(a0); }

int Adapter::isSSCPolicyWB(bool* a0) { return adpDataPtr_->isSSCPolicyWB(a0); }

int Adapter::isSSCWriteBackEnabled(bool* a0) { return adpDataPtr_->isSSCWriteBackEnabled(a0); }

int Adapter::isSSCSupportRaid5(bool* a0) { return adpDataPtr_->isSSCSupportRaid5(a0); }

int Adapter::isSSCSupportRaid1E(bool* a0) { return adpDataPtr_->isSSCSupportRaid1E(a0); }

int Adapter::isManualSSCAssociation(bool* a0) { return adpDataPtr_->isManualSSCAssociation(a0); }

int Adapter::getMaxConfigurablePDs(U16* a0) { return adpDataPtr_->getMaxConfigurablePDs(a0); }

bool Adapter::isSupportRealTimeScheduler() { return adpDataPtr_->isSupportRealTimeScheduler(); }

int Adapter::downgrade() { return adpDataPtr_->downgrade(); }

bool Adapter::isBatteryHWPresent() { return adpDataPtr_->isBatteryHWPresent(); }
