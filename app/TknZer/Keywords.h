// Every keyword of the command language, named once: its token id, where on
// a line it is recognised and what -h prints for it. The token ids
// (TokenIds.h), the keyword table (KeywordTable.cpp), the help entries
// (helpData.h, helpEntries.cpp) and the help words (helpDispatch.cpp) are
// made from these rows, so a new word is one row here.
//
// X(NAME, id, position, help, entry)
//   NAME      the word, in upper case (matching ignores case); its token id
//             is TOKEN_NAME
//   id        the token id's number, which the parsers, the factories and
//             the parsed objects share; no two X rows have the same number
//             (TokenIdChecks.cpp fails the build when they do)
//   position  Command: the first word of a line only; Option: any position;
//             OptionText: any position, and the next word is free text
//   help      what -h NAME prints: Entry, the help entry `entry`; Alias, the
//             entry of an earlier row; HostCache, the Lumo sub-command entry
//             `entry`; General, the general help; None, no help (the word is
//             refused as a help word), with `entry` written _
//
// ALIAS(NAME, OF, position)
//   another word for the keyword OF (the NAME of an X row): it takes OF's
//   token id by name (TOKEN_NAME is TOKEN_OF), so every parser, processor
//   and grammar form of OF serves it; it has no help of its own
//
// The rows with a help entry (Entry, HostCache) stand in the order of the
// help listings (the manual page follows it). The keyword lookup takes the
// first row that matches, so a word stands here once; the few words spelt
// otherwise than their token's name follow in BREVANT_KEYWORDS_SPELT.
// Expand the list with a macro for each kind of row; BREVANT_KEYWORD_NONE
// leaves out the rows of a kind.
//
// Self-contained (no include) so that any layer may expand the rows.
#ifndef BREVANT_KEYWORDS_H
#define BREVANT_KEYWORDS_H

// Takes any number of arguments and expands to nothing, so the one macro can stand in for either
// callback, whether the rows carry the five arguments of X or the three of ALIAS. Pass its bare
// name: BREVANT_KEYWORDS(ROW, BREVANT_KEYWORD_NONE) yields just the X rows, and swapping the two
// yields just the aliases. A dropped row leaves no separator behind, so two expansions, each
// leaving out one kind, can follow one another inside a single enum or initializer list.
#define BREVANT_KEYWORD_NONE(...)

// Rows are separated by white space alone, so each callback must supply its own comma or
// semicolon. Aliases may come before their target: ALIAS(ADPALARMENBL, ALARMENBL, Command)
// precedes X(ALARMENBL, 296, ...). Code defining TOKEN_ names must therefore expand the X rows
// first and the aliases second, or TOKEN_ALARMENBL is not yet declared. That alias also shows that
// a position belongs to the word, not the id: both give 296, one as Command, the other as Option.
// Keep the backslash on every row but the last, and use block comments here, since a // comment
// would swallow all the rows after it.
#define BREVANT_KEYWORDS(X, ALIAS)                                      \
    /* Words with a help entry, in the order of the help listings */    \
    X(ADPALLINFO, 5, Command, Entry, AdpAllInfo)                        \
    X(ADPCOUNT, 6, Command, Entry, AdpCount)                            \
    X(ADPSETPROP, 11, Command, Entry, AdpSetProp)                       \
    X(ADPGETPROP, 12, Command, Entry, AdpGetProp)                       \
    X(ADPGETTIME, 16, Command, Entry, AdpGetTime)                       \
    X(ADPSETTIME, 15, Command, Entry, AdpSetTime)                       \
    X(ADPSETVERIFY, 65, Command, Entry, AdpSetVerify)                   \
    X(ADPBIOS, 13, Command, Entry, AdpBIOS)                             \
    X(ADPBOOTDRIVE, 14, Command, Entry, AdpBootDrive)                   \
    X(ADPAUTORBLD, 7, Command, Entry, AdpAutoRbld)                      \
    X(ADPCACHEFLUSH, 9, Command, Entry, AdpCacheFlush)                  \
    X(ADPFACDEFSET, 8, Command, Entry, AdpFacDefSet)                    \
    X(ADPM0FLASH, 61, Command, Entry, AdpM0Flash)                       \
    X(ADPGETCONNECTORMODE, 75, Command, Entry, AdpGetConnectorMode)     \
    X(ADPSETCONNECTORMODE, 76, Command, Entry, AdpSetConnectorMode)     \
    X(ADPINFOCOMPARE, 102, Command, Entry, AdpInfoCompare)              \
    X(ADPFWDUMP, 98, Command, Entry, AdpFwDump)                         \
    X(V, 1, Command, Entry, v)                                          \
    X(HELP, 2, Command, Entry, help)                                    \
    X(VERSION, 126, Command, Entry, Version)                            \
    X(ADPGETPCIINFO, 120, Command, Entry, AdpGetPciInfo)                \
    X(DIRECTPDMAPPING, 79, Command, Entry, DirectPdMapping)             \
    X(PREVENTPIIMPORT, 632, Option, Entry, preventpiimport)             \
    X(PDLIST, 36, Command, Entry, PDList)                               \
    X(PDGETNUM, 35, Command, Entry, PDGetNum)                           \
    X(PDINFO, 37, Command, Entry, pdInfo)                               \
    X(PDONLINE, 39, Command, Entry, PDOnline)                           \
    X(PDOFFLINE, 38, Command, Entry, PDOffline)                         \
    X(PDMAKEGOOD, 66, Command, Entry, PDMakeGood)                       \
    X(PDMAKEJBOD, 104, Command, Entry, PDMakeSystem)                    \
    X(PDHSP, 47, Command, Entry, PDHSP)                                 \
    X(PDRBLD, 40, Command, Entry, PDRbld)                               \
    X(PDCLEAR, 41, Command, Entry, PDClear)                             \
    X(PDLOCATE, 45, Command, Entry, PdLocate)                           \
    X(PDMARKMISSING, 42, Command, Entry, PdMarkMissing)                 \
    X(PDGETMISSING, 43, Command, Entry, PdGetMissing)                   \
    X(PDREPLACEMISSING, 44, Command, Entry, PdReplaceMissing)           \
    X(PDPRPRMV, 46, Command, Entry, PdPrpRmv)                           \
    X(ENCINFO, 63, Command, Entry, EncInfo)                             \
    X(ENCSTATUS, 113, Command, Entry, EncStatus)                        \
    X(PHYINFO, 62, Command, Entry, PhyInfo)                             \
    X(PHYSETLINKSPEED, 121, Command, Entry, PhySetLinkSpeed)            \
    X(PHYERRORCOUNTERS, 77, Command, Entry, PhyErrorCounters)           \
    X(SHOWENCLLIST, 68, Command, Entry, ShowEnclList)                   \
    X(ENCLLOCATE, 71, Command, Entry, EnclLocate)                       \
    X(PDFWDOWNLOAD, 73, Command, Entry, PdFwDownload)                   \
    X(PDCPYBK, 81, Command, Entry, PDCpyBk)                             \
    X(DPMSTAT, 122, Command, Entry, DPMStat)                            \
    X(LDINFO, 27, Command, Entry, LDInfo)                               \
    X(GETLDEXPANSIONINFO, 106, Command, Entry, getLDExpansionInfo)      \
    X(LDEXPANSION, 107, Command, Entry, LDExpansion)                    \
    X(LDSETPROP, 34, Command, Entry, LDSetProp)                         \
    X(LDGETPROP, 33, Command, Entry, LDGetProp)                         \
    X(LDINIT, 29, Command, Entry, LDInit)                               \
    X(LDCC, 28, Command, Entry, LDCC)                                   \
    X(LDBI, 30, Command, Entry, LDBI)                                   \
    X(LDRECON, 32, Command, Entry, LDRecon)                             \
    X(LDPDINFO, 31, Command, Entry, LdPdInfo)                           \
    X(LDGETNUM, 26, Command, Entry, LDGetNum)                           \
    X(LDBBMCLR, 99, Command, Entry, LDBBMClr)                           \
    X(LDVIEWMIRROR, 117, Command, Entry, LdViewMirror)                  \
    X(LDJOINMIRROR, 118, Command, Entry, LdJoinMirror)                  \
    X(LDSETPOWERPOLICY, 119, Command, Entry, LdSetPowerPolicy)          \
    X(GETBBTENTRIES, 127, Command, Entry, LdGetBbtEntries)              \
    X(CFGLDADD, 49, Command, Entry, CfgLdAdd)                           \
    X(CFGQUICKTIERADD, 111, Command, Entry, CfgSscdAdd)                 \
    X(CFGEACHDSKRAID0, 48, Command, Entry, CfgEachDskRaid0)             \
    X(CFGCLR, 55, Command, Entry, CfgClr)                               \
    X(CFGDSPLY, 51, Command, Entry, CfgDsply)                           \
    X(CFGQUICKTIERDSPLY, 131, Command, Entry, CfgQuicktierDsply)        \
    X(CFGLDDEL, 57, Command, Entry, CfgLdDel)                           \
    X(CFGQUICKTIERDEL, 112, Command, Entry, CfgSscdDel)                 \
    X(CFGFREESPACEINFO, 56, Command, Entry, CfgFreeSpaceinfo)           \
    X(CFGSPANADD, 50, Command, Entry, CfgSpanAdd)                       \
    X(CFGALLFREEDRV, 82, Command, Entry, CfgAllFreeDrv)                 \
    X(CFGSAVE, 52, Command, Entry, CfgSave)                             \
    X(CFGRESTORE, 53, Command, Entry, CfgRestore)                       \
    X(CFGFOREIGN, 59, Command, Entry, CfgForeign)                       \
    X(SHOWSUMMARY, 10, Command, Entry, ShowSummary)                     \
    X(GETPRESERVEDCACHELIST, 94, Command, Entry, GetPreservedCacheList) \
    X(DISCARDPRESERVEDCACHE, 95, Command, Entry, DiscardPreservedCache) \
    X(QUICKTIER, 130, Command, Entry, Quicktier)                        \
    X(ADPPR, 24, Command, Entry, AdpPR)                                 \
    X(ADPCCSCHED, 80, Command, Entry, AdpCcSched)                       \
    X(FWTERMLOG, 21, Command, Entry, FwTermLog)                         \
    X(ADPDIAG, 22, Command, Entry, AdpDiag)                             \
    X(ADPBATTEST, 23, Command, Entry, AdpBatTest)                       \
    X(ADPSHUTDOWN, 67, Command, Entry, AdpShutDown)                     \
    X(ADPRESTART, 140, Command, Entry, AdpRestart)                      \
    X(ADPEVENTLOG, 20, Command, Entry, AdpEventLog)                     \
    X(ADPBBUCMD, 64, Command, Entry, AdpBbuCmd)                         \
    X(ADPFWFLASH, 60, Command, Entry, AdpFwFlash)                       \
    X(ADPALILOG, 105, Command, Entry, AdpAlILog)                        \
    X(ADPDOWNGRADE, 139, Option, Entry, AdpDowngrade)                   \
    X(PERFMON, 115, Command, Entry, Perfmon)                            \
    X(CREATESECURITYKEY, 89, Command, Entry, CreateSecurityKey)         \
    X(CHANGESECURITYKEY, 88, Command, Entry, ChangeSecurityKey)         \
    X(DESTROYSECURITYKEY, 87, Command, Entry, DestroySecurityKey)       \
    X(DELETESECURITYKEY, 108, Command, Alias, DestroySecurityKey)       \
    X(GETKEYID, 90, Command, Entry, GetKeyID)                           \
    X(SETKEYID, 91, Command, Entry, SetKeyID)                           \
    X(VERIFYSECURITYKEY, 93, Command, Entry, VerifySecurityKey)         \
    X(LDMAKESECURE, 92, Command, Entry, LDMakeSecure)                   \
    X(PDINSTANTSECUREERASE, 110, Command, Entry, PDSecureErase)         \
    X(SECUREERASE, 124, Command, Entry, SecureErase)                    \
    X(ADDVD, 656, OptionText, HostCache, QTOH_AddVd)                    \
    X(REMVD, 657, OptionText, HostCache, QTOH_RemVd)                    \
    X(ADDCDEV, 659, OptionText, HostCache, QTOH_AddCdev)                \
    X(REMCDEV, 660, OptionText, HostCache, QTOH_RemCdev)                \
    X(VDLIST, 658, Option, HostCache, QTOH_VdList)                      \
    X(CDEVLIST, 661, Option, HostCache, QTOH_CdevList)                  \
    X(CONFIGINFO, 664, Option, HostCache, QTOH_ConfigInfo)              \
    X(PERFSTATS, 665, Option, HostCache, QTOH_PerfStats)                \
    X(ONLINEVD, 667, OptionText, HostCache, QTOH_OnlineVD)              \
    X(ZIPCARDINFO, 669, Option, HostCache, QTOH_ZipcardInfo)            \
    X(DEFAULT, 598, Option, General, _)                                 \
    /* Command words without a help entry */                            \
    X(H, 3, Command, None, _)                                           \
    X(ADPSETSASA, 17, Command, None, _)                                 \
    X(ADPSETTINGS, 18, Command, None, _)                                \
    X(ADPFACTORYSETTINGS, 19, Command, None, _)                         \
    X(ADPNVRAM, 25, Command, None, _)                                   \
    ALIAS(ADPCFGSAVE, CFGSAVE, Command)                                 \
    ALIAS(ADPCFGRESTORE, CFGRESTORE, Command)                           \
    X(FILECFGDSPLY, 54, Command, None, _)                               \
    X(ADPRAIDINFO, 58, Command, None, _)                                \
    ALIAS(ENCLLIST, SHOWENCLLIST, Command)                              \
    ALIAS(ENCLIST, SHOWENCLLIST, Command)                               \
    X(SHOWVPD, 69, Command, None, _)                                    \
    ALIAS(ENCLVPD, SHOWVPD, Command)                                    \
    ALIAS(ENCVPD, SHOWVPD, Command)                                     \
    X(SHOWPDLIST, 70, Command, None, _)                                 \
    ALIAS(ENCLOCATE, ENCLLOCATE, Command)                               \
    X(ENCLFWDOWNLOAD, 72, Command, None, _)                             \
    ALIAS(ENCLFWFLASH, ENCLFWDOWNLOAD, Command)                         \
    ALIAS(ENCFWFLASH, ENCLFWDOWNLOAD, Command)                          \
    ALIAS(PDFWFLASH, PDFWDOWNLOAD, Command)                             \
    X(SETFACDEFAULT, 74, Command, None, _)                              \
    ALIAS(ENCLFACDEFSET, SETFACDEFAULT, Command)                        \
    ALIAS(ENCFACDEFSET, SETFACDEFAULT, Command)                         \
    X(ADPMFGSET, 78, Command, None, _)                                  \
    X(ADPSETVERIFYRAW, 83, Command, None, _)                            \
    X(PDATAIDDATA, 84, Command, None, _)                                \
    X(ADPLIST, 85, Command, None, _)                                    \
    X(PDREPROVISION, 86, Command, None, _)                              \
    X(ADPUPDATEPERSISTENTPAGE, 96, Command, None, _)                    \
    X(ADPCFGPAGE, 97, Command, None, _)                                 \
    X(ADPSETSUBOEMID, 100, Command, None, _)                            \
    X(ADPGETSUBOEMID, 101, Command, None, _)                            \
    X(ADPNAMERTN, 103, Command, None, _)                                \
    X(SNAPSHOT, 109, Command, None, _)                                  \
    X(LDBREAKMIRROR, 116, Command, None, _)                             \
    X(ADPAEC, 123, Command, None, _)                                    \
    X(BBUMFGSET, 128, Command, None, _)                                 \
    X(ADPHWDEVICE, 129, Command, None, _)                               \
    X(ADPGETVPD, 132, Command, None, _)                                 \
    X(ADPSETVPD, 133, Command, None, _)                                 \
    X(LUMO, 137, Command, None, _)                                      \
    X(PCISETLINKSPEED, 138, Command, None, _)                           \
    ALIAS(ADPALARMENBL, ALARMENBL, Command)                             \
    ALIAS(ADPALARMDSBL, ALARMDSBL, Command)                             \
    ALIAS(ADPALARMSILENCE, ALARMSILENCE, Command)                       \
    ALIAS(ADPALARMDSPLY, ALARMDSPLY, Command)                           \
    /* Option words and global options */                               \
    X(FULLSTRSEEKTEST, 125, Option, None, _)                            \
    X(GETGGEEPDATA, 134, Option, None, _)                               \
    X(OFFSET, 135, OptionText, None, _)                                 \
    X(NUMBYTES, 136, Option, None, _)                                   \
    X(SOE, 258, Option, None, _)                                        \
    X(BE, 259, Option, None, _)                                         \
    X(ENABLEJBOD, 260, Option, None, _)                                 \
    X(DSBLCACHEBYPASS, 261, Option, None, _)                            \
    X(CHECKFW, 262, OptionText, None, _)                                \
    X(CHECKID, 263, OptionText, None, _)                                \
    X(CHECKBATT, 264, Option, None, _)                                  \
    X(CHECKDIMM, 265, Option, None, _)                                  \
    X(CONSISTENCY, 266, Option, None, _)                                \
    X(CONSISTENT, 267, Option, None, _)                                 \
    X(INCONSISTENT, 268, Option, None, _)                               \
    X(SECURE, 269, Option, None, _)                                     \
    X(OLDPASSPHRASE, 270, OptionText, None, _)                          \
    X(DONTEXPANDARRAY, 271, Option, None, _)                            \
    X(REBUILDRATE, 272, Option, None, _)                                \
    X(PATROLREADRATE, 273, Option, None, _)                             \
    X(BGIRATE, 274, Option, None, _)                                    \
    X(CCRATE, 275, Option, None, _)                                     \
    X(RECONRATE, 276, Option, None, _)                                  \
    X(SPINUPDRIVECOUNT, 277, Option, None, _)                           \
    X(SPINUPDELAY, 278, Option, None, _)                                \
    X(COERCIONMODE, 279, Option, None, _)                               \
    X(DISKWRITECACHEENABLE, 280, Option, None, _)                       \
    X(PREDFAILPOLLINTERVAL, 281, Option, None, _)                       \
    X(CLUSTERENABLE, 282, Option, None, _)                              \
    X(CACHEFLUSHINTERVAL, 283, Option, None, _)                         \
    X(BATWARNDSBL, 285, Option, None, _)                                \
    X(ECCBUCKETSIZE, 286, Option, None, _)                              \
    X(ECCBUCKETLEAKRATE, 287, Option, None, _)                          \
    X(ECCBUCKETCOUNT, 288, Option, None, _)                             \
    X(ABORTCCONERROR, 289, Option, None, _)                             \
    X(AUTODETECTBACKPLANEDSBL, 290, Option, None, _)                    \
    X(NCQDSPLY, 291, Option, None, _)                                   \
    X(NCQENBL, 292, Option, None, _)                                    \
    X(NCQDSBL, 293, Option, None, _)                                    \
    X(DISABLEOCR, 294, Option, None, _)                                 \
    X(BOOTWITHPINNEDCACHE, 295, Option, None, _)                        \
    X(ALARMENBL, 296, Option, None, _)                                  \
    X(ALARMDSBL, 297, Option, None, _)                                  \
    X(ALARMSILENCE, 298, Option, None, _)                               \
    X(ALARMDSPLY, 299, Option, None, _)                                 \
    X(AUTOENHANCEDIMPORTENBL, 300, Option, None, _)                     \
    X(AUTOENHANCEDIMPORTDSBL, 301, Option, None, _)                     \
    X(AUTOENHANCEDIMPORTDSPLY, 302, Option, None, _)                    \
    X(RSTRHOTSPAREONINSERT, 303, Option, None, _)                       \
    X(READ, 304, Option, None, _)                                       \
    X(WRITE, 305, Option, None, _)                                      \
    X(SSDSMARTCPYBKENBL, 306, Option, None, _)                          \
    X(ENBLSPINDOWNUNCONFIGDRVS, 307, Option, None, _)                   \
    X(MAINTAINPDFAILHISTORYENBL, 308, Option, None, _)                  \
    X(PRCORRECTUNCFGDAREAS, 309, Option, None, _)                       \
    X(DSBLSPINDOWNHSP, 310, Option, None, _)                            \
    X(SPINDOWNTIME, 311, Option, None, _)                               \
    X(SETMFGDATA, 312, Option, None, _)                                 \
    X(SETPCIDATA, 313, Option, None, _)                                 \
    X(SETMFCDATA, 314, Option, None, _)                                 \
    X(SETSASADDRESS, 315, Option, None, _)                              \
    X(DEDICATED, 316, Option, None, _)                                  \
    X(ENCLAFFINITY, 317, Option, None, _)                               \
    X(NONREVERTIBLE, 318, Option, None, _)                              \
    X(ARRAY, 319, Option, None, _)                                      \
    X(CLEAR, 320, Option, None, _)                                      \
    X(GETSINCEREBOOT, 321, Option, None, _)                             \
    X(GETSINCESHUTDOWN, 322, Option, None, _)                           \
    X(GETEVENTLOGINFO, 323, Option, None, _)                            \
    X(GETEVENTS, 324, Option, None, _)                                  \
    X(INCLUDEDELETED, 325, Option, None, _)                             \
    X(GETLATEST, 326, Option, None, _)                                  \
    X(GETCCINCON, 327, Option, None, _)                                 \
    X(BBUON, 328, Option, None, _)                                      \
    X(BBUOFF, 329, Option, None, _)                                     \
    X(BBUOFFTEMP, 330, Option, None, _)                                 \
    X(BBUGET, 331, Option, None, _)                                     \
    X(WARNING, 332, Option, None, _)                                    \
    X(CRITICAL, 333, Option, None, _)                                   \
    X(FATAL, 334, Option, None, _)                                      \
    X(EXPOSEENCLDEVICESENBL, 335, Option, None, _)                      \
    X(ENBLAUTO, 336, Option, None, _)                                   \
    X(ENBLMAN, 337, Option, None, _)                                    \
    X(NOVERCHK, 338, Option, None, _)                                   \
    X(NOSIGCHK, 339, Option, None, _)                                   \
    X(CACHE, 340, Option, None, _)                                      \
    X(INFO, 341, Option, None, _)                                       \
    X(SETDELAY, 342, Option, None, _)                                   \
    X(MAXCONCURRENTPD, 343, Option, None, _)                            \
    X(IMMEDIATE, 344, Option, None, _)                                  \
    X(WBSUPPORT, 345, Option, None, _)                                  \
    X(STARTOFFSET, 346, OptionText, None, _)                            \
    X(ENDOFFSET, 347, OptionText, None, _)                              \
    X(SCAN, 348, Option, None, _)                                       \
    X(PREVIEW, 349, Option, None, _)                                    \
    X(IMPORT, 350, Option, None, _)                                     \
    X(PHYSDRV, 351, Option, None, _)                                    \
    X(ROW, 352, Option, None, _)                                        \
    X(START, 353, Option, None, _)                                      \
    X(ABORT, 354, Option, None, _)                                      \
    ALIAS(STOP, ABORT, Option)                                          \
    X(ENBL, 355, Option, None, _)                                       \
    X(DSBL, 356, Option, None, _)                                       \
    ALIAS(DISABLE, DSBL, Option)                                        \
    X(SHOWPROG, 357, Option, None, _)                                   \
    X(PROGDSPLY, 358, Option, None, _)                                  \
    X(DSPLY, 359, Option, None, _)                                      \
    X(SET, 360, Option, None, _)                                        \
    X(GET, 361, Option, None, _)                                        \
    X(ADD, 362, Option, None, _)                                        \
    X(RMV, 363, Option, None, _)                                        \
    X(F, 364, OptionText, None, _)                                      \
    X(TIME, 365, Option, None, _)                                       \
    X(GETSETTING, 366, Option, None, _)                                 \
    X(PHY, 367, Option, None, _)                                        \
    X(UNDO, 368, Option, None, _)                                       \
    X(SNAPSHOTREPOSITORYLD, 370, Option, None, _)                       \
    X(TAKESNAPSHOT, 371, Option, None, _)                               \
    X(DELETESNAPSHOT, 372, Option, None, _)                             \
    X(SNAPSHOTNAME, 373, Option, None, _)                               \
    X(SNAPSHOTTIME, 374, Option, None, _)                               \
    X(VIEWNAME, 375, Option, None, _)                                   \
    X(CREATEVIEW, 376, Option, None, _)                                 \
    X(DELETEVIEW, 377, Option, None, _)                                 \
    X(CLEAN, 379, Option, None, _)                                      \
    X(ROLLBACK, 380, Option, None, _)                                   \
    X(AUTOSNAPSHOT, 381, Option, None, _)                               \
    X(AUTODELETEOLDESTSNAPSHOT, 382, Option, None, _)                   \
    X(SETPROP, 383, Option, None, _)                                    \
    X(ALL, 384, Option, None, _)                                        \
    X(VIEWTIME, 385, Option, None, _)                                   \
    X(Y, 386, Option, None, _)                                          \
    X(VIEWTARGETID, 387, Option, None, _)                               \
    X(DEFAULTVIEWSPACE, 388, Option, None, _)                           \
    X(AUTOSNAPSHOTSPACE, 389, Option, None, _)                          \
    X(DEFAULTSNAPSHOTSPACE, 390, Option, None, _)                       \
    X(GETVIEWINFO, 391, Option, None, _)                                \
    X(ENBLAUTOSELECTBOOTLD, 392, Option, None, _)                       \
    X(DSBLAUTOSELECTBOOTLD, 393, Option, None, _)                       \
    X(GETBBUSTATUS, 400, Option, None, _)                               \
    X(GETBBUCAPACITYINFO, 401, Option, None, _)                         \
    X(GETBBUDESIGNINFO, 402, Option, None, _)                           \
    X(BBULEARN, 403, Option, None, _)                                   \
    X(GETBBUPROPERTIES, 404, Option, None, _)                           \
    X(SETBBUPROPERTIES, 405, Option, None, _)                           \
    X(BBUMFGSLEEP, 406, Option, None, _)                                \
    X(BBUMFGSEAL, 407, Option, None, _)                                 \
    X(INTERNAL, 410, Option, None, _)                                   \
    X(EXTERNAL, 411, Option, None, _)                                   \
    X(AUTO, 412, Option, None, _)                                       \
    X(ENCL, 413, Option, None, _)                                       \
    X(ESM, 415, OptionText, None, _)                                    \
    X(USEDISKACTIVITYFORLOCATE, 512, Option, None, _)                   \
    X(L, 513, Option, None, _)                                          \
    X(LALL, 514, Option, None, _)                                       \
    X(CONNECTOR, 515, Option, None, _)                                  \
    X(CONNECTORALL, 516, Option, None, _)                               \
    X(MODESEQ, 517, Option, None, _)                                    \
    X(MODECONC, 518, Option, None, _)                                   \
    X(SETSTARTTIME, 519, Option, None, _)                               \
    X(EXCLUDELD, 520, Option, None, _)                                  \
    X(SATABRIDGE, 521, Option, None, _)                                 \
    X(PAGETYPE, 522, OptionText, None, _)                               \
    X(PAGE, 524, Option, None, _)                                       \
    X(SILENT, 525, Option, None, _)                                     \
    X(SETDBGLEVEL, 526, Option, None, _)                                \
    X(LOGFILE, 527, OptionText, None, _)                                \
    X(APPLOGFILE, 528, OptionText, None, _)                             \
    X(NOLOG, 529, Option, None, _)                                      \
    X(NEWFILE, 530, Option, None, _)                                    \
    X(APPEND, 531, Option, None, _)                                     \
    X(A, 532, Option, None, _)                                          \
    X(AALL, 533, Option, None, _)                                       \
    X(MB, 537, Option, None, _)                                         \
    X(GB, 538, Option, None, _)                                         \
    X(TB, 539, Option, None, _)                                         \
    X(SATAONLY, 540, Option, None, _)                                   \
    X(SPANCOUNT, 541, Option, None, _)                                  \
    X(HSPCOUNT, 542, Option, None, _)                                   \
    X(HSPTYPE, 543, Option, None, _)                                    \
    X(P, 544, Option, None, _)                                          \
    X(ACCESS, 546, Option, None, _)                                     \
    X(DSKCACHE, 547, Option, None, _)                                   \
    X(NAME, 548, OptionText, None, _)                                   \
    X(WB, 549, Option, None, _)                                         \
    X(WT, 550, Option, None, _)                                         \
    X(CACHED, 551, Option, None, _)                                     \
    X(DIRECT, 552, Option, None, _)                                     \
    X(RA, 553, Option, None, _)                                         \
    X(ADRA, 554, Option, None, _)                                       \
    X(NORA, 555, Option, None, _)                                       \
    X(USEEKMS, 557, Option, None, _)                                    \
    X(SECUREALLPDS, 558, Option, None, _)                               \
    X(SECURITYKEYPERPD, 559, Option, None, _)                           \
    X(AFTERLD, 560, Option, None, _)                                    \
    X(RW, 561, Option, None, _)                                         \
    X(RO, 562, Option, None, _)                                         \
    X(BLOCKED, 563, Option, None, _)                                    \
    X(ENDSKCACHE, 564, Option, None, _)                                 \
    X(DISDSKCACHE, 565, Option, None, _)                                \
    X(FULL, 568, Option, None, _)                                       \
    X(FORCE, 569, Option, None, _)                                      \
    X(COPYBACKDSBL, 570, Option, None, _)                               \
    X(SMARTCPYBKENBL, 571, Option, None, _)                             \
    X(LOADBALANCEMODE, 572, Option, None, _)                            \
    X(USEFDEONLYENCRYPT, 573, Option, None, _)                          \
    X(FDE, 574, Option, None, _)                                        \
    X(CTRLBASED, 575, Option, None, _)                                  \
    X(KEYID, 576, OptionText, None, _)                                  \
    X(OLDSECURITYKEY, 577, OptionText, None, _)                         \
    X(PASSPHRASE, 578, OptionText, None, _)                             \
    X(SECURITYKEY, 579, OptionText, None, _)                            \
    X(INIT, 580, Option, None, _)                                       \
    X(NOINIT, 581, Option, None, _)                                     \
    X(HSP, 582, Option, None, _)                                        \
    X(R, 583, Option, None, _)                                          \
    X(SZ, 584, Option, None, _)                                         \
    X(STRPSZ, 585, Option, None, _)                                     \
    X(OFFLINE, 586, Option, None, _)                                    \
    X(ENCDEVID, 587, Option, None, _)                                   \
    X(MODE, 588, Option, None, _)                                       \
    X(GETRESULTS, 590, Option, None, _)                                 \
    X(INTERVAL, 591, Option, None, _)                                   \
    X(FORMAT, 592, Option, None, _)                                     \
    X(CSV, 593, Option, None, _)                                        \
    X(DATASRC, 594, Option, None, _)                                    \
    X(MAXIMUM, 595, Option, None, _)                                    \
    X(AUTOMATIC, 596, Option, None, _)                                  \
    X(MAXIMUMWITHOUTCACHING, 597, Option, None, _)                      \
    X(DEFAULTLDPSPOLICY, 599, Option, None, _)                          \
    X(DISABLELDPS, 600, Option, None, _)                                \
    X(PSPOLICY, 601, Option, None, _)                                   \
    X(SPINUPENCDRVCNT, 602, Option, None, _)                            \
    X(SPINUPENCDELAY, 603, Option, None, _)                             \
    X(DISABLELDPSINTERVAL, 604, Option, None, _)                        \
    X(DISABLELDPSTIME, 605, Option, None, _)                            \
    X(NONE, 606, Option, None, _)                                       \
    X(LCT, 607, Option, None, _)                                        \
    X(HIST, 608, Option, None, _)                                       \
    X(CAPTUREMODE, 609, Option, None, _)                                \
    X(SHOW, 610, Option, None, _)                                       \
    X(FILTER, 611, Option, None, _)                                     \
    X(GROUP, 612, Option, None, _)                                      \
    X(NUMEVENTS, 613, Option, None, _)                                  \
    X(CONTINUOUS, 614, Option, None, _)                                 \
    X(EXT, 615, Option, None, _)                                        \
    X(DPMENABLE, 616, Option, None, _)                                  \
    X(NORMAL, 617, Option, None, _)                                     \
    X(THOROUGH, 618, Option, None, _)                                   \
    X(SIMPLE, 619, Option, None, _)                                     \
    X(ERASEPATTERN, 620, OptionText, None, _)                           \
    X(DELETEVD, 621, Option, None, _)                                   \
    X(CTRL, 622, Option, None, _)                                       \
    X(CLI, 623, Option, None, _)                                        \
    X(DRIVER, 624, Option, None, _)                                     \
    X(UEFI, 625, Option, None, _)                                       \
    X(PD, 626, Option, None, _)                                         \
    X(SUSPEND, 627, Option, None, _)                                    \
    X(RESUME, 628, Option, None, _)                                     \
    X(ENABLEEGHSP, 629, Option, None, _)                                \
    X(ENABLEEUG, 630, Option, None, _)                                  \
    X(ENABLEESMARTER, 631, Option, None, _)                             \
    X(ENBLPI, 633, Option, None, _)                                     \
    X(DSBLPI, 634, Option, None, _)                                     \
    X(FORCEACTIVATE, 635, Option, None, _)                              \
    X(PERFMODE, 636, Option, None, _)                                   \
    X(MAXFLUSHLINES, 637, Option, None, _)                              \
    X(NUMIOSTOORDER, 638, Option, None, _)                              \
    X(PERFMODEVALUES, 639, Option, None, _)                             \
    X(DEVICETYPE, 640, Option, None, _)                                 \
    X(BUS, 641, Option, None, _)                                        \
    X(SLAVEADDR, 642, Option, None, _)                                  \
    X(FORCEDWB, 643, Option, None, _)                                   \
    X(ASSIGN, 644, Option, None, _)                                     \
    X(REMOVE, 645, Option, None, _)                                     \
    X(REMOVEBLOCKED, 646, Option, None, _)                              \
    X(MAXPDLATENCYMS, 647, Option, None, _)                             \
    X(SUPPORTSSDPATROLREAD, 648, Option, None, _)                       \
    X(SSDPATROLREADENBL, 649, Option, None, _)                          \
    X(SSDPATROLREADDSBL, 650, Option, None, _)                          \
    X(UNSET, 651, Option, None, _)                                      \
    X(FORCESGPIO, 652, Option, None, _)                                 \
    X(FWTYPE, 653, Option, None, _)                                     \
    X(GETBBUMODES, 654, Option, None, _)                                \
    X(SCHEDULELEARN, 655, Option, None, _)                              \
    X(CONFIGURED, 662, Option, None, _)                                 \
    X(UNCONFIGURED, 663, Option, None, _)                               \
    X(QUICKTIEROHCLCONFIGURATION, 666, Option, None, _)                 \
    X(I, 671, Option, None, _)                                          \
    X(IALL, 672, Option, None, _)                                       \
    X(STARTTIME, 673, OptionText, None, _)                              \
    X(HCOE, 674, Option, None, _)                                       \
    X(HSM, 675, Option, None, _)                                        \
    X(RESETNOW, 676, Option, None, _)

// X("text", NAME, id, position, help, entry): the words whose text is not
// their token's name ("?", and two written in mixed case). Their rows follow
// those above in the keyword table; the second PAGE row never matches (the
// option row above wins), so TOKEN_SHOWVPD_PAGE is never produced.
#define BREVANT_KEYWORDS_SPELT(X)                             \
    X("?", QUESTION_MARK, 4, Command, None, _)                \
    X("NoCachedBadBBU", NOCACHEDBADBBU, 545, Option, None, _) \
    X("CachedBadBBU", CACHEDBADBBU, 556, Option, None, _)     \
    X("PAGE", SHOWVPD_PAGE, 414, Option, None, _)

#endif
