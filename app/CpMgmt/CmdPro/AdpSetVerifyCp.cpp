/*
 * Compares a settings file with three blocks that process() reads from the controller: the feature
 * reply, the defaults and the PCI identity. The blocks are kept in members, so they must be filled
 * before readFile() runs. From there compareFile() takes the file entry by entry, and compare()
 * finds each key in a table that tells which block holds its setting and at which offset or bit.
 * Differences are printed as they are met and folded into one result at the end.
 */
#include "AdpSetVerifyCp.h"

#include <cstddef>
#include <cstring>

#include "AdpSetVerifyPo.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "FileIO.h"
#include "FwCalls.h"
#include "OemManager.h"
#include "SettingsFileReader.h"
#include "VxUtil.h"

static CpRegistration<AdpSetVerifyCp> gAdpSetVerifyCpReg;

namespace {

// Where a key's setting is kept and how its value is read.
enum Source {
    kSkipped,      // identity of one board: never compared
    kOemCode,      // byte 0 of the feature reply; the value is an OEM name or number
    kPciField,     // u16 of the PCI identity at `where`; hexadecimal value
    kDefaultByte,  // byte of the defaults at `where`
    kDefaultWord,  // u16 of the defaults at `where`
    kFeatureByte,  // byte `where` of the feature reply
    kFlagBit,      // bit `where` of the defaults' flag word
    kFlagBits2,    // two-bit number at bit `where` of the flag word
};

// One row per known key. The meaning of `where` depends on `source`: a byte offset into a block
// for the field kinds, a bit number for the flag kinds, and unused for skipped keys and the OEM.
// The label carries its own newline because it is printed as a whole line; skipped keys have none.
struct VerifyKey {
    const char* name;
    Source source;
    std::size_t where;
    const char* label;
    bool longRecordOnly;  // compared only in records longer than 64 bytes
};

// The label may be null here because compare() returns for a skipped key before it hands a label
// out.
#define SKIP(name) \
    { name, kSkipped, 0, nullptr, false }
// offsetof keeps the row right when fields move inside the structure, but just one byte is read,
// so a wider field needs a kDefaultWord row instead.
#define BYTE(name, field, label) \
    { name, kDefaultByte, offsetof(_CV_MFC_DEFAULTS, field), label, false }
#define PCI(name, field, label) \
    { name, kPciField, offsetof(_CV_MFC_PCI, field), label, false }
#define FEATURE(name, field, label) \
    { name, kFeatureByte, offsetof(_CV_MFC_FEATURES, field), label, false }
// Takes a bit number of the flag word where the macros above take a field name.
#define FLAG(name, bit, label, longOnly) \
    { name, kFlagBit, bit, label, longOnly }

// Names are matched exactly against the result of upperKey(), so they have to be written in
// capitals. The first match wins, which makes a second row with the same name unreachable. Bits 2
// and 3 of the flag word form one number, so the row after BREAKMIRRORRAIDSUPPORT goes on at bit
// 4. The two SMARTer flags, bits 14 and 15, are compared in short records too, unlike the other
// flag rows.
const VerifyKey kKeys[] = {
    SKIP("SASADDRESS"),
    SKIP("CONTROLLERTYPE"),
    SKIP("SUBOEM"),
    SKIP("SERIALNUMBER"),
    SKIP("REVISIONNUMBER"),
    SKIP("MFGDATE"),
    SKIP("REWORKDATE"),
    SKIP("BATTERYFRU"),
    {"OEM", kOemCode, 0, "OEM\n", false},
    PCI("SUBVENDORID", subVendorId, "subVendorId\n"),
    PCI("SUBDEVICEID", subDeviceId, "subDeviceId\n"),
    PCI("VENDORID", vendorId, "VendorId\n"),
    PCI("DEVICEID", deviceId, "DeviceId\n"),
    BYTE("PHYPOLARITY", phyPolarity, "phyPolarity\n"),
    BYTE("BACKGROUNDRATE", backgroundRate, "backGroundRate\n"),
    BYTE("STRIPESIZE", stripeSize, "stripeSize\n"),
    BYTE("FLUSHTIME", flushTime, "flushTime\n"),
    BYTE("WRITEBACK", writeBack, "writeBack\n"),
    BYTE("READAHEAD", readAhead, "readAhead\n"),
    BYTE("CACHEWHENBBUBAD", cacheWhenBBUBad, "cacheWhenBbuBad\n"),
    BYTE("CACHEDIO", cachedIo, "cachedIo\n"),
    BYTE("SMARTMODE", smartMode, "smartMode\n"),
    BYTE("ALARMDISABLE", alarmDisable, "alarmDisable\n"),
    BYTE("COERCION", coercion, "coercion\n"),
    BYTE("ZCRCONFIG", zcrConfig, "zcrConfig\n"),
    BYTE("DIRTYLEDSHOWSDRIVEACTIVITY", dirtyLedShowsDriveActivity, "dirtyLedShowsDriveActivity\n"),
    BYTE("BIOSCONTINUEONERROR", biosContinueOnError, "biosContinueOnError\n"),
    BYTE("SPINDOWNMODE", spindownMode, "spindownMode\n"),
    BYTE("ALLOWEDDEVICETYPES", allowedDeviceTypes, "allowedDeviceTypes\n"),
    BYTE("ALLOWMIXINENCLOSURE", allowMixInEnclosure, "allowMixInEnclosure\n"),
    BYTE("ALLOWMIXINLD", allowMixInLD, "allowMixInLD\n"),
    BYTE("ALLOWSSDMIXINLD", allowSSDMixInLD, "allowSSDMixInLD\n"),
    BYTE("ALLOWMIXSSDHDDINLD", allowMixSSDHDDInLD, "allowMixSSDHDDInLD\n"),
    BYTE("ALLOWSATAINCLUSTER", allowSataInCluster, "allowSataInCluster\n"),
    BYTE("MAXCHAINEDENCLOSURES", maxChainedEnclosures, "maxChainedEnclosures\n"),
    BYTE("DISABLECTRLR", disableCtrlR, "disableCtrlR\n"),
    BYTE("ENABLEBOOTPANE", enableBootpane, "enableBootpane\n"),
    BYTE("PHYPOLARITYSPLIT", phyPolaritySplit, "phyPolaritySplit\n"),
    BYTE("DIRECTPDMAPPING", directPdMapping, "directPdMapping\n"),
    BYTE("BIOSENUMERATELDS", biosEnumerateLds, "biosEnumerateLds\n"),
    BYTE("RESTOREHOTSPAREONINSERTION", restoreHotSpareOnInsertion, "restoreHotSpareOnInsertion\n"),
    BYTE("EXPOSEENCLOSUREDEVICES", exposeEnclosureDevices, "exposeEnclosureDevices\n"),
    BYTE("MAINTAINPDFAILHISTORY", maintainPdFailHistory, "maintainPdFailHistory\n"),
    BYTE("DISABLEPUNCTURING", disablePuncturing, "disablePuncturing\n"),
    BYTE("ZEROBASEDENCLENUMERATION", zeroBasedEnclEnumeration, "zeroBasedEnclEnumeration\n"),
    BYTE("DISABLEBOOTCLI", disableBootCLI, "disableBootCLI\n"),
    BYTE("QUADPORTCONNECTORMAP", quadPortConnectorMap, "quadPortConnectorMap\n"),
    BYTE("DRIVEACTIVITYLED", driveActivityLed, "driveActivityLed\n"),
    FEATURE("CLUSTERDISABLE", clusterDisable, "clusterDisable\n"),
    FEATURE("DISABLESAS", sasDisable, "disableSAS\n"),
    FEATURE("MAXDISKS", maxDisks, "maxDisks\n"),
    FEATURE("ENABLERAID6", raid6Enable, "enableRaid6\n"),
    FEATURE("DISABLEWIDECACHE", wideCacheDisable, "disableWideCache\n"),
    FEATURE("DISABLERAID5", raid5Disable, "disableRaid5\n"),
    BYTE("DISABLEAUTODETECTBACKPLANE", disableAutoDetectBackplane, "disableAutoDetectBackplane\n"),
    BYTE("USEFDEONLY", useFdeOnly, "useFdeOnly\n"),
    BYTE("ENABLELEDHEADERS", enableLedHeaders, "enableLedHeaders\n"),
    BYTE("DELAYPOST", delayPOST, "delayPOST\n"),
    BYTE("ENABLECRASHDUMP", enableCrashDump, "enableCrashDump\n"),
    BYTE("DISABLEONLINECTRLRESET", disableOnlineCtrlReset, "disableOnlineCtrlReset\n"),
    BYTE("ENABLELDBBM", enableLDBBM, "enableLDBBM\n"),
    BYTE("ALLOWUNCERTIFIEDHDDS", allowUnCertifiedHDDs, "allowUnCertifiedHDDs\n"),
    BYTE("TREATR1EASR10", treatR1EAsR10, "treatR1EAsR10\n"),
    BYTE("MAXLDSPERARRAY", maxLdsPerArray, "maxLdsPerArray\n"),
    FLAG("SSDSMARTERENABLED", 15, "SSDSMARTerEnabled\n", false),
    FLAG("SMARTERENABLED", 14, "SMARTerEnabled\n", false),
    BYTE("FAILPDONSMARTER", failPdOnSMARTer, "failPdOnSMARTer\n"),
    BYTE("NONREVERTIBLESPARES", nonRevertibleSpares, "nonRevertibleSpares\n"),
    BYTE("DISABLEPOWERSAVINGS", disablePowerSavings, "disablePowerSavings\n"),
    BYTE("SNAPVDSPACE", snapVDSpace, "snapVDSpace\n"),
    BYTE("AUTOSNAPVDSPACE", autoSnapVDSpace, "autoSnapVDSpace\n"),
    BYTE("VIEWSPACE", viewSpace, "viewSpace\n"),
    {"SPINDOWNTIME", kDefaultWord, offsetof(_CV_MFC_DEFAULTS, spinDownTime), "spinDownTime\n", false},
    BYTE("ENABLEJBOD", enableJBOD, "EnableJBOD\n"),
    BYTE("DETECTCMETIMER", detectCMETimer, "detectCMETimer\n"),
    FLAG("TTYLOGINFLASH", 0, "ttyLogInFlash\n", true),
    FLAG("AUTOENHANCEDIMPORT", 1, "autoEnhancedImport\n", true),
    {"BREAKMIRRORRAIDSUPPORT", kFlagBits2, 2, "breakMirrorRAIDSupport\n", true},
    FLAG("DISABLEJOINMIRROR", 4, "disableJoinMirror\n", true),
    FLAG("ENABLEPI", 5, "enablePI\n", true),
    FLAG("PREVENTPIIMPORT", 6, "preventPIImport\n", true),
    FLAG("ENABLESHIELDSTATE", 7, "enableShieldState\n", true),
    FLAG("ENABLEDRIVEWCEFORREBUILD", 8, "enableDriveWCEforRebuild\n", true),
    FLAG("ENABLEEMERGENCYSPARE", 9, "enableEmergencySpare\n", true),
    FLAG("USEGLOBALSPARESFOREMERGENCY", 10, "useGlobalSparesForEmergency\n", true),
    FLAG("USEUNCONFGOODFOREMERGENCY", 11, "useUnconfGoodForEmergency\n", true),
    FLAG("BLOCKSSDWRITECACHECHANGE", 12, "blockSSDWriteCacheChange\n", true),
    FLAG("DISABLEHII", 13, "disableHII\n", true),
};

#undef SKIP
#undef BYTE
#undef PCI
#undef FEATURE
#undef FLAG

// A linear search that returns a pointer into the static table, or null for an unknown name, which
// compare() turns into -1.
const VerifyKey* findKey(const std::string& upperKey) {
    for (const VerifyKey& k : kKeys) {
        if (upperKey == k.name) return &k;
    }
    return nullptr;
}

// Copies the bytes instead of casting the pointer, so the offset need not be aligned for a 16-bit
// read. The value is taken in the host's byte order.
std::uint16_t readU16(const void* block, std::size_t offset) {
    std::uint16_t v = 0;
    std::memcpy(&v, static_cast<const std::uint8_t*>(block) + offset, sizeof v);
    return v;
}

}  // namespace

// Gives the three blocks defined contents until process() reads the real ones over them.
AdpSetVerifyCp::AdpSetVerifyCp() {
    std::memset(&cvMfcDefaults_, 0, sizeof cvMfcDefaults_);
    std::memset(&cvMfcPci_, 0, sizeof cvMfcPci_);
    std::memset(&cvMfcFtres_, 0, sizeof cvMfcFtres_);
}

// The label is set only for a key that really gets compared. With results -1 and 2 it stays as the
// caller left it, so it may be printed only after result 1.
int AdpSetVerifyCp::compare(const std::string& upperKey, const std::string& value, int length,
                            const char** label) const {
    const VerifyKey* key = findKey(upperKey);
    // With a length of 64, ENABLEPI is treated like an unknown key; from 65 on it is compared.
    if (key == nullptr || (key->longRecordOnly && length <= 64)) return -1;
    if (key->source == kSkipped) return 2;
    *label = key->label;
    if (key->source == kOemCode) {
        OemManager oem;
        // Only the low byte of the code takes part, since the feature reply keeps the OEM in one
        // byte.
        return (oem.getOemCode(value.c_str()) & 0xFFu) != cvMfcFtres_.oem ? 1 : 0;
    }
    if (key->source == kPciField) {
        // PCI identity fields are 16 bits wide, so the parsed hexadecimal number is reduced to
        // that width before the comparison.
        return (atoh(value.c_str()) & 0xFFFFu) != readU16(&cvMfcPci_, key->where) ? 1 : 0;
    }
    // Decimal values are compared whole: a number outside the field's range
    // can never match it (it is not cut to the field's width first).
    std::int64_t number = 0;
    // Text that is not a decimal number counts as a difference, not as an invalid key, so the
    // setting's label is listed.
    if (!SettingsFileReader::readDecimal(value, &number)) return 1;
    std::int64_t setting = 0;
    switch (key->source) {
        case kDefaultByte:
            setting = reinterpret_cast<const std::uint8_t*>(&cvMfcDefaults_)[key->where];
            break;
        case kDefaultWord:
            setting = readU16(&cvMfcDefaults_, key->where);
            break;
        case kFeatureByte:
            setting = reinterpret_cast<const std::uint8_t*>(&cvMfcFtres_)[key->where];
            break;
        case kFlagBit:
            setting = (cvMfcDefaults_.flags >> key->where) & 1u;
            break;
        default:  // kFlagBits2
            // With flags 0x8 and bit 2, the shift gives 2 and the mask keeps 2: a file value of 2
            // matches and 1 differs.
            setting = (cvMfcDefaults_.flags >> key->where) & 3u;
            break;
    }
    return number != setting ? 1 : 0;
}

// Works through the file to its end, whatever single entries give. A key that stands in the file
// twice is judged once for each line. Keys reported as invalid do not make the result true. The
// caller keeps ownership of the file handle.
bool AdpSetVerifyCp::compareFile(FileHandle* file, int length) {
    SettingsFileReader reader(file, SettingsFileReader::kCompareStyle);
    std::string key;
    std::string value;
    bool differs = false;
    SettingsFileReader::Result r;
    while ((r = reader.next(&key, &value)) != SettingsFileReader::kEnd) {
        std::string upper = SettingsFileReader::upperKey(key);
        const char* label = nullptr;
        // The value of a too-long line is cut short, so it is not compared at all; the entry takes
        // the invalid-key path.
        int outcome = r == SettingsFileReader::kTooLong ? -1 : compare(upper, value, length, &label);
        if (outcome == 1) {
            PRINT_MESSAGE(0x1, label);
            differs = true;
        } else if (outcome == -1) {
            // A too-long line without a key is named by its place in the
            // file and its start, never by the whole line.
            if (r == SettingsFileReader::kTooLong && !reader.hasKey())
                PRINT_MESSAGE(0x31E07, reader.lineNumber(), SettingsFileReader::kMaxLineLength,
                              reader.lineStart().c_str());
            else
                PRINT_MESSAGE(0x31E01, upper.c_str());
            VXAPPLOG_FW_FAILURE(__FILE__, __LINE__, FwCmd::kCtrlSetMfcDefaults, 0);
        }
    }
    return differs;
}

// Opens and closes the file itself and lends the handle to compareFile(). Needs the three blocks
// to be filled already.
int AdpSetVerifyCp::readFile(AdpSetVerifyPo* po, int length) {
    // The local string keeps the characters behind c_str() alive for both the open and the failure
    // message.
    string fileName = po->getFileName();
    std::string why;
    FileHandle* file = SettingsFileReader::open(fileName.c_str(), &why);
    if (file == nullptr) {
        SettingsFileReader::reportNotOpened(po->getDisplayControllerId(), fileName.c_str(), why);
        return -1;
    }
    // Printed ahead of the comparison because compareFile() prints each difference as soon as it
    // finds it.
    PRINT_MESSAGE(0x1, "\nDifferences Found:\n");
    bool differs = compareFile(file, length);
    // Closed before the result is looked at, so both returns below leave no open handle.
    FileIO::getInstance()->fclose(file);
    if (!differs) {
        PRINT_MESSAGE(0x1, "None\n");
        return 0;
    }
    return -1;
}

// Reads the blocks one after the other and stops at the first failure, returning that firmware
// status unchanged. The file is opened only once all three are there, so no setting is compared
// with a block that was not read.
int AdpSetVerifyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, static_cast<unsigned short>(0x300));
    CpOpening opening(cpController, parsedObject);
    AdpSetVerifyPo* po = opening.parsedObject<AdpSetVerifyPo>("AdpSetVerifyPo *");
    if (po == nullptr) return -1;
    Controller* controller = opening.controller();
    const int displayId = opening.displayId();
    int status = fw::read<FwCmd::kCtrlGetOemInfo>(controller, cvMfcFtres_);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to read MFC feature data from adapter\n");
        return status;
    }
    status = fw::read<FwCmd::kCtrlGetMfcDefaults>(controller, cvMfcDefaults_);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to read MFC default data from adapter\n");
        return status;
    }
    // A record that reports no length is handled as the 64-byte form. Length 0 therefore becomes
    // 64, and the keys marked for longer records are reported as invalid; a reported length of 128
    // lets them through.
    int length = cvMfcDefaults_.length == 0 ? 64 : cvMfcDefaults_.length;
    status = fw::read<FwCmd::kCtrlMfcOp0100>(controller, cvMfcPci_);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to read PCI data from adapter\n");
        return status;
    }
    PRINT_MESSAGE(0x12, displayId);
    return readFile(po, length);
}
