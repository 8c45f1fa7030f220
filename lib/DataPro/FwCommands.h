// Every firmware command the program knows, named once: the DCMDs, the
// private DCMDs and the driver commands. Each row gives the name, the opcode,
// the tables that answer for it, the transfer direction, the length rule, the
// length and the firmware record whose size the length is ("void" where no
// record describes the data: the typed calls then take the row's bytes).
// The opcode tables (OpcodeTables.cpp) are made from this list, and
// FwCommandSizes.cpp checks the lengths against the records at compile
// time.
//
// Self-contained (only <cstddef>/<cstdint>) so that the simulated controller
// uses the very same names.
//
// Length rules: kFixed moves the length whatever the caller passes; kCaller
// moves the caller's length, and the length (the size of the fixed header of a
// variable-size record) when the caller passes 0.
#ifndef FWCOMMANDS_H
#define FWCOMMANDS_H

#include <cstddef>
#include <cstdint>

// X(name, opcode, tables, direction, lengthRule, length, record), in ascending
// opcode order.
#define BREVANT_FW_COMMANDS(X)                                                                          \
    /* Controller */                                                                                    \
    X(kCtrlGetInfo, 0x01010000, kDcmd, kRead, kFixed, 2048, _CV_CTRL_INFO)                              \
    X(kCtrlGetProp, 0x01020100, kDcmd, kRead, kFixed, 64, _CV_CTRL_PROP)                                \
    X(kCtrlSetProp, 0x01020200, kDcmd, kWrite, kFixed, 64, _CV_CTRL_PROP)                               \
    X(kCtrlGetAlarm, 0x01030100, kDcmd, kRead, kFixed, 1, std::uint8_t)                                 \
    X(kCtrlEnableAlarm, 0x01030200, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kCtrlDisableAlarm, 0x01030300, kDcmd, kNone, kFixed, 0, void)                                     \
    X(kCtrlSilenceAlarm, 0x01030400, kDcmd, kNone, kFixed, 0, void)                                     \
    X(kCtrlAlarmOp05, 0x01030500, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kCtrlGetEventLogInfo, 0x01040100, kDcmd, kRead, kFixed, 20, _CV_EVT_LOG_INFO)                     \
    X(kCtrlClearEventLog, 0x01040200, kDcmd, kNone, kFixed, 0, void)                                    \
    X(kCtrlGetEvents, 0x01040300, kDcmd, kRead, kCaller, 20, void)                                      \
    X(kCtrlGetEventCount, 0x01040400, kDcmd, kRead, kFixed, 4, std::uint32_t)                           \
    X(kCtrlEventOp05, 0x01040500, kDcmd, kRead, kFixed, 256, void)                                      \
    X(kCtrlShutdown, 0x01050000, kDcmd, kNone, kFixed, 0, void)                                         \
    X(kCtrlGetPrStatus, 0x01070100, kDcmd, kRead, kFixed, 16, _CV_PR_STATUS)                            \
    X(kCtrlGetPrProp, 0x01070200, kDcmd, kRead, kFixed, 208, _CV_PR_PROPERTIES)                         \
    X(kCtrlSetPrProp, 0x01070300, kDcmd, kWrite, kFixed, 208, _CV_PR_PROPERTIES)                        \
    X(kCtrlStartPr, 0x01070400, kDcmd, kNone, kFixed, 0, void)                                          \
    X(kCtrlStopPr, 0x01070500, kDcmd, kNone, kFixed, 0, void)                                           \
    X(kCtrlSuspendResumePr, 0x01070600, kDcmd, kNone, kFixed, 0, void)                                  \
    X(kCtrlGetTime, 0x01080101, kDcmd, kRead, kFixed, 8, _CV_TIME_STAMP)                                \
    X(kCtrlSetTime, 0x01080102, kDcmd, kWrite, kFixed, 8, _CV_TIME_STAMP)                               \
    X(kCtrlGetTimeSecs, 0x01080201, kDcmd, kRead, kFixed, 4, std::uint32_t)                             \
    X(kCtrlSetTimeSecs, 0x01080202, kDcmd, kWrite, kFixed, 4, std::uint32_t)                            \
    X(kCtrlClearTtyLog, 0x01090100, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kCtrlGetTtyLog, 0x01090200, kDcmd, kRead, kCaller, 1024, void)                                    \
    X(kCtrlGetTtyBbu, 0x010A0100, kDcmd, kRead, kFixed, 1, std::uint8_t)                                \
    X(kCtrlDisableTtyBbu, 0x010A0200, kDcmd, kNone, kFixed, 0, void)                                    \
    X(kCtrlEnableTtyBbu, 0x010A0300, kDcmd, kNone, kFixed, 0, void)                                     \
    X(kCtrlDisableTtyBbuThisBoot, 0x010A0400, kDcmd, kNone, kFixed, 0, void)                            \
    X(kCtrlGetEnvData, 0x010B0100, kDcmd, kRead, kCaller, 1024, _CV_ENV_DATA)                           \
    X(kCtrlGetBios, 0x010C0100, kDcmd, kRead, kFixed, 64, _CV_BIOS_DATA)                                \
    X(kCtrlSetBios, 0x010C0200, kDcmd, kWrite, kFixed, 64, _CV_BIOS_DATA)                               \
    X(kCtrlBiosOp03, 0x010C0300, kDcmd, kRead, kFixed, 1032, void)                                      \
    X(kCtrlBiosOp04, 0x010C0400, kDcmd, kWrite, kFixed, 4, void)                                        \
    X(kCtrlFactoryDefaults, 0x010D0000, kDcmd, kNone, kFixed, 0, void)                                  \
    X(kPrvCtrlDefaultsOpE1, 0x010DE100, kPrivate, kNone, kFixed, 0, void)                               \
    X(kCtrlMfcOp0100, 0x010E0100, kDcmd, kRead, kFixed, 8, _CV_MFC_PCI)                                 \
    X(kCtrlMfcOp0101, 0x010E0101, kDcmd, kRead, kFixed, 8, void)                                        \
    X(kCtrlSetPciLinkSpeed, 0x010E0103, kDcmd, kWrite, kFixed, 0, void)                                 \
    X(kPrvMfcOp0182, 0x010E0182, kPrivate, kWrite, kFixed, 8, void)                                     \
    X(kCtrlGetMfcDefaults, 0x010E0201, kDcmd, kRead, kFixed, 72, _CV_MFC_DEFAULTS)                      \
    X(kCtrlSetMfcDefaults, 0x010E0202, kDcmd, kWrite, kFixed, 72, _CV_MFC_DEFAULTS)                     \
    X(kCtrlMfcDefaultsOp03, 0x010E0203, kDcmd, kRead, kFixed, 72, void)                                 \
    X(kCtrlMfcDefaultsOp04, 0x010E0204, kDcmd, kNone, kFixed, 0, void)                                  \
    X(kCtrlGetMfcMfg, 0x010E0301, kDcmd, kRead, kFixed, 32, _CV_MFC_MFG)                                \
    X(kCtrlGetMfcMfg2, 0x010E0302, kDcmd, kRead, kFixed, 32, _CV_MFC_MFG_2)                             \
    X(kPrvMfcOp0382, 0x010E0382, kPrivate, kWrite, kFixed, 32, void)                                    \
    X(kPrvMfcOp0383, 0x010E0383, kPrivate, kWrite, kFixed, 32, void)                                    \
    X(kCtrlMfcOp0384, 0x010E0384, kDcmd, kRead, kCaller, 0, void)                                       \
    X(kCtrlMfcOp0385, 0x010E0385, kDcmd, kWrite, kCaller, 0, void)                                      \
    X(kPrvMfcOp0482, 0x010E0482, kPrivate, kWrite, kCaller, 0, void)                                    \
    X(kCtrlGetOemInfo, 0x010E8481, kDcmd | kPrivate, kRead, kFixed, 24, _CV_MFC_FEATURES)               \
    X(kPrvSetOemInfo, 0x010E8482, kPrivate, kWrite, kFixed, 24, _CV_MFC_FEATURES)                       \
    X(kPrvOemOp8483, 0x010E8483, kPrivate, kRead, kFixed, 24, void)                                     \
    X(kCtrlGetGasGauge, 0x010EE100, kDcmd | kPrivate, kRead, kCaller, 0, void)                          \
    X(kCtrlSetGasGauge, 0x010EE101, kDcmd | kPrivate, kWrite, kCaller, 0, void)                         \
    X(kCtrlOpenFlash, 0x010F0100, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kCtrlDownloadFlash, 0x010F0200, kDcmd, kWrite, kCaller, 0, void)                                  \
    X(kCtrlFlash, 0x010F0300, kDcmd, kNone, kFixed, 0, void)                                            \
    X(kCtrlCloseFlash, 0x010F0400, kDcmd, kNone, kFixed, 0, void)                                       \
    X(kCtrlFlushCache, 0x01101000, kDcmd, kNone, kFixed, 0, void)                                       \
    X(kCtrlStartDiag, 0x01120100, kDcmd, kNone, kFixed, 204800, void)                                   \
    X(kCtrlTestBattery, 0x01120200, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kCtrlPreparePdFwDownload, 0x01130200, kDcmd, kWrite, kFixed, 40, _CV_PD_FW_DOWNLOAD_PARAMS)       \
    X(kCtrlGetCcSchedStatus, 0x01140100, kDcmd, kRead, kFixed, 16, _CV_CC_SCHEDULE_STATUS)              \
    X(kCtrlGetCcSchedProp, 0x01140200, kDcmd, kRead, kFixed, 168, _CV_CC_SCHEDULE_PROPERTIES)           \
    X(kCtrlSetCcSchedProp, 0x01140300, kDcmd, kWrite, kFixed, 168, _CV_CC_SCHEDULE_PROPERTIES)          \
    X(kCtrlCreateLockKey, 0x01150100, kDcmd, kWrite, kFixed, 364, _CV_CTRL_LOCK_KEY_PARAMS)             \
    X(kCtrlGetSuggestedLockKey, 0x01150200, kDcmd, kRead, kFixed, 256, _CV_CTRL_LOCK_KEY_TEXT)          \
    X(kCtrlGetLockKeyId, 0x01150301, kDcmd, kRead, kFixed, 256, _CV_CTRL_LOCK_KEY_TEXT)                 \
    X(kCtrlSetLockKeyId, 0x01150302, kDcmd, kWrite, kFixed, 256, _CV_CTRL_LOCK_KEY_TEXT)                \
    X(kCtrlVerifyLockKey, 0x01150500, kDcmd, kWrite, kFixed, 104, _CV_CTRL_LOCK_KEY_FROM_ESCROW)        \
    X(kCtrlRekeyLockKey, 0x01150700, kDcmd, kWrite, kFixed, 104, _CV_CTRL_LOCK_KEY_FROM_ESCROW)         \
    X(kCtrlEscrowLockKey, 0x01150800, kDcmd, kWrite, kFixed, 104, _CV_CTRL_LOCK_KEY_FROM_ESCROW)        \
    X(kCtrlDestroyLockKey, 0x01150900, kDcmd, kNone, kFixed, 0, void)                                   \
    X(kCtrlStartIoMetrics, 0x01170100, kDcmd, kNone, kFixed, 0, void)                                   \
    X(kCtrlGetIoMetrics, 0x01170200, kDcmd, kRead, kCaller, 48, void)                                   \
    X(kCtrlControlEventCapture, 0x01180100, kDcmd, kNone, kFixed, 65535, void)                          \
    X(kCtrlGetEventCaptureData, 0x01180200, kDcmd, kRead, kCaller, 4, void)                             \
    X(kCtrlGetEventCaptureSettings, 0x01180300, kDcmd, kRead, kCaller, 40, _CV_AEC_SETTINGS)            \
    X(kCtrlDowngrade, 0x01190000, kDcmd, kNone, kFixed, 0, void)                                        \
    /* Physical drives */                                                                               \
    X(kPdGetList, 0x02010000, kDcmd, kRead, kCaller, 32, _CV_PD_LIST)                                   \
    X(kPdGetSystemList, 0x02010100, kDcmd, kRead, kCaller, 32, _CV_PD_LIST)                             \
    X(kPdGetInfo, 0x02020000, kDcmd, kRead, kFixed, 512, _CV_PD_INFO)                                   \
    X(kPdSetState, 0x02030100, kDcmd, kNone, kFixed, 0, void)                                           \
    X(kPdStartRebuild, 0x02040100, kDcmd, kNone, kFixed, 0, void)                                       \
    X(kPdAbortRebuild, 0x02040200, kDcmd, kNone, kFixed, 0, void)                                       \
    X(kPdStartClear, 0x02050100, kDcmd, kNone, kFixed, 0, void)                                         \
    X(kPdAbortClear, 0x02050200, kDcmd, kNone, kFixed, 0, void)                                         \
    X(kPdGetProgress, 0x02060000, kDcmd, kRead, kFixed, 32, _CV_PD_PROGRESS)                            \
    X(kPdStartLocate, 0x02070100, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kPdStopLocate, 0x02070200, kDcmd, kNone, kFixed, 0, void)                                         \
    X(kPdMarkMissing, 0x02080100, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kPdReplaceMissing, 0x02080200, kDcmd, kNone, kFixed, 0, void)                                     \
    X(kPdPrepareRemoval, 0x02090100, kDcmd, kNone, kFixed, 0, void)                                     \
    X(kPdUndoPrepareRemoval, 0x02090200, kDcmd, kNone, kFixed, 0, void)                                 \
    X(kPdGetAllowedOps, 0x020A0000, kDcmd, kRead, kFixed, 4, _CV_PD_ALLOWED_OPS)                        \
    X(kPdStartCopyback, 0x020B0100, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kPdAbortCopyback, 0x020B0200, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kPdRecoverLocked, 0x020C0100, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kPdReprovision, 0x020C0300, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kPdSpinOp01, 0x020D0100, kDcmd, kRead, kCaller, 32, void)                                         \
    X(kPdSpinUp, 0x020D0200, kDcmd, kBoth, kCaller, 32, void)                                           \
    X(kPdSuspendResumeRebuild, 0x020E0100, kDcmd, kNone, kFixed, 0, void)                               \
    X(kPdSuspendResumeCopyback, 0x020E0200, kDcmd, kNone, kFixed, 0, void)                              \
    X(kPdStartSecureErase, 0x020F0100, kDcmd, kWrite, kFixed, 0, void)                                  \
    X(kPdStopSecureErase, 0x020F0200, kDcmd, kNone, kFixed, 0, void)                                    \
    /* Logical drives */                                                                                \
    X(kLdGetList, 0x03010000, kDcmd, kRead, kFixed, 1032, _CV_LD_LIST)                                  \
    X(kLdGetTargetIdList, 0x03010100, kDcmd, kRead, kCaller, 12, _CV_LD_TARGETID_LIST)                  \
    X(kLdGetInfo, 0x03020000, kDcmd, kRead, kFixed, 384, _CV_LD_INFO)                                   \
    X(kLdGetProp, 0x03030000, kDcmd, kRead, kFixed, 32, _CV_LD_PROPERTIES)                              \
    X(kLdSetProp, 0x03040000, kDcmd, kWrite, kFixed, 32, _CV_LD_PROPERTIES)                             \
    X(kLdRemoveBlockedAccess, 0x03040010, kDcmd, kNone, kFixed, 0, void)                                \
    X(kLdStartCc, 0x03050100, kDcmd, kNone, kFixed, 0, void)                                            \
    X(kLdAbortCc, 0x03050200, kDcmd, kNone, kFixed, 0, void)                                            \
    X(kPrvLdOpE1, 0x0305E100, kPrivate, kNone, kFixed, 0, void)                                         \
    X(kLdStartInit, 0x03060100, kDcmd, kNone, kFixed, 0, void)                                          \
    X(kLdAbortInit, 0x03060200, kDcmd, kNone, kFixed, 0, void)                                          \
    X(kLdStartRecon, 0x03070100, kDcmd, kWrite, kFixed, 136, _CV_RECON)                                 \
    X(kLdGetRecon, 0x03070200, kDcmd, kRead, kFixed, 136, _CV_RECON)                                    \
    X(kLdGetProgress, 0x03080000, kDcmd, kRead, kFixed, 36, _CV_LD_PROGRESS)                            \
    X(kLdDelete, 0x03090000, kDcmd, kNone, kFixed, 0, void)                                             \
    X(kLdOp0A01, 0x030A0100, kDcmd, kNone, kFixed, 0, void)                                             \
    X(kLdOp0A02, 0x030A0200, kDcmd, kNone, kFixed, 0, void)                                             \
    X(kLdGetAllowedOps, 0x030B0000, kDcmd, kRead, kFixed, 4, _CV_LD_ALLOWED_OPS)                        \
    X(kLdMakeSecure, 0x030C0000, kDcmd, kNone, kFixed, 0, void)                                         \
    X(kLdGetPinnedCacheList, 0x030D0000, kDcmd, kRead, kFixed, 8, std::uint64_t)                        \
    X(kLdClearPinnedCache, 0x030D0100, kDcmd, kNone, kFixed, 0, void)                                   \
    X(kLdClearBbt, 0x030E0000, kDcmd, kNone, kFixed, 0, void)                                           \
    X(kLdGetBbtEntries, 0x030E0100, kDcmd, kRead, kCaller, 32, _CV_LD_BBM_LOG)                          \
    X(kLdGetAllBbtEntries, 0x030E0200, kDcmd, kRead, kCaller, 2056, _CV_LD_BBM_LOG_LIST)                \
    X(kLdEnableSnapshot, 0x030F0100, kDcmd, kWrite, kCaller, 16, _CV_LD_SNAPSHOT_ENABLE_PARAMS)         \
    X(kLdDisableSnapshot, 0x030F0200, kDcmd, kNone, kFixed, 0, void)                                    \
    X(kLdTakeSnapshot, 0x030F0300, kDcmd, kBoth, kCaller, 72, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS)          \
    X(kLdDeletePit, 0x030F0400, kDcmd, kWrite, kCaller, 8, _CV_TIME_STAMP)                              \
    X(kLdCreateView, 0x030F0500, kDcmd, kWrite, kCaller, 72, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS)           \
    X(kLdDeleteView, 0x030F0600, kDcmd, kWrite, kCaller, 8, _CV_TIME_STAMP)                             \
    X(kLdRollbackPit, 0x030F0700, kDcmd, kWrite, kCaller, 8, _CV_TIME_STAMP)                            \
    X(kLdGetSnapshotInfo, 0x030F0800, kDcmd, kRead, kCaller, 288, _CV_LD_SNAPSHOT_ALL_INFO)             \
    X(kLdGetViewInfo, 0x030F0900, kDcmd, kRead, kCaller, 144, _CV_LD_VIEW_INFO)                         \
    X(kLdGetViewList, 0x030F0A00, kDcmd, kRead, kCaller, 152, _CV_LD_VIEW_LIST)                         \
    X(kLdGetSnapshotRepoMap, 0x030F0B00, kDcmd, kRead, kCaller, 12, _CV_LD_TARGETID_LIST)               \
    X(kLdGetSnapshotRepoSpace, 0x030F0C00, kDcmd, kRead, kCaller, 40, _CV_LD_SNAPSHOT_REPOSITORY_SPACE) \
    X(kLdCollectSnapshotGarbage, 0x030F0D00, kDcmd, kNone, kFixed, 0, void)                             \
    X(kLdSetSscdList, 0x03100100, kDcmd, kWrite, kCaller, 12, _CV_LD_TARGETID_LIST)                     \
    X(kLdGetSscdList, 0x03100200, kDcmd, kRead, kCaller, 12, _CV_LD_TARGETID_LIST)                      \
    X(kLdBreakMirror, 0x03110100, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kLdGetMirrorView, 0x03110200, kDcmd, kRead, kCaller, 616, _CV_CONFIG_DATA)                        \
    X(kLdJoinMirror, 0x03110300, kDcmd, kNone, kFixed, 0, void)                                         \
    X(kLdSuspendResumeRecon, 0x03120100, kDcmd, kNone, kFixed, 0, void)                                 \
    X(kLdSuspendResumeCcBgi, 0x03120200, kDcmd, kNone, kFixed, 0, void)                                 \
    X(kLdStartSecureErase, 0x03130100, kDcmd, kWrite, kFixed, 0, void)                                  \
    X(kLdStopSecureErase, 0x03130200, kDcmd, kNone, kFixed, 0, void)                                    \
    X(kLdDisablePi, 0x03140100, kDcmd, kNone, kFixed, 0, void)                                          \
    /* Configuration */                                                                                 \
    X(kCfgGet, 0x04010000, kDcmd, kRead, kCaller, 616, _CV_CONFIG_DATA)                                 \
    X(kCfgAdd, 0x04020000, kDcmd, kWrite, kCaller, 616, _CV_CONFIG_DATA)                                \
    X(kCfgClear, 0x04030000, kDcmd, kNone, kFixed, 0, void)                                             \
    X(kCfgMakeHotSpare, 0x04040000, kDcmd, kWrite, kFixed, 40, _CV_SPARE)                               \
    X(kCfgRemoveHotSpare, 0x04050000, kDcmd, kNone, kFixed, 0, void)                                    \
    X(kCfgResizeArray, 0x04060000, kDcmd, kWrite, kCaller, 288, _CV_ARRAY)                              \
    X(kCfgGetForeignCount, 0x04060100, kDcmd, kRead, kFixed, 196, void)                                 \
    X(kCfgGetForeign, 0x04060200, kDcmd, kRead, kCaller, 616, _CV_CONFIG_DATA)                          \
    X(kCfgGetForeignOp03, 0x04060300, kDcmd, kRead, kCaller, 616, _CV_CONFIG_DATA)                      \
    X(kCfgImportForeign, 0x04060400, kDcmd, kNone, kFixed, 0, void)                                     \
    X(kCfgClearForeign, 0x04060500, kDcmd, kNone, kFixed, 0, void)                                      \
    X(kCfgGetAllowedOps, 0x04070000, kDcmd, kRead, kFixed, 4, _CV_CONFIG_ALLOWED_OPS)                   \
    /* Battery */                                                                                       \
    X(kBbuGetStatus, 0x05010000, kDcmd, kRead, kFixed, 64, _CV_BBU_STATUS)                              \
    X(kBbuGetCapacityInfo, 0x05020000, kDcmd, kRead, kFixed, 48, _CV_BBU_CAPACITY_INFO)                 \
    X(kBbuGetDesignInfo, 0x05030000, kDcmd, kRead, kFixed, 64, _CV_BBU_DESIGN_INFO)                     \
    X(kBbuStartLearn, 0x05040000, kDcmd, kNone, kFixed, 0, void)                                        \
    X(kBbuGetProp, 0x05050100, kDcmd, kRead, kFixed, 32, _CV_BBU_PROPERTIES)                            \
    X(kBbuSetProp, 0x05050200, kDcmd, kWrite, kFixed, 32, _CV_BBU_PROPERTIES)                           \
    X(kBbuMfgSleep, 0x05060100, kDcmd, kNone, kFixed, 0, void)                                          \
    X(kBbuMfgSeal, 0x05060200, kDcmd, kNone, kFixed, 0, void)                                           \
    X(kBbuGetModeList, 0x05070100, kDcmd, kRead, kCaller, 12, _CV_BBU_MODE_LIST)                        \
    /* SAS links */                                                                                     \
    X(kSasGetPhyConnections, 0x07010000, kDcmd, kRead, kFixed, 264, _CV_SAS_PHY_CONNECTIONS)            \
    X(kSasGetMuxInfo, 0x07020100, kDcmd, kRead, kFixed, 5, _CV_SAS_MUX_LIST)                            \
    X(kSasSetMuxInfo, 0x07020200, kDcmd, kWrite, kFixed, 5, _CV_SAS_MUX_LIST)                           \
    X(kSasGetConnectors, 0x07030000, kDcmd, kRead, kFixed, 168, _CV_SAS_CONNECTORS)                     \
    X(kSasConfigPage, 0x07040000, kDcmd, kBoth, kCaller, 32, void)                                      \
    X(kSasSetPhyLinkSpeed, 0x07050000, kDcmd, kWrite, kFixed, 0, void)                                  \
    /* Enclosures */                                                                                    \
    X(kEnclGetList, 0x09010000, kDcmd, kRead, kFixed, 4616, _CV_ENCL_LIST)                              \
    X(kEnclOp02, 0x09020000, kDcmd, kNone, kFixed, 0, void)                                             \
    /* Drive performance monitoring */                                                                  \
    X(kPdpmGetConfig, 0x0A010000, kDcmd, kRead, kFixed, 16, _CV_DPM_CFG)                                \
    X(kPdpmGetData, 0x0A020000, kDcmd, kRead, kCaller, 96, void)                                        \
    X(kPdpmSetState, 0x0A030000, kDcmd, kNone, kFixed, 0, void)                                         \
    /* Driver (answered by the kernel driver, not the firmware) */                                      \
    X(kDrvGetVersion, 0xF0010100, kDriver, kRead, kFixed, 112, _CV_DRV_DRIVER_VERSION)                  \
    X(kDrvGetPciInfo, 0xF0010200, kDriver, kRead, kFixed, 112, _CV_DRV_PCI_INFORMATION)                 \
    X(kDrvOp0103, 0xF0010300, kDriver, kRead, kFixed, 1536, void)                                       \
    X(kDrvOp0201, 0xF0020100, kDriver, kRead, kFixed, 0, void)                                          \
    X(kDrvOp0202, 0xF0020200, kDriver, kNone, kFixed, 4, void)                                          \
    X(kDrvOp0203, 0xF0020300, kDriver, kRead, kFixed, 4, void)                                          \
    X(kDrvOp0402, 0xF0040200, kDriver, kNone, kFixed, 64, void)                                         \
    /* end */

namespace FwCmd {

// The tables a command belongs to (a bit set).
enum Table : std::uint8_t { kDcmd = 1, kPrivate = 2, kDriver = 4 };
// The frame flags of each direction: bit 0 is always set, bits 3-4 give the
// direction.
enum Direction : std::uint16_t { kRead = 0x0011, kWrite = 0x0009, kBoth = 0x0019, kNone = 0x0001 };
// The rule is separate from the direction, so neither can be worked out from the other.
// kCtrlGetInfo and kCtrlGetEvents both read, yet the first is kFixed at 2048 and the second is
// kCaller with a fallback of 20. Under kCaller a fallback of 0 is possible too: kCtrlDownloadFlash
// has one, so a caller that passes 0 for it gets a length of 0. Choose kCaller for a new row when
// the size of the data varies from call to call.
enum LengthRule : std::uint8_t { kFixed, kCaller };

// Turns one row into a named constant and ignores the other five arguments. Because the record
// argument is dropped, types such as _CV_PD_INFO need no declaration here, which keeps the header
// self-contained. The semicolon belongs to this macro because the list puts no separator between
// its rows. The names share the namespace with kRead, kFixed and the other enumerators, so a row
// that reuses one of those names, or the name of another row, fails to compile. Two rows with the
// same opcode but different names would still compile.
#define BREVANT_FW_NAME(name, opcode, tables, dir, rule, length, record) constexpr std::uint32_t name = opcode;
// The kPdGetInfo row becomes constexpr std::uint32_t kPdGetInfo = 0x02020000, so code can write
// FwCmd::kPdGetInfo. Namespace-scope constexpr constants have internal linkage, so several source
// files can include the header without duplicate definitions. Inside the list, headings have to be
// block comments: lines ending in a backslash are joined before comments are removed, so a
// double-slash comment would swallow the rows after it. The list macro itself stays defined after
// this point, so other code can expand it with its own X.
BREVANT_FW_COMMANDS(BREVANT_FW_NAME)
#undef BREVANT_FW_NAME

struct Command {
    // The constant's identifier as text, without the namespace, for example "kPdGetInfo". It
    // points to a string literal, so it stays valid for the whole run and must not be freed or
    // written to. Renaming a row changes this text together with the constant, which matters to
    // any code that prints or compares it.
    const char* name;
    // The search key: find and lengthOf compare all 32 bits, so 0x010E0100 and 0x010E0101 are two
    // different commands. Each opcode has one row, even when several tables answer for it. A
    // second row with the same opcode would never be found, because both searches stop at the
    // first match. The type has to be unsigned, since the driver opcodes start at 0xF0010100,
    // which does not fit a signed 32-bit integer.
    std::uint32_t opcode;
    // Test this with a bit mask, not with equality. kCtrlGetOemInfo has kDcmd | kPrivate, which is
    // 1 | 2 = 3, so comparing it with kDcmd would miss the row while tables & kDcmd finds it. The
    // two gas gauge rows are combined in the same way. The driver rows hold 4 alone. The field is
    // a plain integer because combining two enumerators gives an int, not a Table.
    std::uint8_t tables;
    // Holds the frame flags themselves, so the value is never 0, not even for a command that moves
    // no data. To ask whether data moves, mask with 0x0018: kPdStartClear gives 0x0001 & 0x0018 =
    // 0, while kPdGetInfo gives 0x0011 & 0x0018 = 0x0010. kBoth is kRead | kWrite, 0x0011 | 0x0009
    // = 0x0019, so a test of bit 4 alone accepts kPdSpinUp as well as the plain reads, and a
    // comparison with kRead does not.
    std::uint16_t direction;
    // Says how length is to be read, and has to be looked at together with it. For kPdGetInfo the
    // answer is 512 whatever the caller passes. For kPdGetList a caller who passes 4096 gets 4096,
    // and one who passes 0 gets 32. Neither find nor lengthOf applies the rule, so code that takes
    // a length from them has to do so itself.
    LengthRule rule;
    // A size in bytes. In a kCaller row it is a fallback and not an upper limit: kCfgGet lists
    // 616, but a larger buffer may be passed. Do not use it to decide whether data moves, because
    // the two are independent in the list. kCtrlStartDiag has direction kNone with 204800, and
    // kCtrlSetPciLinkSpeed has kWrite with 0. The direction field answers that question. A change
    // here must match the size of the row's record, if it names one.
    std::uint32_t length;
};

// Fills a Command by position, so the order here must follow the order of the struct's members.
// The compiler would not catch every mix-up: tables and direction are both small integers, and
// swapping them would still compile with values such as 1 and 0x0011. A new member of Command
// therefore needs its value at the same place in this macro. The record argument is left out
// because a type cannot be stored in a row. The comma after the last row is allowed in an
// initializer.
#define BREVANT_FW_ROW(name, opcode, tables, dir, rule, length, record) {#name, opcode, tables, dir, rule, length},
// The same list as data, in list order. Its first element is {"kCtrlGetInfo", 0x01010000, 1,
// 0x0011, kFixed, 2048}. Being inline, the array is one object for the whole program, so pointers
// into it obtained in different source files compare equal for the same command. The expansion has
// to stand after the enums and inside this namespace, because the rows use kDcmd, kRead and kFixed
// unqualified. Adding a row to the list is enough to extend the array, since its size is deduced.
inline constexpr Command kCommands[] = {BREVANT_FW_COMMANDS(BREVANT_FW_ROW)};
#undef BREVANT_FW_ROW

// Follows the list by itself, so adding or removing a row needs no change here. The division works
// whatever padding the compiler puts into Command, because both sizes include it: two rows of 24
// bytes would give 48 / 24 = 2. It has to be taken from the array itself, since a pointer to the
// first row would yield the size of a pointer. As a compile-time constant it can also serve as an
// array bound.
inline constexpr std::size_t kCommandCount = sizeof kCommands / sizeof kCommands[0];

// The command with this opcode, or nullptr.
constexpr const Command* find(std::uint32_t opcode) {
    // The loop variable must remain a reference: with a copy, the returned address would point to
    // a local that is gone after the return. The row lives as long as the program, so callers may
    // keep the pointer and must not free it. The scan does not depend on the rows being sorted,
    // and a binary search would make that order a requirement that nothing here checks.
    // find(0x01020100) passes over 0x01010000 and returns the second row.
    for (const Command& c : kCommands)
        if (c.opcode == opcode) return &c;
    // Reached after the whole list has been compared, for example with opcode 0, which no row
    // uses. Callers have to check for nullptr before they read a field. This result is what
    // separates an unknown opcode from a known command without data: find(0x02050100) returns the
    // kPdStartClear row with length 0, while an unlisted opcode has no row at all.
    return nullptr;
}

// The length the list gives the command (0 for an opcode it does not name).
// Searches by index: a constant expression even in a sanitized build, which
// does not fold comparisons of pointers into the list.
constexpr std::uint32_t lengthOf(std::uint32_t opcode) {
    // Returns the listed figure as it stands, without regard to rule or direction.
    // lengthOf(0x02020000) is 512, the exact size for kPdGetInfo, whereas lengthOf(0x02010000) is
    // 32, just the fallback for kPdGetList. The strict comparison with kCommandCount keeps the
    // index inside the array; one step further would be undefined behaviour at run time and a
    // compile error in a constant expression.
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (kCommands[i].opcode == opcode) return kCommands[i].length;
    // The 0 is ambiguous: kPdStartClear, which is listed with length 0, gives the same result as
    // an opcode that has no row. Code that must tell the two apart should call find and test for
    // nullptr. A compile-time comparison with a non-zero record size still notices a missing row,
    // because 0 cannot equal that size.
    return 0;
}

}  // namespace FwCmd

#endif
