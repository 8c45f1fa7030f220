// TdxData: adding one logical drive from an add request, on drives named by
// enclosure and slot (one array) or on span lists of drive objects after a
// template logical drive (one array per span).
#include <cstdio>
#include <cstring>
#include <new>

#include "EnclSlotId.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "TdxData.h"
#include "FwCalls.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_PD_INFO.h"
#include "_VD_ADD.h"

namespace {

// The firmware gets this code in place of level 1 when a mirror has more than two drives; both
// fill functions make the swap.
constexpr std::uint8_t kPrl1Many = 0x11;  // RAID 1 over more than two drives
constexpr std::uint8_t kRlqParity = 3;
constexpr std::uint16_t kOnline = 0x18;
constexpr std::uint16_t kNewSeqNum = 0xFFFF;
constexpr std::uint8_t kOptimal = _CV_LD_PARAMETERS::kStateOptimal;
// A logical-drive record holds 8 spans; an array record 32 drives.
constexpr unsigned kMaxSpans = 8;
constexpr unsigned kMaxDrivesPerArray = 32;
// Highest shift count getPdBlkSzMask uses, because shifting a 64-bit value by 64 or more is
// undefined in C++.
constexpr std::uint8_t kMaxStripCode = 63;

// Clears the record before the read, so leftover stack bytes can't pass for values the firmware
// sent.
int readPdInfo(Controller* controller, std::uint16_t deviceId, _CV_PD_INFO* info) {
    std::memset(info, 0, sizeof *info);
    return fw::read<FwCmd::kPdGetInfo>(controller, *info, {deviceId});
}

}  // namespace

// Mirrored levels store the data twice, and parity levels give up one or two drives' worth. 1000
// blocks come to 500 on each of 4 drives at level 1, and to 250 on each of 5 drives at level 5 or
// 6 drives at level 6. The division truncates, and *out keeps its old value when false is
// returned.
bool TdxData::blocksPerDrive(std::uint8_t prl, std::uint64_t blocks, unsigned drives, std::uint64_t* out) {
    switch (prl) {
        case 0:
            if (drives < 1) return false;
            *out = blocks / drives;
            return true;
        case 1:
        case kPrl1Many:
        case 0x20:
            if (drives < 2) return false;
            *out = blocks * 2 / drives;
            return true;
        case 5:
        case 0x21:
            if (drives < 3) return false;
            *out = blocks / (drives - 1);
            return true;
        case 6:
        case 0x22:
            // The minimum of three drives also keeps the divisor below at 1 or more.
            if (drives < 3) return false;
            *out = blocks / (drives - 2);
            return true;
        default:
            return false;
    }
}

// The packed length can be shorter than the structure itself, so the allocation is raised to at
// least sizeof(_CV_CONFIG_DATA), while cfg->size keeps the packed length. sendWriteBuffer
// transfers cfg->size bytes, so the padding never goes to the firmware.
_CV_CONFIG_DATA* TdxData::newWriteBuffer(unsigned arrays) {
    const std::uint32_t size = _CV_CONFIG_DATA::packedLength(arrays, 1, 0);
    const std::size_t room = size < sizeof(_CV_CONFIG_DATA) ? sizeof(_CV_CONFIG_DATA) : size;
    std::uint8_t* bytes = new (std::nothrow) std::uint8_t[room]();
    if (bytes == nullptr) {
        return nullptr;
    }
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(bytes);
    cfg->size = size;
    cfg->arrayCount = static_cast<std::uint16_t>(arrays);
    cfg->arraySize = _CV_CONFIG_DATA::kArraySize;
    cfg->logDrvCount = 1;
    cfg->logDrvSize = _CV_CONFIG_DATA::kLdSize;
    cfg->sparesSize = _CV_CONFIG_DATA::kSpareSize;
    return cfg;
}

bool TdxData::holdsTargetId(const _CV_LD_TARGETID_LIST* list, std::uint8_t targetId) {
    // The null test sits in the loop condition, so a null list simply names no id.
    for (std::uint32_t i = 0; list != nullptr && i < list->count; ++i) {
        if (list->targetId[i] == targetId) {
            return true;
        }
    }
    return false;
}

// The mask clears the low stripCode bits, which rounds a block count down to a multiple of
// 2^stripCode. Code 7 turns 333 into 256; a code above 63 gives mask 0, which turns any count into
// 0.
int TdxData::getPdBlkSzMask(std::uint8_t stripCode, std::uint64_t* mask) {
    if (mask != nullptr) {
        *mask = stripCode > kMaxStripCode ? 0 : ~0ULL << stripCode;
    }
    return 0;
}

// Starts from no flags and adds bits only for the request values tested here; any other value
// leaves its bits clear. readPolicy 1 sets the read-ahead bit as well as the adaptive one, while
// readPolicy 0 sets read-ahead alone.
int TdxData::fillPolicies(_VD_ADD* vdAdd, std::uint8_t* cachePolicy, std::uint8_t* stripCode) {
    using P = _CV_LD_PROPERTIES;
    std::uint8_t b = 0;
    if (vdAdd->writePolicy == 0) b |= P::kWriteBack;
    if (vdAdd->readPolicy == 0) b |= P::kReadAhead;
    if (vdAdd->readPolicy == 1) b |= P::kReadAhead | P::kReadAheadAdaptive;
    if (vdAdd->cachePolicy == 0) b |= P::kAllowWriteCache | P::kAllowReadCache;
    if (vdAdd->wrBadBBUPolicy == 1) b |= P::kWriteCacheBadBbu;
    *cachePolicy = b;
    *stripCode = vdAdd->stripeSize;
    return 0;
}

int TdxData::getDeviceIdFromEnclSlotId(std::uint16_t enclId, std::uint8_t slot) {
    _CV_PD_LIST* list = nullptr;
    if (getCvPdList(&list) != 0) {
        return -1;
    }
    for (std::uint32_t i = 0; i < list->count; ++i) {
        const _CV_PD_ADDRESS* e = list->entry(i);
        // SCSI device type 0 is a direct-access disk, so an enclosure or other device listed at
        // the same position is passed over.
        if (e->enclDeviceId == enclId && e->slotNumber == slot && e->scsiDevType == 0) {
            return e->deviceId;
        }
    }
    return -1;
}

// A result of 0 also covers a position with no disk and a configuration that can't be read, so it
// does not prove that the drive exists. addVd therefore looks the device id up again after a 0.
// usedInArray_ changes only when 1 is returned.
int TdxData::isDeviceAlreadyConfigured(std::uint16_t enclId, std::uint8_t slot) {
    const int deviceId = getDeviceIdFromEnclSlotId(enclId, slot);
    _CV_CONFIG_DATA* cfg = nullptr;
    if (deviceId < 0 || getCvCfgData(&cfg, false) != 0) {
        return 0;
    }
    for (std::uint32_t a = 0; a < cfg->arrayCount; ++a) {
        const _CV_ARRAY* record = cfg->arrayAt(a);
        for (unsigned m = 0; m < record->numDrives; ++m) {
            if (record->pd[m].ref.deviceId == deviceId) {
                usedInArray_ = static_cast<std::uint16_t>(a);
                return 1;
            }
        }
    }
    return 0;
}

int TdxData::isTargetIdAlreadyUsed(std::uint8_t targetId) {
    _CV_CONFIG_DATA* cfg = nullptr;
    if (getCvCfgData(&cfg, false) != 0) {
        // Unknown ids are not handed out.
        return 1;
    }
    for (std::uint32_t i = 0; i < cfg->logDrvCount; ++i) {
        if (cfg->ldAt(i)->properties.ldRef.targetId == targetId) {
            return 1;
        }
    }
    return 0;
}

int TdxData::isTargetIdPinned(std::uint8_t targetId) {
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
    if (!_CV_CTRL_INFO::bit(info.adapterOperations, _CV_CTRL_INFO::supportSnapshot)) {
        return 0;
    }
    _CV_LD_TARGETID_LIST* list = nullptr;
    if (getPinnedTargetIdsList(&list) != 0 || list == nullptr) {
        return 0;
    }
    const int pinned = holdsTargetId(list, targetId) ? 1 : 0;
    // getPinnedTargetIdsList hands over a new buffer, so it is released here once the answer has
    // been taken from it.
    delete[] reinterpret_cast<std::uint8_t*>(list);
    return pinned;
}

int TdxData::getAvailableTargetId(std::uint8_t* out) {
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    int status = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
    if (status != 0) {
        return status;
    }
    if (!info.looksSent()) {
        return -1;
    }
    // Takes the lowest free id. With ids 0 and 1 in use and 2 pinned, the result is 3. If the
    // configuration can't be read, isTargetIdAlreadyUsed reports each id as taken and the search
    // ends in -1.
    for (unsigned t = 0; t < info.maxLDs; ++t) {
        if (isTargetIdAlreadyUsed(static_cast<std::uint8_t>(t)) == 0 &&
            isTargetIdPinned(static_cast<std::uint8_t>(t)) == 0) {
            *out = static_cast<std::uint8_t>(t);
            return 0;
        }
    }
    return -1;
}

// Releases the buffer whatever the firmware answers and resets the pointer, so the next add starts
// without one. The caller must not touch cvCfgInfoWriteFull_ afterwards.
int TdxData::sendWriteBuffer() {
    int status = fw::writeSized<FwCmd::kCfgAdd>(controllerPtr_, cvCfgInfoWriteFull_, cvCfgInfoWriteFull_->size);
    delete[] reinterpret_cast<std::uint8_t*>(cvCfgInfoWriteFull_);
    cvCfgInfoWriteFull_ = nullptr;
    return status;
}

// Sorts the request into one of two cases before the buffer is filled: new drives, which form a
// new array, or drives already in an array, whose free space is used. The outcome goes to
// fillWrConfigStruct through usingHoles_, usedInArray_ and minSizeOfDiskInArray_.
int TdxData::addVd(_VD_ADD* vdAdd) {
    if (vdAdd == nullptr || vdAdd->esIdListPtr == nullptr) {
        return -1;
    }
    usingHoles_ = false;
    EnclSlotIdList* drives = vdAdd->esIdListPtr;
    for (unsigned i = 0; i < drives->getCount(); ++i) {
        EnclSlotId* at = drives->get(static_cast<unsigned char>(i));
        if (at == nullptr) {
            return -1;
        }
        // One configured drive settles the case, so the loop stops here. The drives after it are
        // still resolved in fillWrConfigStruct, which fails on an unknown one.
        if (isDeviceAlreadyConfigured(at->getEnclId(), at->getSlotNumber()) == 1) {
            usingHoles_ = true;
            break;
        }
        const int deviceId = getDeviceIdFromEnclSlotId(at->getEnclId(), at->getSlotNumber());
        if (deviceId < 0) {
            return -1;
        }
        _CV_PD_INFO info;
        int status = readPdInfo(controllerPtr_, static_cast<std::uint16_t>(deviceId), &info);
        if (status != 0) {
            return status;
        }
        // The first drive always overwrites the member, which may still hold the minimum of an
        // earlier add.
        if (i == 0 || info.coercedSize < minSizeOfDiskInArray_) {
            minSizeOfDiskInArray_ = info.coercedSize;
        }
    }
    if (usingHoles_) {
        _CV_CONFIG_DATA* cfg = nullptr;
        int status = getCvCfgData(&cfg, false);
        if (status != 0) {
            return status;
        }
        // The existing array's recorded size replaces the minimum, which the loop may have left
        // partly computed when it stopped.
        minSizeOfDiskInArray_ = cfg->arrayAt(usedInArray_)->size;
    }
    int status = fillWrConfigStruct(vdAdd, 0);
    if (status != 0) {
        // The fill may fail before or after it allocates the buffer; delete[] on a null pointer
        // does nothing, so one cleanup serves both.
        delete[] reinterpret_cast<std::uint8_t*>(cvCfgInfoWriteFull_);
        cvCfgInfoWriteFull_ = nullptr;
        return status;
    }
    return sendWriteBuffer();
}

// Relies on the members addVd has just set. On failure a partly filled buffer may stay in
// cvCfgInfoWriteFull_, and the caller releases it.
int TdxData::fillWrConfigStruct(_VD_ADD* vdAdd, std::uint8_t diskCache) {
    EnclSlotIdList* drives = vdAdd->esIdListPtr;
    const unsigned n = drives != nullptr ? drives->getCount() : 0;
    if (n == 0 || n > kMaxDrivesPerArray) {
        return -1;
    }
    std::uint64_t mask = 0;
    getPdBlkSzMask(vdAdd->stripeSize, &mask);
    std::uint64_t perDrive = 0;
    // blocksPerDrive also accepts the spanned codes, but this path writes one array with a span
    // depth of 1, so only the primary levels pass.
    const bool plainLevel = vdAdd->PRL == 0 || vdAdd->PRL == 1 || vdAdd->PRL == 5 || vdAdd->PRL == 6;
    if (!plainLevel || !blocksPerDrive(vdAdd->PRL, vdAdd->vdSize, n, &perDrive)) {
        return -1;
    }
    // Rounds the share of each drive down to a whole number of stripe units: 1000 blocks at level
    // 5 on 4 drives give 333, and stripe code 7 makes that 256.
    perDrive &= mask;
    _CV_CONFIG_DATA* current = nullptr;
    int status = getCvCfgData(&current, false);
    if (status != 0) {
        return status;
    }
    cvCfgInfoWriteFull_ = newWriteBuffer(1);
    if (cvCfgInfoWriteFull_ == nullptr) {
        return -1;
    }
    // A new array takes the current array count as its reference, so with 3 arrays configured it
    // becomes 3.
    _CV_ARRAY* array = cvCfgInfoWriteFull_->arrayAt(0);
    // A logical drive in free space of an existing array names that array
    // by its own reference.
    array->arrayRef = usingHoles_ ? current->arrayAt(usedInArray_)->arrayRef : current->arrayCount;
    array->numDrives = static_cast<std::uint8_t>(n);
    array->size = minSizeOfDiskInArray_;
    for (unsigned i = 0; i < n; ++i) {
        EnclSlotId* at = drives->get(static_cast<unsigned char>(i));
        const int deviceId = at != nullptr ? getDeviceIdFromEnclSlotId(at->getEnclId(), at->getSlotNumber()) : -1;
        if (deviceId < 0) {
            return -1;
        }
        _CV_PD_INFO info;
        status = readPdInfo(controllerPtr_, static_cast<std::uint16_t>(deviceId), &info);
        if (status != 0) {
            return status;
        }
        array->pd[i].ref.deviceId = static_cast<std::uint16_t>(deviceId);
        array->pd[i].ref.seqNum = info.ref.seqNum;
        // A drive already in an array keeps the state the firmware reports for it; a newly used
        // drive is entered as online.
        array->pd[i].fwState = usingHoles_ ? info.fwState : kOnline;
    }

    std::uint8_t targetId = 0;
    if (getAvailableTargetId(&targetId) != 0) {
        return -1;
    }
    // Tells the caller which target id was chosen. It is set before the command is sent, so a
    // non-null vdIdPtr does not mean that the add succeeded.
    vdAdd->vdIdPtr = new (std::nothrow) VdIdTdx(0xFF, targetId, kNewSeqNum);
    if (vdAdd->vdIdPtr == nullptr) {
        return -1;
    }
    _CV_LD_CONFIG* ld = cvCfgInfoWriteFull_->ldAt(0);
    std::uint8_t cache = 0, strip = 0;
    fillPolicies(vdAdd, &cache, &strip);
    ld->properties.ldRef.targetId = targetId;
    ld->properties.ldRef.seqNum = 0;
    ld->properties.accessPolicy = 0;
    ld->properties.defaultCachePolicy = cache;
    ld->properties.currentCachePolicy = cache;
    ld->properties.diskCachePolicy = diskCache;
    ld->params.state = kOptimal;
    ld->params.initState = 0;
    ld->params.numDrives = static_cast<std::uint8_t>(n);
    ld->params.isSSCD = vdAdd->VDisSSCD;
    ld->params.piType = static_cast<std::uint8_t>(vdAdd->dataPICfg & 0xFF);
    ld->params.PRL = (vdAdd->PRL == 1 && n > 2) ? kPrl1Many : vdAdd->PRL;
    ld->params.RLQ = (vdAdd->PRL == 5 || vdAdd->PRL == 6) ? kRlqParity : 0;
    ld->params.spanDepth = 1;
    ld->params.SRL = 0;
    ld->params.stripeSize = strip;
    ld->params.encryptionType = vdAdd->encryptTypeLDCfg;
    ld->span[0].startBlock = vdAdd->startBlock;
    ld->span[0].numBlocks = perDrive;
    ld->span[0].arrayRef = array->arrayRef;
    return 0;
}

// Validates every span and drive before filling starts, so fillWrConfigStructForSpan can use the
// lists without null checks and divide by the span count. Each span's smallest drive goes to
// spanMinSizeOfDiskInArray_ at the same index.
int TdxData::CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& vdAdd) {
    const unsigned nSpans = spans != nullptr ? spans->getCount() : 0;
    if (vd == nullptr || nSpans == 0 || nSpans > kMaxSpans) {
        return -1;
    }
    for (unsigned s = 0; s < nSpans; ++s) {
        PdList* list = spans->get(static_cast<unsigned char>(s));
        if (list == nullptr || list->getCount() == 0 || list->getCount() > kMaxDrivesPerArray) {
            return -1;
        }
        for (unsigned m = 0; m < list->getCount(); ++m) {
            PhysicalDevice* pd = list->get(static_cast<unsigned char>(m));
            U64 size = 0;
            int status = pd != nullptr ? pd->getCoercedSize(&size) : -1;
            if (status != 0) {
                return status;
            }
            if (m == 0 || size < spanMinSizeOfDiskInArray_[s]) {
                spanMinSizeOfDiskInArray_[s] = size;
            }
        }
    }
    int status = fillWrConfigStructForSpan(vd, spans, vdAdd, 0);
    if (status != 0) {
        delete[] reinterpret_cast<std::uint8_t*>(cvCfgInfoWriteFull_);
        cvCfgInfoWriteFull_ = nullptr;
        return status;
    }
    return sendWriteBuffer();
}

// Stripe size, cache policies, encryption and RAID level come from the template drive vd; the
// request supplies the sizes, the SSCD flag and the PI type. CreateSvd must have filled
// spanMinSizeOfDiskInArray_ first, and it releases the buffer on failure.
int TdxData::fillWrConfigStructForSpan(VirtualDisk* vd, PdListList* spans, _VD_ADD& vdAdd, std::uint8_t diskCache) {
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    int status = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
    if (status != 0) {
        return status;
    }
    if (!info.looksSent()) {
        return -1;
    }
    const unsigned nSpans = spans->getCount();
    _CV_CONFIG_DATA* current = nullptr;
    status = getCvCfgData(&current, false);
    if (status != 0) {
        return status;
    }
    cvCfgInfoWriteFull_ = newWriteBuffer(nSpans);
    if (cvCfgInfoWriteFull_ == nullptr) {
        return -1;
    }
    // The smallest drive of all spans sets the size for each of them: minimums of 900 and 800
    // blocks give 800 everywhere.
    std::uint64_t overallMin = spanMinSizeOfDiskInArray_[0];
    for (unsigned s = 1; s < nSpans; ++s) {
        overallMin = spanMinSizeOfDiskInArray_[s] < overallMin ? spanMinSizeOfDiskInArray_[s] : overallMin;
    }
    // A size of 0, or one not below the available size, counts as a request for the full space.
    const bool sized = vdAdd.vdSize > 0 && vdAdd.vdSize < vdAdd.AvailableVdSize;
    const std::uint64_t perSpan = vdAdd.vdSize / nSpans;
    U8 strip = 0;
    status = vd->getStripeSize(&strip);
    if (status != 0) {
        return status;
    }
    std::uint64_t mask = 0;
    getPdBlkSzMask(strip, &mask);
    unsigned largest = 0;
    for (unsigned s = 0; s < nSpans; ++s) {
        PdList* list = spans->get(static_cast<unsigned char>(s));
        _CV_ARRAY* array = cvCfgInfoWriteFull_->arrayAt(s);
        // Numbering continues after the configured arrays: with 3 present, two spans get
        // references 3 and 4. The span records below must repeat this formula to point at their
        // arrays.
        array->arrayRef = static_cast<std::uint16_t>(s + current->arrayCount);
        array->numDrives = static_cast<std::uint8_t>(list->getCount());
        array->size = mask & overallMin;
        for (unsigned m = 0; m < list->getCount(); ++m) {
            PhysicalDevice* pd = list->get(static_cast<unsigned char>(m));
            U16 id = 0, seq = 0;
            status = pd->getDeviceId(&id);
            if (status == 0) status = pd->getSeqNum(&seq);
            if (status != 0) {
                return status;
            }
            array->pd[m].ref.deviceId = id;
            array->pd[m].ref.seqNum = seq;
            array->pd[m].fwState = kOnline;
        }
        largest = list->getCount() > largest ? list->getCount() : largest;
    }

    std::uint8_t targetId = 0;
    if (getAvailableTargetId(&targetId) != 0) {
        return -1;
    }
    // Writes the new id into the template object itself, and does so before the command is sent.
    // An id of another type is left alone.
    if (VdIdTdx* id = dynamic_cast<VdIdTdx*>(vd->getId())) {
        id->setTargetId(targetId);
    }
    _CV_LD_CONFIG* ld = cvCfgInfoWriteFull_->ldAt(0);
    U8 current_ = 0, def = 0, encryption = 0, prl = 0;
    status = vd->getCurrentCachePolicy(&current_);
    if (status == 0) status = vd->getDefaultCachePolicy(&def);
    if (status == 0) status = vd->getEncryptionType(&encryption);
    if (status == 0) status = vd->getPrl(&prl);
    if (status != 0) {
        return status;
    }
    ld->properties.ldRef.targetId = targetId;
    ld->properties.ldRef.seqNum = 0;
    ld->properties.accessPolicy = 0;
    ld->properties.currentCachePolicy = current_;
    ld->properties.defaultCachePolicy = def;
    ld->properties.diskCachePolicy = diskCache;
    ld->params.stripeSize = strip;
    ld->params.encryptionType = encryption;
    ld->params.state = kOptimal;
    ld->params.initState = 0;
    const unsigned n = spans->get(0)->getCount();
    ld->params.numDrives = static_cast<std::uint8_t>(n);
    ld->params.isSSCD = vdAdd.VDisSSCD;
    ld->params.piType = static_cast<std::uint8_t>(vdAdd.dataPICfg & 0xFF);
    // A single span of more than two drives is enough to turn level 1 into the many-drive code.
    ld->params.PRL = (prl == 1 && largest > 2) ? kPrl1Many : prl;
    ld->params.RLQ = (prl == 5 || prl == 6) ? kRlqParity : 0;
    ld->params.spanDepth = static_cast<std::uint8_t>(nSpans);
    ld->params.SRL = 0;
    for (unsigned s = 0; s < nSpans; ++s) {
        _CV_SPAN& span = ld->span[s];
        span.arrayRef = static_cast<std::uint16_t>(s + current->arrayCount);
        // Spans start at block 0 because their arrays are always new here, unlike in
        // fillWrConfigStruct, which takes the start from the request.
        span.startBlock = 0;
        span.numBlocks = overallMin;
        if (!sized) {
            continue;
        }
        // Replaces the full size with a computed share: 2000 blocks over 2 spans of 3 drives at
        // level 5 are 1000 per span and 500 per drive. Level 0 needs its own test because
        // blocksPerDrive accepts it.
        if (ld->params.PRL == 0 || !blocksPerDrive(ld->params.PRL, perSpan, n, &span.numBlocks)) {
            std::fputs("\nRaid level not of span type\n", stdout);
            return -1;
        }
    }
    return 0;
}
