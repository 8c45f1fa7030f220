/*
 * Builds and caches the RAID object model of one controller: drives, arrays, spans, disk groups,
 * logical drives and spares made from firmware records. Lists come from TdxData, other data from
 * fw:: commands, and each object is a data object wrapped in a factory element. Drives are shared:
 * getPd() looks in pdListPtr_, indexed by pdByDeviceId_, and adds what is missing, so
 * configuration models link to the same drive objects. initialize() drops and rebuilds that cache,
 * so drive pointers taken earlier are invalid after it. The spin-up state is process-wide, not per
 * object.
 */
#include "RmDataTdx.h"

#include <cstring>
#include <new>
#include <unordered_set>

#include "Adapter.h"
#include "AdapterDataTdx.h"
#include "Array.h"
#include "ArrayDataTdx.h"
#include "ArrayIdTdx.h"
#include "Controller.h"
#include "ControllerId.h"
#include "DgData.h"
#include "DiskGroup.h"
#include "DiskGroupId.h"
#include "EnclSlotId.h"
#include "ExpLd.h"
#include "FwCommands.h"
#include "PdDataTdx.h"
#include "PdIdTdx.h"
#include "PhysicalDevice.h"
#include "RaidElementFactory.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "Span.h"
#include "SpanDataTdx.h"
#include "Spare.h"
#include "SpareDataTdx.h"
#include "TdxData.h"
#include "FwCalls.h"
#include "VdDataTdx.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_SNAPSHOT_ALL_INFO.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#include "_CV_LD_VIEW_LIST.h"
#include "_CV_PD_STATE.h"

namespace {

enum : U8 {
    kTypeAdapter = 0,
    kTypePd = 1,
    kTypeVd = 2,
    kTypeArray = 3,
    kTypeDiskGroup = 4,
    kTypeSpare = 5,
    kTypeSpan = 6,
};

// Mailbox byte 0 of the target-id list read that asks for pinned-cache ids.
constexpr std::uint32_t kPinnedIdsQuery = 2;
// Largest snapshot block a two-phase read may ask for.
constexpr std::uint64_t kMaxSnapshotLength = 16u * 1024u * 1024u;

// Type 1 passes as well as type 0, while the lookups by enclosure and slot accept type 0 alone, so
// the two tests are not interchangeable.
bool isDiskType(U8 scsiDevType) { return scsiDevType == 0 || scsiDevType == 1; }

// Drive states that keep a drive out of the unconfigured list: exposed to the
// host directly, or shielded.
bool isExcludedFromUncfg(U16 state) {
    return state == kPdJbod || state == kPdUnconfiguredShielded || state == kPdHotSpareShielded ||
           state == kPdConfiguredShielded;
}

// Releases the list together with the drive objects in it, so it is meant for lists that own their
// drives: one just made by buildPdList(), or the cache itself. Lists filled through getPd() only
// borrow their drives and are released with a plain delete of the list.
void deleteDrives(PdList* list) {
    if (list == nullptr) {
        return;
    }
    for (unsigned i = 0; i < list->getCount(); ++i) {
        delete list->get(static_cast<unsigned char>(i));
    }
    delete list;
}

// Caps a record count at what the 8-bit list size can express: 12 stays 12, and 300 gives 255
// where a bare cast would leave 44.
unsigned char listRoom(std::uint32_t count) { return static_cast<unsigned char>(count > 255 ? 255 : count); }

// The array record with that reference, or null.
_CV_ARRAY* findArrayRecord(_CV_CONFIG_DATA* cfg, U16 arrayRef) {
    for (std::uint32_t j = 0; j < cfg->arrayCount; ++j) {
        _CV_ARRAY* record = cfg->arrayAt(j);
        if (record->arrayRef == arrayRef) {
            return record;
        }
    }
    return nullptr;
}

// The element made for a data object, as the model class it must be; an
// element of any other class is released and null returned.
template <class Element>
Element* elementAs(RaidElement* element) {
    // The element may be null already when wrap() failed; the cast then gives null too, and
    // deleting null does nothing.
    Element* typed = dynamic_cast<Element*>(element);
    if (typed == nullptr) {
        delete element;
    }
    return typed;
}

// Reads the information record of each logical drive of the list in turn
// and hands it to `visit` until that returns false; the first failed read
// ends the walk with its status.
template <class Visit>
int visitLdInfos(Controller* controller, const _CV_LD_LIST* list, Visit visit) {
    for (std::uint32_t i = 0; i < list->ldCount; ++i) {
        _CV_LD_INFO info;
        // Cleared for each logical drive, so a reply that fills only part of the record cannot
        // leave values of the previous one behind.
        std::memset(&info, 0, sizeof info);
        int status = fw::read<FwCmd::kLdGetInfo>(controller, info, {list->ldList[i].ref.targetId});
        if (status != 0) {
            return status;
        }
        // Stopping early is a normal end and still returns 0; getQuicktierState() uses it once its
        // answer can no longer change.
        if (!visit(info)) {
            break;
        }
    }
    return 0;
}

// True when the target-id list names that logical drive (the ids follow the
// 11-byte head).
bool listsTarget(const _CV_LD_TARGETID_LIST* list, U8 targetId) {
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(list);
    for (std::uint32_t i = 0; i < list->count; ++i) {
        if (bytes[11 + i] == targetId) {
            return true;
        }
    }
    return false;
}

// Process-wide drives collected for the spin-up before a configuration
// change; kept between calls so that a failed request is sent again.
U8 gSpinUpDeviceIds[256];
// Number of ids waiting in the array above. A nonzero value means that an earlier request has not
// succeeded yet, and it makes SpinUpPds() skip the collection.
U32 gSpinUpTotal = 0;

}  // namespace

RmData* RmDataTdx::create(Controller* controller) { return new (std::nothrow) RmDataTdx(controller); }

// Only takes the TdxData instance. No drive or enclosure list is read here; that happens in
// initialize() or in the first method that needs one.
RmDataTdx::RmDataTdx(Controller* controller)
    : RmData(controller), tdxDataPtr_(TdxData::getInstance(controller)), pdListPtr_(nullptr), enclListPtr_(nullptr) {}

// Gives back the TdxData instance taken in the constructor. The enclosure list is held as a raw
// byte array behind a record pointer, so it is cast back before delete[].
RmDataTdx::~RmDataTdx() {
    TdxData::freeInstance(controllerPtr_);
    tdxDataPtr_ = nullptr;
    destroyPdList();
    delete[] reinterpret_cast<std::uint8_t*>(enclListPtr_);
}

// The index holds plain pointers to the drives of the list, so both are emptied together;
// otherwise searchPd() would hand out a deleted drive.
void RmDataTdx::destroyPdList() {
    deleteDrives(pdListPtr_);
    pdListPtr_ = nullptr;
    pdByDeviceId_.clear();
}

void RmDataTdx::indexPd(PhysicalDevice* pd) {
    PdIdTdx* id = pd != nullptr ? dynamic_cast<PdIdTdx*>(pd->getId()) : nullptr;
    if (id != nullptr) {
        // emplace() keeps the entry already present, so if two drives carry the same device id,
        // the lookup gives the one that comes first in the list.
        pdByDeviceId_.emplace(id->getDeviceId(), pd);
    }
}

// Takes ownership of the list and rebuilds the index from it. The previous list is not released,
// so pdListPtr_ must be null beforehand: initialize() destroys the old list first, and the other
// callers test for null.
void RmDataTdx::adoptPdList(PdList* list) {
    pdListPtr_ = list;
    pdByDeviceId_.clear();
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        indexPd(list->get(static_cast<unsigned char>(i)));
    }
}

// Adds one drive to the cache after the list was built. On failure the drive is neither indexed
// nor owned by the cache, and the caller has to delete it.
int RmDataTdx::keepPd(PhysicalDevice* pd) {
    if (raidListAdd(pdListPtr_, pd) != 0) {
        return -1;
    }
    indexPd(pd);
    return 0;
}

// Takes ownership of the data object: it ends up in the returned element or is deleted. Null
// passes through as null, which is why createAdapter() needs no check after its allocation.
RaidElement* RmDataTdx::wrap(U8 type, RaidElementData* data) {
    if (data == nullptr) {
        return nullptr;
    }
    RaidElement* element = RaidElementFactory::getInstance()->create(type, data, controllerPtr_);
    if (element == nullptr) {
        delete data;
    }
    return element;
}

// ---------------------------------------------------------------------------
// Making model objects

PhysicalDevice* RmDataTdx::createPd(PdIdTdx* id) {
    // Callers pass the result of a nothrow new directly, so a failed allocation arrives here as
    // null and comes back as null.
    if (id == nullptr) {
        return nullptr;
    }
    PdDataTdx* data = new (std::nothrow) PdDataTdx(controllerPtr_, id);
    if (data == nullptr) {
        delete id;
        return nullptr;
    }
    return elementAs<PhysicalDevice>(wrap(kTypePd, data));
}

// Consumes the id on every path, failures included, so callers must not delete it. With a
// configuration record, as in createRmCfgInto(), the data object is given that record's parameters
// and properties; getVd() passes null and hands over the id alone.
int RmDataTdx::createVd(VdIdTdx* id, VirtualDisk** out, _CV_LD_CONFIG* record) {
    if (id == nullptr || out == nullptr) {
        delete id;
        return -1;
    }
    VdDataTdx* data = new (std::nothrow) VdDataTdx(controllerPtr_, id);
    if (data == nullptr) {
        delete id;
        return -1;
    }
    if (record != nullptr) {
        data->setCvLdParameters(&record->params);
        data->setCvLdProperties(&record->properties);
    }
    VirtualDisk* vd = elementAs<VirtualDisk>(wrap(kTypeVd, data));
    if (vd == nullptr) {
        return -1;
    }
    *out = vd;
    return 0;
}

// Takes over the id, which must not be null. The record may be null when the configuration names
// an array reference that has no array record.
Array* RmDataTdx::createArray(ArrayIdTdx* id, _CV_ARRAY* record) {
    ArrayDataTdx* data = new (std::nothrow) ArrayDataTdx(controllerPtr_, id);
    if (data == nullptr) {
        delete id;
        return nullptr;
    }
    data->setCvArray(record);
    return elementAs<Array>(wrap(kTypeArray, data));
}

DiskGroup* RmDataTdx::createDiskGroup(DiskGroupId* id) {
    DgData* data = new (std::nothrow) DgData(controllerPtr_, id);
    if (data == nullptr) {
        delete id;
        return nullptr;
    }
    return elementAs<DiskGroup>(wrap(kTypeDiskGroup, data));
}

// Spares, like spans and the adapter, are made without an id object; a spare is described by its
// record and by the drive and arrays linked to it afterwards.
Spare* RmDataTdx::createSpare(_CV_SPARE* record) {
    SpareDataTdx* data = new (std::nothrow) SpareDataTdx(controllerPtr_, nullptr);
    if (data == nullptr) {
        return nullptr;
    }
    data->setCvSpare(record);
    return elementAs<Spare>(wrap(kTypeSpare, data));
}

Span* RmDataTdx::createSpan(_CV_SPAN* record) {
    SpanDataTdx* data = new (std::nothrow) SpanDataTdx(controllerPtr_, nullptr);
    if (data == nullptr) {
        return nullptr;
    }
    data->setCvSpan(record);
    return elementAs<Span>(wrap(kTypeSpan, data));
}

int RmDataTdx::createAdapter(Adapter** out) {
    if (out == nullptr) {
        return -1;
    }
    AdapterDataTdx* data = new (std::nothrow) AdapterDataTdx(controllerPtr_, nullptr);
    Adapter* adapter = elementAs<Adapter>(wrap(kTypeAdapter, data));
    if (adapter == nullptr) {
        return -1;
    }
    *out = adapter;
    return 0;
}

// ---------------------------------------------------------------------------
// Drives

int RmDataTdx::buildPdList(PdList** out, bool disksOnly) {
    if (out == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_PD_LIST* list = nullptr;
    // The drive list stays with TdxData: the methods here read it and do not free it. The
    // enclosure list is different, see loadEnclList().
    int status = tdxDataPtr_->getCvPdList(&list);
    if (status != 0) {
        return status;
    }
    PdList* result = new (std::nothrow) PdList(listRoom(list->count));
    if (result == nullptr) {
        return -1;
    }
    for (std::uint32_t i = 0; i < list->count; ++i) {
        const _CV_PD_ADDRESS* entry = list->entry(i);
        if (disksOnly && !isDiskType(entry->scsiDevType)) {
            continue;
        }
        PdIdTdx* id =
            new (std::nothrow) PdIdTdx(entry->enclIndex, entry->slotNumber, entry->deviceId, entry->enclDeviceId);
        PhysicalDevice* pd = createPd(id);
        // The drive is deleted separately because it is not in the result yet; the ones added
        // before it go with deleteDrives(), so none is released twice. When createPd() failed, pd
        // is null and the delete does nothing.
        if (pd == nullptr || raidListAdd(result, pd) != 0) {
            delete pd;
            deleteDrives(result);
            return -1;
        }
    }
    *out = result;
    return 0;
}

// Each call makes new drive objects, separate from the cached ones, and the caller owns both the
// list and the drives. They become the shared ones only when the list is given to adoptPdList().
int RmDataTdx::getPdList(PdList** out) { return buildPdList(out, false); }

int RmDataTdx::getPdOnlyList(PdList** out) { return buildPdList(out, true); }

// TdxData is initialized before the drive list is read from it. A failed drive-list read is not
// reported: the cache stays null, the result is still 0, and the next getPd() by device id tries
// the read again.
int RmDataTdx::initialize() {
    if (tdxDataPtr_ != nullptr) {
        tdxDataPtr_->initialize();
    }
    destroyPdList();
    PdList* fresh = nullptr;
    if (getPdList(&fresh) == 0) {
        adoptPdList(fresh);
    }
    return 0;
}

PhysicalDevice* RmDataTdx::searchPd(U16 deviceId) {
    // Matched on the device id each object was made for: a drive whose
    // record cannot be read (a missing array member) must not hide the
    // drives listed after it.
    auto found = pdByDeviceId_.find(deviceId);
    return found != pdByDeviceId_.end() ? found->second : nullptr;
}

PhysicalDevice* RmDataTdx::searchPd(EnclSlotId* address) {
    if (pdListPtr_ == nullptr || address == nullptr) {
        return nullptr;
    }
    for (unsigned i = 0; i < pdListPtr_->getCount(); ++i) {
        PhysicalDevice* pd = pdListPtr_->get(static_cast<unsigned char>(i));
        U8 type = 0xFF;
        if (pd == nullptr) {
            continue;
        }
        if (pd->getDeviceType(&type) != 0) {
            // A drive whose record cannot be read is still where the drive
            // list places it (an enclosure's own entry is not a drive): it
            // is found, and the command's own read of it fails, never "not
            // found".
            const PdIdTdx* listed = dynamic_cast<const PdIdTdx*>(pd->getId());
            if (listed != nullptr && listed->getDeviceId() != listed->getEnclDeviceId() &&
                listed->getEnclDeviceId() == address->getEnclId() &&
                listed->getSlotNumber() == address->getSlotNumber()) {
                return pd;
            }
            continue;
        }
        // The cache is built without the disk filter, so entries of other device types are in it
        // and are passed over here.
        if (type != 0) {
            continue;
        }
        U16 encl = 0;
        U8 slot = 0;
        if (pd->getEnclDeviceId(&encl) != 0 || pd->getSlotNumber(&slot) != 0) {
            return nullptr;
        }
        if (encl == address->getEnclId() && slot == address->getSlotNumber()) {
            return pd;
        }
    }
    return nullptr;
}

// Returns the cached drive, or makes and caches one. A drive unknown to the controller's list is
// therefore no reason for null; only a failed allocation, creation or insertion is. The drive
// belongs to the cache and must not be deleted by the caller.
PhysicalDevice* RmDataTdx::getPd(U16 deviceId) {
    PhysicalDevice* pd = searchPd(deviceId);
    if (pd != nullptr) {
        return pd;
    }
    if (pdListPtr_ == nullptr) {
        PdList* fresh = nullptr;
        if (getPdList(&fresh) != 0) {
            // When the drive list cannot be read, an empty cache is started instead, so the
            // requested drive can still be made and kept below. The cache is then no longer null,
            // and the list is not read again before initialize().
            fresh = new (std::nothrow) PdList(4);
            if (fresh == nullptr) {
                return nullptr;
            }
        }
        adoptPdList(fresh);
        pd = searchPd(deviceId);
        if (pd != nullptr) {
            return pd;
        }
    }
    // Nothing lists this device id, so the enclosure index, slot and enclosure id get the fillers
    // 0xFF, 0xFF and 0xFFFF; only the device id is real. As the drive is cached, a second request
    // for the same id returns the same object.
    pd = createPd(new (std::nothrow) PdIdTdx(0xFF, 0xFF, deviceId, 0xFFFF, false));
    if (pd == nullptr || keepPd(pd) != 0) {
        delete pd;
        return nullptr;
    }
    return pd;
}

// Looks in the cache first and then in the records of the drive list. A match found there becomes
// a cached drive, which the cache owns.
PhysicalDevice* RmDataTdx::getPd(EnclSlotId* address) {
    if (address == nullptr) {
        return nullptr;
    }
    PhysicalDevice* pd = searchPd(address);
    if (pd != nullptr || tdxDataPtr_ == nullptr) {
        return pd;
    }
    _CV_PD_LIST* list = nullptr;
    if (tdxDataPtr_->getCvPdList(&list) != 0) {
        return nullptr;
    }
    for (std::uint32_t i = 0; i < list->count; ++i) {
        const _CV_PD_ADDRESS* entry = list->entry(i);
        // Requiring type 0 keeps an entry of another kind, such as the enclosure itself, from
        // answering for the slot.
        if (entry->enclDeviceId != address->getEnclId() || entry->slotNumber != address->getSlotNumber() ||
            entry->scsiDevType != 0) {
            continue;
        }
        // With no cache yet, an empty one is started and receives just the drive asked for.
        if (pdListPtr_ == nullptr) {
            PdList* fresh = new (std::nothrow) PdList(4);
            if (fresh == nullptr) {
                return nullptr;
            }
            adoptPdList(fresh);
        }
        pd = createPd(new (std::nothrow)
                          PdIdTdx(entry->enclIndex, address->getSlotNumber(), entry->deviceId, address->getEnclId()));
        if (pd == nullptr || keepPd(pd) != 0) {
            delete pd;
            return nullptr;
        }
        return pd;
    }
    return nullptr;
}

// Counts straight from the list records without making drive objects. It applies the same type
// test as getPdOnlyList(), so both agree on what is a disk.
int RmDataTdx::getPdCount(U16* count) {
    if (count == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_PD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvPdList(&list);
    if (status != 0) {
        return status;
    }
    std::uint32_t disks = 0;
    for (std::uint32_t i = 0; i < list->count; ++i) {
        if (isDiskType(list->entry(i)->scsiDevType)) {
            ++disks;
        }
    }
    *count = static_cast<U16>(disks);
    return 0;
}

// Lists the disks that belong to no array, in the order of the drive list. They come from getPd()
// and stay owned by the cache, so a failure here deletes only the list, and the caller must not
// delete the drives either.
int RmDataTdx::getUncfgPdList(PdList** out) {
    if (out == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_PD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvPdList(&list);
    if (status != 0) {
        return status;
    }
    _CV_CONFIG_DATA* cfg = nullptr;
    status = tdxDataPtr_->getCvCfgData(&cfg, false);
    if (status != 0) {
        return status;
    }
    PdList* result = new (std::nothrow) PdList(4);
    if (result == nullptr) {
        return -1;
    }
    // Device ids of the array members, gathered once, so that the loop below needs a single lookup
    // per drive instead of a walk through the arrays each time.
    std::unordered_set<U16> members;
    for (std::uint32_t a = 0; a < cfg->arrayCount; ++a) {
        const _CV_ARRAY* array = cfg->arrayAt(a);
        for (unsigned d = 0; d < array->numDrives; ++d) {
            members.insert(array->pd[d].ref.deviceId);
        }
    }
    for (std::uint32_t i = 0; i < list->count; ++i) {
        const _CV_PD_ADDRESS* entry = list->entry(i);
        if (!isDiskType(entry->scsiDevType) || members.count(entry->deviceId) != 0) {
            continue;
        }
        PhysicalDevice* pd = getPd(entry->deviceId);
        if (pd == nullptr) {
            delete result;
            return 3;
        }
        U16 state = 0;
        // Only a state that was read and matches excludes a drive; one whose state cannot be read
        // stays in the list.
        if (pd->getFwState(&state) == 0 && isExcludedFromUncfg(state)) {
            continue;
        }
        if (raidListAdd(result, pd) != 0) {
            delete result;
            return -1;
        }
    }
    *out = result;
    return 0;
}

int RmDataTdx::getSystemPdList(PdList** out) {
    if (out == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_PD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvSystemPdList(&list);
    if (status != 0) {
        return status;
    }
    PdList* result = new (std::nothrow) PdList(4);
    if (result == nullptr) {
        return -1;
    }
    for (std::uint32_t i = 0; i < list->count; ++i) {
        PhysicalDevice* pd = getPd(list->entry(i)->deviceId);
        if (pd == nullptr) {
            delete result;
            return 3;
        }
        U16 state = 0;
        // Here an unreadable state leaves the drive out, the opposite of getUncfgPdList(). The
        // order of the tests matters: raidListAdd() runs only for a JBOD drive, and the error
        // branch is entered only when that call fails.
        if (pd->getFwState(&state) == 0 && state == kPdJbod && raidListAdd(result, pd) != 0) {
            delete result;
            return -1;
        }
    }
    *out = result;
    return 0;
}

// ---------------------------------------------------------------------------
// Enclosures

int RmDataTdx::loadEnclList() {
    // Read once and kept until the destructor; initialize() does not reload it. The indexes used
    // with getEnclDevId() therefore keep their meaning between calls.
    if (enclListPtr_ != nullptr) {
        return 0;
    }
    if (tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_ENCL_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvEnclList(&list);
    if (status != 0) {
        // The buffer of this read belongs to the caller, unlike the drive list, so whatever a
        // failed read left behind is released here. If nothing was allocated, the pointer is still
        // null and this does nothing.
        delete[] reinterpret_cast<std::uint8_t*>(list);
        return status;
    }
    enclListPtr_ = list;
    return 0;
}

int RmDataTdx::getEnclCount(int* count) {
    int status = loadEnclList();
    if (status != 0) {
        return status;
    }
    if (count == nullptr) {
        return -1;
    }
    *count = static_cast<int>(enclListPtr_->count);
    return 0;
}

// The index is a position in the kept list: with three enclosures, 0 to 2 are accepted, and 3 or a
// negative index gives -1.
int RmDataTdx::getEnclDevId(int index, U16* deviceId) {
    int status = loadEnclList();
    if (status != 0) {
        return status;
    }
    if (deviceId == nullptr || index < 0 || static_cast<std::uint32_t>(index) >= enclListPtr_->count) {
        return -1;
    }
    *deviceId = enclListPtr_->encl[index].deviceId;
    return 0;
}

// An enclosure that is not in the list also gives 0 and leaves connectorId untouched, so the
// caller should set it to a recognisable value beforehand.
int RmDataTdx::getEnclConnId(U16 enclDeviceId, U8* connectorId) {
    int status = loadEnclList();
    if (status != 0) {
        return status;
    }
    for (std::uint32_t i = 0; i < enclListPtr_->count; ++i) {
        if (enclListPtr_->encl[i].deviceId == enclDeviceId) {
            if (connectorId != nullptr) {
                *connectorId = enclListPtr_->encl[i].enclConnectorIndex;
            }
            break;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Logical drives

int RmDataTdx::getVd(VdId* id, VirtualDisk** out) {
    if (id == nullptr || out == nullptr || id->getDisplayId() == 0xFF || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_LD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvLdList(&list);
    if (status != 0) {
        return status;
    }
    // The display id is used as the position in the logical-drive list, hence the range check
    // before the entry is read. 0xFF means that no position is known and was refused above.
    U8 position = id->getDisplayId();
    if (position >= list->ldCount) {
        return -1;
    }
    const _CV_LD_LIST_ENTRY& entry = list->ldList[position];
    U16 targetId = id->getTargetId();
    U16 seqNum = 0xFFFF;
    VdIdTdx* tdxId = dynamic_cast<VdIdTdx*>(id);
    if (tdxId != nullptr) {
        seqNum = tdxId->getSeqNumber();
    }
    // 0xFFFF stands for an unknown sequence number, and a low byte of 0xFF for an unknown target.
    // Each is filled in on its own: an id with position 1, target 5 and sequence 0xFFFF keeps
    // target 5 and takes only the sequence number from ldList[1].
    if (seqNum == 0xFFFF) {
        seqNum = entry.ref.seqNum;
    }
    if ((targetId & 0xFFu) == 0xFFu) {
        targetId = entry.ref.targetId;
    }
    // The values found are written back to the caller's id when it can hold them. An id of another
    // class stays as it was, and only the new logical drive gets them.
    if (tdxId != nullptr) {
        tdxId->setSeqNumber(seqNum);
        if (tdxId->getTargetId() != targetId) {
            tdxId->setTargetId(targetId);
        }
    }
    // The new logical drive owns an id of its own; the caller keeps its id.
    VdIdTdx* ownId = new (std::nothrow) VdIdTdx(position, targetId, seqNum);
    return createVd(ownId, out, nullptr);
}

// Makes no logical drive and ignores its second parameter: it only completes the caller's id.
// Calling it with `update` false gives -1. An id that already has a sequence number, or for which
// no entry matches, is left alone with status 0.
int RmDataTdx::getVd(VdId* id, VirtualDisk** /*vd*/, bool update) {
    if (!update || id == nullptr || id->getDisplayId() == 0xFF || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_LD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvLdList(&list);
    if (status != 0) {
        return status;
    }
    VdIdTdx* tdxId = dynamic_cast<VdIdTdx*>(id);
    if (tdxId != nullptr && tdxId->getSeqNumber() == 0xFFFF) {
        for (std::uint32_t i = 0; i < list->ldCount; ++i) {
            if (list->ldList[i].ref.targetId == id->getDisplayId()) {
                tdxId->setSeqNumber(list->ldList[i].ref.seqNum);
                break;
            }
        }
    }
    return 0;
}

int RmDataTdx::getVdCount(U8* count) {
    if (count == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_LD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvLdList(&list);
    if (status != 0) {
        return status;
    }
    *count = static_cast<U8>(list->ldCount & 0xFFu);
    return 0;
}

// Finds the logical drive by target id and sends the reference from the current list entry, so an
// outdated sequence number in the caller's id does not matter. A target that is not listed gives
// -1 before anything is changed.
int RmDataTdx::deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag) {
    if (id == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    U16 targetId = id->getTargetId();
    _CV_LD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvLdList(&list);
    if (status != 0) {
        return status;
    }
    const _CV_LD_LIST_ENTRY* entry = nullptr;
    for (std::uint32_t i = 0; i < list->ldCount; ++i) {
        if (list->ldList[i].ref.targetId == targetId) {
            entry = &list->ldList[i];
            break;
        }
    }
    if (entry == nullptr) {
        return -1;
    }
    // A failure of ExposeLdsToOs() does not stop the deletion; it is only remembered for the
    // result. The call is left out for an SSCD logical drive and when there is no controller id.
    bool exposeFailed = false;
    if (isSSCDld == 0 && controllerIdPtr_ != nullptr) {
        ExpLd* expose = ExpLd::GetInstance(controllerIdPtr_->getDisplayId());
        if (expose != nullptr && expose->ExposeLdsToOs(controllerPtr_, targetId, 1) != 0) {
            exposeFailed = true;
        }
    }
    status = fw::run<FwCmd::kLdDelete>(controllerPtr_, {entry->ref.ref(), clearFlag});
    // -2 tells the caller that the logical drive is deleted although the operating-system step
    // before it failed. When the deletion itself fails, its own status is returned and the earlier
    // failure is not mentioned.
    if (status == 0 && exposeFailed) {
        return -2;
    }
    return status;
}

// An element without a usable id counts as 256, one above the largest 8-bit display number, so it
// sorts to the end: 3, none, 0 becomes 0, 3, none.
int RmDataTdx::vdSortFunc(VirtualDisk** a, VirtualDisk** b) {
    VdId* ia = (a != nullptr && *a != nullptr) ? dynamic_cast<VdId*>((*a)->getId()) : nullptr;
    VdId* ib = (b != nullptr && *b != nullptr) ? dynamic_cast<VdId*>((*b)->getId()) : nullptr;
    unsigned da = ia != nullptr ? ia->getDisplayId() : 256u;
    unsigned db = ib != nullptr ? ib->getDisplayId() : 256u;
    // A strict order: equal display numbers compare equal.
    return da < db ? -1 : (da > db ? 1 : 0);
}

int RmDataTdx::sortVdList(VdList* list) {
    if (list == nullptr) {
        return -1;
    }
    list->sort(&RmDataTdx::vdSortFunc);
    return 0;
}

// False also covers a configuration that could not be read, so it does not prove that the target
// id is free. `update` is handed on to getCvCfgData() unchanged.
bool RmDataTdx::isTargetIdValid(U8 targetId, bool update) {
    if (tdxDataPtr_ == nullptr) {
        return false;
    }
    _CV_CONFIG_DATA* cfg = nullptr;
    if (tdxDataPtr_->getCvCfgData(&cfg, update) != 0) {
        return false;
    }
    for (std::uint32_t i = 0; i < cfg->logDrvCount; ++i) {
        if (cfg->ldAt(i)->properties.ldRef.targetId == targetId) {
            return true;
        }
    }
    return false;
}

int RmDataTdx::getEmptyVd(VirtualDisk** out, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                          U8 encryptionType) {
    if (out == nullptr) {
        return -1;
    }
    // The three values are the markers that getVd() treats as unknown: no position, no target and
    // no sequence number, since this logical drive stands for no firmware record.
    VdIdTdx* id = new (std::nothrow) VdIdTdx(0xFF, 0xFF, 0xFFFF);
    if (id == nullptr) {
        return -1;
    }
    VdDataTdx* data = new (std::nothrow)
        VdDataTdx(controllerPtr_, id, prl, strpSz, currCachePolicy, defCachePolicy, encryptionType, 0);
    if (data == nullptr) {
        delete id;
        return -1;
    }
    VirtualDisk* vd = elementAs<VirtualDisk>(wrap(kTypeVd, data));
    if (vd == nullptr) {
        return -1;
    }
    *out = vd;
    return 0;
}

// ---------------------------------------------------------------------------
// The configuration model

Array* RmDataTdx::searchArrayList(ReArrayList* list, U16 arrayRef) {
    if (list == nullptr) {
        return nullptr;
    }
    for (unsigned i = 0; i < list->getCount(); ++i) {
        Array* array = list->get(static_cast<unsigned char>(i));
        ArrayIdTdx* id = array != nullptr ? dynamic_cast<ArrayIdTdx*>(array->getId()) : nullptr;
        // An array without an id of the expected class cannot match and is passed over, so the
        // search goes by array reference and not by position in the list.
        if (id != nullptr && id->getArrayRef() == arrayRef) {
            return array;
        }
    }
    return nullptr;
}

// Links one array with its member drives in both directions. Because getPd() makes an object even
// for a member the drive list lacks, a missing disk does not stop the model from being built. A
// reference without an array record is no error either: the array simply stays without drives.
int RmDataTdx::assignPdToArray(_CV_CONFIG_DATA* cfg, U16 arrayRef, Array* array, bool isForeign) {
    if (cfg == nullptr || array == nullptr) {
        return -1;
    }
    _CV_ARRAY* record = findArrayRecord(cfg, arrayRef);
    if (record == nullptr) {
        return 0;
    }
    for (unsigned d = 0; d < record->numDrives; ++d) {
        const _CV_ARRAY_PD& member = record->pd[d];
        PhysicalDevice* pd = getPd(member.ref.deviceId);
        if (pd == nullptr) {
            return -1;
        }
        // In a foreign configuration the member's state is taken from the array record and set on
        // the shared drive object. A sequence number of 0 marks the member as stale.
        if (isForeign) {
            pd->setFrnFwState(member.fwState);
            if (member.ref.seqNum == 0) {
                pd->markStale();
            }
        }
        array->assignPd(pd);
        pd->assignArray(array);
    }
    return 0;
}

// Fills the model in three passes: logical drives with their spans, arrays and disk groups; then
// the spares, which need the arrays; then the foreign marks. A failure returns at once and
// createRmCfg() deletes the model, so only objects that have no owner yet are deleted here.
int RmDataTdx::createRmCfgInto(_CV_CONFIG_DATA* cfg, RmCfg* model, bool isForeign) {
    DgList* dgs = model->getDgList();
    ReArrayList* arrays = model->getArrayList();
    VdList* vds = model->getVdList();
    SpareList* globals = model->getGhsList();
    U8 dgCounter = 0;

    for (std::uint32_t i = 0; i < cfg->logDrvCount; ++i) {
        _CV_LD_CONFIG* record = cfg->ldAt(i);
        // Reset for each logical drive; a group is opened only when the drive brings in a new
        // array. With logical drive 0 on arrays 0 and 1, drive 1 on array 0 and drive 2 on array
        // 2, drive 0 opens group 0 with both arrays, drive 1 opens none, and drive 2 opens group
        // 1.
        DiskGroup* currentDg = nullptr;
        VirtualDisk* vd = nullptr;
        // The position in the configuration becomes the display id; target and sequence number
        // come from the record.
        VdIdTdx* id = new (std::nothrow)
            VdIdTdx(static_cast<U8>(i), record->properties.ldRef.targetId, record->properties.ldRef.seqNum);
        if (createVd(id, &vd, record) != 0) {
            return -1;
        }
        // Once added, the logical drive belongs to the model, so the later error returns leave it
        // alone.
        if (raidListAdd(vds, vd) != 0) {
            delete vd;
            return -1;
        }
        for (unsigned s = 0; s < record->params.spanDepth; ++s) {
            _CV_SPAN* spanRecord = &record->span[s];
            Array* array = searchArrayList(arrays, spanRecord->arrayRef);
            // The first span that names an array creates it, fills it with drives and puts it in a
            // group. Later spans with the same reference find it and only add their logical drive
            // to it.
            if (array == nullptr) {
                ArrayIdTdx* arrayId = new (std::nothrow) ArrayIdTdx(spanRecord->arrayRef);
                if (arrayId == nullptr) {
                    return -1;
                }
                array = createArray(arrayId, findArrayRecord(cfg, spanRecord->arrayRef));
                if (array == nullptr) {
                    return -1;
                }
                if (raidListAdd(arrays, array) != 0) {
                    delete array;
                    return -1;
                }
                int status = assignPdToArray(cfg, spanRecord->arrayRef, array, isForeign);
                if (status != 0) {
                    return status;
                }
                if (currentDg == nullptr) {
                    DiskGroupId* dgId = new (std::nothrow) DiskGroupId(dgCounter);
                    if (dgId == nullptr) {
                        return -1;
                    }
                    currentDg = createDiskGroup(dgId);
                    if (currentDg == nullptr) {
                        return -1;
                    }
                    ++dgCounter;
                    if (raidListAdd(dgs, currentDg) != 0) {
                        delete currentDg;
                        return -1;
                    }
                }
                currentDg->assignArray(array);
                array->assignDg(currentDg);
            }
            array->assignVd(vd);
            Span* span = createSpan(spanRecord);
            if (span == nullptr) {
                return -1;
            }
            span->assignArray(array);
            // The logical drive holds the span only after this succeeds; until then a failure has
            // to delete it here.
            if (vd->assignSpan(span) != 0) {
                delete span;
                return -1;
            }
        }
    }

    for (std::uint32_t k = 0; k < cfg->sparesCount; ++k) {
        _CV_SPARE* record = cfg->spareAt(k);
        bool dedicated = (record->spareType & _CV_SPARE::kIsDedicated) != 0;
        // Every array a dedicated spare names must be known before the spare
        // is linked anywhere.
        if (dedicated) {
            for (unsigned a = 0; a < record->arrayCount; ++a) {
                if (searchArrayList(arrays, record->arrayRef[a]) == nullptr) {
                    return -1;
                }
            }
        }
        // The drive is fetched before the spare is made, so a failure here leaves no spare behind
        // that would need releasing.
        PhysicalDevice* pd = getPd(record->ref.deviceId);
        if (pd == nullptr) {
            return -1;
        }
        Spare* spare = createSpare(record);
        if (spare == nullptr) {
            return -1;
        }
        if (dedicated && record->arrayCount == 0) {
            // Serves no array: nothing would own it.
            delete spare;
            continue;
        }
        // A global spare is held by the model's list, a dedicated one through the arrays it
        // serves. Several arrays can share one spare object.
        if (!dedicated && raidListAdd(globals, spare) != 0) {
            delete spare;
            return -1;
        }
        pd->assignSpare(spare);
        spare->assignPd(pd);
        if (dedicated) {
            for (unsigned a = 0; a < record->arrayCount; ++a) {
                // Cannot be null: the check before the spare was made found every reference, and
                // no array has been removed since.
                Array* array = searchArrayList(arrays, record->arrayRef[a]);
                array->assignHs(spare);
                spare->assignArray(array);
            }
        }
    }

    // Each logical drive is asked whether it is foreign, whatever `isForeign` says; that flag only
    // decides what assignPdToArray() sets on the drives. The pass comes last, when the spans and
    // drives are linked.
    for (unsigned i = 0; i < vds->getCount(); ++i) {
        VirtualDisk* vd = vds->get(static_cast<unsigned char>(i));
        bool foreign = false;
        int status = vd->isVdForeign(&foreign);
        if (status != 0) {
            return status;
        }
        if (foreign) {
            vd->markVdForeign();
        }
    }
    return 0;
}

// Builds a complete model or none: the output is set only after createRmCfgInto() succeeded. The
// new model belongs to the caller.
int RmDataTdx::createRmCfg(_CV_CONFIG_DATA* cfg, RmCfg** out, bool isForeign) {
    if (cfg == nullptr || out == nullptr) {
        return -1;
    }
    RmCfg* model = new (std::nothrow) RmCfg();
    DgList* dgs = new (std::nothrow) DgList(4);
    ReArrayList* arrays = new (std::nothrow) ReArrayList(listRoom(cfg->arrayCount));
    VdList* vds = new (std::nothrow) VdList(listRoom(cfg->logDrvCount));
    SpareList* globals = new (std::nothrow) SpareList(4);
    // The lists have no owner before the setters below run, so each one is deleted by itself.
    // Those whose allocation failed are null, and deleting them is harmless.
    if (model == nullptr || dgs == nullptr || arrays == nullptr || vds == nullptr || globals == nullptr) {
        delete model;
        delete dgs;
        delete arrays;
        delete vds;
        delete globals;
        return -1;
    }
    // The model owns the lists from the start, so that a model abandoned
    // half-way is released with everything already in it.
    model->setDgList(dgs);
    model->setArrayList(arrays);
    model->setVdList(vds);
    model->setGhsList(globals);
    int status = createRmCfgInto(cfg, model, isForeign);
    if (status != 0) {
        delete model;
        return status;
    }
    *out = model;
    return 0;
}

// Makes a new model of the controller's configuration on each call. Its drives are the cached
// ones, so the model must not be used for drive access after initialize() has rebuilt the cache. A
// null output pointer is refused by createRmCfg().
int RmDataTdx::getRmCfg(RmCfg** out) {
    if (tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_CONFIG_DATA* cfg = nullptr;
    int status = tdxDataPtr_->getCvCfgData(&cfg, false);
    if (status != 0) {
        return status;
    }
    return createRmCfg(cfg, out, false);
}

int RmDataTdx::setMirrorCfg(_CV_CONFIG_DATA* data, RmCfg** out) {
    // The caller's buffer is only as trustworthy as the length it states.
    if (data == nullptr || !TdxData::cfgDataFits(data, data->size)) {
        return -1;
    }
    return createRmCfg(data, out, false);
}

// Appends the member drives of one logical drive to the caller's list, going from target id to
// spans, from each span to its array record, and from there to the drives. The drives stay owned
// by the cache. An unknown target adds nothing and gives 0; after a failed insertion the drives
// already added remain in the list.
int RmDataTdx::getPdListInLd(PdList* list, U8 targetId) {
    if (list == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    // searchPd() looks only in the cache, so the cache must be loaded first. A list that cannot be
    // read is an error here, whereas getPd() goes on with an empty cache.
    if (pdListPtr_ == nullptr) {
        PdList* fresh = nullptr;
        if (getPdList(&fresh) != 0) {
            return -1;
        }
        adoptPdList(fresh);
    }
    _CV_CONFIG_DATA* cfg = nullptr;
    int status = tdxDataPtr_->getCvCfgData(&cfg, false);
    if (status != 0) {
        return status;
    }
    for (std::uint32_t i = 0; i < cfg->logDrvCount; ++i) {
        const _CV_LD_CONFIG* record = cfg->ldAt(i);
        if (record->properties.ldRef.targetId != targetId) {
            continue;
        }
        for (unsigned s = 0; s < record->params.spanDepth; ++s) {
            for (std::uint32_t a = 0; a < cfg->arrayCount; ++a) {
                const _CV_ARRAY* array = cfg->arrayAt(a);
                if (array->arrayRef != record->span[s].arrayRef) {
                    continue;
                }
                for (unsigned d = 0; d < array->numDrives; ++d) {
                    // searchPd() rather than getPd(): a member that is not cached is left out
                    // instead of being made with filler positions.
                    PhysicalDevice* pd = searchPd(array->pd[d].ref.deviceId);
                    if (pd != nullptr && raidListAdd(list, pd) != 0) {
                        return -1;
                    }
                }
            }
        }
        // A target id names one logical drive, so the walk ends at the first match.
        break;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Spin-up before a configuration change

int RmDataTdx::SpinUpPds(PdListList* spans, U32* spunUp, U32* total) {
    if (tdxDataPtr_ == nullptr) {
        return -1;
    }
    // Ids left over from a failed request are sent again as they are: the collection is skipped,
    // `spans` is not looked at and `total` is not written.
    if (gSpinUpTotal == 0) {
        _CV_CTRL_INFO info;
        std::memset(&info, 0, sizeof info);
        int status = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
        if (status != 0) {
            return status;
        }
        // Without this capability bit nothing is collected or sent, and the call counts as
        // successful.
        if (!_CV_CTRL_INFO::bit(info.pdOperations, _CV_CTRL_INFO::setPowerStateForCfg)) {
            return 0;
        }
        U32 collected = 0;
        // Collected in a local array first, so that an error half-way leaves the shared ids and
        // their total as they were.
        U8 ids[sizeof gSpinUpDeviceIds];
        for (unsigned s = 0; spans != nullptr && s < spans->getCount(); ++s) {
            PdList* span = spans->get(static_cast<unsigned char>(s));
            for (unsigned d = 0; span != nullptr && d < span->getCount(); ++d) {
                PhysicalDevice* pd = span->get(static_cast<unsigned char>(d));
                if (pd == nullptr) {
                    return -1;
                }
                U16 power = 0;
                status = pd->getPDPowerState(&power);
                if (status != 0) {
                    return status;
                }
                // Drives in power state 0 need no request: of three drives with states 0, 1 and 0,
                // only the second is collected.
                if (power == 0) {
                    continue;
                }
                U16 deviceId = 0;
                status = pd->getDeviceId(&deviceId);
                if (status != 0) {
                    return status;
                }
                // The request carries 8-bit device ids: a larger id cut to
                // its low byte would spin up another drive, so the whole
                // request is refused before anything is sent.
                if (collected >= sizeof ids || deviceId > 0xFFu) {
                    return -1;
                }
                ids[collected++] = static_cast<U8>(deviceId);
            }
        }
        // Reached only when every drive was read without error. From here on the request is
        // pending until the firmware accepts it.
        std::memcpy(gSpinUpDeviceIds, ids, collected);
        gSpinUpTotal = collected;
        if (total != nullptr) {
            *total = collected;
        }
    }
    // No drive needs spinning up, so no command is sent.
    if (gSpinUpTotal == 0) {
        return 0;
    }
    unsigned int spun = 0;
    int status = tdxDataPtr_->SpinUpPds(gSpinUpTotal, gSpinUpDeviceIds, &spun);
    if (spunUp != nullptr) {
        *spunUp = spun;
    }
    // Cleared only on success. After a failure the ids and the total stay in place, and the next
    // call repeats the request.
    if (status == 0) {
        std::memset(gSpinUpDeviceIds, 0, sizeof gSpinUpDeviceIds);
        gSpinUpTotal = 0;
    }
    return status;
}

// ---------------------------------------------------------------------------
// Snapshots and target-id lists

int RmDataTdx::takeSnapshot(int mbox, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS* params, U32 length) {
    return fw::readSized<FwCmd::kLdTakeSnapshot>(controllerPtr_, params, length, {static_cast<std::uint32_t>(mbox)});
}

int RmDataTdx::getSnapshotInfo(U8 targetId, _CV_LD_SNAPSHOT_ALL_INFO** out) {
    if (out == nullptr) {
        return -1;
    }
    // The reply is read in two steps: a bare header first, for the counts, then the whole block
    // into a buffer sized from them. The caller receives that buffer and must release it as a byte
    // array.
    _CV_LD_SNAPSHOT_ALL_INFO header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<FwCmd::kLdGetSnapshotInfo>(controllerPtr_, header, {targetId});
    if (status != 0) {
        return status;
    }
    // Length implied by the counts of a reply. It is used twice, to size the buffer from the
    // header and to check the second reply against that size.
    auto lengthOf = [](const _CV_LD_SNAPSHOT_ALL_INFO& info) {
        return static_cast<std::uint64_t>(info.numPITs) * _CV_LD_SNAPSHOT_ALL_INFO::kPitLength +
               static_cast<std::uint64_t>(info.numViews) * _CV_LD_SNAPSHOT_ALL_INFO::kViewLength +
               _CV_LD_SNAPSHOT_ALL_INFO::kHeaderLength;
    };
    std::uint64_t length = lengthOf(header);
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[length];
    if (buffer == nullptr) {
        return -1;
    }
    std::memset(buffer, 0, length);
    status =
        fw::readSized<FwCmd::kLdGetSnapshotInfo>(controllerPtr_, reinterpret_cast<_CV_LD_SNAPSHOT_ALL_INFO*>(buffer),
                                                 static_cast<std::uint32_t>(length), {targetId});
    _CV_LD_SNAPSHOT_ALL_INFO* info = reinterpret_cast<_CV_LD_SNAPSHOT_ALL_INFO*>(buffer);
    // The counts may have changed between the two reads. A second reply that counts more entries
    // than the buffer holds is refused, because a caller walking by those counts would run past
    // its end.
    if (status == 0 && lengthOf(*info) > length) {
        status = -1;
    }
    if (status != 0) {
        delete[] buffer;
        return status;
    }
    *out = info;
    return 0;
}

int RmDataTdx::getViewInfo(U8 targetId, _CV_LD_VIEW_INFO* info) {
    return fw::read<FwCmd::kLdGetViewInfo>(controllerPtr_, *info, {targetId});
}

// Works in two steps like getSnapshotInfo() and likewise returns a byte array that the caller
// releases. The output is not set when a step fails.
int RmDataTdx::getViewList(_CV_LD_VIEW_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    _CV_LD_VIEW_LIST header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<FwCmd::kLdGetViewList>(controllerPtr_, header);
    if (status != 0) {
        return status;
    }
    // Computed in 64 bits, so a large count cannot wrap to a small length and slip under the limit
    // below.
    std::uint64_t length =
        static_cast<std::uint64_t>(header.count) * _CV_LD_VIEW_LIST::kHeaderLength + _CV_LD_VIEW_LIST::kHeaderLength;
    if (length > kMaxSnapshotLength) {
        return -1;
    }
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[length];
    if (buffer == nullptr) {
        return -1;
    }
    std::memset(buffer, 0, length);
    status = fw::readSized<FwCmd::kLdGetViewList>(controllerPtr_, reinterpret_cast<_CV_LD_VIEW_LIST*>(buffer),
                                                  static_cast<std::uint32_t>(length));
    _CV_LD_VIEW_LIST* list = reinterpret_cast<_CV_LD_VIEW_LIST*>(buffer);
    // Every view the reply counts must lie inside the buffer.
    if (status == 0 && static_cast<std::uint64_t>(list->count) * sizeof(_CV_LD_VIEW_INFO) + 8u > length) {
        status = -1;
    }
    if (status != 0) {
        delete[] buffer;
        return status;
    }
    *out = list;
    return 0;
}

int RmDataTdx::getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out) {
    return TdxData::readTargetIdList<FwCmd::kLdGetTargetIdList>(controllerPtr_, kPinnedIdsQuery, out);
}

// On success the caller owns the returned list and releases it as a byte array, as
// setSscdTargetIdsList() and getSSDCachingStatus() do.
int RmDataTdx::getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out, U8 targetId) {
    return TdxData::readTargetIdList<FwCmd::kLdGetSscdList>(controllerPtr_, targetId, out);
}

// Changes one entry by reading the whole list, building an edited copy and writing that back. A
// change made to the list by someone else between the read and the write is overwritten.
int RmDataTdx::setSscdTargetIdsList(U8 targetId, bool enable) {
    _CV_LD_TARGETID_LIST* list = nullptr;
    int status = getSscdTargetIdsList(&list, 0);
    if (status != 0) {
        return status;
    }
    const std::uint8_t* old = reinterpret_cast<const std::uint8_t*>(list);
    std::uint32_t count = list->count;
    // The target is already in the wanted state, so nothing is written. This also means that
    // below, enabling cannot add a duplicate and disabling finds at least one entry to remove.
    if (listsTarget(list, targetId) == enable) {
        delete[] reinterpret_cast<std::uint8_t*>(list);
        return 0;
    }
    // An 11-byte head plus one byte per id. With three ids, enabling needs 11 + 3 + 1 = 15 bytes,
    // and the new id goes to byte 14; disabling keeps the old length of 14.
    std::uint32_t length = enable ? count + 12u : count + 11u;
    std::uint8_t* fresh = new (std::nothrow) std::uint8_t[length];
    if (fresh == nullptr) {
        delete[] reinterpret_cast<std::uint8_t*>(list);
        return -1;
    }
    std::memset(fresh, 0, length);
    _CV_LD_TARGETID_LIST* head = reinterpret_cast<_CV_LD_TARGETID_LIST*>(fresh);
    if (enable) {
        std::memcpy(fresh, old, 11u + count);
        head->count = list->count + 1;
        head->size = list->size + 1;
        fresh[11 + count] = targetId;
    } else {
        // Only the head is copied, then the remaining ids are moved up without a gap. Removing one
        // of three leaves ids in bytes 11 and 12, a zero in byte 13, a count of 2 and a size
        // smaller by 1.
        std::memcpy(fresh, old, 11u);
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (old[11 + i] != targetId) {
                fresh[11 + kept++] = old[11 + i];
            }
        }
        head->count = kept;
        head->size = list->size - (count - kept);
    }
    // `old` points into this buffer, and the head fields were computed from it, so it can be
    // released only now.
    delete[] reinterpret_cast<std::uint8_t*>(list);
    status = fw::writeSized<FwCmd::kLdSetSscdList>(controllerPtr_, reinterpret_cast<_CV_LD_TARGETID_LIST*>(fresh),
                                                   length, {0xFF});
    delete[] fresh;
    return status;
}

// The answer is set to false before the read, so it has a defined value on failure too; the status
// tells whether it can be relied on.
int RmDataTdx::getSSDCachingStatus(U8 targetId, bool* enabled) {
    if (enabled == nullptr) {
        return -1;
    }
    *enabled = false;
    _CV_LD_TARGETID_LIST* list = nullptr;
    int status = getSscdTargetIdsList(&list, 0);
    if (status != 0) {
        return status;
    }
    *enabled = listsTarget(list, targetId);
    delete[] reinterpret_cast<std::uint8_t*>(list);
    return 0;
}

int RmDataTdx::getQuicktierVdCount(U8* count) {
    if (count == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_LD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvLdList(&list);
    if (status != 0) {
        return status;
    }
    *count = 0;
    // The count grows directly in the caller's variable. If a read fails part of the way, it holds
    // only the logical drives seen so far, and the status reports the failure.
    return visitLdInfos(controllerPtr_, list, [count](const _CV_LD_INFO& info) {
        if (info.ldConfig.params.isSSCD != 0) {
            ++*count;
        }
        return true;
    });
}

int RmDataTdx::getQuicktierState(U8* state) {
    if (state == nullptr || tdxDataPtr_ == nullptr) {
        return -1;
    }
    _CV_LD_LIST* list = nullptr;
    int status = tdxDataPtr_->getCvLdList(&list);
    if (status != 0) {
        return status;
    }
    *state = 0;
    // Gives 0 without an SSCD logical drive, 1 when none of those found defaults to write-back,
    // and 2 as soon as one does. With a write-through drive followed by a write-back one, the
    // state goes from 1 to 2.
    return visitLdInfos(controllerPtr_, list, [state](const _CV_LD_INFO& info) {
        if (info.ldConfig.params.isSSCD == 0) {
            return true;
        }
        // 2 is the highest state and cannot change any more, so the walk stops and saves the
        // remaining firmware reads.
        if ((info.ldConfig.properties.defaultCachePolicy & _CV_LD_PROPERTIES::kWriteBack) != 0) {
            *state = 2;
            return false;
        }
        *state = 1;
        return true;
    });
}

bool RmDataTdx::isAnyVDhasOS() {
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr) {
        // Without a manager no logical drive can be examined, and the answer is then yes.
        return true;
    }
    VdList* list = nullptr;
    if (manager->getVdList(&list) != 0 || list == nullptr) {
        return false;
    }
    manager->sortVdList(list);
    // One logical drive with an operating system is enough, so the walk ends at the first. Null
    // entries are passed over.
    for (unsigned i = 0; i < list->getCount(); ++i) {
        VirtualDisk* vd = list->get(static_cast<unsigned char>(i));
        if (vd != nullptr && vd->isOSVD()) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Operations of the configuration commands

int RmDataTdx::addVd(_VD_ADD* request) { return tdxDataPtr_ != nullptr ? tdxDataPtr_->addVd(request) : -1; }

// Handed on to TdxData, which does the work and gives the status; without its instance the result
// is -1 and the request is not touched.
int RmDataTdx::CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& request) {
    return tdxDataPtr_ != nullptr ? tdxDataPtr_->CreateSvd(vd, spans, request) : -1;
}

// Allows configuration unconditionally, without asking the controller, so the answer says nothing
// about its current state. A null pointer is accepted and the status is 0.
int RmDataTdx::configAllowed(bool* allowed) {
    if (allowed != nullptr) {
        *allowed = true;
    }
    return 0;
}

// Gives the same fixed answer for any disk group; the group passed in is not looked at, so it may
// be null.
int RmDataTdx::configAllowedOnDg(DiskGroup*, bool* allowed) {
    if (allowed != nullptr) {
        *allowed = true;
    }
    return 0;
}
