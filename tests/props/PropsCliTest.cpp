// -AdpGetProp end to end: every item's line for the built-in controller, the
// support tests, and the answers that depend on the controller's state.
#include <gtest/gtest.h>

#include <string>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "PropsFixture.h"

using propstest::capableController;
using propstest::fixture;
using propstest::output;

namespace {

// Holds one get and its expected answer. The exit code is used twice: output() builds the closing
// exit line from it, and the test also compares it with the code of the run itself, so a row fails
// if the printed and the returned code differ.
struct GetCase {
    const char* keyword;
    const char* text;  // all the command prints between the accepted line and the exit line
    int exitCode;
};

// The built-in controller's properties as every get item shows them.
const GetCase kGetCases[] = {
    {"CacheFlushInterval", "Adapter 0: Cache Flush Interval = 4s\n", 0},
    {"PredFailPollInterval", "Adapter 0: Predictive Fail Poll Interval = 300s\n", 0},
    {"RebuildRate", "Adapter 0: Rebuild Rate = 30%\n", 0},
    {"PatrolReadRate", "Adapter 0: Patrol Read Rate = 30%\n", 0},
    {"BgiRate", "Adapter 0: BGI Rate = 30%\n", 0},
    {"CCRate", "Adapter 0: Check Consistency Rate = 30%\n", 0},
    {"ReconRate", "Adapter 0: Reconstruction Rate = 30%\n", 0},
    {"SpinupDriveCount", "Adapter 0: Spinup Drive Count = 4\n", 0},
    {"SpinupDelay", "Adapter 0: Spinup Drive Delay = 12s\n", 0},
    {"CoercionMode", "Adapter 0: Coercion Mode : 1GB\n", 0},
    {"ClusterEnable", "Adapter 0: Cluster : Disabled\n", 0},
    {"BatWarnDsbl", "Adapter 0: Battery Warning : Enabled\n", 0},
    {"AlarmDsply", "Adapter 0: Alarm Status is Enabled\n", 0},
    {"EccBucketSize", "Adapter 0: Ecc Bucket Size : 15\n", 0},
    {"EccBucketLeakRate", "Adapter 0: Ecc Bucket Leak Rate: 1440minutes\n", 0},
    {"EccBucketCount", "Adapter 0: Ecc Bucket Count : 0\n", 0},
    {"AbortCCOnError", "Adapter 0: Abort CC on Error : 0.\n", 0},
    {"CopyBackDsbl", "Adapter 0: Copyback: Enabled\n", 0},
    {"EnableJBOD", "Adapter 0: JBOD: Disabled\n", 0},
    {"DsblCacheBypass", "Not Supported\n", 0},
    {"AutoDetectBackPlaneDsbl", "Adapter 0: AutoDetect BackPlane Disabled : None.\n", 0},
    {"SMARTCpyBkEnbl", "Adapter 0: Copyback on SMART error: Disabled\n", 0},
    {"SSDSMARTCpyBkEnbl", "Adapter 0: Copyback on SMART error for SSD device: Disabled\n", 0},
    {"LoadBalanceMode", "Adapter 0: Load Balance Mode: Auto\n", 0},
    {"UseFDEOnlyEncrypt", "Adapter 0: FDE Only Encryption: Disabled\n", 0},
    {"PrCorrectUncfgdAreas", "Adapter 0: PR Correct Unconfigured Areas: Disabled\n", 0},
    {"NCQDsply", "Adapter 0: NCQ Status is Enabled\n", 0},
    {"MaintainPdFailHistoryEnbl", "Adapter 0: Maintain PD Fail History is: Enabled\n", 0},
    {"ExposeEnclDevicesEnbl", "Adapter 0: Expose Enclosure Devices is: Enabled\n", 0},
    {"EnblSpinDownUnConfigDrvs", "Adapter 0: Spin Down of UnConfigured Drives: Disabled\n", 0},
    {"DsblSpinDownHSP", "Adapter 0: Spin Down of Hot Spares: Enabled\n", 0},
    {"SpinDownTime", "Adapter 0: Spin Down time is: 30 Minutes\n", 0},
    {"SupportSSDPatrolRead", "Adapter 0: Patrol Read on SSD Devices: Disabled\n", 0},
    {"AutoEnhancedImportDsply", "Adapter 0:Auto Enhanced Import is Disabled\n", 0},
    {"WBSupport", "\nAdapter 0: Write Back is possible now\n", 0},
    {"RstrHotSpareOnInsert", "Adapter 0: Restore Hot Spare on Insertion : Disabled.\n", 0},
    {"DisableOCR", "Adapter 0: Online Controller Reset : Enabled.\n", 0},
    {"BootWithPinnedCache", "Adapter 0: Boot with Pinned Cache : Disabled.\n", 0},
    {"DefaultSnapshotSpace", "Adapter 0: Default Snapshot space is 0 percent\n", 0},
    {"DefaultViewSpace", "Adapter 0: Default View space is 0 percent\n", 0},
    {"AutoSnapshotSpace", "Adapter 0: Auto Snapshot space is 0 percent\n", 0},
    {"DPMEnable", "DPM is Disabled on Adapter 0.\n", 0},
    {"UseDiskActivityforLocate", "Adapter 0: Use disk activity for locate : Disabled \n", 0},
    {"DefaultLdPSPolicy", "\n Adapter 0: Default power savings policy : Controller defined \n", 0},
    {"DisableLdPsInterval", "\n Adapter 0: Power savings disabled interval : 0 hour(s) \n", 0},
    {"DisableLdPsTime", "\n Adapter 0: Power savings disabled time : 0:0 \n", 0},
    {"SpinUpEncDrvCnt", "\n Adapter 0: Spin up enclosure drive count : 0 \n", 0},
    {"SpinUpEncDelay", "\n Adapter 0: Spin up enclosure delay : 0 second(s) \n", 0},
    {"PreventPIImport", "Adapter 0: Prevent foreign PI Import : Disabled\n", 0},
    {"EnblPI", "Adapter 0: PI : Disabled\n", 0},
    {"ForceSGPIO", "Adapter 0: ForceSGPIO : Disabled\n", 0},
    {"EnableEGHSP", "Emergency Spare : None", 0},
    {"EnableEUG", "Emergency Spare : None", 0},
    {"EnableESMARTer", "Emergency Spare For SMARTer: Disabled\n", 0},
    {"PerfMode", "Perf Tuned Mode : Best IOPS\n", 0},
    {"PerfModeValues",
     "Perf Tuned Mode : 0,  Max Flush lines = 0,  Number Order IOs  = 0\n"
     "Perf Tuned Mode : 1,  Max Flush lines = 0,  Number Order IOs  = 0\n",
     0},
    // Items without a get of their own.
    {"DiskWriteCacheEnable", "Invalid option specified.\nAdapter 0: Failed to Get Adapter Properties.\n", 1},
    {"DisableLdPS", "Invalid option specified.\nAdapter 0: Failed to Get Adapter Properties.\n", 1},
};

}  // namespace

// Asks for the items one after another against a single state file, written once because no row is
// expected to change what a later row sees. The capability bits come from capableController();
// without them rows such as PerfMode or EnableEGHSP would end in a refusal instead of a value.
TEST(AdpGetProp, EveryItemPrintsItsLine) {
    clitest::CliRun run;
    run.writeState(capableController());
    for (const GetCase& c : kGetCases) {
        SCOPED_TRACE(c.keyword);
        clitest::Result r = run.run({"-AdpGetProp", c.keyword, "-a0"});
        // The comparison is exact, so spacing and line ends count. EnableEGHSP prints its text
        // with no newline, so the exit line is expected directly behind it, while WBSupport starts
        // with an empty line.
        EXPECT_EQ(r.out, output(c.text, c.exitCode));
        EXPECT_EQ(r.exitCode, c.exitCode);
    }
}

// Runs keywords that also appear in kGetCases, but without writing a state file first, so the same
// command has to answer with its support message instead of a value.
TEST(AdpGetProp, ItemsTheControllerDoesNotSupport) {
    const struct {
        const char* keyword;
        const char* text;
        // An unsupported item does not always fail the command. The power savings, emergency spare
        // and perf tuning rows end with 1, while EnblPI, SpinDownTime and DsblSpinDownHSP print
        // their message and still end with 0.
        int exitCode;
    } cases[] = {
        {"DefaultLdPSPolicy", "Adapter does not support Power savings on logical drives.\n", 1},
        {"SpinUpEncDelay", "Adapter does not support Power savings on logical drives.\n", 1},
        {"DisableLdPsTime", "Adapter does not support Power savings on logical drives.\n", 1},
        {"EnableEGHSP", "Adapter does not support Emergency Spare.\n", 1},
        {"EnableESMARTer", "Adapter does not support Emergency Spare.\n", 1},
        {"PerfMode", "Fw Not Support Perf Tuning\n", 1},
        {"PerfModeValues", "Fw Not Support Perf Tuning\n", 1},
        {"EnblPI", "Adapter 0: PI is not supported.\n", 0},
        {"SpinDownTime", "\nAdapter 0: Spin Down of UnConfigured drive option is not supported.\n", 0},
        {"DsblSpinDownHSP", "\nAdapter 0: Spin Down of UnConfigured drive option is not supported.\n", 0},
    };
    clitest::CliRun run;  // the built-in machine reports none of these capabilities
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        clitest::Result r = run.run({"-AdpGetProp", c.keyword, "-a0"});
        EXPECT_EQ(r.out, output(c.text, c.exitCode));
        EXPECT_EQ(r.exitCode, c.exitCode);
    }
}

// Covers how stored numbers turn into words, which the table of defaults shows for one value per
// item only. A row sets one property or controller field, reads it through its keyword and expects
// exit code 0 throughout.
TEST(AdpGetProp, ValuesShownByTheirTexts) {
    // Worked values: disableLdPSTime is split into hours and minutes, so 90 becomes 1:30 and 5
    // becomes 0:5, without zero padding. In OnOffProperties bit 18 selects Global HotSpare and bit
    // 19 Unconfigured Good; with both set the texts are joined by an ampersand, Unconfigured Good
    // first. EnableEGHSP and EnableEUG share this one line, so EnableEGHSP can answer with
    // Unconfigured Good.
    const struct {
        // Passed as `extra` to capableController(), whose update() replaces whole top-level keys.
        // The rows name only properties, alarmPresent and battery, so the capability keys stay in
        // place; a row naming one of those would replace its bits rather than add to them.
        nlohmann::json controller;
        const char* keyword;
        const char* text;
    } cases[] = {
        {{{"properties", {{"coercionMode", 1}}}}, "CoercionMode", "Adapter 0: Coercion Mode : 128MB\n"},
        {{{"properties", {{"coercionMode", 0}}}}, "CoercionMode", "Adapter 0: Coercion Mode : Disabled\n"},
        {{{"properties", {{"disableLdPSTime", 90}}}},
         "DisableLdPsTime",
         "\n Adapter 0: Power savings disabled time : 1:30 \n"},
        {{{"properties", {{"disableLdPSTime", 5}}}},
         "DisableLdPsTime",
         "\n Adapter 0: Power savings disabled time : 0:5 \n"},
        {{{"properties", {{"defaultLdPSPolicy", 6}}}},
         "DefaultLdPSPolicy",
         "\n Adapter 0: Default power savings policy : Maximum without caching \n"},
        {{{"properties", {{"defaultLdPSPolicy", 5}}}},
         "DefaultLdPSPolicy",
         "\n Adapter 0: Default power savings policy : Automatic \n"},
        {{{"properties", {{"defaultLdPSPolicy", 254}}}},
         "DefaultLdPSPolicy",
         "\n Adapter 0: Default power savings policy : None \n"},
        {{{"properties", {{"disableAutoDetectBackplane", 3}}}},
         "AutoDetectBackPlaneDsbl",
         "Adapter 0: AutoDetect BackPlane Disabled : SGPIO/i2c SEP.\n"},
        {{{"properties", {{"perfTuners", 1}}}}, "PerfMode", "Perf Tuned Mode : Least Latency\n"},
        {{{"properties", {{"OnOffProperties", (1u << 18) | (1u << 19)}}}},
         "EnableEUG",
         "Emergency Spare : Unconfigured Good & Global HotSpare"},
        {{{"properties", {{"OnOffProperties", 1u << 19}}}}, "EnableEGHSP", "Emergency Spare : Unconfigured Good"},
        {{{"properties", {{"OnOffProperties", 1u << 18}}}}, "EnableEGHSP", "Emergency Spare : Global HotSpare"},
        {{{"alarmPresent", false}}, "AlarmDsply", "Adapter 0: Alarm Status is Missing\n"},
        {{{"battery", {{"present", false}}}},
         "WBSupport",
         "No battery present\n\nAdapter 0: Write Back is not possible now\n"},
        {{{"battery", {{"fwStatus", 1u << 10}}}},
         "WBSupport",
         "Battery needs replacement\n\nAdapter 0: Write Back is not possible now\n"},
        {{{"battery", {{"remainingCapacityMah", 100}}}},
         "WBSupport",
         "Battery capacity is below the threshold value\n\nAdapter 0: Write Back is not possible now\n"},
    };
    for (const auto& c : cases) {
        // The trace shows the JSON and not the keyword, because several rows share a keyword and
        // differ only in the stored value.
        SCOPED_TRACE(c.controller.dump());
        // A new run per row keeps the state of one row from reaching the next.
        clitest::CliRun run;
        run.writeState(capableController(c.controller));
        clitest::Result r = run.run({"-AdpGetProp", c.keyword, "-a0"});
        // The exit code is 0 even for the battery rows that answer "not possible": the question
        // was answered, so the command succeeded.
        EXPECT_EQ(r.out, output(c.text, 0));
        EXPECT_EQ(r.exitCode, 0);
    }
}

// Three battery situations for the same question: a learn cycle that rules write back out, the
// same status bit on another battery type where it does not, and a battery status that cannot be
// read.
TEST(AdpGetProp, WriteBackIsNotPossibleWhileTheBatteryLearns) {
    // Starts with a newline of its own, so after a reason line, which ends in one too, an empty
    // line separates the reason from the verdict.
    const std::string notNow = "\nAdapter 0: Write Back is not possible now\n";
    {
        clitest::CliRun run;
        // Bit 6 of fwStatus reports the learn cycle. With battery type 1 it is enough to refuse
        // write back, and the reason is printed first.
        run.writeState(capableController({{"battery", {{"type", 1}, {"fwStatus", 1u << 6}}}}));
        EXPECT_EQ(run.run({"-AdpGetProp", "WBSupport", "-a0"}).out,
                  output("Learn cycle is active currently\n" + notNow, 0));
    }
    {
        clitest::CliRun run;
        // Only the type differs from the block above. The same bit must now give neither a reason
        // line nor a refusal, which shows that the check looks at the type as well as at the
        // status.
        run.writeState(capableController({{"battery", {{"type", 2}, {"fwStatus", 1u << 6}}}}));
        EXPECT_EQ(run.run({"-AdpGetProp", "WBSupport", "-a0"}).out,
                  output("\nAdapter 0: Write Back is possible now\n", 0))
            << "a BBU keeps its charge through a learn cycle";
    }
    {
        clitest::CliRun run;
        // Makes the battery status command fail with status 12. An unreadable battery has to count
        // as "not possible", never as a healthy one.
        run.injectStatus("0x05010000", 12);
        clitest::Result r = run.run({"-AdpGetProp", "WBSupport", "-a0"});
        // Searches for the two adjacent lines instead of comparing the whole output, so other text
        // around them and the exit code are left open.
        EXPECT_NE(r.out.find("Adapter 0: Get BBU Status Failed.\n" + notNow), std::string::npos) << r.out;
    }
}

// With -aALL the accepted line and the exit line frame the output once, and the adapters answer
// between them in ascending order. The first controller sets no rate and shows the default 30, the
// second shows its own 70, so a value read from the wrong controller would be noticed.
TEST(AdpGetProp, EveryAdapterPrintsItsOwnLine) {
    clitest::CliRun run;
    run.writeState(
        nlohmann::json{{"controllers", {{{"libId", 0}}, {{"libId", 1}, {"properties", {{"rebuildRate", 70}}}}}}});
    clitest::Result r = run.run({"-AdpGetProp", "RebuildRate", "-aALL"});
    EXPECT_EQ(r.out, output("Adapter 0: Rebuild Rate = 30%\nAdapter 1: Rebuild Rate = 70%\n", 0));
}

// A failed read must not be followed by a value line, since the number in it would not come from
// the controller. The exit code is only required to be nonzero here.
TEST(AdpGetProp, AFailedReadPrintsTheFailureLine) {
    clitest::CliRun run;
    run.injectStatus("0x01020100", 12);
    clitest::Result r = run.run({"-AdpGetProp", "RebuildRate", "-a0"});
    EXPECT_NE(r.out.find("Adapter 0: Failed to Get Adapter Properties.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Rebuild Rate ="), std::string::npos) << r.out;
    EXPECT_NE(r.exitCode, 0);
}

// Write-back caching waits for a reconstruction: the check walks the
// logical drives' progress, each read afresh by the run.
TEST(AdpGetProp, WriteBackWaitsForAReconstruction) {
    // Taken from the same fixture as the first case, so the two states differ only in the two
    // fields set below.
    nlohmann::json finished = fixture("recon");
    // The clock has moved on past the reconstruction's end: the first
    // command completes it.
    finished["controllers"][0]["operationsMovedAt"] = 100;
    // Puts the controller clock at 3700, which is 3600 past the operationsMovedAt value of 100.
    finished["controllers"][0]["fwTime"] = 100 + 3600;
    const struct {
        nlohmann::json state;
        const char* golden;
    } cases[] = {
        {fixture("recon"), "wbsupport_recon.txt"},
        {finished, "wbsupport_recon_finished.txt"},
    };
    // The expected output of both cases is kept in files under this directory and looked up by the
    // name in the row.
    const clitest::GoldenFile golden(PROPS_GOLDEN_DIR);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        clitest::CliRun run;
        run.writeState(c.state);
        clitest::Result r = run.run({"-AdpGetProp", "WBSupport", "-a0"});
        golden.expect(r.out, c.golden);
        // Waiting for a reconstruction is an answer and not an error: both cases must end with 0
        // and leave the error stream empty.
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
    }
}
