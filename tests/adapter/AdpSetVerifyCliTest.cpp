// -AdpSetVerify through the real program and the simulated controller: a
// settings file written from the controller's own values has no difference,
// a changed one lists each differing key, and nothing is changed.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "AdapterCliSupport.h"
#include "CliHarness.h"

namespace {

using clitest::acceptedLine;
using clitest::exitLine;

// The parameter is a copy, so the caller's key keeps its own spelling. The cast to unsigned char
// is needed because toupper is undefined for a negative char, which a byte above 0x7F can be where
// char is signed.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A number of the state file: a JSON number or a "0x..." text.
unsigned long long number(const nlohmann::json& v) {
    // Base 16 accepts the text with or without its "0x", so "0x10" gives 16, but so would a plain
    // "10". Text that is no hex number makes stoull throw, and a JSON value that is neither text
    // nor number makes get throw, which ends the test rather than comparing a wrong value.
    return v.is_string() ? std::stoull(v.get<std::string>(), nullptr, 16) : v.get<unsigned long long>();
}

// A settings file holding the controller's own value of every compared
// key, in the lower/upper mix an administrator might write.
std::string ownSettings(const nlohmann::json& ctrl) {
    std::string file = "# settings of the board\n";
    for (auto it = ctrl["mfcDefaults"].begin(); it != ctrl["mfcDefaults"].end(); ++it) {
        const std::string key = upper(it.key());
        // These four fields of the record get no line in the file, so the tests built on it say
        // nothing about them. The upper-case copy serves only this test; the line below writes the
        // key in the field's own mixed case.
        if (key == "SASADDR" || key == "LENGTH" || key == "FLAGS" || key == "DISABLECACHEBYPASS") continue;
        // The value is written in decimal even where the state holds hex text: "0x10" becomes 16.
        file += it.key() + " = " + std::to_string(number(it.value())) + "\n";
    }
    const nlohmann::json& pci = ctrl["pci"];
    char hex[64];
    // The ids are written in three ways on purpose: with "0x", without it and followed by a
    // comment, and bare. The buffer is large enough for each; the longest text, the pair of
    // sub-ids below, takes at most 46 characters and the terminator.
    std::snprintf(hex, sizeof hex, "VENDORID = 0x%x\n", static_cast<unsigned>(number(pci["vendorId"])));
    file += hex;
    // Without a prefix the digits match only if this key is read as hex: an id of 0x73 is written
    // as 73, which in decimal would be another number. The trailing comment must also be dropped
    // before the value is read.
    std::snprintf(hex, sizeof hex, "DeviceId=%x   # without 0x\n", static_cast<unsigned>(number(pci["deviceId"])));
    file += hex;
    std::snprintf(hex, sizeof hex, "SUBVENDORID = %x\nSUBDEVICEID = %x\n",
                  static_cast<unsigned>(number(pci["subVendorId"])), static_cast<unsigned>(number(pci["subDeviceId"])));
    file += hex;
    file += "OEM = " + std::to_string(number(ctrl["oem"])) + "\n";
    // These three values are fixed and not taken from the controller, yet the test of the
    // controller's own values expects "None" with them in the file.
    file += "SERIALNUMBER = 0000\nSASADDRESS = 11:22:33:44:55:66:77:88\nMFGDATE = 01/01/01\n";
    return file;
}

TEST(AdpSetVerify, OwnValuesShowNoDifference) {
    clitest::CliRun run;
    // A record written back whole keeps every field in the state.
    run.run({"-DirectPdMapping", "-Dsbl", "-a0"});
    // The snapshot is taken after the set-up command has changed the defaults. It is both the
    // source of the settings file and the state that the last check compares with, so an earlier
    // snapshot would fail on the set-up's own change.
    const nlohmann::json state = run.state();
    run.writeFile("settings.txt", ownSettings(state["controllers"][0]));
    // The journal starts only now, because the set-up command above writes the defaults itself and
    // its write must not count against the verification.
    run.enableJournal();
    clitest::Result r = run.run({"-AdpSetVerify", "-f", run.path("settings.txt"), "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\n\nDifferences Found:\nNone\n" + exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
    // 0x010E0202 is the command that writes the defaults back; a verification must not send it,
    // not even with unchanged values.
    for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, "0x010E0202");
    EXPECT_EQ(run.state()["controllers"], state["controllers"]);
}

TEST(AdpSetVerify, EachDifferingKeyIsListed) {
    clitest::CliRun run;
    // The set-up fills the record, as in the test above. It matters here because ctrl is const:
    // operator[] on a const JSON object cannot add a missing key, so the fields read below have to
    // exist.
    run.run({"-DirectPdMapping", "-Dsbl", "-a0"});
    const nlohmann::json ctrl = run.state()["controllers"][0];
    const unsigned rate = static_cast<unsigned>(number(ctrl["mfcDefaults"]["backgroundRate"]));
    const unsigned spinDown = static_cast<unsigned>(number(ctrl["mfcDefaults"]["spinDownTime"]));
    // The added lines follow a full set of matching ones, so BACKGROUNDRATE and others stand in
    // the file twice and the later, differing value must be reported. Adding 65536 leaves the low
    // 16 bits as they were (30 would become 65566), so a comparison cut to 16 bits would miss it.
    // The line without a value and the line without a key are expected to print nothing.
    const std::string file = ownSettings(ctrl) + "BACKGROUNDRATE = " + std::to_string(rate + 1) +
                             "\nfoo = 1\nspindowntime = " + std::to_string(spinDown + 65536) +
                             "\nSTRIPESIZE = 0x40\nWRITEBACK =\n= 1\nOEM = 99\n";
    run.writeFile("settings.txt", file);
    clitest::Result r = run.run({"-AdpSetVerify", "-f", run.path("settings.txt"), "-aALL"});
    // The labels come in the order of the added lines and in the program's spelling, not the
    // file's. The unknown key is shown in upper case at its own place in the list and does not
    // stop the comparison.
    EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\n\nDifferences Found:\nbackGroundRate\n\nInvalid Key: FOO\n" +
                         "spinDownTime\nstripeSize\nOEM\n" + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

// A line too long to be read whole that has no key (nothing but '=' before
// its text, or no '=' at all) is named by its number and its first
// characters, never by the whole line, and the comparison goes on.
TEST(AdpSetVerify, OverlongLinesWithoutAKeyAreNamedByTheirNumberAndStart) {
    clitest::CliRun run;
    // The comment between the two long lines counts as a line, so the second is number 3. Its
    // 10000 characters are many times the 254 limit, yet it must give one message and not one for
    // each piece read. The leading '=' of the first line is not part of the quoted start.
    run.writeFile("settings.txt", "=" + std::string(300, 'x') + "\n# board\n" + std::string(10000, 'k') + "\n");
    clitest::Result r = run.run({"-AdpSetVerify", "-f", run.path("settings.txt"), "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\n\nDifferences Found:\n" +
                         "\nLine 1 has no key and is longer than 254 characters; it starts: xxxxxxxxxxxxxxxxxxxx\n" +
                         "\nLine 3 has no key and is longer than 254 characters; it starts: kkkkkkkkkkkkkkkkkkkk\n" +
                         "None\n" + exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
}

TEST(AdpSetVerify, FlagWordKeysNeedALongRecord) {
    clitest::CliRun run;
    // With a length of 64 DISABLEHII is an invalid key, while SMARTERENABLED = 0 is accepted
    // without a difference. An invalid key alone is no difference: "None" still follows and the
    // exit code stays 0.
    run.writeState(clitest::StateBuilder().controller(0).set("mfcDefaults", {{"length", 64}}).json());
    run.writeFile("settings.txt", "DISABLEHII = 1\nSMARTERENABLED = 0\n");
    clitest::Result r = run.run({"-AdpSetVerify", "-f", run.path("settings.txt"), "-a0"});
    EXPECT_EQ(r.out,
              acceptedLine() + "Adapter #0\n\n\nDifferences Found:\n\nInvalid Key: DISABLEHII\nNone\n" + exitLine(0));

    // The flag word is 8192 + 12 = 8204. With the length at 72 DISABLEHII = 1 and
    // BREAKMIRRORRAIDSUPPORT = 3 are found in it and match, and only ENABLEPI = 1 differs, as its
    // flag is not set.
    run.writeState(clitest::StateBuilder()
                       .controller(0)
                       .set("mfcDefaults", {{"length", 72}, {"flags", (1u << 13) | (3u << 2)}})
                       .json());
    run.writeFile("settings.txt", "DISABLEHII = 1\nBREAKMIRRORRAIDSUPPORT = 3\nENABLEPI = 1\n");
    r = run.run({"-AdpSetVerify", "-f", run.path("settings.txt"), "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\n\nDifferences Found:\nenablePI\n" + exitLine(1));
}

// A file that cannot be read is named, with why.
TEST(AdpSetVerify, FilesThatCannotBeReadAreNamedWithWhy) {
    clitest::CliRun run;
    // The directory and /dev/null both exist, and /dev/null would read as an empty file, so they
    // are refused for their type and not because opening fails.
    const std::vector<std::pair<std::string, std::string>> files = {
        {run.path("none.txt"), "does not exist"},
        {run.dir(), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
    };
    for (const auto& f : files) {
        clitest::Result r = run.run({"-AdpSetVerify", "-f", f.first, "-a0"});
        // The adapter's heading is already out when the file is refused, but the "Differences
        // Found:" title is not.
        EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\nAdapter 0: The settings file " + f.first + " " + f.second +
                             ".\n" + exitLine(1))
            << f.first;
        EXPECT_EQ(r.exitCode, 1) << f.first;
    }
}

#ifdef BREVANT_LINUX
// -AdpSettings reads its file the same way: what is not a regular file of
// at most 1 MiB is refused, named with why, and the defaults are not
// written back.
TEST(AdpSettingsFile, FilesThatAreNoSettingsFilesAreRefused) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).set("oem", 8).json());
    // The file is 15 bytes over the limit, and its only setting stands after the first 1048576
    // bytes. A program that read just the first part would see one long comment and no reason to
    // complain.
    run.writeFile("big.txt", std::string(1024 * 1024, '#') + "\nWRITEBACK = 2\n");
    run.enableJournal();
    const std::vector<std::pair<std::string, std::string>> files = {
        {run.dir(), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {run.path("big.txt"), "is larger than 1048576 bytes"},
    };
    for (const auto& f : files) {
        clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", f.first, "-a0"});
        // Unlike -AdpSetVerify, this command prints no "Adapter #0" heading before the message.
        EXPECT_EQ(r.out,
                  acceptedLine() + "Adapter 0: The settings file " + f.first + " " + f.second + ".\n" + exitLine(1))
            << f.first;
        EXPECT_EQ(r.exitCode, 1) << f.first;
        for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, "0x010E0202") << f.first;
    }
}
#endif

TEST(AdpSetVerify, FirmwareFailures) {
    struct Case {
        const char* opcode;
        std::string line;
    };
    const Case cases[] = {
        {"0x010E8481", "\nFailed to read MFC feature data from adapter\n"},
        {"0x010E0201", "\nFailed to read MFC default data from adapter\n"},
        {"0x010E0100", "\nFailed to read PCI data from adapter\n"},
    };
    for (const Case& c : cases) {
        // A new run for each case keeps an injected failure from reaching the next one. The
        // settings file is valid, so the firmware's status is the only cause of failure. The last
        // argument of injectStatus is the number of the call that fails, with 0 for every call; 2
        // spares the opening's read and hits the command's own.
        clitest::CliRun run;
        run.writeFile("settings.txt", "WRITEBACK = 1\n");
        // The feature reply is read first by the common opening.
        run.injectStatus(c.opcode, 12, std::string(c.opcode) == "0x010E8481" ? 2 : 0);
        clitest::Result r = run.run({"-AdpSetVerify", "-f", run.path("settings.txt"), "-a0"});
        // No adapter heading is expected here, in contrast to a settings file that cannot be read.
        // The firmware's status 12 becomes the exit code.
        EXPECT_EQ(r.out, acceptedLine() + c.line + adptest::failedEnd(12, 12)) << c.opcode;
        EXPECT_EQ(r.exitCode, 12) << c.opcode;
    }
}

}  // namespace

namespace {

// Every byte and feature key with the field it is compared with and the
// label a difference prints.
struct KeyField {
    const char* key;
    const char* field;  // of the manufacturing defaults, or of the features
    // Selects the JSON object, features or mfcDefaults, in which the test stores the field's
    // value.
    bool feature;
    // Kept apart from the field name because the two can differ: backgroundRate prints as
    // backGroundRate, and sasDisable as disableSAS.
    const char* label;
};

// A row's position gives its test value and its place in both the settings file and the expected
// list, so a new key needs only a row here, as long as the values stay within a byte.
const KeyField kKeyFields[] = {
    {"PHYPOLARITY", "phyPolarity", false, "phyPolarity"},
    {"BACKGROUNDRATE", "backgroundRate", false, "backGroundRate"},
    {"STRIPESIZE", "stripeSize", false, "stripeSize"},
    {"FLUSHTIME", "flushTime", false, "flushTime"},
    {"WRITEBACK", "writeBack", false, "writeBack"},
    {"READAHEAD", "readAhead", false, "readAhead"},
    {"CACHEWHENBBUBAD", "cacheWhenBBUBad", false, "cacheWhenBbuBad"},
    {"CACHEDIO", "cachedIo", false, "cachedIo"},
    {"SMARTMODE", "smartMode", false, "smartMode"},
    {"ALARMDISABLE", "alarmDisable", false, "alarmDisable"},
    {"COERCION", "coercion", false, "coercion"},
    {"ZCRCONFIG", "zcrConfig", false, "zcrConfig"},
    {"DIRTYLEDSHOWSDRIVEACTIVITY", "dirtyLedShowsDriveActivity", false, "dirtyLedShowsDriveActivity"},
    {"BIOSCONTINUEONERROR", "biosContinueOnError", false, "biosContinueOnError"},
    {"SPINDOWNMODE", "spindownMode", false, "spindownMode"},
    {"ALLOWEDDEVICETYPES", "allowedDeviceTypes", false, "allowedDeviceTypes"},
    {"ALLOWMIXINENCLOSURE", "allowMixInEnclosure", false, "allowMixInEnclosure"},
    {"ALLOWMIXINLD", "allowMixInLD", false, "allowMixInLD"},
    {"ALLOWSSDMIXINLD", "allowSSDMixInLD", false, "allowSSDMixInLD"},
    {"ALLOWMIXSSDHDDINLD", "allowMixSSDHDDInLD", false, "allowMixSSDHDDInLD"},
    {"ALLOWSATAINCLUSTER", "allowSataInCluster", false, "allowSataInCluster"},
    {"MAXCHAINEDENCLOSURES", "maxChainedEnclosures", false, "maxChainedEnclosures"},
    {"DISABLECTRLR", "disableCtrlR", false, "disableCtrlR"},
    {"ENABLEBOOTPANE", "enableBootpane", false, "enableBootpane"},
    {"PHYPOLARITYSPLIT", "phyPolaritySplit", false, "phyPolaritySplit"},
    {"DIRECTPDMAPPING", "directPdMapping", false, "directPdMapping"},
    {"BIOSENUMERATELDS", "biosEnumerateLds", false, "biosEnumerateLds"},
    {"RESTOREHOTSPAREONINSERTION", "restoreHotSpareOnInsertion", false, "restoreHotSpareOnInsertion"},
    {"EXPOSEENCLOSUREDEVICES", "exposeEnclosureDevices", false, "exposeEnclosureDevices"},
    {"MAINTAINPDFAILHISTORY", "maintainPdFailHistory", false, "maintainPdFailHistory"},
    {"DISABLEPUNCTURING", "disablePuncturing", false, "disablePuncturing"},
    {"ZEROBASEDENCLENUMERATION", "zeroBasedEnclEnumeration", false, "zeroBasedEnclEnumeration"},
    {"DISABLEBOOTCLI", "disableBootCLI", false, "disableBootCLI"},
    {"QUADPORTCONNECTORMAP", "quadPortConnectorMap", false, "quadPortConnectorMap"},
    {"DRIVEACTIVITYLED", "driveActivityLed", false, "driveActivityLed"},
    {"CLUSTERDISABLE", "clusterDisable", true, "clusterDisable"},
    {"DISABLESAS", "sasDisable", true, "disableSAS"},
    {"MAXDISKS", "maxDisks", true, "maxDisks"},
    {"ENABLERAID6", "raid6Enable", true, "enableRaid6"},
    {"DISABLEWIDECACHE", "wideCacheDisable", true, "disableWideCache"},
    {"DISABLERAID5", "raid5Disable", true, "disableRaid5"},
    {"DISABLEAUTODETECTBACKPLANE", "disableAutoDetectBackplane", false, "disableAutoDetectBackplane"},
    {"USEFDEONLY", "useFdeOnly", false, "useFdeOnly"},
    {"ENABLELEDHEADERS", "enableLedHeaders", false, "enableLedHeaders"},
    {"DELAYPOST", "delayPOST", false, "delayPOST"},
    {"ENABLECRASHDUMP", "enableCrashDump", false, "enableCrashDump"},
    {"DISABLEONLINECTRLRESET", "disableOnlineCtrlReset", false, "disableOnlineCtrlReset"},
    {"ENABLELDBBM", "enableLDBBM", false, "enableLDBBM"},
    {"ALLOWUNCERTIFIEDHDDS", "allowUnCertifiedHDDs", false, "allowUnCertifiedHDDs"},
    {"TREATR1EASR10", "treatR1EAsR10", false, "treatR1EAsR10"},
    {"MAXLDSPERARRAY", "maxLdsPerArray", false, "maxLdsPerArray"},
    {"FAILPDONSMARTER", "failPdOnSMARTer", false, "failPdOnSMARTer"},
    {"NONREVERTIBLESPARES", "nonRevertibleSpares", false, "nonRevertibleSpares"},
    {"DISABLEPOWERSAVINGS", "disablePowerSavings", false, "disablePowerSavings"},
    {"SNAPVDSPACE", "snapVDSpace", false, "snapVDSpace"},
    {"AUTOSNAPVDSPACE", "autoSnapVDSpace", false, "autoSnapVDSpace"},
    {"VIEWSPACE", "viewSpace", false, "viewSpace"},
    {"SPINDOWNTIME", "spinDownTime", false, "spinDownTime"},
    {"ENABLEJBOD", "enableJBOD", false, "EnableJBOD"},
    {"DETECTCMETIMER", "detectCMETimer", false, "detectCMETimer"},
};

// Every field of the table holds a value of its own, so that a key
// compared with another key's field sees a difference.
unsigned ownValue(std::size_t index) {
    // The values run from 20 for the first row to 79 for the last, all within one byte.
    // SPINDOWNTIME gets 1000, which needs more than a byte.
    return std::string(kKeyFields[index].key) == "SPINDOWNTIME" ? 1000u : 20u + static_cast<unsigned>(index);
}

}  // namespace

// Two passes complement each other. With equal values a key compared with a wrong field shows a
// difference; with every value off by one a key that is accepted but not compared is missing from
// the list.
TEST(AdpSetVerify, EveryKeyIsComparedWithItsOwnField) {
    nlohmann::json defaults = nlohmann::json::object();
    nlohmann::json features = nlohmann::json::object();
    // Both operands are objects of the same type, so the conditional yields the chosen object
    // itself and not a copy, and the assignment adds the field to it.
    for (std::size_t i = 0; i < sizeof kKeyFields / sizeof kKeyFields[0]; ++i)
        (kKeyFields[i].feature ? features : defaults)[kKeyFields[i].field] = ownValue(i);
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).set("mfcDefaults", defaults).set("features", features).json());

    std::string same;
    std::string off;
    std::string labels;
    for (std::size_t i = 0; i < sizeof kKeyFields / sizeof kKeyFields[0]; ++i) {
        same += std::string(kKeyFields[i].key) + " = " + std::to_string(ownValue(i)) + "\n";
        // One more than the own value is also the next row's value in most cases: BACKGROUNDRATE
        // holds 21 and is written as 22, which is what stripeSize holds. A key compared with its
        // neighbour's field would then match and lose its label.
        off += std::string(kKeyFields[i].key) + " = " + std::to_string(ownValue(i) + 1) + "\n";
        labels += std::string(kKeyFields[i].label) + "\n";
    }
    run.writeFile("same.txt", same);
    clitest::Result r = run.run({"-AdpSetVerify", "-f", run.path("same.txt"), "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\n\nDifferences Found:\nNone\n" + exitLine(0));
    EXPECT_EQ(r.exitCode, 0);

    run.writeFile("off.txt", off);
    r = run.run({"-AdpSetVerify", "-f", run.path("off.txt"), "-a0"});
    // The labels were collected in the same loop as the file's lines, so this checks their order
    // as well, and that "None" is not printed after them.
    EXPECT_EQ(r.out, acceptedLine() + "Adapter #0\n\n\nDifferences Found:\n" + labels + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}
