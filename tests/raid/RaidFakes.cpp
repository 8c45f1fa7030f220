/*
 * Stands in for the firmware side of the RAID library, turning a Fixture into live elements. A
 * registered creator looks up the fixture of a controller and makes a FakeRmData, which owns the
 * drives and answers list and look-up calls. buildConfig links those same drives to newly made
 * arrays, disk groups, logical drives and spares. The drives are replaced by initialize(), so a
 * configuration built earlier then points to deleted drives and has to be built again.
 */
#include "RaidFakes.h"

#include "Array.h"
#include "ArrayHmg.h"
#include "DiskGroup.h"
#include "EnclSlotId.h"
#include "PhysicalDevice.h"
#include "RaidElementFactory.h"
#include "RmCfg.h"
#include "RmDataFactory.h"
#include "Span.h"
#include "Spare.h"
#include "VirtualDisk.h"

#include <algorithm>

// Counts of living data objects. The destructors take one off, so a test can detect a leak by
// comparing values.
int FakePdData::live = 0;
int FakeVdData::live = 0;
int FakeArrayData::live = 0;
int FakeSpareData::live = 0;

// Gives the same distinct address for the same n throughout the run, which makes it usable as a
// map key. n must be from 0 to 39.
Controller* fakeController(int n) {
    static char identities[40][16];
    return reinterpret_cast<Controller*>(&identities[n][0]);
}

DriveDesc drive(U16 devId, U64 size, U16 state, U8 intf, U8 media, bool configurable) {
    DriveDesc s;
    s.devId = devId;
    s.encl = 8;
    // The slot keeps only the low eight bits: device 259 gets slot 3, the same address as device
    // 3.
    s.slot = static_cast<U8>(devId);
    s.intf = intf;
    s.media = media;
    s.state = state;
    s.size = size;
    s.configurable = configurable;
    s.devType = 0;
    s.missing = false;
    s.foreignCfg = false;
    s.piEligible = 1;
    return s;
}

FakePdData::~FakePdData() { --live; }

FakeVdData::~FakeVdData() {
    if (spans != nullptr) {
        // Deleting the list does not delete its elements, so the spans go first, while the list
        // can still be read.
        for (unsigned int i = 0; i < spans->getCount(); ++i) delete spans->get(static_cast<unsigned char>(i));
        delete spans;
    }
    --live;
}

int FakeVdData::assignSpan(Span* span) {
    if (spans == nullptr) spans = new SpanList(4);
    return spans->add(span);
}

int FakeVdData::getSpanList(SpanList** out) {
    // Fails until the first assignSpan. The list handed out stays owned by this object.
    if (spans == nullptr) return -1;
    *out = spans;
    return 0;
}

int FakeAdapterData::getBootVdId(VdId** out) {
    // With 0xFF nothing is written although the call returns 0, so callers must set their pointer
    // to null beforehand.
    if (desc.bootVdTarget != 0xFF) *out = new FakeVdId(desc.bootVdTarget, 0xFFFF);
    return 0;
}

int FakeAdapterData::getSupportedRaidLevels(RaidLevelList** out) {
    RaidLevelList* list = new RaidLevelList(4);
    for (size_t i = 0; i < desc.levels.size(); ++i) list->add(desc.levels[i]);
    *out = list;
    return 0;
}

// Maps levels 32, 33 and 34 to 1, 5 and 6, so a fixture lists its drive limits once: a query for
// 33 reads the entry for 5.
static U8 plainLevel(U8 level) { return level == 32 ? 1 : level == 33 ? 5 : level == 34 ? 6 : level; }

int FakeAdapterData::getMinPdPerSpan(U8* v, U8 level) {
    auto it = desc.pdPerSpan.find(plainLevel(level));
    // An unlisted level fails and leaves the output as it was.
    if (it == desc.pdPerSpan.end()) return -1;
    *v = it->second.first;
    return 0;
}

int FakeAdapterData::getMaxPdPerSpan(U8* v, U8 level) {
    auto it = desc.pdPerSpan.find(plainLevel(level));
    if (it == desc.pdPerSpan.end()) return -1;
    *v = it->second.second;
    return 0;
}

// ---- provider -------------------------------------------------------------

FakeRmData::FakeRmData(Controller* controller, const Fixture& f) : RmData(nullptr), fixture(f) {
    // The controller is only an identity here; it is never dereferenced.
    controllerPtr_ = controller;
    // Must follow the assignment above, because each drive is created with controllerPtr_.
    makeDrives();
}

FakeRmData::~FakeRmData() { dropDrives(); }

// Keeps drives_[i] matched to fixture.drives[i]. The look-ups and filters below test the
// description at an index and return the object at the same index.
void FakeRmData::makeDrives() {
    for (size_t i = 0; i < fixture.drives.size(); ++i) {
        RaidElement* e =
            RaidElementFactory::getInstance()->create(1, new FakePdData(fixture.drives[i]), controllerPtr_);
        drives_.push_back(static_cast<PhysicalDevice*>(e));
    }
}

void FakeRmData::dropDrives() {
    for (size_t i = 0; i < drives_.size(); ++i) delete drives_[i];
    drives_.clear();
}

int FakeRmData::initialize() {
    ++initializeCalls;
    // Dropping comes first: makeDrives appends, and leftovers would break the index match. Drive
    // pointers given out before this call are dead afterwards.
    dropDrives();
    makeDrives();
    return 0;
}

PhysicalDevice* FakeRmData::drive(U16 devId) {
    for (size_t i = 0; i < drives_.size(); ++i)
        if (fixture.drives[i].devId == devId) return drives_[i];
    return nullptr;
}

PhysicalDevice* FakeRmData::getPd(EnclSlotId* address) {
    for (size_t i = 0; i < drives_.size(); ++i)
        if (fixture.drives[i].encl == address->getEnclId() && fixture.drives[i].slot == address->getSlotNumber())
            return drives_[i];
    return nullptr;
}

int FakeRmData::getPdCount(U16* count) {
    *count = static_cast<U16>(drives_.size());
    return 0;
}

// Decides by the fixture's description, so the answer does not depend on whether a configuration
// has been built.
bool FakeRmData::inSomeArray(U16 devId) const {
    for (size_t a = 0; a < fixture.arrays.size(); ++a)
        for (size_t d = 0; d < fixture.arrays[a].drives.size(); ++d)
            if (fixture.arrays[a].drives[d] == devId) return true;
    return false;
}

// The list is new on every call, but its drives remain the provider's.
int FakeRmData::getPdOnlyList(PdList** out) {
    PdList* list = new PdList(4);
    for (size_t i = 0; i < drives_.size(); ++i) list->add(drives_[i]);
    *out = list;
    return 0;
}

int FakeRmData::getUncfgPdList(PdList** out) {
    PdList* list = new PdList(4);
    for (size_t i = 0; i < drives_.size(); ++i) {
        const DriveDesc& s = fixture.drives[i];
        // Being outside every array is not enough; these four states also rule a drive out. State
        // 64 goes to the system list instead, so no drive is in both.
        if (!inSomeArray(s.devId) && s.state != 64 && s.state != 128 && s.state != 130 && s.state != 144)
            list->add(drives_[i]);
    }
    *out = list;
    return 0;
}

int FakeRmData::getSystemPdList(PdList** out) {
    PdList* list = new PdList(4);
    for (size_t i = 0; i < drives_.size(); ++i)
        if (fixture.drives[i].state == 64) list->add(drives_[i]);
    *out = list;
    return 0;
}

int FakeRmData::createAdapter(Adapter** out) {
    RaidElement* e = RaidElementFactory::getInstance()->create(0, new FakeAdapterData(fixture.adapter), controllerPtr_);
    if (e == nullptr) return -1;
    *out = static_cast<Adapter*>(e);
    return 0;
}

int FakeRmData::getVd(VdId* id, VirtualDisk** out) {
    for (size_t i = 0; i < fixture.vds.size(); ++i) {
        if (fixture.vds[i].target == id->getTargetId()) {
            // Builds a separate object at each call, with only the primary level filled in. It is
            // not the logical drive of any configuration and has no spans.
            FakeVdData* data = new FakeVdData();
            data->prl = fixture.vds[i].prl;
            *out = static_cast<VirtualDisk*>(RaidElementFactory::getInstance()->create(2, data, controllerPtr_));
            return 0;
        }
    }
    return -1;
}

int FakeRmData::getRmCfg(RmCfg** out) {
    *out = buildConfig(fixture, this, controllerPtr_);
    return *out != nullptr ? 0 : -1;
}

// Works from the logical drives outwards: an array is created when one first refers to it, and
// later ones share it through the map. An array that no logical drive names never appears. The
// provider may be null only if no array used here lists a drive.
RmCfg* buildConfig(const Fixture& f, FakeRmData* provider, Controller* controller) {
    RaidElementFactory* factory = RaidElementFactory::getInstance();
    RmCfg* cfg = new RmCfg();
    std::map<U16, Array*> arrays;
    DgList* dgs = new DgList(4);
    for (size_t v = 0; v < f.vds.size(); ++v) {
        const VdDesc& vs = f.vds[v];
        FakeVdData* vdData = new FakeVdData();
        vdData->prl = vs.prl;
        vdData->srl = vs.srl;
        vdData->spanDepth = vs.spanDepth;
        vdData->drivesPerSpan = vs.drivesPerSpan;
        vdData->size = vs.size;
        vdData->startBlock = vs.start;
        vdData->state = vs.state;
        vdData->idPtrForTest(new FakeVdId(vs.target));
        VirtualDisk* vd = static_cast<VirtualDisk*>(factory->create(2, vdData, controller));
        DiskGroup* newDg = nullptr;
        for (size_t s = 0; s < vs.arrays.size(); ++s) {
            U16 ref = vs.arrays[s];
            Array* array = nullptr;
            if (arrays.count(ref) == 0) {
                const ArrayDesc* as = nullptr;
                for (size_t a = 0; a < f.arrays.size(); ++a)
                    if (f.arrays[a].ref == ref) as = &f.arrays[a];
                // A reference without a description still gives an array, with size 0 and no
                // drives.
                array = static_cast<Array*>(factory->create(3, new FakeArrayData(ref, as ? as->size : 0), controller));
                for (size_t d = 0; as != nullptr && d < as->drives.size(); ++d) {
                    PhysicalDevice* pd = provider->drive(as->drives[d]);
                    array->assignPd(pd);
                    // The link is made in both directions, so the array can be reached from the
                    // drive too. An id the provider does not know gives null, which has no way
                    // back.
                    if (pd != nullptr) pd->assignArray(array);
                }
                arrays[ref] = array;
                cfg->addToArrayList(array);
                // One group takes all arrays this logical drive is the first to use. If it uses
                // only known arrays, no group is made.
                if (newDg == nullptr) {
                    newDg = static_cast<DiskGroup*>(factory->create(4, nullptr, controller));
                    dgs->add(newDg);
                }
                newDg->assignArray(array);
                array->assignDg(newDg);
            } else {
                array = arrays[ref];
            }
            // Each logical drive gets its own span per array, even where the array is shared.
            Span* span = static_cast<Span*>(factory->create(6, new FakeSpanData(vs.start, vs.size), controller));
            span->assignArray(array);
            vd->assignSpan(span);
            array->assignVd(vd);
        }
        cfg->addToVdList(vd);
    }
    SpareList* global = new SpareList(4);
    for (size_t i = 0; i < f.spares.size(); ++i) {
        const SpareDesc& ss = f.spares[i];
        Spare* spare =
            static_cast<Spare*>(factory->create(5, new FakeSpareData(ss.affinity, ss.revertible), controller));
        PhysicalDevice* pd = provider != nullptr ? provider->drive(ss.devId) : nullptr;
        spare->assignPd(pd);
        if (pd != nullptr) pd->assignSpare(spare);
        // A spare that names no arrays is global. Otherwise it is tied to each named array that
        // was built, and other references are skipped.
        if (ss.arrays.empty()) {
            global->add(spare);
        } else {
            for (size_t a = 0; a < ss.arrays.size(); ++a) {
                Array* array = arrays.count(ss.arrays[a]) ? arrays[ss.arrays[a]] : nullptr;
                if (array != nullptr) {
                    spare->assignArray(array);
                    array->assignHs(spare);
                }
            }
        }
    }
    cfg->setDgList(dgs);
    cfg->setGhsList(global);
    return cfg;
}

// ---- provider registry ------------------------------------------------------

static std::map<Controller*, Fixture>& fixtures() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::map<Controller*, Fixture> m;
    return m;
}

static int gCreations = 0;

// Must run before the manager is requested, and replaces an earlier fixture of the same
// controller.
void setFixture(Controller* controller, const Fixture& fixture) { fixtures()[controller] = fixture; }

void clearFixtures() {
    fixtures().clear();
    gCreations = 0;
}

int providerCreations() { return gCreations; }

namespace {

RmData* createFakeRmData(Controller* controller) {
    // Counted before the look-up, so attempts that end in null are included.
    ++gCreations;
    auto it = fixtures().find(controller);
    if (it == fixtures().end()) return nullptr;
    return new FakeRmData(controller, it->second);
}

// The fixtures' provider, registered as the firmware data interface
// registers its own while the program starts.
struct Registration {
    Registration() {
        RmDataFactory::getInstance()->registerCreateMethod(
            makeFunctor(static_cast<RmDataCreateMethod*>(nullptr), &createFakeRmData));
    }
};
// Its constructor registers the creator once per program. clearFixtures does not undo this, so
// later tests need no new registration.
const Registration gRegistration;

}  // namespace
