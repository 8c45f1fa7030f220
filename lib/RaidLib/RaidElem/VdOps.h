// Every operation of a logical drive's data interface (VdData), named once.
// Each row gives the name, the result and the parameters with their names,
// then the same names as the call's arguments. VdData declares each row pure
// virtual, VdDataTdx overrides it, VirtualDisk forwards it to its data object
// and the tests' StubVdData answers a failure; see RaidOpForms.h. Adding an
// operation is one row here and its definition in the VdDataTdx sources.
//
// Results are int status unless the row's result says otherwise. Overloads
// are rows of one name. Kept out of the list: toString (each class writes its
// own).
//
// Self-contained: the types are those VdData.h declares.
#ifndef VDOPS_H
#define VDOPS_H

// X(name, result, (parameters), (arguments)), in the interface's order. Kept
// out of the formatter, which reads a parameter list in a macro argument as
// a product ("U8 * out").
// clang-format off
#define BREVANT_VD_OPS(X)                                                                              \
    /* The name as it may be shown (fieldText: no control byte), in a buffer of the data object,       \
       valid until the next call. */                                                                   \
    X(getName, int, (char** namePtrP), (namePtrP))                                                     \
    X(getDefaultCachePolicy, int, (U8* out), (out))                                                    \
    X(getAccessPolicy, int, (U8* out), (out))                                                          \
    X(getDiskCachePolicy, int, (U8* out), (out))                                                       \
    X(getCurrentCachePolicy, int, (U8* out), (out))                                                    \
    X(getPrl, int, (U8* prl), (prl))                                                                   \
    X(getRlq, int, (U8* out), (out))                                                                   \
    X(getSrl, int, (U8* out), (out))                                                                   \
    X(getStripeSize, int, (U8* out), (out))                                                            \
    X(getNumDrivesPerSpan, int, (U8* out), (out))                                                      \
    X(getSpanDepth, int, (U8* out), (out))                                                             \
    X(getState, int, (U8* out), (out))                                                                 \
    X(getConsistentState, int, (U8* out), (out))                                                       \
    X(setConsistentState, int, (U32 state), (state))                                                   \
    X(getNoBgi, int, (U8* out), (out))                                                                 \
    X(getProgress, int, (_VD_PROGRESS* progress), (progress))                                          \
    X(getVdAllowedOperations, int, (_CV_LD_ALLOWED_OPS* ops), (ops))                                   \
    X(getSize, int, (U64* sizePtr), (sizePtr))                                                         \
    X(getSize, int, (U64& dataSize, U64& paritySize), (dataSize, paritySize))                          \
    X(getSpanList, int, (ArrayList<Span*>** spanListPtrP), (spanListPtrP))                             \
    X(getStartBlock, int, (U64* startBlock), (startBlock))                                             \
    X(getNumOfBlocks, int, (U64* blocks, U8 spanIndex), (blocks, spanIndex))                           \
    X(getEncryptionType, int, (U8* out), (out))                                                        \
    X(getBadBlockStatus, int, (U8* out), (out))                                                        \
    X(getSscdTargetIdsList, int, (_CV_LD_TARGETID_LIST** out), (out))                                  \
    X(clearVdBadBlock, int, (), ())                                                                    \
    X(setName, int, (const char* namePtr), (namePtr))                                                  \
    X(setdefaultCachePolicy, int, (U8 value), (value))                                                 \
    X(setAccessPolicy, int, (U8 value), (value))                                                       \
    X(setRemoveBlockedAccess, int, (U8 ldAll), (ldAll))                                                \
    X(setDiskCachePolicy, int, (U8 value), (value))                                                    \
    X(setCurrentCachePolicy, int, (U8 value), (value))                                                 \
    X(setNoBgi, int, (U8 value), (value))                                                              \
    X(beginUpdate, int, (), ())                                                                        \
    X(endUpdate, int, (), ())                                                                          \
    X(startCc, int, (), ())                                                                            \
    X(abortCc, int, (), ())                                                                            \
    X(startFastInit, int, (), ())                                                                      \
    X(startFullInit, int, (), ())                                                                      \
    X(abortInit, int, (), ())                                                                          \
    X(startRecons, int, (U8 raid, U8 addRem, ArrayList<PhysicalDevice*>* pdListPtr, U8 perCentage),    \
      (raid, addRem, pdListPtr, perCentage))                                                           \
    X(assignSpan, int, (Span* span), (span))                                                           \
    X(isVdValidToStartInit, int, (bool* out), (out))                                                   \
    X(isVdValidToFullFGInit, int, (bool* out), (out))                                                  \
    X(isVdValidToStopInit, int, (bool* out), (out))                                                    \
    X(isVdValidToStartCC, int, (bool* out), (out))                                                     \
    X(isVdValidToStopCC, int, (bool* out), (out))                                                      \
    X(isVdValidToStartRecon, int, (bool* out), (out))                                                  \
    X(isVdValidToDelete, int, (bool* out), (out))                                                      \
    X(isVdValidToMakeSecure, int, (bool* out), (out))                                                  \
    X(getArrayIdList, int, (ArrayList<ArrayId*>** out), (out))                                         \
    X(markVdForeign, int, (), ())                                                                      \
    X(LdMakeSecure, int, (), ())                                                                       \
    X(DisableSnapShot, int, (), ())                                                                    \
    X(SnapshotRepMapInfo, int, (int* baseLdList, int* ldCount), (baseLdList, ldCount))                 \
    X(isLDSnapshotRepository, int, (), ())                                                             \
    X(CreatePIT, int, (const char* PITnamePtr), (PITnamePtr))                                          \
    X(CreateView, int, (const char* viewName, const char* pitName, int pollyType, int size,            \
      _CV_TIME_STAMP pitTime),                                                                         \
      (viewName, pitName, pollyType, size, pitTime))                                                   \
    X(setAutoSnapshot, int, (U8 on), (on))                                                             \
    X(getAutoSnapshot, int, (U8* on), (on))                                                            \
    X(setAutoDeleteSnapshot, int, (U8 on), (on))                                                       \
    X(getAutoDeleteSnapshot, int, (U8* on), (on))                                                      \
    X(disableSnapshot, int, (U32 ref), (ref))                                                          \
    X(isRepositoryVD, int, (), ())                                                                     \
    X(isSnapshotEnabled, int, (), ())                                                                  \
    X(enableSnapshot, int, (U64 size, U8 targetID, bool autoSnapshot), (size, targetID, autoSnapshot)) \
    X(pitRollback, int, (_CV_TIME_STAMP pitCreationTime), (pitCreationTime))                           \
    X(pitDelete, int, (bool all_, _CV_TIME_STAMP pitTime), (all_, pitTime))                            \
    X(viewDelete, int, (_CV_TIME_STAMP pitCreationTime), (pitCreationTime))                            \
    X(viewCreate, int, (_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS params), (params))                             \
    X(getSnapshotRepoMapInfo, int, (_CV_LD_TARGETID_LIST** out), (out))                                \
    X(getSnapshotRepoSpaceInfo, int, (_CV_LD_SNAPSHOT_REPOSITORY_SPACE** out), (out))                  \
    X(collectGarbage, int, (), ())                                                                     \
    X(isEnableSnapshotAllowed, bool, (), ())                                                           \
    X(isDisableSnapshotAllowed, bool, (), ())                                                          \
    X(isRollbackPITAllowed, bool, (), ())                                                              \
    X(isVdSSCD, bool, (), ())                                                                          \
    X(isJoinMirrorSet, bool, (), ())                                                                   \
    X(isBreakMirrorSet, bool, (), ())                                                                  \
    X(VdBreakMirror, int, (), ())                                                                      \
    X(VdViewMirror, int, (_CV_CONFIG_DATA** cvCfgDataPtrP), (cvCfgDataPtrP))                           \
    X(VdJoinMirror, int, (U8 dataSrc), (dataSrc))                                                      \
    X(getSscVdSize, int, (U64* size), (size))                                                          \
    X(canBeAsstdToSSC, int, (bool* out), (out))                                                        \
    X(isDisassociatedSSC, int, (bool* out), (out))                                                     \
    X(getPowerPolicy, int, (U8* out), (out))                                                           \
    X(setPowerPolicy, int, (U8 value), (value))                                                        \
    X(getCurrentPowerSavingsPolicy, int, (U8* out), (out))                                             \
    X(isStartSecureEraseAllowed, bool, (), ())                                                         \
    X(startSecureErase, int, (U8 eraseType, U8 LdDel, U8 erasePatternA, U8 erasePatternB),             \
      (eraseType, LdDel, erasePatternA, erasePatternB))                                                \
    X(isStopSecureEraseAllowed, bool, (), ())                                                          \
    X(stopSecureErase, int, (), ())                                                                    \
    X(disablePI, int, (), ())                                                                          \
    X(isDisablePIAllowed, bool, (), ())                                                                \
    X(suspendCCBGI, int, (), ())                                                                       \
    X(resumeCCBGI, int, (), ())                                                                        \
    X(suspendReconstruction, int, (), ())                                                              \
    X(resumeReconstruction, int, (), ())                                                               \
    X(getDsblPIInfo, int, (U8* out), (out))                                                            \
    X(setDsblPIInfo, int, (U8 piType), (piType))                                                       \
    X(getCurrentAccessPolicy, int, (U8* out), (out))                                                   \
    X(getAccessPolicyStatus, int, (U8* out), (out))                                                    \
    X(isOSVD, bool, (), ())                                                                            \
    X(getBlockSizeOfVd, int, (U16* blockSize), (blockSize))                                            \
    X(isVdEmulated, int, (U16* emulatedBlockSize), (emulatedBlockSize))
// clang-format on

#endif
