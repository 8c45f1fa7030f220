/*
 * Reads and changes controller-wide settings through firmware commands. Getters load a whole block
 * into a cached member and pick a value out of it, with the ADP_ macros generating the plain ones.
 * Setters change the cached copy and raise a change flag; the controller sees nothing until the
 * matching end call writes the block back. An update of the controller properties or the BIOS data
 * therefore runs begin, setters, end on the same object, and loading or beginning checks that the
 * copy is fit to be written back whole.
 */
#include "AdapterDataTdx.h"

#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "TdxData.h"
#include "TdxDataProvider.h"
#include "FwCalls.h"
#include "TdxRecord.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_MFC_FEATURES.h"
#include "apstring.h"

namespace {

// Moves the wanted bit to position 0 and masks off the rest: for the word 0x0A, bit 3 gives true
// and bit 2 gives false. The bit number must stay below 32, since a wider shift of this type is
// undefined.
bool bitOf(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

}  // namespace

// Sends no command. The change flags start false, so an end call with no setter before it writes
// nothing.
AdapterDataTdx::AdapterDataTdx(Controller* controller, RaidElementId* id)
    : AdapterData(controller, id),
      cvEventLogInfoPtr_(nullptr),
      cvCfgAllowedOps_(0),
      cvAdpPropertiesChanged_(false),
      cvMuxPropertiesChanged_(false),
      cvBIOSDataChanged_(false) {}

AdapterDataTdx::~AdapterDataTdx() = default;

string AdapterDataTdx::toString() { return string(""); }

// Controller blocks, each read on first use.
int AdapterDataTdx::getCtlrInfo() {
    // Callers use cvCtrlInfoPtr_ without a null test once this returns 0, so a 0 status has to
    // mean that the block is there.
    return TdxRecord::loadOnce<FwCmd::kCtrlGetInfo>(controllerPtr_, cvCtrlInfoPtr_, 0);
}

// A stricter getCtlrInfo() for answers that must not rest on a block the controller never filled.
// A block that fails looksSent() is dropped as well as refused, so the next call reads it again
// instead of meeting the same bad copy.
int AdapterDataTdx::getSentCtlrInfo() {
    const int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    if (!cvCtrlInfoPtr_->looksSent()) {
        cvCtrlInfoPtr_.reset();
        return -1;
    }
    return 0;
}

// The cached copy doubles as the working copy of an update: setters change it in place, so getters
// already return a new value before endCtlrPropUpdate() has sent it.
int AdapterDataTdx::getCvCtlrProp() {
    return TdxRecord::loadOnce<FwCmd::kCtrlGetProp>(controllerPtr_, cvCtrlPropPtr_, 0);
}

// The BIOS block is changed and written back whole: only one a controller
// sent whole is kept (a reply that carries none of it, or only part of it,
// reads as another block over another filling), and every block a
// controller sends sums to 0 modulo 256.
int AdapterDataTdx::getBIOSData() {
    // A kept block may hold changes that endBIOSDataUpdate() has not written yet; reading again
    // here would lose them.
    if (cvBiosDataPtr_ != nullptr) {
        return 0;
    }
    // The reply goes into a separate object and reaches the member only after both checks. A
    // failure leaves the member null, so the next call tries the read again.
    std::unique_ptr<_CV_BIOS_DATA> fresh(new (std::nothrow) _CV_BIOS_DATA);
    if (fresh == nullptr) {
        return -1;
    }
    const int status = fw::readWhole<FwCmd::kCtrlGetBios>(controllerPtr_, *fresh);
    if (status != 0) {
        return status;
    }
    // The sum runs over the whole block, its checksum included. If the other bytes add up to 0xF0,
    // the checksum has to bring 0x10, making 0x100, which is 0 modulo 256.
    if (_CV_BIOS_DATA::byteSum(reinterpret_cast<const std::uint8_t*>(fresh.get()), sizeof *fresh) != 0) {
        return -1;
    }
    cvBiosDataPtr_ = std::move(fresh);
    return 0;
}

int AdapterDataTdx::getMFCdata() {
    return TdxRecord::loadOnce<FwCmd::kCtrlGetMfcDefaults>(controllerPtr_, cvMFCDefPtr_, 0);
}

int AdapterDataTdx::getPrProperties() {
    return TdxRecord::loadOnce<FwCmd::kCtrlGetPrProp>(controllerPtr_, cvPrProp_, 0);
}

int AdapterDataTdx::getCcScProperties() {
    return TdxRecord::loadOnce<FwCmd::kCtrlGetCcSchedProp>(controllerPtr_, cvCcScProp_, 0);
}

int AdapterDataTdx::getMuxInfo() {
    return TdxRecord::loadOnce<FwCmd::kSasGetMuxInfo>(controllerPtr_, cvMuxListPtr_, 0);
}

int AdapterDataTdx::getConnectors() {
    return TdxRecord::loadOnce<FwCmd::kSasGetConnectors>(controllerPtr_, cvConnectorsPtr_, 0);
}

int AdapterDataTdx::getAllPhyConnections() {
    return TdxRecord::loadOnce<FwCmd::kSasGetPhyConnections>(controllerPtr_, cvPhy_, 0);
}

// Loads the list so that there is a copy to change; endMuxModeUpdate() refuses to run without one.
int AdapterDataTdx::beginMuxModeUpdate() { return getMuxInfo(); }

int AdapterDataTdx::endMuxModeUpdate() {
    // The list is tested before the flag, so ending without a loaded list gives -1 even if nothing
    // was changed. The other two end calls test the flag first and return 0 in that case.
    if (cvMuxListPtr_ == nullptr) {
        return -1;
    }
    if (!cvMuxPropertiesChanged_) {
        return 0;
    }
    // Lowered before the write, so a failed write is reported once through the status and a second
    // end call does not send it again.
    cvMuxPropertiesChanged_ = false;
    // Checked at compile time: if the list length and the length of the set command drift apart,
    // the build stops.
    static_assert(kMuxListLength == FwCmd::lengthOf(FwCmd::kSasSetMuxInfo), "the list goes back whole");
    return fw::write<FwCmd::kSasSetMuxInfo>(controllerPtr_, *cvMuxListPtr_);
}

// Asks the firmware on each call instead of keeping the first answer as the block loaders do. The
// word starts at zero, so a read that fails without storing anything leaves no operation marked as
// allowed.
int AdapterDataTdx::getConfigAllowedOps() {
    _CV_CONFIG_ALLOWED_OPS ops{};
    const int status = fw::read<FwCmd::kCfgGetAllowedOps>(controllerPtr_, ops);
    cvCfgAllowedOps_ = ops.word;
    return status;
}

// Getters over a cached block: load it, then store one value (widened).
#define ADP_BLOCK_GETTER(Name, Type, Loader, Ptr, Expr) \
    int AdapterDataTdx::Name(Type* out) {               \
        return TdxRecord::store(Loader(), out, [this] { \
            const auto& r = *Ptr;                       \
            return Expr;                                \
        });                                             \
    }
// Each of these shorthands pairs a loader with the pointer that loader fills, and the pair must
// match: the status vouches for that block and no other. In the rows, r stands for the block. The
// expression travels as a lambda, so the block is touched no earlier than inside store(), which
// has the loader's status by then.
#define ADP_INFO_FIELD(Name, Type, Expr) ADP_BLOCK_GETTER(Name, Type, getCtlrInfo, cvCtrlInfoPtr_, Expr)
// Rows of this kind see the working copy, including values set but not yet written.
#define ADP_PROP_FIELD(Name, Type, Expr) ADP_BLOCK_GETTER(Name, Type, getCvCtlrProp, cvCtrlPropPtr_, Expr)
#define ADP_MFC_FIELD(Name, Type, Expr) ADP_BLOCK_GETTER(Name, Type, getMFCdata, cvMFCDefPtr_, Expr)
// These go through getBIOSData(), so a block with a bad byte sum yields an error and not a value.
#define ADP_BIOS_FIELD(Name, Type, Expr) ADP_BLOCK_GETTER(Name, Type, getBIOSData, cvBiosDataPtr_, Expr)

// Controller properties.
ADP_PROP_FIELD(getRebuildRate, U8, r.rebuildRate)
ADP_PROP_FIELD(getseqNum, U16, r.seqNum)
ADP_PROP_FIELD(getpredFailPollInterval, U16, r.predFailPollInterval)
ADP_PROP_FIELD(getintThrottleCount, U16, r.intThrottleCount)
ADP_PROP_FIELD(getintThrottleTimeUs, U16, r.intThrottleTimeUs)
ADP_PROP_FIELD(getpatrolReadRate, U8, r.patrolReadRate)
ADP_PROP_FIELD(getbgiRate, U8, r.bgiRate)
ADP_PROP_FIELD(getccRate, U8, r.ccRate)
ADP_PROP_FIELD(getreconRate, U8, r.reconRate)
ADP_PROP_FIELD(getcacheFlushInterval, U8, r.cacheFlushInterval)
ADP_PROP_FIELD(getspinupDriveCount, U8, r.spinupDriveCount)
ADP_PROP_FIELD(getspinupDelay, U8, r.spinupDelay)
ADP_PROP_FIELD(getclusterState, U8, r.clusterEnable != 0 ? 1 : 0)
ADP_PROP_FIELD(getcoercionMode, U8, r.coercionMode)
ADP_PROP_FIELD(getautoRbldState, U8, r.disableAutoRebuild)
ADP_PROP_FIELD(getBatteryWarningState, U8, r.disableBatteryWarning)
ADP_PROP_FIELD(getEccBucketSize, U8, r.eccBucketSize)
ADP_PROP_FIELD(getEccBucketLeakRate, U16, r.eccBucketLeakRate)
ADP_PROP_FIELD(getAbortCCOnError, U8, r.abortCCOnError)
ADP_PROP_FIELD(getautoDetectBackPlaneState, U8, r.disableAutoDetectBackplane)
ADP_PROP_FIELD(getCopyBackState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::copyBackDisabled))
ADP_PROP_FIELD(getJBODState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::enableJBOD))
ADP_PROP_FIELD(getCacheBypassState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::disableCacheBypass))
ADP_PROP_FIELD(getSMARTCopyBackState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::SMARTerEnabled))
ADP_PROP_FIELD(getSSDSMARTCopyBackState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::SSDSMARTerEnabled))
ADP_PROP_FIELD(getEnableSpinDnUnconfState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::enableSpinDownUnconfigured))
ADP_PROP_FIELD(getDisableSpinDnHSState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::disableSpinDownHS))
ADP_PROP_FIELD(getSpinDownTime, U16, r.spinDownTime)
ADP_PROP_FIELD(getLoadBalanceState, U32, r.loadBalanceMode)
ADP_PROP_FIELD(getUseFDEOnlyEncrypt, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::useFdeOnly))
ADP_PROP_FIELD(getNCQState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::disableNCQ))
ADP_PROP_FIELD(getMaintPDFailHistState, U8, r.maintainPdFailHistory)
ADP_PROP_FIELD(getSSDPatrolReadState, U8, bitOf(r.OnOffProperties, _CV_CTRL_PROP::SSDPatrolReadEnabled))
ADP_PROP_FIELD(getAutoEnhancedImportState, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::autoEnhancedImport))
ADP_PROP_FIELD(getPrCorrectUncfgdAreas, U32, bitOf(r.OnOffProperties, _CV_CTRL_PROP::prCorrectUnconfiguredAreas))
ADP_PROP_FIELD(getRestoreHotSpareOnInsertState, U8, r.restoreHotSpareOnInsertion)
ADP_PROP_FIELD(getOnlineCtrlResetState, U8, bitOf(r.OnOffProperties, _CV_CTRL_PROP::disableOnlineCtrlReset))
ADP_PROP_FIELD(getBootWithPinnedCacheState, U8, bitOf(r.OnOffProperties, _CV_CTRL_PROP::allowBootWithPinnedCache))
ADP_PROP_FIELD(getExposeEnclDevicesState, U8, r.exposeEnclosureDevices)

// Controller information.
ADP_INFO_FIELD(getEccBucketCount, U16, r.eccBucketCount)
ADP_INFO_FIELD(getddfSize, U16, r.ddfSize)
// The spare a hot-spare command makes follows from it.
ADP_BLOCK_GETTER(getRevertibleHotSparesState, U16, getSentCtlrInfo, cvCtrlInfoPtr_,
                 bitOf(r.adapterOperations, _CV_CTRL_INFO::revertibleHotSpares))
ADP_INFO_FIELD(isAllowHDDSSDMix, bool, bitOf(r.pdMixSupport, _CV_CTRL_INFO::allowMixSSDHDDInLD))
ADP_INFO_FIELD(isAllowSSDMixInLd, bool, bitOf(r.pdMixSupport, _CV_CTRL_INFO::allowSSDMixInLD))
ADP_INFO_FIELD(isGen2Card, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportConfigPageModel))
ADP_INFO_FIELD(isAllowMixInLd, bool, bitOf(r.pdMixSupport, _CV_CTRL_INFO::allowMixInLD))
ADP_INFO_FIELD(isPRL11Supported, bool,
               bitOf(r.raidLevels, _CV_CTRL_INFO::raidLevel_1E_RLQ0) ||
                   bitOf(r.raidLevels, _CV_CTRL_INFO::raidLevel_1E0_RLQ0))
ADP_INFO_FIELD(isDskCachePlChnglb, bool, bitOf(r.ldOperations, _CV_CTRL_INFO::diskCachePolicy))
ADP_INFO_FIELD(getMinStrpSz, U8, r.stripeSizeOptionsMin)
ADP_INFO_FIELD(getMaxStrpSz, U8, r.stripeSizeOptionsMax)
ADP_INFO_FIELD(getMaxAllowedVd, U8, r.maxLDs)
ADP_INFO_FIELD(moreThan8Phys, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportMoreThan8Phys))
ADP_INFO_FIELD(doesFWSupportAllowedOpValdation, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportAllowedOps))
ADP_INFO_FIELD(isAlarmPresent, bool, bitOf(r.hwPresent, _CV_CTRL_INFO::hwAlarm))
ADP_INFO_FIELD(isMemoryPresent, bool, bitOf(r.hwPresent, _CV_CTRL_INFO::hwMemory))
ADP_INFO_FIELD(isNewFrnCfgAPISupported, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportEnhForeignImport))
ADP_INFO_FIELD(isEnclEnumSupported, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportEnclEnumeration))
ADP_INFO_FIELD(isEnclPartnerDevIdSupported, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportMultipath))
ADP_INFO_FIELD(getMaxLdPerArray, U8, r.maxLdsPerArray == 0 ? 16 : r.maxLdsPerArray)
ADP_INFO_FIELD(getPartitionsInDDF, U8, r.partitionsInDDF == 0 ? r.maxLdsPerArray : r.partitionsInDDF)
ADP_INFO_FIELD(isLockKeyAssigned, bool, bitOf(r.adapterStatus, _CV_CTRL_INFO::lockKeyAssigned))
ADP_INFO_FIELD(isLockKeyFailed, bool, bitOf(r.adapterStatus, _CV_CTRL_INFO::lockKeyFailed))
ADP_INFO_FIELD(isSecurityEnabled, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportSecurity))
ADP_INFO_FIELD(isOCEwithNoDriveAdditionSupported, bool,
               bitOf(r.adapterOperations, _CV_CTRL_INFO::supportOCEwithNoDriveAddition))
ADP_INFO_FIELD(isPowerStateSupported, bool, bitOf(r.pdOperations, _CV_CTRL_INFO::supportPowerState))
ADP_INFO_FIELD(isSpinUprequiredForCfg, bool, bitOf(r.pdOperations, _CV_CTRL_INFO::setPowerStateForCfg))
ADP_INFO_FIELD(isBBMSupported, bool, bitOf(r.ldOperations, _CV_CTRL_INFO::ldbbm))
ADP_INFO_FIELD(isSnapshotSupported, U8, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportSnapshot) ? 1 : 0)
ADP_INFO_FIELD(isSSCSupported, U8, r.maxConfigurableSSCSize != 0 ? 1 : 0)
ADP_INFO_FIELD(getSnapshotState, U32, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportSnapshot) ? 1 : 0)
ADP_INFO_FIELD(isEKMSupported, bool, bitOf(r.adapterOperations, _CV_CTRL_INFO::supportEKM))
ADP_INFO_FIELD(getlockKeyBinding, U8, r.lockKeyBinding)
ADP_INFO_FIELD(isPISupported, U8, bitOf(r.adapterOperations2, _CV_CTRL_INFO::supportPIcontroller) ? 1 : 0)
ADP_INFO_FIELD(isBreakMirrorSupported, U8, bitOf(r.ldOperations, _CV_CTRL_INFO::supportBreakMirror) ? 1 : 0)
ADP_INFO_FIELD(isPDTempSupported, U8, bitOf(r.pdOperations, _CV_CTRL_INFO::supportTemperature) ? 1 : 0)
ADP_INFO_FIELD(getSupportPSMaxWithCache, U8, bitOf(r.ldOperations, _CV_CTRL_INFO::supportPSMaxWithCache) ? 1 : 0)
ADP_INFO_FIELD(isPsSupportedOnVDs, U8, bitOf(r.ldOperations, _CV_CTRL_INFO::supportPowerSavings) ? 1 : 0)
ADP_INFO_FIELD(isBlockSSDWriteCacheChange, bool, bitOf(r.adapterOperations2, _CV_CTRL_INFO::blockSSDWriteCacheChange))
ADP_INFO_FIELD(isSupportEmergencySpares, bool, bitOf(r.adapterOperations2, _CV_CTRL_INFO::supportEmergencySpares))
ADP_INFO_FIELD(isSupportEmulatedDrives, bool, bitOf(r.adapterOperations2, _CV_CTRL_INFO::supportEmulatedDrives))
ADP_INFO_FIELD(getMaxConfigurableSSCSize, U16, r.maxConfigurableSSCSize)
ADP_INFO_FIELD(getCurrentSSCSize, U16, r.currentSSCsize)
ADP_INFO_FIELD(isSSCPolicyWB, bool, bitOf(r.adapterStatus, _CV_CTRL_INFO::SSCPolicyWB))
ADP_INFO_FIELD(isSSCWriteBackEnabled, bool, bitOf(r.ldOperations, _CV_CTRL_INFO::supportSSCWriteBack))
ADP_INFO_FIELD(isSSCSupportRaid5, bool, bitOf(r.raidLevels, _CV_CTRL_INFO::SSCraidLevel_5))
ADP_INFO_FIELD(isSSCSupportRaid1E, bool, bitOf(r.raidLevels, _CV_CTRL_INFO::SSCraidLevel_1E))
ADP_INFO_FIELD(isManualSSCAssociation, bool, bitOf(r.ldOperations, _CV_CTRL_INFO::supportSSCAssociation))
ADP_INFO_FIELD(getMaxConfigurablePDs, U16, r.maxConfigurablePds == 0 ? 16 : r.maxConfigurablePds)

// Manufacturing defaults.
ADP_MFC_FIELD(isPowerSavingsSupported, U8, r.disablePowerSavings)
ADP_MFC_FIELD(getDefaultStrpSz, U8, r.stripeSize)
ADP_MFC_FIELD(getDiskCertificationPolicy, U8, r.allowUnCertifiedHDDs)
ADP_MFC_FIELD(isTreatR1EAsR10, bool, r.treatR1EAsR10 != 0)

// BIOS data.
ADP_BIOS_FIELD(getbiosStatus, U8, r.doNotExpose == 0 ? 1 : 0)
ADP_BIOS_FIELD(getbiosSOEStatus, U8, r.continueOnError == 0 ? 1 : 0)
ADP_BIOS_FIELD(getbiosEKMStatus, U8, r.EKMStatus)

#undef ADP_INFO_FIELD
#undef ADP_PROP_FIELD
#undef ADP_MFC_FIELD
#undef ADP_BIOS_FIELD
#undef ADP_BLOCK_GETTER

int AdapterDataTdx::isSRL03Supported(bool* supported) {
    // The level is never offered, whatever the firmware reports.
    return TdxRecord::store(getCtlrInfo(), supported, [] { return false; });
}

// A fixed answer that needs no firmware read; the one way to fail is a null pointer.
int AdapterDataTdx::isSlicingSupportedWithSpanning(bool* supported) {
    if (supported == nullptr) {
        return -1;
    }
    *supported = true;
    return 0;
}

// The result is a reference and is written on success alone, so after a nonzero status the
// caller's variable still has its earlier value.
int AdapterDataTdx::isSuspendResumeBGOpsSupported(bool& supported) {
    int status = getCtlrInfo();
    if (status == 0) {
        supported = bitOf(cvCtrlInfoPtr_->adapterOperations2, _CV_CTRL_INFO::supportSuspendResumeBGops);
    }
    return status;
}

// There is no status to return, so a failed read and a clear bit both come out as false. The &&
// also guards the pointer, which is used only after a successful load.
bool AdapterDataTdx::isSupportRealTimeScheduler() {
    return getCtlrInfo() == 0 && bitOf(cvCtrlInfoPtr_->adapterOperations2, _CV_CTRL_INFO::realTimeScheduler);
}

// Like isSupportRealTimeScheduler(), this cannot tell a missing battery from a failed read.
bool AdapterDataTdx::isBatteryHWPresent() {
    return getCtlrInfo() == 0 && bitOf(cvCtrlInfoPtr_->hwPresent, _CV_CTRL_INFO::hwBbu);
}

// On failure the caller's string is left alone. The temporary from fieldText() lives until the end
// of the statement, which keeps the c_str() pointer valid during the assignment.
int AdapterDataTdx::getProductName(string& name) {
    int status = getCtlrInfo();
    if (status == 0) {
        name = fieldText(cvCtrlInfoPtr_->productName, sizeof cvCtrlInfoPtr_->productName).c_str();
    }
    return status;
}

int AdapterDataTdx::getPackageVersion(string& version) {
    int status = getCtlrInfo();
    if (status == 0) {
        version = fieldText(cvCtrlInfoPtr_->packageVersion, sizeof cvCtrlInfoPtr_->packageVersion).c_str();
    }
    return status;
}

namespace {

// Version of the first running image whose name begins with `code`.
int imageVersion(const _CV_CTRL_INFO& info, const char* code, string& version) {
    // Just the length of the code is compared, so "APP" matches any image name that starts with
    // those three letters, and the first match in table order wins.
    std::size_t codeLength = std::strlen(code);
    std::uint32_t count = info.imageComponentCount;
    const std::uint32_t room = sizeof info.imageComponent / sizeof info.imageComponent[0];
    // The count comes from the firmware and the table has a fixed size. Were there room for 8
    // images and a count of 20, the loop would stop after 8 and not read past the table.
    if (count > room) {
        count = room;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const _CV_FLASH_COMP_INFO& image = info.imageComponent[i];
        if (std::strncmp(image.name, code, codeLength) == 0) {
            version = fieldText(image.version, sizeof image.version).c_str();
            return 0;
        }
    }
    // No image matched; the version string has not been touched.
    return -1;
}

}  // namespace

// The conditional keeps the order right: the block is dereferenced only when the load returned 0.
// A controller that answers but lists no such image gives -1.
int AdapterDataTdx::getFwVersion(string& version) {
    int status = getCtlrInfo();
    return status != 0 ? status : imageVersion(*cvCtrlInfoPtr_, "APP", version);
}

int AdapterDataTdx::getBIOSVersion(string& version) {
    int status = getCtlrInfo();
    return status != 0 ? status : imageVersion(*cvCtrlInfoPtr_, "BIOS", version);
}

int AdapterDataTdx::getBootBlkVersion(string& version) {
    int status = getCtlrInfo();
    return status != 0 ? status : imageVersion(*cvCtrlInfoPtr_, "BTBL", version);
}

// Returns 0 without writing *out when the target id is 0x00FF or the boot device is a physical
// drive. Callers should set their pointer to null beforehand to tell that case from a found id.
int AdapterDataTdx::getBootVdId(VdId** out) {
    int status = getBIOSData();
    if (status != 0 || cvBiosDataPtr_->bootTargetId == 0x00FF || cvBiosDataPtr_->bootDeviceIsPD != 0) {
        return status;
    }
    // Tested this late on purpose of order: with no logical drive to report, a null pointer still
    // gets status 0.
    if (out == nullptr) {
        return -1;
    }
    // The BIOS block supplies just the target id; the other two arguments are fixed. No pointer to
    // the object is kept here, so deleting it falls to the caller.
    VdIdTdx* id = new (std::nothrow) VdIdTdx(0xFF, cvBiosDataPtr_->bootTargetId, 0xFFFF);
    if (id == nullptr) {
        return -1;
    }
    *out = id;
    return 0;
}

// The counterpart of getBootVdId() over the same two fields. With bootTargetId 16 and
// bootDeviceIsPD 1 this one stores 16 and the other writes nothing; with the flag at 0 it is the
// other way round.
int AdapterDataTdx::getBootPdDevId(U16* out) {
    int status = getBIOSData();
    if (status != 0 || cvBiosDataPtr_->bootTargetId == 0x00FF || cvBiosDataPtr_->bootDeviceIsPD == 0) {
        return status;
    }
    if (out == nullptr) {
        return -1;
    }
    *out = cvBiosDataPtr_->bootTargetId;
    return 0;
}

// Call this before any setter. A value changed earlier already sits in the cached copy, makes it
// differ from the controller's, and is thrown away with a -1.
int AdapterDataTdx::beginCtlrPropUpdate() {
    int status = getCvCtlrProp();
    if (status != 0) {
        return status;
    }
    // The properties are written back whole, and a reply does not say how
    // much of it came back: before anything is changed they must agree with
    // the copy the controller information carries, read now. A record read
    // short (or one another program has changed since it was read) is
    // dropped and -1 returned rather than written back over the
    // controller's.
    std::unique_ptr<_CV_CTRL_INFO> info(new (std::nothrow) _CV_CTRL_INFO());
    if (info == nullptr) {
        return -1;
    }
    // Sets each byte to a known 0, padding included, because the comparison below works on raw
    // bytes.
    std::memset(info.get(), 0, sizeof *info);
    status = fw::read<FwCmd::kCtrlGetInfo>(controllerPtr_, *info);
    if (status != 0) {
        return status;
    }
    // A single differing byte is enough to refuse the update. The setters do not make this test
    // themselves, so skipping the begin call skips the check too.
    if (std::memcmp(&info->properties, cvCtrlPropPtr_.get(), sizeof *cvCtrlPropPtr_) != 0) {
        // Dropping the copy makes the next getCvCtlrProp() read afresh, so a caller may simply
        // begin again. The flag goes with it, since the changes it stood for are gone.
        cvCtrlPropPtr_.reset();
        cvAdpPropertiesChanged_ = false;
        return -1;
    }
    return 0;
}

// However many setters ran, one command carries all their changes. With the flag down this returns
// 0 and sends nothing.
int AdapterDataTdx::endCtlrPropUpdate() {
    if (!cvAdpPropertiesChanged_) {
        return 0;
    }
    // Lowered before the outcome is known: after a failed write the new values stay in the cached
    // copy, but another end call sends them only if a setter raises the flag again.
    cvAdpPropertiesChanged_ = false;
    if (cvCtrlPropPtr_ == nullptr) {
        return -1;
    }
    return fw::write<FwCmd::kCtrlSetProp>(controllerPtr_, *cvCtrlPropPtr_);
}

// Needs no comparison like the one in beginCtlrPropUpdate(), because getBIOSData() keeps no block
// that was short or had a wrong byte sum.
int AdapterDataTdx::beginBIOSDataUpdate() { return getBIOSData(); }

int AdapterDataTdx::endBIOSDataUpdate() {
    if (!cvBIOSDataChanged_) {
        return 0;
    }
    cvBIOSDataChanged_ = false;
    if (cvBiosDataPtr_ == nullptr) {
        return -1;
    }
    // Has to come after the last field change and right before the write. A setter that raises the
    // byte sum by 1 upsets the total, and without a new checksum the block would fail the same
    // test that getBIOSData() applies when reading.
    cvBiosDataPtr_->checkSum = cvBiosDataPtr_->expectedCheckSum();
    return fw::write<FwCmd::kCtrlSetBios>(controllerPtr_, *cvBiosDataPtr_);
}

// The answer comes from the controller's shared data store and not from a block cached here. The
// provider is tested first, and without it the store is not asked for. A null oem is accepted and
// turns the call into a plain status check.
int AdapterDataTdx::getOem(int* oem) {
    if (TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    TdxData* store = TdxData::getInstance(controllerPtr_);
    if (store == nullptr) {
        return -1;
    }
    const _CV_MFC_FEATURES* features = nullptr;
    int status = store->getCvMfcFeatures(&features);
    if (status == 0 && oem != nullptr) {
        *oem = features->oem;
    }
    return status;
}

namespace {

// Hands out a compatibility level of the firmware, the program's own level
// and whether one of the two needs an update (each place may be null).
void reportLevels(U16 fw, U16 app, bool needed, bool* need, U16* fwLevel, U16* appLevel) {
    if (fwLevel != nullptr) {
        *fwLevel = fw;
    }
    if (appLevel != nullptr) {
        *appLevel = app;
    }
    if (need != nullptr) {
        *need = needed;
    }
}

}  // namespace

// Equal levels need no update. If the program's level were 5, a forward level of 6 would set need
// to true and a level of 5 would set it to false. Both levels are handed out whatever the verdict.
int AdapterDataTdx::doesAppNeedToBeUpdated(bool* need, U16* fwLevel, U16* appLevel) {
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    // The firmware asks for a newer program than this one.
    U16 level = cvCtrlInfoPtr_->cvAPIFwdCompatibility;
    reportLevels(level, kAppInterfaceLevel, level > kAppInterfaceLevel, need, fwLevel, appLevel);
    return 0;
}

// Mirrors doesAppNeedToBeUpdated() with the backward level and the comparison turned round:
// against a program level of 5, a firmware level of 4 needs an update and 5 does not.
int AdapterDataTdx::doesFwNeedToBeUpdated(bool* need, U16* fwLevel, U16* appLevel) {
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    // The firmware is older than this program supports.
    U16 level = cvCtrlInfoPtr_->cvAPIBkwdCompatibility;
    reportLevels(level, kAppInterfaceLevel, level < kAppInterfaceLevel, need, fwLevel, appLevel);
    return 0;
}

int AdapterDataTdx::doesFWSupportCfgValidation(bool* supported) { return doesFWSupportAllowedOpValdation(supported); }

// Bit 1 of the allowed-operations word stands for clearing and bit 0 for adding, so a word of 1
// permits adding a configuration but not clearing it.
int AdapterDataTdx::isClearConfigAllowed(bool* allowed) { return isConfigOpAllowed(1, allowed); }

int AdapterDataTdx::isAddConfigAllowed(bool* allowed) { return isConfigOpAllowed(0, allowed); }

// Works in two stages: first whether the firmware can validate operations, then, if so, what it
// currently allows. *allowed is written only when the result is 0.
int AdapterDataTdx::isConfigOpAllowed(unsigned bit, bool* allowed) {
    bool validates = false;
    int status = doesFWSupportCfgValidation(&validates);
    if (status != 0) {
        return status;
    }
    if (allowed == nullptr) {
        return -1;
    }
    // Firmware that cannot validate has no word to ask for, so the operation is let through and no
    // second command is sent.
    if (!validates) {
        *allowed = true;
        return 0;
    }
    status = getConfigAllowedOps();
    if (status == 0) {
        *allowed = bitOf(cvCfgAllowedOps_, bit);
    }
    return status;
}

// Setters over the controller properties: load the block, change the cached
// copy and mark it changed; endCtlrPropUpdate() writes it. One-bit fields
// take bit 0 of the argument and keep the word's other bits.
#define ADP_PROP_STORE(Field, Value)                                             \
    int status = getCvCtlrProp();                                                \
    if (status != 0) {                                                           \
        return status;                                                           \
    }                                                                            \
    cvCtrlPropPtr_->Field = static_cast<decltype(cvCtrlPropPtr_->Field)>(Value); \
    cvAdpPropertiesChanged_ = true;                                              \
    return 0;
// Clears the target bit, then puts bit 0 of the value in its place. With the word at 0x0A and bit
// 2, a value of 1 gives 0x0E, while a value of 2 has bit 0 clear and leaves 0x0A.
#define ADP_PROP_STORE_BIT(Bit, Value)                                                                            \
    int status = getCvCtlrProp();                                                                                 \
    if (status != 0) {                                                                                            \
        return status;                                                                                            \
    }                                                                                                             \
    cvCtrlPropPtr_->OnOffProperties =                                                                             \
        (cvCtrlPropPtr_->OnOffProperties & ~(1u << (Bit))) | ((static_cast<std::uint32_t>(Value) & 1u) << (Bit)); \
    cvAdpPropertiesChanged_ = true;                                                                               \
    return 0;
// The null test comes before the load, so a null pointer costs no firmware command. Both store
// macros declare status and end in a return, so each has to be the last thing in a function body.
#define ADP_SETP_FIELD(Name, Type, Field)   \
    int AdapterDataTdx::Name(Type* value) { \
        if (value == nullptr) {             \
            return -1;                      \
        }                                   \
        ADP_PROP_STORE(Field, *value)       \
    }
// Takes the value directly, so the load is the only step that can fail.
#define ADP_SETV_FIELD(Name, Type, Field) \
    int AdapterDataTdx::Name(Type value) { ADP_PROP_STORE(Field, value) }
// Any bit of the argument above bit 0 is ignored, so callers should pass 0 or 1 and not some other
// nonzero value for "on".
#define ADP_SETP_BIT(Name, Type, Bit)       \
    int AdapterDataTdx::Name(Type* value) { \
        if (value == nullptr) {             \
            return -1;                      \
        }                                   \
        ADP_PROP_STORE_BIT(Bit, *value)     \
    }
// The by-value form of the bit setter, with the same use of bit 0 alone.
#define ADP_SETV_BIT(Name, Type, Bit) \
    int AdapterDataTdx::Name(Type value) { ADP_PROP_STORE_BIT(Bit, value) }

// Values are cast to the field's type and stored with no range check, so limits are up to the
// caller. Rows that name a disable field do not invert: setautoRbldState with 1 puts 1 in
// disableAutoRebuild, and getautoRbldState hands that 1 back. Keep each setter and its getter on
// the same field and the same sense.
ADP_SETP_FIELD(setRebuildRate, U8, rebuildRate)
ADP_SETP_FIELD(setseqNum, U16, seqNum)
ADP_SETP_FIELD(setpredFailPollInterval, U16, predFailPollInterval)
ADP_SETP_FIELD(setintThrottleCount, U16, intThrottleCount)
ADP_SETP_FIELD(setintThrottleTimeUs, U16, intThrottleTimeUs)
ADP_SETP_FIELD(setpatrolReadRate, U8, patrolReadRate)
ADP_SETP_FIELD(setbgiRate, U8, bgiRate)
ADP_SETP_FIELD(setccRate, U8, ccRate)
ADP_SETP_FIELD(setreconRate, U8, reconRate)
ADP_SETP_FIELD(setcacheFlushInterval, U8, cacheFlushInterval)
ADP_SETP_FIELD(setspinupDriveCount, U8, spinupDriveCount)
ADP_SETP_FIELD(setspinupDelay, U8, spinupDelay)
ADP_SETV_FIELD(setclusterState, U8, clusterEnable)
ADP_SETP_FIELD(setcoercionMode, U8, coercionMode)
ADP_SETP_FIELD(setautoRbldState, U8, disableAutoRebuild)
ADP_SETV_FIELD(setBatteryWarningState, U8, disableBatteryWarning)
ADP_SETV_FIELD(setEccBucketSize, U8, eccBucketSize)
ADP_SETV_FIELD(setEccBucketLeakRate, U16, eccBucketLeakRate)
ADP_SETV_FIELD(setAbortCCOnError, U8, abortCCOnError)
ADP_SETP_FIELD(setautoDetectBackPlaneState, U8, disableAutoDetectBackplane)
ADP_SETP_BIT(setCopyBackState, U32, _CV_CTRL_PROP::copyBackDisabled)
ADP_SETP_BIT(setJBODState, U32, _CV_CTRL_PROP::enableJBOD)
ADP_SETP_BIT(setCacheBypassState, U32, _CV_CTRL_PROP::disableCacheBypass)
ADP_SETP_BIT(setSMARTCopyBackState, U32, _CV_CTRL_PROP::SMARTerEnabled)
ADP_SETP_BIT(setSSDSMARTCopyBackState, U32, _CV_CTRL_PROP::SSDSMARTerEnabled)
ADP_SETV_BIT(setEnableSpinDnUnconfState, U32, _CV_CTRL_PROP::enableSpinDownUnconfigured)
ADP_SETV_BIT(setDisableSpinDnHSState, U32, _CV_CTRL_PROP::disableSpinDownHS)
ADP_SETV_FIELD(setSpinDownTime, U16, spinDownTime)
ADP_SETP_BIT(setUseFDEOnlyEncrypt, U32, _CV_CTRL_PROP::useFdeOnly)
ADP_SETV_BIT(setNCQState, U32, _CV_CTRL_PROP::disableNCQ)
ADP_SETP_FIELD(setMaintPDFailHistState, U8, maintainPdFailHistory)
ADP_SETV_BIT(setSSDPatrolReadState, U8, _CV_CTRL_PROP::SSDPatrolReadEnabled)
ADP_SETV_BIT(setAutoEnhancedImportState, U32, _CV_CTRL_PROP::autoEnhancedImport)
ADP_SETP_BIT(setPrCorrectUncfgdAreas, U32, _CV_CTRL_PROP::prCorrectUnconfiguredAreas)
ADP_SETV_FIELD(setRestoreHotSpareOnInsertState, U8, restoreHotSpareOnInsertion)
ADP_SETV_BIT(setOnlineCtrlResetState, U8, _CV_CTRL_PROP::disableOnlineCtrlReset)
ADP_SETV_BIT(setBootWithPinnedCacheState, U8, _CV_CTRL_PROP::allowBootWithPinnedCache)
ADP_SETP_FIELD(setExposeEnclDevicesState, U8, exposeEnclosureDevices)
ADP_SETV_FIELD(setDefaultSnapshotSpace, U8, snapVDSpace)
ADP_SETV_FIELD(setDefaultViewSpace, U8, viewSpace)
ADP_SETV_FIELD(setAutoSnapshotSpace, U8, autoSnapVDSpace)
ADP_SETP_BIT(setPreventPIImport, U8, _CV_CTRL_PROP::preventPIImport)
ADP_SETP_BIT(setPreventEnablePI, U8, _CV_CTRL_PROP::enablePI)
ADP_SETP_BIT(setUseGlobalSparesForEmergency, U8, _CV_CTRL_PROP::useGlobalSparesForEmergency)
ADP_SETP_BIT(setUseUnconfGoodForEmergency, U8, _CV_CTRL_PROP::useUnconfGoodForEmergency)
ADP_SETP_BIT(setUseEmergencySparesForSMARTer, U8, _CV_CTRL_PROP::useEmergencySparesforSMARTer)
ADP_SETV_BIT(setUseDiskActivityForLocate, U8, _CV_CTRL_PROP::useDiskActivityForLocate)
ADP_SETV_FIELD(setDefaultLDPSPolicy, U8, defaultLdPSPolicy)
ADP_SETV_FIELD(setDisableLDPSInterval, U8, disableLdPSInterval)
ADP_SETV_FIELD(setDisableLdPsTime, U16, disableLdPSTime)
ADP_SETV_FIELD(setSpinUpEncDrvCnt, U8, spinupEnclDriveCount)
ADP_SETV_FIELD(setSpinUpEncDelay, U8, spinupEnclDelay)
ADP_SETP_BIT(setForceSGPIO, U8, _CV_CTRL_PROP::forceSGPIOForQuadOnly)

#undef ADP_SETP_FIELD
#undef ADP_SETV_FIELD
#undef ADP_SETP_BIT
#undef ADP_SETV_BIT
#undef ADP_PROP_STORE
#undef ADP_PROP_STORE_BIT

int AdapterDataTdx::setLoadBalanceState(U32* mode) {
    if (mode == nullptr) {
        return -1;
    }
    int status = getCvCtlrProp();
    if (status != 0) {
        return status;
    }
    // Keeps the low 8 bits of the 32-bit argument, so 0x102 is stored as 0x02.
    cvCtrlPropPtr_->loadBalanceMode = static_cast<std::uint8_t>(*mode & 0xFFu);
    cvAdpPropertiesChanged_ = true;
    return 0;
}

int AdapterDataTdx::setPerfMode(U8 mode) {
    int status = getCvCtlrProp();
    if (status != 0) {
        return status;
    }
    // The mode takes up the two low bits and the other bits of perfTuners are kept: 0xF5 with mode
    // 2 becomes 0xF4 | 2 = 0xF6. A mode above 3 is cut down, so 6 acts as 2.
    cvCtrlPropPtr_->perfTuners = static_cast<std::uint8_t>((cvCtrlPropPtr_->perfTuners & ~3u) | (mode & 3u));
    cvAdpPropertiesChanged_ = true;
    return 0;
}

// Properties loaded and the change flag raised without a field of their own.
int AdapterDataTdx::setAutoSnapshotSupport(bool) {
    int status = getCvCtlrProp();
    if (status == 0) {
        cvAdpPropertiesChanged_ = true;
    }
    return status;
}

int AdapterDataTdx::setAutoDeleteLastSnapshotSupport(bool) {
    int status = getCvCtlrProp();
    if (status == 0) {
        cvAdpPropertiesChanged_ = true;
    }
    return status;
}

int AdapterDataTdx::setSecurityKeyPerPD(U32*) { return getCvCtlrProp(); }

int AdapterDataTdx::setSecureAllPDs(U32*) { return getCvCtlrProp(); }

int AdapterDataTdx::getSecurityKeyPerPD(U32*) { return getCvCtlrProp(); }

int AdapterDataTdx::getSecureAllPDs(U32*) { return getCvCtlrProp(); }

int AdapterDataTdx::isAutoSnapshotSupported(bool*) { return getCvCtlrProp(); }

int AdapterDataTdx::isAutoDeleteLastSnapshotSupported(bool*) { return getCvCtlrProp(); }

// BIOS-data setters: the same protocol with endBIOSDataUpdate().
int AdapterDataTdx::setbiosStatus(U8 enable) {
    int status = getBIOSData();
    if (status != 0) {
        return status;
    }
    // The field has the opposite sense to the argument: enabling stores 0 in doNotExpose, and
    // getbiosStatus() turns that back into 1. Any nonzero argument counts as enable.
    cvBiosDataPtr_->doNotExpose = enable != 0 ? 0 : 1;
    cvBIOSDataChanged_ = true;
    return 0;
}

int AdapterDataTdx::setbiosSOEStatus(U8 enable) {
    int status = getBIOSData();
    if (status != 0) {
        return status;
    }
    // Inverted in the same way, matching getbiosSOEStatus(): a nonzero argument stores 0 in
    // continueOnError.
    cvBiosDataPtr_->continueOnError = enable != 0 ? 0 : 1;
    cvBIOSDataChanged_ = true;
    return 0;
}

int AdapterDataTdx::setBootVd(VirtualDisk* vd) {
    // A null drive, a drive without an id and an id that is not a VdId all end as a null pointer
    // here, so the one test below covers the three cases.
    VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
    if (id == nullptr) {
        return -1;
    }
    return setBootTarget(id->getTargetId(), false);
}

// The drive's device id goes into the same field that holds a logical drive's target id. If it
// cannot be read, the status is returned before the BIOS block is loaded or changed.
int AdapterDataTdx::setBootVd(PhysicalDevice* pd) {
    if (pd == nullptr) {
        return -1;
    }
    U16 deviceId = 0;
    int status = pd->getDeviceId(&deviceId);
    if (status != 0) {
        return status;
    }
    return setBootTarget(deviceId, true);
}

int AdapterDataTdx::unsetBootVd(VirtualDisk*) { return setBootTarget(0xFFFF, false); }

// Both fields are set together because neither means anything alone: the number 5 is logical drive
// target 5 with the flag at 0 and physical device 5 with it at 1. The change stays in the cached
// block until endBIOSDataUpdate().
int AdapterDataTdx::setBootTarget(std::uint16_t targetId, bool isPd) {
    int status = getBIOSData();
    if (status != 0) {
        return status;
    }
    cvBiosDataPtr_->bootTargetId = targetId;
    cvBiosDataPtr_->bootDeviceIsPD = isPd ? 1 : 0;
    cvBIOSDataChanged_ = true;
    return 0;
}

int AdapterDataTdx::unsetBootVd(PhysicalDevice* pd) {
    if (pd == nullptr) {
        return -1;
    }
    U16 deviceId = 0;
    // A drive whose device id cannot be read leaves the boot setting as it is.
    int status = pd->getDeviceId(&deviceId);
    if (status != 0) {
        return status;
    }
    // The cast picks the overload; a bare nullptr would fit both versions of unsetBootVd() and not
    // compile.
    return unsetBootVd(static_cast<VirtualDisk*>(nullptr));
}
