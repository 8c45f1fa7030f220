// The controller section of -AdpAlILog: headline, identity, interfaces,
// firmware components, memory and RAID levels, the controller properties
// and the battery, all from what the processor read before printing.
#include <cstdio>
#include <cstring>
#include <string>

#include "AdpAlIInLogCp.h"
#include "CtrlInfoText.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "apstring.h"

namespace {

using Page = PageWriter;

// The OEM's controller models, by the PCI sub-vendor word.
struct ModelRow {
    // Both ends belong to the range, so a model with a single number repeats it in both fields.
    std::uint16_t first;
    std::uint16_t last;
    const char* name;
};
// The ranges do not overlap, which lets oemModelName stop at the first match whatever the order of
// the rows.
const ModelRow kOemModels[] = {
    {0xEC61, 0xEC61, "Quorvel RS-410 Integrated"},
    {0xEC62, 0xEC63, "Quorvel RS-420 Adapter"},
    {0xEC64, 0xEC65, "Quorvel RS-820 Adapter"},
};

// printBattery uses the battery type as the index, so the order is fixed and a name cannot be
// inserted in the middle. The last one, index 5, is used only when the subtype is 0.
const char* const kBatteryNames[] = {"No Battery", "Kelvra", "BBU", "Plinth Legacy", "Kelvra-R3", "Kelvra08"};

// A property row's label: a line end (none before the first row), the text
// in 46 columns and ": ".
void propertyLabel(const char* text, bool first) { Page::out(vxFormat("%s%-46s: ", first ? "" : "\n", text)); }

// A battery label: a line end and the text in 46 columns.
void batteryLabel(const char* text) { Page::out(vxFormat("\n%-46s", text)); }

const char* trueFalse(std::uint8_t v) { return v != 0 ? "TRUE" : "FALSE"; }
const char* yesNo(std::uint8_t v) { return v != 0 ? "YES" : "NO"; }

// A controller property line: its label and its number or word.
struct PropertyRow {
    // A row sets exactly one of the two functions and leaves the other null. printProperties tests
    // numberOf and otherwise calls wordOf without a test, so a row with neither would call through
    // a null pointer.
    const char* label;
    int (*numberOf)(const _CV_CTRL_PROP&);
    const char* (*wordOf)(const _CV_CTRL_PROP&);
};

using P = _CV_CTRL_PROP;

// The lines appear in this order. The lambdas capture nothing, as only such lambdas convert to
// plain function pointers, and the number rows spell out int because a lambda returning a narrower
// type would not fit the field. In the coercion row 0 gives "None" and 2 gives "1GB"; any other
// value, 1 included, gives "128MB".
const PropertyRow kProperties[] = {
    {"Rebuild Rate", [](const P& p) -> int { return p.rebuildRate; }, nullptr},
    {"Patrol Read Rate", [](const P& p) -> int { return p.patrolReadRate; }, nullptr},
    {"Back Ground Initialization(BGI) Rate", [](const P& p) -> int { return p.bgiRate; }, nullptr},
    {"Consistency Check(CC) Rate", [](const P& p) -> int { return p.ccRate; }, nullptr},
    {"Reconstruction Rate", [](const P& p) -> int { return p.reconRate; }, nullptr},
    {"Maximum # of drives to spin up at one time", [](const P& p) -> int { return p.spinupDriveCount; }, nullptr},
    {"# of seconds to delay among spinup groups", [](const P& p) -> int { return p.spinupDelay; }, nullptr},
    {"Cluster Enable", nullptr, [](const P& p) { return trueFalse(p.clusterEnable); }},
    {"Drive capacity coercion mode", nullptr,
     [](const P& p) { return p.coercionMode == 0   ? "None"
                             : p.coercionMode == 2 ? "1GB"
                                                   : "128MB"; }},
    {"Alarm Enable", nullptr, [](const P& p) { return trueFalse(p.alarmEnable); }},
    {"Disable AutoRebuild", nullptr, [](const P& p) { return trueFalse(p.disableAutoRebuild); }},
    {"Disable Battery Warning", nullptr, [](const P& p) { return trueFalse(p.disableBatteryWarning); }},
    {"Restore Hotspare on Insertion", nullptr, [](const P& p) { return yesNo(p.restoreHotSpareOnInsertion); }},
    {"Expose Enclosure Devices", nullptr, [](const P& p) { return yesNo(p.exposeEnclosureDevices); }},
};

using Read = AdpAlIInLogRead;
using C = PageWriter::Cell<Read>;

// The name is a fixed-size array in the firmware's record, so its size goes along with it. The
// headline and the RAID type line both take their text from here.
std::string product(const Read& r) { return fieldText(r.ctrlInfo.productName, sizeof r.ctrlInfo.productName); }

// The controller's interfaces, ports and serial number, after its RAID
// type line.
const C kInterfaces[] = {
    {"Host Intr:          ",
     [](const Read& r) -> std::string { return CtrlInfoText::hostInterface(r.ctrlInfo.hostInterface); }, 25},
    {"Link Speed \t     : ", [](const Read& r) { return vxFormat("%d ", r.ctrlInfo.pciLinkSpeed); }, 0},
    {"\nDevice Intr:        ",
     [](const Read& r) -> std::string { return CtrlInfoText::deviceInterface(r.ctrlInfo.deviceInterface); }, 0},
    {"\nPort Count:         ", [](const Read& r) { return vxFormat("%d", r.ctrlInfo.devicePortCount); }, 25},
    {"Serial #            ", [](const Read& r) { return fieldText(r.ctrlInfo.serialNo, sizeof r.ctrlInfo.serialNo); },
     0},
};

// Memory, RAID levels and cluster support, after the firmware components.
const C kMemory[] = {
    {"NVRAM Size:         ", [](const Read& r) { return vxFormat("%d KB", r.ctrlInfo.nvramSize); }, 25},
    {"RAID Level:         ", [](const Read& r) { return AdpAlIInLogCp::raidLevelText(r.ctrlInfo.raidLevels); }, 0},
    {"\nCache Size:         ", [](const Read& r) { return vxFormat("%d MB", r.ctrlInfo.memorySize); }, 25},
    {"Flash Size:         ", [](const Read& r) { return vxFormat("%d MB", r.ctrlInfo.flashSize); }, 20},
    {"\nRCV Error:          ", [](const Read& r) { return vxFormat("%d", r.ctrlInfo.memCorrectableErrorCount); }, 25},
    {"Un-RCV Error:       ", [](const Read& r) { return vxFormat("%d\n", r.ctrlInfo.memUnCorrectableErrorCount); }, 0},
    {"Support Cluster:    ", [](const Read& r) -> std::string { return r.ctrlInfo.maxHANodes != 0 ? "Yes" : "No"; },
     25},
    {"Cluster Mode:       ",
     [](const Read& r) -> std::string { return r.ctrlInfo.reserved6 != 0 ? "Active" : "Inactive"; }, 20},
};

void printHeadline(const Read& r) {
    Page::out("     RAID Controller ");
    Page::out(product(r));
    Page::out(" Information \n");
    Page::out("     =======================================================\n\n");
}

// The OEM's model name (else the product's), and where the driver sees the
// controller when it could say.
void printRaidType(const Read& r) {
    Page::column20("RAID Type:");
    const char* model = AdpAlIInLogCp::oemModelName(r.ctrlInfo.subVendorId);
    // The string from product is a temporary that lives until the end of this statement, long
    // enough for vxFormat to read it. Keeping its c_str() in a variable for later use would leave
    // a dangling pointer.
    Page::out(vxFormat("%-25s", model != nullptr ? model : product(r).c_str()));
    // The bus and device numbers are shown only when this result is 0; otherwise the line ends
    // after the model name. Bus 3 and device 0 print as "3/0".
    if (r.drvCmdSupport() == 0) {
        Page::out(vxFormat("%-20s%ld/%d", "Slot/Address:", static_cast<long>(r.pciInfo.busNumber),
                           static_cast<int>(r.pciInfo.deviceNumber)));
    }
    Page::newline();
}

// Firmware components, two to a line; at most the eight the record has.
void printComponents(const _CV_CTRL_INFO& info) {
    // The count comes from the controller while the array has eight entries, so a larger count
    // must not steer the loop past its end. With a count of 0 the loop is skipped and only the
    // closing line end is printed.
    const std::uint32_t components = info.imageComponentCount < 8 ? info.imageComponentCount : 8;
    for (std::uint32_t i = 0; i < components; i += 2) {
        const _CV_FLASH_COMP_INFO& a = info.imageComponent[i];
        // The line end comes before each pair because the interface cells printed earlier leave
        // their last line open.
        Page::newline();
        Page::column25(vxFormat("%-4s %-15s%-25s", fieldText(a.name, sizeof a.name).c_str(),
                                "Version:", fieldText(a.version, sizeof a.version).c_str()));
        // An odd count leaves the last component without a partner: with 5 the pairs are 0 and 1,
        // 2 and 3, and then 4 stands alone. Without this test entry 5 would be printed although
        // the controller did not count it.
        if (i + 1 < components) {
            const _CV_FLASH_COMP_INFO& b = info.imageComponent[i + 1];
            Page::column25(vxFormat("%-4s %-15s%s", fieldText(b.name, sizeof b.name).c_str(),
                                    "Version:", fieldText(b.version, sizeof b.version).c_str()));
        }
    }
    Page::newline();
}

void printProperties(const _CV_CTRL_PROP& p) {
    Page::out("Controller Properties\n");
    Page::out("---------------------\n");
    // Labels bring the line end of the row before them. The first row goes without one, as the
    // underline has already ended its line.
    bool first = true;
    for (const PropertyRow& row : kProperties) {
        propertyLabel(row.label, first);
        first = false;
        if (row.numberOf != nullptr) {
            Page::figure(row.numberOf(p));
        } else {
            Page::out(row.wordOf(p));
        }
    }
    // The first line end closes the last property row, the second leaves a blank line before the
    // battery.
    Page::newline();
    Page::newline();
}

// The battery's figures. The detail is laid out by the battery's type: the
// Kelvra layout has all three figures, the built-in battery's only the
// relative charge, the cache-offload module's (and an unknown type's) none.
void printBatteryFigures(const _CV_BBU_STATUS& b) {
    batteryLabel("BBU Voltage:");
    Page::out(vxFormat("%d mV", b.voltage));
    batteryLabel("BBU Current:");
    Page::out(vxFormat("%d mA", b.current));
    batteryLabel("BBU Temperature:");
    Page::out(vxFormat("%d C", b.temperature));
    using B = _CV_BBU_STATUS;
    const unsigned type = b.batteryType;
    // These four types share one detail layout. A type missing from this test, and different from
    // kBbu, gets voltage, current and temperature only.
    const bool kelvra = type == B::kKelvra || type == B::kPlinthLegacy || type == B::kKelvraR3 || type == B::kKelvra08;
    if (kelvra || type == B::kBbu) {
        batteryLabel("KELVRA Relative State Of Charge:");
        // Both layouts hold a relative charge, so the member has to be picked by type; reading it
        // through the other layout could show an unrelated figure.
        Page::out(vxFormat("%d ", kelvra ? b.kelvraDetail.relativeStateOfCharge : b.bbuDetail.relativeStateOfCharge));
    }
    if (kelvra) {
        batteryLabel("KELVRA Charging Current:");
        Page::out(vxFormat("%d mA", b.kelvraDetail.chargingCurrent));
        batteryLabel("KELVRA Absolute State Of Charge:");
        Page::out(vxFormat("%d", b.kelvraDetail.absoluteStateOfCharge));
    }
}

void printBatteryStatus(const _CV_BBU_STATUS& b) {
    Page::out("BBU Firmware Status\n");
    Page::out("-------------------");
    // Each row carries its own pair of words because a set bit does not read the same everywhere:
    // voltageLow gives "Low" or "OK", learnCycleActive "Yes" or "No".
    struct StatusRow {
        const char* label;
        unsigned bit;
        const char* set;
        const char* clear;
    };
    static const StatusRow kStatus[] = {
        {"voltageLow:", _CV_BBU_STATUS::voltageLow, "Low", "OK"},
        {"temperatureHigh", _CV_BBU_STATUS::temperatureHigh, "High", "OK"},
        {"learnCycleRequested:", _CV_BBU_STATUS::learnCycleRequested, "Yes", "No"},
        {"learnCycleActive:", _CV_BBU_STATUS::learnCycleActive, "Yes", "No"},
        {"learnCycleFailed", _CV_BBU_STATUS::learnCycleFailed, "Failed", "OK"},
        {"learnCycleTimeout:", _CV_BBU_STATUS::learnCycleTimeout, "Yes", "No"},
    };
    for (const StatusRow& row : kStatus) {
        batteryLabel(row.label);
        Page::column10(Page::bit(b.fwStatus, row.bit) ? row.set : row.clear);
    }
}

void printBattery(const Read& r) {
    const _CV_BBU_STATUS& b = r.bbuStatus;
    Page::out("BBU Properties\n");
    Page::out("--------------");
    batteryLabel("BBU Battery Type:");
    // The test also keeps the index inside the six names. Type 3 prints "Plinth Legacy"; type 5
    // with subtype 1, or type 6, takes the device name from the battery's design record instead.
    if (b.batteryType <= 4 || (b.batteryType == 5 && b.subType == 0)) {
        Page::out(kBatteryNames[b.batteryType]);
    } else {
        Page::out(fieldText(r.bbuDesign.deviceName, sizeof r.bbuDesign.deviceName));
    }
    // Type 0 prints its name and nothing more, since no battery is there to give figures or status
    // bits.
    if (b.batteryType != 0) {
        printBatteryFigures(b);
        Page::newline();
        Page::newline();
        printBatteryStatus(b);
    }
    Page::newline();
    Page::newline();
}

}  // namespace

// 0xEC63 fails the first row and matches the second, whose range is 0xEC62 to 0xEC63. For a number
// outside the ranges the result is null, and printRaidType falls back to the product name.
const char* AdpAlIInLogCp::oemModelName(std::uint16_t subVendorId) {
    for (const ModelRow& row : kOemModels) {
        if (subVendorId >= row.first && subVendorId <= row.last) return row.name;
    }
    return nullptr;
}

std::string AdpAlIInLogCp::raidLevelText(std::uint32_t raidLevels) { return CtrlInfoText::raidLevelsShort(raidLevels); }

// Works from read_ alone and sends no command. process returns before printing when the controller
// information cannot be read, so no status is tested here. The order of the calls is the page's
// order, and some steps rely on the one before having left its line open.
void AdpAlIInLogCp::printControllerSection() {
    const AdpAlIInLogRead& r = read_;
    printHeadline(r);
    printRaidType(r);
    Page::cells(kInterfaces, r);
    printComponents(r.ctrlInfo);
    Page::cells(kMemory, r);
    Page::newline();
    Page::newline();
    printProperties(r.ctrlInfo.properties);
    printBattery(r);
}
