/*
 * Turns the loaded records of one logical drive into a multi-line text. The render method loads
 * the records, fetches the list of associated target ids, RAID level and block size, then hands
 * them to the short or the full form. Both forms append line by line to one shared string and take
 * their wording from small code tables and the static text helpers. The forms dereference the
 * record pointers without a check, so they may run only after the three loads have succeeded. A
 * form that returns false has its partial text dropped.
 */
#include "VdDescriptionTdx.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Adapter.h"
#include "apstring.h"
#include "FwCommands.h"
#include "TdxAdapter.h"
#include "StrFunc.h"
#include "TdxData.h"
#include "FwCalls.h"
#include "VdDataTdx.h"
#include "VdIdTdx.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_MFC_FEATURES.h"

namespace {

// Appends one printf-formatted line piece to the text.
void add(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void add(std::string& text, const char* format, ...) {
    // One call can add at most 249 characters: vsnprintf cuts a longer piece and still ends it
    // with a NUL, so a cut line also loses its closing newline.
    char piece[250];
    va_list args;
    va_start(args, format);
    std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    text += piece;
}

struct CodeText {
    unsigned code;
    const char* text;
};

// The text of a code in a table, or `otherwise` for a code it does not
// hold.
template <std::size_t N>
const char* textOf(unsigned code, const CodeText (&table)[N], const char* otherwise) {
    // The first matching row wins, and the array length comes from the template argument, so a row
    // can be added to a table without touching any count.
    for (const CodeText& row : table) {
        if (row.code == code) {
            return row.text;
        }
    }
    return otherwise;
}

const CodeText kAccess[] = {{3, "Blocked"}, {2, "Read Only"}};
// Unlike kAccess, code 0 has its own row here, because the fallback for the current policy is a
// blank: an unlisted code such as 1 shows as " ", not as "Read/Write".
const CodeText kCurrentAccess[] = {{3, "Blocked"}, {2, "Read Only"}, {0, "Read/Write"}};
const CodeText kDiskCache[] = {{0, "Disk's Default"}, {1, "Enabled"}};
const CodeText kEncryption[] = {{0, "None"}, {1, "FDE"}, {2, "Controller Based"}};
const CodeText kState[] = {{0, "Offline"}, {1, "Partially Degraded"}, {2, "Degraded"}};
// Codes 1 and 5 share one text. Code 6 is missing on purpose of lookup order: powerPolicyText
// answers it before it searches this table.
const CodeText kPower[] = {
    {1, "Automatic"}, {5, "Automatic"}, {2, "Maximum"}, {254, "None"}, {0, "Controller Defined"}};

const char* accessText(std::uint8_t policy) { return textOf(policy, kAccess, "Read/Write"); }
const char* currentAccessText(std::uint8_t policy) { return textOf(policy, kCurrentAccess, " "); }
const char* diskCacheText(std::uint8_t policy) { return textOf(policy, kDiskCache, "Disabled"); }
const char* encryptionText(std::uint8_t type) { return textOf(type, kEncryption, ""); }

// The index is checked against the nine entries, so types 0 to 8 give a text and 9 or more the
// unknown one. Each text brings its own newline in addition to the one in the caller's format.
const char* piText(std::uint8_t type) {
    static const char* const kTypes[] = {"No PI\n",          "PI with type 1\n", "PI with type 2\n",
                                         "PI with type 3\n", "PI with type 4\n", "PI with type 5\n",
                                         "PI with type 6\n", "PI with type 7\n", " Proprietary type\n"};
    return type < sizeof kTypes / sizeof kTypes[0] ? kTypes[type] : "PI Unknown \n";
}

const char* yesNo(bool yes) { return yes ? "Yes" : "No"; }

// The target ids of an association list (none for a missing list).
std::uint32_t idCount(const _CV_LD_TARGETID_LIST* list) { return list != nullptr ? list->count : 0; }
// Id i is read as the single byte at offset 11 + i from the start of the list. Neither a null list
// nor the range of i is checked here; callers keep i below idCount, which is 0 for a null list.
std::uint8_t idAt(const _CV_LD_TARGETID_LIST* list, std::uint32_t i) {
    return reinterpret_cast<const std::uint8_t*>(list)[11 + i];
}

}  // namespace

std::string VdDescriptionTdx::sizeText(std::uint64_t blocks, std::uint16_t blockSize) {
    // Block counts become KB. 2048 blocks give 2048 / 2 = 1024 with 512-byte blocks and 2048 * 4 =
    // 8192 with 4096-byte blocks; an unknown block size of 0 counts as 512.
    std::uint64_t kb = (blockSize != 0 && blockSize != 512) ? blocks * (blockSize / 1024u) : blocks / 2u;
    char text[32] = {0};
    ConvertSizetoUnits(kb, text);
    return text;
}

std::string VdDescriptionTdx::stripText(std::uint8_t stripeCode, std::uint16_t blockSize) {
    // Code 0 has to leave here, since the subtraction below would wrap round for it and the result
    // would show as a size of 0.
    if (stripeCode == 0) {
        return "512Bytes";
    }
    if (blockSize == 0) {
        blockSize = 512;
    }
    // Each code step doubles the strip, with code 1 being one KB on 512-byte blocks. Code 7 gives
    // 1 << 6 = 64 KB there, and 8 << 6 = 512 KB on 4096-byte blocks.
    const unsigned shift = stripeCode - 1u;
    // A code past any real strip size shows as 0 rather than an undefined
    // shift.
    std::uint64_t kb = shift < 48 ? static_cast<std::uint64_t>(blockSize / 512u) << shift : 0;
    char text[32] = {0};
    ConvertSizetoUnits(kb, text);
    return text;
}

// Only codes 0 to 2 are listed; every other value, not just 3, reads as "Optimal".
const char* VdDescriptionTdx::stateText(std::uint8_t state) { return textOf(state, kState, "Optimal"); }

std::string VdDescriptionTdx::cachePolicyText(std::uint8_t policy) {
    std::string text = (policy & _CV_LD_PROPERTIES::kWriteBack) != 0 ? "WriteBack, " : "WriteThrough, ";
    const std::uint8_t ahead = _CV_LD_PROPERTIES::kReadAhead | _CV_LD_PROPERTIES::kReadAheadAdaptive;
    // Adaptive needs both read-ahead bits, so this test must come before the one for kReadAhead
    // alone, which would also match. The adaptive bit without kReadAhead falls through to
    // "ReadAheadNone".
    if ((policy & ahead) == ahead) {
        text += "ReadAdaptive, ";
    } else if ((policy & _CV_LD_PROPERTIES::kReadAhead) != 0) {
        text += "ReadAhead, ";
    } else {
        text += "ReadAheadNone, ";
    }
    const std::uint8_t cached = _CV_LD_PROPERTIES::kAllowWriteCache | _CV_LD_PROPERTIES::kAllowReadCache;
    // Both the read and the write cache bit must be set for "Cached"; with just one of them the
    // text is "Direct".
    text += (policy & cached) == cached ? "Cached, " : "Direct, ";
    text += (policy & _CV_LD_PROPERTIES::kWriteCacheBadBbu) != 0 ? "Write Cache OK if Bad BBU"
                                                                 : "No Write Cache if Bad BBU";
    return text;
}

const char* VdDescriptionTdx::powerPolicyText(std::uint8_t policy, bool maxWithCache) {
    if (policy == 6) {
        return maxWithCache ? "Maximum without caching" : "Maximum";
    }
    return textOf(policy, kPower, "");
}

string VdDescriptionTdx::render() {
    // The calls short-circuit: the first failed load ends the work with an empty text, before
    // anything reads the record pointers.
    if (vd_.getCvLdInfo() != 0 || vd_.getCvLdProperties() != 0 || vd_.getCvLdParameters() != 0) {
        return string("");
    }
    Controller* controller = vd_.getController();
    TdxData* store = TdxData::getInstance(controller);
    const _CV_MFC_FEATURES* oem = nullptr;
    if (store == nullptr || store->getCvMfcFeatures(&oem) != 0) {
        return string("");
    }
    const bool sscSupported = oem->sscSupported != 0;
    Adapter* adapter = TdxAdapter::of(controller);
    if (adapter == nullptr) {
        return string("");
    }
    _CV_LD_TARGETID_LIST* associated = nullptr;
    // A failed query is tolerated only where the controller features lack SSC support; the null
    // list then counts as having no ids. With support present, the failure ends the description.
    if (vd_.getSscdTargetIdsList(&associated) != 0) {
        associated = nullptr;
        if (sscSupported) {
            return string("");
        }
    }
    std::string text;
    U8 level = 0;
    vd_.getPrl(&level);
    U16 blockSize = 0;
    vd_.getBlockSizeOfVd(&blockSize);
    bool done = vd_.cvLdParameters()->isSSCD == 1 ? renderQuicktier(text, associated, level, blockSize)
                                                  : renderFull(text, *adapter, associated, level, blockSize);
    // The list belongs to this method once fetched and is released as a byte array. Both forms
    // only read it, and deleting a null pointer does nothing.
    delete[] reinterpret_cast<std::uint8_t*>(associated);
    return string(done ? text.c_str() : "");
}

bool VdDescriptionTdx::renderQuicktier(std::string& text, const _CV_LD_TARGETID_LIST* associated, U8 level,
                                       U16 blockSize) {
    const _CV_LD_PROPERTIES& props = *vd_.cvLdProperties();
    const _CV_LD_PARAMETERS& params = *vd_.cvLdParameters();

    add(text, "Virtual Drive Type\t: Quicktier \n");
    add(text, "Name\t\t\t: %s\n", fieldText(props.name, sizeof props.name).c_str());
    add(text, "RAID Level\t\t: Primary-%d, ", level);
    add(text, "Secondary-%d\n", params.SRL);
    add(text, "State\t\t        :");
    add(text, " %s\n", stateText(params.state));
    add(text, "Size\t\t  \t: %s\n", sizeText(vd_.cvLdInfo()->size, blockSize).c_str());
    add(text, "Target Id of the Associated LDs : ");
    if (idCount(associated) == 0) {
        add(text, "None ");
    } else {
        for (std::uint32_t i = 0; i < idCount(associated); ++i) {
            add(text, "%d,", idAt(associated, i));
        }
    }
    // Overwrites the last separator with the line end: "3,5," becomes "3,5" plus newline, and the
    // blank after "None" goes the same way. The lines added above guarantee that the text is not
    // empty.
    text.back() = '\n';
    add(text, "Default Cache Policy\t: %s\n", cachePolicyText(props.defaultCachePolicy).c_str());
    add(text, "Current Cache Policy\t: %s\n", cachePolicyText(props.currentCachePolicy).c_str());
    return true;
}

bool VdDescriptionTdx::renderFull(std::string& text, Adapter& adapter, const _CV_LD_TARGETID_LIST* associated, U8 level,
                                  U16 blockSize) {
    const _CV_LD_INFO& info = *vd_.cvLdInfo();
    const _CV_LD_PROPERTIES& props = *vd_.cvLdProperties();
    const _CV_LD_PARAMETERS& params = *vd_.cvLdParameters();
    std::string strip = "512Bytes";
    if (params.stripeSize != 0) {
        // The replacement is written to the parameter itself, so the size and sector lines further
        // down also see 512.
        if (blockSize == 0) {
            blockSize = 512;
        }
        strip = stripText(params.stripeSize, blockSize);
    }
    U64 dataSize = 0;
    U64 paritySize = 0;
    vd_.getSize(dataSize, paritySize);
    const bool repository = (info.snapshotFlags & _CV_LD_INFO::kSnapshotRepository) != 0;

    add(text, "Name                :%s\n", fieldText(props.name, sizeof props.name).c_str());
    add(text, "RAID Level          : Primary-%d, ", level);
    add(text, "Secondary-%d, RAID Level Qualifier-%d\n", params.SRL, params.RLQ);
    // A snapshot repository shows the whole size from the information record; other drives show
    // only the data share that getSize split from parity.
    add(text, "Size                : %s\n", sizeText(repository ? info.size : dataSize, blockSize).c_str());
    add(text, "Sector Size         : %d\n", blockSize);
    bool emulatedSupported = false;
    adapter.isSupportEmulatedDrives(&emulatedSupported);
    if (emulatedSupported) {
        U16 emulated = 0;
        vd_.isVdEmulated(&emulated);
        add(text, "Is VD emulated      : %s\n", yesNo(emulated != 0));
    }
    // The level decides how the redundant share is labelled. A level other than 0, 1, 5 or 6
    // abandons the whole description, but a repository skips this check and the line with it.
    if (!repository) {
        switch (level) {
            case 0:
                add(text, "Parity Size         : 0\n");
                break;
            case 1:
                add(text, "Mirror Data         : %s\n", sizeText(paritySize, blockSize).c_str());
                break;
            case 5:
            case 6:
                add(text, "Parity Size         : %s\n", sizeText(paritySize, blockSize).c_str());
                break;
            default:
                return false;
        }
    }
    add(text, "State               : %s\n", stateText(params.state));
    add(text, "Strip Size          : %s\n", strip.c_str());
    if (params.spanDepth > 1) {
        add(text, "Number Of Drives per span:%d\n", params.numDrives);
    } else {
        add(text, "Number Of Drives    : %d\n", params.numDrives);
    }
    add(text, "Span Depth          : %d\n", params.spanDepth);
    add(text, "Default Cache Policy: %s\n", cachePolicyText(props.defaultCachePolicy).c_str());
    add(text, "Current Cache Policy: %s\n", cachePolicyText(props.currentCachePolicy).c_str());
    add(text, "Default Access Policy: %s\n", accessText(props.accessPolicy));
    add(text, "Current Access Policy: %s\n", currentAccessText(params.currentAccessPolicy));
    // The reason is given only when the drive is blocked now although its configured policy is not
    // Blocked, and the status field is 1.
    if (params.isSSCD == 0 && params.currentAccessPolicy == 3 && props.accessPolicy != 3 &&
        params.accessPolicyStatus == 1) {
        add(text,
            "Reason for difference in Access Policy: Associated Quicktier - SSD Caching virtual drive is offline\n");
    }
    add(text, "Disk Cache Policy   : %s\n", diskCacheText(props.diskCachePolicy));
    if (params.isCachePinned != 0) {
        add(text, "Preserved Cache Data: Yes\n");
    }
    const _CV_LD_PROGRESS& progress = info.progInfo;
    // Only these four operations count. Another bit set in the active word does not bring up the
    // heading, which would otherwise stand without rows.
    const std::uint32_t running =
        _CV_LD_PROGRESS::kCc | _CV_LD_PROGRESS::kBgi | _CV_LD_PROGRESS::kFgi | _CV_LD_PROGRESS::kRecon;
    if ((progress.active & running) != 0) {
        add(text, "Ongoing Progresses:\n");
        struct Row {
            std::uint32_t bit;
            const _CV_PROGRESS& word;
            const char* format;
        } rows[] = {
            {_CV_LD_PROGRESS::kCc, progress.cc, "  Check Consistency        : Completed %d%%, Taken %d min.\n"},
            {_CV_LD_PROGRESS::kBgi, progress.bgi, "  Background Initialization: Completed %d%%, Taken %d min.\n"},
            {_CV_LD_PROGRESS::kFgi, progress.fgi, "  Foreground Initialization: Completed %d%%, Taken %d min.\n"},
            {_CV_LD_PROGRESS::kRecon, progress.recon, "  Reconstruction           : Completed %d%%, Taken %d min.\n"},
        };
        for (const Row& row : rows) {
            if ((progress.active & row.bit) != 0) {
                // Progress is a fraction of 65535, multiplied before the division because dividing
                // first would give 0 until completion. A value of 32768 shows as 50%, and 150
                // elapsed seconds as 2 minutes, both rounded down.
                add(text, row.format, static_cast<int>(row.word.progress * 100u / 65535u),
                    static_cast<int>(row.word.elapsedSecs / 60u));
            }
        }
    }
    add(text, "Encryption Type     : %s\n", encryptionText(params.encryptionType));
    U8 psSupported = 0;
    adapter.isPsSupportedOnVDs(&psSupported);
    if (psSupported != 0) {
        // Decides how code 6 reads in the two policy lines; it starts at 0, which selects plain
        // "Maximum".
        U8 maxWithCache = 0;
        adapter.getSupportPSMaxWithCache(&maxWithCache);
        add(text, "Default Power Savings Policy: %s\n", powerPolicyText(props.defaultPSPolicy, maxWithCache != 0));
        add(text, "Current Power Savings Policy: %s\n", powerPolicyText(props.currentPSPolicy, maxWithCache != 0));
        add(text, "Can spin up in 1 minute: %s\n", yesNo((params.powerSavingOptions & 0x01) != 0));
        add(text, "LD has drives that support T10 power conditions: %s\n",
            yesNo((params.powerSavingOptions & 0x02) != 0));
        add(text, "LD's IO profile supports MAX power savings with cached writes: %s\n",
            yesNo((params.powerSavingOptions & 0x04) != 0));
    }
    bool bbm = false;
    adapter.isBBMSupported(&bbm);
    if (bbm) {
        add(text, "Bad Blocks Exist: %s\n", yesNo(params.badBlocksExist != 0));
    }
    U8 pi = 0;
    adapter.isPISupported(&pi);
    if (pi != 0) {
        add(text, "PI type: %s\n", piText(params.piType));
    }
    std::string cached = "No";
    // The list holds one byte per id, so the drive's own id is cut to its low byte for the
    // comparison: 0x0105 is looked up as 0x05. Without an id object the properties record supplies
    // it.
    const std::uint8_t ownTarget = static_cast<std::uint8_t>(
        vd_.getVdIdTdx() != nullptr ? vd_.getVdIdTdx()->getTargetId() & 0xFFu : props.ldRef.targetId);
    for (std::uint32_t i = 0; i < idCount(associated); ++i) {
        if (idAt(associated, i) != ownTarget) {
            continue;
        }
        cached = "Yes\n";
        _CV_CTRL_INFO ctrl;
        std::memset(&ctrl, 0, sizeof ctrl);
        // The controller is read only once this drive is found in the list. If the read fails, the
        // answer stays "Yes" without a type line.
        if (fw::read<FwCmd::kCtrlGetInfo>(vd_.getController(), ctrl) == 0) {
            cached += _CV_CTRL_INFO::bit(ctrl.adapterStatus, _CV_CTRL_INFO::SSCPolicyWB)
                          ? "Quicktier Type : Read and Write"
                          : "Quicktier Type : Read Only";
        }
        // One match settles the answer, so a repeated id cannot add the type text twice.
        break;
    }
    add(text, "Is VD Cached: %s\n", cached.c_str());
    return true;
}
