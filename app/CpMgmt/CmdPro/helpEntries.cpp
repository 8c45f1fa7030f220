// Help texts kept by hand, line for line as the program prints them; the
// golden files in tests/help/data hold the same texts, so edit both together.
// Help entry of every command, printed by -h <command>.
#include "helpData.h"

namespace HelpData {

namespace {

// Layout shared by many of the tables below: heading, rule, syntax, description, convention. A row
// is one snprintf call and one message in printLines, which adds no newline, so the rows carry
// their own; blank lines come from a leading or doubled \n. Row three holds the only %s: with the
// name vx it prints "Syntax: vx -AdpAllInfo -aN|-a0,1,2|-aALL". The array has 14 rows, and that
// figure reaches the printer through the sizeof in the entry macro at the end.
const Line kAdpAllInfo[] = {
    {All, "\n        \tAdpAllInfo\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpAllInfo -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Display parameters on the given adapter(s).\n"},
    {All, "        Displays information of adapter, including cluster state, BIOS, alarm, \n"},
    {All, "        firmware version, BIOS version, battery charge counter value, rebuild \n"},
    {All, "        rate, bus number/device number, present RAM, serial number of the board, \n"},
    {All, "        and SAS address.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "              \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL      Specifies the command is for all adapters. \n"},
};

// Six rows, and no Convention part, because the syntax takes no adapter option that would need
// explaining. The text promises that the number is displayed and also handed back to the operating
// system, so a change to what the command returns has to be matched in these rows and in the
// golden file.
const Line kAdpCount[] = {
    {All, "\n        \tAdpCount\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -AdpCount \n"},
    {All, "\nDescription: \n"},
    {All, "        Displays the number of controllers supported on the system and returns \n"},
    {All, "        the number to the operating system.\n"},
};

// The percent signs in the syntax rows are doubled because the rows are snprintf formats: -Val%%
// prints as -Val%. Two places come as a Std and Harbel pair, the PerfMode syntax row and the
// NumIOsToOrder or MaxPDLatencyMS row. In the Harbel edition the edition bit is 0x02: Std is 0x0D,
// 0x0D & 0x02 is 0, so that row is skipped, while Harbel, 0x0E, gives 2 and prints. The "0 - 25"
// row after the second pair is shared by both, so it must stay directly below them.
const Line kAdpSetProp[] = {
    {All, "\n            AdpSetProp\n"},
    {All, "            ----------\n\n"},
    {All, "Syntax: %s -AdpSetProp {CacheFlushInterval -val} | { RebuildRate -val} \n"},
    {All, "    | {PatrolReadRate -val} | {BgiRate -val} | {CCRate -val} \n"},
    {All, "    | {ReconRate -val} | {SpinupDriveCount -val} | {SpinupDelay -val} \n"},
    {All, "    | {CoercionMode -val} | {ClusterEnable -val} | {PredFailPollInterval -val} \n"},
    {All, "    | {BatWarnDsbl -val} | {EccBucketSize -val} | {EccBucketLeakRate -val} \n"},
    {All, "    | {AbortCCOnError -val} | AlarmEnbl | AlarmDsbl | AlarmSilence \n"},
    {All, "    | {SMARTCpyBkEnbl -val} | {SSDSMARTCpyBkEnbl -val} | NCQEnbl | NCQDsbl \n"},
    {All, "    | {MaintainPdFailHistoryEnbl -val} | {RstrHotSpareOnInsert -val} \n"},
    {All, "    | {EnblSpinDownUnConfigDrvs -val} |{DefaultSnapshotSpace -Val%%}|{AutoSnapshotSpace -Val%%} \n"},
    {All, "    | {DisableOCR -val} | {BootWithPinnedCache -val} | {enblPI -val} | {PreventPIImport -val} \n"},
    {All,
     "    | AutoEnhancedImportEnbl | AutoEnhancedImportDsbl | {ExposeEnclDevicesEnbl -val} | {CopyBackDsbl -val} \n"},
    {All, "    | {AutoDetectBackPlaneDsbl -val} | {LoadBalanceMode -val}| {DefaultViewSpace -Val%%} \n"},
    {All, "    | {UseFDEOnlyEncrypt -val} | {DsblSpinDownHsp -val} | {SpinDownTime -val}| {Perfmode -val}\n"},
    {Std, "    | {PerfMode -val \x96MaxFlushLines -val \x96NumIOsToOrder -val} -aN|-a0,1,2|-aALL \n"},
    {Harbel, "    | {PerfMode -val \x96MaxFlushLines -val \x96MaxPDLatencyMS -val} -aN|-a0,1,2|-aALL \n"},
    {All, "    | {EnableJBOD -val} | {DsblCacheBypass -val} \n"},
    {All, "    | {useDiskActivityForLocate -val} | {SpinUpEncDrvCnt -val} \n"},
    {All, "    | {SpinUpEncDelay -val}| {PrCorrectUncfgdAreas -val} | {ENABLEEGHSP -val} | {ENABLEEUG -val} \n"},
    {All, "\t| {ENABLEESMARTER -val} | {DPMenable -val} | {SupportSSDPatrolRead -val} |  {ForceSGPIO -val}\n"},
    {All, "\t -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All, "        Command sets the properties on the selected adapter(s). \n"},
    {All, "        The possible settings are: \n"},
    {All, "        CacheFlushInterval: Cache flush interval in seconds. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        RebuildRate: Rebuild rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        PatrolReadRate: Patrol read rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        BgiRate: Background initilization rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        CCRate: Consistency check rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        ReconRate: Reconstruction rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        SpinupDriveCount: Max number of drives to spin up at one time. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        SpinupDelay: Number of seconds to delay among spinup groups. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        CoercionMode: Drive capacity Coercion mode. \n"},
    {All, "            Values: 0 - None \n"},
    {All, "                    1 - 128 Mbytes \n"},
    {All, "                    2 - 1 Gbyte \n"},
    {All, "        ClusterEnable: Clustering is enabled or disabled. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        PredFailPollInterval: Number of seconds between predicted fail polls. \n"},
    {All, "            Values: 0 to 65535 \n"},
    {All, "        BatWarnDsbl: Disable warnings for missing battery or missing hardware. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        EccBucketSize: Set size of ECC single-bit-error bucket. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        EccBucketLeakRate: ECC single-bit-error bucket leak rate. \n"},
    {All, "            Values: 0 to 65535 minutes \n"},
    {All, "        AbortCCOnError: Enable aborting check consistency on error. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        AlarmEnbl: Set alarm to Enabled. \n"},
    {All, "        AlarmDsbl: Set alarm to Disabled. \n"},
    {All, "        AlarmSilence: Silence an active alarm. \n"},
    {All, "        SMARTCpyBkEnbl: Copyback on SMART error Enabled. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        SSDSMARTCpyBkEnbl: Copyback to SSD on SMART error Enabled. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        NCQEnbl: Enables NCQ option on controller. \n"},
    {All, "        NCQDsbl: Disables NCQ option on controller. \n"},
    {All, "        MaintainPdFailHistoryEnbl: Enable tracking of bad PDs across reboot; \n"},
    {All, "                    will also show failed LED status for missing bad drives. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        RstrHotSpareOnInsert: \n"},
    {All, "            Values: 0 - Do not restore hot spare on insertion \n"},
    {All, "                    1 - Restore hot spare on insertion \n"},
    {All, "        EnblSpinDownUnConfigDrvs: Spin down un-configured drives option. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        DisableOCR: \n"},
    {All, "            Values: 0 - Online controller reset enabled \n"},
    {All, "                    1 - Online controller reset disabled \n"},
    {All, "        BootWithPinnedCache: \n"},
    {All, "            Values: 0 - Do not allow controller to boot with pinned cache \n"},
    {All, "                    1 - Allow controller to boot with pinned cache \n"},
    {All, "       enblPI : Active protection information.\n"},
    {All, "            Values: 0 - Disable SCSI PI for controller\n"},
    {All, "                    1 - Enable SCSI PI for controller \n"},
    {All, "        PreventPIImport: Prevent import of SCSI DIF protected logical disks.\n"},
    {All, "            values : 0 or 1 \n"},
    {All, "        AutoEnhancedImportEnbl: Enable automatic foreign configuration import. \n"},
    {All, "        AutoEnhancedImportDsbl: Disable automatic foreign configuration import.\n"},
    {All, "       ExposeEnclDevicesEnbl:  Enable device drivers to expose enclosure devices.\n"},
    {All, "            Values: 0 - Expose enclosure devices \n"},
    {All, "                    1 - Hide enclosure devices \n"},
    {All, "        CopyBackDsbl: \n"},
    {All, "            Values: 0 - Enable Copyback \n"},
    {All, "                    1 - Disable Copyback \n"},
    {All, "        EnableJBOD  : \n"},
    {All, "            Values: 0 - Disable JBOD mode \n"},
    {All, "                    1 - Enable JBOD mode \n"},
    {All, "        DsblCacheBypass  : \n"},
    {All, "            Values: 0 - Enable Cache Bypass \n"},
    {All, "                    1 - Disable Cache Bypass \n"},
    {All, "        AutoDetectBackPlaneDsbl: Set auto-detect options for the back-plane. \n"},
    {All, "            Values: 0 - Enable Auto Detect of SGPIO and i2c SEP \n"},
    {All, "                    1 - Disable Auto Detect of SGPIO \n"},
    {All, "                    2 - Disable Auto Detect of i2c SEP \n"},
    {All, "                    3 - Disable Auto Detect of SGPIO and i2c SEP \n"},
    {All, "        LoadBalanceMode: \n"},
    {All, "            Values: 0 - Auto Load balance mode \n"},
    {All, "                    1 - Disable Load balance mode \n"},
    {All, "        UseFDEOnlyEncrypt: Applies if disk or controller HW support encryption \n"},
    {All, "            Values: 0 - FDE and controller encryption both allowed \n"},
    {All, "                    1 - Only support FDE encryption, prohibit controller \n"},
    {All, "        DsblSpinDownHsp: Disable spin down Hot spares option. \n"},
    {All, "        \tValues: 0 - Disabled i.e. spin down hot spares\n"},
    {All, "                    1 - Enabled i.e. do not spin down hot spares.\n"},
    {All,
     "        SpinDownTime: Spin down time in minutes. i.e After SpinDownTime, firmware will start spinning down "
     "unconfigured good drives and hotspare depending on the DsblSpinDownHsp option.\n"},
    {All, "        \tValues: 30 to 65535\n"},
    {All, "       Perfmode: Performance Tuning.\n"},
    {All, "            Values: 0 - BestIOPS \n"},
    {All, "                    1 - Least Latency \n"},
    {All, "       MaxFlushLines: Maximum Number of Flushes.\n"},
    {All, "            Values: 0 - 255 \n"},
    {Std, "       NumIOsToOrder: Frequency at which Ordered I/Os should be issued per disk drive.\n"},
    {Harbel, "       MaxPDLatencyMS: Maximum Physical disk Latency in milli seconds.\n"},
    {All, "            Values: 0 - 25 \n"},
    {All, "        DefaultSnapshotSpace: Default Snapshot Space in percentage.\n"},
    {All, "        DefaultViewSpace: Default View Space in percentage.\n"},
    {All, "        AutoSnapshotSpace: Default Auto Snapshot Space in percentage.\n"},
    {All, "        useDiskActivityForLocate: \n"},
    {All, "            Values: 0 - Disable use of disk activity to locate a physical disk in Chenbro backplane \n"},
    {All, "                    1 - Enable use of disk activity to locate a physical disk in Chenbro backplane \n"},
    {All, "        SpinUpEncDrvCnt: Max number of drives within an enclosure to spin up at one time. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        SpinUpEncDelay: Number of seconds to delay among spinup groups within an enclosure \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        PrCorrectUncfgdAreas: Correct media errors during PR \n"},
    {All, "            Values: 0 - Correcting Media error during PR is disabled. \n"},
    {All, "                    1 -Correcting Media error during PR is allowed. \n"},
    {All, "        DPMenable  : \n"},
    {All, "            Values: 0 - Disable Drive Performance Monitoring \n"},
    {All, "                    1 - Enable Drive Performance Monitoring \n"},
    {All, "        SupportSSDPatrolRead  : \n"},
    {All, "            Values: 0 - Disable Patrol read fo SSD drives \n"},
    {All, "                    1 - Enable Patrol read fo SSD drives \n"},
    {All, "\nConvention:   \n"},
    {All, "        ENABLEEGHSP: Enable Emergency Global Hot spares option. \n"},
    {All, "        \tValues: 0 - Disabled i.e.Disabled Emergency Global hot spares\n"},
    {All, "                    1 - Enabled i.e. Enabled Emergency Global hot spares.\n"},
    {All, "        ENABLEEUG: Enable Emergency UG as a Spare option. \n"},
    {All, "        \tValues: 0 - Disabled i.e.Disabled Emergency UG as a hot spares\n"},
    {All, "                    1 - Enabled i.e. Enabled Emergency UG as a hot spares.\n"},
    {All, "        ENABLEESMARTER: Enable Emergency spares as a SMARTER option. \n"},
    {All, "        \tValues: 0 - Disabled i.e.Disabled Emergency spares as a SMARTER\n"},
    {All, "                    1 - Enabled i.e. Enabled Emergency spares as a SMARTER.\n"},
    {All, "        ForceSGPIO:  \n"},
    {All, "        \tValues: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "          -aN         N specifies the adapter number for the command. \n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You \n"},
    {All, "                      can select two or more adapters in this manner. \n"},
    {All, "          -aALL       Specifies the command is for all adapters. \n"},
};

// Where kAdpSetProp has separate words for switching a setting, this table has one word that shows
// it: AlarmDsply, NCQDsply and AutoEnhancedImportDsply. EccBucketCount is listed here and not
// there, since the text describes it as a count of current errors. A property added to one table
// usually needs a look at the other. One Std and Harbel pair, NumIOsToOrder and MaxPDLatencyMS,
// shares the range row that follows it; both editions print the same number of rows.
const Line kAdpGetProp[] = {
    {All, "\n            AdpGetProp\n"},
    {All, "            ----------\n\n"},
    {All, "Syntax: %s -AdpGetProp  CacheFlushInterval | ForceSGPIO | RebuildRate \n"},
    {All, "    | PatrolReadRate | BgiRate | CCRate | ReconRate | SpinupDriveCount \n"},
    {All, "    | SpinupDelay | CoercionMode | ClusterEnable | PredFailPollInterval \n"},
    {All, "    | BatWarnDsbl | EccBucketSize | EccBucketLeakRate | EccBucketCount \n"},
    {All, "    | AbortCCOnError | AlarmDsply | SMARTCpyBkEnbl | SSDSMARTCpyBkEnbl \n"},
    {All, "    | NCQDsply | MaintainPdFailHistoryEnbl | RstrHotSpareOnInsert \n"},
    {All, "    | DisableOCR | EnableJBOD | DsblCacheBypass\n"},
    {All,
     "    | BootWithPinnedCache | enblPI | PreventPIImport | AutoEnhancedImportDsply | AutoDetectBackPlaneDsbl \n"},
    {All, "    | ExposeEnclDevicesEnbl | EnblSpinDownUnConfigDrvs | SpinDownTime \n"},
    {All, "    | DefaultSnapshotSpace | DefaultViewSpace | AutoSnapshotSpace \n"},
    {All, "    | CopyBackDsbl | LoadBalanceMode | UseFDEOnlyEncrypt | UseDiskActivityForLocate \n"},
    {All, "\t| DefaultLdPSPolicy | DisableLdPsInterval | DisableLdPsTime | SpinUpEncDrvCnt | SpinUpEncDelay   \n"},
    {All, "    | PrCorrectUncfgdAreas | ENABLEEGHSP | ENABLEEUG | ENABLEESMARTER | Perfmode | PerfmodeValues \n"},
    {All, "    | DPMenable | SupportSSDPatrolRead -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All, "        Displays selected adapter properties. \n"},
    {All, "        The possible settings are: \n"},
    {All, "        CacheFlushInterval: Returns cache flush interval in seconds. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        RebuildRate: Rebuild rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        PatrolReadRate: Patrol read rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        BgiRate: Background initilization rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        CCRate: Consistency check rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        ReconRate: Reconstruction rate. \n"},
    {All, "            Values: 0 to 100 \n"},
    {All, "        SpinupDriveCount: Max number of drives to spin up at one time. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        SpinupDelay: Number of seconds to delay among spinup groups. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        CoercionMode: Drive capacity coercion mode. \n"},
    {All, "            Values: 0 - None \n"},
    {All, "                    1 - 128 Mbytes \n"},
    {All, "                    2 - 1 Gbyte \n"},
    {All, "        ClusterEnable: Clustering is enabled or disabled. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        PredFailPollInterval: Number of seconds between predicted fail polls. \n"},
    {All, "            Values: 0 to 65535 \n"},
    {All, "        BatWarnDsbl: Disable warnings for missing battery or missing hardware. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        EccBucketSize: Size of ECC single-bit-error bucket. \n"},
    {All, "            Values: 0 to 255 \n"},
    {All, "        EccBucketLeakRate: ECC single-bit-error bucket leak rate. \n"},
    {All, "            Values: 0 to 65535 minutes \n"},
    {All, "        EccBucketCount: Count of single-bit ECC errors currently in bucket. \n"},
    {All, "            Values: 0 to 65535 \n"},
    {All, "        AbortCCOnError: Enable aborting check consistency on error. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        AlarmDsply: Returns alarm setting\n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "                    2 - Silenced \n"},
    {All, "                    3 - Missing \n"},
    {All, "        SMARTCpyBkEnbl: Copyback on SMART error setting. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        SSDSMARTCpyBkEnbl: Copyback to SSD on SMART error setting. \n"},
    {All, "            Values: 0 - Disabled\n"},
    {All, "                    1 - Enabled.\n"},
    {All, "        JBOD: \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        CacheBypass: \n"},
    {All, "            Values: 0 - Enabled \n"},
    {All, "                    1 - Disabled \n"},
    {All, "        NCQDsply: Returns NCQ setting. \n"},
    {All, "            Values: 0 - Enabled \n"},
    {All, "                    1 - Disabled \n"},
    {All, "        MaintainPdFailHistoryEnbl: Enables tracking of bad PDs across reboot; \n"},
    {All, "                    will also show failed LED status for missing bad drives. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        RstrHotSpareOnInsert: \n"},
    {All, "            Values: 0 - Do not restore hot spare on insertion \n"},
    {All, "                    1 - Restore hot spare on insertion \n"},
    {All, "        EnblSpinDownUnConfigDrvs: Spin down unconfigured drives option. \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        DisableOCR:\n"},
    {All, "            Values: 0 - Online controller reset enabled \n"},
    {All, "                    1 - Online controller reset disabled \n"},
    {All, "        BootWithPinnedCache: \n"},
    {All, "            Values: 0 - Do not allow controller to boot with pinned cache \n"},
    {All, "                    1 - Allow controller to boot with pinned cache \n"},
    {All, "       enblPI : Active protection information.\n"},
    {All, "            Values: 0 - Disable SCSI PI for controller\n"},
    {All, "                    1 - Enable SCSI PI for controller \n"},
    {All, "        PreventPIImport: Prevent import of SCSI DIF protected logical disks.\n"},
    {All, "            values : 0 or 1 \n"},
    {All, "        AutoEnhancedImportDsply: Foreign configuration import auto mode option.\n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "        AutoDetectBackPlaneDsbl: Get auto-detect options for the back-plane. \n"},
    {All, "            Values: 0 - Enabled Auto Detect of SGPIO and i2c SEP \n"},
    {All, "                    1 - Disabled Auto Detect of SGPIO \n"},
    {All, "                    2 - Disabled Auto Detect of i2c SEP \n"},
    {All, "                    3 - Disabled Auto Detect of SGPIO and i2c SEP \n"},
    {All, "       ExposeEnclDevicesEnbl:  Enable device drivers to expose enclosure devices.\n"},
    {All, "            Values: 0 - Expose enclosure devices \n"},
    {All, "                    1 -Hide enclosure devices \n"},
    {All, "        CopyBackDsbl: \n"},
    {All, "            Values: 0 - Enabled \n"},
    {All, "                    1 - Disabled \n"},
    {All, "        LoadBalanceMode: \n"},
    {All, "            Values: 0 - Auto Load balance mode \n"},
    {All, "                    1 - Disable Load balance mode \n"},
    {All, "        UseFDEOnlyEncrypt: Applies if disk or controller HW support encryption \n"},
    {All, "            Values: 0 - FDE and controller encryption both allowed \n"},
    {All, "                    1 - Only support FDE encryption, prohibit controller \n"},
    {All, "        DsblSpinDownHsp: Disable spin down Hot spares option. \n"},
    {All, "            Values: 0 - Disabled i.e. spin down hot spares\n"},
    {All, "                    1 - Enabled i.e. do not spin down hot spares.\n"},
    {All,
     "        SpinDownTime: Spin down time in minutes. i.e After SpinDownTime, firmware will start spinning down "
     "unconfigured good drives and hotspare depending on the DsblSpinDownHsp option.\n"},
    {All, "            Values: 30 to 65535\n"},
    {All, "        DefaultSnapshotSpace: Default Snapshot Space in percentage.\n"},
    {All, "        DefaultViewSpace: Default View Space in percentage.\n"},
    {All, "        AutoSnapshotSpace: Default Auto Snapshot Space in percentage.\n"},
    {All, "        UseDiskActivityForLocate: Use disk activity to locate PD in Chenbro backplane\n"},
    {All, "        DefaultLdPSPolicy: Default LD power savings policy \n"},
    {All, "        DisableLdPsInterval: LD power savings are disabled for yy hours beginning at disableLdPSTime \n"},
    {All, "        DisableLdPsTime: LD power savings shall be disabled at xx minutes from 12:00am \n"},
    {All, "        SpinUpEncDrvCnt: Maximum number of drives within an enclosure to spin up at one time \n"},
    {All, "        SpinUpEncDelay: Number of seconds to delay among spinup groups within an enclosure \n"},
    {All, "        PrCorrectUncfgdAreas: Correct media errors during PR \n"},
    {All, "            Values: 0- Disabled. \n"},
    {All, "                    1 - Enabled. \n"},
    {All, "        DPMenable: \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n\n"},
    {All, "        SupportSSDPatrolRead: \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "\nConvention:   \n"},
    {All, "        ENABLEEGHSP: Enable Emergency Global Hot spares option. \n"},
    {All, "        \tValues: 0 - Disabled i.e.Disabled Emergency Global hot spares\n"},
    {All, "                    1 - Enabled i.e. Enabled Emergency Global hot spares.\n"},
    {All, "        ENABLEEUG: Enable Emergency UG as a Spare option. \n"},
    {All, "        \tValues: 0 - Disabled i.e.Disabled Emergency UG as a hot spares\n"},
    {All, "                    1 - Enabled i.e. Enabled Emergency UG as a hot spares.\n"},
    {All, "        ENABLEESMARTER: Enable Emergency spares as a SMARTER option. \n"},
    {All, "        \tValues: 0 - Disabled i.e.Disabled Emergency spares as a SMARTER\n"},
    {All, "                    1 - Enabled i.e. Enabled Emergency spares as a SMARTER.\n"},
    {All, "       Perfmode: Performance Tuning.\n"},
    {All, "            Values: 0 - BestIOPS \n"},
    {All, "                    1 - Least Latency \n"},
    {All, "       MaxFlushLines: Maximum Number of Flushes.\n"},
    {All, "            Values: 0 - 255 \n"},
    {Std, "       NumIOsToOrder: Frequency at which Ordered I/Os should be issued per disk drive.\n"},
    {Harbel, "       MaxPDLatencyMS: Maximum Physical disk Latency in milli seconds.\n"},
    {All, "            Values: 0 - 25 \n"},
    {All, "        ForceSGPIO: \n"},
    {All, "            Values: 0 - Disabled \n"},
    {All, "                    1 - Enabled \n"},
    {All, "          -aN         N specifies the adapter number for the command. \n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You \n"},
    {All, "                      can select two or more adapters in this manner. \n"},
    {All, "          -aALL       Specifies the command is for all adapters. \n"},
};

// The explanation of -a0,1,2 runs over two rows, and the second lines up through a tab. Its 13
// blanks and the tab reach column 16, and six more blanks reach column 22, the column where
// "Specifies" starts above it (10 blanks, 7 characters, 5 blanks). Changing the blanks before the
// tab to 16 or more would push the text to the next tab stop.
const Line kAdpGetTime[] = {
    {All, "\n        \tAdpGetTime\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpGetTime -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Displays selected adapter time and date. This command uses a 24-hour format.\n"},
    {All, "        For example, 7 p.m. would display as 19:00:00.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Letters such as yyyymmdd hh:mm:ss are plain text to snprintf; only a percent sign starts a
// conversion, so colons, brackets and bars need no escaping here. The text tells the user that
// date and time may be given in either order and that the clock is a 24-hour one: 7 p.m. is
// 19:00:00. The rows only describe the input format; nothing in this table ties them to the code
// that parses it.
const Line kAdpSetTime[] = {
    {All, "\n        \tAdpSetTime\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpSetTime yyyymmdd hh:mm:ss -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Sets the time and date on selected adapter, this command uses a 24-hour format. For \n"},
    {All, "        example, 7 p.m. displays as 19:00:00. The order of date and time is reversible.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The description is a single row made of two adjacent literals, which the compiler joins before
// the table is built; a comma between the pieces would give the row a third initializer and stop
// the build. The last row is nothing but blanks and a newline. It prints as an empty-looking line
// and counts as a row, so dropping it changes the output that the golden file is compared with.
const Line kAdpSetVerify[] = {
    {All, "\n        \tAdpSetVerify\n"},
    {All, "        \t------------\n\n"},
    {All, "Syntax: %s -AdpSetVerify -f fileName -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Validates adapter configuration using given input(ini) file, input(ini) file contains all the adapter "
     "settings information. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "         \n"},
};

// The SOE explanation is one row written as three literals and comes out as one long line, which
// is left to the terminal to wrap. It stays well below the 2048 byte buffer of printLines, where
// anything past 2047 characters would be cut. The row holding only a tab and a newline separates
// SOE from the rest. The convention rows start with a tab here, not with ten blanks as in many
// other tables, so rows copied between tables shift.
const Line kAdpBIOS[] = {
    {All, "\n        \tAdpBIOS\n"},
    {All, "        \t-------\n\n"},
    {All,
     "Syntax: %s -AdpBIOS -Enbl |-Dsbl | -SOE | -BE | -HCOE | -HSM |  EnblAutoSelectBootLd | DsblAutoSelectBootLd | "
     "-Dsply -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All,
     "\tSets BIOS options, the following are the settings which can be selected on a single adapter, multiple "
     "adapters, or all adapters:-Enbl, -Dsbl, -Dsply:Enables, disables or displays BIOS status.\n"},
    {All, "\tThe possible parameters are:\n"},
    {All,
     "\tSOE: Stops on BIOS errors during POST for selected adapter(s). When set to -SOE, BIOS stops in case of a "
     "problem with the configuration. This gives the option to enter the configuration utility to resolve the problem. "
     "This is available only when BIOS is enabled.\n"},
    {All, "\t\n"},
    {All, "\tBE: Bypasses BIOS errors during POST. This is available only when BIOS is enabled.\n"},
    {All, "\tHCOE: Headless Continue on Error. \n"},
    {All, "\tHSM:  Headless Safe Mode. \n"},
    {All, "\tEnblAutoSelectBootLd/DsblAutoSelectBootLd : Enable/Disable Auto Select Boot option.\n"},
    {All, "\nConvention:   \n"},
    {All, "\t-aN         N specifies the adapter number for the command.\n"},
    {All, "\t-a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "                    select two or more adapters in this manner.\n"},
    {All, "\t-aALL       Specifies the command is for all adapters.\n"},
};

// The final two rows explain the drive notation: one sentence, broken by hand, with the second row
// indented to show that it goes on. The same two rows recur in the physical drive tables below.
// Each table holds its own copy, because an array of Line cannot include rows of another, so a
// change of wording means editing the copies one by one along with their golden files.
const Line kAdpBootDrive[] = {
    {All, "\n        \tAdpBootDrive\n"},
    {All, "        \t------------\n\n"},
    {All, "Syntax: %s -AdpBootDrive {-Set {-Lx | -physdrv[E0:S0]}}|-Get -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Sets or displays the bootable virtual disk ID\n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Set: Sets the virtual disk as bootable so that during the next reboot, the BIOS will look for a boot "
     "sector in the specified virtual disk.\n"},
    {All, "        Get: Displays the bootable virtual disk ID.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Three actions share this entry: -Enbl and -Dsbl change the setting and -Dsply shows it, as the
// two description rows say. The bars in the syntax row separate alternatives, both between the
// actions and between the adapter forms. All rows carry the All bits (0x0F), so the test in
// isShown passes for either edition and either build and the 11 rows print everywhere.
const Line kAdpAutoRbld[] = {
    {All, "\n        \tAdpAutoRbld\n"},
    {All, "        \t-----------\n\n"},
    {All, "Syntax: %s -AdpAutoRbld -Enbl|-Dsbl|-Dsply -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Enables or disables automatic rebuild on the selected adapter(s).\n"},
    {All, "        The -Dsply option shows the status of the automatic rebuild state.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Only the adapter selection follows the command word, so the table has ten rows and a single line
// of description between the Description and Convention headings. Those headings begin with \n,
// which makes the blank line above them; a row placed before a heading therefore needs just its
// own closing newline.
const Line kAdpCacheFlush[] = {
    {All, "\n        \tAdpCacheFlush\n"},
    {All, "        \t-------------\n\n"},
    {All, "Syntax: %s -AdpCacheFlush -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Flush the adapter cache on the selected adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The syntax offers -aN alone, and the Convention part stops after that one form instead of
// listing -a0,1,2 and -aALL as the tables for several adapters do. If the command were opened to
// more adapters, the syntax row and the convention rows would have to grow together.
const Line kAdpFacDefSet[] = {
    {All, "\n        \tAdpFacDefSet\n"},
    {All, "        \t------------\n\n"},
    {All, "Syntax: %s -AdpFacDefSet -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Command sets the factory defaults on the selected adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
};

// Help text without a command behind it: kHelpOnly in helpData.h lists this entry for both builds
// and names no other form that does the work. The rows still print, since printing depends on the
// edition and build bits alone. There is no Convention part because, as the text says, an adapter
// number is not valid for a Mode 0 flash.
const Line kAdpM0Flash[] = {
    {All, "\n        \tAdpM0Flash \n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpM0Flash -f filename\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Flashes the firmware in Mode 0 with the ROM file listed on the command line. This option supports the "
     "Mode 0 flash functionality. For Mode 0 flash, the adapter number is not valid. \n"},
};

// Here the explanation of -a0,1,2 is one row built from two literals, unlike the two separately
// printed rows of kAdpGetTime. The result is a single long line on the screen. Both styles occur
// in this group of tables, so when a convention block is copied, the style has to match the golden
// file of the table it goes into.
const Line kAdpGetConnectorMode[] = {
    {All, "\n        \tAdpGetConnectorMode\n"},
    {All, "        \t-------------------\n\n"},
    {All, "Syntax: %s -AdpGetConnectorMode -ConnectorN|-Connector0,1|-ConnectorAll -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command display connector mode(Internal/External) on selected controllers.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The syntax row joins two literals; the first ends in a blank so that "-ConnectorAll" and "-aN"
// stay apart once the compiler has glued them. Without that blank the options would run together
// on the screen. The parameter rows describe External and Internal as the positions of a
// multiplexer, with an example of what is scanned in each.
const Line kAdpSetConnectorMode[] = {
    {All, "\n        \tAdpSetConnectorMode\n"},
    {All, "        \t-------------------\n\n"},
    {All,
     "Syntax: %s -AdpSetConnectorMode -Internal|-External|-Auto -ConnectorN|-Connector0,1|-ConnectorAll "
     "-aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command sets connector mode on selected controllers.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        External: Set Multiplexer to select External port. e.g. scan external bus.\n"},
    {All, "        Internal: Set Multiplexer to select Internal port. e.g. scan SAS bus for connected devices.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Listed in kHelpOnly for both builds, with no replacement named, so the four checks shown in the
// syntax have no command behind them. The angle brackets around "string" and the words -hex and
// -val are placeholders for the user and reach the screen unchanged. The closing note sits below
// the convention rows and tells the reader that the sub-vendor id is a hexadecimal value.
const Line kAdpInfoCompare[] = {
    {All, "\n        \tAdpInfoCompare\n"},
    {All, "        \t--------------\n\n"},
    {All,
     "Syntax: %s -AdpInfoCompare {-checkFw <string> | -checkID -hex | -checkBatt -val | -checkDimm -val} "
     "-aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command compares firmware package Version, adapter sub-vendor device ID, battery status and memory "
     "check.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "        Note: Sub-Vendor Id shall be hex value.\n"},
};

// Five rows are enough, as the syntax has a file name and no adapter selection. The entry is in
// kHelpOnly for both builds and no form is named that does the job instead. Whoever adds such a
// command has to take the entry out of that list as well, or the tests that pass over it will go
// on doing so.
const Line kAdpFwDump[] = {
    {All, "\n        \tAdpFwDump \n"},
    {All, "        \t---------\n\n"},
    {All, "Syntax: %s -adpFwDump -f filename\n"},
    {All, "\nDescription: \n"},
    {All, "        This option will download the firmware dump to the file mentioned in the command.\n"},
};

// The array name is the letter k followed by the entry name, which for this one is just v; the
// macro near the end pastes the two together, so the array cannot be renamed on its own. The
// heading printed is Version, the same word that kVersion prints, but the two describe different
// options: this one takes nothing after -v.
const Line kv[] = {
    {All, "\n        \tVersion \n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -v\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays the version number of the Brevant utility.\n"},
};

// Describes the help option itself. The general listing is something else: it lives in kGeneral
// and is printed by printHelp, reached through the rows of kind HelpWordGeneral. The three
// spellings in the syntax row are those for which VerCpGen.cpp registers the processor besides -v,
// so a further spelling would have to be added in both places.
const Line khelp[] = {
    {All, "\n        \thelp\n"},
    {All, "        \t----\n\n"},
    {All, "Syntax: %s -help|-h|?\n"},
    {All, "\nDescription: \n"},
    {All, "        Displays help for the Brevant utility.\n"},
};

// The description row ends in two newlines, which puts a blank line before the note that follows.
// The four options after -Version choose whose version is shown: the tool, the controller, the
// driver or the physical drives. There is no Convention heading, although the syntax accepts the
// usual adapter forms, so the output ends with the note after six rows.
const Line kVersion[] = {
    {All, "\n            Version   \n"},
    {All, "          ------------------\n\n"},
    {All, "Syntax: %s -Version -Cli|-Ctrl|-Driver|-Pd -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "         Displays the version corresponding to tne option\n\n"},
    {All, "Note: -Driver option is not supported for BrevantKL application.\n"},
};

// Rows are marked All, so this help prints in the Solaris build too, while kHelpOnly lists the
// entry for BuildSolaris only and points to the Linux build for the command. Marking the rows
// Linux (0x0B) instead would hide them on Solaris: 0x0B & BuildSolaris (0x04) is 0, and the help
// word would then be accepted there and print nothing.
const Line kAdpGetPciInfo[] = {
    {All, "\n        \tAdpGetPciInfo   \n"},
    {All, "        \t---------\n\n"},
    {All, "Syntax: %s -AdpGetPciInfo -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command retrieve bus number, Device number and Functional number of the adapter \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The three parameter rows repeat the option words without their dash, in the order of the syntax
// row. Enbl and Dsbl switch the mapping mode and Dsply reports it. With the three convention rows
// that gives 13 rows; the count is taken from the array, so a fourth option needs only its row
// here and in the golden file, and a change of the syntax row.
const Line kDirectPdMapping[] = {
    {All, "\n        \tDirectPdMapping   \n"},
    {All, "        \t---------------\n\n"},
    {All, "Syntax: %s -DirectPdMapping -Enbl|-Dsbl|-Dsply -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All, "        Command sets the mapping mode of physical drive.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Enbl: Enables Direct physical drive mapping mode. \n"},
    {All, "        Dsbl: Disables Direct physical drive mapping mode. \n"},
    {All, "        Dsply: Displays current state of direct physical drive mapping. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Six syntax rows, and each has exactly one %s, because snprintf receives the program name once
// per row; a second %s in the same row would read an argument that was not passed. Two literals
// are cut right after \x96 on purpose: a hex escape takes in all hex digits that follow, so \x96
// before "enblPI" or "f" would become a longer, too large escape. The entry is help only in both
// builds, and kHelpOnly names the -AdpSetProp and -AdpGetProp forms that do the work.
const Line kpreventpiimport[] = {
    {All, "\n         PreventPIImport   \n"},
    {All, "          ------------------\n\n"},
    {All, "Syntax: %s -PreventPIImport 1 -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "         Sets adapter property to enablePI\n"},
    {All, "Syntax: %s -PreventPIImport -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "         Displays if PI is enabled or not\n"},
    {All, "Syntax: %s -CfgLdAdd rX[E0:S0,E1:S1,...] -enblPI -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "         Allows to create PIenabled configuration \n"},
    {All,
     "Syntax: %s -CfgEachDskRaid0 \x96"
     "enblPI -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command configures each physical disk in unconfigured-good state as RAID 0 on the selected adapter.\n"},
    {All,
     "Syntax: %s -CfgSpanadd rX array0[E0:S0,E1:S1,...] array1[E0:S0,E1:S1,...] -enblPI szxxxx -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "         Allows to add PIenabled span arrays \n"},
    {All,
     "Syntax: %s -AdpSetVerify \x96"
     "f Filename -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "         Displays if enablePI and PreventPIImport is set or not\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -szxxxx specifies size of the configuration.\n"},
    {All, "          -E0,E1... specifies the enclosure number.\n"},
    {All, "          -S0,S1... specifies the slot number number.\n"},
};

// The first description row has no newline and the next begins with a blank, so the two messages
// read as one paragraph about drives and SAS devices. They have to stay neighbours: a row put
// between them would land in the middle of that line, and a newline added to the first would leave
// the second starting with a stray blank.
const Line kPDList[] = {
    {All, "\n        \tPDList\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -PDList -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Displays information about all physical disk drives and other devices connected to the selected "
     "adapter(s). This includes information such as the drive type, size (if a physical disk drive), serial number, "
     "and firmware version of the device."},
    {All,
     " For SAS devices, this includes additional information such as the SAS address of the device. For SAS expanders, "
     "this includes additional information such as the number of drives connected to the expander.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The text says that the return value of the command is the number of drives, so scripts may
// depend on it and not just on the printed line. The same promise is made for virtual disks in
// kLDGetNum. Both tables need attention if the return value of either command is ever given
// another meaning, such as a plain success code.
const Line kPDGetNum[] = {
    {All, "\n        \tPDGetNum\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -PDGetNum -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Displays the total number of physical disk drives attached to an adapter. Drives can be attached "
     "directly or through enclosures. The return value is the number of physical disk drives.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The entry name begins with a small p, and the array must follow it exactly, since the pasted
// name kpdInfo is case-sensitive. What the user types is not: printHelpWord turns the word into
// upper case before comparing it. The two description rows print as one paragraph, with two blanks
// between them, one from the end of the first row and one from the start of the second.
const Line kpdInfo[] = {
    {All, "\n        \tpdInfo\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -pdInfo -PhysDrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Provides information of physical disk drives connected to the enclosure and adapter slot. This includes "
     "information such as the enclosure number, slot number, device ID, sequence number, drive type, size (if a "
     "physical drive), foreign state, firmware state, and inquiry data. "},
    {All,
     " For SAS devices, this includes additional information such as the SAS address of the drive. For SAS expanders, "
     "this includes additional information such as the number of devices connected to the expander.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Twin of kPDOffline: the two tables have the same 12 rows apart from the command word, the rule
// and the state named in the description. A change to the drive notation or to the adapter forms
// in one of them should be carried to the other, as the users of these commands tend to read them
// together.
const Line kPDOnline[] = {
    {All, "\n        \tPDOnline  \n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -PDOnline  -PhysDrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command changes the physical drive state to Online.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Names Offline as the state the drive is put into. The list form PhysDrv[E0:S0,E1:S1,...] takes
// enclosure and slot in that order, separated by a colon, with a comma between drives; the last
// two rows explain the letters. Like the other rows they are plain text to snprintf, since square
// brackets and dots have no meaning in a format.
const Line kPDOffline[] = {
    {All, "\n        \tPDOffline\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -PDOffline -PhysDrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command changes the physical disk drive state to Offline.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// The Force row stands after the convention rows and not with a list of parameters, so it is the
// last thing printed. Its condition is the part to keep accurate: the text limits -Force to drives
// whose previous state is SYSTEM. The row is one sentence made of two literals, with the blank
// between "previous" and "state" at the end of the first.
const Line kPDMakeGood[] = {
    {All, "\n        \tPDMakeGood\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -PDMakeGood -PhysDrv[E0:S0,E1:S1,...] | [-Force] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command changes the physical disk drive state to Ready.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
    {All,
     "        Force:  This option will force PD state to be Unconfigured Good and is applicable only if the previous "
     "state is SYSTEM.\n"},
};

// The entry is called PDMakeSystem, but the text shown to the user says PDMakeJBOD in heading,
// syntax and description. The array follows the entry name, because the macro pastes k in front of
// it, and the strings follow the command word. Searching the sources for the word from the screen
// therefore leads to the strings and not to the name of the array.
const Line kPDMakeSystem[] = {
    {All, "\n        \tPDMakeJBOD\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -PDMakeJBOD -PhysDrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command changes the physical disk drive state to JBOD.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// The syntax is too long for one line and is broken by hand over two rows. Only the first has the
// %s; the second starts with blanks and goes on inside the braces, so the program name appears
// once. The braces span the row break: the set options close with "]}" on the second row, just
// before -Rmv. Reordering the rows would leave both halves without meaning.
const Line kPDHSP[] = {
    {All, "\n        \tPDHSP\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -PDHSP {-Set [-Dedicated [-ArrayN|-Array0,1,2...]] [-EnclAffinity] \n"},
    {All, "        [-nonRevertible]} |-Rmv -PhysDrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Changes the physical disk drive state (as it relates to hot spares) and associates the drive to an "
     "enclosure and virtual disk on a single adapter, multiple adapters, or all adapters.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Set: Changes the physical disk drive state to dedicated hot spare for the enclosure. \n"},
    {All, "        Rmv: Changes the physical drive state to ready (removes the hot spare).\n"},
    {All, "        EnclAffinity: Associates the hot spare to a selected enclosure.\n"},
    {All, "        Array0: Dedicates the hot spare to a specific virtual disk.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Two of the options look alike and differ in how long they run. ShowProg prints the current
// percentage and the time remaining and returns, which the text recommends for scripts. ProgDsply
// goes on until a process has completed or a key is pressed, so it would hold up a script. The
// long syntax row is joined from two literals, with the separating blank at the end of the first.
const Line kPDRbld[] = {
    {All, "\n        \tPDRbld\n"},
    {All, "        \t------\n\n"},
    {All,
     "Syntax: %s -PDRbld -Start|-Stop|-Suspend|-Resume|-ShowProg |-ProgDsply -PhysDrv [E0:S0,E1:S1,...] "
     "-aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Manages a physical disk rebuild or displays the rebuild progress on a single adapter, multiple adapters, "
     "or all adapters. \n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Start: Starts a rebuild on the selected physical drive(s) and displays the rebuild progress "
     "(optional).\n"},
    {All, "        Suspend: Suspend a rebuild on the selected physical drive(s).\n"},
    {All, "        Resume: Resume a rebuild on the selected physical drive(s).\n"},
    {All, "        Stop: Stops an ongoing rebuild on the selected physical drive(s). \n"},
    {All,
     "        ShowProg: Displays the current progress percentage and time remaining for the rebuild. This option is "
     "useful for running the application through scripts. \n"},
    {All,
     "        ProgDsply: Displays the ongoing rebuild progress. This routine displays the rebuild progress until at "
     "least one initialization is completed or a key is pressed.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
    {All,
     "        Note: Physical disk must meet the size requirements before it can be rebuilt, and it must be part of an "
     "array:\n"},
};

// ShowProg and ProgDsply are explained in a single row of four literals, so they come out as one
// long line rather than one line per option as in kPDRbld. The row of blanks between the adapter
// forms and the drive notation is printed as well and counts among the 16 rows. Splitting or
// trimming any of this changes the output and needs the same edit in the golden file.
const Line kPDClear[] = {
    {All, "\n        \tPDClear\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -PDClear -Start|-Stop|-ShowProg |-ProgDsply -PhysDrv [E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Manages physical disk initialization or displays initialization progress on a single adapter, multiple "
     "adapters, or all adapters:\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Start: Starts initialization on the selected physical disk drive(s).\n"},
    {All, "        Stop: Stops an ongoing initialization on the selected physical disk drive(s). \n"},
    {All,
     "        ShowProg: Displays the current progress percentage and time remaining for the initialization. This "
     "option is useful for running the application through scripts. ProgDsply: Displays the ongoing clear progress. "
     "The routine continues to display the initialization progress until at least one initialization is completed or a "
     "key is pressed.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "         \n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Square brackets around -Start mark it as optional, while -stop has to be written out, so the
// syntax shows starting as what happens when neither is given. The parameter rows speak of the LED
// of the selected drives: Start turns it on and Stop turns it off. An LED that was started stays a
// matter of the user calling Stop, so the two options are described side by side.
const Line kPdLocate[] = {
    {All, "\n        \tPdLocate\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -PdLocate {[-Start] | -stop } -physdrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Locates the physical disk drive(s) for the selected adapter(s) and activates the physical disk activity "
     "LED.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Start:  Activates LED on the selected physical disk drive(s).\n"},
    {All, "        Stop: Stops active LED on the selected physical disk drive(s). \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// First of three tables that belong together by what they describe: this command marks a
// configured drive as missing, -PdGetMissing lists the drives in that state and -PdReplaceMissing
// puts another drive in the place of one. The texts use the word missing for the same state
// throughout, and a change of the term in one table should be made in the others.
const Line kPdMarkMissing[] = {
    {All, "\n        \tPdMarkMissing\n"},
    {All, "        \t-------------\n\n"},
    {All, "Syntax: %s -PdMarkMissing -physdrv[E0:S0,E1:S1,...] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command Marks the configured physical disk drive as missing for the selected adapter.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// No drive list is offered, because the command reports the missing drives of the whole adapter.
// That is why the two rows on the drive notation, which end the tables before and after this one,
// are absent and the table stops at nine rows with the -aALL form.
const Line kPdGetMissing[] = {
    {All, "\n        \tPdGetMissing\n"},
    {All, "        \t------------\n\n"},
    {All, "Syntax: %s -PdGetMissing -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays all the physical disk drive(s) in missing status. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The capitals in -arrayA and -rowB are placeholders for the numbers of the array and of the row
// in it; the note requires that this position holds a missing drive. The description and the note
// both say that a rebuild starts by itself afterwards, so a user needs no -PDRbld call. The single
// E0:S0 in the syntax shows that one drive is given per call.
const Line kPdReplaceMissing[] = {
    {All, "\n        \tPdReplaceMissing\n"},
    {All, "        \t----------------\n\n"},
    {All, "Syntax: %s -PdReplaceMissing -physdrv[E0:S0] -arrayA, -rowB -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Replaces the configured physical disk drives that are identified as missing and then starts an automatic "
     "rebuild.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "        Note: Specified array Index/row must be a missing drive. Automatic rebuild will start.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// The description states what the firmware does to the drive: it is spun down and marked as
// offline although it belongs to no configuration. -UnDo leads back to unconfigured good. As the
// command applies to unconfigured drives, a drive in use has to go through another command first;
// the tables for -PDOffline and -PdMarkMissing cover those states.
const Line kPdPrpRmv[] = {
    {All, "\n        \tPdPrpRmv\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -PdPrpRmv [-UnDo] -physdrv[E0:S0] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command prepares unconfigured physical drive(s) for removal. The firmware will spin down this drive. The "
     "drive state is set to unaffiliated, which marks it as offline even though it is not a part of configuration. \n"},
    {All, "        The possible parameters is:\n"},
    {All,
     "        Undo: undoes this operation. If you select undo, the firmware marks this physical disk as unconfigured "
     "good.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Nine rows, the shortest form of a table that has the full set of adapter options: heading, rule,
// syntax, Description heading, one line of text, Convention heading and the three forms.
// kEncStatus and kPhyErrorCounters have the same build, and the rows for the adapter forms are
// equal in all three, character for character.
const Line kEncInfo[] = {
    {All, "\n        \tEncInfo\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -EncInfo -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays information of enclosure's connected to the selected adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Differs from kEncInfo in what is reported, the status of the enclosure instead of its data, and
// otherwise follows it row for row. Both texts assume an enclosure attached to the adapter. Since
// the tables share no strings, nothing ties their convention rows together except the golden
// files, which would show a difference against the stored output of that one entry only.
const Line kEncStatus[] = {
    {All, "\n        \tEncStatus\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -EncStatus -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays status of the enclosure connected to the selected adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The M in -phyM stands for the number of the PHY and is typed directly after the option name,
// just as N is in -aN. The description uses the same letter, so the two have to be renamed
// together. Its companion for changing a value is kPhySetLinkSpeed, which takes the PHY in the
// same way.
const Line kPhyInfo[] = {
    {All, "\n        \tPhyInfo\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -PhyInfo -phyM -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays PHY connection information for physical PHY M on the adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The speeds are given as codes, and the row that lists them is the only place where the user
// learns them: 0 sets no limit, 1, 2 and 4 stand for the three rates. In the rates shown the code
// is a multiplier of 1.5, so 4 gives 6; the value 3 is not in the list. The minus in -speed
// belongs to the option, so code 2 is typed as -2.
const Line kPhySetLinkSpeed[] = {
    {All, "\n        \tPhySetLinkSpeed\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -PhySetLinkSpeed -phyM -speed -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command sets PHY link speed for physical PHY M on the adapter(s).\n"},
    {All, "        Where speed can be 0-(No Limit), 1-(1.5GB/s), 2-(3GB/s), 4-(6GB/s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Takes no PHY number, unlike kPhyInfo and kPhySetLinkSpeed, as the text speaks of the error logs
// of the PHYs in general. The blanks before the newline in the heading and in the syntax row are
// part of the printed text. They cannot be seen on a terminal, but a comparison with the golden
// file notices them.
const Line kPhyErrorCounters[] = {
    {All, "\n        \tPhyErrorCounters    \n"},
    {All, "        \t----------------\n\n"},
    {All, "Syntax: %s -PhyErrorCounters -aN|-a0,1,2|-aALL   \n"},
    {All, "\nDescription: \n"},
    {All, "        Command gets information about PHY's error logs for the PHYs.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The byte \x92 in the description is sent out as it is and is not ASCII, so how it looks depends
// on the character set of the terminal. The literal needs no cut after it, because the next
// character, s, is not a hex digit and ends the escape. The entry is in kHelpOnly for both builds;
// kEncInfo describes a form that reports on enclosures.
const Line kShowEnclList[] = {
    {All, "\n        \tShowEnclList\n"},
    {All, "        \t------------\n\n"},
    {All, "Syntax: %s -ShowEnclList -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command lists all the enclosure\x92s connected to the selected adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Counterpart of kPdLocate for a whole enclosure, with the enclosure given by id after -Encl
// instead of a drive list. Unlike there, -Start has no brackets and must be written. kHelpOnly
// lists the entry for both builds and names no replacement, so the rows describe options that no
// command takes up.
const Line kEnclLocate[] = {
    {All, "\n        \tEnclLocate\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -EnclLocate -Start|-Stop -Encl N -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Locates the enclosure by Id on selected adapter(s) and activates LED on enclosure.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Start:  Activates LED on the selected enclosure.\n"},
    {All, "        Stop: Stops active LED on the selected enclosure. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The row on -offline ends in a newline in the middle of its sentence, and the next row, which
// begins with blanks, completes it; the two must remain together. The options depend on the
// target: -forceactivate and -offline are for enclosures, -SataBridge for one kind of drive
// bridge. The target itself is either a PhysDrv position or an EncdevId, as the braces and the bar
// in the syntax show. The text leaves checking of the image to the device.
const Line kPdFwDownload[] = {
    {All, "\n        \tPdFwDownload\n"},
    {All, "        \t------------\n\n"},
    {All,
     "Syntax: %s -PdFwDownload [offline] [ForceActivate] {[-SataBridge] -PhysDrv[0:1] }|{-EncdevId[devId1]} -f "
     "<filename> -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All,
     "        Flashes the firmware from the file specified at command line. Firmware files used to flash the physical "
     "drive or Enclosure can be of any format. Command assumes that user is providing valid firmware image and flashes "
     "the same. Its up to the physical drive or Enclosure to do error checking. \n"},
    {All, "        -forceactivate option should be used only if target device is an enclosure.\n"},
    {All,
     "        -offline option should be used only if target device is an enclosure firmware and if the enclosure type "
     "is Dessa or Tarrock. The firmware file extension should be .esm if this option is used. This option forces the "
     "application to flash enclosure firmware using offline method \n"},
    {All, "         and is supported only in DOS version of the verbix. \n"},
    {All, "        -SataBridge option must be used if target device is Kestrin. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0]  Physical drive, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
    {All, "            EncdevId[devId1] deviceId of the enclosure.  \n"},
};

// Two syntax rows, each with its own %s, because the number of drives differs: -Start needs two,
// the source first and the destination second, while the other actions name one. The rows below
// the drive notation spell out that order. It matters to the user, since swapping the positions
// would name the wrong drive as the source of the copy.
const Line kPDCpyBk[] = {
    {All, "\n        \tPDCpyBk\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -PDCpyBk -Start -PhysDrv[E0:S0,E1:S1] -aN|-a0,1,2|-aALL\n"},
    {All, "Syntax: %s -PDCpyBk -Stop|-Suspend|-Resume|-ShowProg|-ProgDsply -PhysDrv[E0:S0] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command performs the copy back operation on given physical drive.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Start:  Initializes the copy back operation on physical drive.\n"},
    {All, "        Suspend: Suspend the copy back operation on physical drive.\n"},
    {All, "        Resume: Resume the copy back operation on physical drive.\n"},
    {All, "        Stop: Stops the copy back operation on physical drive.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "           E0:S0 - Specifies the source Physical drive \n"},
    {All, "           E1:S1 - Specifies the Destination Physical drive \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// The two usage rows begin directly with %s and have no "Syntax:" in front, so the program name is
// the first thing on the line. Displaying can be narrowed to one drive with -physdrv, while
// clearing offers no such option and works on the adapter. There is no Convention heading; the
// adapter forms follow the description straight away, which makes nine rows.
const Line kDPMStat[] = {
    {All, "\n                     DPMStat   \n"},
    {All, "                    ------------\n\n"},
    {All, "%s -DpmStat -Dsply {lct | hist | ra | ext } [-physdrv[E0:S0]] -aN|-a0,1,2|-aALL  \n"},
    {All, "%s -DpmStat -Clear {lct | hist | ra | ext } -aN|-a0,1,2|-aALL  \n"},
    {All, "\nDescription: \n"},
    {All, "          These commands display or clear the drive performance statistics on the controller.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The description is one row joined from four literals and prints as a line of several hundred
// characters. The pieces end in a blank where a word boundary falls, so new text has to keep that
// habit or two words will merge. The list of fields is a promise to the user about the output, so
// a field added to or dropped from that report belongs here too.
const Line kLDInfo[] = {
    {All, "\n        \tLDInfo\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -LDInfo -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command displays information about the virtual disk(s) on the selected adapter(s). This information "
     "includes the name, RAID level, RAID level qualifier, size in megabytes, state, strip size, number of drives, "
     "span depth, cache policy, access policy, and ongoing activity progress, if any, including initialization, "
     "background initialization, consistency check, and reconstruction.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Entry name and printed word differ in one letter: the array is called kgetLDExpansionInfo and
// the text says getLdExpansionInfo. Only the array name is bound to the keyword list, through the
// pasted k. Two figures are announced, the room left in the array and the room on its disks beyond
// the array; kLDExpansion refers to both when it explains -dontExpandArray.
const Line kgetLDExpansionInfo[] = {
    {All, "\n        \tgetLdExpansionInfo\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -getLdExpansionInfo -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command displays information on how much this particular VD can grow in size. The output displays Size "
     "available to grow within Array and Size available to grow within Disks that belong to the Array.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -lN         N specifies the virtual/logical drive number for the command.\n"},
    {All,
     "          -l0,1,2     Specifies the command is for virtual/logical drive number 0, 1, and 2. More than one "
     "virtual/logical driver number can be selected.\n"},
    {All, "          -lALL       Specifies the command is for all virtual/logical drive.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The N in -pN is a percentage, spelled out as a word in the text; writing the sign instead would
// need %% in the row, as in kAdpSetProp. The user is sent to -getLdExpansionInfo to learn how much
// room there is. With -dontExpandArray only the space already in the array is used, and the rest
// of the disks stays out, so the drive may grow by less than that command suggests.
const Line kLDExpansion[] = {
    {All, "\n        \tLDExpansion\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -LdExpansion -pN [-dontExpandArray] -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All,
     "        This command will expands the VD by N percentage if space is available. The space available for "
     "expansion for the VD is given by command  -getLdExpansionInfo.\n"},
    {All,
     "        Option -dontExpandArray needs to be given if increase in Array size is not required (i.e. VD will not "
     "grow using Size available to grow within Disks that belong to the Array)\n"},
    {All, "\nConvention:   \n"},
    {All, "          -lN         N specifies the virtual/logical drive number for the command.\n"},
    {All,
     "          -l0,1,2     Specifies the command is for virtual/logical drive number 0, 1, and 2. More than one "
     "virtual/logical driver number can be selected.\n"},
    {All, "          -lALL       Specifies the command is for all virtual/logical drive.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Options for the write, read, cache and access policy are listed with bars, and each group has
// its row under the parameters. The words for the policies also appear in the syntax of the -Cfg
// tables that create drives, so a new policy word has to be added there as well. CachedBadBBU and
// NoCachedBadBBU decide whether the write cache stays in use when the battery unit is bad.
const Line kLDSetProp[] = {
    {All, "\n        \tLDSetProp \n"},
    {All, "        \t---------\n\n"},
    {All,
     "Syntax: %s -LDSetProp  {-Name LdNamestring} | -RW|RO|Blocked|RemoveBlocked | WT|WB|RA|NORA|ADRA | DsblPI | "
     "Cached|Direct | -EnDskCache|DisDskCache | CachedBadBBU|NoCachedBadBBU -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command to change virtual disk properties on specified controller.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        WT (Write through), WB (Write back): Selects write policy.\n"},
    {All, "        NORA (No read ahead), RA (Read ahead), ADRA (Adaptive read ahead): Selects read policy.\n"},
    {All, "        Cached/Direct: Selects cache policy. \n"},
    {All, "        CachedBadBBU|NoCachedBadBBU: Specifies whether to use write cache when the BBU is bad.\n"},
    {All, "        RW, -RO, Blocked: Selects access policy. \n"},
    {All, "        EnDskCache: Enables disk cache. \n"},
    {All, "        DisDskCache: Disables disk cache.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The syntax is split into two rows after the virtual disk forms; the adapter forms come on the
// second, indented and without a %s. A row whose braces span two source lines, like the first of
// these, is still one row with one literal. Below -Cache the table explains the abbreviations WT,
// WB, NORA, RA and ADRA, because they are the words the command shows as values.
const Line kLDGetProp[] = {
    {All, "\n        \tLDGetProp \n"},
    {All, "        \t---------\n\n"},
    {All,
     "Syntax: %s -LDGetProp  -Cache | -Access | -Name | -DskCache | -PSPolicy | Consistency  -Lx|-L0,1,2|-LALL  \n"},
    {All, "                -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Displays the cache and access policies of the virtual disk(s)\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Cache: Cached, Direct: Displays cache policy.\n"},
    {All, "        WT (Write through), WB (Write back): Selects write policy.\n"},
    {All, "        NORA (No read ahead), RA (Read ahead), ADRA (Adaptive read ahead): Selects read policy.\n"},
    {All, "        Access: -RW, -RO, Blocked: Displays access policy.\n"},
    {All, "        DskCache: Displays physical disk cache policy.\n"},
    {All, "        PSPolicy: Displays the default & current power savings policy of the virtual disk.\n"},
    {All, "\nConvention:   \n"},
    {All, "        Consistency: Displays LD Consistency State .\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// By default only the first and last 8 Mbyte of the virtual disk are written, and -full extends
// this to the whole disk; the brackets place -full under -Start only. ShowProg gives one snapshot,
// ProgDsply keeps the screen until a first initialization has finished or a key is pressed. The
// text says that zeros are written, so it is also the warning that the data is lost.
const Line kLDInit[] = {
    {All, "\n        \tLDInit\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -LDInit {-Start [-full]}|-Abort|-ShowProg|-ProgDsply -Lx|-L0,1,2|-LALL -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command performs initialization operation on given virtual disk.\n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Start: Starts the initialization (writing 0s) on the virtual disk(s) and displays the progress (this is "
     "optional). The fast initialization option initializes the first and last 8 Mbyte areas on the virtual disk. The "
     "full option allows you to initialize the entire virtual disk. \n"},
    {All, "        Abort: Aborts the ongoing initialization on the LD(s).\n"},
    {All, "        ShowProg: Displays the snapshot of the ongoing initialization, if any.\n"},
    {All,
     "        ProgDsply: Displays the progress of the ongoing initialization. The routine continues to display the "
     "progress until at least one initialization is completed or a key is pressed.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Follows the pattern of kLDInit with two actions more, -Suspend and -Resume. The option -force is
// shown inside the brackets after -Start, so it applies to starting alone. ProgDsply ends as soon
// as one of the selected checks has completed, so with several disks it can return while others
// are still running; ShowProg can then be used to look at those.
const Line kLDCC[] = {
    {All, "\n        \tLDCC\n"},
    {All, "        \t----\n\n"},
    {All,
     "Syntax: %s -LDCC {-Start [-force]}|-Abort|-Suspend|-Resume|-ShowProg|-ProgDsply -Lx|-L0,1,2|-LALL "
     "-aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command performs Check consistence operation on given virtual disk.\n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Start: Starts a CC on the virtual disk(s), then displays the progress (optional) and time remaining.\n"},
    {All, "        Suspend: Suspend an ongoing CC on the virtual disk(s). \n"},
    {All, "        Resume: Resume a Suspend CC on the virtual disk(s). \n"},
    {All, "        Abort: Aborts an ongoing CC on the virtual disk(s). \n"},
    {All, "        ShowProg: Displays a snapshot of an ongoing CC. \n"},
    {All,
     "        ProgDsply: Displays ongoing CC progress. The progress displays until at least one CC is completed or a "
     "key is pressed.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The end condition of ProgDsply is not the one of kLDCC or kLDInit: here the text has it run
// until all background initializations are complete or a key is pressed, not just the first. Rows
// copied between these tables would carry the wrong promise. -getSetting reports whether the
// feature is enabled, while -ShowProg reports how far a running one has got.
const Line kLDBI[] = {
    {All, "\n        \tLDBI\n"},
    {All, "        \t----\n\n"},
    {All,
     "Syntax: %s -LDBI -Enbl|-Dsbl|-getSetting|-Abort|-Suspend|-Resume|-ShowProg|-ProgDsply -Lx|-L0,1,2|-LALL "
     "-aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command manages background initialization options. Single, multiple or all adapters can be selected.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Enbl, Dsbl: Enables or disables the background initialization on the selected adapter(s).\n"},
    {All, "        Suspend: Suspend an ongoing background initialization. \n"},
    {All, "        Resume: Resume a Suspend background initialization.\n"},
    {All,
     "        ProgDsply: Displays an ongoing background initialization in a loop. This function completes only when "
     "all background initialization processes complete or you press a key to exit. \n"},
    {All, "        ShowProg: Displays the current progress value.\n"},
    {All, "        GetSetting: Displays current background initialization setting (Enabled or Disabled).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// One virtual disk on one adapter is all the syntax allows, with -Lx and -aN as the only forms.
// The nested brackets say that -Add or -Rmv, with its drive list, is an optional addition to
// -Start -rX. The rows for Add and Rmv hold a dash and a tab, which carries the text from column 9
// to column 16, so they stand apart from the other parameters as points below Start.
const Line kLDRecon[] = {
    {All, "\n        \tLDRecon\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -LDRecon {-Start -rX [{-Add | -Rmv} -Physdrv[E0:S0,...]]}|-ShowProg|-ProgDsply -Lx -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command controls and manages virtual disk reconstruction. The following are the virtual disk "
     "reconstruction settings you can select on a single adapter:\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Start: Starts a reconstruction of the selected virtual disk to a new RAID level.\n"},
    {All,
     "        -\tAdd: Adds listed physical disks to the virtual disk and starts reconstruction on the selected virtual "
     "disk.\n"},
    {All, "        -\tRmv: Removes one physical disk from the existing virtual disks and starts a reconstruction.\n"},
    {All, "        ShowProg: Displays a snapshot of the ongoing reconstruction process. \n"},
    {All,
     "        R0|-R1|-R5: Changes the RAID level of the virtual disk when you start reconstruction. You may need to "
     "add or remove a physical drive to make this possible. \n"},
    {All,
     "        ProgDsply: Allows you to view the ongoing reconstruction. The routine continues to display progress "
     "until at least one reconstruction is completed or a key is pressed.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Combines the two views that kLDInfo and kPDList describe separately, the virtual disks and the
// drives, and therefore takes no -L option and no drive list. The description names raw, coerced
// and uncoerced size as three different figures. It is a single row of three literals, and the
// table has nine rows.
const Line kLdPdInfo[] = {
    {All, "\n        \tLdPdInfo\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -LdPdInfo -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command displays information about the present virtual disk(s) and physical disk drive(s) on the "
     "selected adapter(s). Information including the number of virtual disks, the RAID level of the virtual disks, and "
     "physical drive size information, which includes raw size, coerced size, uncoerced size, and the SAS address.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Says, as kPDGetNum does for drives, that the return value is the number of virtual disks. The
// description is one row from two literals; its last word sits alone in the second literal because
// of the width of the source line, which has no influence on what is printed.
const Line kLDGetNum[] = {
    {All, "\n        \tLDGetNum\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -LDGetNum -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Displays the number of virtual disks attached to the adapter. The return value is the number of virtual "
     "disks.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The list form is shown with trailing dots, -L0,1,2,..., to say that it may go on; most of the
// neighbouring tables write it without. The word LDBBM is printed as it stands and is not
// explained further. The text addresses logical drives while others say virtual disk, and both
// terms are used for the same -L numbers.
const Line kLDBBMClr[] = {
    {All, "\n        \tLDBBMClr\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -LDBBMClr -Lx|-L0,1,2,...|-Lall -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command clears the LDBBM table entries for the logical drive(s) on the given adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Reports on a mirror and changes nothing by its own account, while kLdJoinMirror below describes
// the step that copies data. The heading and the syntax spell the word LDViewMirror, whereas the
// array follows the keyword entry LdViewMirror. For the user the difference has no effect, since
// printHelpWord converts the word to upper case first.
const Line kLdViewMirror[] = {
    {All, "\n        \tLDViewMirror\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -LDViewMirror -Lx|-L0,1,2|-LALL -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        command displays the information about the mirror assocaited with the VD.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The value after -DataSrc decides which side is overwritten, so these two rows need special care.
// With 0 the data goes from the existing virtual disk to the drives; with 1 it goes from the
// drives to the virtual disk. For the second direction the text demands -force, without which the
// tool warns about data corruption and quits. A slip that swapped 0 and 1 here would tell the user
// to destroy the good copy.
const Line kLdJoinMirror[] = {
    {All, "\n        \tLDJoinMirror\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -LDJoinMirror -DataSrc <val>[-force] -Lx|-L0,1,2,...|-Lall -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        command joins the VD with its mirror.\n"},
    {All, "\nConvention:   \n"},
    {All,
     "          -DataSrc <val>        if the val is 0, then data will be copied from existing VD to drives.if the val "
     "is 1 then data will be copied from drives to VD\n"},
    {All,
     "          -force        This option will force the copying of data from drives to VD otherwise the CLI will give "
     "a warning that copying data from drives to VD will result in data corruption and quit.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The second syntax row carries on with the selection options and has no %s, so the program name
// is printed once. The five level names return in the syntax of the -Cfg tables as options for new
// virtual disks, and the lists should stay equal. The -Lx row adds a condition that the other
// tables do not have, namely that the drive is a repository.
const Line kLdSetPowerPolicy[] = {
    {All, "\n            LdSetPowerPolicy   \n"},
    {All, "          ----------------\n\n"},
    {All, "Syntax: %s -LDSetPowerPolicy -Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching\n"},
    {All, "        -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All, "        Sets the power saving level on the virtual disk.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -Lx         x specifies the LD number for the command and the LD has to be a repository.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The entry is named LdGetBbtEntries, but heading and syntax show the command as GetBbtEntries,
// without the first two letters. The array name has to follow the entry, the strings follow the
// command. As in the other display tables for virtual disks, the -L forms appear in the syntax
// while the convention rows cover the adapter forms.
const Line kLdGetBbtEntries[] = {
    {All, "\n        \tGetBbtEntries\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -GetBbtEntries -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command displays information about the Bad Block Entries of virtual disk(s) on the selected "
     "adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The syntax line is put together from two rows: the All row with the %s has no newline, and the
// Std or the Harbel row after it ends the line. One edition bit is set at a time, so exactly one
// ending prints. The Std ending offers FDE or CtrlBased, the other Secure, and a second pair
// further down explains them. The size and Hsp texts run over several rows without a newline; a
// row between them would break into the sentence.
const Line kCfgLdAdd[] = {
    {All, "\n        \tCfgLdAdd\n"},
    {All, "        \t--------\n\n"},
    {All,
     "Syntax: %s -CfgLdAdd -rX[E0:S0,E1:S1,...] [WT|WB] [NORA|RA|ADRA] [Direct|Cached] [CachedBadBBU|NoCachedBadBBU] "
     "[-szXXX [-szYYY ...]] [-strpszM] [-Hsp[E0:S0,...]] [-AfterLdX] "},
    {Std,
     "| [FDE|CtrlBased] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-Cache] [-enblPI] [-Force] "
     "-aN\n"},
    {Harbel,
     "| Secure  [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-Cache] [-enblPI] [-Force]  -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command adds a RAID level 0, 1, 5, or 6 to a specified adapter. Even if no configuration is present, you "
     "have the option to write the configuration to the adapter.\n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Rx[E0:S0,...]: Specifies the RAID level and the physical drive enclosure/slot numbers to construct a "
     "disk array.\n"},
    {All, "        WT (Write through), WB (Write back): Selects write policy.\n"},
    {All, "        NORA (No read ahead), RA (Read ahead), ADRA (Adaptive read ahead): Selects read\n"},
    {All, "        policy.\n"},
    {All, "        Cached, -Direct: Selects cache policy.\n"},
    {All, "        [{CachedBadBBU|NoCachedBadBBU }]: Specifies whether to use write cache when the BBU is bad.\n"},
    {All,
     "        szXXXXXXXX: Specifies the size for the virtual disk, where XXXX is a decimal number of Mbytes. However, "
     "the actual size of the virtual disk may be smaller, because the driver requires the number of blocks from the "
     "physical drives in each virtual disk to be aligned to the stripe size."},
    {All,
     " If multiple size options are specified, VX will configure the virtual disks in the order of the options entered "
     "in the command line. The configuration of a particular virtual disk will fail if the remaining size of the array "
     "is too small to configure the virtual disk with the specified size."},
    {All, " This option can also be used to create a configuration on the free space available in the array.\n"},
    {All,
     "        strpszM: Specifies the strip size, where the strip size values are 8, 16, 32, 64, 128, 256, 512, or 1024 "
     "Mega Bytes.\n"},
    {All,
     "        Hsp[E5:S5,...]: Creates hot spares when you create the configuration. The new hot spares will be "
     "dedicated to the virtual disk used in creating the configuration. This option does not allow you to create "
     "global hot spares. To create global hot spares, you must use the -PdHsp command with proper subcommands."},
    {All,
     " User can also use this option to create a configuration on the free space available in the virtual disk. \n"},
    {All,
     "        AfterLdX: This command is optional. By default, the application uses the first free slot available in "
     "the virtual disk. This option is valid only if the virtual disk is already used for configuration.\n"},
    {All,
     "        Force: This option will force the creation of virtual disk in situations where the application finds "
     "that it is convenient to create the virtual disk only with user's consent.\n"},
    {All, "        [-Cache]: If Specified the virtual disk will be cached by using the Cachepool.\n"},
    {All, "        [-enblPI]: Allows to create PIenabled configuration.\n"},
    {Std,
     "        FDE|CtrlBased: If controller support security feature, this option enables FDE/Ctrl based encryption on "
     "virtual disk.  \n"},
    {Harbel,
     "        Secure: If controller support security feature, this option enables FDE based encryption on virtual "
     "disk.  \n"},
    {All,
     "        [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] : If the controller supports power "
     "savings on virtual disk, these options specify the possible levels of power savings that can be applied on a "
     "virtual disk. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Named after the keyword entry CfgSscdAdd, while the user sees CfgQuicktierAdd throughout. The
// Description heading and its sentence share one row, unlike the tables where the heading stands
// on its own row. ForcedWB is a third write policy beside WT and WB and occurs in this table only.
// With -assign the new cache is tied to the given virtual disks at once; kQuicktier describes how
// to do that later.
const Line kCfgSscdAdd[] = {
    {All, "\n\t\t\tCfgQuicktierAdd\n"},
    {All, "\t\t\t-----------\n\n"},
    {All,
     "Syntax: %s -CfgQuicktierAdd [-rX] -Physdrv[E0:S0,...] {-Name LdNamestring} [WT|WB|ForcedWB] [-assign "
     "-LX|L0,2,5..|LALL] -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: This command is used to create Quicktier which can be used as secondary cache \n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Rx: Specifies the RAID level.\n"},
    {All,
     "        Physdrv[E0:S0,...]: Specifies the physical drive enclosure/slot numbers to construct a disk array.\n"},
    {All, "        WT (Write through), WB (Write back), ForcedWB (Forced Write back): Selects write policy.\n"},
    {All, "        [-assign -LX|L0,2,5..|LALL]: Specifies the Virtual disk that is to be cached.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The third row ends in a blank and no newline, and the Std or Harbel row completes the syntax
// line, including the adapter forms. Of the 13 rows 12 are printed in either edition: with the
// standard edition bit 0x01 the Harbel row fails, as 0x0E & 0x01 is 0. Removing one half of the
// pair would leave that edition with an unfinished line running into the Description heading.
const Line kCfgEachDskRaid0[] = {
    {All, "\n        \tCfgEachDskRaid0\n"},
    {All, "        \t---------------\n\n"},
    {All,
     "Syntax: %s -CfgEachDskRaid0 [WT|WB] [NORA|RA|ADRA] [Direct|Cached] [CachedBadBBU|NoCachedBadBBU] [-strpszM] "},
    {Std,
     "[FDE|CtrlBased] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-Cache] [-enblPI] "
     "-aN|-a0,1,2|-aALL\n"},
    {Harbel, "Secure [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-Cache] [-enblPI] -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command configures each physical disk in unconfigured-good state as RAID 0 on the selected adapter.\n"},
    {All, "        [-Cache]: If Specified the virtual disk will be cached by using the Cachepool.\n"},
    {All, "        [-enblPI]: Allows to create PIenabled configuration.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The option -Force concerns cache lines that have not yet been written out: with it the
// configuration is cleared in spite of them, so their data is given up. The same sentence is used
// in kCfgLdDel. The parameter is explained directly below the description, without the row "The
// possible parameters are:" that introduces longer lists.
const Line kCfgClr[] = {
    {All, "\n        \tCfgClr\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -CfgClr [-Force] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command clears the existing configuration on selected adapter.\n"},
    {All,
     "        [-Force]: If Specified the Configuration will be cleared even if there are some dirty Cache Lines.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Shows the configuration as it exists on the adapter; foreign configurations have their own
// display option in kCfgForeign and the cache pool has kCfgQuicktierDsply. With nine rows, all
// marked All, the output is the same in both editions and both builds, and only the program name
// in the third row varies.
const Line kCfgDsply[] = {
    {All, "\n        \tCfgDsply\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -CfgDsply -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays the existing configuration on the selected adapter.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Restricted to the Quicktier part of the configuration, which is the one word that sets its
// description apart from that of kCfgDsply. The length of the rule under the heading is fixed text
// and is not computed from the heading, so a renamed command needs its rule looked at by hand.
const Line kCfgQuicktierDsply[] = {
    {All, "\n        \tCfgQuicktierDsply\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -CfgQuicktierDsply -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays the existing Quicktier configuration on the selected adapter.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Deletes virtual disks one by one, by list or all together, depending on the -L form. The user is
// told about -Force for cache lines that are still dirty, in the same words as in kCfgClr. The
// lists in the syntax use 0,2,5 to show that the numbers need not follow each other, and the dots
// that there may be more of them.
const Line kCfgLdDel[] = {
    {All, "\n        \tCfgLdDel\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -CfgLdDel -LX|-L0,2,5...|-LALL [-Force] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command deletes the specified virtual disk(s) on the selected adapter(s).\n"},
    {All, "        Multiple or all virtual disks can be deleted.\n"},
    {All,
     "        [-Force]: If Specified the Configuration will be cleared even if there are some dirty Cache Lines.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Entry name CfgSscdDel, printed name CfgQuicktierDel, the same split as between kCfgSscdAdd and
// its text. The rows follow those of kCfgLdDel but leave out -Force, both in the syntax and as a
// parameter, which gives ten rows instead of 11. The -L numbers here select Quicktiers and not
// ordinary virtual disks.
const Line kCfgSscdDel[] = {
    {All, "\n        \tCfgQuicktierDel\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -CfgQuicktierDel -LX|-L0,2,5...|-LALL -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command deletes the specified Quicktier on the selected adapter(s).\n"},
    {All, "        Multiple or all Quicktiers can be deleted.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The sizes are announced in blocks and in megabytes, and the slots are counted for each disk
// group. These slots are what -AfterLdX in kCfgLdAdd and kCfgSpanAdd chooses between, so this is
// the display a user needs before giving that option. The description is one row of four literals
// and prints without line breaks of its own.
const Line kCfgFreeSpaceinfo[] = {
    {All, "\n        \tCfgFreeSpaceinfo\n"},
    {All, "        \t----------------\n\n"},
    {All, "Syntax: %s -CfgFreeSpaceinfo -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command displays all the free space available for configuration on the selected adapter(s). The "
     "information displayed includes the number of disk groups, the number of spans in each disk group, the number of "
     "free space slots in each disk group, the start block, and the size (in both blocks and megabytes) of each free "
     "space slot.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Three syntax lines, for RAID 10, 50 and 60, and each is made of an All row without newline and a
// Std or Harbel ending. The %s stands in the All rows only, so the name is printed once per line.
// The examples list two, three and four drives per array, and the notes ask for at least two
// arrays of equal size, counted from -Array0. A fourth level would need three more rows in that
// order: common part first, then the two endings.
const Line kCfgSpanAdd[] = {
    {All, "\n        \tCfgSpanAdd\n"},
    {All, "        \t----------\n\n"},
    {All,
     "Syntax: %s -CfgSpanAdd -r10 -Array0[E0:S0,E1:S1] -Array1[E0:S0,E1:S1] [-ArrayX[E0:S0,E1:S1] ...] [WT|WB] "
     "[NORA|RA|ADRA] [Direct|Cached] [CachedBadBBU|NoCachedBadBBU][-strpszM][-szXXX[-szYYY ...]][-AfterLdX]| "},
    {Std, "[FDE|CtrlBased] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-enblPI] [-Force]  -aN\n"},
    {Harbel, "[Secure] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-enblPI] [-Force]  -aN\n"},
    {All,
     "Syntax: %s -CfgSpanAdd -r50 -Array0[E0:S0,E1:S1,E2:S2,...] -Array1[E0:S0,E1:S1,E2:S2,...] "
     "[-ArrayX[E0:S0,E1:S1,E2:S2,...] ...] [WT|WB] [NORA|RA|ADRA] [Direct|Cached] "
     "[CachedBadBBU|NoCachedBadBBU][-strpszM][-szXXX[-szYYY ...]][-AfterLdX] "},
    {Std, "[FDE|CtrlBased] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-enblPI] [-Force]  -aN\n"},
    {Harbel, "[Secure] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [enblPI] [-Force]  -aN\n"},
    {All,
     "Syntax: %s -CfgSpanAdd -r60 -Array0[E0:S0,E1:S1,E2:S2,E3,S3...] -Array1[E0:S0,E1:S1,E2:S2,E3,S3...] "
     "[-ArrayX[E0:S0,E1:S1,E2:S2,...] ...] [WT|WB] [NORA|RA|ADRA] [Direct|Cached] "
     "[CachedBadBBU|NoCachedBadBBU][-strpszM][-szXXX[-szYYY ...]][-AfterLdX] "},
    {Std, "[FDE|CtrlBased] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-enblPI] [-Force]  -aN\n"},
    {Harbel, "[Secure] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [enblPI] [-Force]  -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command creates a RAID level 10, 50, or 60 (spanned) configuration from the specified arrays. Even if no "
     "configuration is present, you must use this option to write the configuration to the adapter.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Rx: Spcecifies the RAID Level.\n"},
    {All,
     "        ArrayX[E0:S0,...]: Specifies the Array and the physical drive enclosure/slot numbers to construct a disk "
     "array.\n"},
    {All, "        WT (Write through), WB (Write back): Selects write policy.\n"},
    {All, "        NORA (No read ahead), RA (Read ahead), ADRA (Adaptive read ahead): Selects read\n"},
    {All, "        policy.\n"},
    {All, "        Cached, -Direct: Selects cache policy.\n"},
    {All, "        [{CachedBadBBU|NoCachedBadBBU }]: Specifies whether to use write cache when the BBU is bad.\n"},
    {All,
     "        szXXXXXXXX: Specifies the size for the virtual disk, where XXXX is a decimal number of Mbytes. However, "
     "the actual size of the virtual disk may be smaller, because the driver requires the number of blocks from the "
     "physical drives in each virtual disk to be aligned to the stripe size."},
    {All,
     " If multiple size options are specified, VX will configure the virtual disks in the order of the options entered "
     "in the command line. The configuration of a particular virtual disk will fail if the remaining size of the array "
     "is too small to configure the virtual disk with the specified size."},
    {All, " This option can also be used to create a configuration on the free space available in the array.\n"},
    {All,
     "        strpszM: Specifies the strip size, where the strip size values are 8, 16, 32, 64, 128, 256, 512, or 1024 "
     "Mega Bytes.\n"},
    {All,
     "        AfterLdX: This command is optional. By default, the application uses the first free slot available in "
     "the virtual disk. This option is valid only if the virtual disk is already used for configuration.\n"},
    {All,
     "        Force: This option will force the creation of virtual disk in situations where the application finds "
     "that it is convenient to create the virtual disk only with user's consent.\n"},
    {Std,
     "        FDE|CtrlBased: If controller support security feature, this option enables FDE/Ctrl based encryption on "
     "virtual disk.  \n"},
    {Harbel,
     "        Secure: If controller support security feature, this option enables FDE based encryption on virtual "
     "disk.  \n"},
    {All,
     "        [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] : If the controller supports power "
     "savings on virtual disk, these options specify the possible levels of power savings that can be applied on a "
     "virtual disk. \n"},
    {All, "        [-enblPI]: Allows to create PIenabled configuration.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "        Note: \n"},
    {All, "        -\tMultiple arrays are specified using the -ArrayX[E0:S0,...] option, Where X starts from 0.\n"},
    {All, "        -\tAll of the arrays must have the same number of physical drives.\n"},
    {All,
     "        -\tAt least two arrays must be provided. The order of options {WT |WB} {NORA | RA | ADRA} {Direct | "
     "Cached} is flexible.\n"},
    {All,
     "        -\tCommand exits and does not create a configuration if the size(-szXXXXXXXX) or the AfterLd option is "
     "specified but the controller does not support slicing in the spanned arrays.\n"},
};

// No drives are named, since the command takes all unconfigured ones; -SpanCount and -HspCount say
// how they are divided and how many are kept as spares. The brackets put -HspType inside
// -HspCount, so a type makes sense only with a count, and without a type the spare is global. The
// size text is spread over three rows, the first two without newline. Two Std and Harbel pairs
// differ: the end of the syntax and the row on encryption.
const Line kCfgAllFreeDrv[] = {
    {All, "\n        \tCfgAllFreeDrv\n"},
    {All, "        \t-------------\n\n"},
    {All,
     "Syntax: %s -CfgAllFreeDrv -rX [-SATAOnly] [-SpanCount XXX] [WT|WB] [NORA|RA|ADRA] [Direct|Cached] "
     "[CachedBadBBU|NoCachedBadBBU] [-strpszM] [-HspCount XX [-HspType -Dedicated|-EnclAffinity|-nonRevertible]] | "},
    {Std, "[FDE|CtrlBased] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-enblPI] -aN\n"},
    {Harbel, "[Secure] [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] [-enblPI] -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Adds all the unconfigured physical drives to RAID level 0, 1, 5, or 6 configuration to a specified "
     "adapter. Even if no configuration is present, you have the option to write the configuration to the adapter.\n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Rx[E0:S0,...]: Specifies the RAID level and the physical drive enclosure/slot numbers to construct a "
     "disk array.\n"},
    {All, "        WT (Write through), WB (Write back): Selects write policy.\n"},
    {All, "        NORA (No read ahead), RA (Read ahead), ADRA (Adaptive read ahead): Selects read policy.\n"},
    {All, "        Cached, -Direct: Selects cache policy.\n"},
    {All, "        [{CachedBadBBU|NoCachedBadBBU }]: Specifies whether to use write cache when the BBU is bad.\n"},
    {All,
     "        szXXXXXXXX: Specifies the size for the virtual disk, where XXXX is a decimal number of Mbytes. However, "
     "the actual size of the virtual disk may be smaller, because the driver requires the number of blocks from the "
     "physical drives in each virtual disk to be aligned to the strip size."},
    {All,
     " If multiple size options are specified, VX will configure the virtual disks in the order of the options entered "
     "in the command line. The configuration of a particular virtual disk will fail if the remaining size of the array "
     "is too small to configure the virtual disk with the specified size."},
    {All, " This option can also be used to create a configuration on the free space available in the array.\n"},
    {All,
     "        strpszM: Specifies the strip size, where the strip size values are 8, 16, 32, 64, 128, 256, 512, or 1024 "
     "Mega Bytes.\n"},
    {All, "        HspType: If HspType is not mentioned it will be a global Hot Spare.\n"},
    {All,
     "        \tDedicated: The new hot spares will be dedicated to the virtual disk used in creating the "
     "configuration.\n"},
    {All, "        \tEnclAffinity: Associates the hot spare to a selected enclosure.\n"},
    {All,
     "        AfterLdX: This command is optional. By default, the application uses the first free slot available in "
     "the virtual disk. This option is valid only if the virtual disk is already used for configuration.\n"},
    {Std,
     "        FDE|CtrlBased: If controller support security feature, this option enables FDE/Ctrl based encryption on "
     "virtual disk.  \n"},
    {Harbel,
     "        Secure: If controller support security feature, this option enables FDE based encryption on virtual "
     "disk.  \n"},
    {All,
     "        [-Default| -Automatic| -None| -Maximum| -MaximumWithoutCaching] : If the controller supports power "
     "savings on virtual disk, these options specify the possible levels of power savings that can be applied on a "
     "virtual disk. \n"},
    {All, "        [-enblPI]: Allows to create PIenabled configuration.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// One adapter and one file per call: the syntax has -aN only, and the convention part ends with
// that form after seven rows. The file is the input for kCfgRestore, whose notes say what it
// holds, among other things the device IDs and sequence numbers of the drives. A change in the
// content of the file is therefore described there and not here.
const Line kCfgSave[] = {
    {All, "\n        \tCfgSave\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -CfgSave -f filename -aN  \n"},
    {All, "\nDescription: \n"},
    {All, "        Command saves the configuration for the selected adapter(s) to the given filename.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
};

// The two notes are the important part for the user. The first says that the setup is not
// validated when it is restored; the second says that the restore fails if drives with the saved
// device IDs are not present, because the file identifies the drives by device ID and sequence
// number. Both describe the file written by -CfgSave, so a change of its content has to be
// followed up in the last row.
const Line kCfgRestore[] = {
    {All, "\n        \tCfgRestore\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -CfgRestore -f filename -aN\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Reads the configuration from the file and loads it on the adapter. Brevant can store or restore all read "
     "and write adapter properties, all read and write properties for virtual disks, and the RAID configuration "
     "including hot spares. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "        Note:\n"},
    {All, "        - Brevant does not validate the setup when restoring the RAID configuration.\n"},
    {All,
     "        - CfgSave option stores the configuration data and adapter properties in the file. Configuration data "
     "has only the device ID and sequence number information of the physical drives used in the configuration. The "
     "CfgRestore option will fail if the same device IDs of the physical drives are not present.\n"},
};

// The five syntax lines exist twice, with -SecurityKey for Std and -Passphrase for Harbel, and two
// pairs further down repeat the choice. That makes seven pairs in 30 rows, so 23 rows are printed
// in either edition. Pairs stand next to each other so that the lines keep their order whichever
// half is dropped. The All row "executed multiple times" finishes the sentence that the last pair
// begins and has to stay right after it.
const Line kCfgForeign[] = {
    {All, "\n        \tCfgForeign\n"},
    {All, "        \t----------\n\n"},
    {Std, "Syntax: %s -CfgForeign -Scan | [-SecurityKey sssssssssss] -aN|-a0,1,2|-aALL\n"},
    {Harbel, "Syntax: %s -CfgForeign -Scan | [-Passphrase sssssssssss] -aN|-a0,1,2|-aALL\n"},
    {Std, "Syntax: %s -CfgForeign -Dsply [x] | [-SecurityKey sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Harbel, "Syntax: %s -CfgForeign -Dsply [x] | [-Passphrase sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Std, "Syntax: %s -CfgForeign -Preview [x] | [-SecurityKey sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Harbel, "Syntax: %s -CfgForeign -Preview [x] | [-Passphrase sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Std, "Syntax: %s -CfgForeign -Import [x] | [-SecurityKey sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Harbel, "Syntax: %s -CfgForeign -Import [x] | [-Passphrase sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Std, "Syntax: %s -CfgForeign -Clear [x]|[-SecurityKey sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {Harbel, "Syntax: %s -CfgForeign -Clear [x]|[-Passphrase sssssssssss] -aN|-a0,1,2|-aALL    \n"},
    {All, "\nDescription: \n"},
    {All, "        Command manages foreign configurations. \n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Scan: Scans and displays available foreign configurations.\n"},
    {All,
     "        Preview: Provides a preview of the imported foreign configuration. The foreign configuration ID (FID) is "
     "optional.\n"},
    {All, "        Dsply: Displays the foreign configuration.\n"},
    {All, "        Import: Imports the foreign configuration. The FID is optional.\n"},
    {All, "        Clear [FID]: Clears the foreign configuration. The FID is optional.\n"},
    {All, "         X: index of foreign configurations. It is Optional, all by default.\n"},
    {Std, "        SecurityKey: Security Key needs to be given if the foreign drive is locked. \n"},
    {Harbel, "        Passphrase: Passphrase needs to be given if the foreign drive is locked. \n"},
    {Std, "        If multiple keys are required to unlock all the PDs then this command needs to be \n"},
    {Harbel, "        If multiple Passphrase are required to unlock all the PDs then this command needs to be \n"},
    {All, "        executed multiple times passing different security keys.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The optional -f sends the page into a file instead of to the screen, the choice that SummarySink
// makes for the command. The help shows -aN as the only adapter form. Seven rows, without a
// parameter list, as the file name explains itself in the syntax; a failed open is reported by
// message 0x37232 and not by this text.
const Line kShowSummary[] = {
    {All, "\n            ShowSummary   \n"},
    {All, "          ----------------\n\n"},
    {All, "Syntax: %s -ShowSummary [-f filename] -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Displays the summary of all the important information about the controller\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
};

// Lists the virtual disks whose cache contents the controller is holding on to. The text calls
// this pinned cache and the command name preserved cache; both stand for the same thing here and
// in kDiscardPreservedCache, the command that gets rid of it. The list is the natural first step
// before that one, as it supplies the numbers for its -L option.
const Line kGetPreservedCacheList[] = {
    {All, "\n        \tGetPreservedCacheList    \n"},
    {All, "        \t---------------------\n\n"},
    {All, "Syntax: %s -GetPreservedCacheList -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All, "        Command displays list of vd that have pinned cache.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The row on -force has no newline, and the row after it, which starts with ten blanks, goes on in
// the same printed line. Together they give the condition and the consequence: the option is
// required for offline virtual drives, and these drives are deleted along with their cache. The
// two rows should be edited as a unit, since the warning is in the second and the option name in
// the first.
const Line kDiscardPreservedCache[] = {
    {All, "\n        \tDiscardPreservedCache    \n"},
    {All, "        \t---------------------\n\n"},
    {All, "Syntax: %s -DiscardPreservedCache -Lx|-L0,1,2|-Lall -force -aN|-a0,1,2|-aALL \n"},
    {All, "\nDescription: \n"},
    {All, "        Command discards pinned cache of Vd\n"},
    {All, "\nConvention:   \n"},
    {All,
     "          -force         force option must be specified in the command when preserved cache associated with "
     "Offline virtual drives must be discarded."},
    {All, "          Offline virtual drives will be deleted on discarding the preserved cache associated with them.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Ties existing virtual disks to the cache pool or releases them, whereas kCfgSscdAdd and
// kCfgSscdDel create and delete the pool itself. The bar between -assign and -remove makes them
// alternatives, so one call does one of the two for all disks chosen with -L. The heading is
// indented by a tab and the rule by blanks; both are fixed text and end at their own columns.
const Line kQuicktier[] = {
    {All, "\n        \tQuicktier\n"},
    {All, "               ----------\n\n"},
    {All, "Syntax: %s -Quicktier -assign|-remove -Lx|-L0,1,2|-LALL -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        This command assigns or removes the association of VDs with the Quicktier pool.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// EnblAuto and EnblMan both enable the patrol read and differ in who starts it, the schedule or a
// later Start. The three rows below Info begin with blanks, a tab and a dash and are its
// sub-points: mode, delay and status. The byte \x92 in the description needs no split literal, as
// it is followed by an s. Options appear in the syntax with and without a dash; the parameter rows
// name them without.
const Line kAdpPR[] = {
    {All, "\n        \tAdpPR\n"},
    {All, "        \t-----\n\n"},
    {All,
     "Syntax: %s -AdpPR -Dsbl|EnblAuto|EnblMan|Start|Stop|-Suspend|-Resume|Info|SSDPatrolReadEnbl |SSDPatrolReadDsbl "
     "|{SetDelay Val}| -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Sets Patrol Read option on a single, multiple, or all adapter\x92s. Patrol Read will not start on "
     "degraded or undergoing Initialization/Consistency Check.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Dsbl: Disables Patrol Read for the selected adapter(s).\n"},
    {All,
     "        EnblAuto: Enables Patrol Read automatically for the selected adapter(s). This means Patrol Read will "
     "start automatically on the scheduled intervals.\n"},
    {All,
     "        EnblMan: Enables Patrol Read manually for the selected adapter(s). This means that Patrol Read does not "
     "start automatically; it has to be started manually by selecting the Start command. \n"},
    {All, "        Start: Starts Patrol Read for the selected adapter(s). \n"},
    {All, "        Suspend: Suspend Patrol Read for the selected adapter(s). \n"},
    {All, "        Resume: Resume Patrol Read for the selected adapter(s). \n"},
    {All, "        Stop: Stops Patrol Read for the selected adapter(s). \n"},
    {All, "        Info: Displays the following Patrol Read information for the selected adapter(s): \n"},
    {All, "        \t- Patrol Read operation mode \n"},
    {All, "        \t- Patrol Read execution delay value\n"},
    {All, "        \t- Patrol Read status\n"},
    {All, "        SSDPatrolReadEnbl: Enable Patrol Read that include VDs constituting only SSD drives \n"},
    {All, "        SSDPatrolReadDsbl: Disable Patrol Read that include VDs constituting only SSD drives \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The syntax runs over two rows, and the opening brace of the first is closed on the second, so
// the pair cannot be separated. -ExcludeLD belongs to the sequential mode by its brackets, and the
// text warns that a new list replaces the stored one instead of adding to it. The hour runs from 0
// to 23, and the delay is in hours, where 0 means that one check follows the other without a
// pause.
const Line kAdpCcSched[] = {
    {All, "\n        \tAdpCcSched\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpCcSched -Dsbl|-Info|{-ModeConc | -ModeSeq [-ExcludeLD -LN|-L0,1,2]\n"},
    {All, "           [-SetStartTime yyyymmdd hh ] [-SetDelay val ] } -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Schedules check consistency on the logical drive of given adapter.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Dsbl: Disables Scheduled CC for the given adapter(s).\n"},
    {All, "        Info: Get Scheduled CC Information for the given adapter(s). \n"},
    {All, "        ModeConc: Scheduled CC on all LDs concurrently for the given adapter(s)..\n"},
    {All, "        ModeSeq: Scheduled CC on LDs sequentially for the given adapter(s).\n"},
    {All,
     "        ExcludeLd: Specify the LD numbers not included in scheduled CC. The new list will overwrite the existing "
     "list stored on the controller. This is optional.\n"},
    {All,
     "        StartTime: Set the next start time. The date is in the format of yyyymmdd in decimal digits and followed "
     "by a decimal number for the hour between 0 ~ 23 inclusively. This is optional.\n"},
    {All, "        SetDelay: Set the execution delay between executions for the given adapter(s). This is optional.\n"},
    {All, "        \tValues: Value is the length of delay in hours. Value of 0 means continuous execution.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// BBUoff and BBUoffTemp differ in how long they hold: the second is undone by the next reboot.
// BBUoff also asks for a shutdown or power off after the command, which its row says in the same
// sentence. Dsply is the option served by TermLogWalk, which prints the log in chunks of at most
// 1016 bytes as they are read, so a long log scrolls past and is not collected first.
const Line kFwTermLog[] = {
    {All, "\n        \tFwTermLog\n"},
    {All, "        \t---------\n\n"},
    {All, "Syntax: %s -FwTermLog -BBUoff|BBUoffTemp|BBUon|BBUGet|Dsply|Clear -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Sets BBU terminal logging options, following are the settings to select on a single adapter, multiple "
     "adapters, or all adapters: \n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        Bbuoff: Turns off the BBU for firmware terminal logging. To turn off the BBU for logging, shut down "
     "system or turn off power to the system after running the command. \n"},
    {All,
     "        BbuoffTemp: Temporarily turns off the BBU for TTY (firmware terminal) logging. The battery will be "
     "turned on at the next reboot. \n"},
    {All, "        Bbuon: Turns on the BBU for TTY (firmware terminal) logging.\n"},
    {All, "        BbuGet: Displays the current BBU settings for TTY logging.\n"},
    {All,
     "        Dsply: Displays the TTY log (firmware terminal log) entries with details on the given adapters. The "
     "information shown consists of the total number of entries available at a firmware side. \n"},
    {All, "        Clear: Clears the TTY log.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The optional value is a time in seconds, which the Val row states; the brackets in the syntax
// say that it may be left out, and the text gives no default. The word diagnostic here means the
// test that the adapter runs and has nothing to do with the report of kAdpAlILog. The \x92 before
// the s is a raw byte, as in kAdpPR.
const Line kAdpDiag[] = {
    {All, "\n        \tAdpDiag\n"},
    {All, "        \t-------\n\n"},
    {All, "Syntax: %s -AdpDiag [val] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Sets the amount of time for the adapter\x92s diagnostic to run.\n"},
    {All, "        Val: Time in second.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// One of the entries in kHelpOnly, for both builds and without a replacement, so the word has this
// help and no command. The note after the convention rows tells the user that the system must be
// switched off and on again. To look at the battery, kAdpBbuCmd describes the options that read
// its status and start a learning cycle.
const Line kAdpBatTest[] = {
    {All, "\n        \tAdpBatTest\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpBatTest -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Starts the battery test on given adapter.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "             \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "        Note: Command requires power off to system, power on and than reboot the system.\n"},
};

// The explanation is one passage broken by hand over six rows, each with a tab in front and a
// newline at the end; the line breaks are part of the text and move if words are added. Its last
// sentence is the one users tend to miss: a further write reopens the configuration and undoes the
// shutdown, so the command belongs at the very end, after the last write. Heading and rule are
// indented by three tabs.
const Line kAdpShutDown[] = {
    {All, "\n\t\t\tAdpShutDown\t\t\n"},
    {All, "\t\t\t------------\n\n"},
    {All, "Syntax: %s -AdpShutDown -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescritption: \n"},
    {All, "\tShutdown the selected Adapter(s).All background operations are put on \n"},
    {All, "\thold for resume. The controller cache is flushed, all disk drive \n"},
    {All, "\tcaches are flushed, and the on-disk configuration is closed to  \n"},
    {All, "\tindicate redundancy data is consistent. Further writes will \n"},
    {All, "\tcause the system to reopen the configuration,thus undoing the effects\n"},
    {All, "\tof the shutdown command.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "              \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL      Specifies the command is for all adapters. \n"},
};

// Uses the layout of kAdpShutDown, with three tabs before heading and rule and one before the
// text, but the meaning is the opposite: the adapter comes back by itself. The description is a
// single row and leaves open what happens to running operations. Ten rows in all, equal in both
// editions.
const Line kAdpRestart[] = {
    {All, "\n\t\t\tAdpRestart\t\t\n"},
    {All, "\t\t\t------------\n\n"},
    {All, "Syntax: %s -AdpRestart -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescritption: \n"},
    {All, "\tRestarts the selected Adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. You can \n"},
    {All, "              \t      select two or more adapters in this manner.\n"},
    {All, "          -aALL      Specifies the command is for all adapters. \n"},
};

// Eight syntax rows, one for each form, and each with its own %s, since a row is formatted with
// the program name as single argument. The four severities in braces belong to the forms that read
// events and are explained at the end of the table, below the adapter forms. -GetCCIncon is the
// form that takes virtual disk numbers. For -GetLatest the text points out that the file is
// written in reverse order, so a reader must not expect the oldest event first.
const Line kAdpEventLog[] = {
    {All, "\n        \tAdpEventLog\n"},
    {All, "        \t-----------\n\n"},
    {All, "Syntax: %s -AdpEventLog -GetEventLogInfo -aN|-a0,1,2|-aALL\n"},
    {All, "Syntax: %s -AdpEventLog -GetEvents {-info -warning -critical -fatal} {-f <fileName>} -aN|-a0,1,2|-aALL\n"},
    {All,
     "Syntax: %s -AdpEventLog -GetSinceShutdown {-info -warning -critical -fatal} {-f <fileName>} -aN|-a0,1,2|-aALL\n"},
    {All,
     "Syntax: %s -AdpEventLog -GetSinceReboot {-info -warning -critical -fatal} {-f <fileName>} -aN|-a0,1,2|-aALL\n"},
    {All,
     "Syntax: %s -AdpEventLog -IncludeDeleted {-info -warning -critical -fatal} {-f <fileName>} -aN|-a0,1,2|-aALL\n"},
    {All, "Syntax: %s -AdpEventLog -GetLatest n {-info -warning -critical -fatal} {-f <fileName>} -aN|-a0,1,2|-aALL\n"},
    {All, "Syntax: %s -AdpEventLog -GetCCIncon -f <fileName> -LX|-L0,2,5...|-LALL -aN|-a0,1,2|-aALL\n"},
    {All, "Syntax: %s -AdpEventLog -Clear -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Command manages event log entries. \n"},
    {All, "        The possible parameters are:\n"},
    {All,
     "        GetEventlogInfo: Displays overall event information such as total number of events, newest sequence "
     "number, oldest sequence number, shutdown sequence number, reboot sequence number, and clear sequence number. \n"},
    {All,
     "        GetEvents: Gets event log entry details. The information shown consists of total number of entries "
     "available at firmware side since the last clear and details of each entries of the error log. Start_entry "
     "specifies the initial event log entry when displaying the log.\n"},
    {All, "        GetSinceShutdown: Displays all the events since last controller shutdown.\n"},
    {All, "        GetSinceReboot: Displays all the events since last adapter reboot.\n"},
    {All, "        IncludeDeleted: Displays all events, including deleted events.\n"},
    {All,
     "        GetLatest: Displays the latest number of events, if any exist. The event data will be writtent to the "
     "file in reverse order.\n"},
    {All, "        Clear: Clears the event log for the selected adapter(s).\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN          :N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     :Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL      :Specifies the command is for all adapters.\n"},
    {All, "          -info          :Informational message. No user action is necessary.\n"},
    {All, "          -warning   :Some component may be close to a failure point.\n"},
    {All, "          -critical     :A component has failed, but the system has not lost data.\n"},
    {All, "          -fatal        :A component has failed, and data loss has occurred or will occur.\n"},
};

// The first of the 12 syntax rows has no option and stands for the complete report; the others
// pick out one part or action. The quotes around Offset are escaped for C and print as plain
// quotes. The rows near the end show the file for -SetBbuProperties, with limits behind a #: the
// interval ends at 168 hours, which is 7 days of 24. In autoLearnMode 0 means enabled and 1
// disabled, the reverse of the usual 0 and 1 in kAdpSetProp, so the values should not be adapted
// to it.
const Line kAdpBbuCmd[] = {
    {All, "\n        \tAdpBbuCmd \n"},
    {All, "        \t---------\n\n"},
    {All, "Syntax: %s -AdpBbuCmd -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -GetBbuStatus -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -GetBbuCapacityInfo -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -GetBbuDesignInfo -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -GetBbuProperties -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -BbuLearn -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -BbuMfgSleep -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -BbuMfgSeal -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -getBbumodes  -aN|-a0,1,2|-aALL  \n"},
    {All, "Syntax: %s -AdpBbuCmd -ScheduleLearn -Dsbl|-Info|[-STARTTIME DDD hh] -aN|-a0,1,2|-aALL \n"},
    {All, "Syntax: %s -AdpBbuCmd -GetGGEEPData Offset [Hexaddress] NumBytes n -aN|-a0,1,2|-aALL \n"},
    {All, "Syntax: %s -AdpBbuCmd -SetBbuProperties -f <fileName> -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "\n       Command manages BBU on the selected adapter(s).\n\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        AdpBbuCmd: Command displays complete information about the BBU\n"},
    {All, "                   such as : status, capacity, design information and properties\n"},
    {All, "        GetBbuStatus: Displays complete information about the BBU status.\n"},
    {All, "                             such as the temperature and voltage.\n"},
    {All, "        GetBbuCapacityInfo: Command displays BBU capacity information. \n"},
    {All, "        GetBbuDesignInfo: Displays information about the BBU design parameters.\n"},
    {All, "        GetBbuProperties: Command displays current properties of the BBU. \n"},
    {All, "        BbuLearn: Command Starts the learning cycle on the BBU. \n"},
    {All, "        getBbumodes: Command display list of bbu mode .\n"},
    {All, "                such as:ID, service time, retention time etc. \n"},
    {All, "        BbuMfgSleep: Command Places the battery in Low-Power Storage mode. \n"},
    {All, "        GetGGEEPData: Returns the data of EEPROM starting from \"Offset\" \n"},
    {All, "              with n= number of bytes retrieved \n"},
    {All, "        ScheduleLearn: Scheduling of Battery Learn Cycle on selected Adapter.\n"},
    {All, "        \tDsbl: Disable the Battery learn cycle.\n"},
    {All, "        \tInfo: Display Scheduling information.\n"},
    {All, "        StartTime: Schedule and enable the Battery Learn Cycle \n"},
    {All, "                Accepting Format :- 'DDD hh'.\n"},
    {All, "               'DDD' is day of the week(SUN,MON...SAT). And 'hh' is 0-23 hour.\n"},
    {All, "        SetBbuProperties: Sets the BBU properties on the selected adapter(s) \n"},
    {All, "\t            after reading from the ini file. \n"},
    {All, "        The ini file contains the information in the following formats:\n"},
    {All, "        \tlearnDelayInterval = X\n"},
    {All, "               # X: Time in hours Not greater than 7 days or 168 hours.\n"},
    {All, "        \tautoLearnMode = Y\n"},
    {All, "               # Y: 0 - Enabled, 1 - Disabled, 2 - WarnViaEvent.\n"},
    {All, "        \tbbuMode = Z\n"},
    {All, " # Z: 1 to 255. For gets all supported bbu modes fire 'Adpbbucmd getBbumodes' command.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. \n"},
    {All, "                        More than one adapter can be selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The two switches -NoSigChk and -NoVerChk each drop one check, the first the check word of the
// file and the second the firmware version, and their rows say so separately. -FWTYPE takes a
// number: 0 for the application firmware and 1 for QVMC. Below that the table describes the Mode 0
// flash, for which no adapter number counts, in two points: choose an adapter after detection or
// flash them all.
const Line kAdpFwFlash[] = {
    {All, "\n        \tAdpFwFlash\n"},
    {All, "        \t----------\n\n"},
    {All, "Syntax: %s -AdpFwFlash -f filename [-ResetNow] [-NoSigChk] [-NoVerChk] [-FWTYPE n]-aN| -a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Flashes the firmware with the ROM file specified at the command line.\n"},
    {All, "        The possible parameters are:\n"},
    {All, "        ResetNow: Firmware will not initiate Online Firmware flash"},
    {All,
     "        NoSigChk: option forces the application to flash the firmware even if the check word on the file does "
     "not match the required check word for the adapter. This option flashes the firmware only if the existing "
     "firmware version on the adapter is lower than the version on the ROM image.\n"},
    {All,
     "        NoVerChk: also, the application flashes the adapter firmware without checking the version of the "
     "firmware image. The version check applies only to the firmware (APP.ROM) version.\n"},
    {All, "        FwType: adapter firmware type. Give the value of Fw-type in number.  \n"},
    {All, "        n: 0:- App or defaut, 1:- QVMC\n"},
    {All,
     "        This command also supports the Mode 0 flash functionality. For Mode 0 flash, the adapter number is not "
     "valid. There are two possible methods:\n"},
    {All, "        - Select which adapter to flash after the adapters are detected.\n"},
    {All, "        - Flash the firmware on all present adapters.\n"},
    {All, "        XML output data is generated by this option.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The name has a small l followed by a capital I, which is hard to see in many fonts; the array
// must be spelled the same way or the pasted name will not be found. In the help word table the
// letters are upper case, so the word compared is ADPALILOG. The report gathers what several other
// commands show one at a time, and its online history is read by the walk in TermLogWalk.
const Line kAdpAlILog[] = {
    {All, "\n        \tAdpAlILog   \n"},
    {All, "        \t---------\n\n"},
    {All, "Syntax: %s -AdpAlILog -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command retrieve all RAID subsystem log for troubleshooting use. Combines all the INFO commands (adp, "
     "vd, pd, encl, bbu) and adds OS information, Memory size, driver version and so on..\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The effect comes with the next reboot and hangs on two conditions in the same sentence: the
// other firmware must be in flash, and no memory may be found at that reboot. Both are in one row
// of two literals. The adapter forms follow at once, without a Convention heading, so the table
// has eight rows.
const Line kAdpDowngrade[] = {
    {All, "\n        \tAdpDowngrade command\n"},
    {All, "        \t---------------------------\n\n"},
    {All, "Syntax: %s -AdpDowngrade -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "          This command downgrades CV controller to iCv mode on next reboot if controller has iCv firmware in "
     "flash and no memory is found on next reboot.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// Start, stop and results are three alternatives in braces; the interval goes with the start and
// is given in minutes, and the file name goes with the results. The row on the interval begins at
// the left edge and not in the column of the other text. It explains the val of the syntax and
// would lose its sense without it.
const Line kPerfmon[] = {
    {All, "\n        \tPerfmon\n"},
    {All, "               ----------\n\n"},
    {All, "Syntax: %s -Perfmon {-start -interval <val>} | {stop} | {-getresults -f <Filename>} -aN \n"},
    {All, "\nDescription: \n"},
    {All, "        This command show the performance data.\n"},
    {All, "interval: Interval is perfomance data capture time in minutes. \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
};

// The editions use different words for the same secret: Std has a mandatory security key and an
// optional pass phrase, Harbel has a mandatory passphrase only. Of 21 rows, 9 are common, 7 are
// Std and 5 are Harbel, so 16 or 14 are printed. Both editions print the rule of 8 to 32
// characters with a number, two kinds of letters and a further character. The '\\' in the last
// note is one backslash on the screen.
const Line kCreateSecurityKey[] = {
    {All, "\n        \tCreateSecurityKey\n"},
    {All, "        \t-----------------\n\n"},
    {Std,
     "Syntax: %s -CreateSecurityKey -SecurityKey sssssssssss | [-Passphrase sssssssssss] |[-KeyID kkkkkkkkkkk] -aN \n"},
    {Harbel, "Syntax: %s -CreateSecurityKey -Passphrase sssssssssss [-KeyID kkkkkkkkkkk] -aN \n"},
    {All, "\nDescription: \n"},
    {All, "        Command enables security feature on specified controller.\n"},
    {All, "        The possible parameters are:\n"},
    {Std, "        SecurityKey: Security key will be used to generate lock key when drive security is enabled.\n"},
    {Std, "        Passphrase: Pass phrase to provide additional security.\n"},
    {Harbel, "        Passphrase: Passphrase will be used to generate lock key when drive security is enabled.\n"},
    {All, "        KeyID: Security key Id.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "        Note: \n"},
    {Std, "        -\tSecurity key is mandatory and pass phrase is optional.\n"},
    {Std, "        -\tSecurity key and pass phrase have special requirements.\n"},
    {Std,
     "        Security key & pass phrase should have 8 - 32 chars, case-sensitive; 1 number, 1 lowercase letter, 1 "
     "uppercase letter, 1 non-alphanumeric character (no spaces).\n"},
    {Std,
     "       - In case of Unix based systems, if the character '!' is used as one of the input characters in the value "
     "of Security key or pass phrase, it must be preceded by a back slash character('\\'). \n"},
    {Harbel, "        -\tPassphrase is mandatory and KeyID is optional.\n"},
    {Harbel,
     "        Security key should have 8 - 32 chars, case-sensitive; 1 number, 1 lowercase letter, 1 uppercase letter, "
     "1 non-alphanumeric character (no spaces).\n"},
    {Harbel,
     "       - In case of Unix based systems, if the character '!' is used as one of the input characters in the value "
     "of  Passphrase , it must be preceded by a back slash character('\\'). \n"},
};

// Has the old and the new secret in one call, and the names again depend on the edition:
// OldSecurityKey and SecurityKey in Std, OldPassphrase and Passphrase in Harbel. Of the 22 rows 9
// are common, 8 are Std and 5 are Harbel, which gives 17 or 14 printed lines. The requirements on
// the characters are repeated from kCreateSecurityKey, so a changed rule must be entered in both
// tables and for both editions.
const Line kChangeSecurityKey[] = {
    {All, "\n        \tChangeSecurityKey\n"},
    {All, "        \t-----------------\n\n"},
    {Std,
     "Syntax: %s -ChangeSecurityKey -OldSecurityKey sssssssssss | -SecurityKey sssssssssss| [-Passphrase sssssssssss] "
     "| [-KeyID kkkkkkkkkkk] -aN\n"},
    {Harbel,
     "Syntax: %s -ChangeSecurityKey -OldPassphrase sssssssssss | -Passphrase sssssssssss | [-KeyID kkkkkkkkkkk] -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Command changes security key on specified controller.\n"},
    {All, "        The possible parameters are:\n"},
    {Std,
     "        OldSecurityKey: It is the old security key used to create security feature on specified controller. \n"},
    {Std, "        SecurityKey: This security key will replace the old security.\n"},
    {Std, "        Passphrase: This pass phrase will replace the old pass phrase.\n"},
    {Harbel,
     "        OldPassphrase: It is the old Passphrase key used to create security feature on specified controller. \n"},
    {Harbel, "        Passphrase: This Passphrase will replace the old Passphrase.\n"},
    {All, "        KeyID: Security key Id of given controller.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "        Note: \n"},
    {Std, "        -\tSecurity key is mandatory and pass phrase is optional.\n"},
    {Std, "        -\tSecurity key and pass phrase have special requirements.\n"},
    {Std,
     "        Security key & pass phrase should have 8 - 32 chars, case-sensitive; 1 number, 1 lowercase letter, 1 "
     "uppercase letter, 1 non-alphanumeric character (no spaces).\n"},
    {Std,
     "       - In case of Unix based systems, if the character '!' is used as one of the input characters in the value "
     "of Security key or pass phrase, it must be preceded by a back slash character('\\'). \n"},
    {Harbel,
     "\t\tPassphrase should have 8 - 32 chars, case-sensitive; 1 number, 1 lowercase letter, 1 uppercase letter, 1 "
     "non-alphanumeric character (no spaces).\n"},
    {Harbel,
     "       - In case of Unix based systems, if the character '!' is used as one of the input characters in the value "
     "of  Passphrase , it must be preceded by a back slash character('\\'). \n"},
};

// Here even the command word differs, DestroySecurityKey in Std and DeleteSecurityKey in Harbel,
// so heading, rule and syntax all come as pairs. That makes 11 rows with 8 printed in either
// edition. The description and the Force row are common to both and speak of destroying the key.
// Force skips a refusal: without it the tool warns of data corruption and quits, so the row must
// keep that warning.
const Line kDestroySecurityKey[] = {
    {Std, "\n        \tDestroySecurityKey\n"},
    {Harbel, "\n\t\t\tDeleteSecurityKey\n"},
    {Std, "        \t------------------\n\n"},
    {Harbel, "\t\t\t------------------\n\n"},
    {Std, "Syntax: %s -DestroySecurityKey | [-Force] -aN\n"},
    {Harbel, "Syntax: %s -DeleteSecurityKey | [-Force] -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Command destroys the key completely on specified controller.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "        Force:  This option will force the destroying of the security key otherwise the CLI will give a warning "
     "that destroying key will result in data corruption and quit.\n"},
};

// The drive is optional, as the brackets around -PhysDrv show, although the description speaks of
// the key id of a given drive. What is reported is the id that was set with -KeyID, not the key.
// The single E0:S0 allows one drive, while the two rows at the end explain the general list
// notation used by the other tables.
const Line kGetKeyID[] = {
    {All, "\n        \tGetKeyID\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -GetKeyID [-PhysDrv[E0:S0]] -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Gets the security key Id of specified physical disk drive on given adapter.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// Changes the id alone; for the key itself kChangeSecurityKey applies, which can also take a new
// id. The id after -KeyID is shown as a row of k letters, as the key is shown as a row of s
// letters in the other tables, so that the reader can tell the two placeholders apart. Nine rows,
// the same in both editions.
const Line kSetKeyID[] = {
    {All, "\n        \tSetKeyID\n"},
    {All, "        \t--------\n\n"},
    {All, "Syntax: %s -SetKeyID -KeyID kkkkkkkkkkk -aN\n"},
    {All, "\nDescription: \n"},
    {All, "        Command sets the security key Id on given adapter.\n"},
    {All, "        The parameters are:\n"},
    {All, "        KeyID: Security key Id of given controller.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
};

// Three pairs in 12 rows, so nine lines are printed: the syntax, the description and the parameter
// are worded with SecurityKey for Std and Passphrase for Harbel. The Harbel description starts
// with two tabs where the Std one has eight blanks, and therefore stands further to the right.
// According to the text the given key is compared with that of the controller; setting one is left
// to the tables above.
const Line kVerifySecurityKey[] = {
    {All, "\n        \tVerifySecurityKey\n"},
    {All, "        \t-----------------\n\n"},
    {Std, "Syntax: %s -VerifySecurityKey -SecurityKey sssssssssss -aN\n"},
    {Harbel, "Syntax: %s -VerifySecurityKey -Passphrase sssssssssss -aN\n"},
    {All, "\nDescription: \n"},
    {Std, "        Command validates the given security key with the security key of given controller. \n"},
    {Harbel, "\t\tCommand validates the given Passphrase with the Passphrase of given controller. \n"},
    {All, "        The parameters is:\n"},
    {Std, "        SecurityKey: Security key need to be verified. \n"},
    {Harbel, "        Passphrase: Passphrase need to be verified. \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
};

// The effect reaches further than the -L option suggests: the text says that all virtual drives of
// the drive group are secured, so naming one of them includes its neighbours in the group. That
// sentence is the whole description and the reason to read it before use. Nine rows without a
// parameter list.
const Line kLDMakeSecure[] = {
    {All, "\n        \tLDMakeSecure\n"},
    {All, "        \t------\n\n"},
    {All, "Syntax: %s -LDMakeSecure -Lx|-L0,1,2|-Lall -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        This operation will secure all the virtual drives that are a part of drive group.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// The entry is PDSecureErase, while the screen shows PDInstantSecureErase; the array follows the
// first. It is about drives that have a security configuration, which is erased so that the drive
// can be used on this controller, and the text states that the data is removed as well. Ordinary
// drives are the subject of kSecureErase, whose description names non-SED drives and unsecured
// virtual disks.
const Line kPDSecureErase[] = {
    {All, "\n        \tPDInstantSecureErase\n"},
    {All, "        \t-------------\n\n"},
    {All, "Syntax: %s - PDInstantSecureErase -PhysDrv[E0:S0,E1:S1,...] | [-Force] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All,
     "        Command erases specified drives security configuration, so that it can be used on given controller. This "
     "operation removes current data available on drive.   \n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
};

// The syntax block is built from six consecutive rows, several of which end without a newline or
// begin with one, so its shape on the screen depends on their exact order. Only the first has the
// %s. The erase type comes after Start, and Normal and Thorough accept one or two patterns of 8
// binary digits, for example 01001101. The target is either a drive list or -L numbers. The Force
// row must be kept in view: without that option nothing is erased.
const Line kSecureErase[] = {
    {All, "\n        \tSecureErase\n"},
    {All, "        \t-----------\n\n"},
    {All, "Syntax: %s -SecureErase \n\tStart[\n\t\tSimple|\n\t\t"},
    {All, "[Normal   [ |ErasePattern ErasePatternA|ErasePattern ErasePatternA ErasePattern ErasePatternB]]|"},
    {All, "\n\t\t[Thorough [ |ErasePattern ErasePatternA|ErasePattern ErasePatternA ErasePattern ErasePatternB]]]"},
    {All, " [DeleteVd]"},
    {All, "\n\t| Stop\n\t| ShowProg\n\t| ProgDsply "},
    {All, "\n\t[-PhysDrv [E0:S0,E1:S1,...] | -Lx|-L0,1,2|-LALL] [-Force] -aN|-a0,1,2|-aALL\n"},
    {All, "\nDescription: \n"},
    {All, "        Securely erases data on non-SEDs and unsecured VDs \n"},
    {All, "        The possible parameters are:\n"},
    {All, "        Start: Starts Secure Erase on the selected physical drive(s) or virtual drive(s).\n"},
    {All, "        Simple|Normal|Thorough:These are the erase types.\n"},
    {All, "        ErasePattern:The pattern for erasing\n"},
    {All, "        ErasePatternA|ErasePatternB:This is an 8-Bit binary pattern for erasing(Example:01001101)\n"},
    {All, "        DeleteVd: Deletes the virtual drive(s) along with their Secure Erase.\n"},
    {All, "        -Force: Confirms Start; without it nothing is erased.\n"},
    {All, "        Stop: Stops the ongoing Secure Erase on the selected physical drive(s) or virtual drive(s). \n"},
    {All, "        ShowProg: Displays the snapshot of ongoing SecureErase.\n"},
    {All,
     "        ProgDsply: Displays the ongoing SecureErase progress. This routine displays the SecureErase progress "
     "until at least one SecureErase is completed or a key is pressed.\n"},
    {All, "\nConvention:   \n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
    {All, "          -PhysDrv[E0:S0,E1:S1....]  List of physical drives, E specifies enclosure \n"},
    {All, "                     id and S specifies Slot number of physical drive.  \n"},
    {All, "          -Lx         x specifies the LD number.\n"},
    {All, "          -aN         N specifies the adapter number for the command.\n"},
    {All,
     "          -a0,1,2     Specifies the command is for adapters 0, 1, and 2. More than one adapter can be "
     "selected.\n"},
    {All, "          -aALL       Specifies the command is for all adapters.\n"},
};

// First of the ten tables for the Lumo words, whose entries carry the prefix QTOH_. They are
// reached in two steps: printHelpWord finds a row of kind HelpWordHostCache, which has no printer
// of its own, and passes the upper case word to printHelp_QTOH, which looks it up again in
// kHostCacheWords. The escaped quotes around the colon print as quotes; the colon separates the
// devices, and no blanks may stand around it.
const Line kQTOH_AddVd[] = {
    {All, "\n        \tAddVd command\n"},
    {All, "        \t-------------\n\n"},
    {All, "Syntax: %s Lumo -AddVd <devList>\n"},
    {All, "\nDescription: \n"},
    {All, "          This command adds the given virtual drives to the cache group.\n"},
    {All, "              <devList>  List of devices seperated by \":\" (without leading/trailing space/tab).\n"},
};

// Reverses -AddVd and uses the same list format. The syntax has Lumo as a word without a dash
// between the program name and the option, so the option alone is not the full form, though the
// help is found under the option word. As with the other tables of this group there are no adapter
// forms, because the devices are named directly.
const Line kQTOH_RemVd[] = {
    {All, "\n        \tRemVd command\n"},
    {All, "        \t-------------\n\n"},
    {All, "Syntax: %s Lumo -RemVd <devList>\n"},
    {All, "\nDescription: \n"},
    {All, "          This command removes the given virtual drives from the cache group.\n"},
    {All, "              <devList>  List of devices seperated by \":\" (without leading/trailing space/tab).\n"},
};

// Handles the cache devices, as opposed to the virtual drives that they serve, which have -AddVd.
// One row more than the table for virtual drives describes -force: it lets a device be added
// although it holds a file system, a boot record, swap space or LVM2 data. The row is the only
// hint that the contents of such a device are at stake.
const Line kQTOH_AddCdev[] = {
    {All, "\n        \tAddCdev command\n"},
    {All, "        \t---------------\n\n"},
    {All, "Syntax: %s Lumo -AddCdev <devList> | -force\n"},
    {All, "\nDescription: \n"},
    {All, "          This command adds the given cache devices to the cache group.\n"},
    {All, "              <devList>  List of devices seperated by \":\" (without leading/trailing space/tab).\n"},
    {All, "              -force     Force adding device with filesystem / MBR / swap / LVM2.\n"},
};

// Undoes -AddCdev for the devices in the list and has no -force. The row on the list is the same
// in the four tables that add or remove devices, and each has its own copy, so a different
// separator would have to be entered four times and in four golden files.
const Line kQTOH_RemCdev[] = {
    {All, "\n        \tRemCdev command\n"},
    {All, "        \t---------------\n\n"},
    {All, "Syntax: %s Lumo -RemCdev <devList>\n"},
    {All, "\nDescription: \n"},
    {All, "          This command removes the given cache devices from the cache group.\n"},
    {All, "              <devList>  List of devices seperated by \":\" (without leading/trailing space/tab).\n"},
};

// The description is one row with newlines inside, so a single message prints four lines; the
// blanks after the newlines in the literal do the indenting. The row still counts as one in the
// array, which has seven. Without an option both kinds of drives are listed, and the two rows
// after it limit the list to one of them. The capacity is in blocks, not in megabytes as in many
// other displays.
const Line kQTOH_VdList[] = {
    {All, "\n        \tVdList command\n"},
    {All, "        \t--------------\n\n"},
    {All, "Syntax: %s Lumo -VdList | -configured | -unconfigured\n"},
    {All, "\nDescription: \n"},
    {All,
     "          This command lists configured and unconfigured virtual drives,\n          without any option this will "
     "list both configured and unconfigured devices.\n          The information displayed are: Device Node, WWN, "
     "Capacity.\n          The capacity of the device is displayed in terms of blocks.\n"},
    {All, "              -configured    Lists only configured virtual drives.\n"},
    {All, "              -unconfigured  Lists only unconfigured virtual drives.\n"},
};

// Same build as kQTOH_VdList, with cache devices in place of virtual drives: four printed lines
// from one row, then the two options. The texts are separate strings, so a new column in the
// displayed information has to be added to both if both lists show it. The capacity is again
// stated in blocks.
const Line kQTOH_CdevList[] = {
    {All, "\n        \tCdevList command\n"},
    {All, "        \t----------------\n\n"},
    {All, "Syntax: %s Lumo -CdevList | -configured | -unconfigured\n"},
    {All, "\nDescription: \n"},
    {All,
     "          This command lists configured and unconfigured cache devices.\n          without any option this will "
     "list both configured and unconfigured devices.\n          The information displayed are: Device Node, WWN, "
     "Capacity.\n          The capacity of the device is displayed in terms of blocks.\n"},
    {All, "              -configured    Lists only configured cache devices.\n"},
    {All, "              -unconfigured  Lists only unconfigured cache devices.\n"},
};

// Five rows and no parameters, as the option stands alone after Lumo. The text places the
// information with the driver, so it is about the installed Lumo software and not about an
// adapter; there is no -aN to choose one. The Lumo entries are treated as help only by the comment
// on HelpOnly, without being listed in kHelpOnly.
const Line kQTOH_ConfigInfo[] = {
    {All, "\n        \tConfigInfo command\n"},
    {All, "        \t------------------\n\n"},
    {All, "Syntax: %s Lumo -ConfigInfo\n"},
    {All, "\nDescription: \n"},
    {All, "          This command displays information about Lumo driver.\n"},
};

// Sister of kQTOH_ConfigInfo, with statistics in place of the configuration and otherwise the same
// five rows. The performance data of a controller is another matter and has its own tables,
// kPerfmon and kDPMStat, both of which take an adapter. A reader who searches for performance help
// should therefore look at the word after the program name.
const Line kQTOH_PerfStats[] = {
    {All, "\n        \tPerfStats command\n"},
    {All, "        \t-----------------\n\n"},
    {All, "Syntax: %s Lumo -PerfStats\n"},
    {All, "\nDescription: \n"},
    {All, "          This command displays information about Lumo performance statistics.\n"},
};

// The entry name ends in VD and the printed option in Vd; the array must copy the first. The
// condition is in the description: the virtual drive has to be in the state Ready for Online. The
// syntax takes a device list as the other Lumo forms do, but this table has no row that explains
// the list, so the format given for kQTOH_AddVd is the one to go by.
const Line kQTOH_OnlineVD[] = {
    {All, "\n        \tOnlineVd command\n"},
    {All, "        \t-----------------\n\n"},
    {All, "Syntax: %s Lumo -OnlineVd <devList> \n"},
    {All, "\nDescription: \n"},
    {All, "          This command reconfigures a VD which is in Ready for Online State.\n"},
};

// The cards are chosen with -iN or -iALL and not with -aN, since the text counts them apart from
// the adapters. N is an index from the list that -iALL prints, so that form comes first in
// practice. Two rows hold newlines inside and print more than one line each, the description three
// and the -iN row two. The tabs after -iN and -iALL align the explanations as long as the option
// names stay short.
const Line kQTOH_ZipcardInfo[] = {
    {All, "\n        \tZipcardInfo command\n"},
    {All, "        \t----------------------\n\n"},
    {All, "Syntax: %s Lumo -ZipcardInfo -iN|-iALL \n"},
    {All, "\nDescription: \n"},
    {All,
     "          This command displays the list of Zipcards connected to the system. \n\t  The information displayed "
     "includes controller ID and other information \n\t  about the Zipcard controller. \n"},
    {All,
     "              -iN\tLists info about only Nth Zipcard. N is an index of a ZC from \n                        the "
     "ZC list(listed by iALL).\n"},
    {All, "              -iALL\tLists info about all Zipcards in the system.\n"},
};

}  // namespace

// Turns an entry name into its definition: #n gives the name as a string, k##n the table above,
// and the sizeof quotient the number of rows, which works because the arrays are complete in this
// file. For AdpCount it yields {"AdpCount", kAdpCount, 6}. A const object would normally be local
// to the file; the extern declarations in helpData.h give these external linkage. All values are
// constants, so the entries are ready before any start-up code runs.
#define BREVANT_HELP_ENTRY(n) const Entry n = {#n, k##n, sizeof k##n / sizeof k##n[0]};
// Expands to one definition for each Entry and HostCache row of the keyword list. A row without a
// table here fails to compile, because the pasted name does not exist, while a table without a row
// is simply not referred to. Two rows with the same entry would define it twice; a second word for
// one entry is therefore an Alias row, which expands to nothing here.
BREVANT_HELP_ENTRIES
#undef BREVANT_HELP_ENTRY

const Entry* const kAllEntries[] = {
#define BREVANT_HELP_ENTRY(n) &n,
    BREVANT_HELP_ENTRIES
#undef BREVANT_HELP_ENTRY
};

// The pointer list has no null at its end, so loops over it need this count. It is computed in the
// same file where the array is complete; other files see only the declaration with empty brackets
// in helpData.h, to which sizeof cannot be applied. The order of the pointers is the order of the
// keyword list, not that of the tables above.
const std::size_t kAllEntryCount = sizeof kAllEntries / sizeof kAllEntries[0];

}  // namespace HelpData
