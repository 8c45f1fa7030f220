// The logical-drive section of -AdpAlILog: every logical drive with its
// ids, size, redundant space, policies, geometry, state, spans, running
// operations, owner and the device ids of its drives.
#include <cstring>
#include <string>

#include "AdpAlIInLogCp.h"
#include "Array.h"
#include "CpController.h"
#include "DiskGroup.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidLists.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "apstring.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"

namespace {

using Page = PageWriter;

// What a logical-drive list and record can hold.
const std::uint32_t kMaxLds = 64;
const std::uint8_t kMaxSpans = 8;

unsigned char idx(unsigned int i) { return static_cast<unsigned char>(i); }

long long mb(std::uint64_t blocks, std::uint16_t blockSize) {
    return static_cast<long long>(AdpAlIInLogCp::sizeInMb(blocks, blockSize));
}

const char* readPolicy(std::uint8_t policy, const char* none) {
    const std::uint8_t bits = policy & 0x0C;
    if (bits == 0x0C) return "Adaptive Read Ahead";
    if (bits == 0x04) return "Read Ahead";
    return none;
}

// The strip of code n is 2 to the power n blocks of the logical drive's
// block size (0 means 512), in KB. A code past the word's width shows as
// 0K, never shifted out of range.
std::uint64_t stripKb(std::uint8_t code, std::uint16_t blockSize) {
    if (code >= 32) return 0;
    const std::uint64_t bytes = blockSize == 0 ? 512u : blockSize;
    return ((std::uint64_t(1) << code) * bytes) / 1024u;
}

int percent(const _CV_PROGRESS& p) { return static_cast<int>(p.progress * 100u / 65535u); }

}  // namespace

std::uint64_t AdpAlIInLogCp::redundantBlocks(std::uint8_t prl, std::uint64_t size, std::uint8_t numDrives) {
    // The size is the whole logical drive's, every span together: a mirror
    // (RAID 1, 10) holds as much again, the parity of RAID 5 (50) one
    // drive's share per span and that of RAID 6 (60) two.
    switch (prl) {
        case 1:
        case 0x11:
            return size;
        case 5:
            // A span of fewer than two drives has no parity to count.
            return numDrives > 1 ? size / (numDrives - 1u) : 0;
        case 6:
            return numDrives > 2 ? (size / (numDrives - 2u)) * 2u : 0;
        default:
            return 0;
    }
}

std::uint16_t AdpAlIInLogCp::ldBlockSize(std::uint8_t targetId) {
    if (rmPtr == nullptr) return 0;
    PdList drives(32);
    if (rmPtr->getPdListInLd(&drives, targetId) != 0 || drives.getCount() == 0) return 0;
    PhysicalDevice* first = drives.get(0);
    U16 blockSize = 0;
    if (first == nullptr || first->getBlockSize(&blockSize) != 0) return 0;
    return blockSize;
}

void AdpAlIInLogCp::PrintLDDataReduSpaceInfo(CpController* cpController, const _CV_LD_INFO* info) {
    (void)cpController;
    const _CV_LD_PARAMETERS& p = info->ldConfig.params;
    const std::uint64_t blocks = redundantBlocks(p.PRL, info->size, p.numDrives);
    const std::uint64_t value = sizeInMb(blocks, ldBlockSize(info->ldConfig.properties.ldRef.targetId));
    Page::out(vxFormat("\n%s %u\n", "Total Redundant space(MB)       :", static_cast<unsigned>(value & 0xFFFFFFFFu)));
}

int AdpAlIInLogCp::PrintLDInfo(CpController* cpController, std::uint8_t displayId) {
    (void)displayId;
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    _CV_LD_LIST list;
    std::memset(&list, 0, sizeof list);
    int status = fw::read<FwCmd::kLdGetList>(controller, list);
    if (status != 0) {
        endedAt_ = "the logical drive list";
        return status;
    }
    const std::uint32_t count = (list.ldCount & 0xFFFFu) < kMaxLds ? (list.ldCount & 0xFFFFu) : kMaxLds;

    Page::out("\n\n# of Logical Drives :");
    Page::figure(static_cast<int>(count));
    Page::newline();
    for (std::uint32_t i = 0; i < count; ++i) {
        const _CV_LD_LIST_ENTRY& entry = list.ldList[i];
        const std::uint8_t targetId = entry.ref.targetId;
        Page::out("\nLogical Drive# ");
        Page::figure(static_cast<int>(i));
        Page::out("\n================");
        Page::out("\n        Target ID            : ");
        Page::figure(targetId);
        Page::out("\n        Sequence Number      : ");
        Page::figure(entry.ref.seqNum);
        const std::uint16_t blockSize = ldBlockSize(targetId);
        Page::out(vxFormat("\n        Size                 : %lld MB", mb(entry.size, blockSize)));

        _CV_LD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = fw::read<FwCmd::kLdGetInfo>(controller, info, {targetId});
        if (status != 0) {
            endedAt_ = vxFormat("the information of logical drive %d", targetId);
            return status;
        }
        const _CV_LD_PROPERTIES& props = info.ldConfig.properties;
        const _CV_LD_PARAMETERS& p = info.ldConfig.params;

        Page::out("\n\nDetail Logical Drive Information");
        Page::out("\n--------------------------------");
        Page::newline();
        Page::out("\nTarget ID                      : ");
        Page::figure(props.ldRef.targetId);
        Page::out("\nSequence Number                : ");
        Page::figure(props.ldRef.seqNum);
        Page::out("\nLogical Drive name             : ");
        Page::out(fieldText(props.name, sizeof props.name));

        PrintLDDataReduSpaceInfo(cpController, &info);

        const std::uint8_t def = props.defaultCachePolicy;
        const std::uint8_t cur = props.currentCachePolicy;
        std::string text;
        text += vxFormat("\nDefault Read Policy            : %s", readPolicy(def, "No Read Ahead"));
        text += vxFormat("\nDefault Write Policy           : %s", (def & 0x01) ? "WriteBack " : "Write through");
        text += vxFormat("\nDefault Cache Policy           : %s", (def & 0x60) == 0x60 ? "Cached IO" : "Direct IO");
        text += vxFormat("\nCurrent Read Policy            : %s", readPolicy(cur, "No Read Ahead "));
        text += vxFormat("\nCurrent Write Policy           : %s", (cur & 0x01) ? "Write Back" : "Write through");
        text += vxFormat("\nCurrent Cache Policy           : %s", (cur & 0x60) == 0x60 ? "Cached IO" : "Direct IO");
        text += vxFormat("\nPD Cache Policy                : %s", props.diskCachePolicy == 0   ? "UNCHANGED"
                                                                  : props.diskCachePolicy == 1 ? "ENABLED"
                                                                                               : "DISABLED");
        text += vxFormat("\nAccess Policy                  : %s", props.accessPolicy == 3   ? "Blocked"
                                                                  : props.accessPolicy == 2 ? "Read Only"
                                                                                            : "Read/Write");
        Page::out(text);

        text.clear();
        text += vxFormat("\nBackground Initialization      : %s", props.noBGI != 0 ? "Disabled" : "Enabled");
        text += vxFormat("\nPrimary RAID Level             : %d", p.PRL);
        text += vxFormat("\nRAID Level Qualifier           : %d", p.RLQ);
        text += vxFormat("\nSecondary RAID Level           : %d", p.SRL);
        text += vxFormat("\nStrip Size per DDF            : %d (%lldK)", p.stripeSize,
                         static_cast<long long>(stripKb(p.stripeSize, blockSize)));
        text += vxFormat("\n# of drivers per span          : %d", p.numDrives);
        text += vxFormat("\n# of spans                     : %d", p.spanDepth);
        if (p.isCachePinned != 0) text += "\nPreserved Cache Data\t\t   : Yes";
        std::string init;
        switch (p.initState) {
            case 0:
                init = "No init in progress";
                break;
            case 1:
                init = "Quick init in progress";
                break;
            case 2:
                init = "Full init in progress";
                break;
            default:
                init = vxFormat("Unknown Init State : %d", p.initState);
        }
        text += vxFormat("\nInit Progress State            : %s", init.c_str());
        static const char* const kStates[] = {"OFFLINE", "PARTIALLY DEGRADED", "DEGRADED", "OPTIMAL"};
        const std::string state =
            p.state <= 3 ? std::string(kStates[p.state]) : vxFormat("Undefined; val = 0x%X\n", p.state);
        text += vxFormat("\nState                          : %s", state.c_str());
        const std::string consistent = p.isConsistent == 0   ? std::string("Not Consistent or Not Applicable")
                                       : p.isConsistent == 1 ? std::string("Consistent")
                                                             : vxFormat("Unknown State : %d", p.isConsistent);
        text += vxFormat("\nConsistentcy                   : %s", consistent.c_str());
        Page::out(text);

        const std::uint8_t spans = p.spanDepth < kMaxSpans ? p.spanDepth : kMaxSpans;
        for (std::uint8_t s = 0; s < spans; ++s) {
            const _CV_SPAN& span = info.ldConfig.span[s];
            Page::out(
                vxFormat("\nSpan# %d                        :\n Start Block     : %lldMB\n # blocks        : %lldMB"
                         "\n Array Index     : %d",
                         s, mb(span.startBlock, blockSize), mb(span.numBlocks, blockSize), span.arrayRef));
        }
        Page::out(vxFormat("\n\nTotal size of the logical drive: %lldMB", mb(info.size, blockSize)));

        const _CV_LD_PROGRESS& prog = info.progInfo;
        struct OperationRow {
            std::uint32_t bit;
            const _CV_PROGRESS* progress;
            const char* format;
        };
        const OperationRow operations[] = {
            {_CV_LD_PROGRESS::kCc, &prog.cc, "\tCheck Consistency in progress : Progress = %d; Elapsed Secs = %d\n"},
            {_CV_LD_PROGRESS::kBgi, &prog.bgi,
             "\tBackground Initialization in progress : Progress = %d; Elapsed Secs = %d\n"},
            {_CV_LD_PROGRESS::kFgi, &prog.fgi,
             "\tForeground Initialization in progress : Progress = %d; Elapsed Secs = %d\n"},
            {_CV_LD_PROGRESS::kRecon, &prog.recon, "\tReconstruction in progress : Progress = %d; Elapsed Secs = %d\n"},
        };
        const std::uint32_t running = prog.active & (_CV_LD_PROGRESS::kCc | _CV_LD_PROGRESS::kBgi |
                                                     _CV_LD_PROGRESS::kFgi | _CV_LD_PROGRESS::kRecon);
        if (running != 0) {
            Page::out("Progress Information\n");
            for (const OperationRow& op : operations) {
                if ((running & op.bit) == 0) continue;
                Page::out(vxFormat(op.format, percent(*op.progress), static_cast<int>(op.progress->elapsedSecs)));
            }
        }
        Page::out(vxFormat("\n%-30s: %d\n", "Logical Drive owner's Device ID", info.clusterOwnerDeviceId));

        status = PrintPdInLdInfo(cpController, targetId);
        if (status != 0) {
            endedAt_ = vxFormat("the drives of logical drive %d", targetId);
            return status;
        }
        Page::newline();
        Page::newline();
    }
    return 0;
}

int AdpAlIInLogCp::PrintPdInLdInfo(CpController* cpController, std::uint8_t targetId) {
    (void)cpController;
    if (rmPtr == nullptr || rmPtr->initialize() != 0) return -1;
    DgList* groups = nullptr;
    int status = rmPtr->getDgList(&groups);
    if (status != 0 || groups == nullptr) {
        PRINT_MESSAGE(0x30024);
        return status != 0 ? status : -1;
    }
    for (unsigned int g = 0; g < groups->getCount(); ++g) {
        DiskGroup* group = groups->get(idx(g));
        ReArrayList* arrays = nullptr;
        status = group != nullptr ? group->getArrayList(&arrays) : -1;
        if (status != 0 || arrays == nullptr) {
            PRINT_MESSAGE(0x35017, "Array List");
            return status != 0 ? status : -1;
        }
        for (unsigned int a = 0; a < arrays->getCount(); ++a) {
            Array* array = arrays->get(idx(a));
            if (array == nullptr) {
                PRINT_MESSAGE(0x35017, "Array");
                return -1;
            }
            VdList* lds = nullptr;
            status = array->getVdList(&lds);
            if (status != 0 || lds == nullptr) {
                PRINT_MESSAGE(0x35017, "VD");
                return status != 0 ? status : -1;
            }
            for (unsigned int v = 0; v < lds->getCount(); ++v) {
                VirtualDisk* ld = lds->get(idx(v));
                VdId* id = ld != nullptr ? dynamic_cast<VdId*>(ld->getId()) : nullptr;
                if (id == nullptr || id->getTargetId() != targetId) continue;
                PdList* drives = nullptr;
                status = array->getPdList(&drives);
                if (status != 0 || drives == nullptr) {
                    PRINT_MESSAGE(0x35017, "PD");
                    return status != 0 ? status : -1;
                }
                Page::out("Number of Physical Devices  : ");
                Page::figure(drives->getCount());
                Page::newline();
                for (unsigned int d = 0; d < drives->getCount(); ++d) {
                    PhysicalDevice* pd = drives->get(idx(d));
                    U16 deviceId = 0;
                    if (pd != nullptr) pd->getDeviceId(&deviceId);
                    if (d > 0) Page::newline();
                    Page::out("Device IDs:     ");
                    Page::figure(deviceId);
                }
            }
        }
    }
    return 0;
}
