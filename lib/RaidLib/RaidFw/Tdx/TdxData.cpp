/*
 * Keeps one store of firmware lists per controller and reads them on request. Lists of variable
 * length generally take two reads: the first gives the counts, from which the length is computed,
 * and the second fetches the whole into a heap buffer that a fits check must accept. Drive,
 * logical-drive and configuration lists are cached and owned by the store, while enclosure and
 * target-id lists pass to the caller. Configuration buffers that are replaced move to retired_ and
 * live until the store is destroyed.
 */
#include "TdxData.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "FwCommands.h"
#include "Pause.h"
#include "FwCalls.h"
#include "_CV_PD_DEVICEID_LIST.h"

// Shared by all controllers. noOfTdxData_ is the number of slots used so far, not of live stores:
// a freed slot goes null and stays inside the searched range.
TdxData* TdxData::tdxDataList_[TdxData::kMaxStores] = {};
std::uint8_t TdxData::noOfTdxData_ = 0;

namespace {

// Largest single buffer a list read may ask for. Far above any real list
// (a full configuration of 256 arrays, 256 logical drives and 256 spares
// stays below 150 KiB); a header asking for more is not a configuration.
constexpr std::uint64_t kMaxReadLength = 16u * 1024u * 1024u;

// A zeroed buffer of at least `length` bytes and never shorter than the
// structure `minimum` that is laid over it; null when memory runs out.
std::uint8_t* newZeroed(std::uint64_t length, std::uint64_t minimum) {
    // A short list may need fewer bytes than its record type has: an empty drive list asks for 8,
    // for example.
    std::uint64_t n = std::max(length, minimum);
    std::uint8_t* p = new (std::nothrow) std::uint8_t[n];
    if (p != nullptr) {
        std::memset(p, 0, n);
    }
    return p;
}

void release(void* p) { delete[] static_cast<std::uint8_t*>(p); }

// The second read of a two-phase read: `length` bytes into a new zeroed
// buffer (never shorter than the record laid over it), handed out only when
// `fits` accepts what came back. Nothing is kept after a failure.
template <std::uint32_t Opcode, class Record>
int readWhole(Controller* controller, std::uint32_t w0, std::uint64_t length,
              bool (*fits)(const Record*, std::uint32_t), Record** out) {
    if (length > kMaxReadLength) {
        return -1;
    }
    std::uint8_t* buffer = newZeroed(length, sizeof(Record));
    if (buffer == nullptr) {
        return -1;
    }
    Record* record = reinterpret_cast<Record*>(buffer);
    int status = fw::readSized<Opcode>(controller, record, static_cast<std::uint32_t>(length), {w0});
    if (status != 0) {
        delete[] buffer;
        return status;
    }
    // The check gets the length requested, not the possibly larger allocation, so padding added by
    // newZeroed does not count as data.
    if (!fits(record, static_cast<std::uint32_t>(length))) {
        delete[] buffer;
        return -1;
    }
    *out = record;
    return 0;
}

// A drive list kept in `cache`, read on first use; a failed read keeps
// nothing.
template <std::uint32_t Opcode>
int cachedPdList(Controller* controller, _CV_PD_LIST*& cache, std::uint32_t w0, _CV_PD_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    if (cache == nullptr) {
        // readPdList writes the cache on success and not otherwise, so after a failure it is still
        // null and the next call reads again.
        int status = TdxData::readPdList<Opcode>(controller, w0, &cache);
        if (status != 0) {
            return status;
        }
    }
    *out = cache;
    return 0;
}

}  // namespace

TdxData::TdxData(Controller* controllerPtr)
    : controllerPtr_(controllerPtr),
      cvPdListPtr_(nullptr),
      cvLdListPtr_(nullptr),
      cvPdSysListPtr_(nullptr),
      cvCfgDataPtr_(nullptr),
      usedInArray_(0),
      usingHoles_(false),
      minSizeOfDiskInArray_(0),
      cvCfgInfoWriteFull_(nullptr),
      spanMinSizeOfDiskInArray_(),
      cvCfgDataLen_(0) {}

// releaseCaches frees the live buffers and the loop the retired ones. No configuration is freed
// twice, because the code that retires it replaces the cached pointer straight away.
TdxData::~TdxData() {
    releaseCaches();
    for (std::uint8_t* p : retired_) {
        delete[] p;
    }
}

TdxData* TdxData::getInstance(Controller* controllerPtr) {
    for (unsigned i = 0; i < noOfTdxData_; ++i) {
        if (tdxDataList_[i] != nullptr && tdxDataList_[i]->getController() == controllerPtr) {
            return tdxDataList_[i];
        }
    }
    // Unused slots at the end are taken first; freed ones are looked for once these have run out.
    unsigned slot = noOfTdxData_;
    if (slot >= kMaxStores) {
        // The table is full: take a slot freed earlier, if any.
        for (slot = 0; slot < kMaxStores && tdxDataList_[slot] != nullptr; ++slot) {
        }
        if (slot >= kMaxStores) {
            return nullptr;
        }
    }
    TdxData* store = new (std::nothrow) TdxData(controllerPtr);
    if (store == nullptr) {
        return nullptr;
    }
    tdxDataList_[slot] = store;
    // A reused slot lies below the mark and must not raise it, or the count would pass kMaxStores.
    if (slot == noOfTdxData_) {
        ++noOfTdxData_;
    }
    return store;
}

// Deleting the store frees its retired configurations too, so objects that point into them must no
// longer be used. The result is -1 when the controller has no store.
int TdxData::freeInstance(Controller* controllerPtr) {
    for (unsigned i = 0; i < noOfTdxData_; ++i) {
        if (tdxDataList_[i] != nullptr && tdxDataList_[i]->getController() == controllerPtr) {
            delete tdxDataList_[i];
            // The null keeps the slot reusable and out of later searches; noOfTdxData_ stays, as
            // lowering it could hide stores in higher slots.
            tdxDataList_[i] = nullptr;
            return 0;
        }
    }
    return -1;
}

void TdxData::retire(void* buffer) {
    if (buffer != nullptr) {
        retired_.push_back(static_cast<std::uint8_t*>(buffer));
    }
}

// Unlike initialize(), this frees the configuration at once, so no array, span, spare or
// logical-drive object may use it any more.
void TdxData::releaseCaches() {
    release(cvPdListPtr_);
    release(cvPdSysListPtr_);
    release(cvLdListPtr_);
    release(cvCfgDataPtr_);
    release(cvCfgInfoWriteFull_);
    cvPdListPtr_ = nullptr;
    cvPdSysListPtr_ = nullptr;
    cvLdListPtr_ = nullptr;
    cvCfgDataPtr_ = nullptr;
    cvCfgInfoWriteFull_ = nullptr;
    cvCfgDataLen_ = 0;
    cvMfcFeatures_.reset();
}

// Drops what is cached without asking the firmware; the next call of a getter reads its list anew.
int TdxData::initialize() {
    release(cvPdListPtr_);
    release(cvPdSysListPtr_);
    release(cvLdListPtr_);
    release(cvCfgInfoWriteFull_);
    cvPdListPtr_ = nullptr;
    cvPdSysListPtr_ = nullptr;
    cvLdListPtr_ = nullptr;
    cvCfgInfoWriteFull_ = nullptr;
    // Array, span, spare and logical-drive objects of models built earlier
    // point into the configuration: keep its memory until the store goes.
    retire(cvCfgDataPtr_);
    cvCfgDataPtr_ = nullptr;
    cvCfgDataLen_ = 0;
    cvMfcFeatures_.reset();
    return 0;
}

int TdxData::getCvMfcFeatures(const _CV_MFC_FEATURES** out) {
    if (out == nullptr) {
        return -1;
    }
    if (cvMfcFeatures_ == nullptr) {
        // Held locally until the read has succeeded, so a failed one frees it and leaves the cache
        // null for another try.
        std::unique_ptr<_CV_MFC_FEATURES> fresh(new (std::nothrow) _CV_MFC_FEATURES);
        if (fresh == nullptr) {
            return -1;
        }
        std::memset(fresh.get(), 0, sizeof *fresh);
        int status = fw::read<FwCmd::kCtrlGetOemInfo>(controllerPtr_, *fresh);
        if (status != 0) {
            return status;
        }
        cvMfcFeatures_ = std::move(fresh);
    }
    *out = cvMfcFeatures_.get();
    return 0;
}

// ---------------------------------------------------------------------------
// Checks

bool TdxData::pdListFits(const _CV_PD_LIST* list, std::uint32_t bufferLength) {
    if (list == nullptr || bufferLength < 8) {
        return false;
    }
    // Computed in 64 bits, since a count of 178956971 times 24 would wrap to 8 in 32 bits and
    // could pass. Ten drives need 248 bytes.
    std::uint64_t need = static_cast<std::uint64_t>(list->count) * 24u + 8u;
    // The entries must lie inside the buffer and inside the length the
    // firmware itself gives for the list.
    return need <= bufferLength && need <= list->size;
}

bool TdxData::cfgDataFits(const _CV_CONFIG_DATA* cfg, std::uint32_t bufferLength) {
    if (cfg == nullptr || bufferLength < _CV_CONFIG_DATA::kHeaderLength) {
        return false;
    }
    // Record sizes must equal the compiled ones, on which the length below is built. A kind with
    // count 0 may give any size.
    if ((cfg->arrayCount != 0 && cfg->arraySize != _CV_CONFIG_DATA::kArraySize) ||
        (cfg->logDrvCount != 0 && cfg->logDrvSize != _CV_CONFIG_DATA::kLdSize) ||
        (cfg->sparesCount != 0 && cfg->sparesSize != _CV_CONFIG_DATA::kSpareSize)) {
        return false;
    }
    std::uint64_t need = static_cast<std::uint64_t>(_CV_CONFIG_DATA::kHeaderLength) +
                         static_cast<std::uint64_t>(cfg->arrayCount) * _CV_CONFIG_DATA::kArraySize +
                         static_cast<std::uint64_t>(cfg->logDrvCount) * _CV_CONFIG_DATA::kLdSize +
                         static_cast<std::uint64_t>(cfg->sparesCount) * _CV_CONFIG_DATA::kSpareSize;
    // Has to precede the loops, which read counts out of the records and could otherwise run past
    // the buffer.
    if (need > bufferLength || need > cfg->size) {
        return false;
    }
    // Counts inside the records index fixed tables of those records.
    for (std::uint32_t i = 0; i < cfg->arrayCount; ++i) {
        if (cfg->arrayAt(i)->numDrives > sizeof cfg->arrayAt(i)->pd / sizeof cfg->arrayAt(i)->pd[0]) {
            return false;
        }
    }
    for (std::uint32_t i = 0; i < cfg->logDrvCount; ++i) {
        if (cfg->ldAt(i)->params.spanDepth > sizeof cfg->ldAt(i)->span / sizeof cfg->ldAt(i)->span[0]) {
            return false;
        }
    }
    for (std::uint32_t i = 0; i < cfg->sparesCount; ++i) {
        if (cfg->spareAt(i)->arrayCount > sizeof cfg->spareAt(i)->arrayRef / sizeof cfg->spareAt(i)->arrayRef[0]) {
            return false;
        }
    }
    return true;
}

bool TdxData::targetIdListFits(const _CV_LD_TARGETID_LIST* list, std::uint32_t bufferLength) {
    if (list == nullptr || bufferLength < sizeof(_CV_LD_TARGETID_LIST)) {
        return false;
    }
    std::uint64_t need = 11u + static_cast<std::uint64_t>(list->count);
    return need <= bufferLength;
}

// A result of -1 marks a header that cannot be used, 0 means the first read already holds
// everything, and a positive value is the length for the second read.
std::int64_t TdxData::cfgFullLength(const _CV_CONFIG_DATA* header) {
    if (header == nullptr) {
        return -1;
    }
    if ((header->arrayCount != 0 && header->arraySize != _CV_CONFIG_DATA::kArraySize) ||
        (header->logDrvCount != 0 && header->logDrvSize != _CV_CONFIG_DATA::kLdSize) ||
        (header->sparesCount != 0 && header->sparesSize != _CV_CONFIG_DATA::kSpareSize)) {
        return -1;
    }
    std::uint64_t packed = _CV_CONFIG_DATA::packedLength(header->arrayCount, header->logDrvCount, header->sparesCount);
    if (header->logDrvCount > 0) {
        return static_cast<std::int64_t>(packed);
    }
    if (header->sparesCount <= 1) {
        // The header read holds the whole configuration when its records fit
        // into it; arrays without logical drives may need more.
        return packed <= _CV_CONFIG_DATA::kMinLength ? 0 : static_cast<std::int64_t>(packed);
    }
    // The larger length wins, so arrays next to two or more spares cannot make the buffer too
    // short for all the records.
    std::uint64_t length = static_cast<std::uint64_t>(header->sparesCount) * _CV_CONFIG_DATA::kSpareSize + 576u;
    return static_cast<std::int64_t>(std::max(length, packed));
}

// ---------------------------------------------------------------------------
// Two-phase reads

template <std::uint32_t Opcode>
int TdxData::readPdList(Controller* controller, std::uint32_t w0, _CV_PD_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    _CV_PD_LIST header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<Opcode>(controller, header, {w0});
    if (status != 0) {
        return status;
    }
    // No drives still means a second read, of 8 bytes. If the second answer counts more drives
    // than the first, pdListFits refuses it and the caller gets -1 rather than a cut list.
    std::uint64_t length = static_cast<std::uint64_t>(header.count) * 24u + 8u;
    return readWhole<Opcode>(controller, w0, length, &pdListFits, out);
}

template <std::uint32_t Opcode>
int TdxData::readCfgData(Controller* controller, std::uint32_t w0, _CV_CONFIG_DATA** out, std::uint32_t* length) {
    if (out == nullptr) {
        return -1;
    }
    // On the heap, because this buffer itself becomes the result when the configuration is small.
    std::uint8_t* header = newZeroed(_CV_CONFIG_DATA::kMinLength, sizeof(_CV_CONFIG_DATA));
    if (header == nullptr) {
        return -1;
    }
    int status = fw::read<Opcode>(controller, *reinterpret_cast<_CV_CONFIG_DATA*>(header), {w0});
    if (status != 0) {
        delete[] header;
        return status;
    }
    std::int64_t full = cfgFullLength(reinterpret_cast<_CV_CONFIG_DATA*>(header));
    // The limit also ensures that the cast to 32 bits further down loses nothing.
    if (full < 0 || static_cast<std::uint64_t>(full) > kMaxReadLength) {
        delete[] header;
        return -1;
    }
    if (full == 0) {
        // The header read is the whole configuration.
        if (!cfgDataFits(reinterpret_cast<_CV_CONFIG_DATA*>(header), _CV_CONFIG_DATA::kMinLength)) {
            delete[] header;
            return -1;
        }
        *out = reinterpret_cast<_CV_CONFIG_DATA*>(header);
        // The length is optional, and like out it stays untouched on failure.
        if (length != nullptr) {
            *length = _CV_CONFIG_DATA::kMinLength;
        }
        return 0;
    }
    delete[] header;
    // What came back must fit what was read, however the counts changed.
    std::uint32_t fullLength = static_cast<std::uint32_t>(full);
    status = readWhole<Opcode>(controller, w0, fullLength, &cfgDataFits, out);
    if (status == 0 && length != nullptr) {
        *length = fullLength;
    }
    return status;
}

template <std::uint32_t Opcode>
int TdxData::readTargetIdList(Controller* controller, std::uint32_t w0, _CV_LD_TARGETID_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    _CV_LD_TARGETID_LIST header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<Opcode>(controller, header, {w0});
    if (status != 0) {
        return status;
    }
    // An empty list is complete with the first read, but the caller still gets a heap copy, so
    // that it can release each result the same way.
    if (header.count == 0) {
        std::uint8_t* copy = newZeroed(sizeof header, sizeof header);
        if (copy == nullptr) {
            return -1;
        }
        std::memcpy(copy, &header, sizeof header);
        *out = reinterpret_cast<_CV_LD_TARGETID_LIST*>(copy);
        return 0;
    }
    // Twelve bytes per entry leave room for growth between the reads: a count of 5 asks for 60,
    // and the 11 plus count needed by targetIdListFits stays within that up to 49 entries.
    std::uint64_t length = static_cast<std::uint64_t>(header.count) * 12u;
    return readWhole<Opcode>(controller, w0, length, &targetIdListFits, out);
}

// The reads the other firmware data classes make.
template int TdxData::readTargetIdList<FwCmd::kLdGetTargetIdList>(Controller*, std::uint32_t, _CV_LD_TARGETID_LIST**);
// The template bodies stand in this .cpp, so a class elsewhere that needs another opcode has to
// get its own instantiation here, or the link fails.
template int TdxData::readTargetIdList<FwCmd::kLdGetSscdList>(Controller*, std::uint32_t, _CV_LD_TARGETID_LIST**);
template int TdxData::readTargetIdList<FwCmd::kLdGetSnapshotRepoMap>(Controller*, std::uint32_t,
                                                                     _CV_LD_TARGETID_LIST**);
template int TdxData::readCfgData<FwCmd::kLdGetMirrorView>(Controller*, std::uint32_t, _CV_CONFIG_DATA**,
                                                           std::uint32_t*);

// ---------------------------------------------------------------------------
// Cached lists

int TdxData::getCvPdList(_CV_PD_LIST** out) {
    // The list belongs to the store: callers must not release it, nor use it after initialize() or
    // releaseCaches(), which free it.
    return cachedPdList<FwCmd::kPdGetList>(controllerPtr_, cvPdListPtr_, 0, out);
}

int TdxData::getCvSystemPdList(_CV_PD_LIST** out) {
    return cachedPdList<FwCmd::kPdGetSystemList>(controllerPtr_, cvPdSysListPtr_, kSystemPdListQuery, out);
}

int TdxData::getCvLdList(_CV_LD_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    if (cvLdListPtr_ == nullptr) {
        std::uint8_t* buffer = newZeroed(sizeof(_CV_LD_LIST), sizeof(_CV_LD_LIST));
        if (buffer == nullptr) {
            return -1;
        }
        int status = fw::read<FwCmd::kLdGetList>(controllerPtr_, *reinterpret_cast<_CV_LD_LIST*>(buffer));
        if (status != 0) {
            delete[] buffer;
            return status;
        }
        _CV_LD_LIST* list = reinterpret_cast<_CV_LD_LIST*>(buffer);
        // A count larger than the record's own table is refused before caching, so a kept list has
        // no more entries than ldList can hold.
        if (list->ldCount > sizeof list->ldList / sizeof list->ldList[0]) {
            delete[] buffer;
            return -1;
        }
        cvLdListPtr_ = list;
    }
    *out = cvLdListPtr_;
    return 0;
}

int TdxData::getCvEnclList(_CV_ENCL_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    std::uint8_t* buffer = newZeroed(sizeof(_CV_ENCL_LIST), sizeof(_CV_ENCL_LIST));
    if (buffer == nullptr) {
        return -1;
    }
    _CV_ENCL_LIST* list = reinterpret_cast<_CV_ENCL_LIST*>(buffer);
    *out = list;
    // out already holds the buffer, so it passes to the caller whatever the status, and the caller
    // has to release it. Nothing is cached here.
    int status = fw::read<FwCmd::kEnclGetList>(controllerPtr_, *list);
    if (status == 0 && list->count > sizeof list->encl / sizeof list->encl[0]) {
        return -1;
    }
    return status;
}

int TdxData::getCvCfgData(_CV_CONFIG_DATA** out, bool update) {
    if (out == nullptr) {
        return -1;
    }
    if (cvCfgDataPtr_ != nullptr && !update) {
        *out = cvCfgDataPtr_;
        return 0;
    }
    _CV_CONFIG_DATA* fresh = nullptr;
    std::uint32_t length = 0;
    int status = readCfgData<FwCmd::kCfgGet>(controllerPtr_, 0, &fresh, &length);
    // The old configuration is still cached at this point, so a failed update leaves it in use.
    if (status != 0) {
        return status;
    }
    // Models built from the old buffer may still point into it.
    retire(cvCfgDataPtr_);
    cvCfgDataPtr_ = fresh;
    cvCfgDataLen_ = length;
    *out = cvCfgDataPtr_;
    return 0;
}

int TdxData::getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out) {
    // Not cached: each call asks the firmware again, and the caller owns the result.
    return readTargetIdList<FwCmd::kLdGetTargetIdList>(controllerPtr_, 1, out);
}

// SpinUpPds waits through this pointer, so the wait can be exchanged without changing that method.
TdxData::PauseFunction TdxData::spinUpPause_ = &waitSeconds;

int TdxData::SpinUpPds(unsigned int pdCount, const unsigned char* deviceIdListPtr, unsigned int* DrvSpunUpCnt) {
    // Nothing to do counts as success, with no command, no pause and DrvSpunUpCnt left as it was.
    if (pdCount == 0) {
        return 0;
    }
    if (deviceIdListPtr == nullptr || pdCount > 0xFFFFu) {
        return -1;
    }
    // Ten bytes precede the ids and each id takes two: three drives give 16 bytes, with the last
    // id at offset 14.
    std::uint32_t length = pdCount * 2u + 10u;
    std::uint8_t* buffer = newZeroed(length, sizeof(_CV_PD_DEVICEID_LIST));
    if (buffer == nullptr) {
        return -1;
    }
    _CV_PD_DEVICEID_LIST* list = reinterpret_cast<_CV_PD_DEVICEID_LIST*>(buffer);
    list->size = length;
    list->count = pdCount;
    for (unsigned int i = 0; i < pdCount; ++i) {
        // The ids arrive as single bytes and are widened here to the two bytes each one has in the
        // list.
        std::uint16_t id = deviceIdListPtr[i];
        std::memcpy(buffer + 10 + 2u * i, &id, sizeof id);
    }
    int status = fw::readSized<FwCmd::kPdSpinUp>(controllerPtr_, buffer, length);
    // The drives need time to come up whatever the firmware answered.
    spinUpPause_(kSpinUpSettleSeconds);
    // Read from the buffer after the command, on a failing status as well, and necessarily before
    // the buffer is freed.
    if (DrvSpunUpCnt != nullptr) {
        *DrvSpunUpCnt = list->count;
    }
    delete[] buffer;
    return status;
}
