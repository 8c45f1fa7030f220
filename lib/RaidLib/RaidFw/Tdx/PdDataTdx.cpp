/*
 * Answers questions about one physical drive and sends it commands through its controller. Much of
 * the work rests on the info record cvPdInfoPtr_, which getCvPdInfo fills from the firmware and
 * which may be dereferenced only once that has returned 0. The simple drive commands take the
 * drive's reference or device id from the record, pack it into a mailbox and leave through
 * startPdOperations. The validity checks share a second word, pdAllowedOps_, which
 * doesFWSupportPdValidation fetches separately. Enclosure questions may pass to another
 * PhysicalDevice found through the RaidManager, and pass-through reads go to PdScsiTdx.
 */
#include "PdDataTdx.h"

#include <cstring>
#include <new>

#include "Adapter.h"
#include "Array.h"
#include "FwCommands.h"
#include "OstError.h"
#include "Pause.h"
#include "PdDescriptionTdx.h"
#include "PdScsiTdx.h"
#include "TextTrim.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "FwCalls.h"
#include "TdxRecord.h"
#include "TdxStat.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_SPARE.h"
#include "_PD_PERFMON_DATA_EX_.h"
#include "_PD_PERFMON_SUMMARY_.h"
#include "_CV_PD_STATE.h"

namespace {

constexpr std::uint32_t kKeyIdLength = 256;
// The type and the length below belong together: getDpmHistDataSum asks for this type and fills
// 152 bytes, which is 38 U32 values of the caller's block.
constexpr int kPerfMonHistoryType = 3;
constexpr std::uint32_t kPerfMonHistoryLength = 152;
// Bit 13 of the allowed-operations word: a foreign configuration on the
// drive may not be imported.
constexpr unsigned kForeignImportNotAllowedBit = 13;
// A set bit forbids the download, while a set bit 24 or 25 below permits its operation. That is
// why isPdFwDownloadNotAllowed tests the bit itself and does not go through validated.
constexpr unsigned kFwDownloadNotAllowedBit = 16;
constexpr unsigned kStartSecureEraseBit = 24;
constexpr unsigned kStopSecureEraseBit = 25;
// The firmware keeps answering "busy" while drives come up; a firmware that
// never stops doing so must not hold the command for ever (5 minutes).
constexpr unsigned kMaxSpinUpRounds = 60;
// The last round ends without a pause, so 60 rounds wait at most 59 * 5 = 295 seconds between
// them.
constexpr unsigned kSpinUpPauseSeconds = 5;
// No connector.
constexpr U8 kNoConnector = 255;

// bit must be below 32, since a wider shift of a 32-bit word is undefined. Word 0x2000 with bit 13
// gives true.
bool bitSet(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

}  // namespace

// The id goes to the base class and is also kept here under its own type. A null cvPdInfoPtr_
// stands for "not loaded yet", and 0xFFFF is what getFrnFwState reports until setFrnFwState is
// called.
PdDataTdx::PdDataTdx(Controller* controller, PdIdTdx* id)
    : PdData(controller, id),
      pdIdTdxPtr_(id),
      cvPdInfoPtr_(nullptr),
      pdAllowedOps_(0),
      frnFwState_(0xFFFF),
      isStale_(false) {}

// The info record belongs to this object and goes with it; the id object is not deleted here.
PdDataTdx::~PdDataTdx() { delete cvPdInfoPtr_; }

// Gate to the info record: the pointer is handed over to be filled, and after a 0 return callers
// dereference it without a null test. The request is keyed by the device id from the id object, so
// without one the answer is -1 and no request is made.
int PdDataTdx::getCvPdInfo() {
    if (pdIdTdxPtr_ == nullptr) {
        return -1;
    }
    return TdxRecord::loadOnce<FwCmd::kPdGetInfo>(controllerPtr_, cvPdInfoPtr_, pdIdTdxPtr_->getDeviceId());
}

int PdDataTdx::loadInfo() { return getCvPdInfo(); }

// Answers from the id object alone, without loading the info record. The device id is written in
// both cases; an unlisted drive returns 1 with 0xFFFF as enclosure and 0xFF as slot, so 1 is an
// answer and only -1 means that nothing was written.
int PdDataTdx::getListedId(U16* deviceId, U16* enclDeviceId, U8* slot) {
    if (pdIdTdxPtr_ == nullptr || deviceId == nullptr || enclDeviceId == nullptr || slot == nullptr) {
        return -1;
    }
    *deviceId = pdIdTdxPtr_->getDeviceId();
    const bool listed = pdIdTdxPtr_->isListed();
    *enclDeviceId = listed ? pdIdTdxPtr_->getEnclDeviceId() : 0xFFFF;
    *slot = listed ? pdIdTdxPtr_->getSlotNumber() : 0xFF;
    return listed ? 0 : 1;
}

// Record getters: load the record, then copy one field (widened).
#define PD_RECORD_GETTER(Name, Type, Expr)                   \
    int PdDataTdx::Name(Type* out) {                         \
        return TdxRecord::store(getCvPdInfo(), out, [this] { \
            const _CV_PD_INFO& r = *cvPdInfoPtr_;            \
            return Expr;                                     \
        });                                                  \
    }

// getCvPdInfo runs as an argument, so the load is over before the lambda can touch the record.
// Flags are masked out of packed words: properties 0x12 gives getPDPIType 2 (low three bits) and
// isPDPIEligibile 1 (bit 4).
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
    // Hands out a pointer into the record held here, not a copy: it must not be freed and ends
    // with this object.
    return TdxRecord::store(getCvPdInfo(), out, [this] { return reinterpret_cast<U64*>(cvPdInfoPtr_->sasAddr); });
}

// As with the SAS addresses, the caller gets a pointer into the held record, so writing through it
// would change what later calls see.
int PdDataTdx::getInquiryData(U8** out) {
    return TdxRecord::store(getCvPdInfo(), out, [this] { return cvPdInfoPtr_->inquiryData; });
}

// The plain bool methods here fold a failed load into false, so false can also mean that the
// record could not be read. getWidePortCapable gives the same flag with a status.
bool PdDataTdx::isPdWidePortCapable() {
    return getCvPdInfo() == 0 && (cvPdInfoPtr_->pathFlags & _CV_PD_INFO::kWidePortCapable) != 0;
}

bool PdDataTdx::isForeign() { return getCvPdInfo() == 0 && (cvPdInfoPtr_->pdType & _CV_PD_INFO::kIsForeign) != 0; }

bool PdDataTdx::isCommissionedSpare() { return getCvPdInfo() == 0 && ((cvPdInfoPtr_->properties >> 7) & 1u) != 0; }

bool PdDataTdx::isEmergencySpare() { return getCvPdInfo() == 0 && ((cvPdInfoPtr_->properties >> 8) & 1u) != 0; }

// A failed load comes back as 1, whatever the firmware's own status was, and a null out as -1. In
// both cases nothing is written.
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

// Reads the allowedOps word of the info record, which is separate from the pdAllowedOps_ word used
// by validated. On failure out keeps the caller's value, so the status must be checked first.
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
    // Any failed load counts as missing, not just "device not found". The method itself returns 0
    // in every case, so the answer lies only in *missing.
    int status = getCvPdInfo();
    if (missing != nullptr) {
        *missing = status != 0;
    }
    if (status == static_cast<int>(TDX_STAT_DEVICE_NOT_FOUND)) {
        // A drive the firmware no longer knows is an answer, not an error.
        SET_OSTERROR(0);
    }
    return 0;
}

int PdDataTdx::isConfigurable(bool* configurable) {
    return TdxRecord::store(getCvPdInfo(), configurable, [this] {
        const _CV_PD_INFO& r = *cvPdInfoPtr_;
        // Any one of these roles rules the drive out: membership in a virtual drive, either kind
        // of spare, or a foreign configuration.
        const std::uint16_t roles =
            _CV_PD_INFO::kInVD | _CV_PD_INFO::kIsGlobalSpare | _CV_PD_INFO::kIsSpare | _CV_PD_INFO::kIsForeign;
        // All four conditions must hold. SCSI device type 0 is a direct-access block device, so
        // enclosures and other non-disk devices are never configurable.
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

// One-way: nothing in this class sets the flag back to false.
void PdDataTdx::markStale() { isStale_ = true; }

int PdDataTdx::spinDown() { return -1; }

// ---------------------------------------------------------------------------
// Drive commands

template <std::uint32_t Opcode>
int PdDataTdx::startPdOperations(DCMD_MBOX mbox) {
    // Only the first three mailbox words are passed on, so a command that fills a later word of
    // mbox would lose it.
    return fw::run<Opcode>(controllerPtr_, {mbox.w[0], mbox.w[1], mbox.w[2]});
}

template <std::uint32_t Opcode>
int PdDataTdx::refCommand(std::uint32_t w1) {
    // The reference sent below comes from the record, so the load must succeed first. Its error
    // goes back unchanged and no command is sent.
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    DCMD_MBOX mbox;
    std::memset(&mbox, 0, sizeof mbox);
    // Word 0 names the drive by its full reference; word 1 carries the command's own argument, or
    // 0 for commands without one.
    mbox.w[0] = cvPdInfoPtr_->ref.ref();
    mbox.w[1] = w1;
    return startPdOperations<Opcode>(mbox);
}

// For commands that name the drive by its bare device id instead of the full reference.
template <std::uint32_t Opcode>
int PdDataTdx::deviceIdCommand(std::uint16_t s1) {
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    DCMD_MBOX mbox;
    std::memset(&mbox, 0, sizeof mbox);
    // Two 16-bit values share word 0, the device id in the low half and s1 in the high half.
    // Device 9 with s1 = 30 gives 0x001E0009. Widening before the shift keeps the arithmetic
    // unsigned.
    mbox.w[0] = static_cast<std::uint32_t>(cvPdInfoPtr_->ref.deviceId) | (static_cast<std::uint32_t>(s1) << 16);
    return startPdOperations<Opcode>(mbox);
}

// Failures of the command are reduced to -1, except for the "maximum unconfigured" status, which
// passes through so that the caller can tell it apart. A failed load returns its own status.
int PdDataTdx::setState(U8 pdState) {
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    // Asking for the state the drive already has is refused with -1, before any command is sent.
    if (cvPdInfoPtr_->fwState == pdState) {
        return -1;
    }
    status = refCommand<FwCmd::kPdSetState>(pdState);
    if (status == 0) {
        // The held record is brought in line with the accepted change, so that code reading it
        // afterwards does not see the former state.
        cvPdInfoPtr_->fwState = pdState;
        return 0;
    }
    return status == static_cast<int>(TDX_STAT_PD_MAX_UNCONFIGURED) ? status : -1;
}

int PdDataTdx::startRebuild() { return refCommand<FwCmd::kPdStartRebuild>(0); }
int PdDataTdx::abortRebuild() { return refCommand<FwCmd::kPdAbortRebuild>(0); }
int PdDataTdx::startClear() { return refCommand<FwCmd::kPdStartClear>(0); }
int PdDataTdx::abortClear() { return refCommand<FwCmd::kPdAbortClear>(0); }
// The duration travels as s1, in the upper half of word 0, while stopLocate sends 0 there.
int PdDataTdx::startLocate(U16 noOfSeconds) { return deviceIdCommand<FwCmd::kPdStartLocate>(noOfSeconds); }
int PdDataTdx::stopLocate() { return deviceIdCommand<FwCmd::kPdStopLocate>(0); }
int PdDataTdx::markMissing() { return refCommand<FwCmd::kPdMarkMissing>(0); }
int PdDataTdx::prepareForRemoval() { return refCommand<FwCmd::kPdPrepareRemoval>(0); }
int PdDataTdx::undoPrepareForRemoval() { return refCommand<FwCmd::kPdUndoPrepareRemoval>(0); }
int PdDataTdx::abortCopyBack() { return refCommand<FwCmd::kPdAbortCopyback>(0); }
int PdDataTdx::pdReprovision() { return refCommand<FwCmd::kPdReprovision>(0); }
int PdDataTdx::RecoverLocked() { return refCommand<FwCmd::kPdRecoverLocked>(0); }
int PdDataTdx::removeHsp() { return refCommand<FwCmd::kCfgRemoveHotSpare>(0); }
int PdDataTdx::stopSecureErase() { return refCommand<FwCmd::kPdStopSecureErase>(0); }
// Suspend and resume share one opcode per operation; the argument alone decides, 0 to suspend and
// 1 to resume.
int PdDataTdx::suspendRebuild() { return suspendResume<FwCmd::kPdSuspendResumeRebuild>(0); }
int PdDataTdx::resumeRebuild() { return suspendResume<FwCmd::kPdSuspendResumeRebuild>(1); }
int PdDataTdx::suspendCopyBack() { return suspendResume<FwCmd::kPdSuspendResumeCopyback>(0); }
int PdDataTdx::resumeCopyBack() { return suspendResume<FwCmd::kPdSuspendResumeCopyback>(1); }

// Packs the mailbox as refCommand does, with the direction in word 1, but gets the reference
// through getCvPdRef, which loads the record itself.
template <std::uint32_t Opcode>
int PdDataTdx::suspendResume(U8 resume) {
    U32 ref = 0;
    int status = getCvPdRef(&ref);
    if (status != 0) {
        return status;
    }
    DCMD_MBOX mbox;
    std::memset(&mbox, 0, sizeof mbox);
    mbox.w[0] = ref;
    mbox.w[1] = resume;
    return startPdOperations<Opcode>(mbox);
}

int PdDataTdx::startSecureErase(U8 eraseType, U8 erasePatternA, U8 erasePatternB) {
    // A zero pattern means "not given" and is replaced, so a caller cannot ask for an all-zero
    // pattern. The two defaults are bitwise complements of each other.
    U8 a = erasePatternA != 0 ? erasePatternA : 0xAA;
    U8 b = erasePatternB != 0 ? erasePatternB : 0x55;
    // Type in bits 0-7, pattern A in bits 8-15, pattern B in bits 16-23. Type 2 with both patterns
    // left at 0 gives 0x0055AA02.
    std::uint32_t w1 = static_cast<std::uint32_t>(eraseType) | (static_cast<std::uint32_t>(a) << 8) |
                       (static_cast<std::uint32_t>(b) << 16);
    return refCommand<FwCmd::kPdStartSecureErase>(w1);
}

// Called on the source drive. Both references must be readable before anything is sent.
int PdDataTdx::startCopyBack(PhysicalDevice* destination) {
    if (destination == nullptr) {
        return -1;
    }
    U32 destinationRef = 0;
    int status = destination->getCvPdRef(&destinationRef);
    if (status != 0) {
        return status;
    }
    status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    DCMD_MBOX mbox;
    std::memset(&mbox, 0, sizeof mbox);
    // The order is fixed: destination in word 0, source in word 1. Swapping them would reverse the
    // direction of the copy.
    mbox.w[0] = destinationRef;
    mbox.w[1] = cvPdInfoPtr_->ref.ref();
    return startPdOperations<FwCmd::kPdStartCopyback>(mbox);
}

int PdDataTdx::getKeyID(string& keyId) {
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    _CV_CTRL_LOCK_KEY_TEXT reply;
    std::memset(&reply, 0, sizeof reply);
    // The command goes to the controller, but the drive's device id goes along, so the reply is
    // the key id for this drive.
    status = fw::read<FwCmd::kCtrlGetLockKeyId>(controllerPtr_, reply, {cvPdInfoPtr_->ref.deviceId});
    if (status == 0) {
        // One byte more than the firmware's text: it ends with a NUL.
        char text[kKeyIdLength + 1];
        std::memcpy(text, reply.text, kKeyIdLength);
        text[kKeyIdLength] = '\0';
        // Built from a C string, so the text ends at the first NUL; a full 256-byte id is stopped
        // by the byte added above. keyId is left alone when the read fails.
        keyId = string(text);
    }
    return status;
}

int PdDataTdx::getProgress(_PD_PROGRESS* progress) {
    if (progress == nullptr) {
        return -1;
    }
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    // The firmware writes into a local copy, so the caller's structure changes only after a
    // successful read.
    _PD_PROGRESS reply;
    std::memset(&reply, 0, sizeof reply);
    status = fw::read<FwCmd::kPdGetProgress>(controllerPtr_, reply, {cvPdInfoPtr_->ref.deviceId});
    if (status == 0) {
        *progress = reply;
    }
    return status;
}

// Builds one spare record and sends it. With null arrays the dedicated bit stays off and no array
// is named; a non-null list makes the spare dedicated to the arrays in it, even if the list is
// empty.
int PdDataTdx::makeSpare(ArrayList<Array*>* arrays, bool isRevertible, bool isEnclAffinity) {
    Adapter* adapter = nullptr;
    int status = getAdapter(&adapter);
    if (status != 0) {
        return status;
    }
    U16 revertibleSupported = 1;
    status = adapter->getRevertibleHotSparesState(&revertibleSupported);
    if (status != 0) {
        return status;
    }
    status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    _CV_SPARE spare;
    std::memset(&spare, 0, sizeof spare);
    spare.ref = cvPdInfoPtr_->ref;
    if (arrays != nullptr) {
        spare.spareType |= _CV_SPARE::kIsDedicated;
    }
    // A revertible spare is a wish: where the controller does not support it, the flag is silently
    // left out and the spare is still made.
    if (isRevertible && revertibleSupported != 0) {
        spare.spareType |= _CV_SPARE::kIsRevertible;
    }
    if (isEnclAffinity) {
        spare.spareType |= _CV_SPARE::kIsEnclAffinity;
    }
    if (arrays != nullptr) {
        const unsigned room = sizeof spare.arrayRef / sizeof spare.arrayRef[0];
        // The record has a fixed number of array slots. Entries beyond that number are dropped,
        // which keeps the loop below inside arrayRef.
        unsigned count = arrays->getCount() < room ? arrays->getCount() : room;
        spare.arrayCount = static_cast<std::uint8_t>(count);
        for (unsigned i = 0; i < count; ++i) {
            Array* array = arrays->get(static_cast<unsigned char>(i));
            U16 ref = 0;
            if (array == nullptr || array->getArrRef(&ref) != 0) {
                ref = 0;
            }
            spare.arrayRef[i] = ref;
        }
    }
    return fw::write<FwCmd::kCfgMakeHotSpare>(controllerPtr_, spare);
}

// Returns 0 without sending anything when there is nothing to do, that is when the controller
// lacks the power-state operation or the drive is already up. Otherwise it repeats the request
// while the firmware reports that the change is under way or busy.
int PdDataTdx::spinUp() {
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    int status = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, info);
    if (status != 0) {
        return status;
    }
    if (!bitSet(info.pdOperations, _CV_CTRL_INFO::setPowerStateForCfg)) {
        return 0;
    }
    U16 power = 0;
    status = getPDPowerState(&power);
    // One exit for two cases: a failed read returns its error, while power state 0 (spun up)
    // returns the status 0, which is success.
    if (status != 0 || power == 0) {
        return status;
    }
    U16 deviceId = 0;
    status = getDeviceId(&deviceId);
    if (status != 0) {
        return status;
    }
    // u32 size, u32 count, two zero bytes, then the device ids.
    std::uint8_t saved[12] = {12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    // Bytes 0-3 hold the total size 12, bytes 4-7 the count 1, and bytes 8-9 stay zero, so the
    // single device id lands in bytes 10-11.
    std::memcpy(saved + 10, &deviceId, sizeof deviceId);
    std::uint8_t list[sizeof saved];
    for (unsigned round = 0;; ++round) {
        // The buffer is both request and reply, so each round starts again from the saved request;
        // otherwise a retry would send back what the firmware wrote.
        std::memcpy(list, saved, sizeof list);
        status = fw::readSized<FwCmd::kPdSpinUp>(controllerPtr_, list, sizeof list);
        // Any status other than the two "still working" ones ends the loop, success included. When
        // the rounds run out, the last busy status is what the caller gets.
        if ((status != static_cast<int>(TDX_STAT_POWER_STATE_SET_IN_PROGRESS) &&
             status != static_cast<int>(TDX_STAT_POWER_STATE_SET_BUSY)) ||
            round + 1 >= kMaxSpinUpRounds) {
            break;
        }
        waitSeconds(kSpinUpPauseSeconds);
    }
    if (status != 0) {
        return status;
    }
    // The reply is in the same buffer, with the count at offset 4. A zero count under a good
    // status means that no drive was taken, and is turned into -1.
    std::uint32_t count = 0;
    std::memcpy(&count, list + 4, sizeof count);
    return count == 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Allowed operations

int PdDataTdx::getAdapter(Adapter** adapter) {
    // On a 0 return *adapter is not null, and callers rely on that by using it untested. On
    // failure *adapter is left as it was. The adapter is borrowed and must not be deleted.
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr || adapter == nullptr) {
        return -1;
    }
    Adapter* found = nullptr;
    if (manager->getAdapter(&found) != 0 || found == nullptr) {
        return -1;
    }
    *adapter = found;
    return 0;
}

// Does more than its name says: besides reporting support in *val, it refreshes pdAllowedOps_ with
// the firmware's current word for this drive, which validated and isPdFwDownloadNotAllowed test
// right afterwards.
int PdDataTdx::doesFWSupportPdValidation(bool* val) {
    Adapter* adapter = nullptr;
    if (val == nullptr || getAdapter(&adapter) != 0) {
        return -1;
    }
    int status = adapter->doesFWSupportAllowedOpValdation(val);
    // Without support this returns 0 with *val false and leaves pdAllowedOps_ untouched.
    if (status != 0 || !*val) {
        return status;
    }
    // Cleared first, so that a failed device id lookup cannot leave an earlier answer in place.
    pdAllowedOps_ = 0;
    U16 deviceId = 0;
    status = getDeviceId(&deviceId);
    if (status != 0) {
        return status;
    }
    _CV_PD_ALLOWED_OPS ops{};
    status = fw::read<FwCmd::kPdGetAllowedOps>(controllerPtr_, ops, {deviceId});
    pdAllowedOps_ = ops.word;
    return status;
}

// Common path of the permission checks. Firmware that cannot validate is taken to allow
// everything, so *allowed becomes true; otherwise the bit decides. With word 0x20, bit 5 is
// allowed and bit 6 is not. The word is fetched anew on each call, so two checks in a row may
// differ.
int PdDataTdx::validated(unsigned bit, bool* allowed) {
    bool supported = false;
    int status = doesFWSupportPdValidation(&supported);
    if (status != 0) {
        return status;
    }
    if (allowed == nullptr) {
        return -1;
    }
    *allowed = !supported || bitSet(pdAllowedOps_, bit);
    return 0;
}

// The numbers are bit positions in the firmware's allowed-operations word and must not be
// renumbered.
int PdDataTdx::isPdValidToMakeOnLine(bool* out) { return validated(0, out); }
int PdDataTdx::isPdValidToMakeOffLine(bool* out) { return validated(1, out); }
int PdDataTdx::isPdValidToMakeFailed(bool* out) { return validated(2, out); }
int PdDataTdx::isPdValidToMakeBad(bool* out) { return validated(3, out); }
int PdDataTdx::isPdValidToMakeUnConfigured(bool* out) { return validated(4, out); }
int PdDataTdx::isPdValidToMakeSpare(bool* out) { return validated(5, out); }
int PdDataTdx::isPdValidToRemoveSpare(bool* out) { return validated(6, out); }
int PdDataTdx::isPdValidToReplaceMissing(bool* out) { return validated(7, out); }
int PdDataTdx::isPdValidToMarkMissing(bool* out) { return validated(8, out); }
int PdDataTdx::isPdValidToStartRebuild(bool* out) { return validated(9, out); }
int PdDataTdx::isPdValidToStopRebuild(bool* out) { return validated(10, out); }
int PdDataTdx::isPdValidToLocate(bool* out) { return validated(11, out); }
int PdDataTdx::isPdValidToClear(bool* out) { return validated(12, out); }

int PdDataTdx::isPdFwDownloadNotAllowed(bool* notAllowed) {
    bool supported = false;
    int status = doesFWSupportPdValidation(&supported);
    if (status != 0) {
        return status;
    }
    if (notAllowed == nullptr) {
        return -1;
    }
    // Without validation the word keeps what an earlier check fetched.
    *notAllowed = bitSet(pdAllowedOps_, kFwDownloadNotAllowedBit);
    return 0;
}

int PdDataTdx::isStartSecureEraseAllowed(bool* out) { return validated(kStartSecureEraseBit, out); }

int PdDataTdx::isStopSecureEraseAllowed(bool* out) { return validated(kStopSecureEraseBit, out); }

// Tests pdAllowedOps_ as it stands and does not fetch it. The word starts at 0, so until a
// validity check has filled it a foreign drive counts as supported.
bool PdDataTdx::isForeignSupported() { return isForeign() && !bitSet(pdAllowedOps_, kForeignImportNotAllowedBit); }

// ---------------------------------------------------------------------------
// Enclosure topology

bool PdDataTdx::isOwnEnclosure() const {
    // An enclosure is recognised by naming itself as its own enclosure. Without a loaded record
    // the answer is false.
    return cvPdInfoPtr_ != nullptr && cvPdInfoPtr_->enclDeviceId == cvPdInfoPtr_->ref.deviceId;
}

// Finds the enclosure named in the held record, which must have been loaded before; it is not
// loaded here. The result is borrowed from the manager, and null means that no usable enclosure
// was found.
PhysicalDevice* PdDataTdx::enclosureDevice() {
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr || cvPdInfoPtr_ == nullptr) {
        return nullptr;
    }
    PhysicalDevice* encl = manager->getPd(cvPdInfoPtr_->enclDeviceId);
    if (encl == nullptr) {
        return nullptr;
    }
    // Only a device that is itself an enclosure answers for a drive in it:
    // the question goes one level, never on to a further device.
    U16 id = 0xFFFF;
    // The two starting values differ on purpose of the comparison below: ids that were never
    // written cannot pass as equal.
    U16 enclId = 0;
    if (encl->getDeviceId(&id) != 0 || encl->getEnclDeviceId(&enclId) != 0 || id != enclId) {
        return nullptr;
    }
    return encl;
}

// In doubt the answer is true: once the record names an enclosure, a step that fails or is
// unsupported does not take the drive out of it. Only a failed load, enclosure id 0xFFFF, or a
// known connector outside the controller's range gives false.
bool PdDataTdx::isPdInEnclosure() {
    if (getCvPdInfo() != 0 || cvPdInfoPtr_->enclDeviceId == 0xFFFF) {
        return false;
    }
    // Settled from the record alone, so an enclosure never has to look up another device to answer
    // for itself.
    if (isOwnEnclosure()) {
        return true;
    }
    Adapter* adapter = nullptr;
    bool enumSupported = false;
    if (getAdapter(&adapter) != 0 || adapter->isEnclEnumSupported(&enumSupported) != 0 || !enumSupported) {
        return true;
    }
    PhysicalDevice* encl = enclosureDevice();
    // Starts as "no connector", so that if the lookup succeeds without finding one, 255 fails the
    // final comparison. With 2 connectors, 0 and 1 are in range.
    U8 connector = kNoConnector;
    U8 connectorCount = 0;
    if (encl == nullptr || encl->getEnclosureConnectorIndex(&connector) != 0 ||
        adapter->getConnectorCount(&connectorCount) != 0) {
        return true;
    }
    // An enclosure on none of the controller's external connectors.
    return connector < connectorCount;
}

// Shared entry check of the enclosure getters. A 0 return promises two things they rely on:
// *adapter is set and the info record is loaded.
int PdDataTdx::enclosurePreconditions(Adapter** adapter) {
    if (!isPdInEnclosure()) {
        return -1;
    }
    bool enumSupported = false;
    if (getAdapter(adapter) != 0 || (*adapter)->isEnclEnumSupported(&enumSupported) != 0 || !enumSupported) {
        return -1;
    }
    return getCvPdInfo();
}

// Needs a loaded record, which it dereferences untested. Takes the first of at most two paths
// whose bit in pathFlags is clear and whose connector is not 255: with bit 0 set and connectors
// {0, 1}, path 0 is skipped and the result is 1. If no path fits, it still returns 0 and leaves
// *index alone, so the caller must preset it.
int PdDataTdx::ownConnectorIndex(U8* index) const {
    const _CV_PD_INFO& r = *cvPdInfoPtr_;
    unsigned paths = r.pathCount < 2 ? r.pathCount : 2;
    for (unsigned i = 0; i < paths; ++i) {
        if (!bitSet(r.pathFlags, i) && r.connectorIndex[i] < kNoConnector) {
            *index = r.connectorIndex[i];
            return 0;
        }
    }
    return 0;
}

// Reads an enclosure's connector from its own record; for a drive inside one, the enclosure device
// is asked. The record must already be loaded.
int PdDataTdx::connectorIndex(U8* index) {
    if (isOwnEnclosure()) {
        return ownConnectorIndex(index);
    }
    PhysicalDevice* encl = enclosureDevice();
    if (encl == nullptr || encl->getEnclosureConnectorIndex(index) != 0) {
        return -1;
    }
    return 0;
}

int PdDataTdx::getEnclosureConnectorIndex(U8* index) {
    Adapter* adapter = nullptr;
    int status = enclosurePreconditions(&adapter);
    if (status != 0 || index == nullptr) {
        return status != 0 ? status : -1;
    }
    return connectorIndex(index);
}

// Presets the index to 255, because ownConnectorIndex may succeed without writing it. The name and
// location getters then pass that value on to the adapter.
int PdDataTdx::enclosureConnector(Adapter** adapter, U8* index) {
    int status = enclosurePreconditions(adapter);
    if (status != 0) {
        return status;
    }
    *index = kNoConnector;
    return connectorIndex(index) == 0 ? 0 : -1;
}

// Connector names belong to the adapter, so the drive only supplies the index. Any failure of the
// adapter's lookup becomes -1.
int PdDataTdx::getEnclosureConnectorName(string** name) {
    Adapter* adapter = nullptr;
    U8 index = kNoConnector;
    int status = enclosureConnector(&adapter, &index);
    if (status != 0) {
        return status;
    }
    return adapter->getConnectorName(index, name) == 0 ? 0 : -1;
}

int PdDataTdx::getEnclosureConnectorLocation(U8* location) {
    Adapter* adapter = nullptr;
    U8 index = kNoConnector;
    int status = enclosureConnector(&adapter, &index);
    if (status != 0) {
        return status;
    }
    return adapter->getConnectorLocation(index, location) == 0 ? 0 : -1;
}

int PdDataTdx::getEnclosurePosition(U8* position) {
    Adapter* adapter = nullptr;
    int status = enclosurePreconditions(&adapter);
    if (status != 0 || position == nullptr) {
        return status != 0 ? status : -1;
    }
    // Same split as in connectorIndex: an enclosure reads its own record, while a drive passes the
    // question to its enclosure.
    if (isOwnEnclosure()) {
        *position = cvPdInfoPtr_->enclPosition;
        return 0;
    }
    PhysicalDevice* encl = enclosureDevice();
    if (encl == nullptr || encl->getEnclosurePosition(position) != 0) {
        return -1;
    }
    return 0;
}

bool PdDataTdx::isPdInBackPlaneEnclosure() {
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (getCvPdInfo() != 0 || manager == nullptr) {
        return false;
    }
    // Presetting 255 matters: the result is true only if the manager's lookup succeeds and the
    // connector is still, or again, 255. A failed lookup gives false.
    U8 connector = kNoConnector;
    return manager->getEnclConnId(cvPdInfoPtr_->enclDeviceId, &connector) == 0 && connector == kNoConnector;
}

// The record field is read only after the adapter has confirmed that it supports partner ids;
// without that support the answer is -1.
int PdDataTdx::getEnclPartnerDevId(U16* partner) {
    Adapter* adapter = nullptr;
    bool supported = false;
    if (getAdapter(&adapter) != 0 || adapter->isEnclPartnerDevIdSupported(&supported) != 0 || !supported) {
        return -1;
    }
    return TdxRecord::store(getCvPdInfo(), partner, [this] { return cvPdInfoPtr_->enclPartnerDeviceId; });
}

// Partner id 0xFFFF means that the drive has no copyback partner and gives -1. The partner is
// borrowed from the manager, and the pointer is passed on untested, so callers should check it for
// null as well as the status.
int PdDataTdx::getCpyBkPartnerPD(PhysicalDevice** partner) {
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr || partner == nullptr || cvPdInfoPtr_->copyBackPartnerId == 0xFFFF) {
        return -1;
    }
    *partner = manager->getPd(cvPdInfoPtr_->copyBackPartnerId);
    return 0;
}

// ---------------------------------------------------------------------------
// Performance monitor

int PdDataTdx::perfMonRead(int dataType, void* reply, std::uint32_t length) {
    // Requests name the drive by its full reference, so the record is needed first. reply must
    // have room for length bytes.
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    return fw::readSized<FwCmd::kPdpmGetData>(controllerPtr_, reply, length,
                                              {cvPdInfoPtr_->ref.ref(), static_cast<std::uint32_t>(dataType)});
}

int PdDataTdx::getDpmDataSum(int dataType, _PD_PERFMON_SUMMARY_* summary) {
    if (summary == nullptr) {
        return -1;
    }
    // Read into a local structure first, so a failed read leaves *summary untouched.
    _PD_PERFMON_SUMMARY_ reply;
    std::memset(&reply, 0, sizeof reply);
    int status = perfMonRead(dataType, &reply, sizeof reply);
    if (status == 0) {
        *summary = reply;
    }
    return status;
}

int PdDataTdx::getDpmDataEx(int dataType, _PD_PERFMON_DATA_EX_* records) {
    if (records == nullptr) {
        return -1;
    }
    // The history type returns kHistoryRecords records and any other type a single one. The
    // caller's array must be sized to match, since nothing here can check it.
    unsigned count = dataType == _PD_PERFMON_DATA_EX_::kTypeHistory ? _PD_PERFMON_DATA_EX_::kHistoryRecords : 1;
    _PD_PERFMON_DATA_EX_ reply[_PD_PERFMON_DATA_EX_::kHistoryRecords];
    std::memset(reply, 0, sizeof reply);
    std::uint32_t length = static_cast<std::uint32_t>(count * sizeof reply[0]);
    int status = perfMonRead(dataType, reply, length);
    if (status == 0) {
        // Copies only the requested length, so for a single-record type nothing is written past
        // records[0].
        std::memcpy(records, reply, length);
    }
    return status;
}

int PdDataTdx::getDpmHistDataSum(U32* block) {
    if (block == nullptr) {
        return -1;
    }
    // Here the firmware writes straight into the caller's block, which must hold 152 bytes. It is
    // cleared first, so earlier contents are lost even if the read then fails.
    std::memset(block, 0, kPerfMonHistoryLength);
    return perfMonRead(kPerfMonHistoryType, block, kPerfMonHistoryLength);
}

// ---------------------------------------------------------------------------
// Description texts

string PdDataTdx::toString() {
    // The description is built from the held record, so a failed load yields an empty string
    // instead of an error.
    if (getCvPdInfo() != 0) {
        return string("");
    }
    return PdDescriptionTdx(*this, *cvPdInfoPtr_).block1();
}

// Gives the same block as toString, but hands the caller's groups to the description.
string PdDataTdx::toStringIn(DgList* groups) {
    if (getCvPdInfo() != 0) {
        return string("");
    }
    return PdDescriptionTdx(*this, *cvPdInfoPtr_, groups).block1();
}

// Numbers are shifted by one: toString gives block1, toString1 gives block2 and toString2 gives
// block3.
string PdDataTdx::toString1() {
    if (getCvPdInfo() != 0) {
        return string("");
    }
    return PdDescriptionTdx(*this, *cvPdInfoPtr_).block2();
}

string PdDataTdx::toString2() {
    if (getCvPdInfo() != 0) {
        return string("");
    }
    return PdDescriptionTdx(*this, *cvPdInfoPtr_).block3();
}

// ---------------------------------------------------------------------------
// Pass-through reads

int PdDataTdx::getSATAIdentifyData(U8* identify) {
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    // Checked after the load, so a load error takes precedence over the -1 for a null buffer or an
    // absent transport.
    if (identify == nullptr || !PdScsiTdx::transportExists()) {
        return -1;
    }
    return PdScsiTdx::ataIdentify(controllerPtr_, cvPdInfoPtr_->ref.deviceId, identify);
}

// Fills text with three fixed-width fields back to back, 20 + 40 + 8 = 68 characters, so the
// buffer must hold at least that many. pNoOfChars may be null.
int PdDataTdx::getSATAPDRevision(char* text, int* pNoOfChars) {
    std::uint8_t identify[PdScsiTdx::kIdentifyLength];
    std::memset(identify, 0, sizeof identify);
    int status = getSATAIdentifyData(identify);
    if (status != 0) {
        return status;
    }
    if (text == nullptr) {
        return -1;
    }
    // The offsets are in bytes, twice the ATA word numbers: word 10 (serial) is byte 20, word 27
    // (model) byte 54 and word 23 (firmware) byte 46.
    PdScsiTdx::ataString(identify, 20, 20, text);       // serial number
    PdScsiTdx::ataString(identify, 54, 40, text + 20);  // model number
    PdScsiTdx::ataString(identify, 46, 8, text + 60);   // firmware revision
    if (pNoOfChars != nullptr) {
        *pNoOfChars = 68;
    }
    return 0;
}

int PdDataTdx::getPdTemparatureData(U8* page) {
    int status = getCvPdInfo();
    if (status != 0) {
        return status;
    }
    if (page == nullptr || !PdScsiTdx::transportExists()) {
        return -1;
    }
    return PdScsiTdx::temperaturePage(controllerPtr_, cvPdInfoPtr_->ref.deviceId, page);
}

// Works on the device id given by the caller, not on this drive's own, and needs no info record.
int PdDataTdx::getSasSataBridgeVersion(U8* page, U16 deviceId) {
    if (page == nullptr || !PdScsiTdx::transportExists()) {
        return -1;
    }
    // Only the low byte of the status is kept, so a -1 from the call would arrive as 255.
    return static_cast<U8>(PdScsiTdx::bridgeVersionPage(controllerPtr_, deviceId, page));
}

// Identifies the drive by the vendor field of its standard inquiry data. A different vendor is a
// normal result: status 0, *flag false and fruInfo untouched. The device id comes from the id
// object, so the info record is not needed.
int PdDataTdx::checkIfFruDrive(bool* flag, U8* fruInfo) {
    if (flag == nullptr || fruInfo == nullptr) {
        return -1;
    }
    *flag = false;
    if (!PdScsiTdx::transportExists() || pdIdTdxPtr_ == nullptr) {
        return -1;
    }
    std::uint8_t inquiry[PdScsiTdx::kInquiryLength];
    std::memset(inquiry, 0, sizeof inquiry);
    int status = PdScsiTdx::inquiry(controllerPtr_, pdIdTdxPtr_->getDeviceId(), false, 0, inquiry);
    if (status != 0) {
        return status;
    }
    char vendor[9];
    // The SCSI vendor field is bytes 8-15 and has no terminator, hence the ninth byte. The text
    // compared with fills all eight characters, so no padding has to be trimmed.
    std::memcpy(vendor, inquiry + 8, 8);
    vendor[8] = '\0';
    if (std::strcmp(vendor, "IBM-ESXS") == 0) {
        *flag = true;
        // fruInfo must have room for 12 bytes; they are copied raw, without a terminator.
        std::memcpy(fruInfo, inquiry + 114, 12);
    }
    return 0;
}

// Three inquiries in turn: standard data to recognise the enclosure, then page 0x01, then page
// 0xC3. The outputs need room for 8 (serialNo), 3 (fruPartInfo), 8 (fruInfo), 6 (esmSerialNo) and
// 4 (zoningMode) bytes and get no terminator.
int PdDataTdx::checkIfFruEnclosure(bool* flag, U8* serialNo, U8* fruPartInfo, U8* fruInfo, U8* esmSerialNo,
                                   U8* zoningMode) {
    if (flag == nullptr || serialNo == nullptr || fruPartInfo == nullptr || fruInfo == nullptr ||
        esmSerialNo == nullptr || zoningMode == nullptr) {
        return -1;
    }
    *flag = false;
    // The info record is not loaded here: a call that loads it must have succeeded before, or the
    // result is -1.
    if (!PdScsiTdx::transportExists() || cvPdInfoPtr_ == nullptr) {
        return -1;
    }
    const std::uint16_t deviceId = cvPdInfoPtr_->ref.deviceId;
    std::uint8_t buffer[PdScsiTdx::kInquiryLength];
    std::memset(buffer, 0, sizeof buffer);
    int status = PdScsiTdx::inquiry(controllerPtr_, deviceId, false, 0, buffer);
    if (status != 0) {
        return status;
    }
    char vendor[9];
    char product[17];
    std::memcpy(vendor, buffer + 8, 8);
    vendor[8] = '\0';
    std::memcpy(product, buffer + 16, 16);
    product[16] = '\0';
    // SCSI pads these fields with spaces, and both names are shorter than their fields, so the
    // exact comparison needs them trimmed.
    TextTrim::trim(vendor);
    TextTrim::trim(product);
    if (std::strcmp(vendor, "IBM") != 0 ||
        (std::strcmp(product, "EXP2512") != 0 && std::strcmp(product, "EXP2524") != 0)) {
        return 0;
    }
    // Must be taken now, because the same buffer is cleared and reused for the next inquiry.
    std::memcpy(serialNo, buffer + 36, 8);
    std::memset(buffer, 0, sizeof buffer);
    status = PdScsiTdx::inquiry(controllerPtr_, deviceId, true, 0x01, buffer);
    if (status != 0) {
        return status;
    }
    *flag = true;
    std::memcpy(fruPartInfo, buffer + 5, 3);
    std::memcpy(fruInfo, buffer + 8, 8);
    std::memcpy(esmSerialNo, buffer + 26, 6);
    std::memset(buffer, 0, sizeof buffer);
    // *flag and the fields from page 0x01 are already set, so if this last inquiry fails the
    // caller sees an error status together with *flag true and an unwritten zoningMode.
    status = PdScsiTdx::inquiry(controllerPtr_, deviceId, true, 0xC3, buffer);
    if (status != 0) {
        return status;
    }
    std::memcpy(zoningMode, buffer + 8, 4);
    return status;
}
