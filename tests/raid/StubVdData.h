#ifndef STUBVDDATA_H
#define STUBVDDATA_H

// Test double: every operation fails (-1, false or 0) until a test
// double derived from it answers.

#include "VdData.h"
#if __has_include("_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h")
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#else
// The 72-byte view-parameter record, for overriding the operation that
// takes it by value.
struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS {
    unsigned char raw[72];
};
#endif

class StubVdData : public VdData {
public:
    StubVdData() : VdData(nullptr, nullptr) {}
    string toString() override { return string(""); }
    int getName(char**) override { return -1; }
    int getDefaultCachePolicy(U8*) override { return -1; }
    int getAccessPolicy(U8*) override { return -1; }
    int getDiskCachePolicy(U8*) override { return -1; }
    int getCurrentCachePolicy(U8*) override { return -1; }
    int getPrl(U8*) override { return -1; }
    int getRlq(U8*) override { return -1; }
    int getSrl(U8*) override { return -1; }
    int getStripeSize(U8*) override { return -1; }
    int getNumDrivesPerSpan(U8*) override { return -1; }
    int getSpanDepth(U8*) override { return -1; }
    int getState(U8*) override { return -1; }
    int getConsistentState(U8*) override { return -1; }
    int setConsistentState(U32) override { return -1; }
    int getNoBgi(U8*) override { return -1; }
    int getProgress(_VD_PROGRESS*) override { return -1; }
    int getVdAllowedOperations(_CV_LD_ALLOWED_OPS*) override { return -1; }
    int getSize(U64*) override { return -1; }
    int getSize(U64&, U64&) override { return -1; }
    int getSpanList(ArrayList<Span*>**) override { return -1; }
    int getStartBlock(U64*) override { return -1; }
    int getNumOfBlocks(U64*, U8) override { return -1; }
    int getEncryptionType(U8*) override { return -1; }
    int getBadBlockStatus(U8*) override { return -1; }
    int getSscdTargetIdsList(_CV_LD_TARGETID_LIST**) override { return -1; }
    int clearVdBadBlock() override { return -1; }
    int setName(const char*) override { return -1; }
    int setdefaultCachePolicy(U8) override { return -1; }
    int setAccessPolicy(U8) override { return -1; }
    int setRemoveBlockedAccess(U8) override { return -1; }
    int setDiskCachePolicy(U8) override { return -1; }
    int setCurrentCachePolicy(U8) override { return -1; }
    int setNoBgi(U8) override { return -1; }
    int beginUpdate() override { return -1; }
    int endUpdate() override { return -1; }
    int startCc() override { return -1; }
    int abortCc() override { return -1; }
    int startFastInit() override { return -1; }
    int startFullInit() override { return -1; }
    int abortInit() override { return -1; }
    int startRecons(U8, U8, ArrayList<PhysicalDevice*>*, U8) override { return -1; }
    int assignSpan(Span*) override { return -1; }
    int isVdValidToStartInit(bool*) override { return -1; }
    int isVdValidToFullFGInit(bool*) override { return -1; }
    int isVdValidToStopInit(bool*) override { return -1; }
    int isVdValidToStartCC(bool*) override { return -1; }
    int isVdValidToStopCC(bool*) override { return -1; }
    int isVdValidToStartRecon(bool*) override { return -1; }
    int isVdValidToDelete(bool*) override { return -1; }
    int isVdValidToMakeSecure(bool*) override { return -1; }
    int getArrayIdList(ArrayList<ArrayId*>**) override { return -1; }
    int markVdForeign() override { return -1; }
    int LdMakeSecure() override { return -1; }
    int DisableSnapShot() override { return -1; }
    int SnapshotRepMapInfo(int*, int*) override { return -1; }
    int isLDSnapshotRepository() override { return -1; }
    int CreatePIT(const char*) override { return -1; }
    int CreateView(const char*, const char*, int, int, _CV_TIME_STAMP) override { return -1; }
    int setAutoSnapshot(U8) override { return -1; }
    int getAutoSnapshot(U8*) override { return -1; }
    int setAutoDeleteSnapshot(U8) override { return -1; }
    int getAutoDeleteSnapshot(U8*) override { return -1; }
    int disableSnapshot(U32) override { return -1; }
    int isRepositoryVD() override { return -1; }
    int isSnapshotEnabled() override { return -1; }
    int enableSnapshot(U64, U8, bool) override { return -1; }
    int pitRollback(_CV_TIME_STAMP) override { return -1; }
    int pitDelete(bool, _CV_TIME_STAMP) override { return -1; }
    int viewDelete(_CV_TIME_STAMP) override { return -1; }
    int viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS) override { return -1; }
    int getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST**) override { return -1; }
    int getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE**) override { return -1; }
    int collectGarbage() override { return -1; }
    bool isEnableSnapshotAllowed() override { return false; }
    bool isDisableSnapshotAllowed() override { return false; }
    bool isRollbackPITAllowed() override { return false; }
    bool isVdSSCD() override { return false; }
    bool isJoinMirrorSet() override { return false; }
    bool isBreakMirrorSet() override { return false; }
    int VdBreakMirror() override { return -1; }
    int VdViewMirror(_CV_CONFIG_DATA**) override { return -1; }
    int VdJoinMirror(U8) override { return -1; }
    int getSscVdSize(U64*) override { return -1; }
    int canBeAsstdToSSC(bool*) override { return -1; }
    int isDisassociatedSSC(bool*) override { return -1; }
    int getPowerPolicy(U8*) override { return -1; }
    int setPowerPolicy(U8) override { return -1; }
    int getCurrentPowerSavingsPolicy(U8*) override { return -1; }
    bool isStartSecureEraseAllowed() override { return false; }
    int startSecureErase(U8, U8, U8, U8) override { return -1; }
    bool isStopSecureEraseAllowed() override { return false; }
    int stopSecureErase() override { return -1; }
    int disablePI() override { return -1; }
    bool isDisablePIAllowed() override { return false; }
    int suspendCCBGI() override { return -1; }
    int resumeCCBGI() override { return -1; }
    int suspendReconstruction() override { return -1; }
    int resumeReconstruction() override { return -1; }
    int getDsblPIInfo(U8*) override { return -1; }
    int setDsblPIInfo(U8) override { return -1; }
    int getCurrentAccessPolicy(U8*) override { return -1; }
    int getAccessPolicyStatus(U8*) override { return -1; }
    bool isOSVD() override { return false; }
    int getBlockSizeOfVd(U16*) override { return -1; }
    int isVdEmulated(U16*) override { return -1; }
};

#endif
