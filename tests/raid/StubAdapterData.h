#ifndef STUBADAPTERDATA_H
#define STUBADAPTERDATA_H

// Test double: every operation fails (-1, false or 0) until a test
// double derived from it answers.

#include "AdapterData.h"

class StubAdapterData : public AdapterData {
public:
    StubAdapterData() : AdapterData(nullptr, nullptr) {}
    string toString() override { return string(""); }
    int getRebuildRate(U8*) override { return -1; }
    int getseqNum(U16*) override { return -1; }
    int getpredFailPollInterval(U16*) override { return -1; }
    int getintThrottleCount(U16*) override { return -1; }
    int getintThrottleTimeUs(U16*) override { return -1; }
    int getpatrolReadRate(U8*) override { return -1; }
    int getbgiRate(U8*) override { return -1; }
    int getccRate(U8*) override { return -1; }
    int getreconRate(U8*) override { return -1; }
    int getcacheFlushInterval(U8*) override { return -1; }
    int getspinupDriveCount(U8*) override { return -1; }
    int getspinupDelay(U8*) override { return -1; }
    int getclusterState(U8*) override { return -1; }
    int getcoercionMode(U8*) override { return -1; }
    int getalarmState(U8*) override { return -1; }
    int getautoRbldState(U8*) override { return -1; }
    int getBatteryWarningState(U8*) override { return -1; }
    int getEccBucketSize(U8*) override { return -1; }
    int getEccBucketLeakRate(U16*) override { return -1; }
    int getEccBucketCount(U16*) override { return -1; }
    int getAbortCCOnError(U8*) override { return -1; }
    int getautoDetectBackPlaneState(U8*) override { return -1; }
    int getCopyBackState(U32*) override { return -1; }
    int getJBODState(U32*) override { return -1; }
    int getCacheBypassState(U32*) override { return -1; }
    int getSMARTCopyBackState(U32*) override { return -1; }
    int getSSDSMARTCopyBackState(U32*) override { return -1; }
    int getEnableSpinDnUnconfState(U32*) override { return -1; }
    int getDisableSpinDnHSState(U32*) override { return -1; }
    int getSpinDownTime(U16*) override { return -1; }
    int getddfSize(U16*) override { return -1; }
    int getLoadBalanceState(U32*) override { return -1; }
    int getUseFDEOnlyEncrypt(U32*) override { return -1; }
    int isPowerSavingsSupported(U8*) override { return -1; }
    int getKeyID(string&) override { return -1; }
    int getNCQState(U32*) override { return -1; }
    int getMaintPDFailHistState(U8*) override { return -1; }
    int getSSDPatrolReadState(U8*) override { return -1; }
    int getRevertibleHotSparesState(U16*) override { return -1; }
    int getAutoEnhancedImportState(U32*) override { return -1; }
    int getPrCorrectUncfgdAreas(U32*) override { return -1; }
    int getRestoreHotSpareOnInsertState(U8*) override { return -1; }
    int getOnlineCtrlResetState(U8*) override { return -1; }
    int getBootWithPinnedCacheState(U8*) override { return -1; }
    int getExposeEnclDevicesState(U8*) override { return -1; }
    int getSecurityKeyPerPD(U32*) override { return -1; }
    int getSecureAllPDs(U32*) override { return -1; }
    int getDPMCfg(U8*, _CV_DPM_CFG*) override { return -1; }
    int setDPMState(U8, U8) override { return -1; }
    int setRebuildRate(U8*) override { return -1; }
    int setseqNum(U16*) override { return -1; }
    int setpredFailPollInterval(U16*) override { return -1; }
    int setintThrottleCount(U16*) override { return -1; }
    int setintThrottleTimeUs(U16*) override { return -1; }
    int setpatrolReadRate(U8*) override { return -1; }
    int setbgiRate(U8*) override { return -1; }
    int setccRate(U8*) override { return -1; }
    int setreconRate(U8*) override { return -1; }
    int setcacheFlushInterval(U8*) override { return -1; }
    int setspinupDriveCount(U8*) override { return -1; }
    int setspinupDelay(U8*) override { return -1; }
    int setclusterState(U8) override { return -1; }
    int setcoercionMode(U8*) override { return -1; }
    int setalarmState(U8) override { return -1; }
    int setautoRbldState(U8*) override { return -1; }
    int setBatteryWarningState(U8) override { return -1; }
    int setEccBucketSize(U8) override { return -1; }
    int setEccBucketLeakRate(U16) override { return -1; }
    int setAbortCCOnError(U8) override { return -1; }
    int setautoDetectBackPlaneState(U8*) override { return -1; }
    int setCopyBackState(U32*) override { return -1; }
    int setJBODState(U32*) override { return -1; }
    int setCacheBypassState(U32*) override { return -1; }
    int setSMARTCopyBackState(U32*) override { return -1; }
    int setSSDSMARTCopyBackState(U32*) override { return -1; }
    int setEnableSpinDnUnconfState(U32) override { return -1; }
    int setDisableSpinDnHSState(U32) override { return -1; }
    int setSpinDownTime(U16) override { return -1; }
    int setLoadBalanceState(U32*) override { return -1; }
    int setUseFDEOnlyEncrypt(U32*) override { return -1; }
    int setKeyID(string&) override { return -1; }
    int setNCQState(U32) override { return -1; }
    int setMaintPDFailHistState(U8*) override { return -1; }
    int setSSDPatrolReadState(U8) override { return -1; }
    int setAutoEnhancedImportState(U32) override { return -1; }
    int setPrCorrectUncfgdAreas(U32*) override { return -1; }
    int setSecurityKeyPerPD(U32*) override { return -1; }
    int setSecureAllPDs(U32*) override { return -1; }
    int beginCtlrPropUpdate() override { return -1; }
    int endCtlrPropUpdate() override { return -1; }
    int setRestoreHotSpareOnInsertState(U8) override { return -1; }
    int setOnlineCtrlResetState(U8) override { return -1; }
    int setBootWithPinnedCacheState(U8) override { return -1; }
    int setExposeEnclDevicesState(U8*) override { return -1; }
    int getbiosStatus(U8*) override { return -1; }
    int setbiosStatus(U8) override { return -1; }
    int getbiosSOEStatus(U8*) override { return -1; }
    int setbiosSOEStatus(U8) override { return -1; }
    int setBootVd(VirtualDisk*) override { return -1; }
    int setBootVd(PhysicalDevice*) override { return -1; }
    int unsetBootVd(VirtualDisk*) override { return -1; }
    int unsetBootVd(PhysicalDevice*) override { return -1; }
    int getBootVdId(VdId**) override { return -1; }
    int getBootPdDevId(U16*) override { return -1; }
    int getFwVersion(string&) override { return -1; }
    int getBIOSVersion(string&) override { return -1; }
    int getProductName(string&) override { return -1; }
    int getPackageVersion(string&) override { return -1; }
    int getBootBlkVersion(string&) override { return -1; }
    int beginBIOSDataUpdate() override { return -1; }
    int endBIOSDataUpdate() override { return -1; }
    int setfactoryDefaults() override { return -1; }
    int flushCache() override { return -1; }
    int clearEventLog() override { return -1; }
    int getEventLogInfo(_EVT_LOG_INFO**) override { return -1; }
    int getEventCnt(U32*, U32, U32) override { return -1; }
    int getEventList(U32, char*, U32, U32) override { return -1; }
    int startPr() override { return -1; }
    int stopPr() override { return -1; }
    int setPrMode(U8) override { return -1; }
    int setSSDPrStatus(U8) override { return -1; }
    U8 getPrMode() override { return 0; }
    int readPrMode(U8*) override { return -1; }
    int setPrExecDelay(U32) override { return -1; }
    U32 getPrExecDelay() override { return 0; }
    U8 getPrState() override { return 0; }
    U32 getPrNumIteration() override { return 0; }
    U8 getPrNumPdComplete() override { return 0; }
    int getSSDPrStatus(U8*) override { return -1; }
    int setPrStartTime(const tm*) override { return -1; }
    int setMaxConcurrentPD(U8) override { return -1; }
    bool ccSchedSupported() override { return false; }
    int setCcSchedMode(U8, const ArrayList<U16>*, const tm*, U32) override { return -1; }
    int setCcScStartTime(const tm*) override { return -1; }
    int setCcScExecDelay(U32) override { return -1; }
    int getCcSchedMode(U8*) override { return -1; }
    int getCcSchedExecDelay(U32*) override { return -1; }
    int getCcSchedStartTime(tm*) override { return -1; }
    int getCcSchedState(U8*) override { return -1; }
    int getCcSchedNumIteration(U32*) override { return -1; }
    int getCcSchedNumLdDone(U8*) override { return -1; }
    int getCcSchedExcludedLdList(ArrayList<U16>*) override { return -1; }
    int startDiag(U32) override { return -1; }
    int adpBBUTest() override { return -1; }
    int isAllowHDDSSDMix(bool*) override { return -1; }
    int isAllowSSDMixInLd(bool*) override { return -1; }
    int isGen2Card(bool*) override { return -1; }
    int isAllowMixInLd(bool*) override { return -1; }
    int isSRL03Supported(bool*) override { return -1; }
    int isPRL11Supported(bool*) override { return -1; }
    int isSlicingSupportedWithSpanning(bool*) override { return -1; }
    int isDskCachePlChnglb(bool*) override { return -1; }
    int getDefaultWrPolicy(U8*) override { return -1; }
    int getDefaultRdPolicy(U8*) override { return -1; }
    int getDefaultCachePolicy(U8*) override { return -1; }
    int getDefaultWriteCacheBadBBU(U8*) override { return -1; }
    int getDefaultStrpSz(U8*) override { return -1; }
    int getDiskCertificationPolicy(U8*) override { return -1; }
    int getMinStrpSz(U8*) override { return -1; }
    int getMaxStrpSz(U8*) override { return -1; }
    int getDefaultDiskCachePolicy(U8*) override { return -1; }
    int getSupportedRaidLevels(ArrayList<U8>**) override { return -1; }
    bool isMultiSpanRaidLevel(U8) override { return false; }
    int getMinPdPerSpan(U8*, U8) override { return -1; }
    int getMaxPdPerSpan(U8*, U8) override { return -1; }
    int getMinSpanCount(U8*, U8) override { return -1; }
    int getMaxSpanCount(U8*, U8) override { return -1; }
    int getValidStrpSzLst(ArrayList<U8>**) override { return -1; }
    int getValidWrPolicyLst(ArrayList<U8>**) override { return -1; }
    int getValidRdPolicyLst(ArrayList<U8>**) override { return -1; }
    int getValidCachePolicy(ArrayList<U8>**) override { return -1; }
    int getMaxAllowedVd(U8*) override { return -1; }
    int getOem(int*) override { return -1; }
    int moreThan8Phys(bool*) override { return -1; }
    int adpShutDown(bool) override { return -1; }
    int adpRestart(bool) override { return -1; }
    int doesFWSupportAllowedOpValdation(bool*) override { return -1; }
    int isClearConfigAllowed(bool*) override { return -1; }
    int isAddConfigAllowed(bool*) override { return -1; }
    int isAlarmPresent(bool*) override { return -1; }
    int isMemoryPresent(bool*) override { return -1; }
    int isNewFrnCfgAPISupported(bool*) override { return -1; }
    int isEnclEnumSupported(bool*) override { return -1; }
    int isEnclPartnerDevIdSupported(bool*) override { return -1; }
    int getMuxCount(U8*) override { return -1; }
    int getMuxMode(U8*, U8) override { return -1; }
    int setMuxMode(U8, U8) override { return -1; }
    int beginMuxModeUpdate() override { return -1; }
    int endMuxModeUpdate() override { return -1; }
    int getConnectorCount(U8*) override { return -1; }
    int getConnectorLocation(U8, U8*) override { return -1; }
    int getConnectorName(U8, string**) override { return -1; }
    int doesAppNeedToBeUpdated(bool*, U16*, U16*) override { return -1; }
    int doesFwNeedToBeUpdated(bool*, U16*, U16*) override { return -1; }
    int getPhyCount(U32*) override { return -1; }
    int getConfigPageInfo(U32, _CONFIG_PAGE_SAS_PHY_1*) override { return -1; }
    int getConfigPageInfoCMI2(U32, _CMI2_CONFIG_PAGE_SAS_PHY_1*) override { return -1; }
    int getConfigPageGeneric(U32, U32, U32, U32, bool, U8**, int*) override { return -1; }
    int readManufacturingPage(U32, U32, U32, U32, bool, U8**, int*) override { return -1; }
    int writeManufacturingPage(U32, U32, U32, U32, bool, U8**, int*) override { return -1; }
    int getPhyConnection(U8*, U8) override { return -1; }
    int isPhyDisable(int, bool*) override { return -1; }
    int getMaxLdPerArray(U8*) override { return -1; }
    int getPartitionsInDDF(U8*) override { return -1; }
    int destroyLockKey() override { return -1; }
    int isLockKeyAssigned(bool*) override { return -1; }
    int isLockKeyFailed(bool*) override { return -1; }
    int isSecurityEnabled(bool*) override { return -1; }
    int isOCEwithNoDriveAdditionSupported(bool*) override { return -1; }
    int createLockKey(string&, string&, string&, int) override { return -1; }
    int rekeyLock(string&) override { return -1; }
    int lockKeyFromEscrow(string&) override { return -1; }
    int verifyLockKey(string&, int) override { return -1; }
    int isPowerStateSupported(bool*) override { return -1; }
    int isSpinUprequiredForCfg(bool*) override { return -1; }
    int isPassPhraseError(bool*) override { return -1; }
    int getSuggestedSecurityKey(string&) override { return -1; }
    int getPreservedCacheVDBits(U64*) override { return -1; }
    int clearPreservedCacheData(U8) override { return -1; }
    int isBBMSupported(bool*) override { return -1; }
    int isTreatR1EAsR10(bool*) override { return -1; }
    int isAutoSnapshotSupported(bool*) override { return -1; }
    int setAutoSnapshotSupport(bool) override { return -1; }
    int isAutoDeleteLastSnapshotSupported(bool*) override { return -1; }
    int setAutoDeleteLastSnapshotSupport(bool) override { return -1; }
    int getDefaultSnapshotSpace(U8*) override { return -1; }
    int getDefaultViewSpace(U8*) override { return -1; }
    int getAutoSnapshotSpace(U8*) override { return -1; }
    int setDefaultSnapshotSpace(U8) override { return -1; }
    int setDefaultViewSpace(U8) override { return -1; }
    int setAutoSnapshotSpace(U8) override { return -1; }
    int isSnapshotSupported(U8*) override { return -1; }
    int isSSCSupported(U8*) override { return -1; }
    int getSnapshotState(U32*) override { return -1; }
    int isEKMSupported(bool*) override { return -1; }
    int getbiosEKMStatus(U8*) override { return -1; }
    int islockKeyRebootRequired(bool*) override { return -1; }
    int createLockKeyUseEKMS(int) override { return -1; }
    int RekeyLockKeyinEKMS() override { return -1; }
    int getlockKeyBinding(U8*) override { return -1; }
    int startAEC(U32) override { return -1; }
    int stopAEC() override { return -1; }
    int disableAEC() override { return -1; }
    int setAECCaptureMode(U8) override { return -1; }
    int getAEC(U8*, U8, U32*) override { return -1; }
    int showAECSettings(_CV_AEC_SETTINGS*) override { return -1; }
    int filterAECMask(U32, U8) override { return -1; }
    int getPreventPIImport(U8*) override { return -1; }
    int setPreventPIImport(U8*) override { return -1; }
    int getPreventEnablePI(U8*) override { return -1; }
    int setPreventEnablePI(U8*) override { return -1; }
    int isPISupported(U8*) override { return -1; }
    int getUseGlobalSparesForEmergency(U8*) override { return -1; }
    int getUseUnconfGoodForEmergency(U8*) override { return -1; }
    int getUseEmergencySparesForSMARTer(U8*) override { return -1; }
    int setUseGlobalSparesForEmergency(U8*) override { return -1; }
    int setUseUnconfGoodForEmergency(U8*) override { return -1; }
    int setUseEmergencySparesForSMARTer(U8*) override { return -1; }
    int clearAECMask(U32, U8) override { return -1; }
    int isDiskActivityUsedForLocate(U8*) override { return -1; }
    int setUseDiskActivityForLocate(U8) override { return -1; }
    int isBreakMirrorSupported(U8*) override { return -1; }
    int isPDTempSupported(U8*) override { return -1; }
    int getDefaultLDPSPolicy(U8*) override { return -1; }
    int getDisableLDPSInterval(U8*) override { return -1; }
    int getDisableLdPsTime(U16*) override { return -1; }
    int getSpinUpEncDrvCnt(U8*) override { return -1; }
    int getSpinUpEncDelay(U8*) override { return -1; }
    int getSupportPSMaxWithCache(U8*) override { return -1; }
    int setDefaultLDPSPolicy(U8) override { return -1; }
    int setDisableLDPSInterval(U8) override { return -1; }
    int setDisableLdPsTime(U16) override { return -1; }
    int setSpinUpEncDrvCnt(U8) override { return -1; }
    int setSpinUpEncDelay(U8) override { return -1; }
    int isPsSupportedOnVDs(U8*) override { return -1; }
    int isJoinMirrorSupported(U8*) override { return -1; }
    int istempSensorCtrlSpt(U8*, U8*) override { return -1; }
    int istempSensorRocSpt(U8*, U8*) override { return -1; }
    int isBlockSSDWriteCacheChange(bool*) override { return -1; }
    int isSuspendResumeBGOpsSupported(bool&) override { return -1; }
    int suspendPr() override { return -1; }
    int resumePr() override { return -1; }
    int isSupportEmergencySpares(bool*) override { return -1; }
    int isSupportEmulatedDrives(bool*) override { return -1; }
    int getPerfMode(U8*) override { return -1; }
    int setPerfMode(U8) override { return -1; }
    int getPerfTunerValue(U8, U8*, U8*) override { return -1; }
    int setPerfTunerValue(U8, U8, U8) override { return -1; }
    int getSscdTargetIds(_CV_LD_TARGETID_LIST**, U8) override { return -1; }
    int setSscdTargetIds(_CV_LD_TARGETID_LIST*) override { return -1; }
    int getForceSGPIO(U8*) override { return -1; }
    int setForceSGPIO(U8*) override { return -1; }
    int getMaxConfigurableSSCSize(U16*) override { return -1; }
    int getCurrentSSCSize(U16*) override { return -1; }
    int isSSCPolicyWB(bool*) override { return -1; }
    int isSSCWriteBackEnabled(bool*) override { return -1; }
    int isSSCSupportRaid5(bool*) override { return -1; }
    int isSSCSupportRaid1E(bool*) override { return -1; }
    int isManualSSCAssociation(bool*) override { return -1; }
    int getMaxConfigurablePDs(U16*) override { return -1; }
    bool isSupportRealTimeScheduler() override { return false; }
    int downgrade() override { return -1; }
    bool isBatteryHWPresent() override { return false; }
};

#endif
