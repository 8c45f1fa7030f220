// -AdpSetProp, -AdpAutoRbld and -AdpFacDefSet end to end: each setting is
// written, read back in a new run, and refused before anything is written
// when out of range or unsupported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "PropsFixture.h"

using propstest::capableController;
using propstest::output;
using propstest::refused;

namespace {

// Opcode of the command that writes the properties, in the text form the journal uses. The tests
// count it to prove that a write did or did not happen, and AFailedWriteLosesTheChange makes the
// same opcode fail.
const char* const kPropWrite = "0x01020200";

// Splits a command line at spaces so that the tables can hold it as one string. "-AdpSetProp
// RebuildRate 60 -a0" gives four arguments. Runs of spaces yield no empty words, and there is no
// quoting, so an argument containing a space cannot be written this way.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        // Needed for the loop to end: with npos left in place, the step to end + 1 would wrap
        // round to 0 and the line would be split again from its start.
        if (end == std::string::npos) end = line.size();
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Used where the arguments come from a table row; tests with fixed arguments call run() directly.
clitest::Result runLine(clitest::CliRun& run, const std::string& line) { return run.run(words(line)); }

// Counts how often an opcode was sent according to the journal. The journal has to be enabled
// before the command runs, otherwise a count of 0 would prove nothing. The entries are
// std::string, so std::count compares text and not pointers.
long writesOf(const clitest::CliRun& run, const char* opcode) {
    const std::vector<std::string> sent = run.journalOpcodes();
    return std::count(sent.begin(), sent.end(), opcode);
}

// Appends " success." to whatever the description ends with. Some descriptions therefore carry a
// trailing space or newline on purpose: the PerfMode text with flush lines ends in a newline,
// which puts " success." on a line of its own.
std::string setLine(const std::string& description) { return "Adapter 0: Set " + description + " success.\n"; }

// One setting with its proof. The keyword of the get is separate because it can differ from that
// of the set: AlarmDsbl and AlarmSilence are both read back through AlarmDsply, and DisableLdPS
// has no get of its own.
struct SetCase {
    const char* set;          // what follows -AdpSetProp, before -a0
    const char* description;  // of the success line
    const char* get;          // what follows -AdpGetProp in the next run
    const char* shown;        // the line the get prints
};

// A value of 1 does not always show as Enabled: for BatWarnDsbl, CopyBackDsbl, DsblSpinDownHSP,
// DisableOCR and LoadBalanceMode it shows as Disabled. AlarmSilence leaves the alarm status
// Enabled. SpinDownTime appears with 30 and 1440, the two ends of its range. DisableLdPS appears
// twice because one command stores two values, each with its own get: time 90 reads as 1:30,
// interval 4 as 4 hours.
const SetCase kSetCases[] = {
    {"RebuildRate 60", "rebuild rate to 60%", "RebuildRate", "Adapter 0: Rebuild Rate = 60%\n"},
    {"PatrolReadRate 0", "Patrol Read Rate to 0%", "PatrolReadRate", "Adapter 0: Patrol Read Rate = 0%\n"},
    {"BgiRate 100", "BGI Rate to 100%", "BgiRate", "Adapter 0: BGI Rate = 100%\n"},
    {"CCRate 45", "Check consistency rate to 45%", "CCRate", "Adapter 0: Check Consistency Rate = 45%\n"},
    {"ReconRate 20", "Reconstruction Rate to 20%", "ReconRate", "Adapter 0: Reconstruction Rate = 20%\n"},
    {"CacheFlushInterval 10", "Cache Flash Interval to 10", "CacheFlushInterval",
     "Adapter 0: Cache Flush Interval = 10s\n"},
    {"PredFailPollInterval 600", "Predictive Fail Poll Interval to 600 Seconds", "PredFailPollInterval",
     "Adapter 0: Predictive Fail Poll Interval = 600s\n"},
    {"SpinupDriveCount 8", "Spin up Drive Count to 8", "SpinupDriveCount", "Adapter 0: Spinup Drive Count = 8\n"},
    {"SpinupDelay 20", "Spin up delay to 20", "SpinupDelay", "Adapter 0: Spinup Drive Delay = 20s\n"},
    {"CoercionMode 0", "Coercion Mode to 0", "CoercionMode", "Adapter 0: Coercion Mode : Disabled\n"},
    {"ClusterEnable 1", "cluster to Enable", "ClusterEnable", "Adapter 0: Cluster : Enabled\n"},
    {"BatWarnDsbl 1", "Battery Warning to Disable", "BatWarnDsbl", "Adapter 0: Battery Warning : Disabled\n"},
    {"AlarmDsbl", "alarm to Disabled", "AlarmDsply", "Adapter 0: Alarm Status is Disabled\n"},
    {"AlarmSilence", "alarm to Silenced", "AlarmDsply", "Adapter 0: Alarm Status is Enabled\n"},
    {"EccBucketSize 20", "Ecc Bucket size to 20", "EccBucketSize", "Adapter 0: Ecc Bucket Size : 20\n"},
    {"EccBucketLeakRate 100", "Ecc Bucket leak rate to 100minutes", "EccBucketLeakRate",
     "Adapter 0: Ecc Bucket Leak Rate: 100minutes\n"},
    {"AbortCCOnError 1", "Abort CC On Error to Enable", "AbortCCOnError", "Adapter 0: Abort CC on Error : 1.\n"},
    {"AutoDetectBackPlaneDsbl 2", "AutoDetect Backplane Disabled to : 2", "AutoDetectBackPlaneDsbl",
     "Adapter 0: AutoDetect BackPlane Disabled : i2c SEP.\n"},
    {"CopyBackDsbl 1", "CopyBack to Disable", "CopyBackDsbl", "Adapter 0: Copyback: Disabled\n"},
    {"EnableJBOD 1", "JBOD to Enable", "EnableJBOD", "Adapter 0: JBOD: Enabled\n"},
    {"SMARTCpyBkEnbl 1", "Copyback on SMART error is Enable", "SMARTCpyBkEnbl",
     "Adapter 0: Copyback on SMART error: Enabled\n"},
    {"SSDSMARTCpyBkEnbl 1", "Copyback on SMART error for SSD device is Enable", "SSDSMARTCpyBkEnbl",
     "Adapter 0: Copyback on SMART error for SSD device: Enabled\n"},
    {"LoadBalanceMode 1", "Load Balance Mode to Disable", "LoadBalanceMode",
     "Adapter 0: Load Balance Mode: Disabled\n"},
    {"UseFDEOnlyEncrypt 1", "Use FDE Only Encryption to Enable", "UseFDEOnlyEncrypt",
     "Adapter 0: FDE Only Encryption: Enabled\n"},
    {"PrCorrectUncfgdAreas 1", "PR Correct Unconfigured Areas to Enable", "PrCorrectUncfgdAreas",
     "Adapter 0: PR Correct Unconfigured Areas: Enabled\n"},
    {"NCQDsbl", "NCQ to Disabled", "NCQDsply", "Adapter 0: NCQ Status is Disabled\n"},
    {"MaintainPdFailHistoryEnbl 0", "Maintain PD Fail History is Disable", "MaintainPdFailHistoryEnbl",
     "Adapter 0: Maintain PD Fail History is: Disabled\n"},
    {"ExposeEnclDevicesEnbl 0", "Expose Enclosure Devices to Disable", "ExposeEnclDevicesEnbl",
     "Adapter 0: Expose Enclosure Devices is: Disabled\n"},
    {"EnblSpinDownUnConfigDrvs 1", "Enable Spin Down of Unconfigured Drives : ", "EnblSpinDownUnConfigDrvs",
     "Adapter 0: Spin Down of UnConfigured Drives: Enabled\n"},
    {"DsblSpinDownHSP 1", "Disable spin Down of Hot Spares : ", "DsblSpinDownHSP",
     "Adapter 0: Spin Down of Hot Spares: Disabled\n"},
    {"SpinDownTime 1440", "SpinDown time: 1440 minutes", "SpinDownTime",
     "Adapter 0: Spin Down time is: 1440 Minutes\n"},
    {"SpinDownTime 30", "SpinDown time: 30 minutes", "SpinDownTime", "Adapter 0: Spin Down time is: 30 Minutes\n"},
    {"SupportSSDPatrolRead 1", "Patrol Read on SSD Devices is Enable", "SupportSSDPatrolRead",
     "Adapter 0: Patrol Read on SSD Devices: Enabled\n"},
    {"AutoEnhancedImportEnbl", "Auto Enhanced Import to Enable", "AutoEnhancedImportDsply",
     "Adapter 0:Auto Enhanced Import is Enabled\n"},
    {"RstrHotSpareOnInsert 1", "Restore Hot Spare on Insertion is Enabled", "RstrHotSpareOnInsert",
     "Adapter 0: Restore Hot Spare on Insertion : Enabled.\n"},
    {"DisableOCR 1", "Online Controller Reset Disabled", "DisableOCR",
     "Adapter 0: Online Controller Reset : Disabled.\n"},
    {"BootWithPinnedCache 1", "Boot with Pinned Cache Enabled", "BootWithPinnedCache",
     "Adapter 0: Boot with Pinned Cache : Enabled.\n"},
    {"DefaultSnapshotSpace 40%", "Default Snapshot Space to 40 Percent", "DefaultSnapshotSpace",
     "Adapter 0: Default Snapshot space is 40 percent\n"},
    {"DefaultViewSpace 100%", "Default View Space to 100 Percent", "DefaultViewSpace",
     "Adapter 0: Default View space is 100 percent\n"},
    {"AutoSnapshotSpace 20%", "Auto Snapshot Space to 20 Percent", "AutoSnapshotSpace",
     "Adapter 0: Auto Snapshot space is 20 percent\n"},
    {"DPMEnable 1", "DPM is Enabled", "DPMEnable", "DPM is Enabled on Adapter 0.\n"},
    {"UseDiskActivityforLocate 1", "Use Disk Activity For Locate to Enabled", "UseDiskActivityforLocate",
     "Adapter 0: Use disk activity for locate : Enabled \n"},
    {"DefaultLdPSPolicy -Maximum", "Default LD power savings policy to Maximum", "DefaultLdPSPolicy",
     "\n Adapter 0: Default power savings policy : Maximum \n"},
    {"DefaultLdPSPolicy -MaximumWithoutCaching", "Default LD power savings policy to Maximum without caching",
     "DefaultLdPSPolicy", "\n Adapter 0: Default power savings policy : Maximum without caching \n"},
    {"DefaultLdPSPolicy -Automatic", "Default LD power savings policy to Automatic", "DefaultLdPSPolicy",
     "\n Adapter 0: Default power savings policy : Automatic \n"},
    {"DefaultLdPSPolicy -None", "Default LD power savings policy to None", "DefaultLdPSPolicy",
     "\n Adapter 0: Default power savings policy : None \n"},
    {"SpinUpEncDrvCnt 4", "Spin up enclosure drive count to 4", "SpinUpEncDrvCnt",
     "\n Adapter 0: Spin up enclosure drive count : 4 \n"},
    {"SpinUpEncDelay 6", "Spin up enclosure delay to 6", "SpinUpEncDelay",
     "\n Adapter 0: Spin up enclosure delay : 6 second(s) \n"},
    {"DisableLdPS -Interval 4 -Time 90", "Disable LD power saving schedule ", "DisableLdPsTime",
     "\n Adapter 0: Power savings disabled time : 1:30 \n"},
    {"DisableLdPS -Interval 4 -Time 90", "Disable LD power saving schedule ", "DisableLdPsInterval",
     "\n Adapter 0: Power savings disabled interval : 4 hour(s) \n"},
    {"PreventPIImport 1", "Prevent PI Import to Enable", "PreventPIImport",
     "Adapter 0: Prevent foreign PI Import : Enabled\n"},
    {"EnblPI 1", "PI to Enable", "EnblPI", "Adapter 0: PI : Enabled\n"},
    {"ForceSGPIO 1", "ForceSGPIO to Enable", "ForceSGPIO", "Adapter 0: ForceSGPIO : Enabled\n"},
    {"EnableEGHSP 1", "Emergency GHSP : Enabled", "EnableEGHSP", "Emergency Spare : Global HotSpare"},
    {"EnableEUG 1", "Emergency Unconfigured Good Spare : Enabled", "EnableEUG", "Emergency Spare : Unconfigured Good"},
    {"EnableESMARTer 1", "Emergency Spare for SMARTER : Enabled", "EnableESMARTer",
     "Emergency Spare For SMARTer: Enabled\n"},
    {"PerfMode 1", "Perf Mode :  1", "PerfMode", "Perf Tuned Mode : Least Latency\n"},
    {"PerfMode 0 -MaxFlushLines 20 -NumIOsToOrder 50",
     "Perf Mode :  0 Max Flush Lines :  20 , Number of Order IOs : 50 \n", "PerfModeValues",
     "Perf Tuned Mode : 0,  Max Flush lines = 20,  Number Order IOs  = 50\n"
     "Perf Tuned Mode : 1,  Max Flush lines = 0,  Number Order IOs  = 0\n"},
};

}  // namespace

// Each row gets its own run and state file, so it starts from the defaults and is not affected by
// earlier settings. The PerfModeValues row relies on this: it expects mode 1 still at zero after
// only mode 0 was set.
TEST(AdpSetProp, EverySettingIsWrittenAndReadBackInTheNextRun) {
    for (const SetCase& c : kSetCases) {
        SCOPED_TRACE(c.set);
        clitest::CliRun run;
        run.writeState(capableController());
        run.enableJournal();
        clitest::Result set = runLine(run, std::string("-AdpSetProp ") + c.set + " -a0");
        EXPECT_EQ(set.out, output(setLine(c.description), 0));
        EXPECT_EQ(set.exitCode, 0);
        // A second command on the same CliRun. The value can only reach it through what the first
        // command left in the state, so a setting that is reported as a success but not stored
        // fails here.
        clitest::Result get = runLine(run, std::string("-AdpGetProp ") + c.get + " -a0");
        EXPECT_EQ(get.out, output(c.shown, 0));
    }
}

// The built-in rebuild rate is already 30, so this set changes nothing. The count of exactly 1
// excludes both skipping the write because the value is equal and sending it twice.
TEST(AdpSetProp, ThePropertiesAreWrittenOnceAlsoWithTheValueTheyHold) {
    clitest::CliRun run;
    run.enableJournal();
    clitest::Result r = run.run({"-AdpSetProp", "RebuildRate", "30", "-a0"});
    EXPECT_EQ(r.out, output(setLine("rebuild rate to 30%"), 0));
    EXPECT_EQ(writesOf(run, kPropWrite), 1);
}

// Covers refusals by the parser. The numeric rows lie above their upper limit, many by just one,
// such as 101 for a percentage or 256 for a limit of 255. The controller reports every capability
// here, so a missing one cannot be the cause of the refusal.
TEST(AdpSetProp, OutOfRangeValuesAreRefusedBeforeAnythingIsSent) {
    // Each value names itself and its range before the parse failure.
    struct Case {
        // Only the setting and its values; the test adds the command in front and -a0 behind.
        const char* line;
        // An empty message, as for SecureAllPDs, means that the general parse failure line is
        // expected alone.
        const char* message;
    };
    // The message names the word the bad value belongs to: 300 after -MaxFlushLines is reported
    // for that option and not for PerfMode. A percent sign is not repeated, so 150% is reported as
    // 150.
    const Case lines[] = {
        {"RebuildRate 101", "Invalid value 101 for RebuildRate! Valid values are 0 ~ 100.\n"},
        {"CoercionMode 3", "Invalid value 3 for CoercionMode! Valid values are 0 ~ 2.\n"},
        {"AutoDetectBackPlaneDsbl 4", "Invalid value 4 for AutoDetectBackPlaneDsbl! Valid values are 0 ~ 3.\n"},
        {"EnableEGHSP 2", "Invalid value 2 for EnableEGHSP! Valid values are 0 ~ 1.\n"},
        {"EnableESMARTer 7", "Invalid value 7 for EnableESMARTer! Valid values are 0 ~ 1.\n"},
        {"EnableJBOD 2", "Invalid value 2 for EnableJBOD! Valid values are 0 ~ 1.\n"},
        {"DefaultSnapshotSpace 150%", "Invalid value 150 for DefaultSnapshotSpace! Valid values are 0 ~ 100.\n"},
        {"SpinupDelay 256", "Invalid value 256 for SpinupDelay! Valid values are 0 ~ 255.\n"},
        {"SpinUpEncDrvCnt 256", "Invalid value 256 for SpinUpEncDrvCnt! Valid values are 0 ~ 255.\n"},
        {"PerfMode 2", "Invalid value 2 for PerfMode! Valid values are 0 ~ 1.\n"},
        {"PerfMode 1 -MaxFlushLines 300 -NumIOsToOrder 5",
         "Invalid value 300 for -MaxFlushLines! Valid values are 0 ~ 255.\n"},
        {"PerfMode 1 -MaxFlushLines 20 -MaxPDLatencyMS 256",
         "Invalid value 256 for -MaxPDLatencyMS! Valid values are 0 ~ 255.\n"},
        {"DisableLdPS -Interval 256 -Time 0", "Invalid value 256 for -Interval! Valid values are 0 ~ 255.\n"},
        {"SecureAllPDs 1", ""},
    };
    // One run serves all rows, because a refused line is expected to change nothing. The journal
    // is not reset by the test between the rows.
    clitest::CliRun run;
    run.writeState(capableController());
    run.enableJournal();
    for (const Case& c : lines) {
        const char* line = c.line;
        SCOPED_TRACE(line);
        clitest::Result r = runLine(run, std::string("-AdpSetProp ") + line + " -a0");
        // refused() places the message before the parse failure line and expects exit code 1, in
        // contrast to the next test, where no parse failure is printed.
        EXPECT_EQ(r.out, refused(c.message));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(writesOf(run, kPropWrite), 0);
    }
}

// These lines pass the parser and are turned down by the command itself, for a missing capability,
// a manufacturing default, an option that does not fit the controller or a value the parser does
// not check. SpinDownTime belongs to the last group: 29 and 1441 lie just outside the range of 30
// to 1440 that kSetCases accepts.
TEST(AdpSetProp, RefusalsOfTheControllerWriteNothing) {
    // Sets nothing but the id, so none of the capability bits that capableController() adds are
    // requested.
    const nlohmann::json plain = nlohmann::json{{"controllers", {{{"libId", 0}}}}};
    // The oem value decides which third PerfMode option is valid: with 2 it is -MaxPDLatencyMS and
    // -NumIOsToOrder is refused, while the capable controller without it behaves the other way
    // round.
    const nlohmann::json oem2 = capableController({{"oem", 2}});
    // Replaces the logical drive bits as a whole, which keeps power savings but drops the
    // maximum-with-cache level.
    const nlohmann::json noMaxWithCache = capableController({{"extraLdOperations", propstest::kPowerSavings}});
    // Closing line of some refusals only. Rows that expect their reason alone leave it out, and
    // since the output is compared exactly, the choice is part of each expectation.
    const std::string failed = "Adapter 0: Failed to Set Adapter Properties.\n";
    const struct {
        nlohmann::json state;
        const char* set;
        // A std::string and not a const char*, because rows build their text by appending
        // `failed`.
        std::string text;
    } cases[] = {
        {capableController(), "SpinDownTime 29", "SpinDown time value should be greater than 30 Minutes\n" + failed},
        {capableController(), "SpinDownTime 1441", "SpinDown time value should be less than 1440 Minutes\n" + failed},
        {plain, "SpinDownTime 30", "\nAdapter 0: Spin Down of UnConfigured drive option is not supported.\n" + failed},
        {plain, "EnblSpinDownUnConfigDrvs 1",
         "\nAdapter 0: Spin Down of UnConfigured drive option is not supported.\n" + failed},
        {plain, "SupportSSDPatrolRead 1", "\nAdapter 0: Operation not supported \n" + failed},
        {plain, "EnblPI 1", "Adapter 0: PI is not supported.\n" + failed},
        {plain, "PerfMode 1", "Fw Not Support Perf Tuning\n"},
        {plain, "DefaultLdPSPolicy -Maximum", "Adapter does not support Power savings on logical drives.\n"},
        {plain, "EnableEUG 1", "Adapter does not support Emergency Spare.\n"},
        {capableController({{"mfcDefaults", {{"disablePowerSavings", 0}}}}), "DisableLdPS -Interval 4 -Time 90",
         "Failed to schedule disable power savings on the adapter.\n"},
        {capableController({{"mfcDefaults", {{"disablePowerSavings", 0xFF}}}}), "DisableLdPS -Interval 4 -Time 90",
         "Failed to schedule disable power savings on the adapter.\n"},
        {noMaxWithCache, "DefaultLdPSPolicy -MaximumWithoutCaching", "Invalid power savings level input.\n"},
        {capableController(), "PerfMode 1 -MaxFlushLines 20 -MaxPDLatencyMS 110",
         "maxPDLatency is an Invalid option\n"},
        {oem2, "PerfMode 1 -MaxFlushLines 20 -NumIOsToOrder 50", "numOrderIOs is an Invalid option\n"},
        {capableController(), "DiskWriteCacheEnable 1", "Invalid option specified.\n" + failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        clitest::CliRun run;
        // The two DisableLdPS rows depend on this state: disablePowerSavings at 0 and at 0xFF both
        // refuse the schedule, while the 0x40 that capableController() sets by default allows it.
        run.writeState(c.state);
        run.enableJournal();
        clitest::Result r = runLine(run, std::string("-AdpSetProp ") + c.set + " -a0");
        EXPECT_EQ(r.out, output(c.text, 1));
        EXPECT_EQ(r.exitCode, 1);
        // Only the property write is counted. The command may well have read from the controller
        // to find out that it has to refuse.
        EXPECT_EQ(writesOf(run, kPropWrite), 0);
    }
}

// As every setter the controller does not support, it fails.
TEST(AdpSetProp, CacheBypassIsNotSupportedFailsAndWritesNothing) {
    // No state file is needed, since the answer is expected from the built-in machine. The get of
    // the same item prints the same "Not Supported" but ends with 0; the set has to end with 1.
    clitest::CliRun run;
    run.enableJournal();
    clitest::Result r = run.run({"-AdpSetProp", "DsblCacheBypass", "1", "-a0"});
    EXPECT_EQ(r.out, output("Not Supported\n", 1));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(writesOf(run, kPropWrite), 0);
}

// Without the maximum-with-cache bit, -Maximum is accepted but stored as 6, the value that a get
// shows as "Maximum without caching". The success line still repeats the word the user typed.
// Asking for -MaximumWithoutCaching on the same controller is refused, as the test of refusals
// shows.
TEST(AdpSetProp, MaximumOnAControllerWithoutMaximumWithCacheStoresTheCachingLevel) {
    clitest::CliRun run;
    run.writeState(capableController({{"extraLdOperations", propstest::kPowerSavings}}));
    clitest::Result r = run.run({"-AdpSetProp", "DefaultLdPSPolicy", "-Maximum", "-a0"});
    EXPECT_EQ(r.out, output(setLine("Default LD power savings policy to Maximum"), 0));
    // Looks into the state itself because the success line does not reveal which level was chosen.
    EXPECT_EQ(run.state()["controllers"][0]["properties"]["defaultLdPSPolicy"], 6);
}

// With oem 2 the perf tuner takes a latency where other controllers take a number of ordered IOs,
// and the get changes its label to match.
TEST(AdpSetProp, LatencyTunerOfOem2) {
    clitest::CliRun run;
    run.writeState(capableController({{"oem", 2}}));
    clitest::Result set =
        run.run({"-AdpSetProp", "PerfMode", "1", "-MaxFlushLines", "20", "-MaxPDLatencyMS", "110", "-a0"});
    // The success line repeats the latency as typed, 110, and so does not show what was stored.
    EXPECT_EQ(set.out, output(setLine("Perf Mode :  1 Max Flush Lines :  20 , Max PD I/O Latency(ms) : 110 \n"), 0));
    clitest::Result get = run.run({"-AdpGetProp", "PerfModeValues", "-a0"});
    // The latency reads back as 100 although 110 was given, so the stored form does not keep the
    // exact number. Mode 0 stays at zero, which shows that only the tuner named in the command was
    // changed.
    EXPECT_EQ(get.out, output("Perf Tuned Mode : 0,  Max Flush lines = 0,  Max PD I/O Latency(ms) = 0\n"
                              "Perf Tuned Mode : 1,  Max Flush lines = 20,  Max PD I/O Latency(ms) = 100\n",
                              0));
}

// The read still works and only the write fails, with status 3. The command must report the
// failure without a success line, and the old rate must still be there afterwards.
TEST(AdpSetProp, AFailedWriteLosesTheChange) {
    clitest::CliRun run;
    run.injectStatus(kPropWrite, 3);
    clitest::Result r = run.run({"-AdpSetProp", "RebuildRate", "60", "-a0"});
    EXPECT_NE(r.out.find("Adapter 0: Failed to Set Adapter Properties.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("success"), std::string::npos) << r.out;
    EXPECT_NE(r.exitCode, 0);
    // The injected failure is kept in the state under "faults". Removing just that key and writing
    // the rest back lets the following get run without it, on the state the failed set left
    // behind.
    nlohmann::json s = run.state();
    s.erase("faults");
    run.writeState(s);
    clitest::Result get = run.run({"-AdpGetProp", "RebuildRate", "-a0"});
    // 30 is the rate from before the attempt; 60 here would mean that the change was stored in
    // spite of the failed write.
    EXPECT_EQ(get.out, output("Adapter 0: Rebuild Rate = 30%\n", 0));
}

// Follows one controller through disable, display and enable. Setting and displaying print the
// same line, so the stored flag is checked as well, to tell a real change from a mere message.
TEST(AdpAutoRbld, DisableEnableAndDisplayAcrossRuns) {
    clitest::CliRun run;
    run.enableJournal();
    EXPECT_EQ(run.run({"-AdpAutoRbld", "-Dsbl", "-a0"}).out, output("Adapter 0: AutoRebuild is Disabled.\n", 0));
    // Counted straight after the first command, before the -Enbl further down is run.
    EXPECT_EQ(writesOf(run, kPropWrite), 1);
    // The flag is inverted: 1 means that automatic rebuild is off, and -Enbl has to bring it back
    // to 0.
    EXPECT_EQ(run.state()["controllers"][0]["properties"]["disableAutoRebuild"], 1);
    EXPECT_EQ(run.run({"-AdpAutoRbld", "-Dsply", "-a0"}).out, output("Adapter 0: AutoRebuild is Disabled.\n", 0));
    EXPECT_EQ(run.run({"-AdpAutoRbld", "-Enbl", "-a0"}).out, output("Adapter 0: AutoRebuild is Enabled.\n", 0));
    EXPECT_EQ(run.state()["controllers"][0]["properties"]["disableAutoRebuild"], 0);
}

// The first controller does not set the flag and must show the default, Enabled. The second sets
// it to 1 and must show Disabled, so the two lines prove that each adapter is read separately.
TEST(AdpAutoRbld, DisplayOnEveryAdapter) {
    clitest::CliRun run;
    run.writeState(
        nlohmann::json{{"controllers", {{{"libId", 0}}, {{"libId", 1}, {"properties", {{"disableAutoRebuild", 1}}}}}}});
    clitest::Result r = run.run({"-AdpAutoRbld", "-Dsply", "-aALL"});
    EXPECT_EQ(r.out, output("Adapter 0: AutoRebuild is Enabled.\nAdapter 1: AutoRebuild is Disabled.\n", 0));
}

// Contradicting actions must not be resolved by taking the first or the last one: the command ends
// with 1 and no property write is sent. The printed text is left open.
TEST(AdpAutoRbld, TwoActionsAreRefused) {
    clitest::CliRun run;
    run.enableJournal();
    clitest::Result r = run.run({"-AdpAutoRbld", "-Enbl", "-Dsbl", "-a0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(writesOf(run, kPropWrite), 0);
}

TEST(AdpFacDefSet, RestoresTheDefaultsForTheNextRun) {
    clitest::CliRun run;
    // An assertion that stops the test, because the rest depends on it: had the rate never left
    // 30, the final check would pass without any defaults having been restored.
    ASSERT_EQ(run.run({"-AdpSetProp", "RebuildRate", "60", "-a0"}).exitCode, 0);
    clitest::Result r = run.run({"-AdpFacDefSet", "-a0"});
    EXPECT_EQ(r.out, output("Adapter 0: Factory Default Set Successfully. \n"
                            "Please reboot the system for the changes to take effect\n",
                            0));
    // The rate returns from 60 to 30 in the very next run, although the message above asks for a
    // reboot.
    EXPECT_EQ(run.run({"-AdpGetProp", "RebuildRate", "-a0"}).out, output("Adapter 0: Rebuild Rate = 30%\n", 0));
}

// The failure line must appear and the request to reboot must not, as there would be no change to
// take effect.
TEST(AdpFacDefSet, AFailedCommandIsReported) {
    clitest::CliRun run;
    run.injectStatus("0x010D0000", 3);
    clitest::Result r = run.run({"-AdpFacDefSet", "-a0"});
    EXPECT_NE(r.out.find("Adapter 0: Factory Default Set FAILED. \n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("reboot"), std::string::npos) << r.out;
    // The exit code is the injected status 3 itself, a stricter expectation than the nonzero code
    // asked for after a failed property write.
    EXPECT_EQ(r.exitCode, 3);
}
