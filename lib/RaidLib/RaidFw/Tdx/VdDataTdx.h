// Data of one logical drive over the firmware: the logical-drive information
// record (read once on first use), its properties and parameters (taken from
// the configuration record the model was built from, from the information
// record, or owned for a logical drive still to be created) and its spans.
#ifndef VDDATATDX_H
#define VDDATATDX_H

#include <cstdint>

#include "VdData.h"
#include "VdIdTdx.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_PARAMETERS.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"

class VdDataTdx : public VdData {
public:
    // Spans a logical-drive record has room for.
    static constexpr U8 kMaxSpans = 8;

    VdDataTdx(Controller* controller, VdIdTdx* id);
    // A logical drive still to be created: owns zero-filled properties and
    // parameters holding the creation choices.
    VdDataTdx(Controller* controller, VdIdTdx* id, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
              U8 encryptionType, U8 powerSavingPolicy);
    ~VdDataTdx() override;

    string toString() override;
    // The name as it may be shown (fieldText: no control byte), in a
    // buffer of this object, valid until the next call.
    int getName(char**) override;
    int getDefaultCachePolicy(U8*) override;
    int getAccessPolicy(U8*) override;
    int getDiskCachePolicy(U8*) override;
    int getCurrentCachePolicy(U8*) override;
    int getPrl(U8*) override;
    int getRlq(U8*) override;
    int getSrl(U8*) override;
    int getStripeSize(U8*) override;
    int getNumDrivesPerSpan(U8*) override;
    int getSpanDepth(U8*) override;
    int getState(U8*) override;
    int getConsistentState(U8*) override;
    int setConsistentState(U32) override;
    int getNoBgi(U8*) override;
    int getProgress(_VD_PROGRESS*) override;
    int getVdAllowedOperations(_CV_LD_ALLOWED_OPS*) override;
    int getSize(U64*) override;
    int getSize(U64&, U64&) override;
    int getSpanList(ArrayList<Span*>**) override;
    int getStartBlock(U64*) override;
    int getNumOfBlocks(U64*, U8) override;
    int getEncryptionType(U8*) override;
    int getBadBlockStatus(U8*) override;
    int getSscdTargetIdsList(_CV_LD_TARGETID_LIST**) override;
    int clearVdBadBlock() override;
    int setName(const char*) override;
    int setdefaultCachePolicy(U8) override;
    int setAccessPolicy(U8) override;
    int setRemoveBlockedAccess(U8) override;
    int setDiskCachePolicy(U8) override;
    int setCurrentCachePolicy(U8) override;
    int setNoBgi(U8) override;
    int beginUpdate() override;
    int endUpdate() override;
    int startCc() override;
    int abortCc() override;
    int startFastInit() override;
    int startFullInit() override;
    int abortInit() override;
    int startRecons(U8, U8, ArrayList<PhysicalDevice*>*, U8) override;
    int assignSpan(Span*) override;
    int isVdValidToStartInit(bool*) override;
    int isVdValidToFullFGInit(bool*) override;
    int isVdValidToStopInit(bool*) override;
    int isVdValidToStartCC(bool*) override;
    int isVdValidToStopCC(bool*) override;
    int isVdValidToStartRecon(bool*) override;
    int isVdValidToDelete(bool*) override;
    int isVdValidToMakeSecure(bool*) override;
    int getArrayIdList(ArrayList<ArrayId*>**) override;
    int markVdForeign() override;
    int LdMakeSecure() override;
    int DisableSnapShot() override;
    int SnapshotRepMapInfo(int*, int*) override;
    int isLDSnapshotRepository() override;
    int CreatePIT(const char*) override;
    int CreateView(const char*, const char*, int, int, _CV_TIME_STAMP) override;
    int setAutoSnapshot(U8) override;
    int getAutoSnapshot(U8*) override;
    int setAutoDeleteSnapshot(U8) override;
    int getAutoDeleteSnapshot(U8*) override;
    int disableSnapshot(U32) override;
    int isRepositoryVD() override;
    int isSnapshotEnabled() override;
    int enableSnapshot(U64, U8, bool) override;
    int pitRollback(_CV_TIME_STAMP) override;
    int pitDelete(bool, _CV_TIME_STAMP) override;
    int viewDelete(_CV_TIME_STAMP) override;
    int viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS) override;
    int getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST**) override;
    int getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE**) override;
    int collectGarbage() override;
    bool isEnableSnapshotAllowed() override;
    bool isDisableSnapshotAllowed() override;
    bool isRollbackPITAllowed() override;
    bool isVdSSCD() override;
    bool isJoinMirrorSet() override;
    bool isBreakMirrorSet() override;
    int VdBreakMirror() override;
    int VdViewMirror(_CV_CONFIG_DATA**) override;
    int VdJoinMirror(U8) override;
    int getSscVdSize(U64*) override;
    int canBeAsstdToSSC(bool*) override;
    int isDisassociatedSSC(bool*) override;
    int getPowerPolicy(U8*) override;
    int setPowerPolicy(U8) override;
    int getCurrentPowerSavingsPolicy(U8*) override;
    bool isStartSecureEraseAllowed() override;
    int startSecureErase(U8, U8, U8, U8) override;
    bool isStopSecureEraseAllowed() override;
    int stopSecureErase() override;
    int disablePI() override;
    bool isDisablePIAllowed() override;
    int suspendCCBGI() override;
    int resumeCCBGI() override;
    int suspendReconstruction() override;
    int resumeReconstruction() override;
    int getDsblPIInfo(U8*) override;
    int setDsblPIInfo(U8) override;
    int getCurrentAccessPolicy(U8*) override;
    int getAccessPolicyStatus(U8*) override;
    bool isOSVD() override;
    int getBlockSizeOfVd(U16*) override;
    int isVdEmulated(U16*) override;
    int getCvLdInfo();
    int getCvLdProperties();
    int getCvLdParameters();
    // The loaded records (null until loaded); the description text reads
    // them after loading.
    const _CV_LD_INFO* cvLdInfo() const { return cvLdInfoPtr_; }
    const _CV_LD_PROPERTIES* cvLdProperties() const { return cvLdPropertiesPtr_; }
    const _CV_LD_PARAMETERS* cvLdParameters() const { return cvLdParametersPtr_; }
    // Sends `ldDcmdOpCode` with mailbox word 0 = this drive's reference and
    // mailbox byte 4 = the low byte of `param1`, no data.
    int startVdOperations(std::uint32_t ldDcmdOpCode, std::uint32_t param1);
    // Whether the firmware validates allowed operations; when it does, the
    // allowed-operations word is read afresh into ldAllowedOps_.
    int doesFWSupportVdValidation(bool* val);
    // Point the properties / parameters at a record the caller keeps alive
    // (a block this object allocated itself is released).
    void setCvLdProperties(_CV_LD_PROPERTIES* properties);
    void setCvLdParameters(_CV_LD_PARAMETERS* parameters);
    VdIdTdx* getVdIdTdx() const { return vdIdTdxPtr_; }
    bool isVdForeignMarked() const { return vdForeign; }

private:
    // Direction of a pass-through read (device to host).
    static constexpr std::uint8_t kFromDevice = 2;

    // Mailbox word 0 of most commands: target id (low byte), reserved 0 and
    // sequence number.
    std::uint32_t ldRef() const;
    // Mailbox byte 0 of the commands that name only the target id.
    std::uint32_t targetByte() const;
    int setFlag(std::uint8_t bit, U8 on);
    // Allowed-operation answers: the out-parameter form reports a failed
    // query; the boolean form takes a failed query as "not allowed".
    int allowedQuery(unsigned bit, bool* out);
    bool isAllowed(unsigned bit);
    // Walks the member drives in configuration order until `visit` returns
    // false.
    template <class Visit>
    int visitMembers(Visit visit);

    bool vdForeign;
    bool cvLdPropertiesChanged_;
    _CV_LD_PROPERTIES* cvLdPropertiesPtr_;
    _CV_LD_PARAMETERS* cvLdParametersPtr_;
    _CV_LD_INFO* cvLdInfoPtr_;
    std::uint32_t ldAllowedOps_;
    SpanList* spanListPtr_;
    VdIdTdx* vdIdTdxPtr_;
    bool ownsProperties_;
    bool ownsParameters_;
    // The name as getName hands it out: the field's text as the screen
    // shows it (fieldText), always ended by a NUL.
    char shownName_[sizeof(_CV_LD_PROPERTIES::name) + 1] = {};
};

#endif
