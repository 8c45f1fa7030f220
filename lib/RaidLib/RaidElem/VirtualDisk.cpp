#include "VirtualDisk.h"
#include "Array.h"
#include "PhysicalDevice.h"
#include "Span.h"
#include "Spare.h"
#if __has_include("_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h")
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#endif

RaidElement* VirtualDisk::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new VirtualDisk(static_cast<VdData*>(data), controller);
}

VirtualDisk::VirtualDisk(VdData* data, Controller* controller)
    : RaidElement(data, controller), vdDataPtr_(data), dedHspListPtr_(nullptr) {}

VirtualDisk::~VirtualDisk() {
    delete dedHspListPtr_;
    dedHspListPtr_ = nullptr;
}

string VirtualDisk::toString() { return vdDataPtr_->toString(); }

int VirtualDisk::isVdForeign(bool* out) {
    SpanList* spans = nullptr;
    int rc = getSpanList(&spans);
    if (rc != 0) return rc;
    if (spans == nullptr) return -1;
    for (unsigned int i = 0; i < spans->getCount(); ++i) {
        Span* span = spans->get(static_cast<unsigned char>(i));
        if (span == nullptr) return -1;
        Array* array = nullptr;
        rc = span->getArray(&array);
        if (rc != 0) return rc;
        if (array == nullptr) return -1;
        bool foreign = false;
        rc = array->isPresentArrForeign(&foreign);
        if (rc != 0) return rc;
        if (foreign) {
            if (out != nullptr) *out = true;
            return 0;
        }
    }
    if (out != nullptr) *out = false;
    return 0;
}

int VirtualDisk::getDedHspList(SpareList** out) {
    if (dedHspListPtr_ != nullptr) {
        if (out != nullptr) *out = dedHspListPtr_;
        return 0;
    }
    dedHspListPtr_ = new SpareList(4);
    if (dedHspListPtr_ == nullptr) return -1;

    int rc = 0;
    SpanList* spans = nullptr;
    if (getSpanList(&spans) == 0 && spans != nullptr) {
        for (unsigned int i = 0; i < spans->getCount(); ++i) {
            Span* span = spans->get(static_cast<unsigned char>(i));
            Array* array = nullptr;
            if (span == nullptr || span->getArray(&array) != 0 || array == nullptr) continue;
            SpareList* spares = nullptr;
            rc = array->getSpareList(&spares);
            if (rc != 0 || spares == nullptr) continue;
            for (unsigned int j = 0; j < spares->getCount(); ++j) {
                Spare* spare = spares->get(static_cast<unsigned char>(j));
                PhysicalDevice* pd = nullptr;
                if (spare == nullptr || spare->getPd(&pd) != 0 || pd == nullptr) continue;
                U16 devId = 0xFFFF;
                rc = pd->getDeviceId(&devId);
                if (rc != 0) continue;
                bool listed = false;
                for (unsigned int k = 0; k < dedHspListPtr_->getCount() && !listed; ++k) {
                    PhysicalDevice* other = nullptr;
                    Spare* known = dedHspListPtr_->get(static_cast<unsigned char>(k));
                    U16 otherId = 0xFFFF;
                    if (known->getPd(&other) == 0 && other != nullptr && other->getDeviceId(&otherId) == 0 &&
                        otherId == devId)
                        listed = true;
                }
                if (!listed) dedHspListPtr_->add(spare);
            }
        }
    }
    if (dedHspListPtr_->getCount() == 0) {
        delete dedHspListPtr_;
        dedHspListPtr_ = nullptr;
    }
    if (out != nullptr) *out = dedHspListPtr_;
    return rc;
}

int VirtualDisk::getName(char** a0) { return vdDataPtr_->getName(a0); }

int VirtualDisk::getDefaultCachePolicy(U8* a0) { return vdDataPtr_->getDefaultCachePolicy(a0); }

int VirtualDisk::getAccessPolicy(U8* a0) { return vdDataPtr_->getAccessPolicy(a0); }

int VirtualDisk::getDiskCachePolicy(U8* a0) { return vdDataPtr_->getDiskCachePolicy(a0); }

int VirtualDisk::getCurrentCachePolicy(U8* a0) { return vdDataPtr_->getCurrentCachePolicy(a0); }

int VirtualDisk::getPrl(U8* a0) { return vdDataPtr_->getPrl(a0); }

int VirtualDisk::getRlq(U8* a0) { return vdDataPtr_->getRlq(a0); }

int VirtualDisk::getSrl(U8* a0) { return vdDataPtr_->getSrl(a0); }

int VirtualDisk::getStripeSize(U8* a0) { return vdDataPtr_->getStripeSize(a0); }

int VirtualDisk::getNumDrivesPerSpan(U8* a0) { return vdDataPtr_->getNumDrivesPerSpan(a0); }

int VirtualDisk::getSpanDepth(U8* a0) { return vdDataPtr_->getSpanDepth(a0); }

int VirtualDisk::getState(U8* a0) { return vdDataPtr_->getState(a0); }

int VirtualDisk::getConsistentState(U8* a0) { return vdDataPtr_->getConsistentState(a0); }

int VirtualDisk::setConsistentState(U32 a0) { return vdDataPtr_->setConsistentState(a0); }

int VirtualDisk::getNoBgi(U8* a0) { return vdDataPtr_->getNoBgi(a0); }

int VirtualDisk::getProgress(_VD_PROGRESS* a0) { return vdDataPtr_->getProgress(a0); }

int VirtualDisk::getVdAllowedOperations(_CV_LD_ALLOWED_OPS* a0) { return vdDataPtr_->getVdAllowedOperations(a0); }

int VirtualDisk::getSize(U64* a0) { return vdDataPtr_->getSize(a0); }

int VirtualDisk::getSize(U64& a0, U64& a1) { return vdDataPtr_->getSize(a0, a1); }

int VirtualDisk::getSpanList(ArrayList<Span*>** a0) { return vdDataPtr_->getSpanList(a0); }

int VirtualDisk::getStartBlock(U64* a0) { return vdDataPtr_->getStartBlock(a0); }

int VirtualDisk::getNumOfBlocks(U64* a0, U8 a1) { return vdDataPtr_->getNumOfBlocks(a0, a1); }

int VirtualDisk::getEncryptionType(U8* a0) { return vdDataPtr_->getEncryptionType(a0); }

int VirtualDisk::getBadBlockStatus(U8* a0) { return vdDataPtr_->getBadBlockStatus(a0); }

int VirtualDisk::getSscdTargetIdsList(_CV_LD_TARGETID_LIST** a0) { return vdDataPtr_->getSscdTargetIdsList(a0); }

int VirtualDisk::clearVdBadBlock() { return vdDataPtr_->clearVdBadBlock(); }

int VirtualDisk::setName(const char* a0) { return vdDataPtr_->setName(a0); }

int VirtualDisk::setdefaultCachePolicy(U8 a0) { return vdDataPtr_->setdefaultCachePolicy(a0); }

int VirtualDisk::setAccessPolicy(U8 a0) { return vdDataPtr_->setAccessPolicy(a0); }

int VirtualDisk::setRemoveBlockedAccess(U8 a0) { return vdDataPtr_->setRemoveBlockedAccess(a0); }

int VirtualDisk::setDiskCachePolicy(U8 a0) { return vdDataPtr_->setDiskCachePolicy(a0); }

int VirtualDisk::setCurrentCachePolicy(U8 a0) { return vdDataPtr_->setCurrentCachePolicy(a0); }

int VirtualDisk::setNoBgi(U8 a0) { return vdDataPtr_->setNoBgi(a0); }

int VirtualDisk::beginUpdate() { return vdDataPtr_->beginUpdate(); }

int VirtualDisk::endUpdate() { return vdDataPtr_->endUpdate(); }

int VirtualDisk::startCc() { return vdDataPtr_->startCc(); }

int VirtualDisk::abortCc() { return vdDataPtr_->abortCc(); }

int VirtualDisk::startFastInit() { return vdDataPtr_->startFastInit(); }

int VirtualDisk::startFullInit() { return vdDataPtr_->startFullInit(); }

int VirtualDisk::abortInit() { return vdDataPtr_->abortInit(); }

int VirtualDisk::startRecons(U8 a0, U8 a1, ArrayList<PhysicalDevice*>* a2, U8 a3) {
    return vdDataPtr_->startRecons(a0, a1, a2, a3);
}

int VirtualDisk::assignSpan(Span* a0) { return vdDataPtr_->assignSpan(a0); }

int VirtualDisk::isVdValidToStartInit(bool* a0) { return vdDataPtr_->isVdValidToStartInit(a0); }

int VirtualDisk::isVdValidToFullFGInit(bool* a0) { return vdDataPtr_->isVdValidToFullFGInit(a0); }

int VirtualDisk::isVdValidToStopInit(bool* a0) { return vdDataPtr_->isVdValidToStopInit(a0); }

int VirtualDisk::isVdValidToStartCC(bool* a0) { return vdDataPtr_->isVdValidToStartCC(a0); }

int VirtualDisk::isVdValidToStopCC(bool* a0) { return vdDataPtr_->isVdValidToStopCC(a0); }

int VirtualDisk::isVdValidToStartRecon(bool* a0) { return vdDataPtr_->isVdValidToStartRecon(a0); }

int VirtualDisk::isVdValidToDelete(bool* a0) { return vdDataPtr_->isVdValidToDelete(a0); }

int VirtualDisk::isVdValidToMakeSecure(bool* a0) { return vdDataPtr_->isVdValidToMakeSecure(a0); }

int VirtualDisk::getArrayIdList(ArrayList<ArrayId*>** a0) { return vdDataPtr_->getArrayIdList(a0); }

int VirtualDisk::markVdForeign() { return vdDataPtr_->markVdForeign(); }

int VirtualDisk::LdMakeSecure() { return vdDataPtr_->LdMakeSecure(); }

int VirtualDisk::DisableSnapShot() { return vdDataPtr_->DisableSnapShot(); }

int VirtualDisk::SnapshotRepMapInfo(int* a0, int* a1) { return vdDataPtr_->SnapshotRepMapInfo(a0, a1); }

int VirtualDisk::isLDSnapshotRepository() { return vdDataPtr_->isLDSnapshotRepository(); }

int VirtualDisk::CreatePIT(const char* a0) { return vdDataPtr_->CreatePIT(a0); }

int VirtualDisk::CreateView(const char* a0, const char* a1, int a2, int a3, _CV_TIME_STAMP a4) {
    return vdDataPtr_->CreateView(a0, a1, a2, a3, a4);
}

int VirtualDisk::setAutoSnapshot(U8 a0) { return vdDataPtr_->setAutoSnapshot(a0); }

int VirtualDisk::getAutoSnapshot(U8* a0) { return vdDataPtr_->getAutoSnapshot(a0); }

int VirtualDisk::setAutoDeleteSnapshot(U8 a0) { return vdDataPtr_->setAutoDeleteSnapshot(a0); }

int VirtualDisk::getAutoDeleteSnapshot(U8* a0) { return vdDataPtr_->getAutoDeleteSnapshot(a0); }

int VirtualDisk::disableSnapshot(U32 a0) { return vdDataPtr_->disableSnapshot(a0); }

int VirtualDisk::isRepositoryVD() { return vdDataPtr_->isRepositoryVD(); }

int VirtualDisk::isSnapshotEnabled() { return vdDataPtr_->isSnapshotEnabled(); }

int VirtualDisk::enableSnapshot(U64 a0, U8 a1, bool a2) { return vdDataPtr_->enableSnapshot(a0, a1, a2); }

int VirtualDisk::pitRollback(_CV_TIME_STAMP a0) { return vdDataPtr_->pitRollback(a0); }

int VirtualDisk::pitDelete(bool a0, _CV_TIME_STAMP a1) { return vdDataPtr_->pitDelete(a0, a1); }

int VirtualDisk::viewDelete(_CV_TIME_STAMP a0) { return vdDataPtr_->viewDelete(a0); }

#if __has_include("_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h")
int VirtualDisk::viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS a0) { return vdDataPtr_->viewCreate(a0); }

#endif
int VirtualDisk::getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST** a0) { return vdDataPtr_->getSnapshotRepoMapInfo(a0); }

int VirtualDisk::getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE** a0) {
    return vdDataPtr_->getSnapshotRepoSpaceInfo(a0);
}

int VirtualDisk::collectGarbage() { return vdDataPtr_->collectGarbage(); }

bool VirtualDisk::isEnableSnapshotAllowed() { return vdDataPtr_->isEnableSnapshotAllowed(); }

bool VirtualDisk::isDisableSnapshotAllowed() { return vdDataPtr_->isDisableSnapshotAllowed(); }

bool VirtualDisk::isRollbackPITAllowed() { return vdDataPtr_->isRollbackPITAllowed(); }

bool VirtualDisk::isVdSSCD() { return vdDataPtr_->isVdSSCD(); }

bool VirtualDisk::isJoinMirrorSet() { return vdDataPtr_->isJoinMirrorSet(); }

bool VirtualDisk::isBreakMirrorSet() { return vdDataPtr_->isBreakMirrorSet(); }

int VirtualDisk::VdBreakMirror() { return vdDataPtr_->VdBreakMirror(); }

int VirtualDisk::VdViewMirror(_CV_CONFIG_DATA** a0) { return vdDataPtr_->VdViewMirror(a0); }

int VirtualDisk::VdJoinMirror(U8 a0) { return vdDataPtr_->VdJoinMirror(a0); }

int VirtualDisk::getSscVdSize(U64* a0) { return vdDataPtr_->getSscVdSize(a0); }

int VirtualDisk::canBeAsstdToSSC(bool* a0) { return vdDataPtr_->canBeAsstdToSSC(a0); }

int VirtualDisk::isDisassociatedSSC(bool* a0) { return vdDataPtr_->isDisassociatedSSC(a0); }

int VirtualDisk::getPowerPolicy(U8* a0) { return vdDataPtr_->getPowerPolicy(a0); }

int VirtualDisk::setPowerPolicy(U8 a0) { return vdDataPtr_->setPowerPolicy(a0); }

int VirtualDisk::getCurrentPowerSavingsPolicy(U8* a0) { return vdDataPtr_->getCurrentPowerSavingsPolicy(a0); }

bool VirtualDisk::isStartSecureEraseAllowed() { return vdDataPtr_->isStartSecureEraseAllowed(); }

int VirtualDisk::startSecureErase(U8 a0, U8 a1, U8 a2, U8 a3) { return vdDataPtr_->startSecureErase(a0, a1, a2, a3); }

bool VirtualDisk::isStopSecureEraseAllowed() { return vdDataPtr_->isStopSecureEraseAllowed(); }

int VirtualDisk::stopSecureErase() { return vdDataPtr_->stopSecureErase(); }

int VirtualDisk::disablePI() { return vdDataPtr_->disablePI(); }

bool VirtualDisk::isDisablePIAllowed() { return vdDataPtr_->isDisablePIAllowed(); }

int VirtualDisk::suspendCCBGI() { return vdDataPtr_->suspendCCBGI(); }

int VirtualDisk::resumeCCBGI() { return vdDataPtr_->resumeCCBGI(); }

int VirtualDisk::suspendReconstruction() { return vdDataPtr_->suspendReconstruction(); }

int VirtualDisk::resumeReconstruction() { return vdDataPtr_->resumeReconstruction(); }

int VirtualDisk::getDsblPIInfo(U8* a0) { return vdDataPtr_->getDsblPIInfo(a0); }

int VirtualDisk::setDsblPIInfo(U8 a0) { return vdDataPtr_->setDsblPIInfo(a0); }

int VirtualDisk::getCurrentAccessPolicy(U8* a0) { return vdDataPtr_->getCurrentAccessPolicy(a0); }

int VirtualDisk::getAccessPolicyStatus(U8* a0) { return vdDataPtr_->getAccessPolicyStatus(a0); }

bool VirtualDisk::isOSVD() { return vdDataPtr_->isOSVD(); }

int VirtualDisk::getBlockSizeOfVd(U16* a0) { return vdDataPtr_->getBlockSizeOfVd(a0); }

int VirtualDisk::isVdEmulated(U16* a0) { return vdDataPtr_->isVdEmulated(a0); }
