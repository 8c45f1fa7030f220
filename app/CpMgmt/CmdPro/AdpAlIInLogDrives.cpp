// The physical-drive section of -AdpAlILog: every device of the drive
// list with its identification, and for disks the error counters, state,
// speed, interface, defect-list counts, sizes, placement and operations.
// The read step asks the firmware in the report's order; the printing step
// shows what was read, up to the first record that could not be.
#include <cstring>
#include <string>
#include <vector>

#include "AdpAlIInLogCp.h"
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
using Info = _CV_PD_INFO;
using C = PageWriter::Cell<Info>;
using Defects = AdpAlIInLogDriveRead::Defects;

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
std::uint8_t pathCount(const Info& info) { return info.pathCount < kMaxPaths ? info.pathCount : kMaxPaths; }

std::string decimal(int value) { return vxFormat("%d", value); }
// A number and one blank, as PageWriter::figure prints it.
std::string figure(int value) { return vxFormat("%d ", value); }
std::string megabytes(std::uint64_t blocks, std::uint16_t blockSize) {
    return vxFormat("%lld MB", static_cast<long long>(AdpAlIInLogCp::sizeInMb(blocks, blockSize)));
}
std::string inquiry(const Info& i, std::size_t first, std::size_t last) {
    return PdListReader::inquiryText(i.inquiryData, first, last);
}

// Every device's identification.
const C kIdentity[] = {
    {"\nDevice Name:       ", [](const Info& i) { return inquiry(i, 8, 15); }, 25},
    {"Product Id:          ", [](const Info& i) { return inquiry(i, 16, 31); }, 0},
    {"\nRev:               ", [](const Info& i) { return inquiry(i, 32, 35); }, 25},
    {"Vendor Specific:     ", [](const Info& i) { return inquiry(i, 36, 55); }, 0},
};

// A device other than a disk: its ids, place, type and path count.
const C kOtherDevice[] = {
    {"\nDevice ID:         ", [](const Info& i) { return decimal(i.ref.deviceId); }, 25},
    {"Sequence Number:     ", [](const Info& i) { return decimal(i.ref.seqNum) + "\n"; }, 0},
    {"Enclosure's ID:    ", [](const Info& i) { return decimal(i.enclDeviceId); }, 25},
    {"Enclosure index:     ", [](const Info& i) { return decimal(i.enclIndex); }, 0},
    {"\nDevice Type:       ", [](const Info& i) -> std::string { return deviceTypeName(i.scsiDevType); }, 25},
    {"Path Count:          ", [](const Info& i) { return decimal(pathCount(i)) + "\n"; }, 0},
};

// A disk: its type and id, then (after its SAS addresses) its counters and
// state, then (after its defect counts) its sizes and place.
const C kDiskType[] = {
    {"\nDevice Type:       ", [](const Info&) -> std::string { return "DISK"; }, 25},
    {"Device ID:           ", [](const Info& i) { return figure(i.ref.deviceId); }, 0},
};
const C kDiskState[] = {
    {"\nMedia Error:       ", [](const Info& i) { return decimal(static_cast<int>(i.mediaErrCount)); }, 25},
    {"Other Error:         ", [](const Info& i) { return decimal(static_cast<int>(i.otherErrCount)); }, 0},
    {"\nPredictiveFail:    ", [](const Info& i) { return decimal(static_cast<int>(i.predFailCount)); }, 25},
    {"Firmware State:      ", [](const Info& i) -> std::string { return stateName(i.fwState, i.powerState); }, 0},
    {"\nSpeed:             ", [](const Info& i) -> std::string { return speedName(i.deviceSpeed); }, 25},
    {"DDF State:           ", [](const Info& i) -> std::string { return interfaceName(i.intf()); }, 0},
};
const C kDiskPlace[] = {
    {"\nRaw size:          ", [](const Info& i) { return megabytes(i.rawSize, i.userDataBlockSize); }, 25},
    {"Non-coerced size:    ", [](const Info& i) { return megabytes(i.nonCoercedSize, i.userDataBlockSize); }, 0},
    {"\nCoerced size:      ", [](const Info& i) { return megabytes(i.coercedSize, i.userDataBlockSize); }, 25},
    {"Enclosure index:     ", [](const Info& i) { return figure(i.enclIndex); }, 0},
    {"\nPath Count:        ", [](const Info& i) { return decimal(pathCount(i)); }, 25},
    {"Slot Number          ", [](const Info& i) { return figure(i.slotNumber); }, 0},
};

// The SAS addresses of the drive's paths, two to a line.
void printSasAddresses(const Info& info) {
    const std::uint8_t paths = pathCount(info);
    for (std::uint8_t j = 0; j < paths; j = static_cast<std::uint8_t>(j + 2)) {
        Page::out(vxFormat("\n%s %d%s0x%-23llx", "SAS Address", j, ":     ",
                           static_cast<unsigned long long>(info.sasAddr[j])));
        Page::out(vxFormat("%s %d%s0x%llx", "SAS Address", j + 1, ":       ",
                           static_cast<unsigned long long>(info.sasAddr[j + 1])));
    }
}

// The operations running on a disk, with their progress.
void printProgress(const Info& info) {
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

// The primary list's header, and the grown list's after a primary list
// that could be read. A drive the pass-through cannot address by its 8-bit
// target would have another drive answer: it is not asked.
Defects readDefects(Controller* controller, std::uint16_t deviceId) {
    Defects d;
    if (!PdScsiTdx::transportExists()) {
        d.transport = false;
        return d;
    }
    if (deviceId > kMaxScsiTarget) return d;
    std::vector<std::uint8_t> buffer(kDefectBufferLength, 0);
    d.primaryStatus = readDefectList(controller, deviceId, kPrimaryList, buffer.data());
    if (d.primaryStatus != 0) return d;
    d.primaryCount = defectCount(buffer.data());
    d.grownStatus = readDefectList(controller, deviceId, kGrownList, buffer.data());
    if (d.grownStatus == 0) d.grownCount = defectCount(buffer.data());
    return d;
}

// The counts, or "---" for a list that could not be read; never a reason
// to end the report.
void printDefects(const Defects& d, int displayId) {
    if (!d.transport) {
        PRINT_MESSAGE(0x36016, displayId);
        return;
    }
    if (d.primaryStatus != 0) {
        Page::out(vxFormat("\n%-19s%-25s%-21s---", "Primary Defect:", "---", "Grown Defect:"));
        return;
    }
    Page::out(vxFormat("\n%-19s%-25d", "Primary Defect:", d.primaryCount));
    if (d.grownStatus == 0) {
        Page::out(vxFormat("%-21s%-25d", "Grown Defect:", d.grownCount));
    } else {
        Page::out(vxFormat("%-21s---", "Grown Defect:"));
    }
}

}  // namespace

std::uint64_t AdpAlIInLogCp::sizeInMb(std::uint64_t blocks, std::uint16_t blockSize) {
    if (blockSize == 0 || blockSize == 512) return (blocks / 2) / 1024;
    return ((std::uint64_t(blockSize) / 1024) * blocks) / 1024;
}

int AdpAlIInLogCp::readDrives(CpController* cpController) {
    AdpAlIInLogDriveRead& r = drives_;
    Controller* controller = fwController(cpController);
    std::vector<std::uint8_t> listBuffer;
    std::uint32_t count = 0;
    r.listStatus = PdListReader::read(controller, &listBuffer, &count);
    if (r.listStatus != 0) return r.listStatus;
    const _CV_PD_LIST* list = PdListReader::list(listBuffer);
    for (std::uint32_t i = 0; i < count; ++i) {
        AdpAlIInLogDriveRead::Drive d;
        d.deviceId = list->entry(i)->deviceId;
        d.infoStatus = fw::read<FwCmd::kPdGetInfo>(controller, d.info, {d.deviceId});
        if (d.infoStatus == 0 && d.info.scsiDevType == 0) d.defects = readDefects(controller, d.info.ref.deviceId);
        r.drives.push_back(d);
        if (d.infoStatus != 0) return d.infoStatus;
    }
    return 0;
}

int AdpAlIInLogCp::printDrives(int displayId) {
    const AdpAlIInLogDriveRead& r = drives_;
    if (r.listStatus != 0) {
        endedAt_ = "the physical drive list";
        return r.listStatus;
    }
    Page::out("\n                              Device Information");
    Page::out("\n                              ==================");
    Page::newline();
    for (const AdpAlIInLogDriveRead::Drive& d : r.drives) {
        if (d.infoStatus != 0) {
            endedAt_ = vxFormat("the information of physical drive %d", d.deviceId);
            return d.infoStatus;
        }
        const Info& info = d.info;
        Page::cells(kIdentity, info);
        if (info.scsiDevType != 0) {
            Page::cells(kOtherDevice, info);
            printSasAddresses(info);
        } else {
            Page::cells(kDiskType, info);
            printSasAddresses(info);
            Page::cells(kDiskState, info);
            printDefects(d.defects, displayId);
            Page::cells(kDiskPlace, info);
            printProgress(info);
        }
        Page::newline();
        Page::newline();
    }
    return 0;
}
