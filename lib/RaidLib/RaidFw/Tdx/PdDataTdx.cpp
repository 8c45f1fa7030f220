#include "PdDataTdx.h"

#include "FwCommands.h"
#include "OstError.h"
#include "TdxRecord.h"
#include "_CV_PD_STATE.h"

namespace {

constexpr int kStatusDeviceNotFound = 12;

}  // namespace

PdDataTdx::PdDataTdx(Controller* controller, PdIdTdx* id)
    : PdData(controller, id),
      pdIdTdxPtr_(id),
      cvPdInfoPtr_(nullptr),
      pdAllowedOps_(0),
      frnFwState_(0xFFFF),
      isStale_(false) {}

PdDataTdx::~PdDataTdx() { delete cvPdInfoPtr_; }

int PdDataTdx::getCvPdInfo() {
    if (pdIdTdxPtr_ == nullptr) {
        return -1;
    }
    return TdxRecord::loadOnce(controllerPtr_, cvPdInfoPtr_, FwCmd::kPdGetInfo, pdIdTdxPtr_->getDeviceId());
}

// Record getters: load the record, then copy one field (widened).
#define PD_RECORD_GETTER(Name, Type, Expr)                   \
    int PdDataTdx::Name(Type* out) {                         \
        return TdxRecord::store(getCvPdInfo(), out, [this] { \
            const _CV_PD_INFO& r = *cvPdInfoPtr_;            \
            return Expr;                                     \
        });                                                  \
    }

PD_RECORD_GETTER(getEnclIndex, U8, r.enclIndex)
PD_RECORD_GETTER(getEnclDeviceId, U16, r.enclDeviceId)
PD_RECORD_GETTER(getSlotNumber, U8, r.slotNumber)
PD_RECORD_GETTER(getSeqNum, U16, r.ref.seqNum)
PD_RECORD_GETTER(getDeviceId, U16, r.ref.deviceId)
PD_RECORD_GETTER(getMediaErrorCount, U32, r.mediaErrCount)
PD_RECORD_GETTER(getOtherErrorCount, U32, r.otherErrCount)
PD_RECORD_GETTER(getPredFailCount, U32, r.predFailCount)
PD_RECORD_GETTER(getLastPredFailEventSeqnum, U32, r.lastPredFailEventSeqNum)
PD_RECORD_GETTER(getRawSize, U64, r.rawSize)
PD_RECORD_GETTER(getNonCoercedSize, U64, r.nonCoercedSize)
PD_RECORD_GETTER(getCoercedSize, U64, r.coercedSize)
PD_RECORD_GETTER(getFwState, U16, r.fwState)
PD_RECORD_GETTER(getDeviceType, U8, r.scsiDevType)
PD_RECORD_GETTER(getDeviceInterface, U8, r.intf())
PD_RECORD_GETTER(getPhyDeviceType, U8, r.mediaType)
PD_RECORD_GETTER(getBlockSize, U16, r.userDataBlockSize)
PD_RECORD_GETTER(getEmulatedBlockSize, U16, r.emulatedBlockSize)
PD_RECORD_GETTER(getPdSpeed, U8, r.deviceSpeed)
PD_RECORD_GETTER(getPdLinkSpeed, U8, r.linkSpeed)
PD_RECORD_GETTER(getPdCertfiedStatus, U8, r.notCertified)
PD_RECORD_GETTER(getPdSuppordedStatus, U8, r.notSupported)
PD_RECORD_GETTER(doesPdContainFrnCfg, bool, (r.pdType & _CV_PD_INFO::kIsForeign) != 0)
PD_RECORD_GETTER(getCvPdRef, U32, r.ref.ref())
PD_RECORD_GETTER(isCopyBackAllowedToStart, bool, ((r.allowedOps >> 14) & 1u) != 0)
PD_RECORD_GETTER(isCopyBackAllowedToStop, bool, ((r.allowedOps >> 15) & 1u) != 0)
PD_RECORD_GETTER(isReprovisionAllowed, bool, ((r.allowedOps >> 17) & 1u) != 0)
PD_RECORD_GETTER(isMakesystemAllowed, bool, ((r.allowedOps >> 18) & 1u) != 0)
PD_RECORD_GETTER(getPDPowerState, U16, r.powerState)
PD_RECORD_GETTER(getPDfdeState, U16, (r.security & _CV_PD_INFO::kFdeCapable) != 0)
PD_RECORD_GETTER(getPDSecuredState, U16, (r.security & _CV_PD_INFO::kSecured) != 0)
PD_RECORD_GETTER(isSatBridgeExists, U8, r.satBridgeExists != 0 ? 1 : 0)
PD_RECORD_GETTER(isLockedByEKM, bool, (r.security & _CV_PD_INFO::kNeedsEKM) != 0)
PD_RECORD_GETTER(isPDPIEligibile, U16, (r.properties >> 4) & 1u)
PD_RECORD_GETTER(getPDPIType, U16, r.properties & 7u)
PD_RECORD_GETTER(getPdTemperatureValue, U8, r.temperature)
PD_RECORD_GETTER(getWidePortCapable, bool, (r.pathFlags & _CV_PD_INFO::kWidePortCapable) != 0)

#undef PD_RECORD_GETTER

int PdDataTdx::getPathInfoSasAddr(U64** out) {
    return TdxRecord::store(getCvPdInfo(), out, [this] { return reinterpret_cast<U64*>(cvPdInfoPtr_->sasAddr); });
}

int PdDataTdx::getInquiryData(U8** out) {
    return TdxRecord::store(getCvPdInfo(), out, [this] { return cvPdInfoPtr_->inquiryData; });
}

bool PdDataTdx::isPdWidePortCapable() {
    return getCvPdInfo() == 0 && (cvPdInfoPtr_->pathFlags & _CV_PD_INFO::kWidePortCapable) != 0;
}

bool PdDataTdx::isForeign() { return getCvPdInfo() == 0 && (cvPdInfoPtr_->pdType & _CV_PD_INFO::kIsForeign) != 0; }

bool PdDataTdx::isCommissionedSpare() { return getCvPdInfo() == 0 && ((cvPdInfoPtr_->properties >> 7) & 1u) != 0; }

bool PdDataTdx::isEmergencySpare() { return getCvPdInfo() == 0 && ((cvPdInfoPtr_->properties >> 8) & 1u) != 0; }

int PdDataTdx::securityBit(std::uint16_t mask, bool* out) {
    if (getCvPdInfo() != 0) {
        return 1;
    }
    if (out == nullptr) {
        return -1;
    }
    *out = (cvPdInfoPtr_->security & mask) != 0;
    return 0;
}

int PdDataTdx::isLockedByForeignKey(bool* out) { return securityBit(_CV_PD_INFO::kForeignKey, out); }

int PdDataTdx::isLocked(bool* out) { return securityBit(_CV_PD_INFO::kLocked, out); }

int PdDataTdx::allowedOpBit(unsigned bit, bool& out) {
    int status = getCvPdInfo();
    if (status == 0) {
        out = ((cvPdInfoPtr_->allowedOps >> bit) & 1u) != 0;
    }
    return status;
}

int PdDataTdx::isRebuildSuspendAllowed(bool& out) { return allowedOpBit(20, out); }

int PdDataTdx::isRebuildResumeAllowed(bool& out) { return allowedOpBit(21, out); }

int PdDataTdx::isCopyBackSuspendAllowed(bool& out) { return allowedOpBit(22, out); }

int PdDataTdx::isCopyBackResumeAllowed(bool& out) { return allowedOpBit(23, out); }

int PdDataTdx::isPdMissing(bool* missing) {
    int status = getCvPdInfo();
    if (missing != nullptr) {
        *missing = status != 0;
    }
    if (status == kStatusDeviceNotFound) {
        // A drive the firmware no longer knows is an answer, not an error.
        SET_OSTERROR(0);
    }
    return 0;
}

int PdDataTdx::isConfigurable(bool* configurable) {
    return TdxRecord::store(getCvPdInfo(), configurable, [this] {
        const _CV_PD_INFO& r = *cvPdInfoPtr_;
        const std::uint16_t roles =
            _CV_PD_INFO::kInVD | _CV_PD_INFO::kIsGlobalSpare | _CV_PD_INFO::kIsSpare | _CV_PD_INFO::kIsForeign;
        return r.notSupported == 0 && r.fwState == kPdUnconfiguredGood && (r.pdType & roles) == 0 && r.scsiDevType == 0;
    });
}

void PdDataTdx::setFrnFwState(U16 state) { frnFwState_ = state; }

int PdDataTdx::getFrnFwState(U16* state) {
    if (state != nullptr) {
        *state = frnFwState_;
    }
    return 0;
}

bool PdDataTdx::isStale() { return isStale_; }

void PdDataTdx::markStale() { isStale_ = true; }

int PdDataTdx::spinDown() { return -1; }

string PdDataTdx::toString() { return string(""); }

string PdDataTdx::toString1() { return string(""); }

string PdDataTdx::toString2() { return string(""); }

// Operations that the drive commands bring with them; until then they fail
// cleanly without touching the drive.
int PdDataTdx::setState(U8) { return -1; }
int PdDataTdx::getEnclosurePosition(U8*) { return -1; }
int PdDataTdx::getEnclosureConnectorIndex(U8*) { return -1; }
int PdDataTdx::getEnclosureConnectorName(string**) { return -1; }
bool PdDataTdx::isPdInEnclosure() { return false; }
bool PdDataTdx::isPdInBackPlaneEnclosure() { return false; }
int PdDataTdx::getKeyID(string&) { return -1; }
int PdDataTdx::startRebuild() { return -1; }
int PdDataTdx::abortRebuild() { return -1; }
int PdDataTdx::startClear() { return -1; }
int PdDataTdx::abortClear() { return -1; }
int PdDataTdx::startLocate(U16) { return -1; }
int PdDataTdx::stopLocate() { return -1; }
int PdDataTdx::spinUp() { return -1; }
int PdDataTdx::markMissing() { return -1; }
int PdDataTdx::prepareForRemoval() { return -1; }
int PdDataTdx::undoPrepareForRemoval() { return -1; }
int PdDataTdx::getProgress(_PD_PROGRESS*) { return -1; }
int PdDataTdx::getDpmDataSum(int, _PD_PERFMON_SUMMARY_*) { return -1; }
int PdDataTdx::getDpmDataEx(int, _PD_PERFMON_DATA_EX_*) { return -1; }
int PdDataTdx::getSATAIdentifyData(U8*) { return -1; }
int PdDataTdx::getCpyBkPartnerPD(PhysicalDevice**) { return -1; }
int PdDataTdx::removeHsp() { return -1; }
int PdDataTdx::makeSpare(ArrayList<Array*>*, bool, bool) { return -1; }
int PdDataTdx::isPdValidToMakeOnLine(bool*) { return -1; }
int PdDataTdx::isPdValidToMakeOffLine(bool*) { return -1; }
int PdDataTdx::isPdValidToMakeFailed(bool*) { return -1; }
int PdDataTdx::isPdValidToMakeBad(bool*) { return -1; }
int PdDataTdx::isPdValidToMakeUnConfigured(bool*) { return -1; }
int PdDataTdx::isPdValidToMakeSpare(bool*) { return -1; }
int PdDataTdx::isPdValidToRemoveSpare(bool*) { return -1; }
int PdDataTdx::isPdValidToReplaceMissing(bool*) { return -1; }
int PdDataTdx::isPdValidToMarkMissing(bool*) { return -1; }
int PdDataTdx::isPdValidToStartRebuild(bool*) { return -1; }
int PdDataTdx::isPdValidToStopRebuild(bool*) { return -1; }
int PdDataTdx::isPdValidToLocate(bool*) { return -1; }
int PdDataTdx::isPdValidToClear(bool*) { return -1; }
bool PdDataTdx::isForeignSupported() { return false; }
int PdDataTdx::getEnclPartnerDevId(U16*) { return -1; }
int PdDataTdx::startCopyBack(PhysicalDevice*) { return -1; }
int PdDataTdx::abortCopyBack() { return -1; }
int PdDataTdx::pdReprovision() { return -1; }
int PdDataTdx::isPdFwDownloadNotAllowed(bool*) { return -1; }
int PdDataTdx::RecoverLocked() { return -1; }
int PdDataTdx::getEnclosureConnectorLocation(U8*) { return -1; }
int PdDataTdx::getDpmHistDataSum(U32*) { return -1; }
bool PdDataTdx::isStartSecureEraseAllowed() { return false; }
int PdDataTdx::startSecureErase(U8, U8, U8) { return -1; }
bool PdDataTdx::isStopSecureEraseAllowed() { return false; }
int PdDataTdx::stopSecureErase() { return -1; }
int PdDataTdx::suspendRebuild() { return -1; }
int PdDataTdx::resumeRebuild() { return -1; }
int PdDataTdx::suspendCopyBack() { return -1; }
int PdDataTdx::resumeCopyBack() { return -1; }
int PdDataTdx::checkIfFruDrive(bool*, U8*) { return -1; }
int PdDataTdx::checkIfFruEnclosure(bool*, U8*, U8*, U8*, U8*, U8*) { return -1; }
