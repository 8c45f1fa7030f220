/*
 * Declares the interface through which a RaidManager reaches the RAID data of one controller.
 * SnapShotRaidManager uses it in two ways: it loads the adapter, drive lists and configuration
 * through it and keeps them, and it hands other requests straight on. A refresh calls initialize()
 * before it loads anything, since that call ends the life of the drives made so far.
 */
#ifndef RMDATA_H
#define RMDATA_H

#include "RaidLists.h"
#include "RaidTypes.h"

class Controller;
class ControllerId;
class Adapter;
class RmCfg;
class VdId;
class UnCfgdVdOnFreshPd;
class UnCfgdVdOnFreeSpOnPd;
struct _VD_ADD;
struct _CV_CONFIG_DATA;
struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS;
struct _CV_LD_SNAPSHOT_ALL_INFO;
struct _CV_LD_VIEW_INFO;
struct _CV_LD_VIEW_LIST;
struct _CV_LD_TARGETID_LIST;

// Abstract per-controller RAID-management data provider, owned by the
// controller's RaidManager. The firmware data interface implements it.
// The provider owns every PhysicalDevice it makes; they live until its next
// initialize() or its destruction. Results are int status (0, -1 local
// failure, else the firmware status) unless a result type says otherwise.
class RmData {
public:
    explicit RmData(Controller* controller);

    virtual PhysicalDevice* getPd(EnclSlotId* address) = 0;
    virtual PhysicalDevice* getPd(U16 deviceId) = 0;
    virtual int getPdCount(U16* count) = 0;
    virtual int getLockedForeignPDCount(U16* count) = 0;
    virtual int getEKMLockedFrgPDCnt(U16* count) = 0;
    // Makes an element that the caller has to delete; SnapShotRaidManager keeps it until its next
    // refresh.
    virtual int getVd(VdId* id, VirtualDisk** out) = 0;
    // Here the pointer goes in as well as out: the manager passes an element it already holds and
    // hands on whatever pointer is there afterwards.
    virtual int getVd(VdId* id, VirtualDisk** vd, bool update) = 0;
    virtual int getVdCount(U8* count) = 0;
    virtual int SpinUpPds(PdListList* spans, U32* spunUp, U32* total) = 0;
    virtual int initialize() = 0;
    virtual int clearConfiguration(bool force) = 0;
    virtual int saveConfiguration(char* fileName) = 0;
    // As RaidManager::restoreConfiguration.
    virtual int restoreConfiguration(char* fileName, int* propertiesStatus) = 0;
    // The adapter passes to the caller, who deletes it, unlike the drives.
    virtual int createAdapter(Adapter** out) = 0;
    virtual int getPdList(PdList** out) = 0;
    // The list object passes to the caller, as with the unconfigured and system lists, while the
    // drives in it stay the provider's.
    virtual int getPdOnlyList(PdList** out) = 0;
    virtual int getUncfgPdList(PdList** out) = 0;
    virtual int getEnclCount(int* count) = 0;
    virtual int getEnclDevId(int index, U16* deviceId) = 0;
    virtual int getEnclConnId(U16 enclDeviceId, U8* connectorId) = 0;
    // The configuration passes to the caller, who deletes it before the provider and its drives
    // go.
    virtual int getRmCfg(RmCfg** out) = 0;
    virtual int deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag) = 0;
    virtual int addVd(_VD_ADD* request) = 0;
    virtual int CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& request) = 0;
    virtual int getEmptyVd(VirtualDisk** out, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                           U8 encryptionType) = 0;
    virtual int getFrnCfgCount() = 0;
    virtual int getFrnRmCfg(RmCfg** out, U8 index, U8 mode) = 0;
    virtual int importFrnCfg(U8 index) = 0;
    virtual int clearFrnCfg(U8 index) = 0;
    virtual int getOrphanPdList(PdList* list) = 0;
    // Has no flag for non-PI drives, unlike the manager's method of the same name; the manager
    // works that out from its list of unconfigured drives.
    virtual int configAllowed(bool* allowed) = 0;
    virtual int configAllowedOnDg(DiskGroup* dg, bool* allowed) = 0;
    virtual int commitConfig(UnCfgdVdOnFreshPd& request) = 0;
    virtual int commitConfig(UnCfgdVdOnFreeSpOnPd& request) = 0;
    virtual int getSystemPdList(PdList** out) = 0;
    virtual int takeSnapshot(int mbox, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS* params, U32 length) = 0;
    virtual int getSnapshotInfo(U8 targetId, _CV_LD_SNAPSHOT_ALL_INFO** out) = 0;
    virtual int getViewInfo(U8 targetId, _CV_LD_VIEW_INFO* info) = 0;
    virtual int getViewList(_CV_LD_VIEW_LIST** out) = 0;
    virtual int getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out) = 0;
    // Virtual because the manager deletes the provider through a pointer to this class.
    virtual ~RmData();
    virtual bool isTargetIdValid(U8 targetId, bool update) = 0;
    virtual int sortVdList(VdList* list) = 0;
    // Builds a new configuration from the given data and stores it through
    // the second argument; the object it replaces is not touched.
    virtual int setMirrorCfg(_CV_CONFIG_DATA* data, RmCfg** out) = 0;
    virtual int getPdListInLd(PdList* list, U8 targetId) = 0;
    virtual int getQuicktierVdCount(U8* count) = 0;
    virtual int getQuicktierState(U8* state) = 0;
    virtual int getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out, U8 targetId) = 0;
    virtual int setSscdTargetIdsList(U8 targetId, bool enable) = 0;
    virtual int getSSDCachingStatus(U8 targetId, bool* enabled) = 0;
    virtual bool isAnyVDhasOS() = 0;

    Controller* getController() { return controllerPtr_; }

protected:
    Controller* controllerPtr_;
    ControllerId* controllerIdPtr_;

private:
    // A copy would be a second owner of the same drives.
    RmData(const RmData&) = delete;
    RmData& operator=(const RmData&) = delete;
};

#endif
