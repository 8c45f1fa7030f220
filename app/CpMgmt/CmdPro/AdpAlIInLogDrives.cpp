// The physical-drive section of -AdpAlILog: every device of the drive
// list with its identification, and for disks the error counters, state,
// speed, interface, defect-list counts, sizes, placement and operations.
#include <cstring>
#include <string>
#include <vector>

#include "AdpAlIInLogCp.h"
#include "CpController.h"
#include "FwCommands.h"
#include "PdListReader.h"
#include "PdScsiTdx.h"
#include "TdxDcmd.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"

namespace {

void S(const std::string& text) { PRINT_MESSAGE(0x1, text.c_str()); }
void N() { PRINT_MESSAGE(0x2); }
void D(int n) { PRINT_MESSAGE(0x3, n); }
void V(const std::string& text) { PRINT_MESSAGE(0x35, text.c_str()); }

// A drive has two path slots.
const std::uint8_t kMaxPaths = 2;

// READ DEFECT DATA (12), asking for the list header only.
const std::uint8_t kReadDefectData12 = 0xB7;
const std::uint8_t kPrimaryList = 0x15;  // REQ_PLIST, physical-sector format
const std::uint8_t kGrownList = 0x0D;    // REQ_GLIST, physical-sector format
const std::uint8_t kDefectHeaderLength = 8;
const std::uint32_t kDefectBufferLength = 512;
const std::uint8_t kSenseLength = 32;
const std::uint32_t kDescriptorLength = 8;
// The pass-through addresses a drive by an 8-bit target.
const std::uint16_t kMaxScsiTarget = 0xFF;

const char* deviceTypeName(std::uint8_t type) {
    switch (type) {
        case 1:
            return "TAPE";
        case 3:
            return "PROCESSOR";
        case 5:
            return "CDROM";
        case 13:
            return "SES ENCLOSURE";
        default:
            return "UNKNOWN";
    }
}

const char* stateName(std::uint16_t state, std::uint8_t powerState) {
    switch (state) {
        case 0x00:
            return powerState == 0 ? "Unconfigured(good), Spun Up" : "Unconfigured(good), Spun down";
        case 0x01:
            return "Unconfigured(bad)";
        case 0x02:
            return "Hotspare";
        case 0x10:
            return "Offline";
        case 0x11:
            return "Failed";
        case 0x14:
            return "Rebuild";
        case 0x18:
            return "Online";
        case 0x20:
            return "Copyback";
        default:
            return "Unknown";
    }
}

const char* speedName(std::uint8_t speed) {
    static const char* const kNames[] = {"1.5Gb/s", "3.0Gb/s", "6.0Gb/s", "12.0Gb/s"};
    return speed >= 1 && speed <= 4 ? kNames[speed - 1] : "Unknown";
}

const char* interfaceName(std::uint8_t intf) {
    static const char* const kNames[] = {"Parallel SCSI", "SAS", "SATA", "FC"};
    return intf >= 1 && intf <= 4 ? kNames[intf - 1] : "Unknown";
}

// The path count as the record gives it, never more than its two slots.
std::uint8_t pathCount(const _CV_PD_INFO& info) { return info.pathCount < kMaxPaths ? info.pathCount : kMaxPaths; }

// The SAS addresses of the drive's paths, two to a line.
void printSasAddresses(const _CV_PD_INFO& info) {
    const std::uint8_t paths = pathCount(info);
    for (std::uint8_t j = 0; j < paths; j = static_cast<std::uint8_t>(j + 2)) {
        S(vxFormat("\n%s %d%s0x%-23llx", "SAS Address", j, ":     ",
                   static_cast<unsigned long long>(info.sasAddr[j])));
        S(vxFormat("%s %d%s0x%llx", "SAS Address", j + 1, ":       ",
                   static_cast<unsigned long long>(info.sasAddr[j + 1])));
    }
}

// The defect list length of a READ DEFECT DATA header, in descriptors.
int defectCount(const std::uint8_t* header) {
    const std::uint32_t length = (std::uint32_t(header[2]) << 8) | header[3];
    return static_cast<int>(length / kDescriptorLength);
}

int readDefectList(Controller* controller, std::uint16_t deviceId, std::uint8_t request, std::uint8_t* buffer) {
    std::memset(buffer, 0, kDefectBufferLength);
    const std::uint8_t cdb[12] = {kReadDefectData12, request, 0, 0, 0, 0, 0, 0, 0, kDefectHeaderLength, 0, 0};
    std::uint8_t sense[kSenseLength] = {};
    return PdScsiTdx::send(controller, deviceId, cdb, sizeof cdb, buffer, kDefectBufferLength, sense, kSenseLength);
}

}  // namespace

std::uint64_t AdpAlIInLogCp::sizeInMb(std::uint64_t blocks, std::uint16_t blockSize) {
    if (blockSize == 0 || blockSize == 512) return (blocks / 2) / 1024;
    return ((std::uint64_t(blockSize) / 1024) * blocks) / 1024;
}

int AdpAlIInLogCp::SCSIReadDefect(CpController* cpController, std::uint16_t deviceId, std::uint8_t displayId) {
    if (!PdScsiTdx::transportExists()) {
        PRINT_MESSAGE(0x36016, static_cast<int>(displayId));
        return -1;
    }
    // A drive the pass-through cannot address by its 8-bit target would
    // have another drive answer: it shows no counts.
    if (deviceId > kMaxScsiTarget) {
        S(vxFormat("\n%-19s%-25s%-21s---", "Primary Defect:", "---", "Grown Defect:"));
        return -1;
    }
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    std::vector<std::uint8_t> buffer(kDefectBufferLength, 0);
    int status = readDefectList(controller, deviceId, kPrimaryList, buffer.data());
    if (status != 0) {
        S(vxFormat("\n%-19s%-25s%-21s---", "Primary Defect:", "---", "Grown Defect:"));
        return status;
    }
    S(vxFormat("\n%-19s%-25d", "Primary Defect:", defectCount(buffer.data())));
    status = readDefectList(controller, deviceId, kGrownList, buffer.data());
    if (status == 0) {
        S(vxFormat("%-21s%-25d", "Grown Defect:", defectCount(buffer.data())));
    } else {
        S(vxFormat("%-21s---", "Grown Defect:"));
    }
    return status;
}

int AdpAlIInLogCp::PrintPDInfo(CpController* cpController, std::uint8_t displayId) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    std::vector<std::uint8_t> listBuffer;
    std::uint32_t count = 0;
    int status = PdListReader::read(controller, &listBuffer, &count);
    if (status != 0) return status;
    const _CV_PD_LIST* list = PdListReader::list(listBuffer);

    S("\n                              Device Information");
    S("\n                              ==================");
    N();
    for (std::uint32_t i = 0; i < count; ++i) {
        _CV_PD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = TdxDcmd::send(controller, FwCmd::kPdGetInfo, list->entry(i)->deviceId, 0, 0, &info, 0);
        if (status != 0) return status;

        S("\nDevice Name:       ");
        V(PdListReader::inquiryText(info.inquiryData, 8, 15));
        S("Product Id:          ");
        S(PdListReader::inquiryText(info.inquiryData, 16, 31));
        S("\nRev:               ");
        V(PdListReader::inquiryText(info.inquiryData, 32, 35));
        S("Vendor Specific:     ");
        S(PdListReader::inquiryText(info.inquiryData, 36, 55));

        if (info.scsiDevType != 0) {
            S(vxFormat("%-s%-25d", "\nDevice ID:         ", info.ref.deviceId));
            S(vxFormat("%s%d\n", "Sequence Number:     ", info.ref.seqNum));
            S(vxFormat("%s%-25d", "Enclosure's ID:    ", info.enclDeviceId));
            S(vxFormat("%s%d", "Enclosure index:     ", info.enclIndex));
            S("\nDevice Type:       ");
            V(deviceTypeName(info.scsiDevType));
            S(vxFormat("%s%d\n", "Path Count:          ", pathCount(info)));
            printSasAddresses(info);
            N();
            N();
            continue;
        }

        S("\nDevice Type:       ");
        V("DISK");
        S("Device ID:           ");
        D(info.ref.deviceId);
        printSasAddresses(info);
        S(vxFormat("%-s%-25d", "\nMedia Error:       ", static_cast<int>(info.mediaErrCount)));
        S(vxFormat("%-s%d", "Other Error:         ", static_cast<int>(info.otherErrCount)));
        S(vxFormat("%-s%-25d", "\nPredictiveFail:    ", static_cast<int>(info.predFailCount)));
        S("Firmware State:      ");
        S(stateName(info.fwState, info.powerState));
        S("\nSpeed:             ");
        V(speedName(info.deviceSpeed));
        S("DDF State:           ");
        S(interfaceName(info.intf()));
        (void)SCSIReadDefect(cpController, info.ref.deviceId, displayId);

        const std::uint16_t blockSize = info.userDataBlockSize;
        S("\nRaw size:          ");
        V(vxFormat("%lld MB", static_cast<long long>(sizeInMb(info.rawSize, blockSize))));
        S("Non-coerced size:    ");
        S(vxFormat("%lld MB", static_cast<long long>(sizeInMb(info.nonCoercedSize, blockSize))));
        S("\nCoerced size:      ");
        V(vxFormat("%lld MB", static_cast<long long>(sizeInMb(info.coercedSize, blockSize))));
        S("Enclosure index:     ");
        D(info.enclIndex);
        S(vxFormat("\n%s%-25d", "Path Count:        ", pathCount(info)));
        S("Slot Number          ");
        D(info.slotNumber);

        const _CV_PD_PROGRESS& prog = info.progInfo;
        const std::uint32_t running = prog.active & (_CV_PD_PROGRESS::kRbld | _CV_PD_PROGRESS::kPatrol |
                                                     _CV_PD_PROGRESS::kClear);
        if (running != 0) S(vxFormat("\n%-35s :", "Drive Progress Information"));
        struct OperationRow {
            std::uint32_t bit;
            const _CV_PROGRESS* progress;
            const char* name;
        };
        const OperationRow operations[] = {
            {_CV_PD_PROGRESS::kRbld, &prog.rbld, "Rebuild in progress"},
            {_CV_PD_PROGRESS::kPatrol, &prog.patrol, "Patrol Read in progress"},
            {_CV_PD_PROGRESS::kClear, &prog.clear, "Clear in progress"},
        };
        for (const OperationRow& op : operations) {
            if ((running & op.bit) == 0) continue;
            S(vxFormat("%-35s : Progress = %d; Elapsed Seconds = %d\n", op.name,
                       static_cast<int>(op.progress->progress * 100u / 65535u),
                       static_cast<int>(op.progress->elapsedSecs)));
        }
        N();
        N();
    }
    return 0;
}
