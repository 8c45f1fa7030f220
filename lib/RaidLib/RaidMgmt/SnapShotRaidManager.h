#ifndef SNAPSHOTRAIDMANAGER_H
#define SNAPSHOTRAIDMANAGER_H

#include "DisksetLogic.h"
#include "RaidManager.h"

#include <unordered_map>

// The RaidManager: keeps a snapshot of one controller's configuration (the
// adapter, the drive lists and the live configuration), taken by
// initialize(), answers from it where it can and passes the rest to the
// data provider. It implements the rules for drives, hot spares and new
// logical drives.
class SnapShotRaidManager : public RaidManager {
public:
    SnapShotRaidManager(RmData* rmData, Controller* controller);
    virtual ~SnapShotRaidManager();

    virtual PhysicalDevice* getPd(EnclSlotId* address);
    virtual PhysicalDevice* getPd(U16 deviceId);
    virtual int getLoneEnclId(U16* enclId);
    virtual int initialize();
    virtual int getRmCfg(RmCfg** out);
    virtual int getAdapter(Adapter** out);
    virtual int getDgList(DgList** out);
    virtual int getVd(VdId* id, VirtualDisk** out);
    virtual int deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag);
    virtual int getVdCount(U8* count);
    virtual int getVdList(VdList** out);
    virtual int getArrayList(ReArrayList** out);
    virtual int getGhsList(SpareList** out);
    virtual int getPdList(PdList** out);
    virtual int getUncfgPdList(PdList** out);
    virtual int getSystemPdList(PdList** out);
    virtual int getSortedConfigurablePdList(PdList** out, bool sataOnly);
    virtual int getPdCount(U16* count);
    virtual int isValidCpyBackPair(PhysicalDevice* pd1, PhysicalDevice* pd2, bool* valid);
    virtual int SpinUpPds(PdListList* spans, U32* spunUp, U32* total);
    virtual int getEnclCount(int* count);
    virtual int getEnclDevId(int index, U16* deviceId);
    virtual int getEnclConnId(U16 enclDeviceId, U8* connectorId);
    virtual int clearConfiguration(bool force);
    virtual int saveConfiguration(char* fileName);
    virtual int restoreConfiguration(char* fileName, int* propertiesStatus);
    virtual int addVd(_VD_ADD* request);
    virtual int CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& request);
    virtual int getEmptyVd(VirtualDisk** out, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                           U8 encryptionType);
    virtual int getFrnCfgCount();
    virtual int getFrnRmCfg(RmCfg** out, U8 index, U8 mode);
    virtual int importFrnCfg(U8 index);
    virtual int clearFrnCfg(U8 index);
    virtual int getOrphanPdList(PdList* list);
    virtual int configAllowed(bool* allowed, bool* nonPiDriveSeen);
    virtual int configAllowedOnDg(DiskGroup* dg, bool* allowed);
    virtual int commitConfig(UnCfgdVdOnFreshPd& request);
    virtual int commitConfig(UnCfgdVdOnFreeSpOnPd& request);
    virtual int isPdConfigurableAsGlobalHS(PhysicalDevice* pd, bool* ok);
    virtual int isPdConfigurableAsDedHSforArray(PhysicalDevice* pd, Array* array, bool* ok);
    virtual int isGlobalHSPusableForArray(Spare* spare, Array* array, bool* ok);
    virtual bool IsValidPDPair(PhysicalDevice* pd1, PhysicalDevice* pd2);
    virtual bool isPDCompatibleWithPDlist(PhysicalDevice* pd, PdList* list);
    virtual int getLockedForeignPDCount(U16* count);
    virtual int getEKMLockedFrgPDCnt(U16* count);
    virtual int getDgFromPds(PdListList* spans, DiskGroup** out);
    virtual U8 getFWerror();
    virtual int takeSnapshot(int mbox, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS* params, U32 length);
    virtual int getSnapshotInfo(U8 targetId, _CV_LD_SNAPSHOT_ALL_INFO** out);
    virtual int getViewInfo(U8 targetId, _CV_LD_VIEW_INFO* info);
    virtual int getViewList(_CV_LD_VIEW_LIST** out);
    virtual int getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out);
    virtual bool isTargetIdValid(U8 targetId, bool update);
    virtual int sortVdList(VdList* list);
    virtual int setMirrorCfg(_CV_CONFIG_DATA* data);
    virtual int buildMirrorCfg(_CV_CONFIG_DATA* data, RmCfg** out);
    virtual int getPdListInLd(PdList* list, U8 targetId);
    virtual int getQuicktierVdCount(U8* count);
    virtual int getQuicktierState(U8* state);
    virtual int getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out, U8 targetId);
    virtual int setSscdTargetIdsList(U8 targetId, bool enable);
    virtual int getSSDCachingStatus(U8 targetId, bool* enabled);
    virtual bool isAnyVDhasOS();

    // Drive-kind table index of a drive: 0 SAS disk, 1 SATA disk,
    // 2 SAS solid-state, 3 SATA solid-state.
    int GetTTableIndex(PhysicalDevice* pd);

private:
    PhysicalDevice* searchPd(EnclSlotId* address);
    VirtualDisk* searchVd(VdId* id);
    int verfyDgAndPdsForCfgCreation(PdListList* spans, DiskGroup* dg);
    int compArraysForMatchingFreeSlots(Array* array1, Array* array2);
    void dropSnapshot();
    // A drive list: the snapshot's own (-1 when it has none) while there is
    // a snapshot, else a new one from the provider, kept in looseLists_.
    int pdListOf(PdList* held, int (*fetch)(RmData*, PdList**), PdList** out);
    // -1 for "all foreign configurations" (index 255) on an adapter without
    // the newer foreign-configuration interface.
    int checkFrnCfgIndex(U8 index);
    // Whether the controller holds as many logical drives as it allows.
    int vdLimitReached(bool* reached);

    Adapter* adpPtr_;
    PdList* pdListPtr_;
    RmCfg* rmCfgPtr_;
    PdList* pdUncfgListPtr_;
    PdList* pdSystemListPtr_;
    int foreignCfgCount_;
    // Lists handed out by getPdList/getUncfgPdList/getSystemPdList while
    // there was no snapshot; the manager owns them until the next refresh.
    ArrayList<PdList*>* looseLists_;
    // Logical-drive elements made by the provider for getVd while they were
    // not in the snapshot; owned until the next refresh.
    ArrayList<VirtualDisk*>* looseVds_;
    // Configurations replaced by setMirrorCfg or built by buildMirrorCfg;
    // their elements stay valid
    // until the next refresh.
    ArrayList<RmCfg*>* retiredCfgs_;
    DisksetLogic ownLogic_;
    // The logical drives of rmCfgPtr_ by target id (the first listed wins),
    // made on the first lookup and made again when the configuration or the
    // length of its list is another than the one indexed.
    std::unordered_map<U16, VirtualDisk*> vdByTargetId_;
    const RmCfg* indexedCfg_;
    unsigned int indexedVdCount_;
};

#endif
