/*
 * Answers questions about one logical drive from cached firmware records and sends the commands
 * that act on it. The information record is read at the first need and kept; the properties and
 * parameters used by the getters point into it, unless a constructor or a caller supplied separate
 * records. Property changes go into the cached record between beginUpdate and endUpdate, and only
 * endUpdate sends them. Queries about permitted operations fetch a fresh bit mask instead of a
 * cached one. Sizes are computed from the spans added by assignSpan, which this object then owns.
 */
#include "VdDataTdx.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "Adapter.h"
#include "apstring.h"
#include "Controller.h"
#include "FwCommands.h"
#include "DcdbTdxDpParams.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "Span.h"
#include "TdxAdapter.h"
#include "TdxData.h"
#include "TdxDataProvider.h"
#include "FwCalls.h"
#include "TdxRecord.h"
#include "VdDescriptionTdx.h"
#include "_CV_LD_ALLOWED_OPS.h"
#include "_CV_LD_SNAPSHOT_ENABLE_PARAMS.h"
#include "_CV_LD_SNAPSHOT_REPOSITORY_SPACE.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_RECON.h"

// Reads nothing from the firmware: a null record pointer means not loaded yet, and the first
// getter that needs the record fetches it.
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

// Starts from the caller's values instead of a firmware read. The delegated constructor first sets
// both ownership flags to false, so they turn true only for a record that was really allocated. If
// an allocation fails, the pointer stays null and a later getter loads that record from the
// firmware.
VdDataTdx::VdDataTdx(Controller* controller, VdIdTdx* id, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                     U8 encryptionType, U8 powerSavingPolicy)
    : VdDataTdx(controller, id) {
    cvLdParametersPtr_ = new (std::nothrow) _CV_LD_PARAMETERS;
    cvLdPropertiesPtr_ = new (std::nothrow) _CV_LD_PROPERTIES;
    ownsParameters_ = cvLdParametersPtr_ != nullptr;
    ownsProperties_ = cvLdPropertiesPtr_ != nullptr;
    if (cvLdParametersPtr_ != nullptr) {
        // Fields without an argument here stay zero. With spanDepth at 0, for example, getSize
        // adds up no spans.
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

// The flags decide what is freed. Pointers set by getCvLdProperties and getCvLdParameters lie
// inside the information record and go with it; deleting them on their own would free an address
// that new never returned. The spans belong to this object, so they are deleted before the list
// that holds them.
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

// Installs a record that stays the caller's: it is not freed here and must outlive its use by this
// object. A record owned so far is freed, unless the same pointer is passed in; then its ownership
// moves to the caller. After a null, the next getter points back into the information record.
void VdDataTdx::setCvLdProperties(_CV_LD_PROPERTIES* properties) {
    if (ownsProperties_ && properties != cvLdPropertiesPtr_) {
        delete cvLdPropertiesPtr_;
    }
    ownsProperties_ = false;
    cvLdPropertiesPtr_ = properties;
}

// Same ownership rules as setCvLdProperties, with a flag of its own because either record can be
// replaced without the other.
void VdDataTdx::setCvLdParameters(_CV_LD_PARAMETERS* parameters) {
    if (ownsParameters_ && parameters != cvLdParametersPtr_) {
        delete cvLdParametersPtr_;
    }
    ownsParameters_ = false;
    cvLdParametersPtr_ = parameters;
}

// Loads the information record once; later calls return 0 at once, so changes the firmware makes
// afterwards are not seen. A failed read caches nothing and the next call tries again. For a drive
// marked by markVdForeign a failed read still counts as success.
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
    int status = fw::read<FwCmd::kLdGetInfo>(controllerPtr_, *record, {vdIdTdxPtr_->getTargetId() & 0xFFu});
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

// A return of 0 guarantees that cvLdPropertiesPtr_ is not null. When the pointer is taken from the
// information record the ownership flag stays false, and what a setter writes also changes the
// cached ldConfig.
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

// Shares the cached information record with getCvLdProperties, so whichever runs first pays for
// the firmware read.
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

// The pointer is read inside the lambda and not passed as a plain argument: C++ does not fix the
// order in which arguments are evaluated, so the pointer could still be null before the load has
// run.
#define VD_PARAMS_FIELD(Name, Type, Field)                                                               \
    int VdDataTdx::Name(Type* out) {                                                                     \
        return TdxRecord::store(getCvLdParameters(), out, [this] { return cvLdParametersPtr_->Field; }); \
    }

// These getters read the same record the setters write, so a changed value shows up here before
// endUpdate has sent it.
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
    // The string dies with the lambda, so the text is copied into the member shownName_. The
    // pointer handed out is therefore valid only while this object lives, and the next getName
    // overwrites its text.
    return TdxRecord::store(getCvLdProperties(), namePtrP, [this] {
        const std::string shown = fieldText(cvLdPropertiesPtr_->name, sizeof cvLdPropertiesPtr_->name);
        std::memcpy(shownName_, shown.c_str(), shown.size() + 1);
        return shownName_;
    });
}

// Level 17 is reported as 1, so getSize treats such a drive as a mirror; other values pass
// unchanged.
int VdDataTdx::getPrl(U8* prl) {
    return TdxRecord::store(getCvLdParameters(), prl,
                            [this] { return cvLdParametersPtr_->PRL == 17 ? 1 : cvLdParametersPtr_->PRL; });
}

// Taken as it stands from the information record, not added up from spans as in getSize.
int VdDataTdx::getSscVdSize(U64* size) {
    return TdxRecord::store(getCvLdInfo(), size, [this] { return cvLdInfoPtr_->size; });
}

// Answers true when the parameters cannot be read, so true alone does not prove that the field was
// set.
bool VdDataTdx::isVdSSCD() {
    if (getCvLdParameters() != 0) {
        return true;
    }
    return cvLdParametersPtr_->isSSCD == 1;
}

// The list is created with the first span. A span that was added belongs to this object and is
// deleted by the destructor, so the caller must not delete it. If the list cannot be allocated,
// the span was not taken over.
int VdDataTdx::assignSpan(Span* span) {
    if (spanListPtr_ == nullptr) {
        spanListPtr_ = new (std::nothrow) SpanList(4);
        if (spanListPtr_ == nullptr) {
            return -1;
        }
    }
    return raidListAdd(spanListPtr_, span);
}

// Hands out the list itself, not a copy: the caller must not delete it or its spans. Until a first
// assignSpan there is no list and the result is -1.
int VdDataTdx::getSpanList(ArrayList<Span*>** spanListPtrP) {
    if (spanListPtr_ == nullptr || spanListPtrP == nullptr) {
        return -1;
    }
    *spanListPtrP = spanListPtr_;
    return 0;
}

// The start of the drive is the start of its first span; later spans are not looked at.
int VdDataTdx::getStartBlock(U64* startBlock) {
    if (spanListPtr_ == nullptr || spanListPtr_->getCount() == 0) {
        return -1;
    }
    Span* span = spanListPtr_->get(0);
    return span != nullptr ? span->getStartBlock(startBlock) : -1;
}

// spanIndex counts from 0, so with two spans assigned 0 and 1 are valid and 2 gives -1.
int VdDataTdx::getNumOfBlocks(U64* blocks, U8 spanIndex) {
    if (spanListPtr_ == nullptr || spanIndex >= spanListPtr_->getCount()) {
        return -1;
    }
    Span* span = spanListPtr_->get(spanIndex);
    return span != nullptr ? span->getNumberOfBlocks(blocks) : -1;
}

// Adds up data and parity blocks over the spans. Level, drives per span and span depth come from
// the parameters, the block counts from the assigned spans, so assignSpan must have run for every
// span the depth names. A failure before the loop leaves both outputs untouched; one inside it
// leaves the sums reached so far, so the outputs count only when 0 is returned.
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
    // A logical drive has at most as many spans as its record holds.
    if (spans > kMaxSpans) {
        spans = kMaxSpans;
    }
    // Widened before use so that n * b is computed in 64 bits.
    const U64 n = drives;
    for (unsigned i = 0; i < spans; ++i) {
        U64 b = 0;
        status = getNumOfBlocks(&b, static_cast<U8>(i));
        if (status != 0) {
            return status;
        }
        // With 4 drives and 1000 blocks per span, one span adds 4000 data blocks at level 0, 2000
        // data and 2000 parity at level 1, and 3000 data and 1000 parity at level 5. Two such
        // spans double the figures.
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
                // n is unsigned, so without this check n - 2 would wrap to a huge number for one
                // drive. Six drives of 1000 blocks give 4000 data and 2000 parity.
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

// Gives the data part only. The output is written even on failure, so the status must be checked
// before the size is used.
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

// Changes how getCvLdInfo treats a failed read, so it has to come before the getters that depend
// on it. It does not drop a record already loaded.
int VdDataTdx::markVdForeign() {
    vdForeign = true;
    return 0;
}

// ---------------------------------------------------------------------------
// Commands that name this logical drive

std::uint32_t VdDataTdx::ldRef() const {
    if (vdIdTdxPtr_ == nullptr) {
        return 0;
    }
    // The target id fills the low byte and the sequence number the upper 16 bits: target 5 with
    // sequence number 3 gives 0x00030005. The mask keeps a wider target id from spilling into the
    // bits above its byte.
    return (vdIdTdxPtr_->getTargetId() & 0xFFu) | (static_cast<std::uint32_t>(vdIdTdxPtr_->getSeqNumber()) << 16);
}

// For commands that take the bare target id without the sequence number. Without an id the result
// is 0xFF, whereas ldRef gives 0.
std::uint32_t VdDataTdx::targetByte() const {
    return vdIdTdxPtr_ != nullptr ? (vdIdTdxPtr_->getTargetId() & 0xFFu) : 0xFFu;
}

// Common path of the start, stop, suspend and resume commands: the opcode is fixed at compile
// time, the drive goes first and a one-byte option second. Bits of param1 above the low byte are
// dropped.
template <std::uint32_t Opcode>
int VdDataTdx::startVdOperations(std::uint32_t param1) {
    return fw::run<Opcode>(controllerPtr_, {ldRef(), param1 & 0xFFu, 0});
}

// Passes the target id unmasked and without the sequence number, unlike the commands built on
// ldRef; 0xFFFF stands in when there is no id.
int VdDataTdx::setConsistentState(U32 state) {
    std::uint32_t targetId = vdIdTdxPtr_ != nullptr ? vdIdTdxPtr_->getTargetId() : 0xFFFFu;
    return fw::run<FwCmd::kPrvLdOpE1>(controllerPtr_, {targetId, state});
}

int VdDataTdx::getProgress(_VD_PROGRESS* progress) {
    if (progress == nullptr) {
        return -1;
    }
    return fw::read<FwCmd::kLdGetProgress>(controllerPtr_, *progress, {targetByte()});
}

int VdDataTdx::clearVdBadBlock() { return fw::run<FwCmd::kLdClearBbt>(controllerPtr_, {ldRef()}); }

int VdDataTdx::setRemoveBlockedAccess(U8 ldAll) {
    std::uint32_t ref = ldRef();
    if (ldAll != 0) {
        // Only the target byte is replaced and the sequence number stays: 0x00030005 becomes
        // 0x000300FF.
        ref = (ref & ~0xFFu) | 0xFFu;
    }
    return fw::run<FwCmd::kLdRemoveBlockedAccess>(controllerPtr_, {ref});
}

int VdDataTdx::startCc() { return startVdOperations<FwCmd::kLdStartCc>(0); }
int VdDataTdx::abortCc() { return startVdOperations<FwCmd::kLdAbortCc>(0); }
// Fast and full initialization share one opcode; only the option, 0 or 1, tells them apart.
int VdDataTdx::startFastInit() { return startVdOperations<FwCmd::kLdStartInit>(0); }
int VdDataTdx::startFullInit() { return startVdOperations<FwCmd::kLdStartInit>(1); }
int VdDataTdx::abortInit() { return startVdOperations<FwCmd::kLdAbortInit>(0); }
int VdDataTdx::LdMakeSecure() { return startVdOperations<FwCmd::kLdMakeSecure>(0); }
// Suspend and resume also share an opcode, here and for reconstruction: 0 suspends and 1 resumes.
// Swapping the values would reverse the two without any error.
int VdDataTdx::suspendCCBGI() { return startVdOperations<FwCmd::kLdSuspendResumeCcBgi>(0); }
int VdDataTdx::resumeCCBGI() { return startVdOperations<FwCmd::kLdSuspendResumeCcBgi>(1); }
int VdDataTdx::suspendReconstruction() { return startVdOperations<FwCmd::kLdSuspendResumeRecon>(0); }
int VdDataTdx::resumeReconstruction() { return startVdOperations<FwCmd::kLdSuspendResumeRecon>(1); }
int VdDataTdx::VdBreakMirror() { return startVdOperations<FwCmd::kLdBreakMirror>(0); }
int VdDataTdx::VdJoinMirror(U8 dataSrc) { return startVdOperations<FwCmd::kLdJoinMirror>(dataSrc); }
int VdDataTdx::stopSecureErase() { return startVdOperations<FwCmd::kLdStopSecureErase>(0); }
int VdDataTdx::disablePI() { return startVdOperations<FwCmd::kLdDisablePi>(0); }

// A pattern of 0 means not given and is replaced by 0xAA for the first and 0x55 for the second, so
// a zero pattern cannot be asked for through this method.
int VdDataTdx::startSecureErase(U8 eraseType, U8 LdDel, U8 erasePatternA, U8 erasePatternB) {
    std::uint32_t a = erasePatternA != 0 ? erasePatternA : 0xAAu;
    std::uint32_t b = erasePatternB != 0 ? erasePatternB : 0x55u;
    // One byte per value, from the lowest up: type, first pattern, second pattern, delete option.
    // Type 1 with default patterns and LdDel 1 gives 0x0155AA01. The cast keeps the shift by 24
    // out of the sign bit of an int.
    std::uint32_t w1 = eraseType | (a << 8) | (b << 16) | (static_cast<std::uint32_t>(LdDel) << 24);
    return fw::run<FwCmd::kLdStartSecureErase>(controllerPtr_, {ldRef(), w1});
}

// Builds the whole request before anything is sent, so a null drive or one whose ids cannot be
// read ends in -1 with no command issued. A null list is allowed and counts as no drives.
int VdDataTdx::startRecons(U8 raid, U8 addRem, ArrayList<PhysicalDevice*>* pdListPtr, U8 perCentage) {
    _CV_RECON recon;
    std::memset(&recon, 0, sizeof recon);
    const unsigned room = sizeof recon.newPd / sizeof recon.newPd[0];
    unsigned count = pdListPtr != nullptr ? pdListPtr->getCount() : 0;
    // The request names at most as many drives as it has room for.
    if (count > room) {
        return -1;
    }
    for (unsigned i = 0; i < count; ++i) {
        PhysicalDevice* pd = pdListPtr->get(static_cast<unsigned char>(i));
        U16 deviceId = 0;
        U16 seqNum = 0;
        if (pd == nullptr || pd->getDeviceId(&deviceId) != 0 || pd->getSeqNum(&seqNum) != 0) {
            return -1;
        }
        recon.newPd[i].deviceId = deviceId;
        recon.newPd[i].seqNum = seqNum;
    }
    recon.newPdCount = static_cast<std::uint8_t>(count);
    // The percentage is used only when no drives are added or removed; for addRem 1 or 2 it is
    // ignored and its field stays zero. Any other addRem value is sent as operation 0.
    if (addRem == 1 || addRem == 2) {
        recon.operation = addRem;
    } else {
        recon.operation = 0;
        recon.percentExpansion = perCentage;
    }
    // The same reference goes into the record and into the command itself, so the two must be kept
    // equal.
    recon.ldRef.setRef(ldRef());
    recon.newRaidLevel = raid;
    return fw::write<FwCmd::kLdStartRecon>(controllerPtr_, recon, {ldRef()});
}

// ---------------------------------------------------------------------------
// Properties: update bracket and setters

int VdDataTdx::beginUpdate() { return getCvLdProperties(); }

// Closes the bracket opened by beginUpdate. The whole properties record is sent, not just the
// changed fields, which is why beginUpdate has to load the current values before the setters run.
// Without a change no command is sent.
int VdDataTdx::endUpdate() {
    if (!cvLdPropertiesChanged_) {
        return 0;
    }
    // Cleared before the write, so a second endUpdate does not repeat a write that failed; a
    // setter has to run again first.
    cvLdPropertiesChanged_ = false;
    if (cvLdPropertiesPtr_ == nullptr) {
        return -1;
    }
    return fw::write<FwCmd::kLdSetProp>(controllerPtr_, *cvLdPropertiesPtr_, {ldRef()});
}

// Property setters: mark the properties changed, then write the field of the
// installed properties (-1 when none are installed).
#define VD_PROPS_SETTER(Name, Field)         \
    int VdDataTdx::Name(U8 value) {          \
        cvLdPropertiesChanged_ = true;       \
        if (cvLdPropertiesPtr_ == nullptr) { \
            return -1;                       \
        }                                    \
        cvLdPropertiesPtr_->Field = value;   \
        return 0;                            \
    }

// Because the mark is set before the null check, a setter that found no properties also makes the
// following endUpdate return -1, unless properties were loaded in between.
VD_PROPS_SETTER(setdefaultCachePolicy, defaultCachePolicy)
VD_PROPS_SETTER(setAccessPolicy, accessPolicy)
VD_PROPS_SETTER(setDiskCachePolicy, diskCachePolicy)
VD_PROPS_SETTER(setCurrentCachePolicy, currentCachePolicy)
VD_PROPS_SETTER(setNoBgi, noBGI)
VD_PROPS_SETTER(setPowerPolicy, defaultPSPolicy)

#undef VD_PROPS_SETTER

int VdDataTdx::setName(const char* namePtr) {
    // The name field holds at most 15 characters and its terminator; a
    // longer name is refused rather than cut or run past the field.
    const std::size_t room = sizeof cvLdPropertiesPtr_->name;
    // strnlen looks at no more than room bytes, so an unterminated argument is not read beyond
    // that. The check comes before the change mark: a refused name causes no write.
    if (namePtr == nullptr || strnlen(namePtr, room) >= room) {
        return -1;
    }
    cvLdPropertiesChanged_ = true;
    if (cvLdPropertiesPtr_ == nullptr) {
        return -1;
    }
    // Clearing the whole field first removes the tail of a longer old name and supplies the
    // terminator, which the copy below leaves out.
    std::memset(cvLdPropertiesPtr_->name, 0, room);
    std::memcpy(cvLdPropertiesPtr_->name, namePtr, std::strlen(namePtr));
    return 0;
}

// bit is a mask, not a bit number as in isAllowed. The other flags in the byte keep their values.
int VdDataTdx::setFlag(std::uint8_t bit, U8 on) {
    cvLdPropertiesChanged_ = true;
    if (cvLdPropertiesPtr_ == nullptr) {
        return -1;
    }
    if (on != 0) {
        cvLdPropertiesPtr_->flags = static_cast<std::uint8_t>(cvLdPropertiesPtr_->flags | bit);
    } else {
        cvLdPropertiesPtr_->flags = static_cast<std::uint8_t>(cvLdPropertiesPtr_->flags & ~bit);
    }
    return 0;
}

int VdDataTdx::setAutoSnapshot(U8 on) { return setFlag(_CV_LD_PROPERTIES::kAutoSnapshot, on); }

int VdDataTdx::getAutoSnapshot(U8* on) {
    return TdxRecord::store(getCvLdProperties(), on,
                            [this] { return (cvLdPropertiesPtr_->flags & _CV_LD_PROPERTIES::kAutoSnapshot) != 0; });
}

// Needs properties already installed, normally by beginUpdate; loading the information record here
// does not replace that step. The bit written is the one getAutoDeleteSnapshot returns.
int VdDataTdx::setAutoDeleteSnapshot(U8 on) {
    int status = getCvLdInfo();
    cvLdPropertiesChanged_ = true;
    if (cvLdPropertiesPtr_ == nullptr) {
        return -1;
    }
    // Past this check cvLdInfoPtr_ is not null, which the next step relies on.
    if (status != 0) {
        return status;
    }
    // This flag is written through the information record's properties.
    setCvLdProperties(&cvLdInfoPtr_->ldConfig.properties);
    return setFlag(_CV_LD_PROPERTIES::kDisableAutoDeleteOldestPIT, on);
}

int VdDataTdx::getAutoDeleteSnapshot(U8* on) {
    return TdxRecord::store(getCvLdProperties(), on, [this] {
        return (cvLdPropertiesPtr_->flags & _CV_LD_PROPERTIES::kDisableAutoDeleteOldestPIT) != 0;
    });
}

int VdDataTdx::setDsblPIInfo(U8 piType) {
    cvLdPropertiesChanged_ = true;
    if (cvLdPropertiesPtr_ == nullptr || cvLdParametersPtr_ == nullptr) {
        return -1;
    }
    cvLdParametersPtr_->piType = piType;
    return 0;
}

// ---------------------------------------------------------------------------
// Allowed operations

int VdDataTdx::doesFWSupportVdValidation(bool* val) {
    // Does two things: tells whether the firmware validates operations and, if it does, reads this
    // drive's mask into ldAllowedOps_. The mask may be used only when the status is 0 and *val is
    // true; otherwise it can be left from an earlier call or a failed read.
    if (val == nullptr) {
        return -1;
    }
    Adapter* adapter = TdxAdapter::of(controllerPtr_);
    if (adapter == nullptr) {
        return -1;
    }
    int status = adapter->doesFWSupportAllowedOpValdation(val);
    if (status != 0) {
        return status;
    }
    if (!*val) {
        return 0;
    }
    _CV_LD_ALLOWED_OPS ops{};
    status = fw::read<FwCmd::kLdGetAllowedOps>(controllerPtr_, ops, {targetByte()});
    ldAllowedOps_ = ops.word;
    return status;
}

// Firmware that does not validate permits everything, so *out is then true. Otherwise the answer
// is one bit of the mask: for bit 3 and mask 0x8, (0x8 >> 3) & 1 gives 1. On a failure *out is not
// written.
int VdDataTdx::allowedQuery(unsigned bit, bool* out) {
    if (out == nullptr) {
        return -1;
    }
    bool validates = false;
    int status = doesFWSupportVdValidation(&validates);
    if (status != 0) {
        return status;
    }
    *out = !validates || ((ldAllowedOps_ >> bit) & 1u) != 0;
    return 0;
}

// Same test as allowedQuery for callers that take no status; an error and a refusal look alike
// here.
bool VdDataTdx::isAllowed(unsigned bit) {
    bool validates = false;
    // A query that cannot be answered does not permit the operation.
    if (doesFWSupportVdValidation(&validates) != 0) {
        return false;
    }
    return !validates || ((ldAllowedOps_ >> bit) & 1u) != 0;
}

// When the firmware does not validate, the result is 0 but ops is left untouched, so the caller
// should fill it beforehand.
int VdDataTdx::getVdAllowedOperations(_CV_LD_ALLOWED_OPS* ops) {
    if (ops == nullptr) {
        return -1;
    }
    bool validates = false;
    int status = doesFWSupportVdValidation(&validates);
    if (status == 0 && validates) {
        ops->word = ldAllowedOps_;
    }
    return status;
}

int VdDataTdx::isVdValidToStartInit(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::startFGI, out); }
int VdDataTdx::isVdValidToFullFGInit(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::fullFGDisallow, out); }
int VdDataTdx::isVdValidToStopInit(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::stopFGI, out); }
int VdDataTdx::isVdValidToStartCC(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::startCC, out); }
int VdDataTdx::isVdValidToStopCC(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::stopCC, out); }
int VdDataTdx::isVdValidToStartRecon(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::startRecon, out); }
int VdDataTdx::isVdValidToDelete(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::deleteLD, out); }
int VdDataTdx::isVdValidToMakeSecure(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::secure, out); }
int VdDataTdx::canBeAsstdToSSC(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::SSCCacheable, out); }
int VdDataTdx::isDisassociatedSSC(bool* out) { return allowedQuery(_CV_LD_ALLOWED_OPS::disassociatedSSC, out); }

bool VdDataTdx::isEnableSnapshotAllowed() { return isAllowed(_CV_LD_ALLOWED_OPS::enableSnapshot); }
bool VdDataTdx::isDisableSnapshotAllowed() { return isAllowed(_CV_LD_ALLOWED_OPS::disableSnapshot); }
bool VdDataTdx::isRollbackPITAllowed() { return isAllowed(_CV_LD_ALLOWED_OPS::rollbackPIT); }
bool VdDataTdx::isJoinMirrorSet() { return isAllowed(_CV_LD_ALLOWED_OPS::joinMirror); }
bool VdDataTdx::isBreakMirrorSet() { return isAllowed(_CV_LD_ALLOWED_OPS::breakMirror); }
bool VdDataTdx::isStartSecureEraseAllowed() { return isAllowed(_CV_LD_ALLOWED_OPS::startSecureEraseNonSED); }
bool VdDataTdx::isStopSecureEraseAllowed() { return isAllowed(_CV_LD_ALLOWED_OPS::stopSecureEraseNonSED); }

// Unlike isAllowed, this answers false for firmware that does not validate: the operation needs an
// explicit yes.
bool VdDataTdx::isDisablePIAllowed() {
    bool validates = false;
    if (doesFWSupportVdValidation(&validates) != 0 || !validates) {
        return false;
    }
    return ((ldAllowedOps_ >> _CV_LD_ALLOWED_OPS::disablePI) & 1u) != 0;
}

// ---------------------------------------------------------------------------
// Lists read from the firmware

int VdDataTdx::getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out) {
    return TdxData::readTargetIdList<FwCmd::kLdGetSscdList>(controllerPtr_, targetByte(), out);
}

// For an empty list the result is 0 and *out is not written, so the caller must set it to null
// first to tell the cases apart. A list handed out is the caller's and is released as an array of
// std::uint8_t, as done below for the empty one.
int VdDataTdx::getSnapshotRepoMapInfo(_CV_LD_TARGETID_LIST** out) {
    if (out == nullptr) {
        return -1;
    }
    _CV_LD_TARGETID_LIST* list = nullptr;
    int status = TdxData::readTargetIdList<FwCmd::kLdGetSnapshotRepoMap>(controllerPtr_, targetByte(), &list);
    if (status != 0) {
        return status;
    }
    if (list->count == 0) {
        // No logical drive uses the repository: nothing to hand out.
        delete[] reinterpret_cast<std::uint8_t*>(list);
        return 0;
    }
    *out = list;
    return 0;
}

// Reads the list twice: first the bare header for the count, then a buffer sized from it. If the
// drive is not a repository, or that cannot be determined, the result is 0 and the outputs stay as
// they were; the same holds for an empty list.
int VdDataTdx::SnapshotRepMapInfo(int* baseLdList, int* ldCount) {
    if (isLDSnapshotRepository() != 1) {
        return 0;
    }
    if (baseLdList == nullptr || ldCount == nullptr) {
        return -1;
    }
    _CV_LD_TARGETID_LIST header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<FwCmd::kLdGetSnapshotRepoMap>(controllerPtr_, header, {targetByte()});
    if (status != 0 || header.count == 0) {
        return status;
    }
    // Target ids are one byte: no list names more logical drives than that.
    if (header.count > 256) {
        return -1;
    }
    const std::uint32_t count = header.count;
    // Three entries, for example, make a buffer of 36 bytes.
    const std::uint32_t length = count * 12u;
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[length];
    if (buffer == nullptr) {
        return -1;
    }
    std::memset(buffer, 0xAA, length);
    status = fw::readSized<FwCmd::kLdGetSnapshotRepoMap>(
        controllerPtr_, reinterpret_cast<_CV_LD_TARGETID_LIST*>(buffer), length, {targetByte()});
    if (status == 0) {
        *ldCount = static_cast<int>(count);
        // The caller made room for the count the header announced; a second
        // reply counting more is cut to it.
        const _CV_LD_TARGETID_LIST* list = reinterpret_cast<const _CV_LD_TARGETID_LIST*>(buffer);
        std::uint32_t stored = std::min(list->count, count);
        for (std::uint32_t i = 0; i < stored; ++i) {
            // The ids lie one byte apart from offset 11. The last one read, at 10 + count, stays
            // inside the count * 12 bytes even for a single entry, where it is byte 11 of 12.
            baseLdList[i] = buffer[11 + i];
        }
    }
    delete[] buffer;
    return status;
}

// The header read gives the number of holes, the second read fetches them all. With no holes the
// result is 0 and *out is not written. On success the caller owns the buffer, which was allocated
// as an array of std::uint8_t and must be released as one.
int VdDataTdx::getSnapshotRepoSpaceInfo(_CV_LD_SNAPSHOT_REPOSITORY_SPACE** out) {
    if (out == nullptr) {
        return -1;
    }
    _CV_LD_SNAPSHOT_REPOSITORY_SPACE header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<FwCmd::kLdGetSnapshotRepoSpace>(controllerPtr_, header, {targetByte()});
    if (status != 0 || header.numHoles == 0) {
        return status;
    }
    const std::uint32_t length =
        header.numHoles * _CV_LD_SNAPSHOT_REPOSITORY_SPACE::kHoleLength + _CV_LD_SNAPSHOT_REPOSITORY_SPACE::kHeadLength;
    // Never smaller than the structure, so that its fields can be read through the pointer even
    // when length is less; only length bytes are requested.
    std::uint8_t* buffer = new (std::nothrow) std::uint8_t[std::max<std::uint32_t>(length, sizeof header)];
    if (buffer == nullptr) {
        return -1;
    }
    std::memset(buffer, 0, std::max<std::uint32_t>(length, sizeof header));
    _CV_LD_SNAPSHOT_REPOSITORY_SPACE* space = reinterpret_cast<_CV_LD_SNAPSHOT_REPOSITORY_SPACE*>(buffer);
    status = fw::readSized<FwCmd::kLdGetSnapshotRepoSpace>(controllerPtr_, space, length, {targetByte()});
    // Every hole the reply counts must lie inside what was read.
    if (status == 0 && space->numHoles > header.numHoles) {
        status = -1;
    }
    if (status != 0) {
        delete[] buffer;
        return status;
    }
    *out = space;
    return 0;
}

int VdDataTdx::VdViewMirror(_CV_CONFIG_DATA** cvCfgDataPtrP) {
    if (cvCfgDataPtrP == nullptr) {
        return -1;
    }
    return TdxData::readCfgData<FwCmd::kLdGetMirrorView>(controllerPtr_, ldRef(), cvCfgDataPtrP, nullptr);
}

// ---------------------------------------------------------------------------
// Snapshots

int VdDataTdx::isLDSnapshotRepository() {
    int status = getCvLdInfo();
    if (status != 0) {
        return status;
    }
    // Callers compare with 1, because a failed load returns its nonzero status through the same
    // value.
    return (cvLdInfoPtr_->snapshotFlags & _CV_LD_INFO::kSnapshotRepository) != 0 ? 1 : 0;
}

int VdDataTdx::isRepositoryVD() { return isLDSnapshotRepository(); }

// Like isLDSnapshotRepository, it returns 1, 0 or the status of a failed load. The value comes
// from the cached parameters, so enabling or disabling snapshots through this object does not
// change the answer.
int VdDataTdx::isSnapshotEnabled() {
    int status = getCvLdParameters();
    if (status != 0) {
        return status;
    }
    return cvLdParametersPtr_->snapshotEnabled != 0 ? 1 : 0;
}

// Returns 0 without a command when snapshots are off, and also when their state cannot be read.
// disableSnapshot sends the command for any reference without this check.
int VdDataTdx::DisableSnapShot() {
    if (isSnapshotEnabled() != 1) {
        return 0;
    }
    return disableSnapshot(ldRef());
}

int VdDataTdx::disableSnapshot(U32 ref) { return fw::run<FwCmd::kLdDisableSnapshot>(controllerPtr_, {ref}); }

int VdDataTdx::enableSnapshot(U64 size, U8 targetID, bool autoSnapshot) {
    _CV_LD_SNAPSHOT_ENABLE_PARAMS params;
    std::memset(&params, 0, sizeof params);
    params.size = size;
    params.targetIDforSnapshot = targetID;
    params.enableAutoSnapShot = autoSnapshot ? 1 : 0;
    return fw::write<FwCmd::kLdEnableSnapshot>(controllerPtr_, params, {ldRef()});
}

namespace {

// Copies a name of at most `room` characters into a fixed firmware field
// (the terminator, when there is room for it, stays from the zeroed record);
// false for a missing or longer name.
bool copyName(char* field, std::size_t room, const char* name) {
    if (name == nullptr) {
        return false;
    }
    std::size_t length = strnlen(name, room + 1);
    if (length > room) {
        return false;
    }
    std::memcpy(field, name, length);
    return true;
}

}  // namespace

// Requires snapshots to be enabled; a state that cannot be read is refused as well.
int VdDataTdx::CreatePIT(const char* PITnamePtr) {
    if (isSnapshotEnabled() != 1) {
        return -1;
    }
    _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS params;
    std::memset(&params, 0, sizeof params);
    // A 16-character name fills the field; its terminator falls into the
    // pad bytes that follow.
    if (!copyName(params.PITName, sizeof params.PITName, PITnamePtr)) {
        return -1;
    }
    params.ldRef.setRef(ldRef());
    // The record is filled before the call because it carries the request. Anything the call
    // writes back into it is dropped with the local variable.
    return fw::read<FwCmd::kLdTakeSnapshot>(controllerPtr_, params, {1});
}

// The name of the snapshot must not be null. The view name must not be null either, but may be
// empty; its field then stays zero.
int VdDataTdx::CreateView(const char* viewName, const char* pitName, int pollyType, int size, _CV_TIME_STAMP pitTime) {
    _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS params;
    std::memset(&params, 0, sizeof params);
    params.ldRef.setRef(ldRef());
    params.PITCreationTime = pitTime;
    // Both names are bounded by their fields; a longer one is refused.
    if (!copyName(params.PITName, sizeof params.PITName, pitName)) {
        return -1;
    }
    if (viewName == nullptr) {
        return -1;
    }
    if (viewName[0] != '\0' && !copyName(params.viewName, sizeof params.viewName, viewName)) {
        return -1;
    }
    // Widened with its sign: -1 is sent as 0xFFFFFFFFFFFFFFFF, not as 0xFFFFFFFF.
    params.viewSize = static_cast<std::uint64_t>(static_cast<std::int64_t>(size));
    params.accessPolicy = static_cast<std::uint8_t>(pollyType & 0xFF);
    return fw::write<FwCmd::kLdCreateView>(controllerPtr_, params, {ldRef()});
}

int VdDataTdx::pitRollback(_CV_TIME_STAMP pitCreationTime) {
    return fw::write<FwCmd::kLdRollbackPit>(controllerPtr_, pitCreationTime, {ldRef()});
}

int VdDataTdx::pitDelete(bool all_, _CV_TIME_STAMP pitTime) {
    return fw::write<FwCmd::kLdDeletePit>(controllerPtr_, pitTime, {ldRef(), all_ ? 1u : 0u});
}

int VdDataTdx::viewDelete(_CV_TIME_STAMP pitCreationTime) {
    return fw::write<FwCmd::kLdDeleteView>(controllerPtr_, pitCreationTime, {ldRef()});
}

// Sends the caller's record as it is, with the same opcode as CreateView. The caller must zero it
// and fill in its names and ldRef, since only the command's own reference is supplied here.
int VdDataTdx::viewCreate(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS params) {
    return fw::write<FwCmd::kLdCreateView>(controllerPtr_, params, {ldRef()});
}

int VdDataTdx::collectGarbage() { return fw::run<FwCmd::kLdCollectSnapshotGarbage>(controllerPtr_, {ldRef(), 0xFF}); }

// ---------------------------------------------------------------------------
// Member drives and the boot sector

bool VdDataTdx::isOSVD() {
    if (TdxDataProvider::getInstance(0xFF) == nullptr) {
        return true;
    }
    // A SCSI READ(10) for one block at block address 0, the sector where a boot record lies.
    std::uint8_t cdb[10] = {0x28, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00};
    std::uint8_t block[512];
    std::uint8_t sense[32];
    std::memset(block, 0, sizeof block);
    std::memset(sense, 0, sizeof sense);
    if (controllerPtr_ == nullptr) {
        return true;
    }
    DcdbTdxDpParams params(TDX_CMD_OP_LD_SCSI, static_cast<std::uint16_t>(targetByte()), 0, sizeof cdb, cdb,
                           sizeof block, block, kFromDevice, sizeof sense, sense, 0, 0);
    // A block that cannot be read may still hold a system: the drive is
    // treated as holding one, so that nothing relies on its being empty.
    if (controllerPtr_->execute(&params) != 0) {
        return true;
    }
    // The boot record signature in the last two bytes of the sector. A partitioned drive without a
    // system bears it too, so true means that the drive may hold one.
    return block[510] == 0x55 && block[511] == 0xAA;
}

// Calls visit for the member drives in list order until it returns false; null entries are
// skipped. The result is 0 even without a manager or an id, so callers set their output to a
// default first, and that default is then the answer.
template <class Visit>
int VdDataTdx::visitMembers(Visit visit) {
    RaidManager* manager = RaidManager::getInstance(controllerPtr_);
    if (manager == nullptr || vdIdTdxPtr_ == nullptr) {
        return 0;
    }
    PdList members(32);
    manager->getPdListInLd(&members, static_cast<U8>(targetByte()));
    for (unsigned i = 0; i < members.getCount(); ++i) {
        PhysicalDevice* pd = members.get(static_cast<unsigned char>(i));
        if (pd != nullptr && !visit(pd)) {
            break;
        }
    }
    return 0;
}

// Takes the block size of the first member that is present; a drive whose state cannot be read is
// passed over like a missing one. If none qualifies, the result is 0 with a block size of 0.
int VdDataTdx::getBlockSizeOfVd(U16* blockSize) {
    if (blockSize == nullptr) {
        return -1;
    }
    *blockSize = 0;
    return visitMembers([blockSize](PhysicalDevice* pd) {
        bool missing = true;
        if (pd->isPdMissing(&missing) != 0 || missing) {
            return true;
        }
        pd->getBlockSize(blockSize);
        return false;
    });
}

// The answer is in the output, not in the return value: it holds the first nonzero emulated block
// size among the members, or 0 when no member reports one.
int VdDataTdx::isVdEmulated(U16* emulatedBlockSize) {
    if (emulatedBlockSize == nullptr) {
        return -1;
    }
    *emulatedBlockSize = 0;
    return visitMembers([emulatedBlockSize](PhysicalDevice* pd) {
        U16 size = 0;
        if (pd->getEmulatedBlockSize(&size) == 0 && size != 0) {
            *emulatedBlockSize = size;
            return false;
        }
        return true;
    });
}

string VdDataTdx::toString() { return VdDescriptionTdx(*this).render(); }
