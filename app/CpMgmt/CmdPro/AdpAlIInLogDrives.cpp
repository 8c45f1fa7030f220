// The physical-drive section of -AdpAlILog: every device of the drive
// list with its identification, and for disks the error counters, state,
// speed, interface, defect-list counts, sizes, placement and operations.
#include <cstring>
#include <string>
#include <vector>

#include "AdpAlIInLogCp.h"
#include "CpController.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "PdListReader.h"
#include "PdScsiTdx.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"

namespace {

using Page = PageWriter;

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
        Page::out(vxFormat("\n%s %d%s0x%-23llx", "SAS Address", j, ":     ",
                           static_cast<unsigned long long>(info.sasAddr[j])));
        Page::out(vxFormat("%s %d%s0x%llx", "SAS Address", j + 1, ":       ",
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
        Page::out(vxFormat("\n%-19s%-25s%-21s---", "Primary Defect:", "---", "Grown Defect:"));
        return -1;
    }
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    std::vector<std::uint8_t> buffer(kDefectBufferLength, 0);
    int status = readDefectList(controller, deviceId, kPrimaryList, buffer.data());
    if (status != 0) {
        Page::out(vxFormat("\n%-19s%-25s%-21s---", "Primary Defect:", "---", "Grown Defect:"));
        return status;
    }
    Page::out(vxFormat("\n%-19s%-25d", "Primary Defect:", defectCount(buffer.data())));
    status = readDefectList(controller, deviceId, kGrownList, buffer.data());
    if (status == 0) {
        Page::out(vxFormat("%-21s%-25d", "Grown Defect:", defectCount(buffer.data())));
    } else {
        Page::out(vxFormat("%-21s---", "Grown Defect:"));
    }
    return status;
}

int AdpAlIInLogCp::PrintPDInfo(CpController* cpController, std::uint8_t displayId) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    std::vector<std::uint8_t> listBuffer;
    std::uint32_t count = 0;
    int status = PdListReader::read(controller, &listBuffer, &count);
    if (status != 0) {
        endedAt_ = "the physical drive list";
        return status;
    }
    const _CV_PD_LIST* list = PdListReader::list(listBuffer);

    Page::out("\n                              Device Information");
    Page::out("\n                              ==================");
    Page::newline();
    for (std::uint32_t i = 0; i < count; ++i) {
        _CV_PD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = fw::read<FwCmd::kPdGetInfo>(controller, info, {list->entry(i)->deviceId});
        if (status != 0) {
            endedAt_ = vxFormat("the information of physical drive %d", list->entry(i)->deviceId);
            return status;
        }

        Page::out("\nDevice Name:       ");
        Page::column25(PdListReader::inquiryText(info.inquiryData, 8, 15));
        Page::out("Product Id:          ");
        Page::out(PdListReader::inquiryText(info.inquiryData, 16, 31));
        Page::out("\nRev:               ");
        Page::column25(PdListReader::inquiryText(info.inquiryData, 32, 35));
        Page::out("Vendor Specific:     ");
        Page::out(PdListReader::inquiryText(info.inquiryData, 36, 55));

        if (info.scsiDevType != 0) {
            Page::out(vxFormat("%-s%-25d", "\nDevice ID:         ", info.ref.deviceId));
            Page::out(vxFormat("%s%d\n", "Sequence Number:     ", info.ref.seqNum));
            Page::out(vxFormat("%s%-25d", "Enclosure's ID:    ", info.enclDeviceId));
            Page::out(vxFormat("%s%d", "Enclosure index:     ", info.enclIndex));
            Page::out("\nDevice Type:       ");
            Page::column25(deviceTypeName(info.scsiDevType));
            Page::out(vxFormat("%s%d\n", "Path Count:          ", pathCount(info)));
            printSasAddresses(info);
            Page::newline();
            Page::newline();
            continue;
        }

        Page::out("\nDevice Type:       ");
        Page::column25("DISK");
        Page::out("Device ID:           ");
        Page::figure(info.ref.deviceId);
        printSasAddresses(info);
        Page::out(vxFormat("%-s%-25d", "\nMedia Error:       ", static_cast<int>(info.mediaErrCount)));
        Page::out(vxFormat("%-s%d", "Other Error:         ", static_cast<int>(info.otherErrCount)));
        Page::out(vxFormat("%-s%-25d", "\nPredictiveFail:    ", static_cast<int>(info.predFailCount)));
        Page::out("Firmware State:      ");
        Page::out(stateName(info.fwState, info.powerState));
        Page::out("\nSpeed:             ");
        Page::column25(speedName(info.deviceSpeed));
        Page::out("DDF State:           ");
        Page::out(interfaceName(info.intf()));
        (void)SCSIReadDefect(cpController, info.ref.deviceId, displayId);

        const std::uint16_t blockSize = info.userDataBlockSize;
        Page::out("\nRaw size:          ");
        Page::column25(vxFormat("%lld MB", static_cast<long long>(sizeInMb(info.rawSize, blockSize))));
        Page::out("Non-coerced size:    ");
        Page::out(vxFormat("%lld MB", static_cast<long long>(sizeInMb(info.nonCoercedSize, blockSize))));
        Page::out("\nCoerced size:      ");
        Page::column25(vxFormat("%lld MB", static_cast<long long>(sizeInMb(info.coercedSize, blockSize))));
        Page::out("Enclosure index:     ");
        Page::figure(info.enclIndex);
        Page::out(vxFormat("\n%s%-25d", "Path Count:        ", pathCount(info)));
        Page::out("Slot Number          ");
        Page::figure(info.slotNumber);

        const _CV_PD_PROGRESS& prog = info.progInfo;
        const std::uint32_t running =
            prog.active & (_CV_PD_PROGRESS::kRbld | _CV_PD_PROGRESS::kPatrol | _CV_PD_PROGRESS::kClear);
        if (running != 0) Page::out(vxFormat("\n%-35s :", "Drive Progress Information"));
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
            Page::out(vxFormat("%-35s : Progress = %d; Elapsed Seconds = %d\n", op.name,
                               static_cast<int>(op.progress->progress * 100u / 65535u),
                               static_cast<int>(op.progress->elapsedSecs)));
        }
        Page::newline();
        Page::newline();
    }
    return 0;
}
