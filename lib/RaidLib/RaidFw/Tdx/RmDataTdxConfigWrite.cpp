// RmDataTdx: the configuration write of a new logical drive, on fresh drives
// (one new array per span) or in a free segment of an existing disk group,
// with its target id and cache-policy byte.
#include <cstring>
#include <new>

#include "Adapter.h"
#include "Array.h"
#include "ArraySpaceInfo.h"
#include "ControllerId.h"
#include "DiskGroup.h"
#include "ExpLd.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmDataTdx.h"
#include "TdxData.h"
#include "FwCalls.h"
#include "UnCfgdVdOnFreeSpOnPd.h"
#include "UnCfgdVdOnFreshPd.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace {

// RAID-level codes of the model's requests.
enum : U8 { kCode0 = 0, kCode1 = 1, kCode5 = 5, kCode6 = 6, kCode10 = 0x20, kCode50 = 0x21, kCode60 = 0x22 };

constexpr U8 kPrl1Many = 0x11;  // RAID 1 over more than two drives
// Goes into RLQ for primary levels 5 and 6; fillLevel writes 0 for the other levels.
constexpr U8 kRlqParity = 3;
constexpr U8 kSrl03 = 3;
// The state given to members of a new array; members of an existing array report their own state
// instead.
constexpr U16 kOnline = 0x18;
// Sequence number of the id object handed to the request. The record sent to the firmware carries
// 0 in its own seqNum field, so the two differ on purpose of their use.
constexpr U16 kNewSeqNum = 0xFFFF;
constexpr U8 kOptimal = _CV_LD_PARAMETERS::kStateOptimal;
// Bounds the arrays of one request. Both fill methods check it before they index span[], and the
// fresh-drive path also sizes its table of smallest drives by it.
constexpr unsigned kMaxSpans = 8;
constexpr unsigned kMaxDrivesPerArray = 32;

bool isSpanned(U8 code) { return code == kCode10 || code == kCode50 || code == kCode60; }

// Gate in front of TdxData::blocksPerDrive: a code outside this set is refused here and does not
// reach the size arithmetic.
bool isModelCode(U8 code) {
    return code == kCode0 || code == kCode1 || code == kCode5 || code == kCode6 || isSpanned(code);
}

// The firmware's primary level of a level code; false for codes without one.
bool primaryLevel(U8 code, unsigned firstSpanDrives, U8* prl) {
    // A spanned code shares the primary level of its unspanned base, and the span depth written by
    // fillLevel tells them apart. For example, 0x21 over two spans gives primary level 5 with
    // depth 2, while code 5 over one array gives 5 with depth 1.
    switch (code) {
        case kCode0:
            *prl = 0;
            return true;
        case kCode1:
        case kCode10:
            *prl = firstSpanDrives > 2 ? kPrl1Many : 1;
            return true;
        case kCode5:
        case kCode50:
            *prl = 5;
            return true;
        case kCode6:
        case kCode60:
            *prl = 6;
            return true;
        default:
            return false;
    }
}

// Blocks on each drive of a span for a level code of the model.
bool blocksPerDrive(U8 code, std::uint64_t blocks, unsigned drives, std::uint64_t* out) {
    return isModelCode(code) && TdxData::blocksPerDrive(code, blocks, drives, out);
}

// Whether a span of that many drives can hold the level at all.
bool enoughDrives(U8 code, unsigned drives) {
    // Asks for zero blocks and drops the result, so the answer turns on the level code and the
    // drive count, not on a size.
    std::uint64_t ignored = 0;
    return blocksPerDrive(code, 0, drives, &ignored);
}

// The level fields of a new logical drive's record: its drive count per
// span, the firmware's primary level and qualifier and the span depth;
// `level` receives the request's level code. -1 for a code without a
// primary level.
int fillLevel(UnConfiguredVd& request, unsigned drives, unsigned spans, _CV_LD_CONFIG* ld, U8* level) {
    ld->params.numDrives = static_cast<U8>(drives);
    int status = request.getRaidLevel(level);
    if (status != 0) {
        return status;
    }
    // The drive count here is that of one span, not of the whole logical drive: code 0x20 over two
    // spans of two drives gets primary level 1, over two spans of four drives it gets 0x11.
    if (!primaryLevel(*level, drives, &ld->params.PRL)) {
        return -1;
    }
    // Has to follow primaryLevel, because the qualifier is chosen from the PRL just written.
    ld->params.RLQ = (ld->params.PRL == 5 || ld->params.PRL == 6) ? kRlqParity : 0;
    ld->params.spanDepth = static_cast<U8>(spans);
    return 0;
}

// The buffer is released as the bytes it was allocated as, not as a _CV_CONFIG_DATA. Null is
// accepted, which lets a caller release after a fill that failed before allocating, and the
// caller's pointer is cleared through the reference.
void releaseBuffer(_CV_CONFIG_DATA*& cfg) {
    delete[] reinterpret_cast<std::uint8_t*>(cfg);
    cfg = nullptr;
}

// Folds a missing manager, a failed getter and a null adapter into one -1, so after 0 the adapter
// can be used without another null check.
int managerAndAdapter(Controller* controller, Adapter** adapter) {
    RaidManager* manager = RaidManager::getInstance(controller);
    if (manager == nullptr || manager->getAdapter(adapter) != 0 || *adapter == nullptr) {
        return -1;
    }
    return 0;
}

// Fills the drive entries of an array record from the drive objects (their
// own firmware state with `ownState`, else online).
int fillMembers(PdList* members, _CV_ARRAY* record, bool ownState) {
    // The caller must have checked that the list holds at most kMaxDrivesPerArray drives, since
    // pd[] is indexed by the list position. On failure the record stays partly filled and the
    // caller has to give up the whole buffer.
    record->numDrives = static_cast<U8>(members->getCount());
    for (unsigned m = 0; m < members->getCount(); ++m) {
        PhysicalDevice* pd = members->get(static_cast<unsigned char>(m));
        if (pd == nullptr) {
            return -1;
        }
        // The state starts as online and is replaced only with ownState, so members of a new array
        // are written as online whatever state the drive object holds.
        U16 id = 0, seq = 0, state = kOnline;
        int status = pd->getDeviceId(&id);
        if (status == 0) status = pd->getSeqNum(&seq);
        if (status == 0 && ownState) status = pd->getFwState(&state);
        if (status != 0) {
            return status;
        }
        record->pd[m].ref.deviceId = id;
        record->pd[m].ref.seqNum = seq;
        record->pd[m].fwState = state;
    }
    return 0;
}

}  // namespace

// `update` applies to the configuration read alone. The validity check that follows passes false,
// so it does not ask for a second refresh.
int RmDataTdx::isTargetIdAlreadyUsed(U8 targetId, bool update) {
    // A configuration that cannot be read may use any id: none is handed out.
    _CV_CONFIG_DATA* cfg = nullptr;
    if (tdxDataPtr_ == nullptr || tdxDataPtr_->getCvCfgData(&cfg, update) != 0) {
        return 1;
    }
    return isTargetIdValid(targetId, false) ? 1 : 0;
}

int RmDataTdx::isTargetIdPinned(U8 targetId) {
    Adapter* adapter = nullptr;
    if (managerAndAdapter(controllerPtr_, &adapter) != 0) {
        return 0;
    }
    // Both flags start at 0, so a query that leaves its flag untouched counts as an unsupported
    // feature. The pinned list is requested only when at least one of the two features is present.
    U8 snapshots = 0, caching = 0;
    adapter->isSnapshotSupported(&snapshots);
    adapter->isSSCSupported(&caching);
    if (snapshots == 0 && caching == 0) {
        return 0;
    }
    _CV_LD_TARGETID_LIST* list = nullptr;
    if (getPinnedTargetIdsList(&list) != 0 || list == nullptr) {
        // A list that cannot be read pins nothing it could name.
        return 0;
    }
    // The answer is taken before the list is released; this method owns the list and must free it
    // as bytes.
    const int pinned = TdxData::holdsTargetId(list, targetId) ? 1 : 0;
    delete[] reinterpret_cast<std::uint8_t*>(list);
    return pinned;
}

// Walks up from 0 and stops at the first free id: with a maximum of 64, ids 0 and 1 in use and 2
// pinned, the result is 3. A maximum of 0, or no free id, gives -1 and leaves `out` untouched.
int RmDataTdx::getAvailableTargetId(U8* out) {
    Adapter* adapter = nullptr;
    if (out == nullptr || managerAndAdapter(controllerPtr_, &adapter) != 0) {
        return -1;
    }
    U8 maximum = 0;
    if (adapter->getMaxAllowedVd(&maximum) != 0) {
        return -1;
    }
    for (unsigned t = 0; t < maximum; ++t) {
        // The used check comes first, so the pinned list is fetched only for ids that are
        // otherwise free. When the configuration cannot be read every id counts as used, and the
        // search ends in -1.
        if (isTargetIdAlreadyUsed(static_cast<U8>(t), false) == 0 && isTargetIdPinned(static_cast<U8>(t)) == 0) {
            *out = static_cast<U8>(t);
            return 0;
        }
    }
    return -1;
}

int RmDataTdx::getCachePolicy(UnConfiguredVd& request, U8* out) {
    if (out == nullptr) {
        return -1;
    }
    // The controller's cache memory decides what the cached policies mean.
    // Without it the byte would ask for other policies than the request's:
    // an information read that fails, or that is no record a controller
    // sends (a reply without its data), fails the write.
    _CV_CTRL_INFO info;
    // Zeroed so that a read which reports success without filling the record leaves zeros, not
    // stack contents, for looksSent to judge.
    std::memset(&info, 0, sizeof info);
    const int read = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
    if (read != 0) {
        return read;
    }
    if (!info.looksSent()) {
        return -1;
    }
    const bool memory = _CV_CTRL_INFO::bit(info.hwPresent, _CV_CTRL_INFO::hwMemory);

    U8 rd = 0, wr = 0, io = 0, badBbu = 0;
    int status = request.getRdPolicy(&rd);
    if (status == 0) status = request.getWrPolicy(&wr);
    if (status == 0) status = request.getCachePolicy(&io);
    if (status == 0) status = request.getWriteCacheBadBBU(&badBbu);
    if (status != 0) {
        return status;
    }
    using P = _CV_LD_PROPERTIES;
    U8 b = 0;
    // The byte is built from 0, so a policy value that none of the branches names leaves its bits
    // clear. With cache memory, read 1, write 0, I/O 0 and bad-battery 0 give both read-ahead
    // bits, write-back and the two allow-cache bits.
    if (rd == 0) {
        b = static_cast<U8>((b | P::kReadAhead) & ~P::kReadAheadAdaptive);
    } else if (rd == 1) {
        b |= P::kReadAhead | P::kReadAheadAdaptive;
    } else if (rd == 2) {
        b = static_cast<U8>(b & ~(P::kReadAhead | P::kReadAheadAdaptive));
    }
    // Write policy 0 gets write-back only when the controller has cache memory. Policy 3 sets
    // write-back together with the bad-battery bit and does not look at the memory.
    if (wr == 0) {
        b = memory ? static_cast<U8>(b | P::kWriteBack) : static_cast<U8>(b & ~P::kWriteBack);
    } else if (wr == 1) {
        b = static_cast<U8>(b & ~P::kWriteBack);
    } else if (wr == 3) {
        b |= P::kWriteBack | P::kWriteCacheBadBbu;
    }
    if (io == 0) {
        b = memory ? static_cast<U8>(b | P::kAllowWriteCache | P::kAllowReadCache)
                   : static_cast<U8>(b & ~(P::kAllowWriteCache | P::kAllowReadCache));
    } else if (io == 1) {
        b = static_cast<U8>(b & ~(P::kAllowWriteCache | P::kAllowReadCache));
    }
    // Must come after the write policy, whose bad-battery bit it may change. Write policy 3 wins
    // over a bad-battery value of 0: the bit stays set. Without cache memory the bad-battery value
    // is ignored and the bit stays as the write policy left it.
    if (memory) {
        if (badBbu == 0) {
            b = wr == 3 ? static_cast<U8>(b | P::kWriteCacheBadBbu) : static_cast<U8>(b & ~P::kWriteCacheBadBbu);
        } else if (badBbu == 1) {
            b |= P::kWriteCacheBadBbu;
        }
    }
    *out = b;
    return 0;
}

// Changes the request as well as the record: the id is set before the policies and the name are
// read, so a later failure leaves the request with its new target id although nothing was written.
int RmDataTdx::fillNewLdHead(UnConfiguredVd& request, _CV_LD_CONFIG* ld) {
    U8 targetId = 0;
    if (getAvailableTargetId(&targetId) != 0) {
        return -1;
    }
    VdIdTdx* id = new (std::nothrow) VdIdTdx(0, targetId, kNewSeqNum);
    if (id == nullptr) {
        return -1;
    }
    request.setVdId(id);
    ld->properties.ldRef.targetId = targetId;
    ld->properties.ldRef.seqNum = 0;
    U8 cache = 0, dc = 0;
    char* name = nullptr;
    int status = getCachePolicy(request, &cache);
    if (status == 0) status = request.getDcPolicy(&dc);
    if (status == 0) status = request.getName(&name);
    if (status != 0) {
        return status;
    }
    // A new logical drive starts with its default and current cache policy equal.
    ld->properties.defaultCachePolicy = cache;
    ld->properties.currentCachePolicy = cache;
    ld->properties.accessPolicy = 0;
    ld->properties.diskCachePolicy = dc;
    if (name != nullptr) {
        // Copies at most one byte less than the field, so a longer name is cut. The last byte
        // keeps what the buffer already held, so the terminator of a full-length name depends on
        // that byte being zero.
        std::strncpy(ld->properties.name, name, sizeof ld->properties.name - 1);
    }
    ld->params.state = kOptimal;
    ld->params.initState = 0;
    return 0;
}

int RmDataTdx::fillWrCfgStructForFreshPds(UnCfgdVdOnFreshPd& request, _CV_CONFIG_DATA** out) {
    if (out == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    *out = nullptr;
    Adapter* adapter = nullptr;
    if (managerAndAdapter(controllerPtr_, &adapter) != 0) {
        return -1;
    }
    bool srl03 = false, slicing = false;
    int status = adapter->isSRL03Supported(&srl03);
    if (status == 0) status = adapter->isSlicingSupportedWithSpanning(&slicing);
    if (status != 0) {
        return status;
    }
    // Refused before the buffer is allocated, so `out` is still null here.
    if (srl03 && slicing) {
        return -1;
    }
    PdListList* lists = *request.getPdListList();
    const unsigned arrays = lists != nullptr ? lists->getCount() : 0;
    // The upper limit protects listMin and the record's span[], which are both indexed by array
    // number below.
    if (arrays == 0 || arrays > kMaxSpans) {
        return -1;
    }
    _CV_CONFIG_DATA* cfg = TdxData::newWriteBuffer(arrays);
    if (cfg == nullptr) {
        return -1;
    }
    *out = cfg;
    _CV_CONFIG_DATA* current = nullptr;
    // Read only for the number of existing arrays; the configuration stays with tdxDataPtr_ and is
    // not released here.
    status = tdxDataPtr_->getCvCfgData(&current, false);
    if (status != 0) {
        return status;
    }
    // New arrays are numbered on from the existing count: with two arrays present, a request with
    // two spans uses refs 2 and 3. The spans below use the same sum, and the two must stay in step
    // or a span would point at another array.
    const U16 firstRef = current->arrayCount;

    // The smallest drive of every list, and of all of them.
    U64 listMin[kMaxSpans] = {};
    U64 globalMin = 0;
    for (unsigned i = 0; i < arrays; ++i) {
        PdList* list = lists->get(static_cast<unsigned char>(i));
        if (list == nullptr || list->getCount() == 0 || list->getCount() > kMaxDrivesPerArray) {
            return -1;
        }
        status = request.getMinPdSzIntheLst(list, &listMin[i]);
        if (status != 0) {
            return status;
        }
        // The test for i == 0 is needed because globalMin starts at 0, and no size would be below
        // that. Minima of 1000 and 800 give 1000 after the first list and 800 after the second.
        globalMin = (i == 0 || listMin[i] < globalMin) ? listMin[i] : globalMin;
    }
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    status = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
    if (status != 0) {
        return status;
    }
    if (!info.looksSent()) {
        return -1;
    }
    U64 mask = 0;
    status = request.getPdBlkSzMask(&mask);
    if (status != 0) {
        return status;
    }
    for (unsigned i = 0; i < arrays; ++i) {
        PdList* list = lists->get(static_cast<unsigned char>(i));
        _CV_ARRAY* record = cfg->arrayAt(i);
        record->arrayRef = static_cast<U16>(firstRef + i);
        // With srl03 each array keeps the smallest size of its own list; otherwise all arrays are
        // cut to the smallest of all lists. Minima of 1000 and 800 give 1000 and 800 in the first
        // case, 800 and 800 in the second, before the mask clears bits.
        record->size = mask & (srl03 ? listMin[i] : globalMin);
        status = fillMembers(list, record, false);
        if (status != 0) {
            return status;
        }
    }

    _CV_LD_CONFIG* ld = cfg->ldAt(0);
    status = fillNewLdHead(request, ld);
    if (status != 0) {
        return status;
    }
    U8 level = 0, encryption = 0, sscd = 0, power = 0, pi = 0, strip = 0;
    // The first list's drive count stands for every span, both in the record's numDrives and in
    // the size arithmetic below.
    const unsigned n = lists->get(0)->getCount();
    status = fillLevel(request, n, arrays, ld, &level);
    if (status != 0) {
        return status;
    }
    status = request.getEncryptionType(&encryption);
    if (status != 0) {
        return status;
    }
    ld->params.encryptionType = encryption;
    request.getSSCD(&sscd);
    ld->params.isSSCD = sscd;
    // The power-saving policy and PI type are read only for a request without the SSCD flag; with
    // it, both fields keep what the new buffer held.
    if (sscd == 0) {
        status = request.getPowerSavingPolicy(&power);
        if (status == 0) status = request.getPIInFreshVd(&pi);
        if (status != 0) {
            return status;
        }
        ld->properties.defaultPSPolicy = power;
        ld->params.piType = pi;
    }
    ld->params.SRL = (isSpanned(level) && srl03) ? kSrl03 : 0;
    status = request.getStrpSz(&strip);
    if (status != 0) {
        return status;
    }
    ld->params.stripeSize = strip;

    U64 vdSz = 0, available = 0;
    status = request.getSize(&vdSz);
    if (status == 0) status = request.getAvailableVdSize(&available);
    if (status != 0) {
        return status;
    }
    // A size below the available one means the logical drive takes only part of its arrays. This
    // decides below whether a spanned level computes its span length or takes the whole array.
    const bool slice = vdSz < available;
    const std::uint64_t perSpan = vdSz / arrays;
    for (unsigned s = 0; s < arrays; ++s) {
        _CV_SPAN& span = ld->span[s];
        span.arrayRef = static_cast<U16>(firstRef + s);
        span.startBlock = 0;
        // Checks each list by its own drive count, as the size arithmetic below uses only the
        // first list's count and the full-size branch does no such arithmetic.
        if (!enoughDrives(level, lists->get(static_cast<unsigned char>(s))->getCount())) {
            return -1;
        }
        // An unspanned level passes the whole size, a sliced spanned one its share per span: 8000
        // blocks over two spans are handed on as 4000 each.
        if (!isSpanned(level)) {
            if (!blocksPerDrive(level, vdSz, n, &span.numBlocks)) {
                return -1;
            }
        } else if (slice) {
            if (!blocksPerDrive(level, perSpan, n, &span.numBlocks)) {
                return -1;
            }
        } else {
            // Repeats the expression used for the array's size, so the span covers its array
            // exactly. Working back from the total could lose blocks in the divisions.
            span.numBlocks = mask & (srl03 ? listMin[s] : globalMin);
        }
    }
    return 0;
}

// Describes every array of the disk group again next to the new logical drive, which gets one span
// on each of them. Arrays keep their existing refs here, unlike the fresh-drive path, which
// numbers new ones.
int RmDataTdx::fillWrCfgStructForFreeSpOnPds(UnCfgdVdOnFreeSpOnPd& request, _CV_CONFIG_DATA** out) {
    if (out == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    *out = nullptr;
    DiskGroup* dg = nullptr;
    int status = request.getDgPtr(&dg);
    if (status != 0) {
        return status;
    }
    if (dg == nullptr) {
        return -1;
    }
    ReArrayList* groupArrays = nullptr;
    status = dg->getArrayList(&groupArrays);
    if (status != 0) {
        return status;
    }
    const unsigned arrays = groupArrays != nullptr ? groupArrays->getCount() : 0;
    if (arrays == 0 || arrays > kMaxSpans) {
        return -1;
    }
    _CV_CONFIG_DATA* cfg = TdxData::newWriteBuffer(arrays);
    if (cfg == nullptr) {
        return -1;
    }
    *out = cfg;
    for (unsigned a = 0; a < arrays; ++a) {
        Array* array = groupArrays->get(static_cast<unsigned char>(a));
        if (array == nullptr) {
            return -1;
        }
        U16 ref = 0;
        status = array->getArrRef(&ref);
        if (status != 0) {
            return status;
        }
        VdList* vds = nullptr;
        array->getVdList(&vds);
        // The first logical drive's state stands for the array. An array without logical drives
        // counts as optimal and is described from the model objects.
        VirtualDisk* first = (vds != nullptr && vds->getCount() > 0) ? vds->get(0) : nullptr;
        U8 state = kOptimal;
        if (first != nullptr) {
            first->getState(&state);
        }
        _CV_ARRAY* record = cfg->arrayAt(a);
        if (state != kOptimal) {
            // An array whose logical drive is not optimal goes back to the
            // firmware exactly as the firmware reports it.
            _CV_CONFIG_DATA* current = nullptr;
            status = tdxDataPtr_->getCvCfgData(&current, false);
            if (status != 0) {
                return status;
            }
            for (std::uint32_t k = 0; k < current->arrayCount; ++k) {
                if (current->arrayAt(k)->arrayRef == ref) {
                    std::memcpy(record, current->arrayAt(k), sizeof *record);
                    break;
                }
            }
            // The copied record already holds ref, size and members, so the fill from the model
            // below must be skipped or it would overwrite them.
            continue;
        }
        PdList* members = nullptr;
        status = array->getPdList(&members);
        if (status != 0) {
            return status;
        }
        if (members == nullptr || members->getCount() > kMaxDrivesPerArray) {
            return -1;
        }
        record->arrayRef = ref;
        U64 size = 0;
        status = array->getSize(&size);
        // Passes true so that members keep the firmware state they have now; writing them as
        // online would misreport a drive in another state.
        if (status == 0) status = fillMembers(members, record, true);
        if (status != 0) {
            return status;
        }
        record->size = size;
    }

    _CV_LD_CONFIG* ld = cfg->ldAt(0);
    status = fillNewLdHead(request, ld);
    if (status != 0) {
        return status;
    }
    U8 level = 0, encryption = 0, power = 0, pi = 0, strip = 0;
    PdList* firstMembers = nullptr;
    // The first array needs no null check: there is at least one array, and the loop above has
    // returned if any was null.
    status = groupArrays->get(0)->getPdList(&firstMembers);
    if (status != 0) {
        return status;
    }
    const unsigned n = firstMembers != nullptr ? firstMembers->getCount() : 0;
    status = fillLevel(request, n, arrays, ld, &level);
    if (status != 0) {
        return status;
    }
    ld->params.SRL = 0;
    status = request.getEncryptionType(&encryption);
    if (status == 0) status = request.getPowerSavingPolicy(&power);
    if (status == 0) status = request.getPIInFreshVd(&pi);
    if (status == 0) status = request.getStrpSz(&strip);
    if (status != 0) {
        return status;
    }
    ld->params.encryptionType = encryption;
    ld->properties.defaultPSPolicy = power;
    ld->params.piType = pi;
    ld->params.stripeSize = strip;

    ArraySpaceInfo* segment = nullptr;
    // One segment serves all spans: its start block is written for every array, so the free space
    // must begin at the same block throughout the group.
    if (request.getArrSpaceInfo(&segment) != 0 || segment == nullptr) {
        return -1;
    }
    U64 vdSz = 0;
    status = request.getSize(&vdSz);
    if (status != 0) {
        return status;
    }
    // With a single array this is the whole size. Over several arrays the division drops a
    // remainder: 1001 blocks over two arrays become 500 each.
    const std::uint64_t perSpan = vdSz / arrays;
    for (unsigned s = 0; s < arrays; ++s) {
        Array* array = groupArrays->get(static_cast<unsigned char>(s));
        U16 ref = 0;
        if (array == nullptr || array->getArrRef(&ref) != 0) {
            return -1;
        }
        _CV_SPAN& span = ld->span[s];
        span.arrayRef = ref;
        span.startBlock = segment->getStartBlock();
        if (!blocksPerDrive(level, perSpan, n, &span.numBlocks)) {
            return -1;
        }
    }
    return 0;
}

// Shared course of both commits: check the request, fill the buffer, write it, then expose the
// drive if asked. The request's own check comes first because a fill already takes a target id and
// changes the request.
template <class Request>
int RmDataTdx::commitRequest(Request& request, bool exposeAfter, int (RmDataTdx::*fill)(Request&, _CV_CONFIG_DATA**)) {
    bool valid = false;
    int status = request.configValidtoCommit(&valid);
    if (status != 0) {
        return status;
    }
    if (!valid) {
        return -1;
    }
    // Starts null because a fill can fail before it sets the pointer, and the release below then
    // has nothing to free.
    _CV_CONFIG_DATA* cfg = nullptr;
    status = (this->*fill)(request, &cfg);
    if (status != 0) {
        releaseBuffer(cfg);
        return status;
    }
    // The buffer's own size field gives the length sent, as the buffer is allocated for the number
    // of arrays in the request.
    status = fw::writeSized<FwCmd::kCfgAdd>(controllerPtr_, cfg, cfg->size);
    if (status == 0 && exposeAfter) {
        // Runs only after a successful write. Without a hook the step is skipped and the commit
        // still returns 0.
        ExpLd* hook = ExpLd::GetInstance(controllerIdPtr_ != nullptr ? controllerIdPtr_->getDisplayId() : 0);
        if (hook != nullptr && hook->ExposeLdsToOs(controllerPtr_, 0, 0) != 0) {
            // Marks a partial success: the controller has accepted the configuration and only the
            // exposure to the operating system failed. A caller must not treat it like -1 and add
            // the drive again.
            status = -2;
        }
    }
    releaseBuffer(cfg);
    return status;
}

int RmDataTdx::commitConfig(UnCfgdVdOnFreshPd& request) {
    U8 sscd = 0;
    request.getSSCD(&sscd);
    // A logical drive with the SSCD flag is written but not exposed to the operating system. The
    // flag starts at 0, so it counts as an ordinary drive unless the request sets it.
    return commitRequest(request, sscd == 0, &RmDataTdx::fillWrCfgStructForFreshPds);
}

int RmDataTdx::commitConfig(UnCfgdVdOnFreeSpOnPd& request) {
    return commitRequest(request, true, &RmDataTdx::fillWrCfgStructForFreeSpOnPds);
}
