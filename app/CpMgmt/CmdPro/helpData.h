#ifndef HELPDATA_H
#define HELPDATA_H

// Help texts of the version and help command, kept as tables of line
// formats that the printers of AppVersionCp walk. A format holds at most one
// "%s", which receives the program name, and "%%" for a literal '%'.

#include <cstddef>

namespace HelpData {

// When a line is printed: one bit per edition and one per build.
enum When : unsigned char {
    EditionStd = 0x01,     // every OEM code but the Harbel one
    EditionHarbel = 0x02,  // OEM code 2
    BuildSolaris = 0x04,
    BuildLinux = 0x08,

    All = EditionStd | EditionHarbel | BuildSolaris | BuildLinux,
    Std = EditionStd | BuildSolaris | BuildLinux,
    Harbel = EditionHarbel | BuildSolaris | BuildLinux,
    Solaris = EditionStd | EditionHarbel | BuildSolaris,
    Linux = EditionStd | EditionHarbel | BuildLinux
};

struct Line {
    unsigned char when;
    const char* format;
};

struct Entry {
    const char* name;  // the printer's name after "printHelp_"
    const Line* lines;
    std::size_t count;
};

// True when a line with the given bits belongs to the edition and build.
inline bool isShown(unsigned char when, bool harbel, bool solaris) {
    unsigned char edition = harbel ? EditionHarbel : EditionStd;
    unsigned char build = solaris ? BuildSolaris : BuildLinux;
    return (when & edition) != 0 && (when & build) != 0;
}

// General help listing.
extern const Line kGeneral[];
extern const std::size_t kGeneralCount;

// One entry per help printer, in the order of the listings.
#define BREVANT_HELP_ENTRIES(X) \
    X(AdpAllInfo)               \
    X(AdpCount)                 \
    X(AdpSetProp)               \
    X(AdpGetProp)               \
    X(AdpGetTime)               \
    X(AdpSetTime)               \
    X(AdpSetVerify)             \
    X(AdpBIOS)                  \
    X(AdpBootDrive)             \
    X(AdpAutoRbld)              \
    X(AdpCacheFlush)            \
    X(AdpFacDefSet)             \
    X(AdpM0Flash)               \
    X(AdpGetConnectorMode)      \
    X(AdpSetConnectorMode)      \
    X(AdpInfoCompare)           \
    X(AdpFwDump)                \
    X(v)                        \
    X(help)                     \
    X(Version)                  \
    X(AdpGetPciInfo)            \
    X(DirectPdMapping)          \
    X(preventpiimport)          \
    X(PDList)                   \
    X(PDGetNum)                 \
    X(pdInfo)                   \
    X(PDOnline)                 \
    X(PDOffline)                \
    X(PDMakeGood)               \
    X(PDMakeSystem)             \
    X(PDHSP)                    \
    X(PDRbld)                   \
    X(PDClear)                  \
    X(PdLocate)                 \
    X(PdMarkMissing)            \
    X(PdGetMissing)             \
    X(PdReplaceMissing)         \
    X(PdPrpRmv)                 \
    X(EncInfo)                  \
    X(EncStatus)                \
    X(PhyInfo)                  \
    X(PhySetLinkSpeed)          \
    X(PhyErrorCounters)         \
    X(ShowEnclList)             \
    X(EnclLocate)               \
    X(PdFwDownload)             \
    X(PDCpyBk)                  \
    X(DPMStat)                  \
    X(LDInfo)                   \
    X(getLDExpansionInfo)       \
    X(LDExpansion)              \
    X(LDSetProp)                \
    X(LDGetProp)                \
    X(LDInit)                   \
    X(LDCC)                     \
    X(LDBI)                     \
    X(LDRecon)                  \
    X(LdPdInfo)                 \
    X(LDGetNum)                 \
    X(LDBBMClr)                 \
    X(LdViewMirror)             \
    X(LdJoinMirror)             \
    X(LdSetPowerPolicy)         \
    X(LdGetBbtEntries)          \
    X(CfgLdAdd)                 \
    X(CfgSscdAdd)               \
    X(CfgEachDskRaid0)          \
    X(CfgClr)                   \
    X(CfgDsply)                 \
    X(CfgQuicktierDsply)        \
    X(CfgLdDel)                 \
    X(CfgSscdDel)               \
    X(CfgFreeSpaceinfo)         \
    X(CfgSpanAdd)               \
    X(CfgAllFreeDrv)            \
    X(CfgSave)                  \
    X(CfgRestore)               \
    X(CfgForeign)               \
    X(ShowSummary)              \
    X(GetPreservedCacheList)    \
    X(DiscardPreservedCache)    \
    X(Quicktier)                \
    X(AdpPR)                    \
    X(AdpCcSched)               \
    X(FwTermLog)                \
    X(AdpDiag)                  \
    X(AdpBatTest)               \
    X(AdpShutDown)              \
    X(AdpRestart)               \
    X(AdpEventLog)              \
    X(AdpBbuCmd)                \
    X(AdpFwFlash)               \
    X(AdpAlILog)                \
    X(AdpDowngrade)             \
    X(Perfmon)                  \
    X(CreateSecurityKey)        \
    X(ChangeSecurityKey)        \
    X(DestroySecurityKey)       \
    X(GetKeyID)                 \
    X(SetKeyID)                 \
    X(VerifySecurityKey)        \
    X(LDMakeSecure)             \
    X(PDSecureErase)            \
    X(SecureErase)              \
    X(QTOH_AddVd)               \
    X(QTOH_RemVd)               \
    X(QTOH_AddCdev)             \
    X(QTOH_RemCdev)             \
    X(QTOH_VdList)              \
    X(QTOH_CdevList)            \
    X(QTOH_ConfigInfo)          \
    X(QTOH_PerfStats)           \
    X(QTOH_OnlineVD)            \
    X(QTOH_ZipcardInfo)

#define BREVANT_HELP_DECLARE(n) extern const Entry n;
BREVANT_HELP_ENTRIES(BREVANT_HELP_DECLARE)
#undef BREVANT_HELP_DECLARE

extern const Entry* const kAllEntries[];
extern const std::size_t kAllEntryCount;

}  // namespace HelpData

#endif
