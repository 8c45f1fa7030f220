/*
 * Reads a RAID controller's identity, settings, limits and factory defaults through firmware
 * commands and prints them as one long text report. process() takes the controller from a
 * CpOpening, read() fills the shared blocks_ member, and print() then walks the sections in a
 * fixed order, taking its values from blocks_. A failed read of the manufacturing defaults, the
 * BIOS data or the controller information ends the run before the report starts; the remaining
 * reads are optional. Much of the output comes from static tables that pair a label with a getter
 * or a bit number, so table order is output order. setBlocks() fills three of the blocks without a
 * controller.
 */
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
#include "CtrlInfoText.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "PageWriter.h"
#include "ParsedObject.h"
#include "StrFunc.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_MFC_FEATURES.h"

static CpRegistration<AdpAllInfoCp> gAdpAllInfoCpReg;

namespace {

// Passed with message 0x36017 by read(), so the three failed reads that use that message name the
// same operation.
const char* const kOperation = "AdpAll information";

using BitLine = PageWriter::BitLine;
using Page = PageWriter;

// Ports and their addresses, "Port  :  Address" and one line per port.
void portLine(unsigned port, std::uint64_t address) {
    // The row is put together from pieces: message 0x3 takes the port, then come seven spaces,
    // then message 0x6 takes the full 64-bit address.
    PRINT_MESSAGE(0x3, static_cast<int>(port));
    Page::out("       ");
    PRINT_MESSAGE(0x6, static_cast<unsigned long long>(address));
    Page::newline();
}

// Turns a code into text, for the controller's current property and for the manufacturing default
// alike. Although both source fields are named like a disable flag, the value is a four-way
// choice: 0 and anything above 3 give the combined text.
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

// The code is an exponent, not a size: 0 is the special 512-byte case, 1 gives 1 KB, 7 gives 1 <<
// 6 = 64 KB and 11 gives 1024 KB. Codes above 64 become 0, because shifting a 64-bit value by 64
// or more is undefined. ConvertSizetoUnits() is handed the size in KB.
std::string stripText(std::uint8_t code) {
    if (code == 0) return "512Bytes";
    // 2^(code - 1) KB; codes beyond the width of the size are not strip sizes.
    unsigned long long kb = code <= 64 ? 1ull << (code - 1) : 0;
    char buffer[32];
    ConvertSizetoUnits(kb, buffer);
    return buffer;
}

// Uses bits 0 and 1 of the mix word; the higher bits belong to mixingText(). A value of 3 gives
// "SAS, SATA", 2 gives "SATA" without a leading comma, and neither bit gives "NONE".
std::string drivesText(std::uint32_t mix) {
    std::string t;
    if (Page::bit(mix, 0)) t = "SAS";
    if (Page::bit(mix, 1)) t += t.empty() ? "SATA" : ", SATA";
    return t.empty() ? "NONE" : t;
}

// Lists bits 2 to 6 of the same word that drivesText() reads, in table order rather than bit
// order, so bit 4 comes last. Each text begins with its own line break and none ends with one, so
// the caller has to close the last line. A mix of 0x0C gives the enclosure and the HDD lines;
// "NONE" has no leading break.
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

// Codes 1 and 5 share a text. Code 6 is worded by maxWithCache: where the controller also offers
// maximum with caching, the text must say "without caching" to stand apart from code 2. Codes not
// listed, 0 among them, read as controller defined.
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

// The bound check keeps a raw byte from indexing past the four texts; a value of 4 or more gives
// an empty text, so the report line keeps its label with nothing after it.
const char* biosErrorText(std::uint8_t value) {
    static const char* const kTexts[] = {"Stop On Errors", "Pause on Errors", "Ignore Errors", "Safe Mode on Errors"};
    return value < 4 ? kTexts[value] : "";
}

// The image code of a firmware component and the line it prints; "APP" is
// matched on its 3 characters, the others on 4.
struct ImageLine {
    // Also the lookup key: imageLine() compares it with the start of the component's name, so a
    // longer name beginning with these characters matches too.
    const char* code;
    const char* label;
};

// Each label is itself a format string and must hold exactly one %s, since imageLine() hands it to
// vxFormat() with the version as the single argument. Rows are tried from the top and the first
// match wins.
const ImageLine kImageLines[] = {
    {"APP", "FW Version         : %s\n"},   {"BIOS", "BIOS Version       : %s\n"},
    {"CTLR", "Ctrl-R Version     : %s\n"},  {"CTLM", "Ctrl-M Version     : %s\n"},
    {"BTBL", "Boot Block Version : %s\n"},  {"KFX1", "KFX Version        : %s\n"},
    {"BCON", "Bootpane Version    : %s\n"}, {"PCLI", "Preboot CLI Version: %s\n"},
    {"NVDT", "NVDATA Version     : %s\n"},  {"BOOT", "BOOT Version       : %s\n"},
};

// Prints at most one line for a component. A name that matches no row prints nothing, so a new
// component type stays out of the report until it gets a row in kImageLines.
void imageLine(const _CV_FLASH_COMP_INFO& image) {
    for (const ImageLine& l : kImageLines) {
        std::size_t n = std::strcmp(l.code, "APP") == 0 ? 3 : 4;
        if (std::strncmp(image.name, l.code, n) == 0) {
            Page::out(vxFormat(l.label, Page::text(image.version, sizeof image.version).c_str()));
            return;
        }
    }
}

// The three helpers unpack a 16-bit date: day in bits 0 to 4, month in bits 5 to 8, year in bits 9
// to 15. For example 0x2A6F gives day 15, month 3 and year 21. The year is the raw 7-bit number,
// with no base year added.
unsigned mfcDay(std::uint16_t date) { return date & 0x1Fu; }
unsigned mfcMonth(std::uint16_t date) { return (date >> 5) & 0x0Fu; }
unsigned mfcYear(std::uint16_t date) { return (date >> 9) & 0x7Fu; }

using Blocks = AdpAllInfoBlocks;
using R = Page::Row<Blocks>;

// The product, manufacturing data and flash images.
void printIdentity(const Blocks& b) {
    const _CV_CTRL_INFO& ci = b.ctrlInfo;
    const _CV_MFC_MFG& mfg = b.mfcMfg;
    Page::heading(0x31100);
    // The c_str() pointers belong to temporary strings that last only to the end of the full
    // expression, so they must be used within the call and not kept.
    PRINT_MESSAGE(0x31101, Page::text(ci.productName, sizeof ci.productName).c_str(),
                  Page::text(mfg.sn, sizeof mfg.sn).c_str());
    PRINT_MESSAGE(0x31102, Page::text(ci.packageVersion, sizeof ci.packageVersion).c_str());
    Page::newline();

    Page::heading(0x36023);
    PRINT_MESSAGE(0x36021, mfcMonth(mfg.mfgDate), mfcDay(mfg.mfgDate), mfcYear(mfg.mfgDate));
    PRINT_MESSAGE(0x36022, mfcMonth(mfg.reworkDate), mfcDay(mfg.reworkDate), mfcYear(mfg.reworkDate));
    PRINT_MESSAGE(0x36020, Page::text(mfg.rev, sizeof mfg.rev).c_str());
    // The status has to be tested before the text, because read() does not clear mfcMfg2 after a
    // failure. An empty field is treated like a failed read, and both go through the same message
    // with "N/A".
    if (b.mfcMfg2Status == 0 && b.mfcMfg2.batteryFRU[0] != '\0') {
        PRINT_MESSAGE(0x36024, Page::text(b.mfcMfg2.batteryFRU, sizeof b.mfcMfg2.batteryFRU).c_str());
    } else {
        PRINT_MESSAGE(0x36024, "N/A");
    }
    Page::newline();

    Page::heading("Image Versions in Flash:\n");
    // The count comes from the controller, so it is capped at 8 before it is used as an index; a
    // reported 12 would list the first eight.
    const std::uint32_t imageCount = ci.imageComponentCount < 8 ? ci.imageComponentCount : 8;
    for (std::uint32_t i = 0; i < imageCount; ++i) imageLine(ci.imageComponent[i]);

    Page::newline();
    Page::heading("Pending Images in Flash\n");
    if (ci.pendingImageComponentCount == 0) {
        Page::out("None\n");
    } else {
        // The same cap of 8 as for the flashed images, applied to the separate pending array.
        const std::uint32_t pending = ci.pendingImageComponentCount < 8 ? ci.pendingImageComponentCount : 8;
        for (std::uint32_t i = 0; i < pending; ++i) {
            Page::out(Page::text(ci.pendingImageComponent[i].name, sizeof ci.pendingImageComponent[i].name));
        }
    }
    Page::newline();
}

// The PCI identity, the interfaces and their ports.
void printInterfaces(const _CV_CTRL_INFO& ci) {
    Page::heading(0x31103);
    PRINT_MESSAGE(0x31104, ci.ctrlId, ci.vendorId, ci.devId, ci.subVendorId, ci.subDevId);
    PRINT_MESSAGE(0x31107, CtrlInfoText::hostInterface(ci.hostInterface));
    // A zero first byte leaves the whole revision line out. Otherwise both bytes are printed, even
    // when the second is zero, and the two line breaks end the line and leave a blank one.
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
        // Limits the rows but not the count printed above: a controller reporting 10 ports would
        // show 10 there and then eight address rows.
        const unsigned ports = ci.hostPortCount < 8 ? ci.hostPortCount : 8;
        for (unsigned i = 0; i < ports; ++i) portLine(i, ci.hostPortAddr[i]);
    }
    PRINT_MESSAGE(0x31108, CtrlInfoText::deviceInterface(ci.deviceInterface));
    Page::number("Number of Backend Port: ", ci.devicePortCount);
    if (ci.devicePortCount > 0) {
        Page::out("Port  :  Address\n");
        // The addresses are spread over two arrays: ports 0 to 7 are in devicePortAddr and ports 8
        // to 15 in deviceInterfacePortAddr2, so port 10 is entry 2 of the second. The limit of 16
        // covers both arrays together.
        for (unsigned i = 0; i < ci.devicePortCount && i < 16; ++i) {
            portLine(i, i < 8 ? ci.devicePortAddr[i] : ci.deviceInterfacePortAddr2[i - 8]);
        }
    }
    Page::newline();
}

// The SAS address and the hardware present.
void printHardware(const Blocks& b) {
    const _CV_CTRL_INFO& ci = b.ctrlInfo;
    Page::heading(0x31105);
    std::uint64_t sasAddr = 0;
    // The address is stored lowest byte first, so the loop starts at byte 7 to make it the most
    // significant. Bytes 01 00 00 00 00 00 00 50 become 0x5000000000000001. Building it by shifts
    // gives the same result whatever the host's byte order.
    for (int i = 7; i >= 0; --i) sasAddr = (sasAddr << 8) | b.mfcDefaults.sasAddr[i];
    PRINT_MESSAGE(0x31109, static_cast<unsigned long long>(sasAddr));
    const std::uint32_t hw = ci.hwPresent;
    // The arguments are positional: memorySize sits between the flags for bits 5 and 6, and bits 8
    // and 9 are skipped. Any change here must be matched in the text of message 0x31106.
    PRINT_MESSAGE(0x31106, Page::presence(Page::bit(hw, 0)), Page::presence(Page::bit(hw, 1)),
                  Page::presence(Page::bit(hw, 2)), Page::presence(Page::bit(hw, 3)), Page::presence(Page::bit(hw, 4)),
                  Page::presence(Page::bit(hw, 5)), static_cast<int>(ci.memorySize), Page::presence(Page::bit(hw, 6)),
                  Page::presence(Page::bit(hw, 7)), Page::presence(Page::bit(hw, 10)),
                  Page::presence(Page::bit(hw, 11)));
    // This and the next two lines print a detail only when its presence bit is set. Bits 7, 10 and
    // 11 are the same ones shown in the summary message above, so a part listed as absent gets no
    // version or temperature.
    if (Page::bit(hw, 7))
        Page::line("On board Expander FW version : ", Page::text(ci.expanderFwVersion, sizeof ci.expanderFwVersion));
    if (Page::bit(hw, 10)) {
        Page::number("ROC temperature : ", ci.temperatureROC, " degree Celsius");
    }
    if (Page::bit(hw, 11)) {
        Page::number("Controller temperature : ", ci.temperatureCtrl, " degree Celcius");
    }
    Page::newline();
}

// The controller's clock and its properties.
void printSettings(const Blocks& b) {
    const _CV_CTRL_INFO& ci = b.ctrlInfo;
    const _CV_CTRL_PROP& prop = ci.properties;
    const std::uint32_t onOff = prop.OnOffProperties;
    const _CV_TIME_STAMP& t = b.ctrlTime;
    Page::heading(0x3110B);
    // The clock counts as set when at least one byte of the block is not zero. Testing the whole
    // block rather than the time fields keeps midnight valid: 0:0:0 with a real date is still
    // printed as a time.
    const unsigned char* timeBytes = reinterpret_cast<const unsigned char*>(&t);
    bool timeSet = false;
    for (std::size_t i = 0; i < sizeof t; ++i) timeSet = timeSet || timeBytes[i] != 0;
    PRINT_MESSAGE(0x31113,
                  timeSet ? vxFormat("%d:%d:%d %d/%d, %d", t.hour, t.minute, t.second, t.month, t.day, t.year).c_str()
                          : "Not Set");
    PRINT_MESSAGE(0x3110C, prop.predFailPollInterval, prop.intThrottleCount, prop.intThrottleTimeUs, prop.rebuildRate,
                  prop.patrolReadRate, prop.bgiRate, prop.ccRate);
    // Only 0 and 2 have texts of their own; every other mode, not just 1, reads as 128MB.
    const char* coercion = prop.coercionMode == 0 ? "Disabled" : (prop.coercionMode == 2 ? "1GB" : "128MB");
    // The last two values are stored as "disable" flags, so they are compared with 0 to be shown
    // as enabled; the cluster and alarm flags before them are stored the positive way round.
    PRINT_MESSAGE(0x3110D, prop.reconRate, prop.cacheFlushInterval, prop.spinupDriveCount, prop.spinupDelay, coercion,
                  Page::enabled(prop.clusterEnable != 0), Page::enabled(prop.alarmEnable != 0),
                  Page::enabled(prop.disableAutoRebuild == 0), Page::enabled(prop.disableBatteryWarning == 0));
    // The last argument is inverted too: reordering shows as enabled when the disallow flag is 0.
    PRINT_MESSAGE(0x3110E, prop.eccBucketSize, prop.eccBucketLeakRate,
                  Page::enabled(prop.restoreHotSpareOnInsertion != 0), Page::enabled(prop.exposeEnclosureDevices != 0),
                  Page::enabled(prop.maintainPdFailHistory != 0),
                  Page::enabled(prop.disallowHostRequestReordering == 0));
    PRINT_MESSAGE(0x36055, backplaneText(prop.disableAutoDetectBackplane));
    PRINT_MESSAGE(0x36060, prop.loadBalanceMode == 0 ? "Auto" : "Disabled");
    // Mixes two words: the first answer is bit 3 of the on/off properties, the other three are
    // bits 1 to 3 of the adapter status.
    PRINT_MESSAGE(0x36065, Page::yesNo(Page::bit(onOff, 3)), Page::yesNo(Page::bit(ci.adapterStatus, 1)),
                  Page::yesNo(Page::bit(ci.adapterStatus, 2)), Page::yesNo(Page::bit(ci.adapterStatus, 3)));
    // The policy code alone does not settle the text; bit 13 of the VD operations tells
    // powerSavePolicyText() how to word code 6.
    Page::line("Default LD PowerSave Policy      : ",
               powerSavePolicyText(prop.defaultLdPSPolicy, Page::bit(ci.ldOperations, 13)));
    Page::number("Maximum number of direct attached drives to spin up in 1 min : ", ci.maxDAPdCountSpinup60);
    Page::line("Auto Enhanced Import             : ", Page::yesNo(Page::bit(onOff, 8)));
    PRINT_MESSAGE(0x36079, Page::yesNo(Page::bit(ci.adapterStatus, 5)));
    PRINT_MESSAGE(0x3607A, Page::yesNo(Page::bit(onOff, 11)));
    PRINT_MESSAGE(0x3607B, Page::yesNo(Page::bit(onOff, 10)));
    PRINT_MESSAGE(0x37206, Page::yesNo(Page::bit(onOff, 15)));
    // This delay comes from the environment texts through findDelaySOD(), not from the
    // manufacturing defaults, whose own delayPOST is printed later by printDefaults().
    Page::number("POST delay\t\t\t : ", b.delaySOD, "seconds");
    Page::line("BIOS Error Handling          \t : ", biosErrorText(b.biosData.continueOnError));
    Page::line("Current Boot Mode \t\t  :", Page::bit(ci.adapterStatus, 10) ? "Safe Mode" : "Normal");
}

// The RAID levels, the drive mixes allowed and the ECC buckets.
void printCapabilities(const _CV_CTRL_INFO& ci) {
    Page::heading(0x3110F);
    // pdMixSupport is used twice: its two low bits name the drive types here and the next bits
    // give the mixing list below.
    PRINT_MESSAGE(0x31110, CtrlInfoText::raidLevelsListed(ci.raidLevels).c_str(), drivesText(ci.pdMixSupport).c_str());
    Page::out("Allowed Mixing:\n");
    Page::out(mixingText(ci.pdMixSupport));
    // The first break ends the last mixing row, which carries none itself; the second leaves a
    // blank line.
    Page::newline();
    Page::newline();

    Page::heading(0x31111);
    PRINT_MESSAGE(0x31112, ci.eccBucketCount);
}

// The rows hold getters, not values, so one constant table serves whichever blocks are passed to
// Page::rows(). Figures are widened to long long so that fields of different widths share one row
// type; the optional last argument is the unit.
const R kLimitations[] = {
    R::figure("Max Arms Per VD          : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxArms; }),
    R::figure("Max Spans Per VD         : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxSpans; }),
    R::figure("Max Arrays               : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxArrays; }),
    R::figure("Max Number of VDs        : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxLDs; }),
    R::figure("Max Parallel Commands    : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxConcurrentCmds; }),
    R::figure("Max SGE Count            : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxSGECount; }),
    R::figure(
        "Max Data Transfer Size   : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxRequestSize; },
        "sectors "),
    R::figure("Max Strips PerIO         : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxStripsPerIo; }),
    R::figure("Max LD per array         : ", [](const Blocks& b) -> long long { return b.ctrlInfo.maxLdsPerArray; }),
    R::text("Min Strip Size           : ", [](const Blocks& b) { return stripText(b.ctrlInfo.stripeSizeOptionsMin); }),
    R::text("Max Strip Size           : ", [](const Blocks& b) { return stripText(b.ctrlInfo.stripeSizeOptionsMax); }),
    R::figure(
        "Max Configurable Quicktier Size: ",
        [](const Blocks& b) -> long long { return b.ctrlInfo.maxConfigurableSSCSize; }, "GB"),
    R::figure(
        "Current Size of Quicktier      : ",
        [](const Blocks& b) -> long long {
            // Shows the smaller of the current and the configurable size: 600 with a maximum of
            // 512 prints 512, and a maximum of 0 prints 0.
            const _CV_CTRL_INFO& ci = b.ctrlInfo;
            return ci.currentSSCsize < ci.maxConfigurableSSCSize ? ci.currentSSCsize : ci.maxConfigurableSSCSize;
        },
        "GB"),
    R::figure(
        "Current Size of FW Cache       : ", [](const Blocks& b) -> long long { return b.ctrlInfo.cacheMemorySize; },
        "MB"),
};

// The leading spaces in a label are part of the layout: they mark a count as a breakdown of the
// unindented total above it.
const R kDevicesPresent[] = {
    R::figure("Virtual Drives    : ", [](const Blocks& b) -> long long { return b.ctrlInfo.ldPresentCount; }),
    R::figure("  Degraded        : ", [](const Blocks& b) -> long long { return b.ctrlInfo.ldDegradedCount; }),
    R::figure("  Offline         : ", [](const Blocks& b) -> long long { return b.ctrlInfo.ldOfflineCount; }),
    R::figure("Physical Devices  : ", [](const Blocks& b) -> long long { return b.ctrlInfo.pdPresentCount; }),
    R::figure("  Disks           : ", [](const Blocks& b) -> long long { return b.ctrlInfo.pdDiskPresentCount; }),
    R::figure("  Critical Disks  : ", [](const Blocks& b) -> long long { return b.ctrlInfo.pdDiskPredFailureCount; }),
    R::figure("  Failed Disks    : ", [](const Blocks& b) -> long long { return b.ctrlInfo.pdDiskFailedCount; }),
};

// The numbers are bits of adapterOperations, in display order rather than bit order, so bit 28
// follows bit 30. Bits 18 to 25, 27, 29 and 31 have no row.
const BitLine kAdapterOps[] = {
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

// Bits of adapterOperations2, a different word from the table above. Bit 0 of that word is the
// general PI answer and decides whether these rows are printed.
const BitLine kPiTypes[] = {
    {"Support LDPI Type1                      : ", 1},
    {"Support LDPI Type2                      : ", 2},
    {"Support LDPI Type3                      : ", 3},
};

// Bits of ldOperations. Bit 13 has no row here; printSettings() uses it to word the power-save
// policy.
const BitLine kLdOps[] = {
    {"Read Policy          : ", 0}, {"Write Policy         : ", 1},  {"IO Policy            : ", 2},
    {"Access Policy        : ", 3}, {"Disk Cache Policy    : ", 4},  {"Reconstruction       : ", 5},
    {"Deny Locate          : ", 6}, {"Deny CC              : ", 7},  {"Allow Ctrl Encryption: ", 8},
    {"Enable LDBBM         : ", 9}, {"Support Breakmirror  : ", 14}, {"Power Savings        : ", 12},
};

// Bits of pdOperations. Bits 8 and 10 are left out on purpose of layout:
// printLimitsAndOperations() tests bit 8 to decide on the spin-down lines and prints bit 10 among
// them.
const BitLine kPdOps[] = {
    {"Force Online                            : ", 0},  {"Force Offline                           : ", 1},
    {"Force Rebuild                           : ", 2},  {"Deny Force Failed                       : ", 3},
    {"Deny Force Good/Bad                     : ", 4},  {"Deny Missing Replace                    : ", 5},
    {"Deny Clear                              : ", 6},  {"Deny Locate                             : ", 7},
    {"Support Temperature                     : ", 11},
};

// The drive properties of the on/off word.
const BitLine kPdProperties[] = {
    {"Disable Copyback                        : ", 0}, {"Enable JBOD                             : ", 13},
    {"Enable Copyback on SMART                : ", 1}, {"Enable Copyback to SSD on SMART Error   : ", 5},
    {"Enable SSD Patrol Read                  : ", 6}, {"PR Correct Unconfigured Areas           : ", 2},
};

// Prints the limits, the device counts and what the controller supports. The bit tables carry no
// word of their own, so each must be passed with the word its numbers refer to; a wrong pairing
// would still compile and print plausible answers.
void printLimitsAndOperations(const Blocks& b) {
    const _CV_CTRL_INFO& ci = b.ctrlInfo;
    const std::uint32_t onOff = ci.properties.OnOffProperties;
    Page::heading("Limitations\n");
    Page::rows(kLimitations, b);
    Page::newline();

    Page::heading("Device Present\n");
    Page::rows(kDevicesPresent, b);
    Page::newline();

    Page::heading("Supported Adapter Operations\n");
    Page::bitLines(kAdapterOps, ci.adapterOperations);
    const std::uint32_t ops2 = ci.adapterOperations2;
    Page::line("Support PI                      : ", Page::yesNo(Page::bit(ops2, 0)));
    // The type rows mean something only when PI is supported, so with bit 0 clear the single "No"
    // line above stands for all of them.
    if (Page::bit(ops2, 0)) Page::bitLines(kPiTypes, ops2);
    Page::line("Support Shield State            : ", Page::yesNo(Page::bit(ops2, 5)));
    Page::line("Block SSD Write Disk Cache Change: ", Page::yesNo(Page::bit(ops2, 6)));
    // Unlike its neighbours, this line is printed only when the bit is set; there is no "No" form.
    if (Page::bit(ops2, 16)) Page::line("Support Online FW Update\t: ", "Yes");
    Page::newline();

    Page::heading("Supported VD Operations\n");
    Page::bitLines(kLdOps, ci.ldOperations);
    Page::newline();

    Page::heading("Supported PD Operations\n");
    Page::bitLines(kPdOps, ci.pdOperations);
    // Continues the PD list from another source: these rows are bits of the on/off properties, not
    // of pdOperations.
    Page::bitLines(kPdProperties, onOff);
    // The spin-down lines appear only when bit 8 says the controller supports it. The values come
    // from three places: on/off bits 7 and 12, the spinDownTime property and bit 10 of
    // pdOperations.
    if (Page::bit(ci.pdOperations, 8)) {
        Page::line("Enable Spin Down of UnConfigured Drives : ", Page::yesNo(Page::bit(onOff, 7)));
        Page::line("Disable Spin Down of hot spares         : ", Page::yesNo(Page::bit(onOff, 12)));
        Page::number("Spin Down time                          : ", ci.properties.spinDownTime);
        Page::line("T10 Power State                         : ", Page::yesNo(Page::bit(ci.pdOperations, 10)));
    }

    Page::heading("Error Counters\n");
    Page::number("Memory Correctable Errors   : ", ci.memCorrectableErrorCount);
    Page::number("Memory Uncorrectable Errors : ", ci.memUnCorrectableErrorCount);
    Page::newline();

    Page::heading("Cluster Information\n");
    // There is no direct flag for this: a nonzero node limit is taken as clustering being
    // permitted.
    Page::line("Cluster Permitted     : ", Page::yesNo(ci.maxHANodes != 0));
    // Despite its name, reserved6 is in use: a nonzero value prints as an active cluster.
    Page::line("Cluster Active        : ", Page::yesNo(ci.reserved6 != 0));
    Page::newline();
}

// Indexed directly by the stored spindownMode, so the order is fixed by the record; the getter
// checks for less than 4 first and falls back to "None".
const char* const kSpinDownModes[] = {"None", "Internal Only", "External Only", "Internal & External"};
// Indexed by allowUnCertifiedHDDs after a check for less than 3; a new text needs that limit
// raised as well.
const char* const kUncertified[] = {"Block", "Allow", "Warn & allow"};

// The manufacturing defaults up to the power-saving option.
const R kDefaults[] = {
    R::figure(
        "Phy Polarity                     : ", [](const Blocks& b) -> long long { return b.mfcDefaults.phyPolarity; }),
    R::figure("Phy PolaritySplit                : ",
              [](const Blocks& b) -> long long { return b.mfcDefaults.phyPolaritySplit; }),
    R::figure("Background Rate                  : ",
              [](const Blocks& b) -> long long { return b.mfcDefaults.backgroundRate; }),
    R::text("Strip Size                       : ",
            [](const Blocks& b) {
                // The same exponent coding as in stripText(), but always shown in kB: 0 gives
                // 512Bytes, 7 gives 1 << 6 = 64kB, and codes above 32 print 0kB rather than
                // shifting past the width of an int.
                const unsigned size = b.mfcDefaults.stripeSize;
                return size == 0 ? std::string("512Bytes") : vxFormat("%dkB", size <= 32 ? 1 << (size - 1) : 0);
            }),
    R::figure(
        "Flush Time                       : ", [](const Blocks& b) -> long long { return b.mfcDefaults.flushTime; },
        "seconds"),
    R::word("Write Policy                     : ",
            [](const Blocks& b) {
                // The value 2 must be tested before the nonzero test, which would otherwise report
                // adaptive as WB. Any other nonzero value counts as WB.
                return b.mfcDefaults.writeBack == 2 ? "Adaptive" : (b.mfcDefaults.writeBack != 0 ? "WB" : "WT");
            }),
    R::word("Read Policy                      : ",
            [](const Blocks& b) {
                // The same pattern as the write policy: 2 is adaptive, any other nonzero value is
                // read-ahead, 0 is none.
                return b.mfcDefaults.readAhead == 2 ? "Adaptive" : (b.mfcDefaults.readAhead != 0 ? "RA" : "None");
            }),
    R::word("Cache When BBU Bad               : ",
            [](const Blocks& b) { return Page::enabled(b.mfcDefaults.cacheWhenBBUBad != 0); }),
    R::word("Cached IO                        : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.cachedIo != 0); }),
    R::word("SMART Mode                       : ",
            [](const Blocks& b) {
                // Zero does not mean off here: 0 is mode 6, 2 is mode 2, and the remaining values
                // read as disabled.
                return b.mfcDefaults.smartMode == 2 ? "Mode 2" : (b.mfcDefaults.smartMode != 0 ? "Disabled" : "Mode 6");
            }),
    R::word("Alarm Disable                    : ",
            [](const Blocks& b) { return b.mfcDefaults.alarmDisable == 0 ? "Yes" : "No"; }),
    R::word("Coercion Mode                    : ",
            [](const Blocks& b) {
                // Grouped like the current coercion setting in printSettings(), except that 0
                // reads "None" here and "Disabled" there.
                return b.mfcDefaults.coercion == 2 ? "1GB" : (b.mfcDefaults.coercion != 0 ? "128MB" : "None");
            }),
    R::word("ZCR Config                       : ",
            [](const Blocks& b) {
                // Three-way: 0 is unknown, 1 is RADIOS, and anything above 1 reads as IDSEL.
                return b.mfcDefaults.zcrConfig == 0 ? "Unknown" : (b.mfcDefaults.zcrConfig == 1 ? "RADIOS" : "IDSEL");
            }),
    R::word("Dirty LED Shows Drive Activity   : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.dirtyLedShowsDriveActivity != 0); }),
    R::figure("BIOS Continue on Error           : ",
              [](const Blocks& b) -> long long { return b.mfcDefaults.biosContinueOnError; }),
    R::word("Spin Down Mode                   : ",
            [](const Blocks& b) {
                return b.mfcDefaults.spindownMode < 4 ? kSpinDownModes[b.mfcDefaults.spindownMode] : "None";
            }),
    R::word("Allowed Device Type              : ",
            [](const Blocks& b) {
                // Zero is the least restrictive choice, the SAS/SATA mix; 2 limits to SATA, and
                // any other value reads as SAS only.
                const unsigned t = b.mfcDefaults.allowedDeviceTypes;
                return t == 2 ? "SATA Only" : (t != 0 ? "SAS Only" : "SAS/SATA Mix");
            }),
    R::word("Allow Mix in Enclosure           : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.allowMixInEnclosure != 0); }),
    R::word("Allow HDD SAS/SATA Mix in VD     : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.allowMixInLD != 0); }),
    R::word("Allow SSD SAS/SATA Mix in VD     : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.allowSSDMixInLD != 0); }),
    R::word("Allow HDD/SSD Mix in VD          : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.allowMixSSDHDDInLD != 0); }),
    R::word("Allow SATA in Cluster            : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.allowSataInCluster != 0); }),
    R::figure("Max Chained Enclosures           : ",
              [](const Blocks& b) -> long long { return b.mfcDefaults.maxChainedEnclosures; }),
    R::word("Disable Ctrl-R                   : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.disableCtrlR != 0); }),
    R::word("Enable Bootpane                  : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.enableBootpane != 0); }),
    R::word("Direct PD Mapping                : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.directPdMapping != 0); }),
    R::word("BIOS Enumerate VDs               : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.biosEnumerateLds != 0); }),
    R::word("Restore Hot Spare on Insertion   : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.restoreHotSpareOnInsertion != 0); }),
    R::word("Expose Enclosure Devices         : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.exposeEnclosureDevices != 0); }),
    R::word("Maintain PD Fail History         : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.maintainPdFailHistory != 0); }),
    R::word("Disable Puncturing               : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.disablePuncturing != 0); }),
    R::word("Zero Based Enclosure Enumeration : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.zeroBasedEnclEnumeration != 0); }),
    R::word("PreBoot CLI Enabled              : ",
            [](const Blocks& b) { return b.mfcDefaults.disableBootCLI == 0 ? "Yes" : "No"; }),
    R::word("LED Show Drive Activity          : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.driveActivityLed != 0); }),
    R::word("Cluster Disable                  : ", [](const Blocks& b) { return Page::yesNo(b.clusterDisable != 0); }),
    R::word("SAS Disable                      : ", [](const Blocks& b) { return Page::yesNo(b.disableSAS != 0); }),
    R::word("Auto Detect BackPlane Enable     : ",
            [](const Blocks& b) { return backplaneText(b.mfcDefaults.disableAutoDetectBackplane); }),
    R::word("Use FDE Only                     : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.useFdeOnly != 0); }),
    R::word("Enable Led Header                : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.enableLedHeaders != 0); }),
    R::figure(
        "Delay during POST                : ", [](const Blocks& b) -> long long { return b.mfcDefaults.delayPOST; }),
    R::word("EnableCrashDump                  : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.enableCrashDump != 0); }),
    R::word("Disable Online Controller Reset  : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.disableOnlineCtrlReset != 0); }),
    R::word("EnableLDBBM                      : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.enableLDBBM != 0); }),
    R::word("Un-Certified Hard Disk Drives    : ",
            [](const Blocks& b) {
                // Copied to a local so that the range check and the index use the same value; 3
                // and above read as not defined.
                const unsigned v = b.mfcDefaults.allowUnCertifiedHDDs;
                return v < 3 ? kUncertified[v] : "Not Defined";
            }),
    R::word("Treat Single span R1E as R10     : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.treatR1EAsR10 != 0); }),
    R::word("Max LD per array                 : ",
            [](const Blocks& b) {
                // This byte is a code, not a count: 0 stands for 16 and 1 for 64. The field of the
                // same name in the controller information is a plain number and is printed as such
                // under the limitations.
                const unsigned v = b.mfcDefaults.maxLdsPerArray;
                return v == 0 ? "16" : (v == 1 ? "64" : "Not Defined");
            }),
};

// Kept apart from kDefaults because the power-saving option between them can take several lines,
// which a one-line row cannot express; printDefaults() prints the three parts in turn.
const R kDefaultsAfterPowerSaving[] = {
    R::figure(
        "Default spin down time in minutes: ", [](const Blocks& b) -> long long { return b.mfcDefaults.spinDownTime; }),
    R::word("Enable JBOD                      : ",
            [](const Blocks& b) { return Page::yesNo(b.mfcDefaults.enableJBOD != 0); }),
};

// The flag lines of a record of 65 bytes or more.
const BitLine kDefaultFlags[] = {
    {"TTY Log In Flash                 : ", 0},
    {"Auto Enhanced Import             : ", 1},
};

// The position of a text is its bit number in disablePowerSavings. printPowerSaving() loops over
// exactly these seven entries, so the table and that limit must change together.
const char* const kPowerSaving[] = {
    "Don't spin down unconfigured drives",
    "Don't spin down Hot spares",
    "Don't Auto spin down Configured Drives",
    "Power settings apply to all drives - individual PD/LD power settings cannot be set",
    "Max power savings option is  not allowed for LDs. Only T10 power conditions are to be used.",
    "Cached writes are not used for spun down VDs",
    "Can schedule disable power savings at controller level",
};

// The byte says what is disabled, so 0 means everything is enabled and 255 everything disabled,
// each with one summary line. Other values list one line per set bit: 0x05 prints the
// unconfigured-drives text after the label and then the configured-drives text.
void printPowerSaving(std::uint8_t disabled) {
    const char* const powerLabel = "Power Saving option              : ";
    if (disabled == 0) {
        Page::line(powerLabel, "All power saving options are enabled");
    } else if (disabled == 255) {
        Page::line(powerLabel, "All power saving options are disabled");
    } else {
        const char* label = powerLabel;
        for (unsigned i = 0; i < 7; ++i) {
            if (!Page::bit(disabled, i)) continue;
            Page::line(label, kPowerSaving[i]);
            // Only the first text carries the label; later ones are passed an empty one so that
            // they read as a continuation.
            label = "";
        }
    }
}

// mfcLength decides whether the flag lines are shown. It is a parameter rather than read from
// blocks_, so the caller chooses the record length to print for.
void printDefaults(const Blocks& b, int mfcLength) {
    const _CV_MFC_DEFAULTS& mfc = b.mfcDefaults;
    Page::heading("Default Settings\n");
    Page::rows(kDefaults, b);
    printPowerSaving(mfc.disablePowerSavings);
    Page::rows(kDefaultsAfterPowerSaving, b);
    // A 64-byte record ends before the flags, so they are printed only from 65 bytes on. read()
    // turns a length of 0 into 64, which leaves these lines out as well.
    if (mfcLength >= 65) {
        Page::bitLines(kDefaultFlags, mfc.flags);
        // Either of two bits is enough: flags of 0x04, 0x08 or 0x0C all give "Yes". That is why
        // this line is not a row of kDefaultFlags, where a label has one bit.
        Page::line("BreakMirror RAID Support         : ",
                   Page::yesNo(Page::bit(mfc.flags, 2) || Page::bit(mfc.flags, 3)));
        Page::line("Disable Join Mirror              : ", Page::yesNo(Page::bit(mfc.flags, 4)));
        Page::line("Enable Shield State              : ", Page::yesNo(Page::bit(mfc.flags, 7)));
    }
    // A timer of 0 stands for the default and is shown as 60s. The line is printed whatever the
    // record length.
    Page::line("Time taken to detect CME         : ",
               mfc.detectCMETimer == 0 ? std::string("60s") : vxFormat("%ds", mfc.detectCMETimer));
}

}  // namespace

// Replaces just these three blocks. Values that read() derives, such as mfcLength, delaySOD,
// clusterDisable and disableSAS, are not worked out again and keep what they held, so the record
// length has to be given to print() to match the defaults set here.
void AdpAllInfoCp::setBlocks(const _CV_CTRL_INFO& ctrlInfo, const _CV_MFC_DEFAULTS& mfcDefaults,
                             const _CV_BIOS_DATA& biosData) {
    blocks_.ctrlInfo = ctrlInfo;
    blocks_.mfcDefaults = mfcDefaults;
    blocks_.biosData = biosData;
}

// Walks texts packed one after another, each ended by a NUL, and stops at an empty one. The first
// text containing "delaySOD" decides: "a=1", "delaySOD=30" gives 30. Without such a text the
// result is the default of 90; with the name but no '=' it is 0.
int AdpAllInfoCp::findDelaySOD(const _CV_ENV_DATA& env) {
    const char* p = env.data;
    const char* end = env.data + sizeof env.data;
    while (p < end && *p != '\0') {
        // The search is bounded by the array, so a last text that fills it without a terminator is
        // still examined, up to the end, and the loop then stops.
        const char* nul = static_cast<const char*>(std::memchr(p, '\0', static_cast<std::size_t>(end - p)));
        std::string t(p, nul != nullptr ? nul : end);
        if (t.find("delaySOD") != std::string::npos) {
            std::size_t eq = t.find('=');
            // atoi() skips leading blanks and stops at the first character that is not a digit, so
            // "45s" gives 45 and a value without a number gives 0.
            return eq == std::string::npos ? 0 : std::atoi(t.c_str() + eq + 1);
        }
        if (nul == nullptr) break;
        p = nul + 1;
    }
    return kDefaultDelaySOD;
}

// Fills blocks_ and returns 0, or the status of the first required read that failed. The
// manufacturing block, environment texts, OEM reply, clock and second manufacturing block may fail
// without stopping it. Since a failure returns at once, the blocks after it are not read and must
// not be printed.
int AdpAllInfoCp::read(Controller* controller, int displayId) {
    Blocks& b = blocks_;
    b.mfcMfgStatus = fw::read<FwCmd::kCtrlGetMfcMfg>(controller, b.mfcMfg);
    if (b.mfcMfgStatus != 0) {
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        // The report goes on without this block, so it is cleared to keep a failed read from
        // leaving partial data for printIdentity().
        std::memset(&b.mfcMfg, 0, sizeof b.mfcMfg);
    }
    // The environment texts are optional: a failed read keeps the defaults.
    b.envDataStatus = fw::read<FwCmd::kCtrlGetEnvData>(controller, b.envData);
    // Runs whatever the read returned: a block that is all zero starts with an empty text, so the
    // walk ends at once and gives 90.
    b.delaySOD = findDelaySOD(b.envData);

    // Only two fields of this reply are needed, so it stays local and they are copied into
    // blocks_.
    _CV_MFC_FEATURES features;
    std::memset(&features, 0, sizeof features);
    b.oemStatus = fw::read<FwCmd::kCtrlGetOemInfo>(controller, features);
    if (b.oemStatus == 0) {
        b.clusterDisable = features.clusterDisable;
        b.disableSAS = features.sasDisable;
    } else {
        // Both values are set explicitly, so nothing from an earlier read remains; the report then
        // shows the cluster as disabled and SAS as not disabled.
        b.clusterDisable = 1;
        b.disableSAS = 0;
    }

    // The first required read: the defaults section and the SAS address both depend on it, so a
    // failure clears the block, reports and returns.
    b.mfcDefaultsStatus = fw::read<FwCmd::kCtrlGetMfcDefaults>(controller, b.mfcDefaults);
    if (b.mfcDefaultsStatus != 0) {
        std::memset(&b.mfcDefaults, 0, sizeof b.mfcDefaults);
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        return b.mfcDefaultsStatus;
    }
    // A record that gives no length is taken as the 64-byte form, one short of the 65 that
    // printDefaults() asks for before it shows the flags.
    b.mfcLength = b.mfcDefaults.length == 0 ? 64 : b.mfcDefaults.length;

    b.biosDataStatus = fw::read<FwCmd::kCtrlGetBios>(controller, b.biosData);
    // Also required, but reported through its own message, which takes the display id and no
    // operation name.
    if (b.biosDataStatus != 0) {
        PRINT_MESSAGE(0x378C2, displayId);
        return b.biosDataStatus;
    }

    // Nearly every section draws on this block, so there is no report without it.
    b.ctrlInfoStatus = fw::read<FwCmd::kCtrlGetInfo>(controller, b.ctrlInfo);
    if (b.ctrlInfoStatus != 0) {
        std::memset(&b.ctrlInfo, 0, sizeof b.ctrlInfo);
        PRINT_MESSAGE(0x36017, displayId, kOperation);
        return b.ctrlInfoStatus;
    }

    // These last two reads are not checked here; their statuses are kept for process(), and
    // printIdentity() tests the second. A clock block left at zero prints as "Not Set".
    b.ctrlTimeStatus = fw::read<FwCmd::kCtrlGetTime>(controller, b.ctrlTime);
    b.mfcMfg2Status = fw::read<FwCmd::kCtrlGetMfcMfg2>(controller, b.mfcMfg2);
    return 0;
}

// Returns -1 when the parsed object is of the wrong type, the failing status when a required read
// fails, and otherwise a status taken from the optional reads after the report has been printed.
int AdpAllInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, static_cast<unsigned short>(0x300));
    CpOpening opening(cpController, parsedObject);
    // The type is checked before read() is called, so a mismatched command sends none of the
    // firmware reads made there.
    if (opening.parsedObject<AdpAllInfoParsedObject>("AdpAllInfoParsedObject *") == nullptr) return -1;

    const int status = read(opening.controller(), opening.displayId());
    if (status != 0) return status;

    print(parsedObject->getDisplayControllerId(), blocks_.mfcLength);
    // The clock's status, unless the second manufacturing block was read.
    return blocks_.mfcMfg2Status == 0 ? 0 : blocks_.ctrlTimeStatus;
}

// Uses blocks_ as it stands and asks the controller for nothing, so either read() or setBlocks()
// must have filled it first. The order of the calls is the layout of the report.
void AdpAllInfoCp::print(unsigned char adapterNumber, int mfcLength) {
    PRINT_MESSAGE(0x12, adapterNumber);
    PRINT_MESSAGE(0xB);
    printIdentity(blocks_);
    printInterfaces(blocks_.ctrlInfo);
    printHardware(blocks_);
    printSettings(blocks_);
    printCapabilities(blocks_.ctrlInfo);
    printLimitsAndOperations(blocks_);
    printDefaults(blocks_, mfcLength);
}
