#ifndef RAIDMANAGER_H
#define RAIDMANAGER_H

#include "RaidLists.h"
#include "RaidTypes.h"

class Controller;
class Adapter;
class RmCfg;
class RmData;
class VdId;
class DisksetLogic;
class UnCfgdVdOnFreshPd;
class UnCfgdVdOnFreeSpOnPd;
struct _VD_ADD;
struct _CV_CONFIG_DATA;
struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS;
struct _CV_LD_SNAPSHOT_ALL_INFO;
struct _CV_LD_VIEW_INFO;
struct _CV_LD_VIEW_LIST;
struct _CV_LD_TARGETID_LIST;

// Per-controller access point to the RAID model: adapter, drives, logical
// drives, arrays, disk groups and spares, and the rules for new logical
// drives and hot spares. One manager per controller (at most 32), made by
// getInstance and deleted by freeRmList. Results are int status (0, -1
// local failure, else a firmware status) unless a result type says
// otherwise; out-parameters are written only on success.
class RaidManager {
public:
    static const unsigned int MAX_MANAGERS = 32;

    // The controller's manager, made on first use; null when no data
    // provider can be made for the controller or the registry is full.
    static RaidManager* getInstance(Controller* controller);
    // Deletes every registered manager.
    static void freeRmList();
    // freeRmList, empties the element factory and the process-wide mixing
    // table; the next getInstance prepares the registry and the RAID library
    // again (tests). The data-provider creators registered at start-up stay.
    static void resetForTest();
    // Number of registered managers.
    static unsigned int getManagerCount() { return noOfRms_; }

    RaidManager(RmData* rmData, Controller* controller);
    Controller* getController() { return controllerPtr_; }

    virtual PhysicalDevice* getPd(EnclSlotId* address) = 0;
    virtual PhysicalDevice* getPd(U16 deviceId) = 0;
    virtual int getLoneEnclId(U16* enclId) = 0;
    virtual int initialize() = 0;
    virtual int getRmCfg(RmCfg** out) = 0;
    virtual int getAdapter(Adapter** out) = 0;
    virtual int getDgList(DgList** out) = 0;
    virtual int getVd(VdId* id, VirtualDisk** out) = 0;
    virtual int deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag) = 0;
    virtual int getVdCount(U8* count) = 0;
    virtual int getVdList(VdList** out) = 0;
    virtual int getArrayList(ReArrayList** out) = 0;
    virtual int getGhsList(SpareList** out) = 0;
    virtual int getPdList(PdList** out) = 0;
    virtual int getUncfgPdList(PdList** out) = 0;
    virtual int getSystemPdList(PdList** out) = 0;
    virtual int getSortedConfigurablePdList(PdList** out, bool sataOnly) = 0;
    virtual int getPdCount(U16* count) = 0;
    virtual int isValidCpyBackPair(PhysicalDevice* pd1, PhysicalDevice* pd2, bool* valid) = 0;
    virtual int SpinUpPds(PdListList* spans, U32* spunUp, U32* total) = 0;
    virtual int getEnclCount(int* count) = 0;
    virtual int getEnclDevId(int index, U16* deviceId) = 0;
    virtual int getEnclConnId(U16 enclDeviceId, U8* connectorId) = 0;
    virtual int clearConfiguration(bool force) = 0;
    // Results of the two besides 0, -1 and a firmware status: which part
    // of the named file or of the configuration it holds failed.
    enum SavedConfigFailure {
        kCfgFileNotWritten = -10,    // the file could not be written
        kCfgFileNotFound = -11,      // nothing is at the name
        kCfgFileNotRegular = -12,    // a directory, link, device, ...
        kCfgFileNotOpened = -13,     // it cannot be opened for another reason
        kCfgFileNotSaved = -14,      // it holds no saved configuration
        kCfgConflict = -15,          // a saved drive is not on the controller
        kCfgFileChanged = -16,       // the file changed while it was read
        kCfgPropertiesNotSet = -17,  // restored, but not the controller properties
    };
    virtual int saveConfiguration(char* fileName) = 0;
    // 0 when the saved configuration and controller properties are back;
    // -2 when the configuration is back but the operating system was not
    // told; kCfgPropertiesNotSet, with the write's status in
    // *propertiesStatus, when the configuration is back but its
    // controller properties could not be written; else the failure before
    // the configuration was added (nothing changed).
    virtual int restoreConfiguration(char* fileName, int* propertiesStatus) = 0;
    virtual int addVd(_VD_ADD* request) = 0;
    virtual int CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& request) = 0;
    virtual int getEmptyVd(VirtualDisk** out, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                           U8 encryptionType) = 0;
    virtual int getFrnCfgCount() = 0;
    virtual int getFrnRmCfg(RmCfg** out, U8 index, U8 mode) = 0;
    virtual int importFrnCfg(U8 index) = 0;
    virtual int clearFrnCfg(U8 index) = 0;
    virtual int getOrphanPdList(PdList* list) = 0;
    virtual int configAllowed(bool* allowed, bool* nonPiDriveSeen) = 0;
    virtual int configAllowedOnDg(DiskGroup* dg, bool* allowed) = 0;
    virtual int commitConfig(UnCfgdVdOnFreshPd& request) = 0;
    virtual int commitConfig(UnCfgdVdOnFreeSpOnPd& request) = 0;
    virtual int isPdConfigurableAsGlobalHS(PhysicalDevice* pd, bool* ok) = 0;
    virtual int isPdConfigurableAsDedHSforArray(PhysicalDevice* pd, Array* array, bool* ok) = 0;
    virtual int isGlobalHSPusableForArray(Spare* spare, Array* array, bool* ok) = 0;
    virtual bool IsValidPDPair(PhysicalDevice* pd1, PhysicalDevice* pd2) = 0;
    virtual bool isPDCompatibleWithPDlist(PhysicalDevice* pd, PdList* list) = 0;
    virtual int getLockedForeignPDCount(U16* count) = 0;
    virtual int getEKMLockedFrgPDCnt(U16* count) = 0;
    virtual int getDgFromPds(PdListList* spans, DiskGroup** out) = 0;
    virtual U8 getFWerror() = 0;
    virtual int takeSnapshot(int mbox, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS* params, U32 length) = 0;
    virtual int getSnapshotInfo(U8 targetId, _CV_LD_SNAPSHOT_ALL_INFO** out) = 0;
    virtual int getViewInfo(U8 targetId, _CV_LD_VIEW_INFO* info) = 0;
    virtual int getViewList(_CV_LD_VIEW_LIST** out) = 0;
    virtual int getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out) = 0;
    virtual bool isTargetIdValid(U8 targetId, bool update) = 0;
    virtual int sortVdList(VdList* list) = 0;
    virtual int setMirrorCfg(_CV_CONFIG_DATA* data) = 0;
    // A configuration built from a mirror's data without replacing the
    // live one; the manager owns it until the next refresh.
    virtual int buildMirrorCfg(_CV_CONFIG_DATA* data, RmCfg** out) = 0;
    virtual int getPdListInLd(PdList* list, U8 targetId) = 0;
    virtual ~RaidManager();
    virtual int getQuicktierVdCount(U8* count) = 0;
    virtual int getQuicktierState(U8* state) = 0;
    virtual int getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out, U8 targetId) = 0;
    virtual int setSscdTargetIdsList(U8 targetId, bool enable) = 0;
    virtual int getSSDCachingStatus(U8 targetId, bool* enabled) = 0;
    virtual bool isAnyVDhasOS() = 0;

    // Short name of getQuicktierVdCount used by the SSD-cache commands.
    int getQTVdCount(U8* count) { return getQuicktierVdCount(count); }

    // The drive-kind mixing table of this controller (built by initialize;
    // the process-wide table until then).
    virtual DisksetLogic* getDisksetLogic();

protected:
    Controller* controllerPtr_;
    RmData* rmDataPtr_;
    DisksetLogic* diskGroupLogic;

private:
    RaidManager(const RaidManager&) = delete;
    RaidManager& operator=(const RaidManager&) = delete;

    static RaidManager* rmList_[MAX_MANAGERS];
    static unsigned int noOfRms_;
    static bool initialized_;
};

#endif
