// The controller section of -AdpAlILog: headline, identity, interfaces,
// firmware components, memory and RAID levels, the controller properties
// and the battery, all from what the processor read before printing.
#include <cstdio>
#include <cstring>
#include <string>

#include "AdpAlIInLogCp.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "apstring.h"

namespace {

void S(const std::string& text) { PRINT_MESSAGE(0x1, text.c_str()); }
void N() { PRINT_MESSAGE(0x2); }
void D(int n) { PRINT_MESSAGE(0x3, n); }
void L(const std::string& text) { PRINT_MESSAGE(0x34, text.c_str()); }
void V(const std::string& text) { PRINT_MESSAGE(0x35, text.c_str()); }
void T(const std::string& text) { PRINT_MESSAGE(0x32, text.c_str()); }

bool bit(std::uint32_t word, unsigned n) { return ((word >> n) & 1u) != 0; }

// The OEM's controller models, by the PCI sub-vendor word.
struct ModelRow {
    std::uint16_t first;
    std::uint16_t last;
    const char* name;
};
const ModelRow kOemModels[] = {
    {0xEC61, 0xEC61, "Quorvel RS-410 Integrated"},
    {0xEC62, 0xEC63, "Quorvel RS-420 Adapter"},
    {0xEC64, 0xEC65, "Quorvel RS-820 Adapter"},
};

const char* const kBatteryNames[] = {"No Battery", "Kelvra", "BBU", "Plinth Legacy", "Kelvra-R3", "Kelvra08"};

// A property row's label: a line end (none before the first row), the text
// in 46 columns and ": ".
void propertyLabel(const char* text, bool first) {
    S(vxFormat("%s%-46s: ", first ? "" : "\n", text));
}

// A battery label: a line end and the text in 46 columns.
void batteryLabel(const char* text) { S(vxFormat("\n%-46s", text)); }

const char* trueFalse(std::uint8_t v) { return v != 0 ? "TRUE" : "FALSE"; }
const char* yesNo(std::uint8_t v) { return v != 0 ? "YES" : "NO"; }

}  // namespace

const char* AdpAlIInLogCp::oemModelName(std::uint16_t subVendorId) {
    for (const ModelRow& row : kOemModels) {
        if (subVendorId >= row.first && subVendorId <= row.last) return row.name;
    }
    return nullptr;
}

std::string AdpAlIInLogCp::raidLevelText(std::uint32_t raidLevels) {
    struct Row {
        unsigned bit;
        bool whenSet;
        const char* part;
    };
    static const Row kRows[] = {
        {_CV_CTRL_INFO::raidLevel_0, true, "0"},
        {_CV_CTRL_INFO::raidLevel_1, true, "1"},
        {_CV_CTRL_INFO::raidLevel_5, true, "5"},
        {_CV_CTRL_INFO::raidLevel_1E, true, "1E"},
        {_CV_CTRL_INFO::raidLevel_6, true, "6"},
        {_CV_CTRL_INFO::raidLevel_00_unsupported, false, "00"},
        {_CV_CTRL_INFO::raidLevel_10, true, "10"},
        {_CV_CTRL_INFO::raidLevel_50, true, "50"},
        {_CV_CTRL_INFO::raidLevel_60, true, "60"},
        {_CV_CTRL_INFO::raidLevel_1E_RLQ0, true, "PRL 11"},
        {_CV_CTRL_INFO::raidLevel_1E0_RLQ0, true, "PRL 11 with spanning"},
        {_CV_CTRL_INFO::SRL_03, true, "SRL 3 supported"},
    };
    std::string text;
    for (const Row& row : kRows) {
        if (bit(raidLevels, row.bit) != row.whenSet) continue;
        if (!text.empty()) text += ' ';
        text += row.part;
    }
    return text.empty() ? std::string("NONE") : text;
}

void AdpAlIInLogCp::printControllerSection() {
    const _CV_CTRL_INFO& info = cvCtrlInfo_;
    const std::string product = fieldText(info.productName, sizeof info.productName);

    S("     RAID Controller ");
    S(product);
    S(" Information \n");
    S("     =======================================================\n\n");

    L("RAID Type:");
    const char* model = oemModelName(info.subVendorId);
    S(vxFormat("%-25s", model != nullptr ? model : product.c_str()));
    if (drvCmdSupport == 0) {
        S(vxFormat("%-20s%ld/%d", "Slot/Address:", static_cast<long>(pciInfo_.busNumber),
                   static_cast<int>(pciInfo_.deviceNumber)));
    }
    N();

    L("Host Intr:");
    const char* host = "UNKNOWN";
    if (bit(info.hostInterface, _CV_CTRL_INFO::PCIX)) {
        host = "PCIX";
    } else if (bit(info.hostInterface, _CV_CTRL_INFO::PCIE)) {
        host = "PCIE";
    } else if (bit(info.hostInterface, _CV_CTRL_INFO::iSCSI)) {
        host = "iSCSI";
    } else if (bit(info.hostInterface, _CV_CTRL_INFO::HOST_SAS_3G)) {
        host = "SAS-3G";
    }
    V(host);
    S("Link Speed \t     : ");
    D(info.pciLinkSpeed);
    N();

    L("Device Intr:");
    struct DeviceRow {
        unsigned bit;
        const char* name;
    };
    static const DeviceRow kDevice[] = {
        {_CV_CTRL_INFO::SPI, "SPI"},       {_CV_CTRL_INFO::SATA_1_5G, "SATA-1-5G"}, {_CV_CTRL_INFO::SATA_3G, "SATA-3G"},
        {_CV_CTRL_INFO::SAS_3G, "SAS-3G"}, {_CV_CTRL_INFO::SAS_6G, "SAS-6G"},       {_CV_CTRL_INFO::SAS_12G, "SAS-12G"},
    };
    const char* device = "UNKNOWN";
    for (const DeviceRow& row : kDevice) {
        if (bit(info.deviceInterface, row.bit)) {
            device = row.name;
            break;
        }
    }
    S(device);
    N();

    L("Port Count:");
    V(vxFormat("%-25d", info.devicePortCount));
    L("Serial #");
    PRINT_MESSAGE(0x36, fieldText(info.serialNo, sizeof info.serialNo).c_str());

    // Firmware components, two to a line; at most the eight the record has.
    const std::uint32_t components = info.imageComponentCount < 8 ? info.imageComponentCount : 8;
    for (std::uint32_t i = 0; i < components; i += 2) {
        const _CV_FLASH_COMP_INFO& a = info.imageComponent[i];
        N();
        V(vxFormat("%-4s %-15s%-25s", fieldText(a.name, sizeof a.name).c_str(), "Version:",
                   fieldText(a.version, sizeof a.version).c_str()));
        if (i + 1 < components) {
            const _CV_FLASH_COMP_INFO& b = info.imageComponent[i + 1];
            V(vxFormat("%-4s %-15s%s", fieldText(b.name, sizeof b.name).c_str(), "Version:",
                       fieldText(b.version, sizeof b.version).c_str()));
        }
    }
    N();

    L("NVRAM Size:");
    V(vxFormat("%d KB", info.nvramSize));
    L("RAID Level:");
    S(raidLevelText(info.raidLevels));
    N();

    L("Cache Size:");
    V(vxFormat("%d MB", info.memorySize));
    L("Flash Size:");
    L(vxFormat("%d MB", info.flashSize));
    N();

    V(vxFormat("%-20s%-25d", "RCV Error:", info.memCorrectableErrorCount));
    L(vxFormat("%-20s%d\n", "Un-RCV Error:", info.memUnCorrectableErrorCount));

    L("Support Cluster:");
    V(info.maxHANodes != 0 ? "Yes" : "No");
    L("Cluster Mode:");
    L(info.reserved6 != 0 ? "Active" : "Inactive");
    N();
    N();

    // Controller properties.
    const _CV_CTRL_PROP& p = info.properties;
    S("Controller Properties\n");
    S("---------------------\n");
    propertyLabel("Rebuild Rate", true);
    D(p.rebuildRate);
    propertyLabel("Patrol Read Rate", false);
    D(p.patrolReadRate);
    propertyLabel("Back Ground Initialization(BGI) Rate", false);
    D(p.bgiRate);
    propertyLabel("Consistency Check(CC) Rate", false);
    D(p.ccRate);
    propertyLabel("Reconstruction Rate", false);
    D(p.reconRate);
    propertyLabel("Maximum # of drives to spin up at one time", false);
    D(p.spinupDriveCount);
    propertyLabel("# of seconds to delay among spinup groups", false);
    D(p.spinupDelay);
    propertyLabel("Cluster Enable", false);
    S(trueFalse(p.clusterEnable));
    propertyLabel("Drive capacity coercion mode", false);
    S(p.coercionMode == 0 ? "None" : p.coercionMode == 2 ? "1GB" : "128MB");
    propertyLabel("Alarm Enable", false);
    S(trueFalse(p.alarmEnable));
    propertyLabel("Disable AutoRebuild", false);
    S(trueFalse(p.disableAutoRebuild));
    propertyLabel("Disable Battery Warning", false);
    S(trueFalse(p.disableBatteryWarning));
    propertyLabel("Restore Hotspare on Insertion", false);
    S(yesNo(p.restoreHotSpareOnInsertion));
    propertyLabel("Expose Enclosure Devices", false);
    S(yesNo(p.exposeEnclosureDevices));
    N();
    N();

    // The battery.
    const _CV_BBU_STATUS& b = cvBbuStatus_;
    S("BBU Properties\n");
    S("--------------");
    batteryLabel("BBU Battery Type:");
    if (b.batteryType <= 4 || (b.batteryType == 5 && b.subType == 0)) {
        S(kBatteryNames[b.batteryType]);
    } else {
        S(fieldText(cvBbuDesignInfo_.deviceName, sizeof cvBbuDesignInfo_.deviceName));
    }
    if (b.batteryType != 0) {
        batteryLabel("BBU Voltage:");
        S(vxFormat("%d mV", b.voltage));
        batteryLabel("BBU Current:");
        S(vxFormat("%d mA", b.current));
        batteryLabel("BBU Temperature:");
        S(vxFormat("%d C", b.temperature));
        // The detail is laid out by the battery's type: the Kelvra layout
        // has all three figures, the built-in battery's only the relative
        // charge, the cache-offload module's (and an unknown type's) none.
        using B = _CV_BBU_STATUS;
        const unsigned type = b.batteryType;
        const bool kelvra =
            type == B::kKelvra || type == B::kPlinthLegacy || type == B::kKelvraR3 || type == B::kKelvra08;
        if (kelvra || type == B::kBbu) {
            batteryLabel("KELVRA Relative State Of Charge:");
            S(vxFormat("%d ", kelvra ? b.kelvraDetail.relativeStateOfCharge : b.bbuDetail.relativeStateOfCharge));
        }
        if (kelvra) {
            batteryLabel("KELVRA Charging Current:");
            S(vxFormat("%d mA", b.kelvraDetail.chargingCurrent));
            batteryLabel("KELVRA Absolute State Of Charge:");
            S(vxFormat("%d", b.kelvraDetail.absoluteStateOfCharge));
        }
        N();
        N();
        S("BBU Firmware Status\n");
        S("-------------------");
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
            T(bit(b.fwStatus, row.bit) ? row.set : row.clear);
        }
    }
    N();
    N();
}
