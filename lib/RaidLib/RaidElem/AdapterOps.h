// Every operation of the controller's data interface (AdapterData), named
// once. Each row gives the name, the result and the parameters with their
// names, then the same names as the call's arguments. AdapterData declares
// each row pure virtual, AdapterDataTdx overrides it, Adapter forwards it to
// its data object and the tests' StubAdapterData answers a failure; see
// RaidOpForms.h. Adding an operation is one row here and its definition in
// the AdapterDataTdx sources.
//
// Results are int status (0, -1 local failure, else the firmware status)
// unless the row's result says otherwise. Overloads are rows of one name.
// Kept out of the list: toString (each class writes its own) and
// isSSDQuicktierEnabled (not every firmware offers it: AdapterData answers -1
// and AdapterDataTdx does not override it).
//
// Self-contained: the types are those AdapterData.h declares.
#ifndef ADAPTEROPS_H
#define ADAPTEROPS_H

// X(name, result, (parameters), (arguments)), in the interface's order. Kept
// out of the formatter, which reads a parameter list in a macro argument as
// a product ("U8 * out").
// clang-format off
#define BREVANT_ADAPTER_OPS(X)                                                                                  \
    X(getRebuildRate, int, (U8* out), (out))                                                                    \
    X(getseqNum, int, (U16* out), (out))                                                                        \
    X(getpredFailPollInterval, int, (U16* out), (out))                                                          \
    X(getintThrottleCount, int, (U16* out), (out))                                                              \
    X(getintThrottleTimeUs, int, (U16* out), (out))                                                             \
    X(getpatrolReadRate, int, (U8* out), (out))                                                                 \
    X(getbgiRate, int, (U8* out), (out))                                                                        \
    X(getccRate, int, (U8* out), (out))                                                                         \
    X(getreconRate, int, (U8* out), (out))                                                                      \
    X(getcacheFlushInterval, int, (U8* out), (out))                                                             \
    X(getspinupDriveCount, int, (U8* out), (out))                                                               \
    X(getspinupDelay, int, (U8* out), (out))                                                                    \
    X(getclusterState, int, (U8* out), (out))                                                                   \
    X(getcoercionMode, int, (U8* out), (out))                                                                   \
    X(getalarmState, int, (U8* state), (state))                                                                 \
    X(getautoRbldState, int, (U8* out), (out))                                                                  \
    X(getBatteryWarningState, int, (U8* out), (out))                                                            \
    X(getEccBucketSize, int, (U8* out), (out))                                                                  \
    X(getEccBucketLeakRate, int, (U16* out), (out))                                                             \
    X(getEccBucketCount, int, (U16* out), (out))                                                                \
    X(getAbortCCOnError, int, (U8* out), (out))                                                                 \
    X(getautoDetectBackPlaneState, int, (U8* out), (out))                                                       \
    X(getCopyBackState, int, (U32* out), (out))                                                                 \
    X(getJBODState, int, (U32* out), (out))                                                                     \
    X(getCacheBypassState, int, (U32* out), (out))                                                              \
    X(getSMARTCopyBackState, int, (U32* out), (out))                                                            \
    X(getSSDSMARTCopyBackState, int, (U32* out), (out))                                                         \
    X(getEnableSpinDnUnconfState, int, (U32* out), (out))                                                       \
    X(getDisableSpinDnHSState, int, (U32* out), (out))                                                          \
    X(getSpinDownTime, int, (U16* out), (out))                                                                  \
    X(getddfSize, int, (U16* out), (out))                                                                       \
    X(getLoadBalanceState, int, (U32* out), (out))                                                              \
    X(getUseFDEOnlyEncrypt, int, (U32* out), (out))                                                             \
    X(isPowerSavingsSupported, int, (U8* out), (out))                                                           \
    X(getKeyID, int, (string& keyId), (keyId))                                                                  \
    X(getNCQState, int, (U32* out), (out))                                                                      \
    X(getMaintPDFailHistState, int, (U8* out), (out))                                                           \
    X(getSSDPatrolReadState, int, (U8* out), (out))                                                             \
    X(getRevertibleHotSparesState, int, (U16* out), (out))                                                      \
    X(getAutoEnhancedImportState, int, (U32* out), (out))                                                       \
    X(getPrCorrectUncfgdAreas, int, (U32* out), (out))                                                          \
    X(getRestoreHotSpareOnInsertState, int, (U8* out), (out))                                                   \
    X(getOnlineCtrlResetState, int, (U8* out), (out))                                                           \
    X(getBootWithPinnedCacheState, int, (U8* out), (out))                                                       \
    X(getExposeEnclDevicesState, int, (U8* out), (out))                                                         \
    X(getSecurityKeyPerPD, int, (U32* out), (out))                                                              \
    X(getSecureAllPDs, int, (U32* out), (out))                                                                  \
    X(getDPMCfg, int, (U8* started, _CV_DPM_CFG* cfg), (started, cfg))                                          \
    X(setDPMState, int, (U8 state, U8 value), (state, value))                                                   \
    X(setRebuildRate, int, (U8* value), (value))                                                                \
    X(setseqNum, int, (U16* value), (value))                                                                    \
    X(setpredFailPollInterval, int, (U16* value), (value))                                                      \
    X(setintThrottleCount, int, (U16* value), (value))                                                          \
    X(setintThrottleTimeUs, int, (U16* value), (value))                                                         \
    X(setpatrolReadRate, int, (U8* value), (value))                                                             \
    X(setbgiRate, int, (U8* value), (value))                                                                    \
    X(setccRate, int, (U8* value), (value))                                                                     \
    X(setreconRate, int, (U8* value), (value))                                                                  \
    X(setcacheFlushInterval, int, (U8* value), (value))                                                         \
    X(setspinupDriveCount, int, (U8* value), (value))                                                           \
    X(setspinupDelay, int, (U8* value), (value))                                                                \
    X(setclusterState, int, (U8 value), (value))                                                                \
    X(setcoercionMode, int, (U8* value), (value))                                                               \
    X(setalarmState, int, (U8 state), (state))                                                                  \
    X(setautoRbldState, int, (U8* value), (value))                                                              \
    X(setBatteryWarningState, int, (U8 value), (value))                                                         \
    X(setEccBucketSize, int, (U8 value), (value))                                                               \
    X(setEccBucketLeakRate, int, (U16 value), (value))                                                          \
    X(setAbortCCOnError, int, (U8 value), (value))                                                              \
    X(setautoDetectBackPlaneState, int, (U8* value), (value))                                                   \
    X(setCopyBackState, int, (U32* value), (value))                                                             \
    X(setJBODState, int, (U32* value), (value))                                                                 \
    X(setCacheBypassState, int, (U32* value), (value))                                                          \
    X(setSMARTCopyBackState, int, (U32* value), (value))                                                        \
    X(setSSDSMARTCopyBackState, int, (U32* value), (value))                                                     \
    X(setEnableSpinDnUnconfState, int, (U32 value), (value))                                                    \
    X(setDisableSpinDnHSState, int, (U32 value), (value))                                                       \
    X(setSpinDownTime, int, (U16 value), (value))                                                               \
    X(setLoadBalanceState, int, (U32* mode), (mode))                                                            \
    X(setUseFDEOnlyEncrypt, int, (U32* value), (value))                                                         \
    X(setKeyID, int, (string& keyId), (keyId))                                                                  \
    X(setNCQState, int, (U32 value), (value))                                                                   \
    X(setMaintPDFailHistState, int, (U8* value), (value))                                                       \
    X(setSSDPatrolReadState, int, (U8 value), (value))                                                          \
    X(setAutoEnhancedImportState, int, (U32 value), (value))                                                    \
    X(setPrCorrectUncfgdAreas, int, (U32* value), (value))                                                      \
    X(setSecurityKeyPerPD, int, (U32* value), (value))                                                          \
    X(setSecureAllPDs, int, (U32* value), (value))                                                              \
    X(beginCtlrPropUpdate, int, (), ())                                                                         \
    X(endCtlrPropUpdate, int, (), ())                                                                           \
    X(setRestoreHotSpareOnInsertState, int, (U8 value), (value))                                                \
    X(setOnlineCtrlResetState, int, (U8 value), (value))                                                        \
    X(setBootWithPinnedCacheState, int, (U8 value), (value))                                                    \
    X(setExposeEnclDevicesState, int, (U8* value), (value))                                                     \
    X(getbiosStatus, int, (U8* out), (out))                                                                     \
    X(setbiosStatus, int, (U8 enable), (enable))                                                                \
    X(getbiosSOEStatus, int, (U8* out), (out))                                                                  \
    X(setbiosSOEStatus, int, (U8 enable), (enable))                                                             \
    X(setBootVd, int, (VirtualDisk* vd), (vd))                                                                  \
    X(setBootVd, int, (PhysicalDevice* pd), (pd))                                                               \
    X(unsetBootVd, int, (VirtualDisk* vd), (vd))                                                                \
    X(unsetBootVd, int, (PhysicalDevice* pd), (pd))                                                             \
    X(getBootVdId, int, (VdId** out), (out))                                                                    \
    X(getBootPdDevId, int, (U16* out), (out))                                                                   \
    X(getFwVersion, int, (string& version), (version))                                                          \
    X(getBIOSVersion, int, (string& version), (version))                                                        \
    X(getProductName, int, (string& name), (name))                                                              \
    X(getPackageVersion, int, (string& version), (version))                                                     \
    X(getBootBlkVersion, int, (string& version), (version))                                                     \
    X(beginBIOSDataUpdate, int, (), ())                                                                         \
    X(endBIOSDataUpdate, int, (), ())                                                                           \
    X(setfactoryDefaults, int, (), ())                                                                          \
    X(flushCache, int, (), ())                                                                                  \
    X(clearEventLog, int, (), ())                                                                               \
    X(getEventLogInfo, int, (_EVT_LOG_INFO** info), (info))                                                     \
    X(getEventCnt, int, (U32* count, U32 startSeq, U32 classLocale), (count, startSeq, classLocale))            \
    X(getEventList, int, (U32 startSeq, char* buffer, U32 length, U32 classLocale),                             \
      (startSeq, buffer, length, classLocale))                                                                  \
    X(startPr, int, (), ())                                                                                     \
    X(stopPr, int, (), ())                                                                                      \
    X(setPrMode, int, (U8 mode), (mode))                                                                        \
    X(setSSDPrStatus, int, (U8 value), (value))                                                                 \
    X(getPrMode, U8, (), ())                                                                                    \
    /* The mode with the status of its read (getPrMode answers 0, "auto", for a failed one). */                 \
    X(readPrMode, int, (U8* mode), (mode))                                                                      \
    X(setPrExecDelay, int, (U32 delay), (delay))                                                                \
    X(getPrExecDelay, U32, (), ())                                                                              \
    X(getPrState, U8, (), ())                                                                                   \
    X(getPrNumIteration, U32, (), ())                                                                           \
    X(getPrNumPdComplete, U8, (), ())                                                                           \
    X(getSSDPrStatus, int, (U8* value), (value))                                                                \
    X(setPrStartTime, int, (const tm* start), (start))                                                          \
    X(setMaxConcurrentPD, int, (U8 count), (count))                                                             \
    X(ccSchedSupported, bool, (), ())                                                                           \
    X(setCcSchedMode, int, (U8 mode, const ArrayList<U16>* excluded, const tm* start, U32 execDelay),           \
      (mode, excluded, start, execDelay))                                                                       \
    X(setCcScStartTime, int, (const tm* start), (start))                                                        \
    X(setCcScExecDelay, int, (U32 delay), (delay))                                                              \
    X(getCcSchedMode, int, (U8* mode), (mode))                                                                  \
    X(getCcSchedExecDelay, int, (U32* delay), (delay))                                                          \
    X(getCcSchedStartTime, int, (tm* out), (out))                                                               \
    X(getCcSchedState, int, (U8* state), (state))                                                               \
    X(getCcSchedNumIteration, int, (U32* count), (count))                                                       \
    X(getCcSchedNumLdDone, int, (U8* count), (count))                                                           \
    X(getCcSchedExcludedLdList, int, (ArrayList<U16>* list), (list))                                            \
    X(startDiag, int, (U32 seconds), (seconds))                                                                 \
    X(adpBBUTest, int, (), ())                                                                                  \
    X(isAllowHDDSSDMix, int, (bool* out), (out))                                                                \
    X(isAllowSSDMixInLd, int, (bool* out), (out))                                                               \
    X(isGen2Card, int, (bool* out), (out))                                                                      \
    X(isAllowMixInLd, int, (bool* out), (out))                                                                  \
    X(isSRL03Supported, int, (bool* supported), (supported))                                                    \
    X(isPRL11Supported, int, (bool* out), (out))                                                                \
    X(isSlicingSupportedWithSpanning, int, (bool* supported), (supported))                                      \
    X(isDskCachePlChnglb, int, (bool* out), (out))                                                              \
    X(getDefaultWrPolicy, int, (U8* out), (out))                                                                \
    X(getDefaultRdPolicy, int, (U8* out), (out))                                                                \
    X(getDefaultCachePolicy, int, (U8* out), (out))                                                             \
    X(getDefaultWriteCacheBadBBU, int, (U8* out), (out))                                                        \
    X(getDefaultStrpSz, int, (U8* out), (out))                                                                  \
    X(getDiskCertificationPolicy, int, (U8* out), (out))                                                        \
    X(getMinStrpSz, int, (U8* out), (out))                                                                      \
    X(getMaxStrpSz, int, (U8* out), (out))                                                                      \
    X(getDefaultDiskCachePolicy, int, (U8* out), (out))                                                         \
    X(getSupportedRaidLevels, int, (ArrayList<U8>** levels), (levels))                                          \
    X(isMultiSpanRaidLevel, bool, (U8 level), (level))                                                          \
    X(getMinPdPerSpan, int, (U8* n, U8 level), (n, level))                                                      \
    X(getMaxPdPerSpan, int, (U8* n, U8 level), (n, level))                                                      \
    X(getMinSpanCount, int, (U8* n, U8 level), (n, level))                                                      \
    X(getMaxSpanCount, int, (U8* n, U8 level), (n, level))                                                      \
    X(getValidStrpSzLst, int, (ArrayList<U8>** sizes), (sizes))                                                 \
    X(getValidWrPolicyLst, int, (ArrayList<U8>** out), (out))                                                   \
    X(getValidRdPolicyLst, int, (ArrayList<U8>** out), (out))                                                   \
    X(getValidCachePolicy, int, (ArrayList<U8>** out), (out))                                                   \
    X(getMaxAllowedVd, int, (U8* out), (out))                                                                   \
    X(getOem, int, (int* oem), (oem))                                                                           \
    X(moreThan8Phys, int, (bool* out), (out))                                                                   \
    X(adpShutDown, int, (bool shutDown), (shutDown))                                                            \
    X(adpRestart, int, (bool restart), (restart))                                                               \
    X(doesFWSupportAllowedOpValdation, int, (bool* out), (out))                                                 \
    X(isClearConfigAllowed, int, (bool* allowed), (allowed))                                                    \
    X(isAddConfigAllowed, int, (bool* allowed), (allowed))                                                      \
    X(isAlarmPresent, int, (bool* out), (out))                                                                  \
    X(isMemoryPresent, int, (bool* out), (out))                                                                 \
    X(isNewFrnCfgAPISupported, int, (bool* out), (out))                                                         \
    X(isEnclEnumSupported, int, (bool* out), (out))                                                             \
    X(isEnclPartnerDevIdSupported, int, (bool* out), (out))                                                     \
    X(getMuxCount, int, (U8* count), (count))                                                                   \
    X(getMuxMode, int, (U8* mode, U8 index), (mode, index))                                                     \
    X(setMuxMode, int, (U8 mode, U8 index), (mode, index))                                                      \
    X(beginMuxModeUpdate, int, (), ())                                                                          \
    X(endMuxModeUpdate, int, (), ())                                                                            \
    X(getConnectorCount, int, (U8* count), (count))                                                             \
    X(getConnectorLocation, int, (U8 index, U8* location), (index, location))                                   \
    X(getConnectorName, int, (U8 index, string** name), (index, name))                                          \
    X(doesAppNeedToBeUpdated, int, (bool* need, U16* fwLevel, U16* appLevel), (need, fwLevel, appLevel))        \
    X(doesFwNeedToBeUpdated, int, (bool* need, U16* fwLevel, U16* appLevel), (need, fwLevel, appLevel))         \
    X(getPhyCount, int, (U32* count), (count))                                                                  \
    X(getConfigPageInfo, int, (U32 phy, _CONFIG_PAGE_SAS_PHY_1* page), (phy, page))                             \
    X(getConfigPageInfoCMI2, int, (U32 phy, _CMI2_CONFIG_PAGE_SAS_PHY_1* page), (phy, page))                    \
    X(getConfigPageGeneric, int, (U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram,   \
      U8** data, int* length),                                                                                  \
      (pageType, extPageType, pageNumber, pageAddress, nvram, data, length))                                    \
    X(readManufacturingPage, int, (U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram,  \
      U8** data, int* length),                                                                                  \
      (pageType, extPageType, pageNumber, pageAddress, nvram, data, length))                                    \
    X(writeManufacturingPage, int, (U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram, \
      U8** data, int* length),                                                                                  \
      (pageType, extPageType, pageNumber, pageAddress, nvram, data, length))                                    \
    X(getPhyConnection, int, (U8* connector, U8 phy), (connector, phy))                                         \
    X(isPhyDisable, int, (int phy, bool* disabled), (phy, disabled))                                            \
    X(getMaxLdPerArray, int, (U8* out), (out))                                                                  \
    X(getPartitionsInDDF, int, (U8* out), (out))                                                                \
    X(destroyLockKey, int, (), ())                                                                              \
    X(isLockKeyAssigned, int, (bool* out), (out))                                                               \
    X(isLockKeyFailed, int, (bool* out), (out))                                                                 \
    X(isSecurityEnabled, int, (bool* out), (out))                                                               \
    X(isOCEwithNoDriveAdditionSupported, int, (bool* out), (out))                                               \
    X(createLockKey, int, (string& securityKey, string& passPhrase, string& keyId, int mode),                   \
      (securityKey, passPhrase, keyId, mode))                                                                   \
    X(rekeyLock, int, (string& securityKey), (securityKey))                                                     \
    X(lockKeyFromEscrow, int, (string& securityKey), (securityKey))                                             \
    X(verifyLockKey, int, (string& securityKey, int mode), (securityKey, mode))                                 \
    X(isPowerStateSupported, int, (bool* out), (out))                                                           \
    X(isSpinUprequiredForCfg, int, (bool* out), (out))                                                          \
    X(isPassPhraseError, int, (bool* error), (error))                                                           \
    X(getSuggestedSecurityKey, int, (string& key), (key))                                                       \
    X(getPreservedCacheVDBits, int, (U64* bits), (bits))                                                        \
    X(clearPreservedCacheData, int, (U8 targetId), (targetId))                                                  \
    X(isBBMSupported, int, (bool* out), (out))                                                                  \
    X(isTreatR1EAsR10, int, (bool* out), (out))                                                                 \
    X(isAutoSnapshotSupported, int, (bool* out), (out))                                                         \
    X(setAutoSnapshotSupport, int, (bool value), (value))                                                       \
    X(isAutoDeleteLastSnapshotSupported, int, (bool* out), (out))                                               \
    X(setAutoDeleteLastSnapshotSupport, int, (bool value), (value))                                             \
    X(getDefaultSnapshotSpace, int, (U8* out), (out))                                                           \
    X(getDefaultViewSpace, int, (U8* out), (out))                                                               \
    X(getAutoSnapshotSpace, int, (U8* out), (out))                                                              \
    X(setDefaultSnapshotSpace, int, (U8 value), (value))                                                        \
    X(setDefaultViewSpace, int, (U8 value), (value))                                                            \
    X(setAutoSnapshotSpace, int, (U8 value), (value))                                                           \
    X(isSnapshotSupported, int, (U8* out), (out))                                                               \
    X(isSSCSupported, int, (U8* out), (out))                                                                    \
    X(getSnapshotState, int, (U32* out), (out))                                                                 \
    X(isEKMSupported, int, (bool* out), (out))                                                                  \
    X(getbiosEKMStatus, int, (U8* out), (out))                                                                  \
    X(islockKeyRebootRequired, int, (bool* required), (required))                                               \
    X(createLockKeyUseEKMS, int, (int mode), (mode))                                                            \
    X(RekeyLockKeyinEKMS, int, (), ())                                                                          \
    X(getlockKeyBinding, int, (U8* out), (out))                                                                 \
    X(startAEC, int, (U32 argument), (argument))                                                                \
    X(stopAEC, int, (), ())                                                                                     \
    X(disableAEC, int, (), ())                                                                                  \
    X(setAECCaptureMode, int, (U8 mode), (mode))                                                                \
    X(getAEC, int, (U8* buffer, U8 segment, U32* next), (buffer, segment, next))                                \
    X(showAECSettings, int, (_CV_AEC_SETTINGS* settings), (settings))                                           \
    X(filterAECMask, int, (U32 mask, U8 which), (mask, which))                                                  \
    X(getPreventPIImport, int, (U8* out), (out))                                                                \
    X(setPreventPIImport, int, (U8* value), (value))                                                            \
    X(getPreventEnablePI, int, (U8* out), (out))                                                                \
    X(setPreventEnablePI, int, (U8* value), (value))                                                            \
    X(isPISupported, int, (U8* out), (out))                                                                     \
    X(getUseGlobalSparesForEmergency, int, (U8* out), (out))                                                    \
    X(getUseUnconfGoodForEmergency, int, (U8* out), (out))                                                      \
    X(getUseEmergencySparesForSMARTer, int, (U8* out), (out))                                                   \
    X(setUseGlobalSparesForEmergency, int, (U8* value), (value))                                                \
    X(setUseUnconfGoodForEmergency, int, (U8* value), (value))                                                  \
    X(setUseEmergencySparesForSMARTer, int, (U8* value), (value))                                               \
    X(clearAECMask, int, (U32 mask, U8 which), (mask, which))                                                   \
    X(isDiskActivityUsedForLocate, int, (U8* out), (out))                                                       \
    X(setUseDiskActivityForLocate, int, (U8 value), (value))                                                    \
    X(isBreakMirrorSupported, int, (U8* out), (out))                                                            \
    X(isPDTempSupported, int, (U8* out), (out))                                                                 \
    X(getDefaultLDPSPolicy, int, (U8* out), (out))                                                              \
    X(getDisableLDPSInterval, int, (U8* out), (out))                                                            \
    X(getDisableLdPsTime, int, (U16* out), (out))                                                               \
    X(getSpinUpEncDrvCnt, int, (U8* out), (out))                                                                \
    X(getSpinUpEncDelay, int, (U8* out), (out))                                                                 \
    X(getSupportPSMaxWithCache, int, (U8* out), (out))                                                          \
    X(setDefaultLDPSPolicy, int, (U8 value), (value))                                                           \
    X(setDisableLDPSInterval, int, (U8 value), (value))                                                         \
    X(setDisableLdPsTime, int, (U16 value), (value))                                                            \
    X(setSpinUpEncDrvCnt, int, (U8 value), (value))                                                             \
    X(setSpinUpEncDelay, int, (U8 value), (value))                                                              \
    X(isPsSupportedOnVDs, int, (U8* out), (out))                                                                \
    X(isJoinMirrorSupported, int, (U8* out), (out))                                                             \
    X(istempSensorCtrlSpt, int, (U8* present, U8* temperature), (present, temperature))                         \
    X(istempSensorRocSpt, int, (U8* present, U8* temperature), (present, temperature))                          \
    X(isBlockSSDWriteCacheChange, int, (bool* out), (out))                                                      \
    X(isSuspendResumeBGOpsSupported, int, (bool& supported), (supported))                                       \
    X(suspendPr, int, (), ())                                                                                   \
    X(resumePr, int, (), ())                                                                                    \
    X(isSupportEmergencySpares, int, (bool* out), (out))                                                        \
    X(isSupportEmulatedDrives, int, (bool* out), (out))                                                         \
    X(getPerfMode, int, (U8* out), (out))                                                                       \
    X(setPerfMode, int, (U8 mode), (mode))                                                                      \
    X(getPerfTunerValue, int, (U8 mode, U8* first, U8* second), (mode, first, second))                          \
    X(setPerfTunerValue, int, (U8 mode, U8 first, U8 second), (mode, first, second))                            \
    X(getSscdTargetIds, int, (_CV_LD_TARGETID_LIST** list, U8 targetId), (list, targetId))                      \
    X(setSscdTargetIds, int, (_CV_LD_TARGETID_LIST* list), (list))                                              \
    X(getForceSGPIO, int, (U8* out), (out))                                                                     \
    X(setForceSGPIO, int, (U8* value), (value))                                                                 \
    X(getMaxConfigurableSSCSize, int, (U16* out), (out))                                                        \
    X(getCurrentSSCSize, int, (U16* out), (out))                                                                \
    X(isSSCPolicyWB, int, (bool* out), (out))                                                                   \
    X(isSSCWriteBackEnabled, int, (bool* out), (out))                                                           \
    X(isSSCSupportRaid5, int, (bool* out), (out))                                                               \
    X(isSSCSupportRaid1E, int, (bool* out), (out))                                                              \
    X(isManualSSCAssociation, int, (bool* out), (out))                                                          \
    X(getMaxConfigurablePDs, int, (U16* out), (out))                                                            \
    X(isSupportRealTimeScheduler, bool, (), ())                                                                 \
    X(downgrade, int, (), ())                                                                                   \
    X(isBatteryHWPresent, bool, (), ())
// clang-format on

#endif
