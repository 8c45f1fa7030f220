#ifndef VDDATA_H
#define VDDATA_H

#include "RaidElementData.h"
#include "RaidLists.h"
#include "RaidTypes.h"
#include "OstString.h"
#include "_CV_TIME_STAMP.h"
#include "_CV_LD_PROGRESS.h"

struct _CV_CONFIG_DATA;
struct _CV_LD_ALLOWED_OPS;
struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS;
struct _CV_LD_SNAPSHOT_REPOSITORY_SPACE;
struct _CV_LD_TARGETID_LIST;

// Abstract data interface of one logical drive. The firmware data interface
// implements it over the logical-drive information record; the span list
// belongs to the data object. Results are int status unless a result type
// says otherwise.
class VdData : public RaidElementData {
public:
    VdData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~VdData() = 0;
    virtual int getName(char**) = 0;
    virtual int getDefaultCachePolicy(U8*) = 0;
    virtual int getAccessPolicy(U8*) = 0;
    virtual int getDiskCachePolicy(U8*) = 0;
    virtual int getCurrentCachePolicy(U8*) = 0;
    virtual int getPrl(U8*) = 0;
    virtual int getRlq(U8*) = 0;
    virtual int getSrl(U8*) = 0;
    virtual int getStripeSize(U8*) = 0;
    virtual int getNumDrivesPerSpan(U8*) = 0;
    virtual int getSpanDepth(U8*) = 0;
    virtual int getState(U8*) = 0;
    virtual int getConsistentState(U8*) = 0;
    virtual int setConsistentState(U32) = 0;
    virtual int getNoBgi(U8*) = 0;
    virtual int getProgress(_VD_PROGRESS*) = 0;
    virtual int getVdAllowedOperations(_CV_LD_ALLOWED_OPS*) = 0;
    virtual int getSize(U64*) = 0;
    virtual int getSize(U64&, U64&) = 0;
    virtual int getSpanList(ArrayList<Span*>**) = 0;
    virtual int getStartBlock(U64*) = 0;
    virtual int getNumOfBlocks(U64*, U8) = 0;
    virtual int getEncryptionType(U8*) = 0;
    virtual int getBadBlockStatus(U8*) = 0;
    virtual int getSscdTargetIdsList(_CV_LD_TARGETID_LIST**) = 0;
    virtual int clearVdBadBlock() = 0;
    virtual int setName(const char*) = 0;
    virtual int setdefaultCachePolicy(U8) = 0;
    virtual int setAccessPolicy(U8) = 0;
    virtual int setRemoveBlockedAccess(U8) = 0;
    virtual int setDiskCachePolicy(U8) = 0;
    virtual int setCurrentCachePolicy(U8) = 0;
    virtual int setNoBgi(U8) = 0;
    virtual int beginUpdate() = 0;
    virtual int endUpdate() = 0;
    virtual int startCc() = 0;
    virtual int abortCc() = 0;
    virtual int startFastInit() = 0;
    virtual int startFullInit() = 0;
    virtual int abortInit() = 0;
    virtual int startRecons(U8, U8, ArrayList<PhysicalDevice*>*, U8) = 0;
    virtual int assignSpan(Span*) = 0;
    virtual int isVdValidToStartInit(bool*) = 0;
    virtual int isVdValidToFullFGInit(bool*) = 0;
    virtual int isVdValidToStopInit(bool*) = 0;
    virtual int isVdValidToStartCC(bool*) = 0;
    virtual int isVdValidToStopCC(bool*) = 0;
    virtual int isVdValidToStartRecon(bool*) = 0;
    virtual int isVdValidToDelete(bool*) = 0;
    virtual int isVdValidToMakeSecure(bool*) = 0;
    virtual int getArrayIdList(ArrayList<ArrayId*>**) = 0;
    virtual int markVdForeign() = 0;
    virtual int LdMakeSecure() = 0;
    virtual int DisableSnapShot() = 0;
    virtual int SnapshotRepMapInfo(int*, int*) = 0;
    virtual int isLDSnapshotRepository() = 0;
    virtual int CreatePIT(const char*) = 0;
    virtual int CreateView(const char*, const char*, int, int, _CV_TIME_STAMP) = 0;
    virtual int setAutoSnapshot(U8) = 0;
    virtual int getAutoSnapshot(U8*) = 0;
    virtual int setAutoDeleteSnapshot(U8) = 0;
    virtual int getAutoDeleteSnapshot(U8*) = 0;
    virtual int disableSnapshot(U32) = 0;
    virtual int isRepositoryVD() = 0;
    virtual int isSnapshotEnabled() = 0;
    virtual int enableSnapshot(U64, U8, bool) = 0;
    virtual int pitRollback(_CV_TIME_STAMP) = 0;
    virtual int pitDelete(bool, _CV_TIME_STAMP) = 0;
    virtual int viewDelete(_CV_TIME_STAMP) = 0;
    virtual int viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS) = 0;
    virtual int getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST**) = 0;
    virtual int getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE**) = 0;
    virtual int collectGarbage() = 0;
    virtual bool isEnableSnapshotAllowed() = 0;
    virtual bool isDisableSnapshotAllowed() = 0;
    virtual bool isRollbackPITAllowed() = 0;
    virtual bool isVdSSCD() = 0;
    virtual bool isJoinMirrorSet() = 0;
    virtual bool isBreakMirrorSet() = 0;
    virtual int VdBreakMirror() = 0;
    virtual int VdViewMirror(_CV_CONFIG_DATA**) = 0;
    virtual int VdJoinMirror(U8) = 0;
    virtual int getSscVdSize(U64*) = 0;
    virtual int canBeAsstdToSSC(bool*) = 0;
    virtual int isDisassociatedSSC(bool*) = 0;
    virtual int getPowerPolicy(U8*) = 0;
    virtual int setPowerPolicy(U8) = 0;
    virtual int getCurrentPowerSavingsPolicy(U8*) = 0;
    virtual bool isStartSecureEraseAllowed() = 0;
    virtual int startSecureErase(U8, U8, U8, U8) = 0;
    virtual bool isStopSecureEraseAllowed() = 0;
    virtual int stopSecureErase() = 0;
    virtual int disablePI() = 0;
    virtual bool isDisablePIAllowed() = 0;
    virtual int suspendCCBGI() = 0;
    virtual int resumeCCBGI() = 0;
    virtual int suspendReconstruction() = 0;
    virtual int resumeReconstruction() = 0;
    virtual int getDsblPIInfo(U8*) = 0;
    virtual int setDsblPIInfo(U8) = 0;
    virtual int getCurrentAccessPolicy(U8*) = 0;
    virtual int getAccessPolicyStatus(U8*) = 0;
    virtual bool isOSVD() = 0;
    virtual int getBlockSizeOfVd(U16*) = 0;
    virtual int isVdEmulated(U16*) = 0;
};

#endif
