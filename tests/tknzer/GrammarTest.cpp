// The command grammar: every command form accepts a line with the expected
// tokens, and invalid lines are refused with one message naming the right
// word, with the characters the scanner echoed.
#include "TokenizerHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One accepted line with all that the tokenizer should report for it. The PrintTo for this type
// has to stay in the same namespace, because GoogleTest finds it by argument-dependent lookup;
// elsewhere the listings would fall back to a generic dump of the object. The members point to
// string literals, which live as long as the program, so the copies GoogleTest makes of a row stay
// valid.
struct ValidLine {
    // The words as typed, without a space after the last one. A word may give more than one token:
    // -a0 gives 532 and 534, and -Array0 gives 319 and 534. -aALL is one token, 533, except
    // directly after a help form, where it is the free word 523.
    const char* words;
    // Tokens in reading order: id:text for a word, id#value for a whole number, so -RebuildRate 30
    // -a0 gives 272:RebuildRate 534#30 532:a 534#0. Only the first colon separates, as the text
    // may hold more: [252:3] gives 535:252:3, without its brackets. A keyword loses its dash but
    // keeps its spelling, so both 584:Sz and 584:sz occur. The word right after a help form keeps
    // the dash: -h -page gives 524:-page, but -h -aALL -page ends in 524:page.
    const char* tokens;
    // Characters the scanner prints while it reads; a row that leaves this out expects none.
    // Commas between separate numbers are echoed, so -a0,1,2 expects two of them. Commas inside
    // brackets belong to the token's text, so [252:0,252:1] adds nothing here. The long -CfgLdAdd
    // row expects a single space.
    const char* echoed = "";
};

// Names the case after its line in test listings.
void PrintTo(const ValidLine& c, std::ostream* os) { *os << printableLine(c.words); }

// One or more lines per command form (token ids: see TokenIds.h).
const ValidLine kValidLines[] = {
    {"-v", "1:v"},
    {"-v -a0", "1:v 532:a 534#0"},
    {"-AdpCount", "6:AdpCount"},
    {"-AdpList", "85:AdpList"},
    {"-h", "3:h"},
    {"-help -AdpAllInfo", "2:help 523:-AdpAllInfo"},
    {"-? -aALL", "4:? 523:-aALL"},
    {"-h -PDInfo -a0", "3:h 523:-PDInfo 532:a 534#0"},
    {"-Version -Ctrl -aALL", "126:Version 622:Ctrl 533:aALL"},
    {"-Version -a0", "126:Version 532:a 534#0"},
    {"-AdpAllInfo -aALL", "5:AdpAllInfo 533:aALL"},
    {"-AdpRaidInfo -a0", "58:AdpRaidInfo 532:a 534#0"},
    {"-AdpCacheFlush -a0", "9:AdpCacheFlush 532:a 534#0"},
    {"-AdpFacDefSet -a0", "8:AdpFacDefSet 532:a 534#0"},
    {"-AdpGetTime -a0", "16:AdpGetTime 532:a 534#0"},
    {"-AdpNameRtn -a0", "103:AdpNameRtn 532:a 534#0"},
    {"-AdpGetPciInfo -a0", "120:AdpGetPciInfo 532:a 534#0"},
    {"-AdpAlILog -a0", "105:AdpAlILog 532:a 534#0"},
    {"-AdpBatTest -a0", "23:AdpBatTest 532:a 534#0"},
    {"-FullStrSeekTest -a0", "125:FullStrSeekTest 532:a 534#0"},
    {"-AdpShutDown -a0", "67:AdpShutDown 532:a 534#0"},
    {"-AdpRestart -a0", "140:AdpRestart 532:a 534#0"},
    {"-AdpDowngrade -a0", "139:AdpDowngrade 532:a 534#0"},
    {"-EncInfo -a0", "63:EncInfo 532:a 534#0"},
    {"-EncStatus -a0", "113:EncStatus 532:a 534#0"},
    {"-PhyErrorCounters -a0", "77:PhyErrorCounters 532:a 534#0"},
    {"-EnclList -a0", "68:EnclList 532:a 534#0"},
    {"-PDList -aALL", "36:PDList 533:aALL"},
    {"-PDGetNum -a0", "35:PDGetNum 532:a 534#0"},
    {"-PDGetMissing -a0", "43:PDGetMissing 532:a 534#0"},
    {"-LDGetNum -a0", "26:LDGetNum 532:a 534#0"},
    {"-LDPDInfo -a0", "31:LDPDInfo 532:a 534#0"},
    {"-CfgDsply -a0", "51:CfgDsply 532:a 534#0"},
    {"-CfgQuicktierDsply -a0", "131:CfgQuicktierDsply 532:a 534#0"},
    {"-CfgFreeSpaceInfo -a0", "56:CfgFreeSpaceInfo 532:a 534#0"},
    {"-GetPreservedCacheList -a0", "94:GetPreservedCacheList 532:a 534#0"},
    {"-AdpSetProp -RebuildRate 30 -a0", "11:AdpSetProp 272:RebuildRate 534#30 532:a 534#0"},
    {"-AdpSetProp -ForceSGPIO 1 -aALL", "11:AdpSetProp 652:ForceSGPIO 534#1 533:aALL"},
    {"-AdpSetProp -AlarmSilence -a0", "11:AdpSetProp 298:AlarmSilence 532:a 534#0"},
    {"-AdpSetProp -DefaultSnapshotSpace 10 % -a0", "11:AdpSetProp 390:DefaultSnapshotSpace 534#10 369:% 532:a 534#0"},
    {"-AdpSetProp -DefaultLdPsPolicy -Automatic -a0", "11:AdpSetProp 599:DefaultLdPsPolicy 596:Automatic 532:a 534#0"},
    {"-AdpSetProp -DisableLdPs -interval 10 -time 20 -a0",
     "11:AdpSetProp 600:DisableLdPs 591:interval 534#10 365:time 534#20 532:a 534#0"},
    {"-AdpSetProp -PerfMode 1 -a0", "11:AdpSetProp 636:PerfMode 534#1 532:a 534#0"},
    {"-AdpSetProp -PerfMode 1 -MaxFlushLines 8 -NumIosToOrder 4 -a0",
     "11:AdpSetProp 636:PerfMode 534#1 637:MaxFlushLines 534#8 638:NumIosToOrder 534#4 532:a 534#0"},
    {"-AdpGetProp -RebuildRate -a0", "12:AdpGetProp 272:RebuildRate 532:a 534#0"},
    {"-AdpGetProp -AlarmDsply -a0", "12:AdpGetProp 299:AlarmDsply 532:a 534#0"},
    {"-AdpGetProp -PerfModeValues -aALL", "12:AdpGetProp 639:PerfModeValues 533:aALL"},
    {"-AdpBios -Enbl -a0", "13:AdpBios 355:Enbl 532:a 534#0"},
    {"-AdpBios -HSM -a0", "13:AdpBios 675:HSM 532:a 534#0"},
    {"-AdpBootDrive -Set -L0 -a0", "14:AdpBootDrive 360:Set 513:L 534#0 532:a 534#0"},
    {"-AdpBootDrive -Unset -PhysDrv[252:3] -a0", "14:AdpBootDrive 651:Unset 351:PhysDrv 535:252:3 532:a 534#0"},
    {"-AdpBootDrive -Get -a0", "14:AdpBootDrive 361:Get 532:a 534#0"},
    {"-AdpAutoRbld -Dsply -a0", "7:AdpAutoRbld 359:Dsply 532:a 534#0"},
    {"-AdpSetTime 20261221 10 20 30 -a0", "15:AdpSetTime 534#20261221 534#10 534#20 534#30 532:a 534#0"},
    {"-AdpSetVerify -f settings.txt -a0", "65:AdpSetVerify 364:f 523:settings.txt 532:a 534#0"},
    {"-AdpSetVerifyRaw -f settings.txt -a0", "83:AdpSetVerifyRaw 364:f 523:settings.txt 532:a 534#0"},
    {"-BbuMfgSet -f bbu.txt -a0", "128:BbuMfgSet 364:f 523:bbu.txt 532:a 534#0"},
    {"-AdpSettings -Read -f s.txt -a0", "18:AdpSettings 304:Read 364:f 523:s.txt 532:a 534#0"},
    {"-AdpFactorySettings -SetMfgData -f m.bin -a0",
     "19:AdpFactorySettings 312:SetMfgData 364:f 523:m.bin 532:a 534#0"},
    {"-AdpFactorySettings -f m.bin -a0", "19:AdpFactorySettings 364:f 523:m.bin 532:a 534#0"},
    {"-AdpMfgSet -f m.bin -a0", "78:AdpMfgSet 364:f 523:m.bin 532:a 534#0"},
    {"-AdpSetSasA 500605B0AB12CD00 -a0", "17:AdpSetSasA 523:500605B0AB12CD00 532:a 534#0"},
    {"-AdpSetSubOemId 12AB -a0", "100:AdpSetSubOemId 523:12AB 532:a 534#0"},
    {"-AdpGetSubOemId -a0", "101:AdpGetSubOemId 532:a 534#0"},
    {"-AdpCfgPage -Read 3 -PageType mfg 1 2 -f page.bin -a0",
     "97:AdpCfgPage 304:Read 534#3 522:PageType 523:mfg 534#1 534#2 364:f 523:page.bin 532:a 534#0"},
    {"-AdpHwDevice -Read -DeviceType 1 -Bus 2 -SlaveAddr 80 -Start 0 -Sz 16 -f hw.bin -a0",
     "129:AdpHwDevice 304:Read 640:DeviceType 534#1 641:Bus 534#2 642:SlaveAddr 534#80 353:Start 534#0 584:Sz 534#16 "
     "364:f 523:hw.bin 532:a 534#0"},
    {"-AdpHwDevice -Write -DeviceType 1 -Start 4 -f hw.bin -a0",
     "129:AdpHwDevice 305:Write 640:DeviceType 534#1 353:Start 534#4 364:f 523:hw.bin 532:a 534#0"},
    {"-AdpGetVpd -a0", "132:AdpGetVpd 532:a 534#0"},
    {"-AdpGetVpd -f vpd.bin -a0", "132:AdpGetVpd 364:f 523:vpd.bin 532:a 534#0"},
    {"-AdpSetVpd -f vpd.bin -a0", "133:AdpSetVpd 364:f 523:vpd.bin 532:a 534#0"},
    {"-AdpNvram -Read -f nv.bin -StartOffset 0x100 -EndOffset 0x200 -a0",
     "25:AdpNvram 304:Read 364:f 523:nv.bin 346:StartOffset 523:0x100 347:EndOffset 523:0x200 532:a 534#0"},
    {"-AdpNvram -Clear -a0", "25:AdpNvram 320:Clear 532:a 534#0"},
    {"-AdpGetConnectorMode -Connector 0 1 -a0", "75:AdpGetConnectorMode 515:Connector 534#0 534#1 532:a 534#0"},
    {"-AdpSetConnectorMode -Internal -ConnectorAll -a0",
     "76:AdpSetConnectorMode 410:Internal 516:ConnectorAll 532:a 534#0"},
    {"-DirectPdMapping -Dsply -a0", "79:DirectPdMapping 359:Dsply 532:a 534#0"},
    {"-PciSetLinkSpeed 2 -a0", "138:PciSetLinkSpeed 534#2 532:a 534#0"},
    {"-AdpInfoCompare -CheckFw 2.130 -a0", "102:AdpInfoCompare 262:CheckFw 523:2.130 532:a 534#0"},
    {"-AdpInfoCompare -CheckBatt 1 -a0", "102:AdpInfoCompare 264:CheckBatt 534#1 532:a 534#0"},
    {"-PDInfo -PhysDrv[252:0,252:1] -a0", "37:PDInfo 351:PhysDrv 535:252:0,252:1 532:a 534#0"},
    {"-PDOnline -PhysDrv[252:0] -a0", "39:PDOnline 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-PDOffline -PhysDrv[252:0] -a0", "38:PDOffline 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-PDMarkMissing -PhysDrv[252:0] -a0", "42:PDMarkMissing 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-PDMakeJBOD -PhysDrv[252:0] -a0", "104:PDMakeJBOD 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-PDMakeGood -PhysDrv[252:0] -Force -a0", "66:PDMakeGood 351:PhysDrv 535:252:0 569:Force 532:a 534#0"},
    {"-PdPrpRmv -Undo -PhysDrv[252:0] -a0", "46:PdPrpRmv 368:Undo 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-PDHsp -Set -EnclAffinity -NonRevertible -PhysDrv[252:4] -a0",
     "47:PDHsp 360:Set 317:EnclAffinity 318:NonRevertible 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PDHsp -Set -Dedicated -Array 0 1 -PhysDrv[252:4] -a0",
     "47:PDHsp 360:Set 316:Dedicated 319:Array 534#0 534#1 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PDHsp -Set -Dedicated -EnclAffinity -Array 0 -NonRevertible -PhysDrv[252:4] -a0",
     "47:PDHsp 360:Set 316:Dedicated 317:EnclAffinity 319:Array 534#0 318:NonRevertible 351:PhysDrv 535:252:4 532:a "
     "534#0"},
    {"-PDHsp -Rmv -PhysDrv[252:4] -a0", "47:PDHsp 363:Rmv 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PDClear -Start -PhysDrv[252:4] -a0", "41:PDClear 353:Start 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PDRbld -ShowProg -PhysDrv[252:4] -a0", "40:PDRbld 357:ShowProg 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PDCpyBk -Stop -PhysDrv[252:4] -a0", "81:PDCpyBk 354:Stop 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PdLocate -Start -PhysDrv[252:4] -a0", "45:PdLocate 353:Start 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PdLocate -PhysDrv[252:4] -a0", "45:PdLocate 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-PdReplaceMissing -PhysDrv[252:4] -Array 0 -row 1 -a0",
     "44:PdReplaceMissing 351:PhysDrv 535:252:4 319:Array 534#0 352:row 534#1 532:a 534#0"},
    {"-PdFwDownload -PhysDrv[252:4] -f fw.bin -a0",
     "73:PdFwDownload 351:PhysDrv 535:252:4 364:f 523:fw.bin 532:a 534#0"},
    {"-PdFwDownload -Offline -SataBridge -PhysDrv[252:4] -f fw.bin -Mode 7 -a0",
     "73:PdFwDownload 586:Offline 521:SataBridge 351:PhysDrv 535:252:4 364:f 523:fw.bin 588:Mode 534#7 532:a 534#0"},
    {"-PdFwDownload -ForceActivate -EncDevId [12,13] -f fw.bin -a0",
     "73:PdFwDownload 635:ForceActivate 587:EncDevId 589:12,13 364:f 523:fw.bin 532:a 534#0"},
    {"-PdAtaIdData -PhysDrv[252:4] -f id.bin -a0", "84:PdAtaIdData 351:PhysDrv 535:252:4 364:f 523:id.bin 532:a 534#0"},
    {"-PhyInfo -Phy 3 -a0", "62:PhyInfo 367:Phy 534#3 532:a 534#0"},
    {"-PhySetLinkSpeed -Phy 3 2 -a0", "121:PhySetLinkSpeed 367:Phy 534#3 534#2 532:a 534#0"},
    {"-DpmStat -Dsply -Hist -PhysDrv[252:4] -a0", "122:DpmStat 359:Dsply 608:Hist 351:PhysDrv 535:252:4 532:a 534#0"},
    {"-DpmStat -Clear -Ra -a0", "122:DpmStat 320:Clear 553:Ra 532:a 534#0"},
    {"-ShowPdList -Encl 0 -a0", "70:ShowPdList 413:Encl 534#0 532:a 534#0"},
    {"-EnclLocate -Start -Encl 0 -a0", "71:EnclLocate 353:Start 413:Encl 534#0 532:a 534#0"},
    {"-EnclFwDownload -Encl 0 -Esm A -f esm.bin -a0",
     "72:EnclFwDownload 413:Encl 534#0 415:Esm 523:A 364:f 523:esm.bin 532:a 534#0"},
    {"-SetFacDefault -Encl 0 -Esm B -a0", "74:SetFacDefault 413:Encl 534#0 415:Esm 523:B 532:a 534#0"},
    {"-LDInfo -Lall -aALL", "27:LDInfo 514:Lall 533:aALL"},
    {"-GetLdExpansionInfo -L0 -a0", "106:GetLdExpansionInfo 513:L 534#0 532:a 534#0"},
    {"-LDMakeSecure -L0 -a0", "92:LDMakeSecure 513:L 534#0 532:a 534#0"},
    {"-LDBBMClr -L0 -a0", "99:LDBBMClr 513:L 534#0 532:a 534#0"},
    {"-GetBbtEntries -L0 -a0", "127:GetBbtEntries 513:L 534#0 532:a 534#0"},
    {"-LDBreakMirror -L0 -a0", "116:LDBreakMirror 513:L 534#0 532:a 534#0"},
    {"-LDViewMirror -L0 -a0", "117:LDViewMirror 513:L 534#0 532:a 534#0"},
    {"-CfgQuicktierDel -L1 -a0", "112:CfgQuicktierDel 513:L 534#1 532:a 534#0"},
    {"-LdExpansion -p 50 -DontExpandArray -L0 -a0",
     "107:LdExpansion 544:p 534#50 271:DontExpandArray 513:L 534#0 532:a 534#0"},
    {"-LDSetProp -WB -L0 -a0", "34:LDSetProp 549:WB 513:L 534#0 532:a 534#0"},
    {"-LDSetProp -Name Data1 -Immediate -L0 -a0",
     "34:LDSetProp 548:Name 523:Data1 344:Immediate 513:L 534#0 532:a 534#0"},
    {"-LDGetProp -Cache -Lall -a0", "33:LDGetProp 340:Cache 514:Lall 532:a 534#0"},
    {"-LDGetProp -Name -L0 -a0", "33:LDGetProp 548:Name 513:L 534#0 532:a 534#0"},
    {"-LDInit -Start -Full -L0 -a0", "29:LDInit 353:Start 568:Full 513:L 534#0 532:a 534#0"},
    {"-LDCC -Start -Force -L0 -a0", "28:LDCC 353:Start 569:Force 513:L 534#0 532:a 534#0"},
    {"-LDCC -Suspend -L0 -a0", "28:LDCC 627:Suspend 513:L 534#0 532:a 534#0"},
    {"-LDBI -GetSetting -L0 -a0", "30:LDBI 366:GetSetting 513:L 534#0 532:a 534#0"},
    {"-LDRecon -Start -r5 -Add -PhysDrv[252:5] -L0 -a0",
     "32:LDRecon 353:Start 583:r 534#5 362:Add 351:PhysDrv 535:252:5 513:L 534#0 532:a 534#0"},
    {"-LDRecon -ShowProg -L0 -Force -a0", "32:LDRecon 357:ShowProg 513:L 534#0 569:Force 532:a 534#0"},
    {"-LDJoinMirror -DataSrc 1 -Force -L0 -a0", "118:LDJoinMirror 594:DataSrc 534#1 569:Force 513:L 534#0 532:a 534#0"},
    {"-LDSetPowerPolicy -Maximum -L0 -a0", "119:LDSetPowerPolicy 595:Maximum 513:L 534#0 532:a 534#0"},
    {"-DiscardPreservedCache -L0 -Force -a0", "95:DiscardPreservedCache 513:L 534#0 569:Force 532:a 534#0"},
    {"-SecureErase -Start -Simple -ErasePattern AA -DeleteVd -L0 -a0",
     "124:SecureErase 353:Start 619:Simple 620:ErasePattern 523:AA 621:DeleteVd 513:L 534#0 532:a 534#0"},
    {"-SecureErase -Start -Thorough -ErasePattern AA -ErasePattern BB -PhysDrv[252:0] -a0",
     "124:SecureErase 353:Start 618:Thorough 620:ErasePattern 523:AA 620:ErasePattern 523:BB 351:PhysDrv 535:252:0 "
     "532:a 534#0"},
    {"-SecureErase -ShowProg -L0 -a0", "124:SecureErase 357:ShowProg 513:L 534#0 532:a 534#0"},
    {"-Snapshot -Dsbl -L0 -a0", "109:Snapshot 356:Dsbl 513:L 534#0 532:a 534#0"},
    {"-Snapshot -Enbl -Sz 10 -SnapshotRepositoryLd 1 -AutoSnapshot -L0 -a0",
     "109:Snapshot 355:Enbl 584:Sz 534#10 370:SnapshotRepositoryLd 534#1 381:AutoSnapshot 513:L 534#0 532:a 534#0"},
    {"-Snapshot -SetProp -AutoDeleteOldestSnapshot 1 -L0 -a0",
     "109:Snapshot 383:SetProp 382:AutoDeleteOldestSnapshot 534#1 513:L 534#0 532:a 534#0"},
    {"-Snapshot -TakeSnapshot -SnapshotName snap1 -CreateView -ViewName v1 -RW -Sz 5 -L0 1 -a0",
     "109:Snapshot 371:TakeSnapshot 373:SnapshotName 523:snap1 376:CreateView 375:ViewName 523:v1 561:RW 584:Sz 534#5 "
     "513:L 534#0 534#1 532:a 534#0"},
    {"-Snapshot -DeleteSnapshot -SnapshotTime 1 2 3 4 -Force -L0 -a0",
     "109:Snapshot 372:DeleteSnapshot 374:SnapshotTime 534#1 534#2 534#3 534#4 569:Force 513:L 534#0 532:a 534#0"},
    {"-Snapshot -CreateView -SnapshotTime 1 2 3 4 -ViewName v2 -RO -L0 -a0",
     "109:Snapshot 376:CreateView 374:SnapshotTime 534#1 534#2 534#3 534#4 375:ViewName 523:v2 562:RO 513:L 534#0 "
     "532:a 534#0"},
    {"-Snapshot -DeleteView -L0 -a0", "109:Snapshot 377:DeleteView 513:L 534#0 532:a 534#0"},
    {"-Snapshot -Rollback -SnapshotTime 1 2 3 4 -Y -L0 -a0",
     "109:Snapshot 380:Rollback 374:SnapshotTime 534#1 534#2 534#3 534#4 386:Y 513:L 534#0 532:a 534#0"},
    {"-Snapshot -Info -ViewTime 1 2 3 4 -L0 -a0",
     "109:Snapshot 341:Info 385:ViewTime 534#1 534#2 534#3 534#4 513:L 534#0 532:a 534#0"},
    {"-Snapshot -Clean -L0 -a0", "109:Snapshot 379:Clean 513:L 534#0 532:a 534#0"},
    {"-Snapshot -GetViewInfo -ViewTargetId 2 -a0", "109:Snapshot 391:GetViewInfo 387:ViewTargetId 534#2 532:a 534#0"},
    {"-CfgLdAdd -r5 [252:0,252:1,252:2] -a0", "49:CfgLdAdd 583:r 534#5 535:252:0,252:1,252:2 532:a 534#0"},
    {"-CfgLdAdd -r1 [252:0,252:1] -WB -RA -Direct -CachedBadBBU -sz 1.5 GB -sz 100 -strpsz 64 -Hsp [252:3] -AfterLd 1 "
     "-FDE -None -Cache -EnblPI -Force -a0",
     "49:CfgLdAdd 583:r 534#1 535:252:0,252:1 549:WB 553:RA 552:Direct 556:CachedBadBBU 584:sz 536:1.5 538:GB 584:sz "
     "534#100 585:strpsz 534#64 582:Hsp 535:252:3 560:AfterLd 534#1 574:FDE 606:None 340:Cache 633:EnblPI 569:Force "
     "532:a 534#0",
     " "},
    {"-CfgLdAdd -r0 [252:0] -strpsz 64 -sz 10 MB -a0",
     "49:CfgLdAdd 583:r 534#0 535:252:0 585:strpsz 534#64 584:sz 534#10 537:MB 532:a 534#0"},
    {"-CfgSpanAdd -r10 -Array0 [252:0,252:1] -Array1 [252:2,252:3] -a0",
     "50:CfgSpanAdd 583:r 534#10 319:Array 534#0 535:252:0,252:1 319:Array 534#1 535:252:2,252:3 532:a 534#0"},
    {"-CfgSpanAdd -r50 -Array0 [252:0,252:1,252:2] -Array1 [252:3,252:4,252:5] -Array2 [252:6,252:7,252:8] -WT -sz 20 "
     "-EnblPI -Force -a0",
     "50:CfgSpanAdd 583:r 534#50 319:Array 534#0 535:252:0,252:1,252:2 319:Array 534#1 535:252:3,252:4,252:5 319:Array "
     "534#2 535:252:6,252:7,252:8 550:WT 584:sz 534#20 633:EnblPI 569:Force 532:a 534#0"},
    {"-CfgEachDskRaid0 -WB -strpsz 64 -a0", "48:CfgEachDskRaid0 549:WB 585:strpsz 534#64 532:a 534#0"},
    {"-CfgEachDskRaid0 -strpsz 64 -Direct -Ctrlbased -Automatic -Cache -EnblPI -a0",
     "48:CfgEachDskRaid0 585:strpsz 534#64 552:Direct 575:Ctrlbased 596:Automatic 340:Cache 633:EnblPI 532:a 534#0"},
    {"-CfgAllFreeDrv -r5 -SATAOnly -SpanCount 2 -WB -HspCount 1 -HspType -Dedicated -NonRevertible -EnclAffinity -a0",
     "82:CfgAllFreeDrv 583:r 534#5 540:SATAOnly 541:SpanCount 534#2 549:WB 542:HspCount 534#1 543:HspType "
     "316:Dedicated 318:NonRevertible 317:EnclAffinity 532:a 534#0"},
    {"-CfgQuicktierAdd -r1 -PhysDrv[252:0,252:1] -Name qt1 -WB -Assign -L0 -a0",
     "111:CfgQuicktierAdd 583:r 534#1 351:PhysDrv 535:252:0,252:1 548:Name 523:qt1 549:WB 644:Assign 513:L 534#0 532:a "
     "534#0"},
    {"-Quicktier -Assign -L0 -a0", "130:Quicktier 644:Assign 513:L 534#0 532:a 534#0"},
    {"-CfgClr -Force -a0", "55:CfgClr 569:Force 532:a 534#0"},
    {"-CfgLdDel -L0 -Force -a0", "57:CfgLdDel 513:L 534#0 569:Force 532:a 534#0"},
    {"-CfgSave -f cfg.bin -a0", "52:CfgSave 364:f 523:cfg.bin 532:a 534#0"},
    {"-AdpCfgSave -f cfg.bin -a0", "52:AdpCfgSave 364:f 523:cfg.bin 532:a 534#0"},
    {"-CfgRestore -f cfg.bin -a0", "53:CfgRestore 364:f 523:cfg.bin 532:a 534#0"},
    {"-CfgForeign -Scan -a0", "59:CfgForeign 348:Scan 532:a 534#0"},
    {"-CfgForeign -Import 1 -SecurityKey Abc123 -a0",
     "59:CfgForeign 350:Import 534#1 579:SecurityKey 523:Abc123 532:a 534#0"},
    {"-ShowSummary -f summary.txt -a0", "10:ShowSummary 364:f 523:summary.txt 532:a 534#0"},
    {"-Lumo -AddVd vd0", "137:Lumo 656:AddVd 523:vd0"},
    {"-Lumo -VdList -Configured", "137:Lumo 658:VdList 662:Configured"},
    {"-Lumo -AddCdev sdb -Force", "137:Lumo 659:AddCdev 523:sdb 569:Force"},
    {"-Lumo -ZipCardInfo -I 0", "137:Lumo 669:ZipCardInfo 671:I 534#0"},
    {"-Lumo -ZipCardInfo -IAll", "137:Lumo 669:ZipCardInfo 672:IAll"},
    {"-Lumo -PerfStats", "137:Lumo 665:PerfStats"},
    {"-AdpEventLog -GetEventLogInfo -a0", "20:AdpEventLog 323:GetEventLogInfo 532:a 534#0"},
    {"-AdpEventLog -GetEvents -f /tmp/events.txt -a0",
     "20:AdpEventLog 324:GetEvents 364:f 523:/tmp/events.txt 532:a 534#0"},
    {"-AdpEventLog -GetEvents -fatal -info -f ev.txt -aALL",
     "20:AdpEventLog 324:GetEvents 334:fatal 341:info 364:f 523:ev.txt 533:aALL"},
    {"-AdpEventLog -GetLatest 10 -Warning -Critical -f ev.txt -a0",
     "20:AdpEventLog 326:GetLatest 534#10 332:Warning 333:Critical 364:f 523:ev.txt 532:a 534#0"},
    {"-AdpEventLog -GetCCIncon -f cc.txt -L0 -a0",
     "20:AdpEventLog 327:GetCCIncon 364:f 523:cc.txt 513:L 534#0 532:a 534#0"},
    {"-FwTermLog -BbuGet -a0", "21:FwTermLog 331:BbuGet 532:a 534#0"},
    {"-AdpDiag 30 -a0", "22:AdpDiag 534#30 532:a 534#0"},
    {"-AdpDiag -a0", "22:AdpDiag 532:a 534#0"},
    {"-AdpPR -SetStartTime 10 2 -a0", "24:AdpPR 519:SetStartTime 534#10 534#2 532:a 534#0"},
    {"-AdpPR -MaxConcurrentPd 4 -a0", "24:AdpPR 343:MaxConcurrentPd 534#4 532:a 534#0"},
    {"-SetDelay 5 -a0", "342:SetDelay 534#5 532:a 534#0"},
    {"-AdpCcSched -ModeConc -ExcludeLd -L 1 2 -SetStartTime 10 2 -SetDelay 168 -a0",
     "80:AdpCcSched 518:ModeConc 520:ExcludeLd 513:L 534#1 534#2 519:SetStartTime 534#10 534#2 342:SetDelay 534#168 "
     "532:a 534#0"},
    {"-AdpCcSched -Info -a0", "80:AdpCcSched 341:Info 532:a 534#0"},
    {"-AdpFwFlash -f img.rom -ResetNow -NoSigChk -NoVerChk -a0",
     "60:AdpFwFlash 364:f 523:img.rom 676:ResetNow 339:NoSigChk 338:NoVerChk 532:a 534#0"},
    {"-AdpFwFlash -f img.rom -NoVerChk -NoSigChk -FwType 2 -a0",
     "60:AdpFwFlash 364:f 523:img.rom 338:NoVerChk 339:NoSigChk 653:FwType 534#2 532:a 534#0"},
    {"-AdpUpdatePersistentPage -f pp.bin -NoVerChk -a0",
     "96:AdpUpdatePersistentPage 364:f 523:pp.bin 338:NoVerChk 532:a 534#0"},
    {"-AdpUpdatePersistentPage -Clear -a0", "96:AdpUpdatePersistentPage 320:Clear 532:a 534#0"},
    {"-AdpM0Flash -f m0.bin", "61:AdpM0Flash 364:f 523:m0.bin"},
    {"-AdpFwDump", "98:AdpFwDump"},
    {"-AdpFwDump -f dump.bin", "98:AdpFwDump 364:f 523:dump.bin"},
    {"-AdpBbuCmd -a0", "64:AdpBbuCmd 532:a 534#0"},
    {"-AdpBbuCmd -GetBbuStatus -a0", "64:AdpBbuCmd 400:GetBbuStatus 532:a 534#0"},
    {"-AdpBbuCmd -SetBbuProperties -f bbu.txt -a0", "64:AdpBbuCmd 405:SetBbuProperties 364:f 523:bbu.txt 532:a 534#0"},
    {"-AdpBbuCmd -GetGGEEPData -offset 0x10 -NumBytes 16 -a0",
     "64:AdpBbuCmd 134:GetGGEEPData 135:offset 523:0x10 136:NumBytes 534#16 532:a 534#0"},
    {"-AdpBbuCmd -ScheduleLearn -StartTime 10:00 3 -a0",
     "64:AdpBbuCmd 655:ScheduleLearn 673:StartTime 523:10:00 534#3 532:a 534#0"},
    {"-PerfMon -Start -Interval 5 -a0", "115:PerfMon 353:Start 591:Interval 534#5 532:a 534#0"},
    {"-PerfMon -GetResults -Format -CSV -f perf.csv -a0",
     "115:PerfMon 590:GetResults 592:Format 593:CSV 364:f 523:perf.csv 532:a 534#0"},
    {"-AdpAec -Start -NumEvents 10 -a0", "123:AdpAec 353:Start 613:NumEvents 534#10 532:a 534#0"},
    {"-AdpAec -CaptureMode -Continuous -a0", "123:AdpAec 609:CaptureMode 614:Continuous 532:a 534#0"},
    {"-AdpAec -Get -f aec.txt -a0", "123:AdpAec 361:Get 364:f 523:aec.txt 532:a 534#0"},
    {"-AdpAec -Filter 1 -Group 2 -a0", "123:AdpAec 611:Filter 534#1 612:Group 534#2 532:a 534#0"},
    {"-CreateSecurityKey -SecurityKey Key1 -Passphrase Pass1 -KeyId Id1 -a0",
     "89:CreateSecurityKey 579:SecurityKey 523:Key1 578:Passphrase 523:Pass1 576:KeyId 523:Id1 532:a 534#0"},
    {"-CreateSecurityKey -UseEKMS -a0", "89:CreateSecurityKey 557:UseEKMS 532:a 534#0"},
    {"-ChangeSecurityKey -OldSecurityKey Old1 -SecurityKey New1 -a0",
     "88:ChangeSecurityKey 577:OldSecurityKey 523:Old1 579:SecurityKey 523:New1 532:a 534#0"},
    {"-ChangeSecurityKey -UseEKMS -OldPassphrase Old1 -a0",
     "88:ChangeSecurityKey 557:UseEKMS 270:OldPassphrase 523:Old1 532:a 534#0"},
    {"-VerifySecurityKey -Passphrase Pass1 -a0", "93:VerifySecurityKey 578:Passphrase 523:Pass1 532:a 534#0"},
    {"-DestroySecurityKey -Force -a0", "87:DestroySecurityKey 569:Force 532:a 534#0"},
    {"-DeleteSecurityKey -a0", "108:DeleteSecurityKey 532:a 534#0"},
    {"-SetKeyId -KeyId Id2 -a0", "91:SetKeyId 576:KeyId 523:Id2 532:a 534#0"},
    {"-GetKeyId -PhysDrv[252:0] -a0", "90:GetKeyId 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-PDInstantSecureErase -PhysDrv[252:0] -Force -a0",
     "110:PDInstantSecureErase 351:PhysDrv 535:252:0 569:Force 532:a 534#0"},
    {"-PDReprovision -PhysDrv[252:0] -a0", "86:PDReprovision 351:PhysDrv 535:252:0 532:a 534#0"},
    {"-AdpAllInfo -aALL -Silent -AppLogFile x -SetDbgLevel 3 -LogFile y -NoLog -NewFile -page 30",
     "5:AdpAllInfo 533:aALL 525:Silent 528:AppLogFile 523:x 526:SetDbgLevel 534#3 527:LogFile 523:y 529:NoLog "
     "530:NewFile 524:page 534#30"},
    {"-AdpAllInfo -a0 -Append -page", "5:AdpAllInfo 532:a 534#0 531:Append 524:page"},
    {"-AdpAllInfo -a0,1,2", "5:AdpAllInfo 532:a 534#0 534#1 534#2", ",,"},
    {"-h -page", "3:h 524:-page"},
    {"-h -AppLogFile x.log", "3:h 528:-AppLogFile 523:x.log"},
    {"-AdpSetProp -SpinupEncDrvCnt 2 -a0", "11:AdpSetProp 602:SpinupEncDrvCnt 534#2 532:a 534#0"},
    {"-CfgLdAdd -r0 [252:0] -sz .25 TB -a0", "49:CfgLdAdd 583:r 534#0 535:252:0 584:sz 536:.25 539:TB 532:a 534#0"},
    {"-h -aALL -page", "3:h 523:-aALL 524:page"},
};

// The fixture is empty because a case needs nothing but its row, which GetParam returns. Any
// set-up added here would run again before each row.
class ValidLineTest : public testing::TestWithParam<ValidLine> {};

// Checks a row in three ways: the line is accepted, its tokens agree in number, order, id and
// text, and the output is the echo followed by the closing text. For -AdpAllInfo -a0,1,2 that
// means the tokens 5:AdpAllInfo 532:a 534#0 534#1 534#2 and an output of two commas and
// kAcceptedTail. The checks are EXPECT ones, so a single run shows each mismatch of a row and does
// not stop at the first.
TEST_P(ValidLineTest, IsAcceptedWithItsTokens) {
    // A reference is enough, as GoogleTest keeps the parameter until the case has ended.
    const ValidLine& c = GetParam();
    TokenizeOutcome r = tokenizeWords(c.words);
    // The output is part of the failure text because a refusal is reported there, with the word at
    // which the grammar stopped.
    EXPECT_TRUE(r.accepted) << c.words << "\n" << r.output;
    // An accepted line can still have been read wrongly, which only the tokens reveal. After
    // -help, for example, -AdpAllInfo has to arrive as the free word 523:-AdpAllInfo and not as
    // the command 5:AdpAllInfo.
    EXPECT_EQ(c.tokens, r.tokens) << c.words;
    // The whole output is compared, so one extra echoed character or a stray message fails the
    // row. The echo comes first because the scanner prints it during reading, before the end of
    // the line settles that the line is accepted.
    EXPECT_EQ(std::string(c.echoed) + kAcceptedTail, r.output) << c.words;
}

// TEST_P by itself runs nothing; this makes one case of each row. ValuesIn takes the length from
// the array, so a new row needs no other change. Cases are numbered by position from 0: the -v row
// is CommandForms/ValidLineTest.IsAcceptedWithItsTokens/0. A row put in the middle therefore moves
// the numbers of the rows after it, and a test filter that gives a number then picks a different
// line.
INSTANTIATE_TEST_SUITE_P(CommandForms, ValidLineTest, testing::ValuesIn(kValidLines));

// A refused line and the exact output expected around its one message. A comma tells on which side
// of the refusal it was read. In a -CfgLdAdd line ending in -a0,1 the second number is refused, so
// the comma is already out and belongs to before. In -page 30,5 the first word is refused, so the
// comma follows the message and belongs to after. Tokens are not listed, because a refused line is
// judged by its verdict and its output.
struct InvalidLine {
    // Handed to the tokenizer unchanged, so a row with words spells out the space after the last
    // one. This also allows lines that hold no word: the empty string and a run of spaces.
    const char* line;    // the joined line, as given
    // The word as the scanner splits it, which can be shorter than what was typed: -a0 is refused
    // as -a, since its number is a token of its own, while -aALL is named whole. If the line ends
    // too early, the last word read is named, so -CfgSave -f gives -f. A line without words gives
    // an empty name.
    const char* word;    // the word the message names
    // Set for a comma that was read ahead of the refused number, and for the first dash of --x,
    // where the message then names -x.
    const char* before;  // echoed before the message
    // Set only where the first word is a known keyword that starts no command, because the scanner
    // then reads on to the end: -FileCfgDsply -a0,1 expects the comma here. -Foo is not a keyword,
    // reading stops at it, and -Foo -a0,1 expects nothing.
    const char* after;   // echoed after it (rest of a line that starts no command)
};

// Names the case after its line in test listings.
void PrintTo(const InvalidLine& c, std::ostream* os) { *os << printableLine(c.line); }

// Several rows differ from an accepted line in one respect, which pins a single rule. -CfgLdAdd
// takes -WB before -strpsz 64 but refuses it afterwards. Such order belongs to the command: -PDHsp
// wants -EnclAffinity before -NonRevertible, while -CfgAllFreeDrv accepts them the other way
// round. In a new row, name the word where no command form can continue, which need not be the
// word that looks wrong: -DefaultSnapshotSpace 10 -a0 % is refused at -a, because the percent sign
// has to follow the 10 directly.
const InvalidLine kInvalidLines[] = {
    // Missing arguments: the line ends too early.
    {"-AdpAllInfo ", "-AdpAllInfo", "", ""},
    {"-CfgSave -f ", "-f", "", ""},
    {"-CfgSave -f cfg.bin ", "cfg.bin", "", ""},
    {"-AdpSetProp -RebuildRate -a0 ", "-a", "", ""},
    {"-PDInfo -a0 ", "-a", "", ""},
    {"-LDInfo -L -a0 ", "-a", "", ""},
    {"-AdpSetTime 1 2 3 -a0 ", "-a", "", ""},
    {"-AdpSetProp -DefaultViewSpace 10 -a0 ", "-a", "", ""},
    {"-CfgSpanAdd -r10 -Array0 [252:0,252:1] -a0 ", "-a", "", ""},
    {"-CfgAllFreeDrv -r5 -HspCount -a0 ", "-a", "", ""},
    // A word out of place.
    {"-AdpCount -aALL ", "-aALL", "", ""},
    {"-AdpList -a0 ", "-a", "", ""},
    {"-CfgLdAdd -r5 [252:0,252:1,252:2] -a0,1 ", "1", ",", ""},
    {"-CfgLdAdd -r1 [252:0,252:1] -strpsz 64 -WB -a0 ", "-WB", "", ""},
    {"-CfgLdAdd -r1 [252:0,252:1] -WB -WT -a0 ", "-WT", "", ""},
    {"-LDSetProp -WB -RA -L0 -a0 ", "-RA", "", ""},
    {"-AdpFwFlash -f img.rom -NoVerChk -ResetNow -a0 ", "-ResetNow", "", ""},
    {"-PDHsp -Set -NonRevertible -EnclAffinity -PhysDrv[252:4] -a0 ", "-EnclAffinity", "", ""},
    {"-AdpEventLog -GetEvents -info -info -f ev.txt -aALL ", "-info", "", ""},
    {"-AdpGetProp -AlarmEnbl -a0 ", "-AlarmEnbl", "", ""},
    {"-ShowVpd -page 1 -Encl 0 -a0 ", "-page", "", ""},
    {"-Lumo -PerfStats -a0 ", "-a", "", ""},
    {"-AdpAllInfo -a0 -L0 ", "-L", "", ""},
    {"-AdpSetProp -DefaultSnapshotSpace 10 -a0 % ", "-a", "", ""},
    {"-AdpBootDrive -Set -L0 1 -a0 ", "1", "", ""},
    {"-Snapshot -Dsbl -L0 1 -a0 ", "1", "", ""},
    {"-CfgSave -f cfg.bin -aALL ", "-aALL", "", ""},
    {"-LDRecon -Start -r5 -L0 -aALL ", "-aALL", "", ""},
    {"-Lumo -VdList -Configured -Unconfigured ", "-Unconfigured", "", ""},
    {"-PDHsp -Set -PhysDrv[252:0] -a0 -Force ", "-Force", "", ""},
    {"-AdpPR -SetDelay -a0 ", "-a", "", ""},
    {"-AdpSetProp -PerfMode 1 -MaxFlushLines 8 -a0 ", "-a", "", ""},
    {"-CfgLdAdd -r5 -PhysDrv[252:0] -a0 ", "-PhysDrv", "", ""},
    // A command word after the first word is not a keyword there.
    {"-AdpAllInfo -AdpAllInfo -aALL ", "-AdpAllInfo", "", ""},
    {"-AdpAllInfo -aALL -Foo ", "-Foo", "", ""},
    // -Name takes one free word; the next one is an unknown option word.
    {"-LDSetProp -Name My Disk -L0 -a0 ", "Disk", "", ""},
    // Global options out of order or twice.
    {"-AdpAllInfo -aALL -page 30 -Silent ", "-Silent", "", ""},
    {"-AdpAllInfo -aALL -NoLog -Silent ", "-Silent", "", ""},
    {"-AdpAllInfo -aALL -NewFile -Append ", "-Append", "", ""},
    {"-AdpAllInfo -aALL -LogFile y -AppLogFile x ", "-AppLogFile", "", ""},
    {"-AdpAllInfo -aALL -Silent -Silent ", "-Silent", "", ""},
    {"-AdpAllInfo -aALL -SetDbgLevel -NoLog ", "-NoLog", "", ""},
    // A second dash cannot start a word: the first one is echoed.
    {"-AdpAllInfo -a0 --x ", "-x", "-", ""},
    // A first word the keyword table does not hold: nothing more is read.
    {"-Foo -a0,1 ", "-Foo", "", ""},
    {"5 -a0,1 ", "5", "", ""},
    {"- ", "-", "", ""},
    {"   ", "", "", ""},
    // A first word that starts no command: the rest of the line is read.
    {"-aALL -AdpAllInfo ", "-aALL", "", ""},
    {"-page 30,5 ", "-page", "", ","},
    {"-FileCfgDsply -a0,1 ", "-FileCfgDsply", "", ","},
    {"-AdpAlarmEnbl -a0 ", "-AdpAlarmEnbl", "", ""},
    {"-Silent ", "-Silent", "", ""},
    {"-GetGGEEPData -a0 ", "-GetGGEEPData", "", ""},
    {"", "", "", ""},
};

// Separate from ValidLineTest because a fixture has one parameter type, and GetParam returns a row
// of that type.
class InvalidLineTest : public testing::TestWithParam<InvalidLine> {};

// Expects a single refusal. The output must be before, the message and after, with nothing else,
// so a second message about a later word of the same line would fail the row. For -AdpAllInfo -a0
// --x the expected text is a dash, then the message naming -x, then nothing.
TEST_P(InvalidLineTest, IsRefusedOnceNamingTheWord) {
    const InvalidLine& c = GetParam();
    TokenizeOutcome r = tokenizeLine(c.line);
    // The verdict and the printed text are separate results. A line that printed its message and
    // was still taken would pass the comparison below, so the verdict has its own check.
    EXPECT_FALSE(r.accepted) << c.line;
    EXPECT_EQ(std::string(c.before) + invalidInput(c.word) + c.after, r.output) << c.line;
}

// The prefix CommandForms may be used twice because the suite name is joined to it. The filter
// CommandForms/InvalidLineTest.* therefore runs the refused lines alone. As with the accepted
// lines, the number of a case is the position of its row.
INSTANTIATE_TEST_SUITE_P(CommandForms, InvalidLineTest, testing::ValuesIn(kInvalidLines));

// Lines are independent: what one line leaves behind (free-text state, the
// special handling after a help form, a refused line) does not reach the
// next one.
TEST(GrammarSequence, EachLineStartsAfresh) {
    // Each line leaves the tokenizer in a different condition: after a help form the next word is
    // read as free text, a list of adapters echoes a comma, a property change ends normally, and
    // an unknown first word stops the reading at once. The last entry is the very line checked
    // after the loop, so that line is also read twice in a row.
    const char* lines[] = {"-h", "-AdpAllInfo -a0,1", "-LDSetProp -WB -L0 -a0", "-Foo", "-AdpAllInfo -aALL"};
    for (const char* words : lines) {
        // The outcomes are dropped on purpose, the refusal of -Foo included. These calls only have
        // to run in this process before the line that is checked.
        tokenizeWords(words);
    }
    // Repeats the last line of the loop, so any difference in the result can come only from what
    // earlier lines left behind.
    TokenizeOutcome r = tokenizeWords("-AdpAllInfo -aALL");
    EXPECT_TRUE(r.accepted);
    // Tokens kept from the previous line would show as a longer list: the same two tokens were
    // stored just before, and two are expected here, not four.
    EXPECT_EQ("5:AdpAllInfo 533:aALL", r.tokens);
    // Nothing stands before the tail, so neither the comma of -a0,1 nor the message for -Foo is
    // carried over.
    EXPECT_EQ(kAcceptedTail, r.output);
}

// 255 tokens fit in one line; a 256th refuses the line at that word.
TEST(GrammarLimits, AtMost255TokensPerLine) {
    // Builds an acceptable line with a chosen number of tokens. The command word and -Connector
    // are one token each, every number is one more, and the closing -a7 gives two, so a line has
    // numbers + 4 tokens. A change to the fixed words changes that sum, and the counts used below
    // have to follow it.
    auto line = [](int numbers) {
        std::string s = "-AdpGetConnectorMode -Connector";
        for (int i = 0; i < numbers; ++i) {
            // The remainder keeps each number to one digit, 0 to 7, so a longer list adds just two
            // characters per token.
            s += " " + std::to_string(i % 8);
        }
        // The adapter comes last, so the token that crosses the limit can be the 7 of this option,
        // which has no further word behind it.
        return s + " -a7";
    };
    // 251 + 4 = 255 tokens, the most that a line may hold.
    TokenizeOutcome fits = tokenizeWords(line(251));
    EXPECT_TRUE(fits.accepted);
    // The numbers are separated by spaces and not by commas, so nothing is echoed before the tail.
    EXPECT_EQ(kAcceptedTail, fits.output);

    // 252 + 4 = 256 tokens, one too many. The line has the same form as the one before, with one
    // more number in the list, so the count alone is the reason for the refusal.
    TokenizeOutcome over = tokenizeWords(line(252));
    EXPECT_FALSE(over.accepted);
    // The named word shows exactly where the limit lies. The last number of the list is 251 % 8 =
    // 3, then -a is token 255 and 7 is token 256. With a limit one lower, the message would name
    // -a.
    EXPECT_EQ(invalidInput("7"), over.output);

    // A line that starts no command stops storing tokens at the limit too.
    TokenizeOutcome discarded = tokenizeWords("-a" + line(300));
    // Putting -a in front makes a first word that is a keyword but starts no command. The rest of
    // the line is then still read, here with 300 + 4 = 304 further tokens, well past the limit.
    EXPECT_FALSE(discarded.accepted);
    // Passing the limit while the rest is read must not add a second message: the only one names
    // the first word. Nothing follows it, because the line has no commas to echo.
    EXPECT_EQ(invalidInput("-a"), discarded.output);
}

// A long adapter list parses without trouble (the lists are iterative).
TEST(GrammarLimits, LongNumberLists) {
    // The option stands here without a number; the loop adds them all, the first one included,
    // each after a space.
    std::string s = "-AdpAllInfo -a";
    // With the command word and -a, 250 numbers make 252 tokens. That stays below the limit of
    // 255, so the length of the list is tested and not the limit. At most 253 numbers would fit.
    for (int i = 0; i < 250; ++i) {
        // The values run from 0 to 249 without a repeat.
        s += " " + std::to_string(i);
    }
    TokenizeOutcome r = tokenizeWords(s);
    // Only acceptance is checked: the point is that the recogniser gets through the whole list and
    // reaches the end of the line.
    EXPECT_TRUE(r.accepted);
}

}  // namespace
