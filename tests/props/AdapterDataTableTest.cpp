// The adapter data interface table, row by row: each property, information
// and capability operation reads (or writes) the field or bit its row names,
// checked against the simulated controller, which keeps the properties by
// the firmware record's field names.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AdapterDataTdx.h"
#include "CliHarness.h"
#include "PropsFixture.h"
#include "TdxSimAttach.h"

namespace {

// Both function types take the adapter and return the operation's status. The getter hands its
// value out as 32 bits whatever the width of the real output, so 8, 16 and 32 bit operations can
// share one table and one comparison.
typedef std::function<int(AdapterDataTdx&, std::uint32_t*)> Get;
// The argument arrives as 32 bits and is narrowed to the operation's own type by the wrapper that
// set() builds.
typedef std::function<int(AdapterDataTdx&, std::uint32_t)> Set;

// T is deduced from the member pointer in the table row, so a row names only the operation and its
// width follows from the signature. An operation with two outputs does not match this pattern and
// goes to the two-pointer overload below.
template <class T>
Get get(int (AdapterDataTdx::*m)(T*)) {
    // The member pointer is captured by value, because the wrapper lives on in a table long after
    // get() has returned.
    return [m](AdapterDataTdx& a, std::uint32_t* v) {
        // T() gives zero, so an operation that reports success without writing its output hands
        // out 0 instead of an indeterminate value. Rows that expect a nonzero value then fail.
        T x = T();
        // The status is kept apart from the value: the copy into *v happens whatever the status
        // is, so callers check the status before they look at the value.
        const int s = (a.*m)(&x);
        *v = static_cast<std::uint32_t>(x);
        return s;
    };
}

// Operations with a second output: the first one.
template <class T>
Get get(int (AdapterDataTdx::*m)(T*, T*)) {
    // The operation gets two real addresses, but only the first result leaves the wrapper. The
    // second is dropped, so these rows say nothing about it.
    return [m](AdapterDataTdx& a, std::uint32_t* v) {
        T x = T(), second = T();
        const int s = (a.*m)(&x, &second);
        *v = static_cast<std::uint32_t>(x);
        return s;
    };
}

// A setter taking a pointer would also fit the by-value template below with T as the pointer type.
// Partial ordering prefers this one as the more specialized, which matters because a static_cast
// from a 32 bit number to a pointer would not compile.
template <class T>
Set set(int (AdapterDataTdx::*m)(T*)) {
    // The value is narrowed into a local and its address is passed, so the pointer is good only
    // for the duration of the call. A setter that kept the pointer for a later update would read a
    // dead variable.
    return [m](AdapterDataTdx& a, std::uint32_t v) {
        T x = static_cast<T>(v);
        return (a.*m)(&x);
    };
}

// Setters that take their argument by value. The cast keeps the low bits when T is narrower: 0x102
// would reach an 8 bit parameter as 2.
template <class T>
Set set(int (AdapterDataTdx::*m)(T)) {
    return [m](AdapterDataTdx& a, std::uint32_t v) { return (a.*m)(static_cast<T>(v)); };
}

// Where a property row reads or writes: a field of the properties, or a bit
// of their OnOffProperties word.
struct Place {
    // The JSON key under "properties" that holds the value. It points at a string literal of the
    // table and is not owned.
    const char* field;
    int bit;  // -1: the whole field
};
// The -1 is what the tests look at: a place with a negative bit is compared as a whole number, any
// other as a single bit.
Place field(const char* name) { return Place{name, -1}; }
// Bits count from 0 at the least significant end, so bit(13) stands for the mask 1u << 13, which
// is 0x2000 in the OnOffProperties word.
Place bit(int n) { return Place{"OnOffProperties", n}; }

// The name is more than a label for SCOPED_TRACE: the getter test compares it with
// "getclusterState" to pick a different expectation, so renaming that row changes what is checked.
struct GetRow {
    const char* name;
    Get call;
    Place place;
};
// The same shape as GetRow with a setter in it. The place is where the value must turn up in the
// simulator's state once the cached properties have been written.
struct SetRow {
    const char* name;
    Set call;
    Place place;
};
// A capability bit of a word of the controller information; `expected` is
// what the operation reports while the bit is set.
struct InfoRow {
    const char* name;
    Get call;
    // Either a key under "ctrlInfo" or one of the two words, ldOperations and adapterOperations2,
    // that the test sets through an "extra" key instead. A new row with another word is treated as
    // a "ctrlInfo" key.
    const char* word;
    // Used as a shift count on a 32 bit unsigned value, so it has to stay within 0 to 31.
    int bit;
    // Rows that leave out the fifth value get 1. The isSRL03Supported row gives 0, so there the
    // operation has to report 0 even while its bit is set.
    std::uint32_t expected = 1;
};

// The position of a row matters for whole fields, since the value written is 11 plus the index:
// rebuildRate gets 11, seqNum 12, and spinupEnclDelay, at index 52, gets 63. Inserting a row
// shifts the values after it, which is harmless while they fit the narrowest field. An 8 bit field
// allows indexes up to 244. Bit rows ignore the index and use their bit number.
const GetRow kGetRows[] = {
    {"getRebuildRate", get(&AdapterDataTdx::getRebuildRate), field("rebuildRate")},
    {"getseqNum", get(&AdapterDataTdx::getseqNum), field("seqNum")},
    {"getpredFailPollInterval", get(&AdapterDataTdx::getpredFailPollInterval), field("predFailPollInterval")},
    {"getintThrottleCount", get(&AdapterDataTdx::getintThrottleCount), field("intThrottleCount")},
    {"getintThrottleTimeUs", get(&AdapterDataTdx::getintThrottleTimeUs), field("intThrottleTimeUs")},
    {"getpatrolReadRate", get(&AdapterDataTdx::getpatrolReadRate), field("patrolReadRate")},
    {"getbgiRate", get(&AdapterDataTdx::getbgiRate), field("bgiRate")},
    {"getccRate", get(&AdapterDataTdx::getccRate), field("ccRate")},
    {"getreconRate", get(&AdapterDataTdx::getreconRate), field("reconRate")},
    {"getcacheFlushInterval", get(&AdapterDataTdx::getcacheFlushInterval), field("cacheFlushInterval")},
    {"getspinupDriveCount", get(&AdapterDataTdx::getspinupDriveCount), field("spinupDriveCount")},
    {"getspinupDelay", get(&AdapterDataTdx::getspinupDelay), field("spinupDelay")},
    {"getclusterState", get(&AdapterDataTdx::getclusterState), field("clusterEnable")},
    {"getcoercionMode", get(&AdapterDataTdx::getcoercionMode), field("coercionMode")},
    {"getautoRbldState", get(&AdapterDataTdx::getautoRbldState), field("disableAutoRebuild")},
    {"getBatteryWarningState", get(&AdapterDataTdx::getBatteryWarningState), field("disableBatteryWarning")},
    {"getEccBucketSize", get(&AdapterDataTdx::getEccBucketSize), field("eccBucketSize")},
    {"getEccBucketLeakRate", get(&AdapterDataTdx::getEccBucketLeakRate), field("eccBucketLeakRate")},
    {"getAbortCCOnError", get(&AdapterDataTdx::getAbortCCOnError), field("abortCCOnError")},
    {"getautoDetectBackPlaneState", get(&AdapterDataTdx::getautoDetectBackPlaneState),
     field("disableAutoDetectBackplane")},
    {"getCopyBackState", get(&AdapterDataTdx::getCopyBackState), bit(0)},                  // copyBackDisabled
    {"getJBODState", get(&AdapterDataTdx::getJBODState), bit(13)},                         // enableJBOD
    {"getCacheBypassState", get(&AdapterDataTdx::getCacheBypassState), bit(14)},           // disableCacheBypass
    {"getSMARTCopyBackState", get(&AdapterDataTdx::getSMARTCopyBackState), bit(1)},        // SMARTerEnabled
    {"getSSDSMARTCopyBackState", get(&AdapterDataTdx::getSSDSMARTCopyBackState), bit(5)},  // SSDSMARTerEnabled
    {"getEnableSpinDnUnconfState", get(&AdapterDataTdx::getEnableSpinDnUnconfState),
     bit(7)},                                                                             // enableSpinDownUnconfigured
    {"getDisableSpinDnHSState", get(&AdapterDataTdx::getDisableSpinDnHSState), bit(12)},  // disableSpinDownHS
    {"getSpinDownTime", get(&AdapterDataTdx::getSpinDownTime), field("spinDownTime")},
    {"getLoadBalanceState", get(&AdapterDataTdx::getLoadBalanceState), field("loadBalanceMode")},
    {"getUseFDEOnlyEncrypt", get(&AdapterDataTdx::getUseFDEOnlyEncrypt), bit(3)},  // useFdeOnly
    {"getNCQState", get(&AdapterDataTdx::getNCQState), bit(4)},                    // disableNCQ
    {"getMaintPDFailHistState", get(&AdapterDataTdx::getMaintPDFailHistState), field("maintainPdFailHistory")},
    {"getSSDPatrolReadState", get(&AdapterDataTdx::getSSDPatrolReadState), bit(6)},            // SSDPatrolReadEnabled
    {"getAutoEnhancedImportState", get(&AdapterDataTdx::getAutoEnhancedImportState), bit(8)},  // autoEnhancedImport
    {"getPrCorrectUncfgdAreas", get(&AdapterDataTdx::getPrCorrectUncfgdAreas), bit(2)},  // prCorrectUnconfiguredAreas
    {"getRestoreHotSpareOnInsertState", get(&AdapterDataTdx::getRestoreHotSpareOnInsertState),
     field("restoreHotSpareOnInsertion")},
    {"getOnlineCtrlResetState", get(&AdapterDataTdx::getOnlineCtrlResetState), bit(10)},  // disableOnlineCtrlReset
    {"getBootWithPinnedCacheState", get(&AdapterDataTdx::getBootWithPinnedCacheState),
     bit(11)},  // allowBootWithPinnedCache
    {"getExposeEnclDevicesState", get(&AdapterDataTdx::getExposeEnclDevicesState), field("exposeEnclosureDevices")},
    {"getDefaultSnapshotSpace", get(&AdapterDataTdx::getDefaultSnapshotSpace), field("snapVDSpace")},
    {"getDefaultViewSpace", get(&AdapterDataTdx::getDefaultViewSpace), field("viewSpace")},
    {"getAutoSnapshotSpace", get(&AdapterDataTdx::getAutoSnapshotSpace), field("autoSnapVDSpace")},
    {"getPreventPIImport", get(&AdapterDataTdx::getPreventPIImport), bit(17)},  // preventPIImport
    {"getPreventEnablePI", get(&AdapterDataTdx::getPreventEnablePI), bit(16)},  // enablePI
    {"getUseGlobalSparesForEmergency", get(&AdapterDataTdx::getUseGlobalSparesForEmergency),
     bit(18)},  // useGlobalSparesForEmergency
    {"getUseUnconfGoodForEmergency", get(&AdapterDataTdx::getUseUnconfGoodForEmergency),
     bit(19)},  // useUnconfGoodForEmergency
    {"getUseEmergencySparesForSMARTer", get(&AdapterDataTdx::getUseEmergencySparesForSMARTer),
     bit(20)},  // useEmergencySparesforSMARTer
    {"isDiskActivityUsedForLocate", get(&AdapterDataTdx::isDiskActivityUsedForLocate),
     bit(15)},  // useDiskActivityForLocate
    {"getDefaultLDPSPolicy", get(&AdapterDataTdx::getDefaultLDPSPolicy), field("defaultLdPSPolicy")},
    {"getDisableLDPSInterval", get(&AdapterDataTdx::getDisableLDPSInterval), field("disableLdPSInterval")},
    {"getDisableLdPsTime", get(&AdapterDataTdx::getDisableLdPsTime), field("disableLdPSTime")},
    {"getSpinUpEncDrvCnt", get(&AdapterDataTdx::getSpinUpEncDrvCnt), field("spinupEnclDriveCount")},
    {"getSpinUpEncDelay", get(&AdapterDataTdx::getSpinUpEncDelay), field("spinupEnclDelay")},
    {"getForceSGPIO", get(&AdapterDataTdx::getForceSGPIO), bit(21)},  // forceSGPIOForQuadOnly
};
// The setters stand in the same order as the getters above, which makes the two tables easy to
// compare, but each test walks its own table and nothing ties their indexes together. A row fits
// here only if its setter's change reaches the controller through endCtlrPropUpdate(), because the
// test reads the state after that call.
const SetRow kSetRows[] = {
    {"setRebuildRate", set(&AdapterDataTdx::setRebuildRate), field("rebuildRate")},
    {"setseqNum", set(&AdapterDataTdx::setseqNum), field("seqNum")},
    {"setpredFailPollInterval", set(&AdapterDataTdx::setpredFailPollInterval), field("predFailPollInterval")},
    {"setintThrottleCount", set(&AdapterDataTdx::setintThrottleCount), field("intThrottleCount")},
    {"setintThrottleTimeUs", set(&AdapterDataTdx::setintThrottleTimeUs), field("intThrottleTimeUs")},
    {"setpatrolReadRate", set(&AdapterDataTdx::setpatrolReadRate), field("patrolReadRate")},
    {"setbgiRate", set(&AdapterDataTdx::setbgiRate), field("bgiRate")},
    {"setccRate", set(&AdapterDataTdx::setccRate), field("ccRate")},
    {"setreconRate", set(&AdapterDataTdx::setreconRate), field("reconRate")},
    {"setcacheFlushInterval", set(&AdapterDataTdx::setcacheFlushInterval), field("cacheFlushInterval")},
    {"setspinupDriveCount", set(&AdapterDataTdx::setspinupDriveCount), field("spinupDriveCount")},
    {"setspinupDelay", set(&AdapterDataTdx::setspinupDelay), field("spinupDelay")},
    {"setclusterState", set(&AdapterDataTdx::setclusterState), field("clusterEnable")},
    {"setcoercionMode", set(&AdapterDataTdx::setcoercionMode), field("coercionMode")},
    {"setautoRbldState", set(&AdapterDataTdx::setautoRbldState), field("disableAutoRebuild")},
    {"setBatteryWarningState", set(&AdapterDataTdx::setBatteryWarningState), field("disableBatteryWarning")},
    {"setEccBucketSize", set(&AdapterDataTdx::setEccBucketSize), field("eccBucketSize")},
    {"setEccBucketLeakRate", set(&AdapterDataTdx::setEccBucketLeakRate), field("eccBucketLeakRate")},
    {"setAbortCCOnError", set(&AdapterDataTdx::setAbortCCOnError), field("abortCCOnError")},
    {"setautoDetectBackPlaneState", set(&AdapterDataTdx::setautoDetectBackPlaneState),
     field("disableAutoDetectBackplane")},
    {"setCopyBackState", set(&AdapterDataTdx::setCopyBackState), bit(0)},                  // copyBackDisabled
    {"setJBODState", set(&AdapterDataTdx::setJBODState), bit(13)},                         // enableJBOD
    {"setCacheBypassState", set(&AdapterDataTdx::setCacheBypassState), bit(14)},           // disableCacheBypass
    {"setSMARTCopyBackState", set(&AdapterDataTdx::setSMARTCopyBackState), bit(1)},        // SMARTerEnabled
    {"setSSDSMARTCopyBackState", set(&AdapterDataTdx::setSSDSMARTCopyBackState), bit(5)},  // SSDSMARTerEnabled
    {"setEnableSpinDnUnconfState", set(&AdapterDataTdx::setEnableSpinDnUnconfState),
     bit(7)},                                                                             // enableSpinDownUnconfigured
    {"setDisableSpinDnHSState", set(&AdapterDataTdx::setDisableSpinDnHSState), bit(12)},  // disableSpinDownHS
    {"setSpinDownTime", set(&AdapterDataTdx::setSpinDownTime), field("spinDownTime")},
    {"setLoadBalanceState", set(&AdapterDataTdx::setLoadBalanceState), field("loadBalanceMode")},
    {"setUseFDEOnlyEncrypt", set(&AdapterDataTdx::setUseFDEOnlyEncrypt), bit(3)},  // useFdeOnly
    {"setNCQState", set(&AdapterDataTdx::setNCQState), bit(4)},                    // disableNCQ
    {"setMaintPDFailHistState", set(&AdapterDataTdx::setMaintPDFailHistState), field("maintainPdFailHistory")},
    {"setSSDPatrolReadState", set(&AdapterDataTdx::setSSDPatrolReadState), bit(6)},            // SSDPatrolReadEnabled
    {"setAutoEnhancedImportState", set(&AdapterDataTdx::setAutoEnhancedImportState), bit(8)},  // autoEnhancedImport
    {"setPrCorrectUncfgdAreas", set(&AdapterDataTdx::setPrCorrectUncfgdAreas), bit(2)},  // prCorrectUnconfiguredAreas
    {"setRestoreHotSpareOnInsertState", set(&AdapterDataTdx::setRestoreHotSpareOnInsertState),
     field("restoreHotSpareOnInsertion")},
    {"setOnlineCtrlResetState", set(&AdapterDataTdx::setOnlineCtrlResetState), bit(10)},  // disableOnlineCtrlReset
    {"setBootWithPinnedCacheState", set(&AdapterDataTdx::setBootWithPinnedCacheState),
     bit(11)},  // allowBootWithPinnedCache
    {"setExposeEnclDevicesState", set(&AdapterDataTdx::setExposeEnclDevicesState), field("exposeEnclosureDevices")},
    {"setDefaultSnapshotSpace", set(&AdapterDataTdx::setDefaultSnapshotSpace), field("snapVDSpace")},
    {"setDefaultViewSpace", set(&AdapterDataTdx::setDefaultViewSpace), field("viewSpace")},
    {"setAutoSnapshotSpace", set(&AdapterDataTdx::setAutoSnapshotSpace), field("autoSnapVDSpace")},
    {"setPreventPIImport", set(&AdapterDataTdx::setPreventPIImport), bit(17)},  // preventPIImport
    {"setPreventEnablePI", set(&AdapterDataTdx::setPreventEnablePI), bit(16)},  // enablePI
    {"setUseGlobalSparesForEmergency", set(&AdapterDataTdx::setUseGlobalSparesForEmergency),
     bit(18)},  // useGlobalSparesForEmergency
    {"setUseUnconfGoodForEmergency", set(&AdapterDataTdx::setUseUnconfGoodForEmergency),
     bit(19)},  // useUnconfGoodForEmergency
    {"setUseEmergencySparesForSMARTer", set(&AdapterDataTdx::setUseEmergencySparesForSMARTer),
     bit(20)},  // useEmergencySparesforSMARTer
    {"setUseDiskActivityForLocate", set(&AdapterDataTdx::setUseDiskActivityForLocate),
     bit(15)},  // useDiskActivityForLocate
    {"setDefaultLDPSPolicy", set(&AdapterDataTdx::setDefaultLDPSPolicy), field("defaultLdPSPolicy")},
    {"setDisableLDPSInterval", set(&AdapterDataTdx::setDisableLDPSInterval), field("disableLdPSInterval")},
    {"setDisableLdPsTime", set(&AdapterDataTdx::setDisableLdPsTime), field("disableLdPSTime")},
    {"setSpinUpEncDrvCnt", set(&AdapterDataTdx::setSpinUpEncDrvCnt), field("spinupEnclDriveCount")},
    {"setSpinUpEncDelay", set(&AdapterDataTdx::setSpinUpEncDelay), field("spinupEnclDelay")},
    {"setForceSGPIO", set(&AdapterDataTdx::setForceSGPIO), bit(21)},  // forceSGPIOForQuadOnly
};
// Two rows may name the same bit: isSnapshotSupported and getSnapshotState both read bit 30 of
// adapterOperations. Position has no meaning in this table, since each value comes from the row's
// bit alone.
const InfoRow kInfoRows[] = {
    {"getRevertibleHotSparesState", get(&AdapterDataTdx::getRevertibleHotSparesState), "adapterOperations",
     10},                                                                              // revertibleHotSpares
    {"isGen2Card", get(&AdapterDataTdx::isGen2Card), "adapterOperations", 27},         // supportConfigPageModel
    {"isSRL03Supported", get(&AdapterDataTdx::isSRL03Supported), "raidLevels", 8, 0},  // read, then cleared  // SRL_03
    {"isDskCachePlChnglb", get(&AdapterDataTdx::isDskCachePlChnglb), "ldOperations", 4},  // diskCachePolicy
    {"moreThan8Phys", get(&AdapterDataTdx::moreThan8Phys), "adapterOperations", 18},      // supportMoreThan8Phys
    {"doesFWSupportAllowedOpValdation", get(&AdapterDataTdx::doesFWSupportAllowedOpValdation), "adapterOperations",
     22},                                                                        // supportAllowedOps
    {"isAlarmPresent", get(&AdapterDataTdx::isAlarmPresent), "hwPresent", 1},    // alarm
    {"isMemoryPresent", get(&AdapterDataTdx::isMemoryPresent), "hwPresent", 4},  // memory
    {"isNewFrnCfgAPISupported", get(&AdapterDataTdx::isNewFrnCfgAPISupported), "adapterOperations",
     20},  // supportEnhForeignImport
    {"isEnclEnumSupported", get(&AdapterDataTdx::isEnclEnumSupported), "adapterOperations",
     21},  // supportEnclEnumeration
    {"isEnclPartnerDevIdSupported", get(&AdapterDataTdx::isEnclPartnerDevIdSupported), "adapterOperations",
     24},                                                                                     // supportMultipath
    {"isSecurityEnabled", get(&AdapterDataTdx::isSecurityEnabled), "adapterOperations", 26},  // supportSecurity
    {"isOCEwithNoDriveAdditionSupported", get(&AdapterDataTdx::isOCEwithNoDriveAdditionSupported), "adapterOperations",
     28},  // supportOCEwithNoDriveAddition
    {"isPowerStateSupported", get(&AdapterDataTdx::isPowerStateSupported), "pdOperations", 8},    // supportPowerState
    {"isSpinUprequiredForCfg", get(&AdapterDataTdx::isSpinUprequiredForCfg), "pdOperations", 9},  // setPowerStateForCfg
    {"isBBMSupported", get(&AdapterDataTdx::isBBMSupported), "ldOperations", 9},                  // ldbbm
    {"isSnapshotSupported", get(&AdapterDataTdx::isSnapshotSupported), "adapterOperations", 30},  // supportSnapshot
    {"getSnapshotState", get(&AdapterDataTdx::getSnapshotState), "adapterOperations", 30},        // supportSnapshot
    {"isEKMSupported", get(&AdapterDataTdx::isEKMSupported), "adapterOperations", 29},            // supportEKM
    {"isPISupported", get(&AdapterDataTdx::isPISupported), "adapterOperations2", 0},              // supportPIcontroller
    {"isBreakMirrorSupported", get(&AdapterDataTdx::isBreakMirrorSupported), "ldOperations", 14},  // supportBreakMirror
    {"isPDTempSupported", get(&AdapterDataTdx::isPDTempSupported), "pdOperations", 11},            // supportTemperature
    {"getSupportPSMaxWithCache", get(&AdapterDataTdx::getSupportPSMaxWithCache), "ldOperations",
     13},                                                                                  // supportPSMaxWithCache
    {"isPsSupportedOnVDs", get(&AdapterDataTdx::isPsSupportedOnVDs), "ldOperations", 12},  // supportPowerSavings
    {"istempSensorCtrlSpt", get(&AdapterDataTdx::istempSensorCtrlSpt), "hwPresent", 11},   // tempSensorCtrl
    {"istempSensorRocSpt", get(&AdapterDataTdx::istempSensorRocSpt), "hwPresent", 10},     // tempSensorROC
    {"isBlockSSDWriteCacheChange", get(&AdapterDataTdx::isBlockSSDWriteCacheChange), "adapterOperations2",
     6},  // blockSSDWriteCacheChange
    {"isSupportEmergencySpares", get(&AdapterDataTdx::isSupportEmergencySpares), "adapterOperations2",
     8},  // supportEmergencySpares
    {"isSupportEmulatedDrives", get(&AdapterDataTdx::isSupportEmulatedDrives), "adapterOperations2",
     17},  // supportEmulatedDrives
    {"isSSCWriteBackEnabled", get(&AdapterDataTdx::isSSCWriteBackEnabled), "ldOperations", 15},  // supportSSCWriteBack
    {"isSSCSupportRaid5", get(&AdapterDataTdx::isSSCSupportRaid5), "raidLevels", 14},            // SSCraidLevel_5
    {"isSSCSupportRaid1E", get(&AdapterDataTdx::isSSCSupportRaid1E), "raidLevels", 15},          // SSCraidLevel_1E
    {"isManualSSCAssociation", get(&AdapterDataTdx::isManualSSCAssociation), "ldOperations",
     16},  // supportSSCAssociation
};

// One controller of the simulator, its state written anew for each probe;
// every probe reads through a new adapter data object (nothing cached).
class Probe {
public:
    // The state is written before the attach, so the simulator starts from this one controller.
    // The adapter stays empty here: state() has to be called before adapter() can be dereferenced.
    Probe() {
        run_.writeState(propstest::capableController());
        sim_.reset(new TdxSimAttach(run_));
    }
    // Replaces the whole simulator state, not just the given keys, so nothing from an earlier row
    // remains to satisfy a later one. The attachment itself is kept across calls, and only the
    // adapter object is rebuilt.
    void state(const nlohmann::json& controller) {
        nlohmann::json c = controller;
        // Set on a copy and after the caller's keys, so the controller has library id 0 whatever
        // the caller passed, in line with the controller(0) lookup below.
        c["libId"] = 0;
        // The inner braces around c make an array of one controller, which properties() relies on
        // when it indexes controllers[0].
        run_.writeState(nlohmann::json{{"controllers", {c}}});
        // A fresh object has not read any block yet, so the next operation has to fetch from the
        // state just written. Keeping the old adapter would let its cached properties answer for
        // the new row.
        adapter_.reset(new AdapterDataTdx(sim_->controller(0), nullptr));
    }
    // The reference is good until the next state() call, which destroys the object behind it. The
    // tests therefore ask for the adapter again at each use.
    AdapterDataTdx& adapter() { return *adapter_; }
    // Reads the simulator's state, not the adapter's cache, so a setter shows here only after its
    // change has been written to the controller.
    nlohmann::json properties() const { return run_.state()["controllers"][0]["properties"]; }

private:
    // Members are destroyed in reverse order: the adapter first, then the attachment it talks
    // through, then the run that holds the state. Reordering the declarations would pull the
    // attachment or the state away from under an object still using it.
    clitest::CliRun run_;
    std::unique_ptr<TdxSimAttach> sim_;
    std::unique_ptr<AdapterDataTdx> adapter_;
};

// A value for each field that no other field of the table holds.
std::uint32_t valueFor(std::size_t index) { return 11 + static_cast<std::uint32_t>(index); }

}  // namespace

// Field rows write one distinctive number and expect it back, so a getter reading a neighbouring
// field fails. Bit rows are probed twice, with the bit alone and with its complement, because a
// single probe could not tell a masked bit from a test of the word for nonzero.
TEST(AdapterDataTable, PropertyGettersReadTheirFieldOrBit) {
    Probe probe;
    for (std::size_t i = 0; i < sizeof kGetRows / sizeof kGetRows[0]; ++i) {
        const GetRow& r = kGetRows[i];
        SCOPED_TRACE(r.name);
        const bool isBit = r.place.bit >= 0;
        // For example getJBODState, bit 13, gets 0x2000, and getreconRate, at index 8, gets 19.
        const std::uint32_t value = isBit ? (1u << r.place.bit) : valueFor(i);
        // getclusterState reports a yes or no: its field is set to 23 (index 12) and the getter
        // has to return 1. The other whole fields come back unchanged.
        const std::uint32_t expected = isBit ? 1 : (std::string(r.name) == "getclusterState" ? 1 : value);
        probe.state({{"properties", {{r.place.field, value}}}});
        std::uint32_t out = 0xEEEE;
        ASSERT_EQ(r.call(probe.adapter(), &out), 0);
        EXPECT_EQ(out, expected);
        // For bit 13 the second word is 0xFFFFDFFF. A getter that looked at any other bit would
        // report 1 here.
        if (isBit) {
            // Every other bit set: the row's bit alone decides.
            probe.state({{"properties", {{r.place.field, ~value}}}});
            ASSERT_EQ(r.call(probe.adapter(), &out), 0);
            EXPECT_EQ(out, 0u);
        }
    }
}

// Each row goes the full way: set in the adapter's cached properties, flush with
// endCtlrPropUpdate(), then read the simulator's state. Checking the state instead of calling the
// getter keeps a setter and a getter that agree on the same wrong place from passing together.
TEST(AdapterDataTable, PropertySettersWriteTheirFieldOrBitOnce) {
    Probe probe;
    for (std::size_t i = 0; i < sizeof kSetRows / sizeof kSetRows[0]; ++i) {
        const SetRow& r = kSetRows[i];
        SCOPED_TRACE(r.name);
        const bool isBit = r.place.bit >= 0;
        // A bit takes bit 0 of the argument and leaves the others alone.
        for (std::uint32_t start : {0u, 0xFFFFFFFFu}) {
            // Whole fields run once, from 0. The second start value exists for bit rows, where it
            // shows that the bit can be cleared and that its 31 neighbours survive.
            if (!isBit && start != 0) continue;
            probe.state({{"properties", {{r.place.field, isBit ? start : 0u}}}});
            // Both arguments have bit 1 set on purpose. With 3 the low bit is 1 and the property
            // bit must go on; with 2 the low bit is 0 and it must go off. A setter that tested the
            // argument for nonzero, or shifted it in unmasked, would fail one of the two.
            const std::uint32_t argument = isBit ? (start == 0 ? 3u : 2u) : valueFor(i);
            ASSERT_EQ(r.call(probe.adapter(), argument), 0);
            // The setter alone does not have to reach the controller. This call sends the cached
            // properties, so it has to come before the state is read back.
            ASSERT_EQ(probe.adapter().endCtlrPropUpdate(), 0);
            // Each bit round flips exactly one bit. For bit 4 a start of 0 becomes 0x10, and a
            // start of 0xFFFFFFFF becomes 0xFFFFFFEF. A whole field has to hold the argument
            // itself; clusterEnable keeps 23 here although its getter would report 1.
            std::uint32_t expected = isBit ? (start ^ (1u << r.place.bit)) : argument;
            // The controller keeps its own count of the writes in seqNum.
            if (std::string(r.place.field) == "seqNum") expected = 1;
            // For setseqNum the argument was 12 and the field started at 0, yet 1 is expected: one
            // write, counted from zero. A second write for the same change would show as 2.
            EXPECT_EQ(probe.properties()[r.place.field].get<std::uint32_t>(), expected);
        }
    }
    // The load-balance mode takes the argument's low byte.
    probe.state(nlohmann::json::object());
    // 0x102 is 258, chosen because its low byte, 2, differs from the whole value and from the byte
    // above it. The table's own value for this row fits one byte and could not show the narrowing.
    U32 mode = 0x102;
    ASSERT_EQ(probe.adapter().setLoadBalanceState(&mode), 0);
    ASSERT_EQ(probe.adapter().endCtlrPropUpdate(), 0);
    EXPECT_EQ(probe.properties()["loadBalanceMode"], 2);
}

// Capability bits of the controller information: set alone, the bit is
// reported; the words the controller information takes whole from the
// state are also checked with every other bit set.
TEST(AdapterDataTable, InformationOperationsReadTheirBit) {
    Probe probe;
    for (const InfoRow& r : kInfoRows) {
        SCOPED_TRACE(r.name);
        const std::string word = r.word;
        // Bit 10 of adapterOperations, for instance, is written as 0x400.
        const std::uint32_t value = 1u << r.bit;
        // False for the two words that the state can only add bits to through an "extra" key.
        // Their rows are checked with the bit set and skip the complement round, since the rest of
        // the word is not under the test's control.
        const bool whole = word != "ldOperations" && word != "adapterOperations2";
        // Builds the controller object for one row. It captures word and whole by reference, which
        // is fine because it is used only within this round of the loop.
        const auto stateWith = [&](std::uint32_t v) {
            if (!whole)
                return nlohmann::json{{word == "ldOperations" ? "extraLdOperations" : "extraAdapterOperations2", v}};
            return nlohmann::json{{"ctrlInfo", {{word, v}}}};
        };
        probe.state(stateWith(value));
        std::uint32_t out = 0xEEEE;
        ASSERT_EQ(r.call(probe.adapter(), &out), 0);
        // Compared with the row's own expectation and not a fixed 1, because of the SRL_03 row
        // that reports 0.
        EXPECT_EQ(out, r.expected);
        if (whole) {
            // The complement sets the other 31 bits. For isAlarmPresent, bit 1, the word becomes
            // 0xFFFFFFFD and the answer has to drop to 0.
            probe.state(stateWith(~value));
            ASSERT_EQ(r.call(probe.adapter(), &out), 0);
            EXPECT_EQ(out, 0u);
        }
    }
}

// Rows that hand out a value of the controller information, the
// manufacturing defaults or the BIOS data.
TEST(AdapterDataTable, ValueRowsOfTheOtherBlocks) {
    // The expected column shows how each operation treats its field. Some pass the number through:
    // isPowerSavingsSupported returns 0x41 as it stands, despite its name. isTreatR1EAsR10 reduces
    // 7 to 1. The two BIOS flags are inverted: doNotExpose 0 is reported as 1, and continueOnError
    // 1 as 0. The last of these reads "stop on error" from a field that says "continue".
    const struct {
        const char* name;
        Get call;
        // The controller object for Probe::state(), holding just the block the operation reads
        // from: ctrlInfo, mfcDefaults or bios.
        nlohmann::json state;
        std::uint32_t expected;
    } rows[] = {
        {"getMaxAllowedVd", get(&AdapterDataTdx::getMaxAllowedVd), {{"ctrlInfo", {{"maxLDs", 48}}}}, 48},
        {"getMinStrpSz", get(&AdapterDataTdx::getMinStrpSz), {{"ctrlInfo", {{"stripeSizeOptionsMin", 3}}}}, 3},
        {"getMaxStrpSz", get(&AdapterDataTdx::getMaxStrpSz), {{"ctrlInfo", {{"stripeSizeOptionsMax", 9}}}}, 9},
        {"getDefaultStrpSz", get(&AdapterDataTdx::getDefaultStrpSz), {{"mfcDefaults", {{"stripeSize", 5}}}}, 5},
        {"getDiskCertificationPolicy",
         get(&AdapterDataTdx::getDiskCertificationPolicy),
         {{"mfcDefaults", {{"allowUnCertifiedHDDs", 2}}}},
         2},
        {"isPowerSavingsSupported",
         get(&AdapterDataTdx::isPowerSavingsSupported),
         {{"mfcDefaults", {{"disablePowerSavings", 0x41}}}},
         0x41},
        {"isTreatR1EAsR10", get(&AdapterDataTdx::isTreatR1EAsR10), {{"mfcDefaults", {{"treatR1EAsR10", 7}}}}, 1},
        {"isTreatR1EAsR10 clear", get(&AdapterDataTdx::isTreatR1EAsR10), {{"mfcDefaults", {{"treatR1EAsR10", 0}}}}, 0},
        {"getbiosStatus exposed", get(&AdapterDataTdx::getbiosStatus), {{"bios", {{"doNotExpose", 0}}}}, 1},
        {"getbiosStatus hidden", get(&AdapterDataTdx::getbiosStatus), {{"bios", {{"doNotExpose", 1}}}}, 0},
        {"getbiosSOEStatus stop", get(&AdapterDataTdx::getbiosSOEStatus), {{"bios", {{"continueOnError", 0}}}}, 1},
        {"getbiosSOEStatus go on", get(&AdapterDataTdx::getbiosSOEStatus), {{"bios", {{"continueOnError", 1}}}}, 0},
        {"getbiosEKMStatus", get(&AdapterDataTdx::getbiosEKMStatus), {{"bios", {{"EKMStatus", 3}}}}, 3},
    };
    Probe probe;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from a state of its own, so the paired rows, such as "exposed" and
        // "hidden", do not see each other's value through a cache.
        probe.state(r.state);
        std::uint32_t out = 0xEEEE;
        ASSERT_EQ(r.call(probe.adapter(), &out), 0);
        EXPECT_EQ(out, r.expected);
    }
}
