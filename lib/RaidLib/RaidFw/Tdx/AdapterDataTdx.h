// Controller data over the firmware: private copies of the controller
// information, properties, BIOS data and manufacturing defaults, each read
// with one command the first time an operation needs it and kept for the rest
// of the run; the properties and BIOS data are written back whole, once, by
// the end of their update bracket when a setter changed them.
#ifndef ADAPTERDATATDX_H
#define ADAPTERDATATDX_H

#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>

#include "AdapterData.h"
#include "FwCommands.h"
#include "_CV_BIOS_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_MFC_DEFAULTS.h"
#include "_EVT_LOG_INFO.h"

struct _CMI2_CONFIG_PAGE_HEADER;
struct _CV_CC_SCHEDULE_STATUS;
struct _CV_PR_STATUS;

class AdapterDataTdx : public AdapterData {
public:
    // The firmware interface level this program is built for.
    static constexpr std::uint16_t kAppInterfaceLevel = 0;

    AdapterDataTdx(Controller* controller, RaidElementId* id);
    ~AdapterDataTdx() override;

    string toString() override;
    int getRebuildRate(U8*) override;
    int getseqNum(U16*) override;
    int getpredFailPollInterval(U16*) override;
    int getintThrottleCount(U16*) override;
    int getintThrottleTimeUs(U16*) override;
    int getpatrolReadRate(U8*) override;
    int getbgiRate(U8*) override;
    int getccRate(U8*) override;
    int getreconRate(U8*) override;
    int getcacheFlushInterval(U8*) override;
    int getspinupDriveCount(U8*) override;
    int getspinupDelay(U8*) override;
    int getclusterState(U8*) override;
    int getcoercionMode(U8*) override;
    int getalarmState(U8*) override;
    int getautoRbldState(U8*) override;
    int getBatteryWarningState(U8*) override;
    int getEccBucketSize(U8*) override;
    int getEccBucketLeakRate(U16*) override;
    int getEccBucketCount(U16*) override;
    int getAbortCCOnError(U8*) override;
    int getautoDetectBackPlaneState(U8*) override;
    int getCopyBackState(U32*) override;
    int getJBODState(U32*) override;
    int getCacheBypassState(U32*) override;
    int getSMARTCopyBackState(U32*) override;
    int getSSDSMARTCopyBackState(U32*) override;
    int getEnableSpinDnUnconfState(U32*) override;
    int getDisableSpinDnHSState(U32*) override;
    int getSpinDownTime(U16*) override;
    int getddfSize(U16*) override;
    int getLoadBalanceState(U32*) override;
    int getUseFDEOnlyEncrypt(U32*) override;
    int isPowerSavingsSupported(U8*) override;
    int getKeyID(string&) override;
    int getNCQState(U32*) override;
    int getMaintPDFailHistState(U8*) override;
    int getSSDPatrolReadState(U8*) override;
    int getRevertibleHotSparesState(U16*) override;
    int getAutoEnhancedImportState(U32*) override;
    int getPrCorrectUncfgdAreas(U32*) override;
    int getRestoreHotSpareOnInsertState(U8*) override;
    int getOnlineCtrlResetState(U8*) override;
    int getBootWithPinnedCacheState(U8*) override;
    int getExposeEnclDevicesState(U8*) override;
    int getSecurityKeyPerPD(U32*) override;
    int getSecureAllPDs(U32*) override;
    int getDPMCfg(U8*, _CV_DPM_CFG*) override;
    int setDPMState(U8, U8) override;
    int setRebuildRate(U8*) override;
    int setseqNum(U16*) override;
    int setpredFailPollInterval(U16*) override;
    int setintThrottleCount(U16*) override;
    int setintThrottleTimeUs(U16*) override;
    int setpatrolReadRate(U8*) override;
    int setbgiRate(U8*) override;
    int setccRate(U8*) override;
    int setreconRate(U8*) override;
    int setcacheFlushInterval(U8*) override;
    int setspinupDriveCount(U8*) override;
    int setspinupDelay(U8*) override;
    int setclusterState(U8) override;
    int setcoercionMode(U8*) override;
    int setalarmState(U8) override;
    int setautoRbldState(U8*) override;
    int setBatteryWarningState(U8) override;
    int setEccBucketSize(U8) override;
    int setEccBucketLeakRate(U16) override;
    int setAbortCCOnError(U8) override;
    int setautoDetectBackPlaneState(U8*) override;
    int setCopyBackState(U32*) override;
    int setJBODState(U32*) override;
    int setCacheBypassState(U32*) override;
    int setSMARTCopyBackState(U32*) override;
    int setSSDSMARTCopyBackState(U32*) override;
    int setEnableSpinDnUnconfState(U32) override;
    int setDisableSpinDnHSState(U32) override;
    int setSpinDownTime(U16) override;
    int setLoadBalanceState(U32*) override;
    int setUseFDEOnlyEncrypt(U32*) override;
    int setKeyID(string&) override;
    int setNCQState(U32) override;
    int setMaintPDFailHistState(U8*) override;
    int setSSDPatrolReadState(U8) override;
    int setAutoEnhancedImportState(U32) override;
    int setPrCorrectUncfgdAreas(U32*) override;
    int setSecurityKeyPerPD(U32*) override;
    int setSecureAllPDs(U32*) override;
    int beginCtlrPropUpdate() override;
    int endCtlrPropUpdate() override;
    int setRestoreHotSpareOnInsertState(U8) override;
    int setOnlineCtrlResetState(U8) override;
    int setBootWithPinnedCacheState(U8) override;
    int setExposeEnclDevicesState(U8*) override;
    int getbiosStatus(U8*) override;
    int setbiosStatus(U8) override;
    int getbiosSOEStatus(U8*) override;
    int setbiosSOEStatus(U8) override;
    int setBootVd(VirtualDisk*) override;
    int setBootVd(PhysicalDevice*) override;
    int unsetBootVd(VirtualDisk*) override;
    int unsetBootVd(PhysicalDevice*) override;
    int getBootVdId(VdId**) override;
    int getBootPdDevId(U16*) override;
    int getFwVersion(string&) override;
    int getBIOSVersion(string&) override;
    int getProductName(string&) override;
    int getPackageVersion(string&) override;
    int getBootBlkVersion(string&) override;
    int beginBIOSDataUpdate() override;
    int endBIOSDataUpdate() override;
    int setfactoryDefaults() override;
    int flushCache() override;
    int clearEventLog() override;
    int getEventLogInfo(_EVT_LOG_INFO**) override;
    int getEventCnt(U32*, U32, U32) override;
    int getEventList(U32, char*, U32, U32) override;
    int startPr() override;
    int stopPr() override;
    int setPrMode(U8) override;
    int setSSDPrStatus(U8) override;
    U8 getPrMode() override;
    int readPrMode(U8*) override;
    int setPrExecDelay(U32) override;
    U32 getPrExecDelay() override;
    U8 getPrState() override;
    U32 getPrNumIteration() override;
    U8 getPrNumPdComplete() override;
    int getSSDPrStatus(U8*) override;
    int setPrStartTime(const tm*) override;
    int setMaxConcurrentPD(U8) override;
    bool ccSchedSupported() override;
    int setCcSchedMode(U8, const ArrayList<U16>*, const tm*, U32) override;
    int setCcScStartTime(const tm*) override;
    int setCcScExecDelay(U32) override;
    int getCcSchedMode(U8*) override;
    int getCcSchedExecDelay(U32*) override;
    int getCcSchedStartTime(tm*) override;
    int getCcSchedState(U8*) override;
    int getCcSchedNumIteration(U32*) override;
    int getCcSchedNumLdDone(U8*) override;
    int getCcSchedExcludedLdList(ArrayList<U16>*) override;
    int startDiag(U32) override;
    int adpBBUTest() override;
    int isAllowHDDSSDMix(bool*) override;
    int isAllowSSDMixInLd(bool*) override;
    int isGen2Card(bool*) override;
    int isAllowMixInLd(bool*) override;
    int isSRL03Supported(bool*) override;
    int isPRL11Supported(bool*) override;
    int isSlicingSupportedWithSpanning(bool*) override;
    int isDskCachePlChnglb(bool*) override;
    int getDefaultWrPolicy(U8*) override;
    int getDefaultRdPolicy(U8*) override;
    int getDefaultCachePolicy(U8*) override;
    int getDefaultWriteCacheBadBBU(U8*) override;
    int getDefaultStrpSz(U8*) override;
    int getDiskCertificationPolicy(U8*) override;
    int getMinStrpSz(U8*) override;
    int getMaxStrpSz(U8*) override;
    int getDefaultDiskCachePolicy(U8*) override;
    int getSupportedRaidLevels(ArrayList<U8>**) override;
    bool isMultiSpanRaidLevel(U8) override;
    int getMinPdPerSpan(U8*, U8) override;
    int getMaxPdPerSpan(U8*, U8) override;
    int getMinSpanCount(U8*, U8) override;
    int getMaxSpanCount(U8*, U8) override;
    int getValidStrpSzLst(ArrayList<U8>**) override;
    int getValidWrPolicyLst(ArrayList<U8>**) override;
    int getValidRdPolicyLst(ArrayList<U8>**) override;
    int getValidCachePolicy(ArrayList<U8>**) override;
    int getMaxAllowedVd(U8*) override;
    int getOem(int*) override;
    int moreThan8Phys(bool*) override;
    int adpShutDown(bool) override;
    int adpRestart(bool) override;
    int doesFWSupportAllowedOpValdation(bool*) override;
    int isClearConfigAllowed(bool*) override;
    int isAddConfigAllowed(bool*) override;
    int isAlarmPresent(bool*) override;
    int isMemoryPresent(bool*) override;
    int isNewFrnCfgAPISupported(bool*) override;
    int isEnclEnumSupported(bool*) override;
    int isEnclPartnerDevIdSupported(bool*) override;
    int getMuxCount(U8*) override;
    int getMuxMode(U8*, U8) override;
    int setMuxMode(U8, U8) override;
    int beginMuxModeUpdate() override;
    int endMuxModeUpdate() override;
    int getConnectorCount(U8*) override;
    int getConnectorLocation(U8, U8*) override;
    int getConnectorName(U8, string**) override;
    int doesAppNeedToBeUpdated(bool*, U16*, U16*) override;
    int doesFwNeedToBeUpdated(bool*, U16*, U16*) override;
    int getPhyCount(U32*) override;
    int getConfigPageInfo(U32, _CONFIG_PAGE_SAS_PHY_1*) override;
    int getConfigPageInfoCMI2(U32, _CMI2_CONFIG_PAGE_SAS_PHY_1*) override;
    int getConfigPageGeneric(U32, U32, U32, U32, bool, U8**, int*) override;
    int readManufacturingPage(U32, U32, U32, U32, bool, U8**, int*) override;
    int writeManufacturingPage(U32, U32, U32, U32, bool, U8**, int*) override;
    int getPhyConnection(U8*, U8) override;
    int isPhyDisable(int, bool*) override;
    int getMaxLdPerArray(U8*) override;
    int getPartitionsInDDF(U8*) override;
    int destroyLockKey() override;
    int isLockKeyAssigned(bool*) override;
    int isLockKeyFailed(bool*) override;
    int isSecurityEnabled(bool*) override;
    int isOCEwithNoDriveAdditionSupported(bool*) override;
    int createLockKey(string&, string&, string&, int) override;
    int rekeyLock(string&) override;
    int lockKeyFromEscrow(string&) override;
    int verifyLockKey(string&, int) override;
    int isPowerStateSupported(bool*) override;
    int isSpinUprequiredForCfg(bool*) override;
    int isPassPhraseError(bool*) override;
    int getSuggestedSecurityKey(string&) override;
    int getPreservedCacheVDBits(U64*) override;
    int clearPreservedCacheData(U8) override;
    int isBBMSupported(bool*) override;
    int isTreatR1EAsR10(bool*) override;
    int isAutoSnapshotSupported(bool*) override;
    int setAutoSnapshotSupport(bool) override;
    int isAutoDeleteLastSnapshotSupported(bool*) override;
    int setAutoDeleteLastSnapshotSupport(bool) override;
    int getDefaultSnapshotSpace(U8*) override;
    int getDefaultViewSpace(U8*) override;
    int getAutoSnapshotSpace(U8*) override;
    int setDefaultSnapshotSpace(U8) override;
    int setDefaultViewSpace(U8) override;
    int setAutoSnapshotSpace(U8) override;
    int isSnapshotSupported(U8*) override;
    int isSSCSupported(U8*) override;
    int getSnapshotState(U32*) override;
    int isEKMSupported(bool*) override;
    int getbiosEKMStatus(U8*) override;
    int islockKeyRebootRequired(bool*) override;
    int createLockKeyUseEKMS(int) override;
    int RekeyLockKeyinEKMS() override;
    int getlockKeyBinding(U8*) override;
    int startAEC(U32) override;
    int stopAEC() override;
    int disableAEC() override;
    int setAECCaptureMode(U8) override;
    int getAEC(U8*, U8, U32*) override;
    int showAECSettings(_CV_AEC_SETTINGS*) override;
    int filterAECMask(U32, U8) override;
    int getPreventPIImport(U8*) override;
    int setPreventPIImport(U8*) override;
    int getPreventEnablePI(U8*) override;
    int setPreventEnablePI(U8*) override;
    int isPISupported(U8*) override;
    int getUseGlobalSparesForEmergency(U8*) override;
    int getUseUnconfGoodForEmergency(U8*) override;
    int getUseEmergencySparesForSMARTer(U8*) override;
    int setUseGlobalSparesForEmergency(U8*) override;
    int setUseUnconfGoodForEmergency(U8*) override;
    int setUseEmergencySparesForSMARTer(U8*) override;
    int clearAECMask(U32, U8) override;
    int isDiskActivityUsedForLocate(U8*) override;
    int setUseDiskActivityForLocate(U8) override;
    int isBreakMirrorSupported(U8*) override;
    int isPDTempSupported(U8*) override;
    int getDefaultLDPSPolicy(U8*) override;
    int getDisableLDPSInterval(U8*) override;
    int getDisableLdPsTime(U16*) override;
    int getSpinUpEncDrvCnt(U8*) override;
    int getSpinUpEncDelay(U8*) override;
    int getSupportPSMaxWithCache(U8*) override;
    int setDefaultLDPSPolicy(U8) override;
    int setDisableLDPSInterval(U8) override;
    int setDisableLdPsTime(U16) override;
    int setSpinUpEncDrvCnt(U8) override;
    int setSpinUpEncDelay(U8) override;
    int isPsSupportedOnVDs(U8*) override;
    int isJoinMirrorSupported(U8*) override;
    int istempSensorCtrlSpt(U8*, U8*) override;
    int istempSensorRocSpt(U8*, U8*) override;
    int isBlockSSDWriteCacheChange(bool*) override;
    int isSuspendResumeBGOpsSupported(bool&) override;
    int suspendPr() override;
    int resumePr() override;
    int isSupportEmergencySpares(bool*) override;
    int isSupportEmulatedDrives(bool*) override;
    int getPerfMode(U8*) override;
    int setPerfMode(U8) override;
    int getPerfTunerValue(U8, U8*, U8*) override;
    int setPerfTunerValue(U8, U8, U8) override;
    int getSscdTargetIds(_CV_LD_TARGETID_LIST**, U8) override;
    int setSscdTargetIds(_CV_LD_TARGETID_LIST*) override;
    int getForceSGPIO(U8*) override;
    int setForceSGPIO(U8*) override;
    int getMaxConfigurableSSCSize(U16*) override;
    int getCurrentSSCSize(U16*) override;
    int isSSCPolicyWB(bool*) override;
    int isSSCWriteBackEnabled(bool*) override;
    int isSSCSupportRaid5(bool*) override;
    int isSSCSupportRaid1E(bool*) override;
    int isManualSSCAssociation(bool*) override;
    int getMaxConfigurablePDs(U16*) override;
    bool isSupportRealTimeScheduler() override;
    int downgrade() override;
    bool isBatteryHWPresent() override;
    // Loaders: 0, or the status of the read (nothing is kept after a failure).
    int getCtlrInfo();
    int getCvCtlrProp();
    int getBIOSData();
    int getMFCdata();
    int getConfigAllowedOps();
    // Blocks whose fields the patrol-read, schedule and connector operations
    // read; held here as raw firmware blocks of their fixed sizes.
    int getPrProperties();
    int getCcScProperties();
    int getMuxInfo();
    int getConnectors();
    int getAllPhyConnections();

    static constexpr std::uint32_t kPrPropertiesLength = FwCmd::lengthOf(FwCmd::kCtrlGetPrProp);
    static constexpr std::uint32_t kCcSchedulePropertiesLength = FwCmd::lengthOf(FwCmd::kCtrlGetCcSchedProp);
    static constexpr std::uint32_t kMuxListLength = FwCmd::lengthOf(FwCmd::kSasGetMuxInfo);
    static constexpr std::uint32_t kConnectorsLength = FwCmd::lengthOf(FwCmd::kSasGetConnectors);
    static constexpr std::uint32_t kPhyConnectionsLength = FwCmd::lengthOf(FwCmd::kSasGetPhyConnections);

private:
    int doesFWSupportCfgValidation(bool* supported);
    // Whether the firmware allows the configuration operation of that bit of
    // the allowed-operations word (always, when it does not validate them).
    int isConfigOpAllowed(unsigned bit, bool* allowed);
    // Names the boot device in the cached BIOS data (0xFFFF: none) and marks
    // the block changed.
    int setBootTarget(std::uint16_t targetId, bool isPd);

    // The controller's blocks, each read on first use and owned here.
    std::unique_ptr<_CV_CTRL_PROP> cvCtrlPropPtr_;
    void* cvEventLogInfoPtr_;
    std::unique_ptr<_CV_BIOS_DATA> cvBiosDataPtr_;
    std::unique_ptr<_CV_CTRL_INFO> cvCtrlInfoPtr_;
    std::unique_ptr<_CV_MFC_DEFAULTS> cvMFCDefPtr_;
    std::unique_ptr<std::uint8_t[]> cvPrProp_;
    std::uint32_t cvCfgAllowedOps_;
    std::unique_ptr<std::uint8_t[]> cvMuxListPtr_;
    std::unique_ptr<std::uint8_t[]> cvConnectorsPtr_;
    std::unique_ptr<std::uint8_t[]> cvCcScProp_;
    std::unique_ptr<std::uint8_t[]> cvPhy_;
    bool cvAdpPropertiesChanged_;
    bool cvMuxPropertiesChanged_;
    bool cvBIOSDataChanged_;

    // Property, information and direct-command rows (AdapterDataTdxOps.cpp).
public:
    // getalarmState's answer for a controller without an alarm.
    static constexpr std::uint8_t kAlarmMissing = 3;

private:
    // One value of the cached properties or controller information, handed
    // out after the block loaded (its load status otherwise).
    template <class Out, class Field>
    int fromProp(Out* out, Field field);
    template <class Out>
    int propBit(Out* out, unsigned bit);
    template <class Out, class Field>
    int fromInfo(Out* out, Field field);
    // An event-capture mask action; -1 when the firmware did not apply it.
    int sendAecMask(std::uint32_t action, U32 mask, U8 which);

    // A copy of a block kept as raw bytes, as its record.
    template <class Record>
    static Record recordOf(const std::uint8_t* bytes) {
        Record r;
        std::memcpy(&r, bytes, sizeof r);
        return r;
    }

    // Connectors, PHYs and SAS configuration pages (AdapterDataTdxSas.cpp).
public:
    // The four-byte header of a configuration page.
    int getConfigPageHeader(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress,
                            _CMI2_CONFIG_PAGE_HEADER* header);

private:
    // SAS PHY page 1 of one PHY in the CMI or the CMI2 form.
    int readPhyPage1(U32 phy, bool cmi2, void* page);

    // Event log, firmware time and schedules (AdapterDataTdxSchedules.cpp).
public:
    // The local-time epoch of firmware time words, and the zone's DST offset
    // in seconds (0 without DST).
    static std::time_t y2kTime();
    static long getdstInSec();
    // The local calendar time of a firmware time word (which counts local
    // time without daylight saving): 0, or -1 when it cannot be converted.
    static int firmwareLocalTime(std::uint32_t word, std::tm* out);
    int getPrStatus(_CV_PR_STATUS* status);
    int getCcScStatus(_CV_CC_SCHEDULE_STATUS* status);
    // Writes the cached schedule; 1 when none is cached.
    int setCcScProperties();

private:
    static void toFirmwareTime(const std::tm* start, std::uint32_t* word);
    template <class Change>
    int writePr(Change change);
    template <class Change>
    int writeCcSchedule(Change change);
    template <class Out, class Field>
    int fromCcSchedule(Out* out, Field field);
    template <class Out, class Field>
    int fromCcStatus(Out* out, Field field);
    std::unique_ptr<_EVT_LOG_INFO> eventLogInfo_;

    // Drive-security keys (AdapterDataTdxKeys.cpp).
private:
    // A key block of the escrow form with the key (none: all zero).
    int sendKeyFromEscrow(std::uint32_t opcode, std::uint32_t w0, const string* securityKey);
    int readKeyText(std::uint32_t opcode, std::uint32_t w0, string& text);
};

#endif
