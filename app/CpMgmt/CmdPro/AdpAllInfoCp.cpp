#include "AdpAllInfoCp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AdpAllInfoParsedObject.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCommands.h"
#include "PageWriter.h"
#include "ParsedObject.h"
#include "StrFunc.h"
#include "TdxDcmd.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_MFC_FEATURES.h"

static CpRegistration<AdpAllInfoCp> gAdpAllInfoCpReg;

namespace {

const char* const kOperation = "AdpAll information";

using BitLine = PageWriter::BitLine;
using Page = PageWriter;

// Ports and their addresses, "Port  :  Address" and one line per port.
void portLine(unsigned port, std::uint64_t address) {
    PRINT_MESSAGE(0x3, static_cast<int>(port));
    Page::out("       ");
    PRINT_MESSAGE(0x6, static_cast<unsigned long long>(address));
    Page::newline();
}

const char* hostInterfaceText(std::uint8_t bits) {
    static const char* const kNames[] = {"PCIX", "PCIE", "iSCSI", "SAS-3G"};
    for (unsigned i = 0; i < 4; ++i) {
        if (Page::bit(bits, i)) return kNames[i];
    }
    return "UNKNOWN";
}

const char* deviceInterfaceText(std::uint8_t bits) {
    static const struct {
        unsigned bit;
        const char* name;
    } kOrder[] = {{0, "SPI"}, {2, "SATA-1-5G"}, {3, "SATA-3G"}, {1, "SAS-3G"}, {4, "SAS-6G"}, {5, "SAS-12G"}};
    for (const auto& o : kOrder) {
        if (Page::bit(bits, o.bit)) return o.name;
    }
    return "UNKNOWN";
}

const char* backplaneText(std::uint8_t value) {
    switch (value) {
        case 1:
            return "i2c SEP";
        case 2:
            return "SGPIO";
        case 3:
            return "None";
        default:
            return "SGPIO/i2c SEP";
    }
}

std::string stripText(std::uint8_t code) {
    if (code == 0) return "512Bytes";
    // 2^(code - 1) KB; codes beyond the width of the size are not strip sizes.
    unsigned long long kb = code <= 64 ? 1ull << (code - 1) : 0;
    char buffer[32];
    ConvertSizetoUnits(kb, buffer);
    return buffer;
}

std::string raidText(std::uint32_t levels) {
    static const struct {
        unsigned bit;
        bool whenClear;
        const char* first;
        const char* appended;
    } kRows[] = {
        {0, false, "RAID0", "RAID0"},
        {1, false, "RAID1", ", RAID1"},
        {2, false, "RAID5", ", RAID5"},
        {3, false, "RAID1E", ", RAID1E"},
        {4, false, "RAID6", ", RAID6"},
        {9, true, "RAID00", ", RAID00"},
        {5, false, "RAID10", ", RAID10"},
        {6, false, "RAID50", ", RAID50"},
        {7, false, "RAID60", ", RAID60"},
        {10, false, "PRL 11", ", PRL 11"},
        {11, false, "PRL 11 with spanning", ", PRL 11 with spanning"},
        {8, false, "SRL 3 supported", ", SRL 3 supported"},
        {10, false, "RLQ0 DDF layout with no span supported", ", PRL11-RLQ0 DDF layout with no span"},
        {11, false, "RLQ0 DDF layout with span supported", ", PRL11-RLQ0 DDF layout with span"},
    };
    std::string t;
    for (const auto& r : kRows) {
        if (Page::bit(levels, r.bit) == r.whenClear) continue;
        t += t.empty() ? r.first : r.appended;
    }
    return t.empty() ? "NONE" : t;
}

std::string drivesText(std::uint32_t mix) {
    std::string t;
    if (Page::bit(mix, 0)) t = "SAS";
    if (Page::bit(mix, 1)) t += t.empty() ? "SATA" : ", SATA";
    return t.empty() ? "NONE" : t;
}

std::string mixingText(std::uint32_t mix) {
    static const struct {
        unsigned bit;
        const char* text;
    } kRows[] = {
        {2, "\nMix in Enclosure Allowed"},
        {3, "\nMix of SAS/SATA of HDD type in VD Allowed"},
        {5, "\nMix of SAS/SATA of SSD type in VD Allowed"},
        {6, "\nMix of SSD/HDD in VD Allowed"},
        {4, "\nSATA in Cluster Allowed"},
    };
    std::string t;
    for (const auto& r : kRows) {
        if (Page::bit(mix, r.bit)) t += r.text;
    }
    return t.empty() ? "NONE" : t;
}

const char* powerSavePolicyText(std::uint8_t policy, bool maxWithCache) {
    switch (policy) {
        case 1:
        case 5:
            return "Automatic";
        case 2:
            return "Maximum with caching";
        case 6:
            return maxWithCache ? "Maximum without caching" : "Maximum";
        case 255:
            return "None";
        default:
            return "Controller Defined";
    }
}

const char* biosErrorText(std::uint8_t value) {
    static const char* const kTexts[] = {"Stop On Errors", "Pause on Errors", "Ignore Errors", "Safe Mode on Errors"};
    return value < 4 ? kTexts[value] : "";
}

// The image code of a firmware component and the line it prints; "APP" is
// matched on its 3 characters, the others on 4.
struct ImageLine {
    const char* code;
    const char* label;
};

const ImageLine kImageLines[] = {
    {"APP", "FW Version         : %s\n"},   {"BIOS", "BIOS Version       : %s\n"},
    {"CTLR", "Ctrl-R Version     : %s\n"},  {"CTLM", "Ctrl-M Version     : %s\n"},
    {"BTBL", "Boot Block Version : %s\n"},  {"KFX1", "KFX Version        : %s\n"},
    {"BCON", "Bootpane Version    : %s\n"}, {"PCLI", "Preboot CLI Version: %s\n"},
    {"NVDT", "NVDATA Version     : %s\n"},  {"BOOT", "BOOT Version       : %s\n"},
};

void imageLine(const _CV_FLASH_COMP_INFO& image) {
    for (const ImageLine& l : kImageLines) {
        std::size_t n = std::strcmp(l.code, "APP") == 0 ? 3 : 4;
        if (std::strncmp(image.name, l.code, n) == 0) {
            Page::out(vxFormat(l.label, Page::text(image.version, sizeof image.version).c_str()));
            return;
        }
    }
}

unsigned mfcDay(std::uint16_t date) { return date & 0x1Fu; }
unsigned mfcMonth(std::uint16_t date) { return (date >> 5) & 0x0Fu; }
unsigned mfcYear(std::uint16_t date) { return (date >> 9) & 0x7Fu; }

}  // namespace

AdpAllInfoCp::AdpAllInfoCp() : clusterDisable_(0), disableSAS_(0), cvMfg2Ret(0), delaySOD_(kDefaultDelaySOD) {
    std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
    std::memset(&cvMfcDef_, 0, sizeof cvMfcDef_);
    std::memset(&cvCtrlTime_, 0, sizeof cvCtrlTime_);
    std::memset(&cvMfcMfg_, 0, sizeof cvMfcMfg_);
    std::memset(&cvMfcMfg2_, 0, sizeof cvMfcMfg2_);
    std::memset(&cvenvdata_, 0, sizeof cvenvdata_);
    std::memset(&cvBiosData_, 0, sizeof cvBiosData_);
}

void AdpAllInfoCp::setBlocks(const _CV_CTRL_INFO& ctrlInfo, const _CV_MFC_DEFAULTS& mfcDefaults,
                             const _CV_BIOS_DATA& biosData) {
    cvCtrlInfo_ = ctrlInfo;
    cvMfcDef_ = mfcDefaults;
    cvBiosData_ = biosData;
}

int AdpAllInfoCp::findDelaySOD(const _CV_ENV_DATA& env) {
    const char* p = env.data;
    const char* end = env.data + sizeof env.data;
    while (p < end && *p != '\0') {
        const char* nul = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(end - p)));
        std::string t(p, nul != nullptr ? nul : end);
        if (t.find("delaySOD") != std::string::npos) {
            std::size_t eq = t.find('=');
            return eq == std::string::npos ? 0 : std::atoi(t.c_str() + eq + 1);
        }
        if (nul == nullptr) break;
        p = nul + 1;
    }
    return kDefaultDelaySOD;
}

int AdpAllInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, static_cast<unsigned short>(0x300));
    CpOpening opening(cpController, parsedObject);
    if (opening.parsedObject<AdpAllInfoParsedObject>("AdpAllInfoParsedObject *") == nullptr) return -1;
    Controller* controller = opening.controller();
    const int displayId = opening.displayId();

    if (TdxDcmd::send(controller, FwCmd::kCtrlGetMfcMfg, 0, 0, 0, &cvMfcMfg_, 0) != 0) {
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        std::memset(&cvMfcMfg_, 0, sizeof cvMfcMfg_);
    }
    // The environment texts are optional: a failed read keeps the defaults.
    TdxDcmd::send(controller, FwCmd::kCtrlGetEnvData, 0, 0, 0, &cvenvdata_, 0);
    delaySOD_ = findDelaySOD(cvenvdata_);

    _CV_MFC_FEATURES features;
    std::memset(&features, 0, sizeof features);
    if (TdxDcmd::sendPrivate(controller, FwCmd::kCtrlGetOemInfo, 0, 0, 0, &features, 0) == 0) {
        clusterDisable_ = features.clusterDisable;
        disableSAS_ = features.sasDisable;
    } else {
        clusterDisable_ = 1;
        disableSAS_ = 0;
    }

    int status = TdxDcmd::send(controller, FwCmd::kCtrlGetMfcDefaults, 0, 0, 0, &cvMfcDef_, 0);
    if (status != 0) {
        std::memset(&cvMfcDef_, 0, sizeof cvMfcDef_);
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        return status;
    }
    int mfcLength = cvMfcDef_.length == 0 ? 64 : cvMfcDef_.length;

    status = TdxDcmd::send(controller, FwCmd::kCtrlGetBios, 0, 0, 0, &cvBiosData_, 0);
    if (status != 0) return status;

    status = TdxDcmd::send(controller, FwCmd::kCtrlGetInfo, 0, 0, 0, &cvCtrlInfo_, 0);
    if (status != 0) {
        std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        return status;
    }

    int result = TdxDcmd::send(controller, FwCmd::kCtrlGetTime, 0, 0, 0, &cvCtrlTime_, 0);
    cvMfg2Ret = TdxDcmd::send(controller, FwCmd::kCtrlGetMfcMfg2, 0, 0, 0, &cvMfcMfg2_, 0);
    if (cvMfg2Ret == 0) result = 0;

    print(parsedObject->getDisplayControllerId(), mfcLength);
    return result;
}

void AdpAllInfoCp::print(unsigned char adapterNumber, int mfcLength) {
    const _CV_CTRL_INFO& ci = cvCtrlInfo_;
    const _CV_CTRL_PROP& prop = ci.properties;
    const std::uint32_t onOff = prop.OnOffProperties;
    const _CV_MFC_DEFAULTS& mfc = cvMfcDef_;

    PRINT_MESSAGE(0x12, adapterNumber);
    PRINT_MESSAGE(0xB);

    Page::heading(0x31100);
    PRINT_MESSAGE(0x31101, Page::text(ci.productName, sizeof ci.productName).c_str(),
                  Page::text(cvMfcMfg_.sn, sizeof cvMfcMfg_.sn).c_str());
    PRINT_MESSAGE(0x31102, Page::text(ci.packageVersion, sizeof ci.packageVersion).c_str());
    Page::newline();

    Page::heading(0x36023);
    PRINT_MESSAGE(0x36021, mfcMonth(cvMfcMfg_.mfgDate), mfcDay(cvMfcMfg_.mfgDate), mfcYear(cvMfcMfg_.mfgDate));
    PRINT_MESSAGE(0x36022, mfcMonth(cvMfcMfg_.reworkDate), mfcDay(cvMfcMfg_.reworkDate), mfcYear(cvMfcMfg_.reworkDate));
    PRINT_MESSAGE(0x36020, Page::text(cvMfcMfg_.rev, sizeof cvMfcMfg_.rev).c_str());
    if (cvMfg2Ret == 0 && cvMfcMfg2_.batteryFRU[0] != '\0') {
        PRINT_MESSAGE(0x36024, Page::text(cvMfcMfg2_.batteryFRU, sizeof cvMfcMfg2_.batteryFRU).c_str());
    } else {
        PRINT_MESSAGE(0x36024, "N/A");
    }
    Page::newline();

    Page::heading("Image Versions in Flash:\n");
    const std::uint32_t imageCount = ci.imageComponentCount < 8 ? ci.imageComponentCount : 8;
    for (std::uint32_t i = 0; i < imageCount; ++i) imageLine(ci.imageComponent[i]);

    Page::newline();
    Page::heading("Pending Images in Flash\n");
    if (ci.pendingImageComponentCount == 0) {
        Page::out("None\n");
    } else {
        const std::uint32_t pending = ci.pendingImageComponentCount < 8 ? ci.pendingImageComponentCount : 8;
        for (std::uint32_t i = 0; i < pending; ++i) {
            Page::out(Page::text(ci.pendingImageComponent[i].name, sizeof ci.pendingImageComponent[i].name));
        }
    }

    Page::newline();
    Page::heading(0x31103);
    PRINT_MESSAGE(0x31104, ci.ctrlId, ci.vendorId, ci.devId, ci.subVendorId, ci.subDevId);
    PRINT_MESSAGE(0x31107, hostInterfaceText(ci.hostInterface));
    if (ci.chipRevision[0] != 0) {
        Page::out("ChipRevision    : ");
        PRINT_MESSAGE(0x37203, ci.chipRevision[0]);
        PRINT_MESSAGE(0x37203, ci.chipRevision[1]);
        Page::newline();
        Page::newline();
    }

    Page::number("Link Speed \t     : ", ci.pciLinkSpeed);
    Page::number("Number of Frontend Port: ", ci.hostPortCount);
    if (ci.hostPortCount > 0) {
        Page::out("Port  :  Address\n");
        const unsigned ports = ci.hostPortCount < 8 ? ci.hostPortCount : 8;
        for (unsigned i = 0; i < ports; ++i) portLine(i, ci.hostPortAddr[i]);
    }
    PRINT_MESSAGE(0x31108, deviceInterfaceText(ci.deviceInterface));
    Page::number("Number of Backend Port: ", ci.devicePortCount);
    if (ci.devicePortCount > 0) {
        Page::out("Port  :  Address\n");
        for (unsigned i = 0; i < ci.devicePortCount && i < 16; ++i) {
            portLine(i, i < 8 ? ci.devicePortAddr[i] : ci.deviceInterfacePortAddr2[i - 8]);
        }
    }
    Page::newline();

    Page::heading(0x31105);
    std::uint64_t sasAddr = 0;
    for (int i = 7; i >= 0; --i) sasAddr = (sasAddr << 8) | mfc.sasAddr[i];
    PRINT_MESSAGE(0x31109, static_cast<unsigned long long>(sasAddr));
    const std::uint32_t hw = ci.hwPresent;
    PRINT_MESSAGE(0x31106, Page::presence(Page::bit(hw, 0)), Page::presence(Page::bit(hw, 1)),
                  Page::presence(Page::bit(hw, 2)), Page::presence(Page::bit(hw, 3)), Page::presence(Page::bit(hw, 4)),
                  Page::presence(Page::bit(hw, 5)), static_cast<int>(ci.memorySize), Page::presence(Page::bit(hw, 6)),
                  Page::presence(Page::bit(hw, 7)), Page::presence(Page::bit(hw, 10)),
                  Page::presence(Page::bit(hw, 11)));
    if (Page::bit(hw, 7))
        Page::line("On board Expander FW version : ", Page::text(ci.expanderFwVersion, sizeof ci.expanderFwVersion));
    if (Page::bit(hw, 10)) {
        Page::number("ROC temperature : ", ci.temperatureROC, " degree Celsius");
    }
    if (Page::bit(hw, 11)) {
        Page::number("Controller temperature : ", ci.temperatureCtrl, " degree Celcius");
    }
    Page::newline();

    Page::heading(0x3110B);
    const unsigned char* timeBytes = reinterpret_cast<const unsigned char*>(&cvCtrlTime_);
    bool timeSet = false;
    for (std::size_t i = 0; i < sizeof cvCtrlTime_; ++i) timeSet = timeSet || timeBytes[i] != 0;
    PRINT_MESSAGE(0x31113, timeSet ? vxFormat("%d:%d:%d %d/%d, %d", cvCtrlTime_.hour, cvCtrlTime_.minute,
                                              cvCtrlTime_.second, cvCtrlTime_.month, cvCtrlTime_.day, cvCtrlTime_.year)
                                         .c_str()
                                   : "Not Set");
    PRINT_MESSAGE(0x3110C, prop.predFailPollInterval, prop.intThrottleCount, prop.intThrottleTimeUs, prop.rebuildRate,
                  prop.patrolReadRate, prop.bgiRate, prop.ccRate);
    const char* coercion = prop.coercionMode == 0 ? "Disabled" : (prop.coercionMode == 2 ? "1GB" : "128MB");
    PRINT_MESSAGE(0x3110D, prop.reconRate, prop.cacheFlushInterval, prop.spinupDriveCount, prop.spinupDelay, coercion,
                  Page::enabled(prop.clusterEnable != 0), Page::enabled(prop.alarmEnable != 0),
                  Page::enabled(prop.disableAutoRebuild == 0), Page::enabled(prop.disableBatteryWarning == 0));
    PRINT_MESSAGE(0x3110E, prop.eccBucketSize, prop.eccBucketLeakRate,
                  Page::enabled(prop.restoreHotSpareOnInsertion != 0), Page::enabled(prop.exposeEnclosureDevices != 0),
                  Page::enabled(prop.maintainPdFailHistory != 0),
                  Page::enabled(prop.disallowHostRequestReordering == 0));
    PRINT_MESSAGE(0x36055, backplaneText(prop.disableAutoDetectBackplane));
    PRINT_MESSAGE(0x36060, prop.loadBalanceMode == 0 ? "Auto" : "Disabled");
    PRINT_MESSAGE(0x36065, Page::yesNo(Page::bit(onOff, 3)), Page::yesNo(Page::bit(ci.adapterStatus, 1)),
                  Page::yesNo(Page::bit(ci.adapterStatus, 2)), Page::yesNo(Page::bit(ci.adapterStatus, 3)));
    Page::line("Default LD PowerSave Policy      : ",
               powerSavePolicyText(prop.defaultLdPSPolicy, Page::bit(ci.ldOperations, 13)));
    Page::number("Maximum number of direct attached drives to spin up in 1 min : ", ci.maxDAPdCountSpinup60);
    Page::line("Auto Enhanced Import             : ", Page::yesNo(Page::bit(onOff, 8)));
    PRINT_MESSAGE(0x36079, Page::yesNo(Page::bit(ci.adapterStatus, 5)));
    PRINT_MESSAGE(0x3607A, Page::yesNo(Page::bit(onOff, 11)));
    PRINT_MESSAGE(0x3607B, Page::yesNo(Page::bit(onOff, 10)));
    PRINT_MESSAGE(0x37206, Page::yesNo(Page::bit(onOff, 15)));
    Page::number("POST delay\t\t\t : ", delaySOD_, "seconds");
    Page::line("BIOS Error Handling          \t : ", biosErrorText(cvBiosData_.continueOnError));
    Page::line("Current Boot Mode \t\t  :", Page::bit(ci.adapterStatus, 10) ? "Safe Mode" : "Normal");

    Page::heading(0x3110F);
    PRINT_MESSAGE(0x31110, raidText(ci.raidLevels).c_str(), drivesText(ci.pdMixSupport).c_str());
    Page::out("Allowed Mixing:\n");
    Page::out(mixingText(ci.pdMixSupport));
    Page::newline();
    Page::newline();

    Page::heading(0x31111);
    PRINT_MESSAGE(0x31112, ci.eccBucketCount);

    Page::heading("Limitations\n");
    Page::number("Max Arms Per VD          : ", ci.maxArms);
    Page::number("Max Spans Per VD         : ", ci.maxSpans);
    Page::number("Max Arrays               : ", ci.maxArrays);
    Page::number("Max Number of VDs        : ", ci.maxLDs);
    Page::number("Max Parallel Commands    : ", ci.maxConcurrentCmds);
    Page::number("Max SGE Count            : ", ci.maxSGECount);
    Page::number("Max Data Transfer Size   : ", ci.maxRequestSize, "sectors ");
    Page::number("Max Strips PerIO         : ", ci.maxStripsPerIo);
    Page::number("Max LD per array         : ", ci.maxLdsPerArray);
    Page::line("Min Strip Size           : ", stripText(ci.stripeSizeOptionsMin));
    Page::line("Max Strip Size           : ", stripText(ci.stripeSizeOptionsMax));
    Page::number("Max Configurable Quicktier Size: ", ci.maxConfigurableSSCSize, "GB");
    Page::number("Current Size of Quicktier      : ",
                 ci.currentSSCsize < ci.maxConfigurableSSCSize ? ci.currentSSCsize : ci.maxConfigurableSSCSize, "GB");
    Page::number("Current Size of FW Cache       : ", ci.cacheMemorySize, "MB");
    Page::newline();

    Page::heading("Device Present\n");
    Page::number("Virtual Drives    : ", ci.ldPresentCount);
    Page::number("  Degraded        : ", ci.ldDegradedCount);
    Page::number("  Offline         : ", ci.ldOfflineCount);
    Page::number("Physical Devices  : ", ci.pdPresentCount);
    Page::number("  Disks           : ", ci.pdDiskPresentCount);
    Page::number("  Critical Disks  : ", ci.pdDiskPredFailureCount);
    Page::number("  Failed Disks    : ", ci.pdDiskFailedCount);
    Page::newline();

    Page::heading("Supported Adapter Operations\n");
    static const BitLine kAdapterOps[] = {
        {"Rebuild Rate                    : ", 0},        {"CC Rate                         : ", 1},
        {"BGI Rate                        : ", 2},        {"Reconstruct Rate                : ", 3},
        {"Patrol Read Rate                : ", 4},        {"Alarm Control                   : ", 5},
        {"Cluster Support                 : ", 6},        {"BBU                             : ", 7},
        {"Spanning                        : ", 8},        {"Dedicated Hot Spare             : ", 9},
        {"Revertible Hot Spares           : ", 10},       {"Foreign Config Import           : ", 11},
        {"Self Diagnostic                 : ", 12},       {"Allow Mixed Redundancy on Array : ", 13},
        {"Global Hot Spares               : ", 14},       {"Deny SCSI Passthrough           : ", 15},
        {"Deny SMP Passthrough            : ", 16},       {"Deny STP Passthrough            : ", 17},
        {"Support Security                : ", 26},       {"Snapshot Enabled                : ", 30},
        {"Support the OCE without adding drives : ", 28},
    };
    Page::bitLines(kAdapterOps, ci.adapterOperations);
    const std::uint32_t ops2 = ci.adapterOperations2;
    Page::line("Support PI                      : ", Page::yesNo(Page::bit(ops2, 0)));
    if (Page::bit(ops2, 0)) {
        Page::line("Support LDPI Type1                      : ", Page::yesNo(Page::bit(ops2, 1)));
        Page::line("Support LDPI Type2                      : ", Page::yesNo(Page::bit(ops2, 2)));
        Page::line("Support LDPI Type3                      : ", Page::yesNo(Page::bit(ops2, 3)));
    }
    Page::line("Support Shield State            : ", Page::yesNo(Page::bit(ops2, 5)));
    Page::line("Block SSD Write Disk Cache Change: ", Page::yesNo(Page::bit(ops2, 6)));
    if (Page::bit(ops2, 16)) Page::line("Support Online FW Update\t: ", "Yes");
    Page::newline();

    Page::heading("Supported VD Operations\n");
    static const BitLine kLdOps[] = {
        {"Read Policy          : ", 0}, {"Write Policy         : ", 1},  {"IO Policy            : ", 2},
        {"Access Policy        : ", 3}, {"Disk Cache Policy    : ", 4},  {"Reconstruction       : ", 5},
        {"Deny Locate          : ", 6}, {"Deny CC              : ", 7},  {"Allow Ctrl Encryption: ", 8},
        {"Enable LDBBM         : ", 9}, {"Support Breakmirror  : ", 14}, {"Power Savings        : ", 12},
    };
    Page::bitLines(kLdOps, ci.ldOperations);
    Page::newline();

    Page::heading("Supported PD Operations\n");
    static const char* const kPdOps[] = {
        "Force Online                            : ", "Force Offline                           : ",
        "Force Rebuild                           : ", "Deny Force Failed                       : ",
        "Deny Force Good/Bad                     : ", "Deny Missing Replace                    : ",
        "Deny Clear                              : ", "Deny Locate                             : ",
    };
    for (unsigned i = 0; i < 8; ++i) Page::line(kPdOps[i], Page::yesNo(Page::bit(ci.pdOperations, i)));
    Page::line("Support Temperature                     : ", Page::yesNo(Page::bit(ci.pdOperations, 11)));
    Page::line("Disable Copyback                        : ", Page::yesNo(Page::bit(onOff, 0)));
    Page::line("Enable JBOD                             : ", Page::yesNo(Page::bit(onOff, 13)));
    Page::line("Enable Copyback on SMART                : ", Page::yesNo(Page::bit(onOff, 1)));
    Page::line("Enable Copyback to SSD on SMART Error   : ", Page::yesNo(Page::bit(onOff, 5)));
    Page::line("Enable SSD Patrol Read                  : ", Page::yesNo(Page::bit(onOff, 6)));
    Page::line("PR Correct Unconfigured Areas           : ", Page::yesNo(Page::bit(onOff, 2)));
    if (Page::bit(ci.pdOperations, 8)) {
        Page::line("Enable Spin Down of UnConfigured Drives : ", Page::yesNo(Page::bit(onOff, 7)));
        Page::line("Disable Spin Down of hot spares         : ", Page::yesNo(Page::bit(onOff, 12)));
        Page::number("Spin Down time                          : ", prop.spinDownTime);
        Page::line("T10 Power State                         : ", Page::yesNo(Page::bit(ci.pdOperations, 10)));
    }

    Page::heading("Error Counters\n");
    Page::number("Memory Correctable Errors   : ", ci.memCorrectableErrorCount);
    Page::number("Memory Uncorrectable Errors : ", ci.memUnCorrectableErrorCount);
    Page::newline();

    Page::heading("Cluster Information\n");
    Page::line("Cluster Permitted     : ", Page::yesNo(ci.maxHANodes != 0));
    Page::line("Cluster Active        : ", Page::yesNo(ci.reserved6 != 0));
    Page::newline();

    Page::heading("Default Settings\n");
    Page::number("Phy Polarity                     : ", mfc.phyPolarity);
    Page::number("Phy PolaritySplit                : ", mfc.phyPolaritySplit);
    Page::number("Background Rate                  : ", mfc.backgroundRate);
    Page::line("Strip Size                       : ",
               mfc.stripeSize == 0 ? std::string("512Bytes")
                                   : vxFormat("%dkB", mfc.stripeSize <= 32 ? 1 << (mfc.stripeSize - 1) : 0));
    Page::number("Flush Time                       : ", mfc.flushTime, "seconds");
    Page::line("Write Policy                     : ",
               mfc.writeBack == 2 ? "Adaptive" : (mfc.writeBack != 0 ? "WB" : "WT"));
    Page::line("Read Policy                      : ",
               mfc.readAhead == 2 ? "Adaptive" : (mfc.readAhead != 0 ? "RA" : "None"));
    Page::line("Cache When BBU Bad               : ", Page::enabled(mfc.cacheWhenBBUBad != 0));
    Page::line("Cached IO                        : ", Page::yesNo(mfc.cachedIo != 0));
    Page::line("SMART Mode                       : ",
               mfc.smartMode == 2 ? "Mode 2" : (mfc.smartMode != 0 ? "Disabled" : "Mode 6"));
    Page::line("Alarm Disable                    : ", mfc.alarmDisable == 0 ? "Yes" : "No");
    Page::line("Coercion Mode                    : ",
               mfc.coercion == 2 ? "1GB" : (mfc.coercion != 0 ? "128MB" : "None"));
    Page::line("ZCR Config                       : ",
               mfc.zcrConfig == 0 ? "Unknown" : (mfc.zcrConfig == 1 ? "RADIOS" : "IDSEL"));
    Page::line("Dirty LED Shows Drive Activity   : ", Page::yesNo(mfc.dirtyLedShowsDriveActivity != 0));
    Page::number("BIOS Continue on Error           : ", mfc.biosContinueOnError);
    static const char* const kSpinDownModes[] = {"None", "Internal Only", "External Only", "Internal & External"};
    Page::line("Spin Down Mode                   : ", mfc.spindownMode < 4 ? kSpinDownModes[mfc.spindownMode] : "None");
    Page::line("Allowed Device Type              : ",
               mfc.allowedDeviceTypes == 2 ? "SATA Only" : (mfc.allowedDeviceTypes != 0 ? "SAS Only" : "SAS/SATA Mix"));
    Page::line("Allow Mix in Enclosure           : ", Page::yesNo(mfc.allowMixInEnclosure != 0));
    Page::line("Allow HDD SAS/SATA Mix in VD     : ", Page::yesNo(mfc.allowMixInLD != 0));
    Page::line("Allow SSD SAS/SATA Mix in VD     : ", Page::yesNo(mfc.allowSSDMixInLD != 0));
    Page::line("Allow HDD/SSD Mix in VD          : ", Page::yesNo(mfc.allowMixSSDHDDInLD != 0));
    Page::line("Allow SATA in Cluster            : ", Page::yesNo(mfc.allowSataInCluster != 0));
    Page::number("Max Chained Enclosures           : ", mfc.maxChainedEnclosures);
    Page::line("Disable Ctrl-R                   : ", Page::yesNo(mfc.disableCtrlR != 0));
    Page::line("Enable Bootpane                  : ", Page::yesNo(mfc.enableBootpane != 0));
    Page::line("Direct PD Mapping                : ", Page::yesNo(mfc.directPdMapping != 0));
    Page::line("BIOS Enumerate VDs               : ", Page::yesNo(mfc.biosEnumerateLds != 0));
    Page::line("Restore Hot Spare on Insertion   : ", Page::yesNo(mfc.restoreHotSpareOnInsertion != 0));
    Page::line("Expose Enclosure Devices         : ", Page::yesNo(mfc.exposeEnclosureDevices != 0));
    Page::line("Maintain PD Fail History         : ", Page::yesNo(mfc.maintainPdFailHistory != 0));
    Page::line("Disable Puncturing               : ", Page::yesNo(mfc.disablePuncturing != 0));
    Page::line("Zero Based Enclosure Enumeration : ", Page::yesNo(mfc.zeroBasedEnclEnumeration != 0));
    Page::line("PreBoot CLI Enabled              : ", mfc.disableBootCLI == 0 ? "Yes" : "No");
    Page::line("LED Show Drive Activity          : ", Page::yesNo(mfc.driveActivityLed != 0));
    Page::line("Cluster Disable                  : ", Page::yesNo(clusterDisable_ != 0));
    Page::line("SAS Disable                      : ", Page::yesNo(disableSAS_ != 0));
    Page::line("Auto Detect BackPlane Enable     : ", backplaneText(mfc.disableAutoDetectBackplane));
    Page::line("Use FDE Only                     : ", Page::yesNo(mfc.useFdeOnly != 0));
    Page::line("Enable Led Header                : ", Page::yesNo(mfc.enableLedHeaders != 0));
    Page::number("Delay during POST                : ", mfc.delayPOST);
    Page::line("EnableCrashDump                  : ", Page::yesNo(mfc.enableCrashDump != 0));
    Page::line("Disable Online Controller Reset  : ", Page::yesNo(mfc.disableOnlineCtrlReset != 0));
    Page::line("EnableLDBBM                      : ", Page::yesNo(mfc.enableLDBBM != 0));
    static const char* const kUncertified[] = {"Block", "Allow", "Warn & allow"};
    Page::line("Un-Certified Hard Disk Drives    : ",
               mfc.allowUnCertifiedHDDs < 3 ? kUncertified[mfc.allowUnCertifiedHDDs] : "Not Defined");
    Page::line("Treat Single span R1E as R10     : ", Page::yesNo(mfc.treatR1EAsR10 != 0));
    Page::line("Max LD per array                 : ",
               mfc.maxLdsPerArray == 0 ? "16" : (mfc.maxLdsPerArray == 1 ? "64" : "Not Defined"));
    const char* const powerLabel = "Power Saving option              : ";
    if (mfc.disablePowerSavings == 0) {
        Page::line(powerLabel, "All power saving options are enabled");
    } else if (mfc.disablePowerSavings == 255) {
        Page::line(powerLabel, "All power saving options are disabled");
    } else {
        static const char* const kPowerSaving[] = {
            "Don't spin down unconfigured drives",
            "Don't spin down Hot spares",
            "Don't Auto spin down Configured Drives",
            "Power settings apply to all drives - individual PD/LD power settings cannot be set",
            "Max power savings option is  not allowed for LDs. Only T10 power conditions are to be used.",
            "Cached writes are not used for spun down VDs",
            "Can schedule disable power savings at controller level",
        };
        const char* label = powerLabel;
        for (unsigned i = 0; i < 7; ++i) {
            if (!Page::bit(mfc.disablePowerSavings, i)) continue;
            Page::line(label, kPowerSaving[i]);
            label = "";
        }
    }
    Page::number("Default spin down time in minutes: ", mfc.spinDownTime);
    Page::line("Enable JBOD                      : ", Page::yesNo(mfc.enableJBOD != 0));
    if (mfcLength >= 65) {
        Page::line("TTY Log In Flash                 : ", Page::yesNo(Page::bit(mfc.flags, 0)));
        Page::line("Auto Enhanced Import             : ", Page::yesNo(Page::bit(mfc.flags, 1)));
        Page::line("BreakMirror RAID Support         : ",
                   Page::yesNo(Page::bit(mfc.flags, 2) || Page::bit(mfc.flags, 3)));
        Page::line("Disable Join Mirror              : ", Page::yesNo(Page::bit(mfc.flags, 4)));
        Page::line("Enable Shield State              : ", Page::yesNo(Page::bit(mfc.flags, 7)));
    }
    Page::line("Time taken to detect CME         : ",
               mfc.detectCMETimer == 0 ? std::string("60s") : vxFormat("%ds", mfc.detectCMETimer));
}
