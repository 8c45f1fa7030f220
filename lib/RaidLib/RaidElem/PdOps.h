// Every operation of a drive's data interface (PdData), named once. Each row
// gives the name, the result and the parameters with their names, then the
// same names as the call's arguments. PdData declares each row pure virtual,
// PdDataTdx overrides it, PhysicalDevice forwards it to its data object and
// the tests' StubPdData answers a failure; see RaidOpForms.h. Adding an
// operation is one row here and its definition in the PdDataTdx sources.
//
// Results are int status unless the row's result says otherwise. Kept out of
// the list: the description texts toString, toString1, toString2 and
// toStringIn, which PhysicalDevice does not merely forward.
//
// Self-contained: the types are those PdData.h declares.
#ifndef PDOPS_H
#define PDOPS_H

// X(name, result, (parameters), (arguments)), in the interface's order. Kept
// out of the formatter, which reads a parameter list in a macro argument as
// a product ("U8 * out").
// clang-format off
#define BREVANT_PD_OPS(X)                                                                                 \
    X(setState, int, (U8 pdState), (pdState))                                                             \
    X(getEnclIndex, int, (U8* out), (out))                                                                \
    X(getEnclDeviceId, int, (U16* out), (out))                                                            \
    X(getSlotNumber, int, (U8* out), (out))                                                               \
    X(getSeqNum, int, (U16* out), (out))                                                                  \
    X(getDeviceId, int, (U16* out), (out))                                                                \
    /* Reads the drive's information record (kept once read): 0, or the read's status. */                \
    X(loadInfo, int, (), ())                                                                              \
    /* The device id the drive was made for and the enclosure device id and slot the drive list named  \
       it at, known without its record: 0; 1 for an array member the list does not name (device id     \
       alone, 0xFFFF and 0xFF for the others); -1 without an id. */                                      \
    X(getListedId, int, (U16* deviceId, U16* enclDeviceId, U8* slot), (deviceId, enclDeviceId, slot))     \
    X(getEnclosurePosition, int, (U8* position), (position))                                              \
    X(getEnclosureConnectorIndex, int, (U8* index), (index))                                              \
    X(getEnclosureConnectorName, int, (string** name), (name))                                            \
    X(isPdInEnclosure, bool, (), ())                                                                      \
    X(isPdInBackPlaneEnclosure, bool, (), ())                                                             \
    X(isPdWidePortCapable, bool, (), ())                                                                  \
    X(getMediaErrorCount, int, (U32* out), (out))                                                         \
    X(getOtherErrorCount, int, (U32* out), (out))                                                         \
    X(getPredFailCount, int, (U32* out), (out))                                                           \
    X(getLastPredFailEventSeqnum, int, (U32* out), (out))                                                 \
    X(getRawSize, int, (U64* out), (out))                                                                 \
    X(getNonCoercedSize, int, (U64* out), (out))                                                          \
    X(getCoercedSize, int, (U64* out), (out))                                                             \
    X(getFwState, int, (U16* out), (out))                                                                 \
    X(getPathInfoSasAddr, int, (U64** out), (out))                                                        \
    X(getInquiryData, int, (U8** out), (out))                                                             \
    X(getKeyID, int, (string& keyId), (keyId))                                                            \
    X(startRebuild, int, (), ())                                                                          \
    X(abortRebuild, int, (), ())                                                                          \
    X(startClear, int, (), ())                                                                            \
    X(abortClear, int, (), ())                                                                            \
    X(startLocate, int, (U16 noOfSeconds), (noOfSeconds))                                                 \
    X(stopLocate, int, (), ())                                                                            \
    X(spinUp, int, (), ())                                                                                \
    X(spinDown, int, (), ())                                                                              \
    X(markMissing, int, (), ())                                                                           \
    X(prepareForRemoval, int, (), ())                                                                     \
    X(undoPrepareForRemoval, int, (), ())                                                                 \
    X(getProgress, int, (_PD_PROGRESS* progress), (progress))                                             \
    X(getDpmDataSum, int, (int dataType, _PD_PERFMON_SUMMARY_* summary), (dataType, summary))             \
    X(getDpmDataEx, int, (int dataType, _PD_PERFMON_DATA_EX_* records), (dataType, records))              \
    X(getDeviceType, int, (U8* out), (out))                                                               \
    X(getSATAIdentifyData, int, (U8* identify), (identify))                                               \
    X(isPdMissing, int, (bool* missing), (missing))                                                       \
    X(getDeviceInterface, int, (U8* out), (out))                                                          \
    X(getPhyDeviceType, int, (U8* out), (out))                                                            \
    X(getBlockSize, int, (U16* out), (out))                                                               \
    X(getEmulatedBlockSize, int, (U16* out), (out))                                                       \
    X(getPdSpeed, int, (U8* out), (out))                                                                  \
    X(getCpyBkPartnerPD, int, (PhysicalDevice** partner), (partner))                                      \
    X(getPdLinkSpeed, int, (U8* out), (out))                                                              \
    X(getPdCertfiedStatus, int, (U8* out), (out))                                                         \
    X(getPdSuppordedStatus, int, (U8* out), (out))                                                        \
    X(removeHsp, int, (), ())                                                                             \
    X(makeSpare, int, (ArrayList<Array*>* arrays, bool isRevertible, bool isEnclAffinity),                \
      (arrays, isRevertible, isEnclAffinity))                                                             \
    X(isConfigurable, int, (bool* configurable), (configurable))                                          \
    X(doesPdContainFrnCfg, int, (bool* out), (out))                                                       \
    X(isPdValidToMakeOnLine, int, (bool* out), (out))                                                     \
    X(isPdValidToMakeOffLine, int, (bool* out), (out))                                                    \
    X(isPdValidToMakeFailed, int, (bool* out), (out))                                                     \
    X(isPdValidToMakeBad, int, (bool* out), (out))                                                        \
    X(isPdValidToMakeUnConfigured, int, (bool* out), (out))                                               \
    X(isPdValidToMakeSpare, int, (bool* out), (out))                                                      \
    X(isPdValidToRemoveSpare, int, (bool* out), (out))                                                    \
    X(isPdValidToReplaceMissing, int, (bool* out), (out))                                                 \
    X(isPdValidToMarkMissing, int, (bool* out), (out))                                                    \
    X(isPdValidToStartRebuild, int, (bool* out), (out))                                                   \
    X(isPdValidToStopRebuild, int, (bool* out), (out))                                                    \
    X(isPdValidToLocate, int, (bool* out), (out))                                                         \
    X(isPdValidToClear, int, (bool* out), (out))                                                          \
    X(setFrnFwState, void, (U16 state), (state))                                                          \
    X(getFrnFwState, int, (U16* state), (state))                                                          \
    X(isStale, bool, (), ())                                                                              \
    X(isForeign, bool, (), ())                                                                            \
    X(markStale, void, (), ())                                                                            \
    X(isCommissionedSpare, bool, (), ())                                                                  \
    X(isEmergencySpare, bool, (), ())                                                                     \
    X(isForeignSupported, bool, (), ())                                                                   \
    X(getEnclPartnerDevId, int, (U16* partner), (partner))                                                \
    X(startCopyBack, int, (PhysicalDevice* destination), (destination))                                   \
    X(abortCopyBack, int, (), ())                                                                         \
    X(getCvPdRef, int, (U32* out), (out))                                                                 \
    X(isCopyBackAllowedToStart, int, (bool* out), (out))                                                  \
    X(isCopyBackAllowedToStop, int, (bool* out), (out))                                                   \
    X(isReprovisionAllowed, int, (bool* out), (out))                                                      \
    X(isMakesystemAllowed, int, (bool* out), (out))                                                       \
    X(pdReprovision, int, (), ())                                                                         \
    X(isPdFwDownloadNotAllowed, int, (bool* notAllowed), (notAllowed))                                    \
    X(getPDPowerState, int, (U16* out), (out))                                                            \
    X(getPDfdeState, int, (U16* out), (out))                                                              \
    X(getPDSecuredState, int, (U16* out), (out))                                                          \
    X(isLockedByForeignKey, int, (bool* out), (out))                                                      \
    X(isLocked, int, (bool* out), (out))                                                                  \
    X(RecoverLocked, int, (), ())                                                                         \
    X(isSatBridgeExists, int, (U8* out), (out))                                                           \
    X(getEnclosureConnectorLocation, int, (U8* location), (location))                                     \
    X(isLockedByEKM, int, (bool* out), (out))                                                             \
    X(isPDPIEligibile, int, (U16* out), (out))                                                            \
    X(getPDPIType, int, (U16* out), (out))                                                                \
    X(getDpmHistDataSum, int, (U32* block), (block))                                                      \
    X(getPdTemperatureValue, int, (U8* out), (out))                                                       \
    X(getWidePortCapable, int, (bool* out), (out))                                                        \
    X(isStartSecureEraseAllowed, int, (bool* out), (out))                                                 \
    X(startSecureErase, int, (U8 eraseType, U8 erasePatternA, U8 erasePatternB),                          \
      (eraseType, erasePatternA, erasePatternB))                                                          \
    X(isStopSecureEraseAllowed, int, (bool* out), (out))                                                  \
    X(stopSecureErase, int, (), ())                                                                       \
    X(isRebuildSuspendAllowed, int, (bool& out), (out))                                                   \
    X(isRebuildResumeAllowed, int, (bool& out), (out))                                                    \
    X(suspendRebuild, int, (), ())                                                                        \
    X(resumeRebuild, int, (), ())                                                                         \
    X(isCopyBackSuspendAllowed, int, (bool& out), (out))                                                  \
    X(isCopyBackResumeAllowed, int, (bool& out), (out))                                                   \
    X(suspendCopyBack, int, (), ())                                                                       \
    X(resumeCopyBack, int, (), ())                                                                        \
    X(checkIfFruDrive, int, (bool* flag, U8* fruInfo), (flag, fruInfo))                                   \
    X(checkIfFruEnclosure, int, (bool* flag, U8* serialNo, U8* fruPartInfo, U8* fruInfo, U8* esmSerialNo, \
      U8* zoningMode),                                                                                    \
      (flag, serialNo, fruPartInfo, fruInfo, esmSerialNo, zoningMode))
// clang-format on

#endif
