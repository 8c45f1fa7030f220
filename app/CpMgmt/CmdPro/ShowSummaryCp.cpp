#include "ShowSummaryCp.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Adapter.h"
#include "AppVersionCp.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "apstring.h"
#include "FileHandle.h"
#include "FileIO.h"
#include "FwCommands.h"
#include "HostFiles.h"
#include "OstString.h"
#include "PdListReader.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "ShowSummaryPo.h"
#include "StrFunc.h"
#include "TdxDcmd.h"
#include "TdxStat.h"
#include "VxUtil.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_SAS_CONNECTORS.h"
#ifdef BREVANT_LINUX
#include "LinuxHostInfo.h"
#endif

static CpRegistration<ShowSummaryCp> gShowSummaryReg;

// Where the summary goes: the file opened for -f, else the screen through
// the message catalogue (0x1 for a text, 0x3 for a number and a blank, 0x2
// for a bare line end). Texts that came from the firmware or the host are
// always written as text, never used as a format. The file is closed when
// the sink goes, on every path.
class SummarySink {
public:
    explicit SummarySink(FileHandle* file) : file_(file) {}
    ~SummarySink() {
        if (file_ != nullptr) FileIO::getInstance()->fclose(file_);
    }
    SummarySink(const SummarySink&) = delete;
    SummarySink& operator=(const SummarySink&) = delete;

    bool toFile() const { return file_ != nullptr; }

    // A text in either sink.
    void text(const std::string& s) {
        if (file_ != nullptr) {
            FileIO::getInstance()->fprintf(file_, "%s", s.c_str());
        } else {
            PRINT_MESSAGE(0x1, s.c_str());
        }
    }
    // File form only: a fixed format of this file with its values.
    __attribute__((format(printf, 2, 3))) void file(const char* format, ...) {
        if (file_ == nullptr) return;
        std::va_list ap;
        va_start(ap, format);
        FileIO::getInstance()->vfprintf(file_, format, ap);
        va_end(ap);
    }
    // Screen form only.
    void screen(const std::string& s) {
        if (file_ == nullptr) PRINT_MESSAGE(0x1, s.c_str());
    }
    void screenNumber(int n) {
        if (file_ == nullptr) PRINT_MESSAGE(0x3, n);
    }
    void screenLineEnd() {
        if (file_ == nullptr) PRINT_MESSAGE(0x2);
    }

private:
    FileHandle* file_;
};

namespace {

// Later adapters of one run add their summaries to the file the first one
// wrote afresh, so that -aALL keeps every adapter.
bool gSummaryFileStarted = false;

const char* const kBatteryTypes[] = {"No Battery", "Kelvra", "BBU", "Plinth Legacy", "Kelvra-R3", "Kelvra08"};
const char* const kEnclTypes[] = {"Unknown", "SAFTE", "SES", "SGPIO"};
const char* const kLocations[] = {"Unknown", "", "Internal", "External"};
const char* const kBatteryStatus[] = {"Pack Missing",
                                      "Voltage Low",
                                      "Temperature High",
                                      "Charge Active",
                                      "Discharge Active",
                                      "Learn Cycle Requested",
                                      "Learn Cycle Active",
                                      "Learn Cycle Failed",
                                      "Learn Cycle Timeout",
                                      "i2c Errors Detected",
                                      "Replace Battery pack",
                                      "Remaining Capacity is Low",
                                      "Periodic Learn Required"};

// A row of a name table; "Unknown" past its end.
template <std::size_t N>
const char* row(const char* const (&table)[N], unsigned index) {
    return index < N ? table[index] : "Unknown";
}

// A count of blocks of `blockSize` bytes as a text with units.
std::string sizeText(std::uint64_t blocks, unsigned blockSize) {
    char text[32] = {0};
    ConvertSizetoUnits(blocksToKb(blocks, blockSize), text);
    return text;
}

// The block size of a logical drive: that of its first member drive that
// is present; 0 (taken as 512 bytes) when it has none.
unsigned ldBlockSize(RaidManager* rm, unsigned targetId) {
    PdList drives(32);
    if (rm->getPdListInLd(&drives, static_cast<U8>(targetId)) != 0) return 0;
    for (unsigned int i = 0; i < drives.getCount(); ++i) {
        PhysicalDevice* pd = drives.get(static_cast<unsigned char>(i));
        bool missing = true;
        if (pd == nullptr || pd->isPdMissing(&missing) != 0 || missing) continue;
        U16 blockSize = 0;
        return pd->getBlockSize(&blockSize) == 0 ? blockSize : 0;
    }
    return 0;
}

std::uint64_t le64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

Controller* controllerOf(CpController* cpController) {
    return cpController != nullptr ? cpController->getController() : nullptr;
}

const std::uint32_t kMaxEnclosures = 32;
const std::uint32_t kMaxLds = 64;

}  // namespace

ShowSummaryCp::ShowSummaryCp() {
    std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
    std::memset(&pciInfo_, 0, sizeof pciInfo_);
    std::memset(&mrBbuStatus_, 0, sizeof mrBbuStatus_);
    std::memset(&drvInfo_, 0, sizeof drvInfo_);
    std::memset(&mrMfcDef_, 0, sizeof mrMfcDef_);
    std::memset(&mrBbuDesignInfo_, 0, sizeof mrBbuDesignInfo_);
    std::memset(OSVersion_, 0, sizeof OSVersion_);
#ifdef BREVANT_LINUX
    std::memset(driverVersion_, 0, sizeof driverVersion_);
#endif
}

int ShowSummaryCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    ShowSummaryPo* po = opening.parsedObject<ShowSummaryPo>("ShowSummaryPo *");
    if (po == nullptr) return -1;
    return ShowSummary(cpController, po);
}

int ShowSummaryCp::ShowSummary(CpController* cpController, ShowSummaryPo* po) {
    const int displayId = po->getDisplayControllerId();
    FileHandle* file = nullptr;
    if (po->fileOption_) {
        // The user's file: no link followed, nothing but a regular file.
        file = FileIO::getInstance()->fopenNoFollow(po->getFileName().c_str(), gSummaryFileStarted ? "a" : "w");
        if (file == nullptr) {
            PRINT_MESSAGE(0x1, "Failed to open the file\n");
            return -1;
        }
        gSummaryFileStarted = true;
    }
    SummarySink out(file);

    CpOpening opening(cpController, displayId);
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;

    int status = printSystem(cpController, out);
    if (status != 0) return status;
    return printBody(cpController, displayId, opening.getRaidManager(), opening.getAdapter(), out);
}

#ifdef BREVANT_SOLARIS
void ShowSummaryCp::GetOSVersion() {
    std::memset(OSVersion_, 0, sizeof OSVersion_);
    std::string line;
    if (!HostFiles::readFirstLine("/etc/release", 59, &line)) return;
    std::memcpy(OSVersion_, line.data(), std::min(line.size(), sizeof OSVersion_ - 1));
}
#endif

int ShowSummaryCp::printSystem(CpController* cpController, SummarySink& out) {
#ifdef BREVANT_SOLARIS
    std::memset(&drvInfo_, 0, sizeof drvInfo_);
    if (sendDriverCmd(cpController, FwCmd::kDrvGetVersion, &drvInfo_, sizeof drvInfo_) == 0) {
        const std::string osName = fieldText(drvInfo_.osName, sizeof drvInfo_.osName);
        const std::string version = fieldText(drvInfo_.driverVersion, sizeof drvInfo_.driverVersion);
        out.text("System\n");
        out.file("\tOperating System:   %s \n", osName.c_str());
        out.screen("\tOperating System:   ");
        out.screen(osName);
        out.screenLineEnd();
        GetOSVersion();
        // The value starts at the line's 21st character.
        const std::size_t length = strnlen(OSVersion_, sizeof OSVersion_);
        const std::string value = length > 20 ? std::string(OSVersion_ + 20, length - 20) : std::string();
        out.file("\tOperating Version: %s \n", value.c_str());
        out.screen("\tOperating Version: ");
        out.screen(value);
        out.screenLineEnd();
        out.file("\tDriver Version:   %s \n", version.c_str());
        out.screen("\tDriver version:     ");
        out.screen(version);
        out.screenLineEnd();
    } else {
        std::memset(&drvInfo_, 0, sizeof drvInfo_);
    }
#else
    (void)cpController;
    LinuxHostInfo::getSummaryOsInfo(OSVersion_, sizeof OSVersion_, true);
    LinuxHostInfo::getSummaryDriverVersion(driverVersion_, sizeof driverVersion_);
    out.text("System\n");
    // The host's texts come with their own layout (tabs, line ends): shown
    // as they are, unlike a firmware field.
    out.text(std::string(OSVersion_, strnlen(OSVersion_, sizeof OSVersion_)));
    out.text(std::string(driverVersion_, strnlen(driverVersion_, sizeof driverVersion_)));
#endif
    char release[AppVersionCp::kVersionSize] = {0};
    AppVersionCp::getVersion(release);
    std::string version = fieldText(release, sizeof release);
    const std::size_t blank = version.find(' ');
    if (blank != std::string::npos) version.resize(blank);
    out.file("\tCLI Version: %s\n\n", version.c_str());
    out.screen("\tCLI Version: ");
    out.screen(version);
    out.screenLineEnd();
    return 0;
}

int ShowSummaryCp::printBody(CpController* cpController, int displayId, RaidManager* rm, Adapter* adapter,
                             SummarySink& out) {
    Controller* controller = controllerOf(cpController);

    // Controller information, PCI information, manufacturing defaults.
    std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
    int status = sendFwCmd(cpController, FwCmd::kCtrlGetInfo, &cvCtrlInfo_);
    if (status != 0) {
        std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }
    std::memset(&pciInfo_, 0, sizeof pciInfo_);
    if (sendDriverCmd(cpController, FwCmd::kDrvGetPciInfo, &pciInfo_, sizeof pciInfo_) != 0) {
        std::memset(&pciInfo_, 0, sizeof pciInfo_);
    }
    std::memset(&mrMfcDef_, 0, sizeof mrMfcDef_);
    status = sendFwCmd(cpController, FwCmd::kCtrlGetMfcDefaults, &mrMfcDef_);
    if (status != 0) {
        std::memset(&mrMfcDef_, 0, sizeof mrMfcDef_);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }

    // Battery: 0x22 means there is none, and its block is left out.
    bool battery = true;
    std::memset(&mrBbuStatus_, 0, sizeof mrBbuStatus_);
    status = sendFwCmd(cpController, FwCmd::kBbuGetStatus, &mrBbuStatus_);
    if (status == TDX_STAT_NO_HW_PRESENT) {
        std::memset(&mrBbuStatus_, 0, sizeof mrBbuStatus_);
        battery = false;
    } else if (status != 0) {
        PRINT_MESSAGE(0x1, "Failed to get BBU Information\n");
        return status;
    } else {
        std::memset(&mrBbuDesignInfo_, 0, sizeof mrBbuDesignInfo_);
        if (sendFwCmd(cpController, FwCmd::kBbuGetDesignInfo, &mrBbuDesignInfo_) != 0) {
            std::memset(&mrBbuDesignInfo_, 0, sizeof mrBbuDesignInfo_);
        }
    }

    // Drives: the list's header, then the whole list, then each drive.
    std::vector<std::uint8_t> listBuffer;
    std::uint32_t pdCount = 0;
    status = PdListReader::read(controller, &listBuffer, &pdCount);
    if (status != 0) return status;
    const _CV_PD_LIST* pdList = PdListReader::list(listBuffer);
    bool drivesOk = true;
    for (std::uint32_t i = 0; i < pdCount; ++i) {
        _CV_PD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = TdxDcmd::send(controller, FwCmd::kPdGetInfo, pdList->entry(i)->deviceId, 0, 0, &info, 0);
        if (status != 0) return status;
        if (info.fwState == 1 || info.fwState == 16 || info.fwState == 17) drivesOk = false;
    }

    // Enclosures.
    bool enumSupported = false;
    if (adapter->isEnclEnumSupported(&enumSupported) != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    if (enumSupported) {
        U8 connectors = 0;
        if (adapter->getConnectorCount(&connectors) != 0) {
            PRINT_MESSAGE(0x30023, displayId);
            return -1;
        }
    }
    std::unique_ptr<_CV_ENCL_LIST> enclList(new (std::nothrow) _CV_ENCL_LIST());
    if (!enclList) {
        PRINT_MESSAGE(0x14, "Enclosure list");
        return -1;
    }
    std::unique_ptr<_CV_PD_INFO> enclPdInfo(new (std::nothrow) _CV_PD_INFO());
    if (!enclPdInfo) {
        PRINT_MESSAGE(0x14, "Enclosure Pd Info");
        return -1;
    }
    status = sendFwCmd(cpController, FwCmd::kEnclGetList, enclList.get());
    if (status != 0) {
        PRINT_MESSAGE(0x36008);
        return status;
    }
    const std::uint32_t enclCount = enclList->count < kMaxEnclosures ? enclList->count : kMaxEnclosures;
    bool enclosuresOk = true;
    for (std::uint32_t i = 0; i < enclCount; ++i) {
        if (enclList->encl[i].isFault != 0) enclosuresOk = false;
    }

    // Logical drives.
    _CV_LD_LIST ldList;
    std::memset(&ldList, 0, sizeof ldList);
    status = sendFwCmd(cpController, FwCmd::kLdGetList, &ldList);
    if (status != 0) return status;
    // Only records received are counted: the reply does not say how much
    // came back, and a slot the firmware did not fill stays zero, which no
    // logical drive is (every one has a size).
    std::uint32_t ldCount = 0;
    while (ldCount < ldList.ldCount && ldCount < kMaxLds && ldList.ldList[ldCount].size != 0) ++ldCount;
    bool ldsOk = true;
    for (std::uint32_t i = 0; i < ldCount; ++i) {
        if (ldList.ldList[i].state != 3) ldsOk = false;
    }

    const bool optimal = cvCtrlInfo_.memUnCorrectableErrorCount == 0 && mrBbuStatus_.fwStatus == 0 && drivesOk &&
                         enclosuresOk && ldsOk;

    // Hardware: the controller.
    const std::string product = fieldText(cvCtrlInfo_.productName, sizeof cvCtrlInfo_.productName);
    const std::string package = fieldText(cvCtrlInfo_.packageVersion, sizeof cvCtrlInfo_.packageVersion);
    const unsigned long long sasAddr = le64(mrMfcDef_.sasAddr);
    const int bus = static_cast<int>(pciInfo_.busNumber);
    const int dev = static_cast<int>(pciInfo_.deviceNumber);
    out.screen("\n");
    out.text("Hardware\n");
    out.text("        Controller\n");
    if (out.toFile()) {
        out.file("                 ProductName       : %s(Bus %d, Dev %d)\n", product.c_str(), bus, dev);
        out.file("                 SAS Address       : %llx\n", sasAddr);
        out.file("                 FW Package Version: %.96s\n", package.c_str());
        out.file("%s", optimal ? "                 Status            : Optimal\n"
                               : "                 Status            : Need Attention\n");
    } else {
        PRINT_MESSAGE(0x37200, product.c_str(), bus, dev);
        PRINT_MESSAGE(0x37201, sasAddr);
        PRINT_MESSAGE(0x37202, package.c_str());
        out.screen(optimal ? "                 Status            : Optimal"
                           : "                 Status            : Need Attention");
    }

    // The battery.
    if (battery) {
        std::string type;
        const unsigned batteryType = mrBbuStatus_.batteryType;
        const std::string deviceName = fieldText(mrBbuDesignInfo_.deviceName, sizeof mrBbuDesignInfo_.deviceName);
        if (batteryType <= 4) {
            type = kBatteryTypes[batteryType];
        } else if (batteryType == 5) {
            type = mrBbuStatus_.subType == 0 ? kBatteryTypes[5] : deviceName;
        } else if (out.toFile() || mrBbuStatus_.subType != 0) {
            type = deviceName;
        }
        out.file("        BBU\n");
        out.screen("\n");
        out.screen("        BBU");
        out.screen("\n");
        out.file("                 BBU Type          : %s\n", type.c_str());
        out.screen("                 BBU Type          : ");
        out.screen(type);
        out.screen("\n");
        const char* word = nullptr;
        if (mrBbuStatus_.fwStatus == 0) {
            word = "Healthy";
        } else {
            for (unsigned bit = 0; bit < sizeof kBatteryStatus / sizeof kBatteryStatus[0]; ++bit) {
                if ((mrBbuStatus_.fwStatus >> bit) & 1u) {
                    word = kBatteryStatus[bit];
                    break;
                }
            }
        }
        if (word != nullptr) out.file("                 Status            : %s\n", word);
        out.screen("                 Status            : ");
        if (word != nullptr) out.screen(word);
    }

    // Enclosures.
    if (enclList->count != 0) out.text("\n        Enclosure\n");
    for (std::uint32_t i = 0; i < enclCount; ++i) {
        const _CV_ENCL_INFO& encl = enclList->encl[i];
        if (rm->getPd(encl.deviceId) == nullptr) continue;
        std::memset(enclPdInfo.get(), 0, sizeof *enclPdInfo);
        status = TdxDcmd::send(controller, FwCmd::kPdGetInfo, encl.deviceId, 0, 0, enclPdInfo.get(), 0);
        if (status != 0) {
            PRINT_MESSAGE(0x18, displayId, "Failed to get Inquiry data of the Enclosure\n");
            return status;
        }
        const std::string productLine =
            "                 Product Id        : " + PdListReader::inquiryText(enclPdInfo->inquiryData, 16, 31);
        const char* type = row(kEnclTypes, encl.type);
        const char* state = encl.isFault != 0 ? "Faulty" : "OK";
        out.text(productLine);
        out.text("\n");
        out.file("                 Type              : %s\n", type);
        out.file("                 Status            : %s\n\n", state);
        out.screen("                 Type              : ");
        out.screen(type);
        out.screen("\n");
        out.screen("                 Status            : ");
        out.screen(state);
        out.screen("\n");
        out.screen("\n");
    }
    enclList.reset();
    enclPdInfo.reset();

    // Drives.
    if (pdList->count != 0) {
        out.file("        PD \n");
        out.screen("        PD ");
    }
    out.screen("\n");
    for (std::uint32_t i = 0; i < pdCount; ++i) {
        const std::uint16_t deviceId = pdList->entry(i)->deviceId;
        _CV_PD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = TdxDcmd::send(controller, FwCmd::kPdGetInfo, deviceId, 0, 0, &info, 0);
        if (status != 0) return status;
        PhysicalDevice* pd = rm->getPd(deviceId);
        if (pd == nullptr) return -1;
        if (deviceId == info.enclDeviceId) continue;

        out.text("                Connector          : ");
        if (pd->isPdInEnclosure()) {
            string* name = nullptr;
            U8 location = 0;
            U8 position = 0;
            pd->getEnclosureConnectorName(&name);
            std::unique_ptr<string> nameOwner(name);
            pd->getEnclosureConnectorLocation(&location);
            pd->getEnclosurePosition(&position);
            if (name != nullptr) out.text(name->c_str());
            const char* where = row(kLocations, location);
            out.file("<%s>", where);
            out.file("<Encl Pos %d>", position);
            out.screen("<");
            out.screen(where);
            out.screen(">");
            out.screen("<");
            out.screen("Encl Pos ");
            out.screenNumber(position);
            out.screen(">");
        } else {
            _CV_SAS_CONNECTORS connectors;
            std::memset(&connectors, 0, sizeof connectors);
            status = sendFwCmd(cpController, FwCmd::kSasGetConnectors, &connectors);
            if (status != 0) return status;
            const unsigned index = info.connectorIndex[0];
            std::string name = "Unknown";
            const char* where = "Unknown";
            if (index < _CV_SAS_CONNECTORS::kMaxConnectors) {
                name = fieldText(connectors.connectors[index].name, sizeof connectors.connectors[index].name);
                where = row(kLocations, connectors.connectors[index].location);
            }
            out.text(name);
            out.file("<%s> ", where);
            out.screen("<");
            out.screen(where);
            out.screen(">");
        }
        out.file(": Slot %d\n", info.slotNumber);
        out.screen(":");
        out.screen(" Slot ");
        out.screenNumber(info.slotNumber);
        out.screen("\n");
        out.text("                Vendor Id          : " + PdListReader::inquiryText(info.inquiryData, 8, 15));
        out.text("\n");
        out.text("                Product Id         : " + PdListReader::inquiryText(info.inquiryData, 16, 31));
        out.file("\n                State              : ");
        out.screen("\n");
        out.screen("                State              : ");

        const char* state = "Unknown";
        if (info.pdType & _CV_PD_INFO::kIsForeign) {
            state = "Foreign";
        } else {
            switch (info.fwState) {
                case 0:
                    state = "Unconfigured Good";
                    break;
                case 1:
                    state = "Unconfigured Bad";
                    break;
                case 2:
                    state = (info.pdType & (1u << 2)) ? "Global HotSpare" : "Dedicated HotSpare";
                    break;
                case 16:
                    state = "Offline";
                    break;
                case 17:
                    state = "Failed";
                    break;
                case 20:
                    state = "Rebuild";
                    break;
                case 24:
                    state = "Online";
                    break;
                case 32:
                    state = "Copyback";
                    break;
                case 64:
                    state = "System";
                    break;
                default:
                    break;
            }
        }
        out.text(state);
        out.text("\n");
        const std::string capacity = sizeText(info.coercedSize, info.userDataBlockSize);
        _PD_PROGRESS progress;
        std::memset(&progress, 0, sizeof progress);
        if (pd->getProgress(&progress) != 0) std::memset(&progress, 0, sizeof progress);

        std::string diskType = "                Disk Type          : ";
        switch (info.intf()) {
            case 1:
                diskType += "Parallel SCSI,";
                break;
            case 2:
                diskType += "SAS,";
                break;
            case 3:
                diskType += "SATA,";
                break;
            case 4:
                diskType += "FC,";
                break;
            default:
                diskType += "Unknown,";
                break;
        }
        if (info.security & _CV_PD_INFO::kFdeCapable) diskType += "FDE,";
        diskType += info.mediaType != 0 ? "Solid State Device" : "Hard Disk Device";
        out.text(diskType);
        out.text("\n");
        out.file("                Capacity           : %s\n", capacity.c_str());
        out.screen("                Capacity           : ");
        out.screen(capacity);
        out.screen("\n");
        out.text("                Power State        : ");
        out.text(info.powerState != 0 ? "Spun down" : "Active");
        out.text("\n");
        // The first running operation in this order: rebuild, clear,
        // copyback, patrol read.
        static const struct {
            unsigned bit;
            const char* word;
        } kOperations[] = {{0, "Rebuild"}, {2, "Clear"}, {3, "Copyback"}, {1, "Patrol Read"}};
        for (const auto& op : kOperations) {
            if ((progress.active >> op.bit) & 1u) {
                out.text("                Operation In Progress : ");
                out.text(op.word);
                out.text("\n");
                break;
            }
        }
        out.text("\n");
    }

    // Storage.
    if (ldCount != 0) {
        out.text("Storage\n\n");
        out.file("       Virtual Drives\n");
        out.screen("       Virtual Drives");
    }
    out.screen("\n");
    for (std::uint32_t i = 0; i < ldCount; ++i) {
        const unsigned targetId = ldList.ldList[i].ref.targetId;
        _CV_LD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = TdxDcmd::send(controller, FwCmd::kLdGetInfo, targetId, 0, 0, &info, 0);
        if (status != 0) return status;
        const _CV_LD_PARAMETERS& params = info.ldConfig.params;
        const std::string size = sizeText(info.size, ldBlockSize(rm, targetId));
        const std::string name = fieldText(info.ldConfig.properties.name, sizeof info.ldConfig.properties.name);
        out.file("                Virtual drive      : Target Id %d,VD name %s\n", static_cast<int>(targetId),
                 name.c_str());
        out.screen("                Virtual drive      : Target Id ");
        out.screenNumber(static_cast<int>(targetId));
        out.screen(",VD name ");
        out.screen(name);
        out.screen("\n");
        out.file("                Size               : %s\n", size.c_str());
        out.screen("                Size               : ");
        out.screen(size);
        out.screen("\n");
        out.text("                State              : ");
        switch (params.state) {
            case 0:
                out.text("Offline");
                break;
            case 1:
                out.text("Partially Degraded");
                break;
            case 2:
                out.text("Degraded");
                break;
            default:
                out.text("Optimal");
                break;
        }
        out.text("\n");
        const std::uint32_t active = info.progInfo.active;
        if (active & 0x0Fu) {
            static const char* const kLdOperations[] = {"Consistency Check", "Background Initialization",
                                                        "Initialization", "Reconstruction"};
            out.text("                Operation In Progress : ");
            for (unsigned bit = 0; bit < 4; ++bit) {
                if (!((active >> bit) & 1u)) continue;
                out.text(kLdOperations[bit]);
                out.file("\n");
            }
            out.screen("\n");
        }
        out.text("                RAID Level         : ");
        if (params.isSSCD != 0) {
            out.file("Quicktier\n");
            out.screen("Quicktier \n");
        } else {
            const unsigned level = params.PRL == 17 ? 1u : params.PRL;
            if (params.spanDepth > 1) {
                char digits[16] = {0};
                Convertitoa(level, digits);
                out.text(digits);
                out.file("%d\n", 0);
                out.screenNumber(0);
                out.screen("\n");
            } else {
                out.file("%d\n", static_cast<int>(level));
                out.screenNumber(static_cast<int>(level));
                out.screen("\n");
            }
        }
        U8 snapshot = 0;
        if (adapter->isSnapshotSupported(&snapshot) == 0 && snapshot != 0) {
            const char* enabled = params.snapshotEnabled != 0 ? "Enabled" : "Disabled";
            out.text("                Snapshot State     : ");
            out.text(enabled);
            out.text("\n");
        }
        out.text("\n");
    }
    return 0;
}
