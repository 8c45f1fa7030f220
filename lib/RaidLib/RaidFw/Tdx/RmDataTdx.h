// RAID-management data of one controller over the firmware: turns the
// controller's drive, logical-drive and enclosure lists and its configuration
// into model objects, and owns every drive object it hands out (one object
// per device id until the next initialize(), found by its device id in
// constant time).
#ifndef RMDATATDX_H
#define RMDATATDX_H

#include <cstdint>
#include <unordered_map>

#include "RmData.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_LD_LIST.h"

class ArrayIdTdx;
class DiskGroupId;
class PdIdTdx;
class RaidElement;
class RaidElementData;
class TdxData;
class UnConfiguredVd;
class VdIdTdx;
struct _CV_ARRAY;
struct _CV_LD_CONFIG;
struct _CV_SPAN;
struct _CV_SPARE;

class RmDataTdx : public RmData {
public:
    static RmData* create(Controller* controller);

    explicit RmDataTdx(Controller* controller);
    ~RmDataTdx() override;

    PhysicalDevice* getPd(EnclSlotId* address) override;
    PhysicalDevice* getPd(U16 deviceId) override;
    int getPdCount(U16* count) override;
    int getLockedForeignPDCount(U16* count) override;
    int getEKMLockedFrgPDCnt(U16* count) override;
    int getVd(VdId* id, VirtualDisk** out) override;
    int getVd(VdId* id, VirtualDisk** vd, bool update) override;
    int getVdCount(U8* count) override;
    int SpinUpPds(PdListList* spans, U32* spunUp, U32* total) override;
    int initialize() override;
    int clearConfiguration(bool force) override;
    int saveConfiguration(char* fileName) override;
    int restoreConfiguration(char* fileName, int* propertiesStatus) override;
    int createAdapter(Adapter** out) override;
    int getPdList(PdList** out) override;
    int getPdOnlyList(PdList** out) override;
    int getUncfgPdList(PdList** out) override;
    int getEnclCount(int* count) override;
    int getEnclDevId(int index, U16* deviceId) override;
    int getEnclConnId(U16 enclDeviceId, U8* connectorId) override;
    int getRmCfg(RmCfg** out) override;
    int deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag) override;
    int addVd(_VD_ADD* request) override;
    int CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& request) override;
    int getEmptyVd(VirtualDisk** out, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                   U8 encryptionType) override;
    int getFrnCfgCount() override;
    int getFrnRmCfg(RmCfg** out, U8 index, U8 mode) override;
    int importFrnCfg(U8 index) override;
    int clearFrnCfg(U8 index) override;
    int getOrphanPdList(PdList* list) override;
    int configAllowed(bool* allowed) override;
    int configAllowedOnDg(DiskGroup* dg, bool* allowed) override;
    int commitConfig(UnCfgdVdOnFreshPd& request) override;
    int commitConfig(UnCfgdVdOnFreeSpOnPd& request) override;
    int getSystemPdList(PdList** out) override;
    int takeSnapshot(int mbox, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS* params, U32 length) override;
    int getSnapshotInfo(U8 targetId, _CV_LD_SNAPSHOT_ALL_INFO** out) override;
    int getViewInfo(U8 targetId, _CV_LD_VIEW_INFO* info) override;
    int getViewList(_CV_LD_VIEW_LIST** out) override;
    int getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out) override;
    bool isTargetIdValid(U8 targetId, bool update) override;
    int sortVdList(VdList* list) override;
    int setMirrorCfg(_CV_CONFIG_DATA* data, RmCfg** out) override;
    int getPdListInLd(PdList* list, U8 targetId) override;
    int getQuicktierVdCount(U8* count) override;
    int getQuicktierState(U8* state) override;
    int getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out, U8 targetId) override;
    int setSscdTargetIdsList(U8 targetId, bool enable) override;
    int getSSDCachingStatus(U8 targetId, bool* enabled) override;
    bool isAnyVDhasOS() override;

    PhysicalDevice* searchPd(EnclSlotId* address);
    PhysicalDevice* searchPd(U16 deviceId);
    PhysicalDevice* createPd(PdIdTdx* id);
    int createVd(VdIdTdx* id, VirtualDisk** out, _CV_LD_CONFIG* record);
    Array* createArray(ArrayIdTdx* id, _CV_ARRAY* record);
    DiskGroup* createDiskGroup(DiskGroupId* id);
    Spare* createSpare(_CV_SPARE* record);
    Span* createSpan(_CV_SPAN* record);
    int createRmCfg(_CV_CONFIG_DATA* cfg, RmCfg** out, bool isForeign);
    int assignPdToArray(_CV_CONFIG_DATA* cfg, U16 arrayRef, Array* array, bool isForeign);
    static Array* searchArrayList(ReArrayList* list, U16 arrayRef);
    static int vdSortFunc(VirtualDisk** a, VirtualDisk** b);

private:
    // Wraps a data object in its facade; deletes the data when no facade
    // could be made.
    RaidElement* wrap(U8 type, RaidElementData* data);
    int buildPdList(PdList** out, bool disksOnly);
    int loadEnclList();
    void destroyPdList();
    // Makes the list the provider's own drive list (replacing none) and
    // indexes its drives by the device id each was made for.
    void adoptPdList(PdList* list);
    // Appends a drive the provider made to its list and index: 0, or -1
    // when the list is full.
    int keepPd(PhysicalDevice* pd);
    void indexPd(PhysicalDevice* pd);
    int createRmCfgInto(_CV_CONFIG_DATA* cfg, RmCfg* model, bool isForeign);

    TdxData* tdxDataPtr_;
    PdList* pdListPtr_;
    // The drives of pdListPtr_ by device id; the first listed wins.
    std::unordered_map<U16, PhysicalDevice*> pdByDeviceId_;
    _CV_ENCL_LIST* enclListPtr_;

    // Configuration writes of new logical drives (RmDataTdxConfigWrite.cpp).
public:
    // The write buffer for a request; the caller releases it with
    // delete[] as bytes. -1, or a getter's or read's status, on failure
    // (then `out` holds whatever buffer was already allocated, or null).
    int fillWrCfgStructForFreshPds(UnCfgdVdOnFreshPd& request, _CV_CONFIG_DATA** out);
    int fillWrCfgStructForFreeSpOnPds(UnCfgdVdOnFreeSpOnPd& request, _CV_CONFIG_DATA** out);
    // The cache-policy byte of the request's read, write, I/O and
    // bad-battery policies on this controller.
    int getCachePolicy(UnConfiguredVd& request, U8* out);
    // The lowest target id below the controller's maximum that is neither
    // used nor pinned.
    int getAvailableTargetId(U8* out);
    int isTargetIdAlreadyUsed(U8 targetId, bool update);
    int isTargetIdPinned(U8 targetId);

private:
    // The new logical drive's target id (handed to the request as its id),
    // cache-policy byte, disk-cache policy, name and optimal state.
    int fillNewLdHead(UnConfiguredVd& request, _CV_LD_CONFIG* ld);
    template <class Request>
    int commitRequest(Request& request, bool exposeAfter, int (RmDataTdx::*fill)(Request&, _CV_CONFIG_DATA**));
};

#endif
