#ifndef VIRTUALDISK_H
#define VIRTUALDISK_H

#include "RaidElement.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "VdData.h"

// The RAID-model element of one logical drive. Besides forwarding to its
// VdData it answers from the configuration graph whether it is foreign and
// which hot spares are dedicated to it.
class VirtualDisk : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    VirtualDisk(VdData* data, Controller* controller);
    virtual string toString();
    virtual ~VirtualDisk();

    // True when one of the logical drive's arrays (that is not missing) is
    // foreign; -1 for a broken graph.
    int isVdForeign(bool* out);
    // The hot spares dedicated to the logical drive's arrays, each once;
    // null when there are none. The list belongs to the logical drive.
    int getDedHspList(SpareList** out);

    // Forwarding operations (see VdData.h).
    int getName(char** a0);
    int getDefaultCachePolicy(U8* a0);
    int getAccessPolicy(U8* a0);
    int getDiskCachePolicy(U8* a0);
    int getCurrentCachePolicy(U8* a0);
    int getPrl(U8* a0);
    int getRlq(U8* a0);
    int getSrl(U8* a0);
    int getStripeSize(U8* a0);
    int getNumDrivesPerSpan(U8* a0);
    int getSpanDepth(U8* a0);
    int getState(U8* a0);
    int getConsistentState(U8* a0);
    int setConsistentState(U32 a0);
    int getNoBgi(U8* a0);
    int getProgress(_VD_PROGRESS* a0);
    int getVdAllowedOperations(_CV_LD_ALLOWED_OPS* a0);
    int getSize(U64* a0);
    int getSize(U64& a0, U64& a1);
    int getSpanList(ArrayList<Span*>** a0);
    int getStartBlock(U64* a0);
    int getNumOfBlocks(U64* a0, U8 a1);
    int getEncryptionType(U8* a0);
    int getBadBlockStatus(U8* a0);
    int getSscdTargetIdsList(_CV_LD_TARGETID_LIST** a0);
    int clearVdBadBlock();
    int setName(const char* a0);
    int setdefaultCachePolicy(U8 a0);
    int setAccessPolicy(U8 a0);
    int setRemoveBlockedAccess(U8 a0);
    int setDiskCachePolicy(U8 a0);
    int setCurrentCachePolicy(U8 a0);
    int setNoBgi(U8 a0);
    int beginUpdate();
    int endUpdate();
    int startCc();
    int abortCc();
    int startFastInit();
    int startFullInit();
    int abortInit();
    int startRecons(U8 a0, U8 a1, ArrayList<PhysicalDevice*>* a2, U8 a3);
    int assignSpan(Span* a0);
    int isVdValidToStartInit(bool* a0);
    int isVdValidToFullFGInit(bool* a0);
    int isVdValidToStopInit(bool* a0);
    int isVdValidToStartCC(bool* a0);
    int isVdValidToStopCC(bool* a0);
    int isVdValidToStartRecon(bool* a0);
    int isVdValidToDelete(bool* a0);
    int isVdValidToMakeSecure(bool* a0);
    int getArrayIdList(ArrayList<ArrayId*>** a0);
    int markVdForeign();
    int LdMakeSecure();
    int DisableSnapShot();
    int SnapshotRepMapInfo(int* a0, int* a1);
    int isLDSnapshotRepository();
    int CreatePIT(const char* a0);
    int CreateView(const char* a0, const char* a1, int a2, int a3, _CV_TIME_STAMP a4);
    int setAutoSnapshot(U8 a0);
    int getAutoSnapshot(U8* a0);
    int setAutoDeleteSnapshot(U8 a0);
    int getAutoDeleteSnapshot(U8* a0);
    int disableSnapshot(U32 a0);
    int isRepositoryVD();
    int isSnapshotEnabled();
    int enableSnapshot(U64 a0, U8 a1, bool a2);
    int pitRollback(_CV_TIME_STAMP a0);
    int pitDelete(bool a0, _CV_TIME_STAMP a1);
    int viewDelete(_CV_TIME_STAMP a0);
    int viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS a0);
    int getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST** a0);
    int getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE** a0);
    int collectGarbage();
    bool isEnableSnapshotAllowed();
    bool isDisableSnapshotAllowed();
    bool isRollbackPITAllowed();
    bool isVdSSCD();
    bool isJoinMirrorSet();
    bool isBreakMirrorSet();
    int VdBreakMirror();
    int VdViewMirror(_CV_CONFIG_DATA** a0);
    int VdJoinMirror(U8 a0);
    int getSscVdSize(U64* a0);
    int canBeAsstdToSSC(bool* a0);
    int isDisassociatedSSC(bool* a0);
    int getPowerPolicy(U8* a0);
    int setPowerPolicy(U8 a0);
    int getCurrentPowerSavingsPolicy(U8* a0);
    bool isStartSecureEraseAllowed();
    int startSecureErase(U8 a0, U8 a1, U8 a2, U8 a3);
    bool isStopSecureEraseAllowed();
    int stopSecureErase();
    int disablePI();
    bool isDisablePIAllowed();
    int suspendCCBGI();
    int resumeCCBGI();
    int suspendReconstruction();
    int resumeReconstruction();
    int getDsblPIInfo(U8* a0);
    int setDsblPIInfo(U8 a0);
    int getCurrentAccessPolicy(U8* a0);
    int getAccessPolicyStatus(U8* a0);
    bool isOSVD();
    int getBlockSizeOfVd(U16* a0);
    int isVdEmulated(U16* a0);

private:
    VdData* vdDataPtr_;
    SpareList* dedHspListPtr_;
};

#endif
