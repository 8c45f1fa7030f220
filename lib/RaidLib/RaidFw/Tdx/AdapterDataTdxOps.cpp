// Controller data over the firmware: the property and information rows the
// property commands read, the alarm, the direct controller commands, drive
// power management, event capture and SSD-cache associations.
#include <cstring>
#include <memory>
#include <new>

#include "AdapterDataTdx.h"
#include "FwCommands.h"
#include "TdxDataProvider.h"
#include "FwCalls.h"
#include "TdxDcmd.h"
#include "TdxRecord.h"
#include "TdxStat.h"
#include "_CV_AEC_SETTINGS.h"
#include "_CV_DPM_CFG.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace {

// Serves two kinds of call: rows read from cached firmware records, and commands sent straight to
// the controller. A row getter goes through fromProp, propBit or fromInfo, which load the record
// and hand TdxRecord::store the load status, the caller's output and a small reader of the field.
// The performance tuner setter changes the cached properties and raises a flag, but sends nothing
// itself. Commands pick their opcode as a template argument of fw::run, fw::read or their sized
// forms, put their arguments in mailbox words and pass the firmware status back. A call refused
// here gives -1.
bool bitOf(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

// Entries of the performance tuner table of the properties.
constexpr unsigned kPerfTunerEntries = sizeof(_CV_CTRL_PROP::perfTunerValues) / 2;

}  // namespace

// The dereference of cvCtrlPropPtr_ sits inside the lambda on purpose. C++ leaves the order of
// argument evaluation open, so reading the field directly in the argument list could happen before
// getCvCtlrProp() has loaded the record.
template <class Out, class Field>
int AdapterDataTdx::fromProp(Out* out, Field field) {
    return TdxRecord::store(getCvCtlrProp(), out, [this, &field] { return field(*cvCtrlPropPtr_); });
}

// Turns one bit of OnOffProperties into 1 or 0: with the word 0x08, bit 3 gives 1 and bit 2 gives
// 0.
template <class Out>
int AdapterDataTdx::propBit(Out* out, unsigned bit) {
    return fromProp(out, [bit](const _CV_CTRL_PROP& p) { return bitOf(p.OnOffProperties, bit) ? 1 : 0; });
}

// The counterpart of fromProp for the controller information, with the same delayed dereference,
// here of cvCtrlInfoPtr_.
template <class Out, class Field>
int AdapterDataTdx::fromInfo(Out* out, Field field) {
    return TdxRecord::store(getCtlrInfo(), out, [this, &field] { return field(*cvCtrlInfoPtr_); });
}

// Property rows without a setter's side of their own.
int AdapterDataTdx::getDefaultSnapshotSpace(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.snapVDSpace; });
}
int AdapterDataTdx::getDefaultViewSpace(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.viewSpace; });
}
int AdapterDataTdx::getAutoSnapshotSpace(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.autoSnapVDSpace; });
}
int AdapterDataTdx::getDefaultLDPSPolicy(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.defaultLdPSPolicy; });
}
int AdapterDataTdx::getDisableLDPSInterval(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.disableLdPSInterval; });
}
int AdapterDataTdx::getDisableLdPsTime(U16* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.disableLdPSTime; });
}
int AdapterDataTdx::getSpinUpEncDrvCnt(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.spinupEnclDriveCount; });
}
int AdapterDataTdx::getSpinUpEncDelay(U8* out) {
    return fromProp(out, [](const _CV_CTRL_PROP& p) { return p.spinupEnclDelay; });
}
int AdapterDataTdx::getPreventPIImport(U8* out) { return propBit(out, _CV_CTRL_PROP::preventPIImport); }
int AdapterDataTdx::getPreventEnablePI(U8* out) { return propBit(out, _CV_CTRL_PROP::enablePI); }
int AdapterDataTdx::getUseGlobalSparesForEmergency(U8* out) {
    return propBit(out, _CV_CTRL_PROP::useGlobalSparesForEmergency);
}
int AdapterDataTdx::getUseUnconfGoodForEmergency(U8* out) {
    return propBit(out, _CV_CTRL_PROP::useUnconfGoodForEmergency);
}
int AdapterDataTdx::getUseEmergencySparesForSMARTer(U8* out) {
    return propBit(out, _CV_CTRL_PROP::useEmergencySparesforSMARTer);
}
int AdapterDataTdx::isDiskActivityUsedForLocate(U8* out) {
    return propBit(out, _CV_CTRL_PROP::useDiskActivityForLocate);
}
int AdapterDataTdx::getForceSGPIO(U8* out) { return propBit(out, _CV_CTRL_PROP::forceSGPIOForQuadOnly); }

// The performance tuning getters read the copy of the properties inside the
// controller information; the setters change the cached properties.
int AdapterDataTdx::getPerfMode(U8* out) {
    // The mode is the low two bits of perfTuners, so the result is 0 to 3; a byte of 0x06 gives 2.
    return fromInfo(out, [](const _CV_CTRL_INFO& i) { return i.properties.perfTuners & 3u; });
}

// The table holds two values per mode side by side: mode 2 is elements 4 and 5, which is why the
// number of modes is half the table. Bad arguments are refused before the information is loaded,
// and on a failed load neither output is written.
int AdapterDataTdx::getPerfTunerValue(U8 mode, U8* first, U8* second) {
    if (mode >= kPerfTunerEntries || first == nullptr || second == nullptr) {
        return -1;
    }
    int status = getCtlrInfo();
    if (status == 0) {
        *first = cvCtrlInfoPtr_->properties.perfTunerValues[2 * mode];
        *second = cvCtrlInfoPtr_->properties.perfTunerValues[2 * mode + 1];
    }
    return status;
}

// Changes only the cached properties. The copy that getPerfTunerValue reads is left alone, so a
// set followed by a get does not show the new pair until the information itself has been
// refreshed.
int AdapterDataTdx::setPerfTunerValue(U8 mode, U8 first, U8 second) {
    if (mode >= kPerfTunerEntries) {
        return -1;
    }
    int status = getCvCtlrProp();
    if (status != 0) {
        return status;
    }
    cvCtrlPropPtr_->perfTunerValues[2 * mode] = first;
    cvCtrlPropPtr_->perfTunerValues[2 * mode + 1] = second;
    // Without this flag nothing here would record that the cached properties now differ from what
    // was loaded.
    cvAdpPropertiesChanged_ = true;
    return 0;
}

// Temperature sensors: whether the sensor is there, and its reading.
int AdapterDataTdx::istempSensorCtrlSpt(U8* present, U8* temperature) {
    // Presence is stored first and the reading only if that succeeded. An absent sensor is not an
    // error, so the temperature is still handed out then; the caller must look at present before
    // using it.
    int status = fromInfo(
        present, [](const _CV_CTRL_INFO& i) { return bitOf(i.hwPresent, _CV_CTRL_INFO::hwTempSensorCtrl) ? 1 : 0; });
    return status != 0 ? status : fromInfo(temperature, [](const _CV_CTRL_INFO& i) { return i.temperatureCtrl; });
}

// Works as istempSensorCtrlSpt does, with the ROC sensor's presence bit and reading.
int AdapterDataTdx::istempSensorRocSpt(U8* present, U8* temperature) {
    int status = fromInfo(
        present, [](const _CV_CTRL_INFO& i) { return bitOf(i.hwPresent, _CV_CTRL_INFO::hwTempSensorROC) ? 1 : 0; });
    return status != 0 ? status : fromInfo(temperature, [](const _CV_CTRL_INFO& i) { return i.temperatureROC; });
}

// The flag says that the feature is disabled, so the answer is inverted: a set bit gives 0, a
// clear bit gives 1.
int AdapterDataTdx::isJoinMirrorSupported(U8* out) {
    return TdxRecord::store(getMFCdata(), out,
                            [this] { return bitOf(cvMFCDefPtr_->flags, _CV_MFC_DEFAULTS::disableJoinMirror) ? 0 : 1; });
}

// The alarm has commands of its own; the properties' alarmEnable follows a
// successful switch so that a later property read agrees with the controller.
int AdapterDataTdx::getalarmState(U8* state) {
    std::uint8_t reply = 0;
    int status = fw::read<FwCmd::kCtrlGetAlarm>(controllerPtr_, reply);
    // Missing alarm hardware is an answer here, not a failure: the status becomes 0 and the state
    // kAlarmMissing. Other firmware errors are returned as they are, ahead of the check for a null
    // output.
    if (status == TDX_STAT_NO_HW_PRESENT) {
        if (state == nullptr) {
            return -1;
        }
        *state = kAlarmMissing;
        return 0;
    }
    if (status != 0) {
        return status;
    }
    if (state == nullptr) {
        return -1;
    }
    *state = reply != 0 ? 1 : 0;
    return 0;
}

// 0 disables, 1 enables and 2 silences the alarm; another state gives -1 with no command sent.
int AdapterDataTdx::setalarmState(U8 state) {
    int status = -1;
    switch (state) {
        case 0:
            status = fw::run<FwCmd::kCtrlDisableAlarm>(controllerPtr_);
            break;
        case 1:
            status = fw::run<FwCmd::kCtrlEnableAlarm>(controllerPtr_);
            break;
        case 2:
            status = fw::run<FwCmd::kCtrlSilenceAlarm>(controllerPtr_);
            break;
        default:
            return -1;
    }
    // Silencing (2) is no on/off setting, so it must not reach alarmEnable. With no properties
    // loaded there is nothing to keep in step. The change flag stays as it is, because the
    // controller already has the new state.
    if (status == 0 && state <= 1 && cvCtrlPropPtr_ != nullptr) {
        cvCtrlPropPtr_->alarmEnable = state;
    }
    return status;
}

// Direct commands: nothing cached, the firmware status is the result.
int AdapterDataTdx::setfactoryDefaults() { return fw::run<FwCmd::kCtrlFactoryDefaults>(controllerPtr_); }

int AdapterDataTdx::flushCache() {
    // Mailbox word 0 = 3: the controller cache and the drives' caches.
    return fw::run<FwCmd::kCtrlFlushCache>(controllerPtr_, {3});
}

int AdapterDataTdx::startDiag(U32 seconds) {
    // The length comes from the opcode itself, so the buffer and the transfer cannot disagree.
    constexpr std::uint32_t kLength = FwCmd::lengthOf(FwCmd::kCtrlStartDiag);
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[kLength]);
    if (buffer == nullptr) {
        return -1;
    }
    std::memset(buffer.get(), 0, kLength);
    return TdxDcmd::send(controllerPtr_, FwCmd::kCtrlStartDiag, seconds, 0, 0, buffer.get(), kLength);
}

// Without a data provider instance the test is refused and no command goes out.
int AdapterDataTdx::adpBBUTest() {
    if (TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    return fw::run<FwCmd::kCtrlTestBattery>(controllerPtr_);
}

// Shares its opcode with adpRestart; here bit 0 of mailbox word 0 carries the request.
int AdapterDataTdx::adpShutDown(bool shutDown) {
    return fw::run<FwCmd::kCtrlShutdown>(controllerPtr_, {shutDown ? 1u : 0u});
}

// The restart request is bit 8 of word 0, so true sends 0x100. False still sends the command, with
// word 0 all zero.
int AdapterDataTdx::adpRestart(bool restart) {
    return fw::run<FwCmd::kCtrlShutdown>(controllerPtr_, {restart ? 1u << 8 : 0u});
}

// The map is written whatever the status, starting from 0, so an empty map means no preserved
// cache only when the status is 0.
int AdapterDataTdx::getPreservedCacheVDBits(U64* bits) {
    if (bits == nullptr) {
        return -1;
    }
    std::uint64_t map = 0;
    const int status = fw::read<FwCmd::kLdGetPinnedCacheList>(controllerPtr_, map);
    *bits = map;
    return status;
}

// For target 5 the mailbox word is 0x105.
int AdapterDataTdx::clearPreservedCacheData(U8 targetId) {
    // Byte 0 the logical drive, byte 1 = 1: discard its preserved cache.
    return fw::run<FwCmd::kLdClearPinnedCache>(controllerPtr_, {targetId | (1u << 8)});
}

int AdapterDataTdx::downgrade() { return fw::run<FwCmd::kCtrlDowngrade>(controllerPtr_); }

// Drive power management statistics.
int AdapterDataTdx::getDPMCfg(U8* started, _CV_DPM_CFG* cfg) {
    // The reply lands in a local block first, so a failed read leaves the caller's outputs as they
    // were. Each output may be null when it is not wanted.
    _CV_DPM_CFG block;
    std::memset(&block, 0, sizeof block);
    int status = fw::read<FwCmd::kPdpmGetConfig>(controllerPtr_, block);
    if (status != 0) {
        return status;
    }
    if (started != nullptr) {
        *started = block.started;
    }
    if (cfg != nullptr) {
        *cfg = block;
    }
    return 0;
}

int AdapterDataTdx::setDPMState(U8 state, U8 value) {
    // 0 stop, 1 start, 2 with a value of its own; other states are no command.
    if (state > 2) {
        // An unknown state reports 0 just as a command that succeeded would, so the result alone
        // does not tell the caller that something was sent.
        return 0;
    }
    // The value counts only for state 2; for 0 and 1 the second word is 0 whatever the caller
    // passed.
    return fw::run<FwCmd::kPdpmSetState>(controllerPtr_, {state, state == 2 ? value : 0u});
}

// Advanced event capture: one control command whose mailbox word 0 names the
// action.
namespace {
// These numbers go to the firmware as they stand, so they must not be renumbered.
enum AecAction : std::uint32_t {
    kAecDisable = 0,
    kAecStop = 1,
    kAecStart = 2,
    kAecMode = 3,
    kAecFilter = 4,
    kAecClear = 5
};
// Also the least room a caller's buffer must have in getAEC, which takes no length.
constexpr std::uint32_t kAecSegmentLength = 32768;
}  // namespace

int AdapterDataTdx::disableAEC() { return fw::run<FwCmd::kCtrlControlEventCapture>(controllerPtr_, {kAecDisable}); }

int AdapterDataTdx::stopAEC() { return fw::run<FwCmd::kCtrlControlEventCapture>(controllerPtr_, {kAecStop}); }

int AdapterDataTdx::startAEC(U32 argument) {
    return fw::run<FwCmd::kCtrlControlEventCapture>(controllerPtr_, {kAecStart, argument});
}

int AdapterDataTdx::setAECCaptureMode(U8 mode) {
    return fw::run<FwCmd::kCtrlControlEventCapture>(controllerPtr_, {kAecMode, mode});
}

// The firmware hands the mask back in mailbox word 2; a different word means
// it did not apply the mask.
int AdapterDataTdx::sendAecMask(std::uint32_t action, U32 mask, U8 which) {
    // The action, the selector and the mask go out as words 0, 1 and 2; the same mailbox comes
    // back in reply for the check below.
    fw::Mbox reply;
    int status = fw::run<FwCmd::kCtrlControlEventCapture>(controllerPtr_, {action, which, mask}, &reply);
    if (status != 0) {
        return status;
    }
    return reply.w2 == mask ? 0 : -1;
}

int AdapterDataTdx::filterAECMask(U32 mask, U8 which) { return sendAecMask(kAecFilter, mask, which); }

int AdapterDataTdx::clearAECMask(U32 mask, U8 which) { return sendAecMask(kAecClear, mask, which); }

// The buffer must hold kAecSegmentLength bytes, as that much is requested for one segment.
int AdapterDataTdx::getAEC(U8* buffer, U8 segment, U32* next) {
    if (buffer == nullptr) {
        return -1;
    }
    fw::Mbox reply;
    int status =
        fw::readSized<FwCmd::kCtrlGetEventCaptureData>(controllerPtr_, buffer, kAecSegmentLength, {segment}, &reply);
    // The reply's word 1 is handed out for failures too, except for an invalid parameter, where
    // next keeps its old value.
    if (status != TDX_STAT_INVALID_PARAMETER && next != nullptr) {
        *next = reply.w1;
    }
    return status;
}

int AdapterDataTdx::showAECSettings(_CV_AEC_SETTINGS* settings) {
    if (settings == nullptr) {
        return -1;
    }
    // The firmware reply goes straight into the caller's record, so the earlier contents are lost
    // even when the read fails.
    std::memset(settings, 0, sizeof *settings);
    return fw::read<FwCmd::kCtrlGetEventCaptureSettings>(controllerPtr_, *settings);
}

// SSD-cache associations: the logical drives a cache logical drive serves.
int AdapterDataTdx::getSscdTargetIds(_CV_LD_TARGETID_LIST** list, U8 targetId) {
    if (list == nullptr) {
        return -1;
    }
    // The list is read in two steps: one fixed record first to learn the count, then the whole
    // list into a buffer sized from it.
    _CV_LD_TARGETID_LIST header;
    std::memset(&header, 0, sizeof header);
    int status = fw::read<FwCmd::kLdGetSscdList>(controllerPtr_, header, {targetId});
    if (status != 0) {
        return status;
    }
    // A controller holds at most 256 logical drives; a larger count is not
    // a list this program can take.
    constexpr std::uint32_t kMaxIds = 256;
    // The check must come before the length is worked out, since it also bounds the multiplication
    // and the allocation.
    if (header.count > kMaxIds) {
        return -1;
    }
    // The room is one whole record for each id, so 3 ids get three records. An empty list still
    // needs one record; a length of 0 would leave no room for the header copied below.
    const std::uint32_t length = header.count == 0 ? sizeof header : header.count * sizeof header;
    // Until release() the buffer is freed on each early return, and *list stays untouched. On
    // success the caller owns it; it was allocated as a byte array.
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[length]);
    if (buffer == nullptr) {
        return -1;
    }
    std::memset(buffer.get(), 0, length);
    // The first read already holds everything an empty list has, so no second command is sent.
    if (header.count == 0) {
        std::memcpy(buffer.get(), &header, sizeof header);
    } else {
        status = fw::readSized<FwCmd::kLdGetSscdList>(
            controllerPtr_, reinterpret_cast<_CV_LD_TARGETID_LIST*>(buffer.get()), length, {targetId});
        if (status != 0) {
            return status;
        }
    }
    *list = reinterpret_cast<_CV_LD_TARGETID_LIST*>(buffer.release());
    return 0;
}

int AdapterDataTdx::setSscdTargetIds(_CV_LD_TARGETID_LIST* list) {
    // The list's own size field sets the transfer length below, so the caller's block must really
    // be that long; a size smaller than the fixed record is refused.
    if (list == nullptr || list->size < sizeof *list) {
        return -1;
    }
    return fw::writeSized<FwCmd::kLdSetSscdList>(controllerPtr_, list, list->size, {0xFF});
}
