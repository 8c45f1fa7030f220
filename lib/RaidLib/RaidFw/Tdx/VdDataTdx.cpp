#include "VdDataTdx.h"

#include <cstring>
#include <new>

#include "FwCommands.h"
#include "Span.h"
#include "TdxDcmd.h"
#include "TdxRecord.h"

VdDataTdx::VdDataTdx(Controller* controller, VdIdTdx* id)
    : VdData(controller, id),
      vdForeign(false),
      cvLdPropertiesChanged_(false),
      cvLdPropertiesPtr_(nullptr),
      cvLdParametersPtr_(nullptr),
      cvLdInfoPtr_(nullptr),
      ldAllowedOps_(0),
      spanListPtr_(nullptr),
      vdIdTdxPtr_(id),
      ownsProperties_(false),
      ownsParameters_(false) {}

VdDataTdx::VdDataTdx(Controller* controller, VdIdTdx* id, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                     U8 encryptionType, U8 powerSavingPolicy)
    : VdDataTdx(controller, id) {
    cvLdParametersPtr_ = new (std::nothrow) _CV_LD_PARAMETERS;
    cvLdPropertiesPtr_ = new (std::nothrow) _CV_LD_PROPERTIES;
    ownsParameters_ = cvLdParametersPtr_ != nullptr;
    ownsProperties_ = cvLdPropertiesPtr_ != nullptr;
    if (cvLdParametersPtr_ != nullptr) {
        std::memset(cvLdParametersPtr_, 0, sizeof *cvLdParametersPtr_);
        cvLdParametersPtr_->PRL = prl;
        cvLdParametersPtr_->stripeSize = strpSz;
        cvLdParametersPtr_->encryptionType = encryptionType;
    }
    if (cvLdPropertiesPtr_ != nullptr) {
        std::memset(cvLdPropertiesPtr_, 0, sizeof *cvLdPropertiesPtr_);
        cvLdPropertiesPtr_->defaultCachePolicy = defCachePolicy;
        cvLdPropertiesPtr_->currentCachePolicy = currCachePolicy;
        cvLdPropertiesPtr_->defaultPSPolicy = powerSavingPolicy;
    }
}

VdDataTdx::~VdDataTdx() {
    if (ownsProperties_) {
        delete cvLdPropertiesPtr_;
    }
    if (ownsParameters_) {
        delete cvLdParametersPtr_;
    }
    delete cvLdInfoPtr_;
    if (spanListPtr_ != nullptr) {
        for (unsigned i = 0; i < spanListPtr_->getCount(); ++i) {
            delete spanListPtr_->get(static_cast<unsigned char>(i));
        }
        delete spanListPtr_;
    }
}

void VdDataTdx::setCvLdProperties(_CV_LD_PROPERTIES* properties) {
    if (ownsProperties_ && properties != cvLdPropertiesPtr_) {
        delete cvLdPropertiesPtr_;
    }
    ownsProperties_ = false;
    cvLdPropertiesPtr_ = properties;
}

void VdDataTdx::setCvLdParameters(_CV_LD_PARAMETERS* parameters) {
    if (ownsParameters_ && parameters != cvLdParametersPtr_) {
        delete cvLdParametersPtr_;
    }
    ownsParameters_ = false;
    cvLdParametersPtr_ = parameters;
}

int VdDataTdx::getCvLdInfo() {
    if (cvLdInfoPtr_ != nullptr) {
        return 0;
    }
    if (vdIdTdxPtr_ == nullptr) {
        return -1;
    }
    _CV_LD_INFO* record = new (std::nothrow) _CV_LD_INFO;
    if (record == nullptr) {
        return -1;
    }
    std::memset(record, 0, sizeof *record);
    int status = TdxDcmd::send(controllerPtr_, FwCmd::kLdGetInfo, vdIdTdxPtr_->getTargetId() & 0xFFu, 0, 0, record, 0);
    if (status != 0) {
        if (!vdForeign) {
            delete record;
            return status;
        }
        // A logical drive of a foreign configuration is described from zeros.
        std::memset(record, 0, sizeof *record);
    }
    cvLdInfoPtr_ = record;
    return 0;
}

int VdDataTdx::getCvLdProperties() {
    if (cvLdPropertiesPtr_ != nullptr) {
        return 0;
    }
    int status = getCvLdInfo();
    if (status != 0) {
        return status;
    }
    cvLdPropertiesPtr_ = &cvLdInfoPtr_->ldConfig.properties;
    return 0;
}

int VdDataTdx::getCvLdParameters() {
    if (cvLdParametersPtr_ != nullptr) {
        return 0;
    }
    int status = getCvLdInfo();
    if (status != 0) {
        return status;
    }
    cvLdParametersPtr_ = &cvLdInfoPtr_->ldConfig.params;
    return 0;
}

// Getters over the properties or parameters: load them, then store one
// field (widened).
#define VD_PROPS_FIELD(Name, Type, Field)                                                                \
    int VdDataTdx::Name(Type* out) {                                                                     \
        return TdxRecord::store(getCvLdProperties(), out, [this] { return cvLdPropertiesPtr_->Field; }); \
    }

#define VD_PARAMS_FIELD(Name, Type, Field)                                                               \
    int VdDataTdx::Name(Type* out) {                                                                     \
        return TdxRecord::store(getCvLdParameters(), out, [this] { return cvLdParametersPtr_->Field; }); \
    }

VD_PROPS_FIELD(getDefaultCachePolicy, U8, defaultCachePolicy)
VD_PROPS_FIELD(getAccessPolicy, U8, accessPolicy)
VD_PROPS_FIELD(getDiskCachePolicy, U8, diskCachePolicy)
VD_PROPS_FIELD(getCurrentCachePolicy, U8, currentCachePolicy)
VD_PROPS_FIELD(getNoBgi, U8, noBGI)
VD_PROPS_FIELD(getPowerPolicy, U8, defaultPSPolicy)
VD_PROPS_FIELD(getCurrentPowerSavingsPolicy, U8, currentPSPolicy)
VD_PARAMS_FIELD(getRlq, U8, RLQ)
VD_PARAMS_FIELD(getSrl, U8, SRL)
VD_PARAMS_FIELD(getStripeSize, U8, stripeSize)
VD_PARAMS_FIELD(getNumDrivesPerSpan, U8, numDrives)
VD_PARAMS_FIELD(getSpanDepth, U8, spanDepth)
VD_PARAMS_FIELD(getState, U8, state)
VD_PARAMS_FIELD(getConsistentState, U8, isConsistent)
VD_PARAMS_FIELD(getEncryptionType, U8, encryptionType)
VD_PARAMS_FIELD(getBadBlockStatus, U8, badBlocksExist)
VD_PARAMS_FIELD(getDsblPIInfo, U8, piType)
VD_PARAMS_FIELD(getCurrentAccessPolicy, U8, currentAccessPolicy)
VD_PARAMS_FIELD(getAccessPolicyStatus, U8, accessPolicyStatus)

#undef VD_PROPS_FIELD
#undef VD_PARAMS_FIELD

int VdDataTdx::getName(char** namePtrP) {
    return TdxRecord::store(getCvLdProperties(), namePtrP, [this] { return cvLdPropertiesPtr_->name; });
}

int VdDataTdx::getPrl(U8* prl) {
    return TdxRecord::store(getCvLdParameters(), prl,
                            [this] { return cvLdParametersPtr_->PRL == 17 ? 1 : cvLdParametersPtr_->PRL; });
}

int VdDataTdx::getSscVdSize(U64* size) {
    return TdxRecord::store(getCvLdInfo(), size, [this] { return cvLdInfoPtr_->size; });
}

bool VdDataTdx::isVdSSCD() {
    if (getCvLdParameters() != 0) {
        return true;
    }
    return cvLdParametersPtr_->isSSCD == 1;
}

int VdDataTdx::assignSpan(Span* span) {
    if (spanListPtr_ == nullptr) {
        spanListPtr_ = new (std::nothrow) SpanList(4);
        if (spanListPtr_ == nullptr) {
            return -1;
        }
    }
    return raidListAdd(spanListPtr_, span);
}

int VdDataTdx::getSpanList(ArrayList<Span*>** spanListPtrP) {
    if (spanListPtr_ == nullptr || spanListPtrP == nullptr) {
        return -1;
    }
    *spanListPtrP = spanListPtr_;
    return 0;
}

int VdDataTdx::getStartBlock(U64* startBlock) {
    if (spanListPtr_ == nullptr || spanListPtr_->getCount() == 0) {
        return -1;
    }
    Span* span = spanListPtr_->get(0);
    return span != nullptr ? span->getStartBlock(startBlock) : -1;
}

int VdDataTdx::getNumOfBlocks(U64* blocks, U8 spanIndex) {
    if (spanListPtr_ == nullptr || spanIndex >= spanListPtr_->getCount()) {
        return -1;
    }
    Span* span = spanListPtr_->get(spanIndex);
    return span != nullptr ? span->getNumberOfBlocks(blocks) : -1;
}

int VdDataTdx::getSize(U64& dataSize, U64& paritySize) {
    U8 drives = 0;
    U8 spans = 0;
    U8 level = 0;
    int status = getNumDrivesPerSpan(&drives);
    if (status == 0) {
        status = getSpanDepth(&spans);
    }
    if (status == 0) {
        status = getPrl(&level);
    }
    if (status != 0) {
        return status;
    }
    dataSize = 0;
    paritySize = 0;
    const U64 n = drives;
    for (unsigned i = 0; i < spans; ++i) {
        U64 b = 0;
        status = getNumOfBlocks(&b, static_cast<U8>(i));
        if (status != 0) {
            return status;
        }
        switch (level) {
            case 0:
                dataSize += n * b;
                break;
            case 1:
                dataSize += (n * b) >> 1;
                paritySize += (n * b) >> 1;
                break;
            case 5:
                // A span needs more drives than its redundancy takes.
                if (n < 2) {
                    return -1;
                }
                dataSize += (n - 1) * b;
                paritySize += b;
                break;
            case 6:
                if (n < 3) {
                    return -1;
                }
                dataSize += (n - 2) * b;
                paritySize += 2 * b;
                break;
            default:
                return -1;
        }
    }
    return 0;
}

int VdDataTdx::getSize(U64* sizePtr) {
    if (sizePtr == nullptr) {
        return -1;
    }
    U64 data = 0;
    U64 parity = 0;
    int status = getSize(data, parity);
    *sizePtr = data;
    return status;
}

int VdDataTdx::getArrayIdList(ArrayList<ArrayId*>**) { return 0; }

int VdDataTdx::markVdForeign() {
    vdForeign = true;
    return 0;
}

string VdDataTdx::toString() { return string(""); }

// Operations that the logical-drive commands bring with them; until then
// they fail cleanly without touching the logical drive.
int VdDataTdx::setConsistentState(U32) { return -1; }
int VdDataTdx::getProgress(_VD_PROGRESS*) { return -1; }
int VdDataTdx::getVdAllowedOperations(_CV_LD_ALLOWED_OPS*) { return -1; }
int VdDataTdx::getSscdTargetIdsList(_CV_LD_TARGETID_LIST**) { return -1; }
int VdDataTdx::clearVdBadBlock() { return -1; }
int VdDataTdx::setName(const char*) { return -1; }
int VdDataTdx::setdefaultCachePolicy(U8) { return -1; }
int VdDataTdx::setAccessPolicy(U8) { return -1; }
int VdDataTdx::setRemoveBlockedAccess(U8) { return -1; }
int VdDataTdx::setDiskCachePolicy(U8) { return -1; }
int VdDataTdx::setCurrentCachePolicy(U8) { return -1; }
int VdDataTdx::setNoBgi(U8) { return -1; }
int VdDataTdx::beginUpdate() { return -1; }
int VdDataTdx::endUpdate() { return -1; }
int VdDataTdx::startCc() { return -1; }
int VdDataTdx::abortCc() { return -1; }
int VdDataTdx::startFastInit() { return -1; }
int VdDataTdx::startFullInit() { return -1; }
int VdDataTdx::abortInit() { return -1; }
int VdDataTdx::startRecons(U8, U8, ArrayList<PhysicalDevice*>*, U8) { return -1; }
int VdDataTdx::isVdValidToStartInit(bool*) { return -1; }
int VdDataTdx::isVdValidToFullFGInit(bool*) { return -1; }
int VdDataTdx::isVdValidToStopInit(bool*) { return -1; }
int VdDataTdx::isVdValidToStartCC(bool*) { return -1; }
int VdDataTdx::isVdValidToStopCC(bool*) { return -1; }
int VdDataTdx::isVdValidToStartRecon(bool*) { return -1; }
int VdDataTdx::isVdValidToDelete(bool*) { return -1; }
int VdDataTdx::isVdValidToMakeSecure(bool*) { return -1; }
int VdDataTdx::LdMakeSecure() { return -1; }
int VdDataTdx::DisableSnapShot() { return -1; }
int VdDataTdx::SnapshotRepMapInfo(int*, int*) { return -1; }
int VdDataTdx::isLDSnapshotRepository() { return -1; }
int VdDataTdx::CreatePIT(const char*) { return -1; }
int VdDataTdx::CreateView(const char*, const char*, int, int, _CV_TIME_STAMP) { return -1; }
int VdDataTdx::setAutoSnapshot(U8) { return -1; }
int VdDataTdx::getAutoSnapshot(U8*) { return -1; }
int VdDataTdx::setAutoDeleteSnapshot(U8) { return -1; }
int VdDataTdx::getAutoDeleteSnapshot(U8*) { return -1; }
int VdDataTdx::disableSnapshot(U32) { return -1; }
int VdDataTdx::isRepositoryVD() { return -1; }
int VdDataTdx::isSnapshotEnabled() { return -1; }
int VdDataTdx::enableSnapshot(U64, U8, bool) { return -1; }
int VdDataTdx::pitRollback(_CV_TIME_STAMP) { return -1; }
int VdDataTdx::pitDelete(bool, _CV_TIME_STAMP) { return -1; }
int VdDataTdx::viewDelete(_CV_TIME_STAMP) { return -1; }
int VdDataTdx::viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS) { return -1; }
int VdDataTdx::getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST**) { return -1; }
int VdDataTdx::getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE**) { return -1; }
int VdDataTdx::collectGarbage() { return -1; }
bool VdDataTdx::isEnableSnapshotAllowed() { return false; }
bool VdDataTdx::isDisableSnapshotAllowed() { return false; }
bool VdDataTdx::isRollbackPITAllowed() { return false; }
bool VdDataTdx::isJoinMirrorSet() { return false; }
bool VdDataTdx::isBreakMirrorSet() { return false; }
int VdDataTdx::VdBreakMirror() { return -1; }
int VdDataTdx::VdViewMirror(_CV_CONFIG_DATA**) { return -1; }
int VdDataTdx::VdJoinMirror(U8) { return -1; }
int VdDataTdx::canBeAsstdToSSC(bool*) { return -1; }
int VdDataTdx::isDisassociatedSSC(bool*) { return -1; }
int VdDataTdx::setPowerPolicy(U8) { return -1; }
bool VdDataTdx::isStartSecureEraseAllowed() { return false; }
int VdDataTdx::startSecureErase(U8, U8, U8, U8) { return -1; }
bool VdDataTdx::isStopSecureEraseAllowed() { return false; }
int VdDataTdx::stopSecureErase() { return -1; }
int VdDataTdx::disablePI() { return -1; }
bool VdDataTdx::isDisablePIAllowed() { return false; }
int VdDataTdx::suspendCCBGI() { return -1; }
int VdDataTdx::resumeCCBGI() { return -1; }
int VdDataTdx::suspendReconstruction() { return -1; }
int VdDataTdx::resumeReconstruction() { return -1; }
int VdDataTdx::setDsblPIInfo(U8) { return -1; }
bool VdDataTdx::isOSVD() { return false; }
int VdDataTdx::getBlockSizeOfVd(U16*) { return -1; }
int VdDataTdx::isVdEmulated(U16*) { return -1; }
