/*
 * Changes the controller's stored defaults from a settings file by reading the record, editing it
 * in memory and writing it back whole. process() lets only the offered OEM and form through to
 * programSettings(), which fetches the record and the controller's limits before applyFile() feeds
 * each entry to applySetting(). Edits touch only the member copy until the single write at the
 * end, so a refused value leaves the controller as it was. An unknown key is reported and passed
 * over, and the other keys are still written.
 */
#include "AdpSettingsQrvCp.h"

#include <cstddef>
#include <cstring>

#include "Adapter.h"
#include "AdpSettingsPo.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "DcmdTdxDpParams.h"
#include "FileIO.h"
#include "FwCommands.h"
#include "SettingsFileReader.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {

// The one OEM code for which process() goes on; others get message 0x31E05.
const unsigned char kSettingsOem = 8;

// How a key's value is read and where it goes.
enum Kind {
    kByte,        // a one-byte field; value within [min, max]
    kFlagBit,     // one bit of the flag word (only in records longer than 64 bytes unless noted)
    kFlagBits2,   // the two-bit field of the flag word: any one-byte number, low two bits kept
    kHexIgnored,  // read as a hexadecimal number and ignored
    kOem,         // printed back, nothing stored
    kSasAddress,
    kStripeSize,  // within the controller's stripe-size options
    kBiosContinue,
    kZcrConfig,
    kSpinDownTime,
};

// One row per accepted key. Only kByte, kFlagBits2 and kSpinDownTime take their limits from min
// and max. The other kinds have theirs in applySetting(), so editing the numbers in such a row,
// BIOSCONTINUEONERROR for example, changes nothing.
struct KeyRule {
    const char* name;
    Kind kind;
    std::size_t offset;  // byte offset for kByte; bit number for flag kinds
    int min;
    int max;
    bool longRecordOnly;  // only when the record reports more than 64 bytes
};

// The field must be one byte wide and hi at most 255, because applySetting() stores exactly one
// byte at the offset.
#define BYTE_KEY(name, field, lo, hi) \
    { name, kByte, offsetof(_CV_MFC_DEFAULTS, field), lo, hi, false }
// The 0 and 1 only fill the limit columns; applySetting() checks flag values against its own 0 to
// 1.
#define FLAG_KEY(name, bit, longOnly) \
    { name, kFlagBit, bit, 0, 1, longOnly }

// "Any number" keys take every value a byte can hold.
const KeyRule kRules[] = {
    {"SASADDRESS", kSasAddress, 0, 0, 0, false},
    BYTE_KEY("PHYPOLARITY", phyPolarity, 0, 255),
    {"OEM", kOem, 0, 0, 0, false},
    BYTE_KEY("BACKGROUNDRATE", backgroundRate, 0, 100),
    {"STRIPESIZE", kStripeSize, offsetof(_CV_MFC_DEFAULTS, stripeSize), 0, 0, false},
    BYTE_KEY("FLUSHTIME", flushTime, 0, 255),
    BYTE_KEY("WRITEBACK", writeBack, 0, 2),
    BYTE_KEY("READAHEAD", readAhead, 0, 2),
    BYTE_KEY("CACHEWHENBBUBAD", cacheWhenBBUBad, 0, 1),
    BYTE_KEY("CACHEDIO", cachedIo, 0, 255),
    BYTE_KEY("SMARTMODE", smartMode, 0, 2),
    BYTE_KEY("ALARMDISABLE", alarmDisable, 0, 1),
    BYTE_KEY("COERCION", coercion, 0, 2),
    {"ZCRCONFIG", kZcrConfig, offsetof(_CV_MFC_DEFAULTS, zcrConfig), 0, 0, false},
    BYTE_KEY("DIRTYLEDSHOWSDRIVEACTIVITY", dirtyLedShowsDriveActivity, 0, 1),
    {"BIOSCONTINUEONERROR", kBiosContinue, offsetof(_CV_MFC_DEFAULTS, biosContinueOnError), 0, 3, false},
    BYTE_KEY("SPINDOWNMODE", spindownMode, 0, 3),
    BYTE_KEY("ALLOWEDDEVICETYPES", allowedDeviceTypes, 0, 255),
    BYTE_KEY("ALLOWMIXINENCLOSURE", allowMixInEnclosure, 0, 255),
    BYTE_KEY("ALLOWMIXINLD", allowMixInLD, 0, 255),
    BYTE_KEY("ALLOWSSDMIXINLD", allowSSDMixInLD, 0, 255),
    BYTE_KEY("ALLOWMIXSSDHDDINLD", allowMixSSDHDDInLD, 0, 255),
    BYTE_KEY("ALLOWSATAINCLUSTER", allowSataInCluster, 0, 255),
    BYTE_KEY("MAXCHAINEDENCLOSURES", maxChainedEnclosures, 0, 255),
    BYTE_KEY("DISABLECTRLR", disableCtrlR, 0, 1),
    BYTE_KEY("ENABLEBOOTPANE", enableBootpane, 0, 1),
    BYTE_KEY("PHYPOLARITYSPLIT", phyPolaritySplit, 0, 255),
    BYTE_KEY("DIRECTPDMAPPING", directPdMapping, 0, 1),
    BYTE_KEY("BIOSENUMERATELDS", biosEnumerateLds, 0, 255),
    BYTE_KEY("RESTOREHOTSPAREONINSERTION", restoreHotSpareOnInsertion, 0, 255),
    BYTE_KEY("EXPOSEENCLOSUREDEVICES", exposeEnclosureDevices, 0, 1),
    BYTE_KEY("MAINTAINPDFAILHISTORY", maintainPdFailHistory, 0, 1),
    BYTE_KEY("DISABLEPUNCTURING", disablePuncturing, 0, 1),
    BYTE_KEY("ZEROBASEDENCLENUMERATION", zeroBasedEnclEnumeration, 0, 1),
    BYTE_KEY("DISABLEBOOTCLI", disableBootCLI, 0, 1),
    BYTE_KEY("QUADPORTCONNECTORMAP", quadPortConnectorMap, 0, 255),
    BYTE_KEY("DRIVEACTIVITYLED", driveActivityLed, 0, 1),
    BYTE_KEY("DISABLEAUTODETECTBACKPLANE", disableAutoDetectBackplane, 0, 3),
    BYTE_KEY("USEFDEONLY", useFdeOnly, 0, 3),
    BYTE_KEY("ENABLELEDHEADERS", enableLedHeaders, 0, 1),
    BYTE_KEY("DELAYPOST", delayPOST, 0, 7),
    {"SUBVENDORID", kHexIgnored, 0, 0, 0, false},
    {"SUBDEVICEID", kHexIgnored, 0, 0, 0, false},
    BYTE_KEY("ENABLECRASHDUMP", enableCrashDump, 0, 1),
    BYTE_KEY("DISABLEONLINECTRLRESET", disableOnlineCtrlReset, 0, 1),
    BYTE_KEY("ENABLELDBBM", enableLDBBM, 0, 1),
    BYTE_KEY("ALLOWUNCERTIFIEDHDDS", allowUnCertifiedHDDs, 0, 1),
    {"SUBOEM", kHexIgnored, 0, 0, 0, false},
    BYTE_KEY("TREATR1EASR10", treatR1EAsR10, 0, 1),
    BYTE_KEY("MAXLDSPERARRAY", maxLdsPerArray, 0, 1),
    FLAG_KEY("SSDSMARTERENABLED", _CV_MFC_DEFAULTS::SSDSMARTerEnabled, false),
    FLAG_KEY("SMARTERENABLED", _CV_MFC_DEFAULTS::SMARTerEnabled, false),
    BYTE_KEY("FAILPDONSMARTER", failPdOnSMARTer, 0, 1),
    BYTE_KEY("NONREVERTIBLESPARES", nonRevertibleSpares, 0, 1),
    BYTE_KEY("ENABLEJBOD", enableJBOD, 0, 1),
    BYTE_KEY("DISABLEPOWERSAVINGS", disablePowerSavings, 0, 255),
    {"SPINDOWNTIME", kSpinDownTime, offsetof(_CV_MFC_DEFAULTS, spinDownTime), 30, 65535, false},
    BYTE_KEY("SNAPVDSPACE", snapVDSpace, 0, 255),
    BYTE_KEY("AUTOSNAPVDSPACE", autoSnapVDSpace, 0, 255),
    BYTE_KEY("VIEWSPACE", viewSpace, 0, 255),
    BYTE_KEY("DETECTCMETIMER", detectCMETimer, 0, 255),
    FLAG_KEY("TTYLOGINFLASH", _CV_MFC_DEFAULTS::ttyLogInFlash, true),
    FLAG_KEY("AUTOENHANCEDIMPORT", _CV_MFC_DEFAULTS::autoEnhancedImport, true),
    {"BREAKMIRRORRAIDSUPPORT", kFlagBits2, _CV_MFC_DEFAULTS::breakMirrorRAIDSupport, 0, 255, true},
    FLAG_KEY("DISABLEJOINMIRROR", _CV_MFC_DEFAULTS::disableJoinMirror, true),
    FLAG_KEY("ENABLEPI", _CV_MFC_DEFAULTS::enablePI, true),
    FLAG_KEY("PREVENTPIIMPORT", _CV_MFC_DEFAULTS::preventPIImport, true),
    FLAG_KEY("ENABLESHIELDSTATE", _CV_MFC_DEFAULTS::enableShieldState, true),
    FLAG_KEY("ENABLEDRIVEWCEFORREBUILD", _CV_MFC_DEFAULTS::enableDriveWCEforRebuild, true),
    FLAG_KEY("ENABLEEMERGENCYSPARE", _CV_MFC_DEFAULTS::enableEmergencySpare, true),
    FLAG_KEY("USEGLOBALSPARESFOREMERGENCY", _CV_MFC_DEFAULTS::useGlobalSparesForEmergency, true),
    FLAG_KEY("USEUNCONFGOODFOREMERGENCY", _CV_MFC_DEFAULTS::useUnconfGoodForEmergency, true),
    FLAG_KEY("BLOCKSSDWRITECACHECHANGE", _CV_MFC_DEFAULTS::blockSSDWriteCacheChange, true),
    FLAG_KEY("DISABLEHII", _CV_MFC_DEFAULTS::disableHII, true),
};

#undef BYTE_KEY
#undef FLAG_KEY

// Names have to match exactly, capitals included. Null means the key is unknown, which
// applySetting() reports as outcome 1.
const KeyRule* findRule(const std::string& upperKey) {
    for (const KeyRule& rule : kRules) {
        if (upperKey == rule.name) return &rule;
    }
    return nullptr;
}

// Both ends belong to the range. The comparison is done in 64 bits, before any narrowing, so 256
// for a byte field is refused instead of being stored as 0.
bool inRange(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

// The logged file and line are those of this helper, not of its caller, so the text alone has to
// tell where the entry came from.
void logEntry(const char* text) { VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, string(text)); }

}  // namespace

AdpSettingsQrvCp::AdpSettingsQrvCp() { std::memset(&mfcDefaults_, 0, sizeof mfcDefaults_); }

// Returns 0 when the entry is accepted, 1 when the key does not exist for this record, and 2 when
// the value is refused. The first switch settles the kinds whose value is not a decimal number;
// the rest share one decimal read and are checked in the second. Each check comes before the
// store, so a refused value leaves the record untouched.
int AdpSettingsQrvCp::applySetting(const std::string& key, const std::string& value, _CV_MFC_DEFAULTS* record,
                                   unsigned recordLength, const _CV_CTRL_INFO& ctrlInfo) {
    const KeyRule* rule = findRule(key);
    if (rule == nullptr) return 1;
    // A key beyond a short record counts as unknown, which lets the run go on; refusing its value
    // would stop it.
    if (rule->longRecordOnly && recordLength <= 64) return 1;

    // The byte view lets a table offset choose the field, so all kByte keys share one store.
    unsigned char* bytes = reinterpret_cast<unsigned char*>(record);
    std::int64_t number = 0;
    switch (rule->kind) {
        case kOem:
            PRINT_MESSAGE(0x1, vxFormat("OEM =%s\n", value.c_str()).c_str());
            return 0;
        // Accepted without looking at the value, so these keys neither change the record nor stop
        // the run.
        case kHexIgnored:
            return 0;
        case kSasAddress: {
            std::uint64_t address = 0;
            if (!SettingsFileReader::parseSasAddress(value, &address)) return 2;
            // The lowest byte goes first: 0x5000000000000001 puts 0x01 into sasAddr[0] and 0x50
            // into sasAddr[7].
            for (int i = 0; i < 8; ++i) record->sasAddr[i] = static_cast<std::uint8_t>(address >> (8 * i));
            return 0;
        }
        default:
            break;
    }
    // The number stays 64 bits wide until its own case has checked the range.
    if (!SettingsFileReader::readDecimal(value, &number)) return 2;

    switch (rule->kind) {
        case kByte:
            // For BACKGROUNDRATE, whose limits are 0 and 100, a value of 100 is stored and 101 is
            // refused.
            if (!inRange(number, rule->min, rule->max)) return 2;
            bytes[rule->offset] = static_cast<unsigned char>(number);
            return 0;
        case kStripeSize:
            // These limits come from the controller itself, which is why its information has to be
            // read before the file is applied.
            if (!inRange(number, ctrlInfo.stripeSizeOptionsMin, ctrlInfo.stripeSizeOptionsMax)) return 2;
            record->stripeSize = static_cast<std::uint8_t>(number);
            return 0;
        case kBiosContinue: {
            bool headless = (ctrlInfo.adapterOperations2 >> 18) & 1u;
            // Bit 18 of the operations word widens the range: a value of 2 is refused when it is
            // clear and stored when it is set.
            if (!inRange(number, 0, headless ? 3 : 1)) return 2;
            record->biosContinueOnError = static_cast<std::uint8_t>(number);
            return 0;
        }
        case kZcrConfig:
            // Two separate ranges are valid, so min and max cannot express them: 1 and 16 pass,
            // while 2 to 15 and 32 are refused.
            if (!(number == 0 || number == 1 || inRange(number, 16, 31))) return 2;
            record->zcrConfig = static_cast<std::uint8_t>(number);
            return 0;
        case kSpinDownTime:
            if (number == 0) return 0;  // 0 leaves the time as it is
            // Zero has already returned, so 1 to 29 are refused and 30 is the smallest time
            // stored. The upper limit, 65535, is the largest value the 16-bit store can hold.
            if (!inRange(number, rule->min, rule->max)) return 2;
            record->spinDownTime = static_cast<std::uint16_t>(number);
            return 0;
        case kFlagBit: {
            if (!inRange(number, 0, 1)) return 2;
            std::uint32_t bit = 1u << rule->offset;
            // Only the named bit changes. With bit number 5 the mask is 0x20, so flags 0x21 and
            // value 0 give 0x01.
            record->flags = number ? (record->flags | bit) : (record->flags & ~bit);
            return 0;
        }
        case kFlagBits2: {
            if (!inRange(number, rule->min, rule->max)) return 2;
            std::uint32_t mask = 3u << rule->offset;
            // Clearing both bits first keeps an old value from mixing with the new one. At bit 2
            // the mask is 0xC: flags 0x1F and number 6 keep 0x13, add (6 & 3) << 2 = 0x8, and give
            // 0x1B.
            record->flags = (record->flags & ~mask) | ((static_cast<std::uint32_t>(number) & 3u) << rule->offset);
            return 0;
        }
        // Not reached by the kinds in the table; a kind added without a case of its own is refused
        // here.
        default:
            return 2;
    }
}

// Returns 0 at the end of the file or 3 at the first refused value. Entries before the refusal
// have already changed the record by then, so after a 3 the caller must not write it. When a key
// is repeated, each line acts on the result of the earlier ones.
int AdpSettingsQrvCp::applyFile(FileHandle* file, _CV_MFC_DEFAULTS* record, unsigned recordLength,
                                const _CV_CTRL_INFO& ctrlInfo, Refusal* refusal) {
    SettingsFileReader reader(file);
    std::string key;
    std::string value;
    SettingsFileReader::Result r;
    while ((r = reader.next(&key, &value)) != SettingsFileReader::kEnd) {
        std::string upper = SettingsFileReader::upperKey(key);
        // A line too long to be read whole carries a value cut short: it
        // stops the read as any invalid value does, and nothing is written.
        int outcome =
            r == SettingsFileReader::kTooLong ? 2 : applySetting(upper, value, record, recordLength, ctrlInfo);
        // Only reported; the loop continues with the next entry.
        if (outcome == 1) {
            PRINT_MESSAGE(0x31E01, upper.c_str());
            logEntry("AdpSettings: invalid key");
        } else if (outcome == 2) {
            *refusal = Refusal();
            // A too-long line without a key is named by its place in the
            // file and its start, never by the whole line.
            if (r == SettingsFileReader::kTooLong && !reader.hasKey()) {
                refusal->line = reader.lineNumber();
                refusal->lineStart = reader.lineStart();
            } else {
                // A filled key is what tells reportRefusal() to name the key and not the line.
                refusal->key = upper;
            }
            return 3;
        }
    }
    return 0;
}

// An empty key means the refused line had none, so the line number and the start of the line are
// printed instead.
void AdpSettingsQrvCp::reportRefusal(const Refusal& refusal) {
    if (refusal.key.empty())
        PRINT_MESSAGE(0x31E04, refusal.line, SettingsFileReader::kMaxLineLength, refusal.lineStart.c_str());
    else
        PRINT_MESSAGE(0x31E02, refusal.key.c_str());
}

// The order matters: the record supplies the values to keep, the controller information supplies
// the limits, and only then can the file be applied. A failure in any of these steps returns
// before the write.
int AdpSettingsQrvCp::programSettings(CpController* cpController, AdpSettingsPo* po) {
    Controller* controller = cpController->getController();
    if (controller == nullptr) return -1;

    // Cleared on each run so that the length check below cannot pass on bytes left from an earlier
    // one.
    std::memset(&mfcDefaults_, 0, sizeof mfcDefaults_);
    DcmdTdxDpParams getDefaults(FwCmd::kCtrlGetMfcDefaults, 0, 0, 0, reinterpret_cast<std::uint8_t*>(&mfcDefaults_),
                                sizeof mfcDefaults_);
    int status = controller->execute(&getDefaults);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to get current setting on the adapter\n");
        VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
                 string(vxFormat("AdpSettings: reading the defaults failed with status %d", status).c_str()));
        return status;
    }
    // The record is written back whole: one that came back short would
    // zero every field past the cut.
    if (!mfcDefaults_.reportsItsLength()) {
        PRINT_MESSAGE(0x1, "\nFailed to get current setting on the adapter\n");
        VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
                 string("AdpSettings: the defaults came back without their length"));
        return -1;
    }
    // Taken before the file is applied; it decides whether the keys for long records are accepted.
    unsigned recordLength = mfcDefaults_.length;

    _CV_CTRL_INFO ctrlInfo;
    std::memset(&ctrlInfo, 0, sizeof ctrlInfo);
    DcmdTdxDpParams getInfo(FwCmd::kCtrlGetInfo, 0, 0, 0, reinterpret_cast<std::uint8_t*>(&ctrlInfo), sizeof ctrlInfo);
    status = controller->execute(&getInfo);
    if (status != 0) {
        VXAPPLOG(
            __FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
            string(vxFormat("AdpSettings: reading the controller information failed with status %d", status).c_str()));
        return status;
    }

    string fileName = po->getFileName();
    std::string why;
    // Opened after both firmware reads, so the early returns above have no handle to close.
    FileHandle* file = SettingsFileReader::open(fileName.c_str(), &why);
    if (file == nullptr) {
        SettingsFileReader::reportNotOpened(po->getDisplayControllerId(), fileName.c_str(), why);
        return -1;
    }
    Refusal refusal;
    int result = applyFile(file, &mfcDefaults_, recordLength, ctrlInfo, &refusal);
    // Closed before the result is examined, which covers the refusal and the write path alike.
    FileIO::getInstance()->fclose(file);
    if (result == 3) {
        reportRefusal(refusal);
        return 3;
    }

    // The full structure is sent, not just recordLength bytes, so settings the file does not name
    // go back with the values read above.
    DcmdTdxDpParams setDefaults(FwCmd::kCtrlSetMfcDefaults, 0, 0, 0, reinterpret_cast<std::uint8_t*>(&mfcDefaults_),
                                sizeof mfcDefaults_);
    status = controller->execute(&setDefaults);
    if (status != 0) {
        // No key is at fault when the write itself fails.
        PRINT_MESSAGE(0x31E02, "");
        VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
                 string(vxFormat("AdpSettings: writing the defaults failed with status %d", status).c_str()));
        return status;
    }
    return 0;
}

// Goes through its checks from the parsed command to the adapter, the OEM and the form, each
// ending with -1, before any setting is read or written.
int AdpSettingsQrvCp::process(CpController* cpController, ParsedObject* parsedObject) {
    VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, string("AdpSettings"));
    CpOpening opening(cpController, parsedObject);
    const unsigned displayId = static_cast<unsigned>(opening.displayId());
    AdpSettingsPo* po = opening.parsedObject<AdpSettingsPo>("AdpSettingsPo *");
    if (po == nullptr) return -1;
    // The dispatcher has just refreshed the configuration snapshot (under
    // the controller's host lock, as this command changes the controller);
    // only the adapter object is needed here.
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    Adapter* adapter = opening.getAdapter();
    int oem = 0;
    if (adapter->getOem(&oem) != 0) {
        // The controller could not say which OEM it is: a failure, not a refusal.
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    if (oem != kSettingsOem) {
        PRINT_MESSAGE(0x31E05, displayId);
        return -1;
    }
    // Zero is the -Read form, which reads the settings file and programs the controller from it.
    if (po->getReadWrite() != 0) {
        PRINT_MESSAGE(0x31E06, displayId);
        return -1;
    }
    return programSettings(cpController, po);
}
