// The logical-drive section of -AdpAlILog: every logical drive with its
// ids, size, redundant space, policies, geometry, state, spans, running
// operations, owner and the device ids of its drives. The read step asks
// the firmware and the RAID model in the report's order; the printing step
// shows what was read, up to the first step that failed.
#include <cstring>
#include <string>

#include "AdpAlIInLogCp.h"
#include "Array.h"
#include "DiskGroup.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidLists.h"
#include "RaidManager.h"
#include "RmCfg.h"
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
using Ld = AdpAlIInLogLdRead::Ld;
using Members = AdpAlIInLogLdRead::Members;
using C = PageWriter::Cell<Ld>;

// What a logical-drive list and record can hold.
const std::uint32_t kMaxLds = 64;
// Bounds the index into the record's span array in printSpans.
const std::uint8_t kMaxSpans = 8;

// The model's lists are indexed by a byte. The loops count in unsigned int and narrow only at the
// call, so a count of 256 still ends the loop, while an index past 255 would come round to the
// first entries.
unsigned char idx(unsigned int i) { return static_cast<unsigned char>(i); }

long long mb(std::uint64_t blocks, std::uint16_t blockSize) {
    return static_cast<long long>(AdpAlIInLogCp::sizeInMb(blocks, blockSize));
}

// Adaptive needs both bits of 0x0C and plain read ahead is 0x04 alone; 0x08 alone counts as no
// read ahead. The caller passes the text for that case because the default and current rows word
// it differently by a trailing blank.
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
    // Code 7 with 512-byte blocks gives 128 * 512 / 1024 = 64 KB; code 4 with 4096-byte blocks
    // also gives 64. The division cuts off, so a strip below 1 KB shows as 0.
    const std::uint64_t bytes = blockSize == 0 ? 512u : blockSize;
    return ((std::uint64_t(1) << code) * bytes) / 1024u;
}

// Progress is a fraction of 65535, rounded down: 65535 gives 100, 32768 gives 50, and 65534 still
// gives 99, so 100 appears only at full scale.
int percent(const _CV_PROGRESS& p) { return static_cast<int>(p.progress * 100u / 65535u); }

// A number and one blank, as PageWriter::figure prints it.
std::string figure(int value) { return vxFormat("%d ", value); }
std::string decimal(int value) { return vxFormat("%d", value); }

// Shorthands for the two halves of the record's configuration. They read zeros until the record
// has been read, so printLds uses them only after it has checked infoStatus.
const _CV_LD_PROPERTIES& props(const Ld& ld) { return ld.info.ldConfig.properties; }
const _CV_LD_PARAMETERS& params(const Ld& ld) { return ld.info.ldConfig.params; }

// The list's entry.
const C kEntry[] = {
    {"\n        Target ID            : ", [](const Ld& ld) { return figure(ld.entry.ref.targetId); }, 0},
    {"\n        Sequence Number      : ", [](const Ld& ld) { return figure(ld.entry.ref.seqNum); }, 0},
    {"\n        Size                 : ",
     [](const Ld& ld) { return vxFormat("%lld MB", mb(ld.entry.size, ld.blockSize)); }, 0},
};

// The record's identity.
const C kIdentity[] = {
    {"\nTarget ID                      : ", [](const Ld& ld) { return figure(props(ld).ldRef.targetId); }, 0},
    {"\nSequence Number                : ", [](const Ld& ld) { return figure(props(ld).ldRef.seqNum); }, 0},
    {"\nLogical Drive name             : ",
     [](const Ld& ld) { return fieldText(props(ld).name, sizeof props(ld).name); }, 0},
};

// The default and current bytes are decoded by the same bits: 0x01 for write back, 0x0C for read
// ahead, 0x60 for cached IO. A byte of 0x6D shows adaptive read ahead, write back and cached IO.
// The rows are written out twice because their texts are not identical.
const C kPolicies[] = {
    {"\nDefault Read Policy            : ",
     [](const Ld& ld) -> std::string { return readPolicy(props(ld).defaultCachePolicy, "No Read Ahead"); }, 0},
    {"\nDefault Write Policy           : ",
     [](const Ld& ld) -> std::string { return (props(ld).defaultCachePolicy & 0x01) ? "WriteBack " : "Write through"; },
     0},
    {"\nDefault Cache Policy           : ",
     [](const Ld& ld) -> std::string {
         // Both bits of 0x60 must be set; a byte with only 0x20 or only 0x40 shows as direct IO.
         return (props(ld).defaultCachePolicy & 0x60) == 0x60 ? "Cached IO" : "Direct IO";
     },
     0},
    {"\nCurrent Read Policy            : ",
     [](const Ld& ld) -> std::string { return readPolicy(props(ld).currentCachePolicy, "No Read Ahead "); }, 0},
    {"\nCurrent Write Policy           : ",
     [](const Ld& ld) -> std::string { return (props(ld).currentCachePolicy & 0x01) ? "Write Back" : "Write through"; },
     0},
    {"\nCurrent Cache Policy           : ",
     [](const Ld& ld) -> std::string {
         return (props(ld).currentCachePolicy & 0x60) == 0x60 ? "Cached IO" : "Direct IO";
     },
     0},
    {"\nPD Cache Policy                : ",
     [](const Ld& ld) -> std::string {
         // Only 0 and 1 have a text of their own; every other value shows as disabled.
         const std::uint8_t p = props(ld).diskCachePolicy;
         return p == 0 ? "UNCHANGED" : p == 1 ? "ENABLED" : "DISABLED";
     },
     0},
    {"\nAccess Policy                  : ",
     [](const Ld& ld) -> std::string {
         // Values other than 2 and 3, 0 included, show as read/write.
         const std::uint8_t p = props(ld).accessPolicy;
         return p == 3 ? "Blocked" : p == 2 ? "Read Only" : "Read/Write";
     },
     0},
};

const C kGeometry[] = {
    {"\nBackground Initialization      : ",
     [](const Ld& ld) -> std::string { return props(ld).noBGI != 0 ? "Disabled" : "Enabled"; }, 0},
    {"\nPrimary RAID Level             : ", [](const Ld& ld) { return decimal(params(ld).PRL); }, 0},
    {"\nRAID Level Qualifier           : ", [](const Ld& ld) { return decimal(params(ld).RLQ); }, 0},
    {"\nSecondary RAID Level           : ", [](const Ld& ld) { return decimal(params(ld).SRL); }, 0},
    {"\nStrip Size per DDF            : ",
     [](const Ld& ld) {
         // The field is a power-of-two code, not a size, so both are shown: code 7 with 512-byte
         // blocks prints "7 (64K)". The block size is the one read before the record.
         return vxFormat("%d (%lldK)", params(ld).stripeSize,
                         static_cast<long long>(stripKb(params(ld).stripeSize, ld.blockSize)));
     },
     0},
    {"\n# of drivers per span          : ", [](const Ld& ld) { return decimal(params(ld).numDrives); }, 0},
    {"\n# of spans                     : ", [](const Ld& ld) { return decimal(params(ld).spanDepth); }, 0},
};

// The bound is checked before the table is indexed; a code above 2 is shown as a number, so a
// state added by the firmware stays visible in the report.
std::string initText(std::uint8_t state) {
    static const char* const kStates[] = {"No init in progress", "Quick init in progress", "Full init in progress"};
    return state <= 2 ? std::string(kStates[state]) : vxFormat("Unknown Init State : %d", state);
}

const C kStates[] = {
    {"\nInit Progress State            : ", [](const Ld& ld) { return initText(params(ld).initState); }, 0},
    {"\nState                          : ",
     [](const Ld& ld) {
         static const char* const kNames[] = {"OFFLINE", "PARTIALLY DEGRADED", "DEGRADED", "OPTIMAL"};
         // The position in the table is the state's code, so the names must keep their order. A
         // code above 3 prints in hex and brings its own newline.
         const std::uint8_t s = params(ld).state;
         return s <= 3 ? std::string(kNames[s]) : vxFormat("Undefined; val = 0x%X\n", s);
     },
     0},
    {"\nConsistentcy                   : ",
     [](const Ld& ld) {
         const std::uint8_t c = params(ld).isConsistent;
         return c == 0   ? std::string("Not Consistent or Not Applicable")
                : c == 1 ? std::string("Consistent")
                         : vxFormat("Unknown State : %d", c);
     },
     0},
};

void printSpans(const Ld& ld) {
    // The depth is held to the eight slots of the span array. The "# of spans" row prints the
    // field as it came, so it can show more spans than are listed here.
    const std::uint8_t spans = params(ld).spanDepth < kMaxSpans ? params(ld).spanDepth : kMaxSpans;
    for (std::uint8_t s = 0; s < spans; ++s) {
        const _CV_SPAN& span = ld.info.ldConfig.span[s];
        Page::out(
            vxFormat("\nSpan# %d                        :\n Start Block     : %lldMB\n # blocks        : %lldMB"
                     "\n Array Index     : %d",
                     s, mb(span.startBlock, ld.blockSize), mb(span.numBlocks, ld.blockSize), span.arrayRef));
    }
}

void printProgress(const _CV_LD_PROGRESS& prog) {
    struct OperationRow {
        std::uint32_t bit;
        const _CV_PROGRESS* progress;
        const char* format;
    };
    // Each format goes to vxFormat with exactly two ints, the percentage and the seconds, so a new
    // row must take the same two in that order.
    const OperationRow operations[] = {
        {_CV_LD_PROGRESS::kCc, &prog.cc, "\tCheck Consistency in progress : Progress = %d; Elapsed Secs = %d\n"},
        {_CV_LD_PROGRESS::kBgi, &prog.bgi,
         "\tBackground Initialization in progress : Progress = %d; Elapsed Secs = %d\n"},
        {_CV_LD_PROGRESS::kFgi, &prog.fgi,
         "\tForeground Initialization in progress : Progress = %d; Elapsed Secs = %d\n"},
        {_CV_LD_PROGRESS::kRecon, &prog.recon, "\tReconstruction in progress : Progress = %d; Elapsed Secs = %d\n"},
    };
    // Only the four operations in the table count as running; another bit set in the active mask
    // must not bring out a heading with nothing under it.
    const std::uint32_t running =
        prog.active & (_CV_LD_PROGRESS::kCc | _CV_LD_PROGRESS::kBgi | _CV_LD_PROGRESS::kFgi | _CV_LD_PROGRESS::kRecon);
    if (running == 0) return;
    Page::out("Progress Information\n");
    for (const OperationRow& op : operations) {
        if ((running & op.bit) == 0) continue;
        Page::out(vxFormat(op.format, percent(*op.progress), static_cast<int>(op.progress->elapsedSecs)));
    }
}

// The walk failed at a list of the model: its message, and its status
// (-1 for a list it reported read but did not give).
int failedAt(Members* m, int status, unsigned message, const char* what) {
    // The status must never be 0 here: readLds stops on a non-zero result, and printLds recognises
    // a failed walk by this field alone.
    m->status = status != 0 ? status : -1;
    m->message = message;
    m->what = what;
    return m->status;
}

// Shows the arrays gathered before any failure, one block of ids for each, and then the failure's
// message. With message 0 nothing is printed here, and printLds names the failed read through
// endedAt_ instead.
void printMembers(const Members& m) {
    for (const std::vector<std::uint16_t>& ids : m.arrays) {
        Page::out("Number of Physical Devices  : ");
        Page::figure(static_cast<int>(ids.size()));
        Page::newline();
        for (std::size_t d = 0; d < ids.size(); ++d) {
            // The newline goes before each id but the first, so the last id leaves its line open
            // for whatever is printed next.
            if (d > 0) Page::newline();
            Page::out("Device IDs:     ");
            Page::figure(ids[d]);
        }
    }
    if (m.message == 0x30024) PRINT_MESSAGE(0x30024);
    if (m.message == 0x35017) PRINT_MESSAGE(0x35017, m.what);
}

}  // namespace

// The result is in blocks, like the size given, and the caller turns it into MB. A level not
// listed, RAID 0 among them, has no redundant space.
std::uint64_t AdpAlIInLogCp::redundantBlocks(std::uint8_t prl, std::uint64_t size, std::uint8_t numDrives) {
    // The size is the whole logical drive's, every span together: a mirror
    // (RAID 1, 10) holds as much again, the parity of RAID 5 (50) one
    // drive's share per span and that of RAID 6 (60) two.
    switch (prl) {
        case 1:
        case 0x11:
            return size;
        // With 4 drives in a span, three shares hold data: a size of 3000 blocks gives 1000 of
        // parity. Two such spans with 6000 blocks give 2000, so the span count is not needed.
        case 5:
            // A span of fewer than two drives has no parity to count.
            return numDrives > 1 ? size / (numDrives - 1u) : 0;
        case 6:
            // With 6 drives, four shares hold data: 4000 blocks give 1000 for one share and 2000
            // for the two of parity. Two drives or fewer give 0, which also keeps the divisor from
            // reaching zero.
            return numDrives > 2 ? (size / (numDrives - 2u)) * 2u : 0;
        default:
            return 0;
    }
}

// Takes the block size of the first drive for the whole logical drive. Every failure gives 0
// instead of a status, and since sizeInMb and stripKb count 0 as 512, a missing block size changes
// the figures but does not stop the report.
std::uint16_t AdpAlIInLogCp::ldBlockSize(std::uint8_t targetId) {
    if (rmPtr == nullptr) return 0;
    PdList drives(32);
    if (rmPtr->getPdListInLd(&drives, targetId) != 0 || drives.getCount() == 0) return 0;
    PhysicalDevice* first = drives.get(0);
    U16 blockSize = 0;
    if (first == nullptr || first->getBlockSize(&blockSize) != 0) return 0;
    return blockSize;
}

int AdpAlIInLogCp::readLds(CpController* cpController) {
    AdpAlIInLogLdRead& r = lds_;
    Controller* controller = fwController(cpController);
    _CV_LD_LIST list;
    // The list starts as zeros, so entries the firmware does not fill in read as zero.
    std::memset(&list, 0, sizeof list);
    r.listStatus = fw::read<FwCmd::kLdGetList>(controller, list);
    if (r.listStatus != 0) return r.listStatus;
    // Only the low 16 bits are the count: 0x00010003 means 3. The cap of 64 keeps the index within
    // the entries the list can hold.
    r.count = (list.ldCount & 0xFFFFu) < kMaxLds ? (list.ldCount & 0xFFFFu) : kMaxLds;
    for (std::uint32_t i = 0; i < r.count; ++i) {
        // The element is added before anything is read into it, so a logical drive whose walk
        // fails is still in the list with its status. The reference stays valid through the pass,
        // since the vector grows only at the top of the next one.
        r.lds.emplace_back();
        Ld& ld = r.lds.back();
        ld.index = i;
        ld.entry = list.ldList[i];
        ld.blockSize = ldBlockSize(ld.entry.ref.targetId);
        ld.infoStatus = fw::read<FwCmd::kLdGetInfo>(controller, ld.info, {ld.entry.ref.targetId});
        if (ld.infoStatus != 0) return ld.infoStatus;
        // Asked again with the target id from the record, where the first request used the one
        // from the list. The redundant space is worked out with this second value.
        ld.redundantBlockSize = ldBlockSize(ld.info.ldConfig.properties.ldRef.targetId);
        const int status = readMembers(ld.entry.ref.targetId, &ld.members);
        if (status != 0) return status;
    }
    return 0;
}

// Walks disk groups, their arrays and each array's logical drives, and collects the drives of
// every array that holds the target id. Arrays collected before a failure stay in place for
// printMembers.
int AdpAlIInLogCp::readMembers(std::uint8_t targetId, AdpAlIInLogLdRead::Members* m) {
    if (rmPtr == nullptr) return failedAt(m, -1, 0, nullptr);
    // Runs again for each logical drive, so every walk begins from its own snapshot of the
    // configuration. A failure here carries neither message nor name, and printLds then speaks of
    // the drives of that logical drive.
    const int init = rmPtr->initialize();
    if (init != 0) return failedAt(m, -1, 0, nullptr);
    DgList* groups = nullptr;
    int status = rmPtr->getDgList(&groups);
    if (status != 0 || groups == nullptr) {
        // The model's groups come from the configuration and the drive
        // list: read again, the configuration gives them; else the read
        // that failed is what the report names.
        RmCfg* cfg = nullptr;
        const int cfgStatus = rmPtr->getRmCfg(&cfg);
        if (cfgStatus != 0) return failedAt(m, cfgStatus, 0, "the configuration");
        PdList* pds = nullptr;
        const int pdStatus = rmPtr->getPdList(&pds);
        if (pdStatus != 0) return failedAt(m, pdStatus, 0, "the physical drive list");
        status = rmPtr->getDgList(&groups);
        if (status != 0 || groups == nullptr) return failedAt(m, status, 0x30024, nullptr);
    }
    for (unsigned int g = 0; g < groups->getCount(); ++g) {
        DiskGroup* group = groups->get(idx(g));
        ReArrayList* arrays = nullptr;
        // A missing group is turned into a failure of its array list, so it ends the walk and is
        // not passed over.
        status = group != nullptr ? group->getArrayList(&arrays) : -1;
        if (status != 0 || arrays == nullptr) return failedAt(m, status, 0x35017, "Array List");
        for (unsigned int a = 0; a < arrays->getCount(); ++a) {
            Array* array = arrays->get(idx(a));
            if (array == nullptr) return failedAt(m, -1, 0x35017, "Array");
            VdList* lds = nullptr;
            status = array->getVdList(&lds);
            if (status != 0 || lds == nullptr) return failedAt(m, status, 0x35017, "VD");
            for (unsigned int v = 0; v < lds->getCount(); ++v) {
                VirtualDisk* ld = lds->get(idx(v));
                VdId* id = ld != nullptr ? dynamic_cast<VdId*>(ld->getId()) : nullptr;
                // A missing logical drive, or an id that is not a VdId, is skipped and not counted
                // as a failure, unlike a missing group or array.
                if (id == nullptr || id->getTargetId() != targetId) continue;
                PdList* drives = nullptr;
                status = array->getPdList(&drives);
                if (status != 0 || drives == nullptr) return failedAt(m, status, 0x35017, "PD");
                std::vector<std::uint16_t> ids;
                for (unsigned int d = 0; d < drives->getCount(); ++d) {
                    PhysicalDevice* pd = drives->get(idx(d));
                    U16 deviceId = 0;
                    // Each place in the list gives one id, and a missing drive gives 0, so the
                    // number of devices printed matches the list's count.
                    if (pd != nullptr) pd->getDeviceId(&deviceId);
                    ids.push_back(deviceId);
                }
                // A logical drive that lies on two arrays gets two entries, which print as two
                // separate blocks of device ids.
                m->arrays.push_back(ids);
            }
        }
    }
    // Finding no array with this target id is also a success: the member list stays empty and the
    // report goes on.
    return 0;
}

int AdpAlIInLogCp::printLds() {
    const AdpAlIInLogLdRead& r = lds_;
    if (r.listStatus != 0) {
        endedAt_ = "the logical drive list";
        return r.listStatus;
    }
    Page::out("\n\n# of Logical Drives :");
    // This is the number the list gave, after the cap; when the walk stopped early, fewer logical
    // drives follow.
    Page::figure(static_cast<int>(r.count));
    Page::newline();
    for (const Ld& ld : r.lds) {
        Page::out("\nLogical Drive# ");
        Page::figure(static_cast<int>(ld.index));
        Page::out("\n================");
        // The entry comes from the list, which is already known to be good, so it is printed even
        // when the record could not be read.
        Page::cells(kEntry, ld);
        if (ld.infoStatus != 0) {
            // The report's last line stands on a line of its own.
            Page::newline();
            endedAt_ = vxFormat("the information of logical drive %d", ld.entry.ref.targetId);
            return ld.infoStatus;
        }
        Page::out("\n\nDetail Logical Drive Information");
        Page::out("\n--------------------------------");
        Page::newline();
        Page::cells(kIdentity, ld);
        // For RAID 5 on 4 drives with 6291456 blocks of 512 bytes, the redundant part is 2097152
        // blocks and prints as 1024 MB. The mask keeps the low 32 bits to fit the unsigned format.
        const std::uint64_t redundant = redundantBlocks(params(ld).PRL, ld.info.size, params(ld).numDrives);
        Page::out(vxFormat("\n%s %u\n", "Total Redundant space(MB)       :",
                           static_cast<unsigned>(sizeInMb(redundant, ld.redundantBlockSize) & 0xFFFFFFFFu)));
        Page::cells(kPolicies, ld);
        Page::cells(kGeometry, ld);
        if (params(ld).isCachePinned != 0) Page::out("\nPreserved Cache Data\t\t   : Yes");
        Page::cells(kStates, ld);
        printSpans(ld);
        Page::out(vxFormat("\n\nTotal size of the logical drive: %lldMB", mb(ld.info.size, ld.blockSize)));
        printProgress(ld.info.progInfo);
        Page::out(vxFormat("\n%-30s: %d\n", "Logical Drive owner's Device ID", ld.info.clusterOwnerDeviceId));
        // Printed before the status is checked, so the ids found and the failure's message come
        // out ahead of the early return.
        printMembers(ld.members);
        if (ld.members.status != 0) {
            // A list of the model names the drives; a read under it names
            // itself.
            endedAt_ = ld.members.message == 0 && ld.members.what != nullptr
                           ? std::string(ld.members.what)
                           : vxFormat("the drives of logical drive %d", ld.entry.ref.targetId);
            return ld.members.status;
        }
        Page::newline();
        Page::newline();
    }
    return 0;
}
