/*
 * Answers the RAID model's data queries from plain structs, so that a test can run the model
 * without a controller. A test fills a Fixture and registers it with setFixture(); a FakeRmData
 * over that fixture then supplies the drives, the adapter and the configuration graph. Behind
 * those objects sit the fake data classes, whose getters write a stored value through the pointer
 * and return 0. Provider operations with nothing to offer return -1. Static live counts on the
 * drive, logical drive, array and spare data let a test check that a teardown released them.
 */
#ifndef RAIDFAKES_H
#define RAIDFAKES_H

// In-memory data objects for the RAID model: a controller, its drives and
// a configuration graph described by compact fixtures.

#include "Adapter.h"
#include "ArrayData.h"
#include "RaidLists.h"
#include "RmData.h"
#include "SpanData.h"
#include "SpareData.h"
#include "StubAdapterData.h"
#include "StubPdData.h"
#include "StubVdData.h"
#include "VdId.h"

#include <map>
#include <vector>

class Controller;
class RmCfg;

// Distinct controller identities; the model only compares these pointers.
Controller* fakeController(int n);

// Two ids are equal when their targets match; seq_ takes no part, so target 3 with sequence 0
// equals target 3 with sequence 7. The base class receives only the low 8 bits of the target,
// while getTargetId() returns the full 16.
struct FakeVdId : public VdId {
    explicit FakeVdId(U16 target, U16 seq = 0) : VdId(static_cast<U8>(target)), target_(target), seq_(seq) {}
    string toString() override { return string(""); }
    U16 getTargetId() override { return target_; }
    bool operator==(const VdId& other) override {
        // The cast gives null for an id of another class, and such an id compares unequal even if
        // its target number is the same.
        const FakeVdId* o = dynamic_cast<const FakeVdId*>(&other);
        return o != nullptr && o->target_ == target_;
    }
    U16 target_;
    U16 seq_;
};

// Tests fill this mostly through drive() and then change single fields by name. The values are
// handed to the model as they are, with no check that they fit together.
struct DriveDesc {
    U16 devId;
    U16 encl;
    U8 slot;
    U8 intf;    // 2 SAS, 3 SATA
    U8 media;   // 0 rotating, 1 solid-state
    U16 state;  // firmware state
    U64 size;   // coerced size
    bool configurable;
    U8 devType;  // SCSI device type
    bool missing;
    bool foreignCfg;
    // Zero makes the drive count as one without protection information; the rule tests use that to
    // steer the second answer of configAllowed().
    U16 piEligible;
};

// The defaults describe a free SAS disk in state 0 that may be configured. A member of an array is
// written with state 24 and configurable false, as in drive(0, 1000, 24, 2, 0, false).
DriveDesc drive(U16 devId, U64 size, U16 state = 0, U8 intf = 2, U8 media = 0, bool configurable = true);

// Holds its own copy of the descriptor, so later edits to the fixture do not reach an existing
// drive. A test that must change a drive after the manager is refreshed casts getData() to this
// type and edits desc; the getters read it afresh on each call.
struct FakePdData : public StubPdData {
    explicit FakePdData(const DriveDesc& s) : desc(s) { ++live; }
    ~FakePdData() override;
    string toString() override { return string("<pd>"); }
    string toString1() override { return string("<pd1>"); }
    string toString2() override { return string("<pd2>"); }
    int getDeviceId(U16* v) override {
        *v = desc.devId;
        return 0;
    }
    int getEnclDeviceId(U16* v) override {
        *v = desc.encl;
        return 0;
    }
    int getSlotNumber(U8* v) override {
        *v = desc.slot;
        return 0;
    }
    int getDeviceType(U8* v) override {
        *v = desc.devType;
        return 0;
    }
    int getDeviceInterface(U8* v) override {
        *v = desc.intf;
        return 0;
    }
    int getPhyDeviceType(U8* v) override {
        *v = desc.media;
        return 0;
    }
    int getFwState(U16* v) override {
        *v = desc.state;
        return 0;
    }
    int getCoercedSize(U64* v) override {
        *v = desc.size;
        return 0;
    }
    int isConfigurable(bool* v) override {
        *v = desc.configurable;
        return 0;
    }
    int isPdMissing(bool* v) override {
        *v = desc.missing;
        return 0;
    }
    int doesPdContainFrnCfg(bool* v) override {
        *v = desc.foreignCfg;
        return 0;
    }
    int isPDPIEligibile(U16* v) override {
        *v = desc.piEligible;
        return 0;
    }
    int isCopyBackAllowedToStart(bool* v) override {
        *v = copyBackAllowed;
        return 0;
    }
    DriveDesc desc;
    // Not part of DriveDesc, so a fixture cannot set it. It starts as false on every new drive
    // object and has to be set on the live object after the refresh.
    bool copyBackAllowed = false;
    static int live;
};

// The fields are public and start as a one-drive, one-span RAID 0 in state 3 with size 0. Spans
// are not plain values: they come in through assignSpan() and go out through getSpanList().
struct FakeVdData : public StubVdData {
    FakeVdData() { ++live; }
    ~FakeVdData() override;
    string toString() override { return string("<vd>"); }
    int getPrl(U8* v) override {
        *v = prl;
        return 0;
    }
    int getSrl(U8* v) override {
        *v = srl;
        return 0;
    }
    int getSpanDepth(U8* v) override {
        *v = spanDepth;
        return 0;
    }
    int getNumDrivesPerSpan(U8* v) override {
        *v = drivesPerSpan;
        return 0;
    }
    int getState(U8* v) override {
        *v = state;
        return 0;
    }
    int getStartBlock(U64* v) override {
        *v = startBlock;
        return 0;
    }
    int getSize(U64* v) override {
        *v = size;
        return 0;
    }
    int getEncryptionType(U8* v) override {
        *v = encryption;
        return 0;
    }
    int assignSpan(Span* span) override;
    // Stores the caller's pointer in the base class member without copying the id, so the id has
    // to stay alive for as long as this object may use it.
    void idPtrForTest(RaidElementId* id) { idPtr_ = id; }
    int getSpanList(SpanList** out) override;
    U8 prl = 0, srl = 0, spanDepth = 1, drivesPerSpan = 1, state = 3, encryption = 0;
    U64 startBlock = 0, size = 0;
    SpanList* spans = nullptr;
    static int live;
};

// size is the recorded size per drive, which may differ from the sizes of the member drives. Tests
// use that gap to tell apart rules that look at the array from rules that look at its drives.
struct FakeArrayData : public ArrayData {
    FakeArrayData(U16 r, U64 s) : ArrayData(nullptr, nullptr), ref(r), size(s) { ++live; }
    ~FakeArrayData() override { --live; }
    string toString() override { return string("<array>\n"); }
    int getSize(U64* v) override {
        *v = size;
        return 0;
    }
    int getArrRef(U16* v) override {
        *v = ref;
        return 0;
    }
    int getMaxVdAllowedOnArray(U8* v) override {
        *v = maxVds;
        return 0;
    }
    int isArrMissing(bool* v) override {
        *v = missing;
        return 0;
    }
    // Here the pointer carries input. The request is only recorded in resizedTo and size keeps its
    // old value, so a later getSize() does not show the resize.
    int reSizeArray(U64* v) override {
        resizedTo = *v;
        return 0;
    }
    U16 ref;
    U64 size;
    // Limit for this one array, separate from AdapterDesc::maxVds. ArrayDesc has no field for it,
    // so a test lowers it on the live object.
    U8 maxVds = 16;
    bool missing = false;
    U64 resizedTo = 0;
    static int live;
};

// Has no live count, unlike the array and spare data, so the check in RaidTest::TearDown() says
// nothing about span data.
struct FakeSpanData : public SpanData {
    FakeSpanData(U64 s, U64 n) : SpanData(nullptr, nullptr), start(s), blocks(n) {}
    string toString() override { return string(""); }
    int getStartBlock(U64* v) override {
        *v = start;
        return 0;
    }
    int getNumberOfBlocks(U64* v) override {
        *v = blocks;
        return 0;
    }
    U64 start, blocks;
};

struct FakeSpareData : public SpareData {
    // Affinity comes first here, but SpareDesc lists revertible first. Both are bool, so swapped
    // arguments would compile without complaint.
    FakeSpareData(bool aff, bool rev) : SpareData(nullptr, nullptr), affinity(aff), revertible(rev) { ++live; }
    ~FakeSpareData() override { --live; }
    string toString() override { return string(""); }
    int isEnclAffinity(bool* v) override {
        *v = affinity;
        return 0;
    }
    int isRevertible(bool* v) override {
        *v = revertible;
        return 0;
    }
    bool affinity, revertible;
    static int live;
};

// The adapter's answers; levels and limits follow a small controller.
struct AdapterDesc {
    U8 maxVds = 64;
    bool mixHddSsd = false, mixSsd = false, mixHdd = false;
    bool srl03 = false;
    bool slicing = true;
    int oem = 0;
    U16 bootVdTarget = 0xFF;  // 0xFF: none
    U16 bootPdDevId = 0xFF;   // 0xFF: none
    bool newFrnApi = false;
    U8 defaultStrip = 7;
    U8 maxSpans = 8;
    // Levels 32 to 34 are the multi-span ones according to isMultiSpanRaidLevel(); the others
    // listed are limited to one span.
    std::vector<U8> levels = {0, 1, 5, 6, 32, 33, 34};
    // minimum / maximum drives per span per plain level
    std::map<U8, std::pair<U8, U8>> pdPerSpan = {{0, {1, 32}}, {1, {2, 32}}, {5, {3, 32}}, {6, {3, 32}}, {35, {3, 32}}};
};

struct FakeAdapterData : public StubAdapterData {
    explicit FakeAdapterData(const AdapterDesc& s) : desc(s) {}
    string toString() override { return string("<adapter>"); }
    int getMaxAllowedVd(U8* v) override {
        *v = desc.maxVds;
        return 0;
    }
    int isAllowHDDSSDMix(bool* v) override {
        *v = desc.mixHddSsd;
        return 0;
    }
    int isAllowSSDMixInLd(bool* v) override {
        *v = desc.mixSsd;
        return 0;
    }
    int isAllowMixInLd(bool* v) override {
        *v = desc.mixHdd;
        return 0;
    }
    int isSRL03Supported(bool* v) override {
        *v = desc.srl03;
        return 0;
    }
    int isSlicingSupportedWithSpanning(bool* v) override {
        *v = desc.slicing;
        return 0;
    }
    int getOem(int* v) override {
        *v = desc.oem;
        return 0;
    }
    int isNewFrnCfgAPISupported(bool* v) override {
        *v = desc.newFrnApi;
        return 0;
    }
    int getBootVdId(VdId** out) override;
    // With the value 0xFF the call still returns 0 but leaves *v alone, so a caller has to preset
    // *v to recognise that there is no boot drive.
    int getBootPdDevId(U16* v) override {
        if (desc.bootPdDevId != 0xFF) *v = desc.bootPdDevId;
        return 0;
    }
    int getDefaultStrpSz(U8* v) override {
        *v = desc.defaultStrip;
        return 0;
    }
    int getDefaultCachePolicy(U8* v) override {
        *v = 1;
        return 0;
    }
    int getDefaultRdPolicy(U8* v) override {
        *v = 2;
        return 0;
    }
    int getDefaultWrPolicy(U8* v) override {
        *v = 1;
        return 0;
    }
    int getDefaultWriteCacheBadBBU(U8* v) override {
        *v = 0;
        return 0;
    }
    int getDefaultDiskCachePolicy(U8* v) override {
        *v = 3;
        return 0;
    }
    int getSupportedRaidLevels(RaidLevelList** out) override;
    // Decides the span limits below. With the default descriptor, level 32 gets 2 to 8 spans and
    // level 5 gets exactly 1; level 35 lies outside the range and also gets 1.
    bool isMultiSpanRaidLevel(U8 level) override { return level >= 32 && level <= 34; }
    int getMinPdPerSpan(U8* v, U8 level) override;
    int getMaxPdPerSpan(U8* v, U8 level) override;
    int getMinSpanCount(U8* v, U8 level) override {
        *v = isMultiSpanRaidLevel(level) ? 2 : 1;
        return 0;
    }
    int getMaxSpanCount(U8* v, U8 level) override {
        *v = isMultiSpanRaidLevel(level) ? desc.maxSpans : 1;
        return 0;
    }
    AdapterDesc desc;
};

struct ArrayDesc {
    U16 ref;
    U64 size;                 // per drive
    std::vector<U16> drives;  // device ids; 0xFFFF: a missing member
};

// Tests fill this by position, so the field order matters: {0, 5, 1, 3, 600, 0, {0}} is target 0,
// RAID 5, one span of three drives, 600 blocks from block 0 on array 0. srl and state come last
// and may be left out.
struct VdDesc {
    U16 target;
    U8 prl;
    U8 spanDepth;
    U8 drivesPerSpan;
    // Data blocks of the whole logical drive, not the share of one drive. 300 blocks of RAID 5 on
    // four drives take 300 / 3 = 100 blocks of each.
    U64 size;
    // Counted on each member drive, unlike size.
    U64 start;
    std::vector<U16> arrays;  // one array reference per span
    U8 srl = 0;
    U8 state = 3;
};

struct SpareDesc {
    U16 devId;
    std::vector<U16> arrays;  // empty: global spare
    bool revertible = false;
    bool affinity = false;
};

struct Fixture {
    AdapterDesc adapter;
    std::vector<DriveDesc> drives;
    std::vector<ArrayDesc> arrays;
    std::vector<VdDesc> vds;
    std::vector<SpareDesc> spares;
    // getEnclCount() answers from this number and getEnclDevId() from the list below. Nothing ties
    // them together, so change both when a fixture needs more enclosures.
    int enclosures = 1;
    std::vector<U16> enclosureIds = {8};
};

// The data provider over a fixture. It owns its drive objects and makes
// them again on every initialize(), as the firmware provider does.
class FakeRmData : public RmData {
public:
    FakeRmData(Controller* controller, const Fixture& fixture);
    ~FakeRmData() override;

    // A copy held by value. The count and enclosure getters read it on each call, so an edit here
    // shows in them at once.
    Fixture fixture;
    int initializeCalls = 0;

    // Do not keep the returned pointer across initialize(), which replaces the drive objects.
    PhysicalDevice* drive(U16 devId);

    PhysicalDevice* getPd(EnclSlotId* address) override;
    PhysicalDevice* getPd(U16 deviceId) override { return drive(deviceId); }
    int getPdCount(U16* count) override;
    int getLockedForeignPDCount(U16*) override { return -1; }
    int getEKMLockedFrgPDCnt(U16*) override { return -1; }
    int getVd(VdId* id, VirtualDisk** out) override;
    // Returns 0 without writing the output, so the caller's pointer keeps the value it had before
    // the call.
    int getVd(VdId*, VirtualDisk**, bool) override { return 0; }
    // The count is cut to 8 bits: a fixture with 256 logical drives would report 0.
    int getVdCount(U8* count) override {
        *count = static_cast<U8>(fixture.vds.size());
        return 0;
    }
    int SpinUpPds(PdListList*, U32*, U32*) override { return -1; }
    int initialize() override;
    int clearConfiguration(bool) override { return -1; }
    int saveConfiguration(char*) override { return -1; }
    int restoreConfiguration(char*, int*) override { return -1; }
    int createAdapter(Adapter** out) override;
    // Same answer as getPdOnlyList().
    int getPdList(PdList** out) override { return getPdOnlyList(out); }
    int getPdOnlyList(PdList** out) override;
    int getUncfgPdList(PdList** out) override;
    int getEnclCount(int* count) override {
        *count = fixture.enclosures;
        return 0;
    }
    // Valid indexes run from 0 to the list size minus one. With the default list, index 0 yields 8
    // and index 1 returns -1 with *id unwritten.
    int getEnclDevId(int index, U16* id) override {
        if (index < 0 || static_cast<size_t>(index) >= fixture.enclosureIds.size()) return -1;
        *id = fixture.enclosureIds[index];
        return 0;
    }
    int getEnclConnId(U16, U8*) override { return -1; }
    int getRmCfg(RmCfg** out) override;
    // Reports success but leaves the fixture as it is, so the logical drive is still counted
    // afterwards.
    int deleteVd(VdId*, U8, U8) override { return 0; }
    int addVd(_VD_ADD*) override { return -1; }
    int CreateSvd(VirtualDisk*, PdListList*, _VD_ADD&) override { return -1; }
    int getEmptyVd(VirtualDisk**, U8, U8, U8, U8, U8) override { return -1; }
    // The comma operator counts the read first and then yields 2. Tests can use the counter to see
    // how often the model asks.
    int getFrnCfgCount() override { return ++frnCountReads, 2; }
    // Counts the read and returns 0 without setting the output pointer.
    int getFrnRmCfg(RmCfg**, U8, U8) override { return ++frnCfgReads, 0; }
    int importFrnCfg(U8) override { return 0; }
    int clearFrnCfg(U8) override { return 0; }
    int getOrphanPdList(PdList*) override { return -1; }
    // The provider permits every change here and in configAllowedOnDg(), so a refusal seen by a
    // test does not come from these two answers.
    int configAllowed(bool* allowed) override {
        *allowed = true;
        return 0;
    }
    int configAllowedOnDg(DiskGroup*, bool* allowed) override {
        *allowed = true;
        return 0;
    }
    int commitConfig(UnCfgdVdOnFreshPd&) override { return -1; }
    int commitConfig(UnCfgdVdOnFreeSpOnPd&) override { return -1; }
    int getSystemPdList(PdList** out) override;
    int takeSnapshot(int, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS*, U32) override { return -1; }
    int getSnapshotInfo(U8, _CV_LD_SNAPSHOT_ALL_INFO**) override { return -1; }
    int getViewInfo(U8, _CV_LD_VIEW_INFO*) override { return -1; }
    int getViewList(_CV_LD_VIEW_LIST**) override { return -1; }
    int getPinnedTargetIdsList(_CV_LD_TARGETID_LIST**) override { return -1; }
    bool isTargetIdValid(U8, bool) override { return false; }
    int sortVdList(VdList*) override { return -1; }
    // Ignores the configuration data passed in and hands out whatever getRmCfg() gives.
    int setMirrorCfg(_CV_CONFIG_DATA*, RmCfg** out) override { return getRmCfg(out); }
    int getPdListInLd(PdList*, U8) override { return -1; }
    int getQuicktierVdCount(U8*) override { return -1; }
    int getQuicktierState(U8*) override { return -1; }
    int getSscdTargetIdsList(_CV_LD_TARGETID_LIST**, U8) override { return -1; }
    int setSscdTargetIdsList(U8, bool) override { return -1; }
    int getSSDCachingStatus(U8, bool*) override { return -1; }
    bool isAnyVDhasOS() override { return false; }

    int frnCountReads = 0;
    int frnCfgReads = 0;

private:
    void makeDrives();
    void dropDrives();
    bool inSomeArray(U16 devId) const;
    // Plain pointers that nothing deletes automatically; a path that empties the vector without
    // deleting its drives would show up in FakePdData::live.
    std::vector<PhysicalDevice*> drives_;
};

// Builds the configuration graph of a fixture through the element factory,
// linking drives from the given provider.
RmCfg* buildConfig(const Fixture& fixture, FakeRmData* provider, Controller* controller);

// Registers a fixture for a controller: the fixtures' provider creator
// (registered with the RmDataFactory at start-up) makes a FakeRmData
// for it. Controllers without a fixture get no provider.
void setFixture(Controller* controller, const Fixture& fixture);
void clearFixtures();
int providerCreations();

#endif
