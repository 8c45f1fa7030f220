/*
 * Gets or sets one controller property per call, mostly driven by tables. process() gathers the
 * adapter, the item, the value and the controller information in a Call, refuses items whose
 * feature the controller lacks, and hands over to getProperty() or setProperty(). Each looks the
 * item up in its tables, whose rows name the accessor and the way to print, and uses a switch for
 * items that need more steps. A set runs between beginCtlrPropUpdate() and endCtlrPropUpdate(),
 * and its success line is printed after the latter succeeds.
 */
#include "AdpPropertyCp.h"

#include <cstring>

#include "Adapter.h"
#include "AdpPropertyItems.h"
#include "AdpPropertyPo.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "RaidManager.h"
#include "TokenIds.h"
#include "VdDescriptionTdx.h"
#include "VirtualDisk.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_LD_PROGRESS.h"
#include "_CV_MFC_DEFAULTS.h"

// Not used by name below; it is here for what its construction does, so it must not be dropped as
// unused.
static CpRegistration<AdpPropertyCp> gAdpPropertyCpReg;

namespace {

using AdpPropertyItems::kItemAlarm;
using AdpPropertyItems::kItemAutoImport;
using AdpPropertyItems::kItemNcq;
typedef AdpPropertyCp::Call Call;

// The bit number must be below 32, since a larger shift of a 32-bit word is undefined. With 0x40,
// bit 6 gives true and bit 5 false.
bool bitOf(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

// Two pairs of texts, differing in "Enabled" against "Enable". In each pair the second function is
// for properties whose value means off: a value of 1 for TOKEN_DISABLEOCR reads "Disabled".
const char* enabledText(std::uint32_t on) { return on != 0 ? "Enabled" : "Disabled"; }
const char* disabledText(std::uint32_t off) { return off != 0 ? "Disabled" : "Enabled"; }
const char* enableText(std::uint32_t on) { return on != 0 ? "Enable" : "Disable"; }
const char* disableText(std::uint32_t off) { return off != 0 ? "Disable" : "Enable"; }

// A getter of the adapter whatever its output width, as a 32-bit value.
typedef int (*Reader)(Adapter*, std::uint32_t*);
// The getter is a template argument, so each use becomes a plain function that fits the Reader
// type and can stand in a table. T must match the getter's own output type, or the row does not
// compile. The caller's value is written on success only.
template <class T, int (Adapter::*Get)(T*)>
int readAs(Adapter* adapter, std::uint32_t* value) {
    T out = 0;
    int status = (adapter->*Get)(&out);
    if (status == 0) {
        *value = static_cast<std::uint32_t>(out);
    }
    return status;
}

// A setter of the adapter, by pointer or by value, given the value in the
// width it takes.
typedef int (*Writer)(Adapter*, std::uint32_t);
// For setters that take a pointer. They get the address of a local copy, so whatever a setter
// might write back is dropped. The cast keeps the low bits that fit in T.
template <class T, int (Adapter::*Set)(T*)>
int writeThrough(Adapter* adapter, std::uint32_t value) {
    T in = static_cast<T>(value);
    return (adapter->*Set)(&in);
}
// For setters that take the value itself. Which of the two wrappers a row uses follows from the
// setter's signature; the wrong one does not compile.
template <class T, int (Adapter::*Set)(T)>
int writeValue(Adapter* adapter, std::uint32_t value) {
    return (adapter->*Set)(static_cast<T>(value));
}

// How a get line shows the value.
enum class Shown { kNumber, kEnabled, kDisabled, kCoercion, kBackplane, kAlarm, kLoadBalance, kNcq };

// Gives the text for a value. kNumber yields an empty text because printRow() prints numbers
// itself and does not come here for them.
const char* shownText(Shown shown, std::uint32_t value) {
    switch (shown) {
        case Shown::kEnabled:
            return enabledText(value);
        case Shown::kDisabled:
        case Shown::kNcq:
            return disabledText(value);
        case Shown::kCoercion:
            // Code 2 is the 1GB step and 0 is off; any other code, 1 included, reads "128MB".
            return value == 0 ? "Disabled" : value == 2 ? "1GB" : "128MB";
        case Shown::kBackplane: {
            static const char* const kNames[] = {"None", "SGPIO", "i2c SEP", "SGPIO/i2c SEP"};
            // The bound keeps a code above 3 from reading past the table.
            return value < 4 ? kNames[value] : "Unknown";
        }
        case Shown::kAlarm:
            return value == 0 ? "Disabled" : value == 1 ? "Enabled" : value == 3 ? "Missing" : "Unknown";
        case Shown::kLoadBalance:
            return value != 0 ? "Disabled" : "Auto";
        case Shown::kNumber:
            break;
    }
    return "";
}

// The get rows that read one value and print one line with the adapter and
// the value (or its text).
struct GetRow {
    // The item token that findItem() looks for.
    unsigned short item;
    Reader read;
    // Takes two arguments, the display id and then the value or its text.
    unsigned message;
    // Decides whether the second argument is an int or a text, so it must agree with what the
    // message expects.
    Shown shown;
};
// An item found here is done with one read and one line, and does not reach the other table or the
// switch in getProperty(). A property with a plain getter needs just a new row. One that depends
// on a support query belongs in the power-state rows or in the switch.
const GetRow kGetRows[] = {
    {TOKEN_CACHEFLUSHINTERVAL, &readAs<U8, &Adapter::getcacheFlushInterval>, 0x31c01, Shown::kNumber},
    {TOKEN_PREDFAILPOLLINTERVAL, &readAs<U16, &Adapter::getpredFailPollInterval>, 0x31c02, Shown::kNumber},
    {TOKEN_REBUILDRATE, &readAs<U8, &Adapter::getRebuildRate>, 0x31c03, Shown::kNumber},
    {TOKEN_PATROLREADRATE, &readAs<U8, &Adapter::getpatrolReadRate>, 0x31c04, Shown::kNumber},
    {TOKEN_BGIRATE, &readAs<U8, &Adapter::getbgiRate>, 0x31c05, Shown::kNumber},
    {TOKEN_CCRATE, &readAs<U8, &Adapter::getccRate>, 0x31c06, Shown::kNumber},
    {TOKEN_RECONRATE, &readAs<U8, &Adapter::getreconRate>, 0x31c07, Shown::kNumber},
    {TOKEN_SPINUPDRIVECOUNT, &readAs<U8, &Adapter::getspinupDriveCount>, 0x31c08, Shown::kNumber},
    {TOKEN_SPINUPDELAY, &readAs<U8, &Adapter::getspinupDelay>, 0x31c09, Shown::kNumber},
    {TOKEN_COERCIONMODE, &readAs<U8, &Adapter::getcoercionMode>, 0x31c0a, Shown::kCoercion},
    {TOKEN_CLUSTERENABLE, &readAs<U8, &Adapter::getclusterState>, 0x31c0b, Shown::kEnabled},
    {TOKEN_BATWARNDSBL, &readAs<U8, &Adapter::getBatteryWarningState>, 0x31c0c, Shown::kDisabled},
    {kItemAlarm, &readAs<U8, &Adapter::getalarmState>, 0x31c0d, Shown::kAlarm},
    {TOKEN_ECCBUCKETSIZE, &readAs<U8, &Adapter::getEccBucketSize>, 0x31c0e, Shown::kNumber},
    {TOKEN_ECCBUCKETLEAKRATE, &readAs<U16, &Adapter::getEccBucketLeakRate>, 0x31c0f, Shown::kNumber},
    {TOKEN_ECCBUCKETCOUNT, &readAs<U16, &Adapter::getEccBucketCount>, 0x31c10, Shown::kNumber},
    {TOKEN_ABORTCCONERROR, &readAs<U8, &Adapter::getAbortCCOnError>, 0x31c14, Shown::kNumber},
    {TOKEN_COPYBACKDSBL, &readAs<U32, &Adapter::getCopyBackState>, 0x36054, Shown::kDisabled},
    {TOKEN_ENABLEJBOD, &readAs<U32, &Adapter::getJBODState>, 0x36088, Shown::kEnabled},
    {TOKEN_AUTODETECTBACKPLANEDSBL, &readAs<U8, &Adapter::getautoDetectBackPlaneState>, 0x31c15, Shown::kBackplane},
    {TOKEN_SMARTCPYBKENBL, &readAs<U32, &Adapter::getSMARTCopyBackState>, 0x36058, Shown::kEnabled},
    {TOKEN_SSDSMARTCPYBKENBL, &readAs<U32, &Adapter::getSSDSMARTCopyBackState>, 0x36114, Shown::kEnabled},
    {TOKEN_LOADBALANCEMODE, &readAs<U32, &Adapter::getLoadBalanceState>, 0x36059, Shown::kLoadBalance},
    {TOKEN_USEFDEONLYENCRYPT, &readAs<U32, &Adapter::getUseFDEOnlyEncrypt>, 0x36066, Shown::kEnabled},
    {TOKEN_PRCORRECTUNCFGDAREAS, &readAs<U32, &Adapter::getPrCorrectUncfgdAreas>, 0x36085, Shown::kEnabled},
    {kItemNcq, &readAs<U32, &Adapter::getNCQState>, 0x36201, Shown::kNcq},
    {TOKEN_MAINTAINPDFAILHISTORYENBL, &readAs<U8, &Adapter::getMaintPDFailHistState>, 0x36119, Shown::kEnabled},
    {TOKEN_EXPOSEENCLDEVICESENBL, &readAs<U8, &Adapter::getExposeEnclDevicesState>, 0x3611b, Shown::kEnabled},
    {TOKEN_SUPPORTSSDPATROLREAD, &readAs<U8, &Adapter::getSSDPatrolReadState>, 0x36080, Shown::kEnabled},
    {kItemAutoImport, &readAs<U32, &Adapter::getAutoEnhancedImportState>, 0x36083, Shown::kEnabled},
    {TOKEN_RSTRHOTSPAREONINSERT, &readAs<U8, &Adapter::getRestoreHotSpareOnInsertState>, 0x31c16, Shown::kEnabled},
    {TOKEN_DISABLEOCR, &readAs<U8, &Adapter::getOnlineCtrlResetState>, 0x31c17, Shown::kDisabled},
    {TOKEN_BOOTWITHPINNEDCACHE, &readAs<U8, &Adapter::getBootWithPinnedCacheState>, 0x31c18, Shown::kEnabled},
    {TOKEN_DEFAULTSNAPSHOTSPACE, &readAs<U8, &Adapter::getDefaultSnapshotSpace>, 0x36502, Shown::kNumber},
    {TOKEN_DEFAULTVIEWSPACE, &readAs<U8, &Adapter::getDefaultViewSpace>, 0x36503, Shown::kNumber},
    {TOKEN_AUTOSNAPSHOTSPACE, &readAs<U8, &Adapter::getAutoSnapshotSpace>, 0x36504, Shown::kNumber},
    {TOKEN_USEDISKACTIVITYFORLOCATE, &readAs<U8, &Adapter::isDiskActivityUsedForLocate>, 0x37205, Shown::kEnabled},
    {TOKEN_DISABLELDPSINTERVAL, &readAs<U8, &Adapter::getDisableLDPSInterval>, 0x36506, Shown::kNumber},
    {TOKEN_SPINUPENCDRVCNT, &readAs<U8, &Adapter::getSpinUpEncDrvCnt>, 0x36508, Shown::kNumber},
    {TOKEN_SPINUPENCDELAY, &readAs<U8, &Adapter::getSpinUpEncDelay>, 0x36509, Shown::kNumber},
    {TOKEN_PREVENTPIIMPORT, &readAs<U8, &Adapter::getPreventPIImport>, 0x31f10, Shown::kEnabled},
    {TOKEN_FORCESGPIO, &readAs<U8, &Adapter::getForceSGPIO>, 0x37216, Shown::kEnabled},
};

// The drive power-state rows: asked only when the controller supports
// drive power states.
struct PowerStateRow {
    // The same fields as in GetRow. The separate type and table are what make getProperty() ask
    // for power-state support before the read.
    unsigned short item;
    Reader read;
    unsigned message;
    Shown shown;
};
const PowerStateRow kPowerStateRows[] = {
    {TOKEN_ENBLSPINDOWNUNCONFIGDRVS, &readAs<U32, &Adapter::getEnableSpinDnUnconfState>, 0x36068, Shown::kEnabled},
    {TOKEN_DSBLSPINDOWNHSP, &readAs<U32, &Adapter::getDisableSpinDnHSState>, 0x36086, Shown::kDisabled},
    {TOKEN_SPINDOWNTIME, &readAs<U16, &Adapter::getSpinDownTime>, 0x36087, Shown::kNumber},
};

// Works for any row type with an item field; the array reference supplies the length. The first
// match wins, so a second row for the same item would have no effect. A null result sends the
// caller on to its next table or its switch.
template <class Row, std::size_t N>
const Row* findItem(const Row (&rows)[N], unsigned short item) {
    for (const Row& row : rows) {
        if (row.item == item) {
            return &row;
        }
    }
    return nullptr;
}

int printRow(const Call& call, unsigned message, Shown shown, std::uint32_t value) {
    if (shown == Shown::kNumber) {
        // The rows shown as numbers read 8 or 16 bits, so the value fits an int.
        PRINT_MESSAGE(message, call.displayId, static_cast<int>(value));
    } else {
        PRINT_MESSAGE(message, call.displayId, shownText(shown, value));
    }
    return 0;
}

// The default power-saving policy by its code, as the logical drives'
// pages show it, but for the controller's own choice, which this page
// writes in its own words; a code past the record's byte is none.
const char* policyText(std::uint32_t policy, bool maxWithCache) {
    if (policy == 0) return "Controller defined";
    // Tested before the cast, which would otherwise cut the code to its low byte and name a wrong
    // policy: 0x106 would become 6.
    if (policy > 0xFF) return "";
    return VdDescriptionTdx::powerPolicyText(static_cast<std::uint8_t>(policy), maxWithCache);
}

// Prints the refusal itself, so callers just return when the answer is false.
bool supportsPerfTuning(const Call& call) {
    if (bitOf(call.info->adapterOperations2, _CV_CTRL_INFO::supportPerfTuning)) {
        return true;
    }
    PRINT_MESSAGE(0x1, "Fw Not Support Perf Tuning\n");
    return false;
}

// The performance-tuner rows' second byte counts in units of 25 ms of drive
// latency for OEM 2, else in units of 10 ordered I/Os.
constexpr int kLatencyOem = 2;
// A set divides by the unit and a get multiplies by it. A byte of 4 stands for 100 ms or for 40
// ordered I/Os, and an input of 110 ms is sent as 4, because the division drops the rest.
constexpr unsigned kLatencyUnitMs = 25;
constexpr unsigned kOrderedIoUnit = 10;

// Serves three items. TOKEN_ENABLEESMARTER shows its own setting; the other two both show one
// combined line, made from the global spare and the unconfigured drive settings. The incoming
// status is returned untouched when the adapter does not support emergency spares.
int getEmergencySpares(const Call& call, int status) {
    bool supported = false;
    // A query that fails is treated like the answer "not supported": nothing is printed.
    if (call.adapter->isSupportEmergencySpares(&supported) != 0 || !supported) {
        return status;
    }
    U8 global = 0;
    U8 unconfigured = 0;
    if (call.item == TOKEN_ENABLEESMARTER) {
        U8 smarter = 0;
        status = call.adapter->getUseEmergencySparesForSMARTer(&smarter);
        if (status == 0) {
            PRINT_MESSAGE(0x1, vxFormat("%s %s", "Emergency Spare For SMARTer:", enabledText(smarter)).c_str());
            PRINT_MESSAGE(0x2);
        }
        return status;
    }
    // The combined line needs both settings, so the second is read only after the first succeeded,
    // and a failure of either prints no line.
    status = call.adapter->getUseGlobalSparesForEmergency(&global);
    if (status == 0) {
        status = call.adapter->getUseUnconfGoodForEmergency(&unconfigured);
    }
    if (status == 0) {
        // Both set names both sources, one set names that one, and neither gives "None". For
        // example, global 1 with unconfigured 0 prints "Emergency Spare : Global HotSpare".
        const char* text = global != 0 && unconfigured != 0 ? "Emergency Spare : Unconfigured Good & Global HotSpare"
                           : global != 0                    ? "Emergency Spare : Global HotSpare"
                           : unconfigured != 0              ? "Emergency Spare : Unconfigured Good"
                                                            : "Emergency Spare : None";
        PRINT_MESSAGE(0x1, text);
    }
    return status;
}

// Rows of a set: the setter, the width of its argument and the description
// of the success line.
enum class Described {
    kNumber,     // the format with the value
    // Separate from kNumber because a %ld conversion needs a long argument, whose width can differ
    // from that of an int.
    kLong,       // the format with the value as a long
    kEnable,     // "Enable" / "Disable"
    kDisable,    // "Disable" for a non-zero value, else "Enable"
    kEnabled,    // "Enabled" / "Disabled"
    kDisabled,   // "Disabled" for a non-zero value, else "Enabled"
    kFixedText,  // the format as it is
};
// What checkNeeds() has to confirm before the row's setter runs.
enum class Needs { kNothing, kPowerState, kSsdPatrolRead, kPi };

struct SetRow {
    // The item token, unique in the table, as findItem() stops at the first match.
    unsigned short item;
    // Casts the 32-bit value to the width the setter takes.
    Writer write;
    // Holds exactly one conversion, whose type must fit the kind named in described: %d for
    // kNumber, %ld for kLong and %s for the others.
    const char* format;
    // Chooses the argument for the format, and with it whether a non-zero value reads as on or as
    // off.
    Described described;
    // Anything but kNothing can refuse the set before the setter is called.
    Needs needs;
};
// Not the mirror image of the get rows. Alarm, DPM, the default power policy and the performance
// mode can be set, but are handled in the switch of setProperty(), as they need extra arguments,
// checks or texts. TOKEN_ECCBUCKETCOUNT has a get row and no set row, so setting it ends as an
// unknown item. TOKEN_ENBLPI has a set row, while its get is in a switch.
const SetRow kSetRows[] = {
    {TOKEN_ENABLEEGHSP, &writeThrough<U8, &Adapter::setUseGlobalSparesForEmergency>, "Emergency GHSP : %s",
     Described::kEnabled, Needs::kNothing},
    {TOKEN_ENABLEEUG, &writeThrough<U8, &Adapter::setUseUnconfGoodForEmergency>,
     "Emergency Unconfigured Good Spare : %s", Described::kEnabled, Needs::kNothing},
    {TOKEN_ENABLEESMARTER, &writeThrough<U8, &Adapter::setUseEmergencySparesForSMARTer>,
     "Emergency Spare for SMARTER : %s", Described::kEnabled, Needs::kNothing},
    {TOKEN_CACHEFLUSHINTERVAL, &writeThrough<U8, &Adapter::setcacheFlushInterval>, "Cache Flash Interval to %ld",
     Described::kLong, Needs::kNothing},
    {TOKEN_PREDFAILPOLLINTERVAL, &writeThrough<U16, &Adapter::setpredFailPollInterval>,
     "Predictive Fail Poll Interval to %d Seconds", Described::kNumber, Needs::kNothing},
    {TOKEN_REBUILDRATE, &writeThrough<U8, &Adapter::setRebuildRate>, "rebuild rate to %d%%", Described::kNumber,
     Needs::kNothing},
    {TOKEN_PATROLREADRATE, &writeThrough<U8, &Adapter::setpatrolReadRate>, "Patrol Read Rate to %d%%",
     Described::kNumber, Needs::kNothing},
    {TOKEN_BGIRATE, &writeThrough<U8, &Adapter::setbgiRate>, "BGI Rate to %d%%", Described::kNumber, Needs::kNothing},
    {TOKEN_CCRATE, &writeThrough<U8, &Adapter::setccRate>, "Check consistency rate to %d%%", Described::kNumber,
     Needs::kNothing},
    {TOKEN_RECONRATE, &writeThrough<U8, &Adapter::setreconRate>, "Reconstruction Rate to %d%%", Described::kNumber,
     Needs::kNothing},
    {TOKEN_SPINUPDRIVECOUNT, &writeThrough<U8, &Adapter::setspinupDriveCount>, "Spin up Drive Count to %d",
     Described::kNumber, Needs::kNothing},
    {TOKEN_SPINUPDELAY, &writeThrough<U8, &Adapter::setspinupDelay>, "Spin up delay to %ld", Described::kLong,
     Needs::kNothing},
    {TOKEN_COERCIONMODE, &writeThrough<U8, &Adapter::setcoercionMode>, "Coercion Mode to %d", Described::kNumber,
     Needs::kNothing},
    {TOKEN_CLUSTERENABLE, &writeValue<U8, &Adapter::setclusterState>, "cluster to %s", Described::kEnable,
     Needs::kNothing},
    {TOKEN_BATWARNDSBL, &writeValue<U8, &Adapter::setBatteryWarningState>, "Battery Warning to %s", Described::kDisable,
     Needs::kNothing},
    {TOKEN_ECCBUCKETSIZE, &writeValue<U8, &Adapter::setEccBucketSize>, "Ecc Bucket size to %d", Described::kNumber,
     Needs::kNothing},
    {TOKEN_ECCBUCKETLEAKRATE, &writeValue<U16, &Adapter::setEccBucketLeakRate>, "Ecc Bucket leak rate to %dminutes",
     Described::kNumber, Needs::kNothing},
    {TOKEN_ABORTCCONERROR, &writeValue<U8, &Adapter::setAbortCCOnError>, "Abort CC On Error to %s", Described::kEnable,
     Needs::kNothing},
    {TOKEN_AUTODETECTBACKPLANEDSBL, &writeThrough<U8, &Adapter::setautoDetectBackPlaneState>,
     "AutoDetect Backplane Disabled to : %d", Described::kNumber, Needs::kNothing},
    {TOKEN_COPYBACKDSBL, &writeThrough<U32, &Adapter::setCopyBackState>, "CopyBack to %s", Described::kDisable,
     Needs::kNothing},
    {TOKEN_ENABLEJBOD, &writeThrough<U32, &Adapter::setJBODState>, "JBOD to %s", Described::kEnable, Needs::kNothing},
    {TOKEN_SMARTCPYBKENBL, &writeThrough<U32, &Adapter::setSMARTCopyBackState>, "Copyback on SMART error is %s",
     Described::kEnable, Needs::kNothing},
    {TOKEN_SSDSMARTCPYBKENBL, &writeThrough<U32, &Adapter::setSSDSMARTCopyBackState>,
     "Copyback on SMART error for SSD device is %s", Described::kEnable, Needs::kNothing},
    {TOKEN_LOADBALANCEMODE, &writeThrough<U32, &Adapter::setLoadBalanceState>, "Load Balance Mode to %s",
     Described::kFixedText, Needs::kNothing},
    {TOKEN_USEFDEONLYENCRYPT, &writeThrough<U32, &Adapter::setUseFDEOnlyEncrypt>, "Use FDE Only Encryption to %s",
     Described::kEnable, Needs::kNothing},
    {TOKEN_PRCORRECTUNCFGDAREAS, &writeThrough<U32, &Adapter::setPrCorrectUncfgdAreas>,
     "PR Correct Unconfigured Areas to %s", Described::kEnable, Needs::kNothing},
    {kItemNcq, &writeValue<U32, &Adapter::setNCQState>, "NCQ to %s", Described::kDisabled, Needs::kNothing},
    {TOKEN_MAINTAINPDFAILHISTORYENBL, &writeThrough<U8, &Adapter::setMaintPDFailHistState>,
     "Maintain PD Fail History is %s", Described::kEnable, Needs::kNothing},
    {TOKEN_EXPOSEENCLDEVICESENBL, &writeThrough<U8, &Adapter::setExposeEnclDevicesState>,
     "Expose Enclosure Devices to %s", Described::kEnable, Needs::kNothing},
    {TOKEN_ENBLSPINDOWNUNCONFIGDRVS, &writeValue<U32, &Adapter::setEnableSpinDnUnconfState>,
     "%s Spin Down of Unconfigured Drives : ", Described::kEnable, Needs::kPowerState},
    {TOKEN_DSBLSPINDOWNHSP, &writeValue<U32, &Adapter::setDisableSpinDnHSState>,
     "%s spin Down of Hot Spares : ", Described::kDisable, Needs::kPowerState},
    {TOKEN_SPINDOWNTIME, &writeValue<U16, &Adapter::setSpinDownTime>, "SpinDown time: %d minutes", Described::kNumber,
     Needs::kPowerState},
    {TOKEN_SUPPORTSSDPATROLREAD, &writeValue<U8, &Adapter::setSSDPatrolReadState>, "Patrol Read on SSD Devices is %s",
     Described::kEnable, Needs::kSsdPatrolRead},
    {kItemAutoImport, &writeValue<U32, &Adapter::setAutoEnhancedImportState>, "Auto Enhanced Import to %s",
     Described::kEnable, Needs::kNothing},
    {TOKEN_RSTRHOTSPAREONINSERT, &writeValue<U8, &Adapter::setRestoreHotSpareOnInsertState>,
     "Restore Hot Spare on Insertion is %s", Described::kEnabled, Needs::kNothing},
    {TOKEN_DISABLEOCR, &writeValue<U8, &Adapter::setOnlineCtrlResetState>, "Online Controller Reset %s",
     Described::kDisabled, Needs::kNothing},
    {TOKEN_BOOTWITHPINNEDCACHE, &writeValue<U8, &Adapter::setBootWithPinnedCacheState>, "Boot with Pinned Cache %s",
     Described::kEnabled, Needs::kNothing},
    {TOKEN_DEFAULTSNAPSHOTSPACE, &writeValue<U8, &Adapter::setDefaultSnapshotSpace>,
     "Default Snapshot Space to %d Percent", Described::kNumber, Needs::kNothing},
    {TOKEN_DEFAULTVIEWSPACE, &writeValue<U8, &Adapter::setDefaultViewSpace>, "Default View Space to %d Percent",
     Described::kNumber, Needs::kNothing},
    {TOKEN_AUTOSNAPSHOTSPACE, &writeValue<U8, &Adapter::setAutoSnapshotSpace>, "Auto Snapshot Space to %d Percent",
     Described::kNumber, Needs::kNothing},
    {TOKEN_USEDISKACTIVITYFORLOCATE, &writeValue<U8, &Adapter::setUseDiskActivityForLocate>,
     "Use Disk Activity For Locate to %s", Described::kEnabled, Needs::kNothing},
    {TOKEN_SPINUPENCDRVCNT, &writeValue<U8, &Adapter::setSpinUpEncDrvCnt>, "Spin up enclosure drive count to %d",
     Described::kNumber, Needs::kNothing},
    {TOKEN_SPINUPENCDELAY, &writeValue<U8, &Adapter::setSpinUpEncDelay>, "Spin up enclosure delay to %d",
     Described::kNumber, Needs::kNothing},
    {TOKEN_PREVENTPIIMPORT, &writeThrough<U8, &Adapter::setPreventPIImport>, "Prevent PI Import to %s",
     Described::kEnable, Needs::kNothing},
    {TOKEN_ENBLPI, &writeThrough<U8, &Adapter::setPreventEnablePI>, "PI to %s", Described::kEnable, Needs::kPi},
    {TOKEN_FORCESGPIO, &writeThrough<U8, &Adapter::setForceSGPIO>, "ForceSGPIO to %s", Described::kEnable,
     Needs::kNothing},
};

// Builds the part of the success line that names the new setting. A rebuild rate of 30 gives
// "rebuild rate to 30%", and a value of 1 for TOKEN_COPYBACKDSBL gives "CopyBack to Disable".
std::string describe(const SetRow& row, std::uint32_t value) {
    switch (row.described) {
        case Described::kNumber:
            return vxFormat(row.format, static_cast<int>(value));
        case Described::kLong:
            return vxFormat(row.format, static_cast<long>(value));
        case Described::kEnable:
            return vxFormat(row.format, enableText(value));
        case Described::kDisable:
            return vxFormat(row.format, disableText(value));
        case Described::kEnabled:
            return vxFormat(row.format, enabledText(value));
        case Described::kDisabled:
            return vxFormat(row.format, disabledText(value));
        // Used by the load balance row alone. Its format does have a %s, which is filled in after
        // the switch.
        case Described::kFixedText:
            break;
    }
    // Load balancing: on (0) is automatic.
    return vxFormat(row.format, value != 0 ? "Disable" : "Auto");
}

// The test a set row needs first; 0 to go on, else the row's result (its
// message printed).
int checkNeeds(const Call& call, Needs needs) {
    // Power-state support is asked of the adapter here, while the other two needs are read from
    // bits of the controller information that process() fetched.
    switch (needs) {
        case Needs::kPowerState: {
            bool supported = false;
            // A failed query counts as no support, so the setter is not tried in doubt.
            if (call.adapter->isPowerStateSupported(&supported) != 0 || !supported) {
                PRINT_MESSAGE(0x36117, call.displayId);
                return -1;
            }
            // The two spin-down switches need the support and nothing else; just the time has a
            // range to check.
            if (call.item != TOKEN_SPINDOWNTIME) {
                return 0;
            }
            // Cut to 16 bits, the width the setter is given, so the number tested is the number
            // written.
            const std::uint16_t minutes = static_cast<std::uint16_t>(call.value);
            // Both limits are accepted themselves: 30 and 1440 pass, 29 and 1441 are refused.
            if (minutes < 30) {
                PRINT_MESSAGE(0x1, "SpinDown time value should be greater than 30 Minutes\n");
                return -1;
            }
            if (minutes > 1440) {
                PRINT_MESSAGE(0x1, "SpinDown time value should be less than 1440 Minutes\n");
                return -1;
            }
            return 0;
        }
        case Needs::kSsdPatrolRead:
            if (!bitOf(call.info->adapterOperations2, _CV_CTRL_INFO::supportSSDPatrolRead)) {
                PRINT_MESSAGE(0x37215, call.displayId);
                return -1;
            }
            return 0;
        case Needs::kPi:
            if (!bitOf(call.info->adapterOperations2, _CV_CTRL_INFO::supportPIcontroller)) {
                PRINT_MESSAGE(0x31f0b, call.displayId);
                return -1;
            }
            return 0;
        case Needs::kNothing:
            break;
    }
    return 0;
}

// A set that ends at once: its own message is printed, no update is closed
// and nothing is written.
constexpr int kEndedAtOnce = 0x7FFFFFFF;

// Sets the default power-saving policy. The codes accepted, and the code sent for 2, depend on
// whether the controller supports the maximum level with cache.
int setDefaultPolicy(const Call& call, std::string& description) {
    const bool maxWithCache = bitOf(call.info->ldOperations, _CV_CTRL_INFO::supportPSMaxWithCache);
    std::uint32_t policy = call.value & 0xFFu;
    if (!maxWithCache) {
        // The refusal of 6 has to come before 2 is turned into 6. The other way round, a valid 2
        // would be refused as well.
        if (policy == 6) {
            PRINT_MESSAGE(0x1, "Invalid power savings level input.\n");
            return kEndedAtOnce;
        }
        if (policy == 2) {
            policy = 6;
        }
    }
    int status = call.adapter->setDefaultLDPSPolicy(static_cast<U8>(policy));
    if (status == 0) {
        // Uses the code that was sent, after any change from 2 to 6, together with the same
        // support flag.
        description = vxFormat("Default LD power savings policy to %s", policyText(policy, maxWithCache));
    }
    return status;
}

// Writes the interval and the time of the schedule, provided the controller's manufacturing
// defaults permit it. A failed read of those defaults ends the set as a refusal does, with its own
// message and the command logged.
int setPowerSavingSchedule(const Call& call, std::string& description) {
    _CV_MFC_DEFAULTS defaults;
    std::memset(&defaults, 0, sizeof defaults);
    int status = fw::read<FwCmd::kCtrlGetMfcDefaults>(CommandProcessor::fwController(call.cp), defaults);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to read MFC default data from adapter\n");
        VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
                 string(vxFormat("AdpSetProp: command 0x%08x failed with status %d", FwCmd::kCtrlGetMfcDefaults, status)
                            .c_str()));
        return kEndedAtOnce;
    }
    // Bit 6 of the manufacturing power-saving byte allows the schedule.
    if (defaults.disablePowerSavings == 0xFF || !bitOf(defaults.disablePowerSavings, 6)) {
        // Reached when bit 6 is clear or the byte is 0xFF. That value has bit 6 set as well, so it
        // needs a test of its own: 0x40 goes on, while 0x00 and 0xFF are refused.
        PRINT_MESSAGE(0x1, "Failed to schedule disable power savings on the adapter.\n");
        return kEndedAtOnce;
    }
    status = call.adapter->setDisableLDPSInterval(static_cast<U8>(call.value));
    if (status == 0) {
        // The time comes from the second value of the command and is written only after the
        // interval was taken. If either setter fails, its status is returned and the description
        // stays empty.
        status = call.adapter->setDisableLdPsTime(static_cast<U16>(call.po->getValue2()));
    }
    if (status == 0) {
        description = "Disable LD power saving schedule ";
    }
    return status;
}

// Sets the performance mode and, if the command gave them, the tuner values for that mode. OEM 2
// states the second tuner value as a drive latency, the others as a number of ordered I/Os.
int setPerformanceMode(const Call& call, std::string& description) {
    if (!supportsPerfTuning(call)) {
        return kEndedAtOnce;
    }
    const std::uint8_t mode = static_cast<std::uint8_t>(call.value);
    const std::uint8_t flush = call.po->getValue1();
    const std::uint8_t order = static_cast<std::uint8_t>(call.po->getValue2());
    const std::uint8_t latency = call.po->getValue3();
    // The mode goes first and on its own, because the tuner values are optional.
    int status = call.adapter->setPerfMode(mode);
    if (status != 0) {
        return status;
    }
    description = vxFormat("Perf Mode :  %d", mode);
    // With neither second value given, the mode alone was wanted, and the description made above
    // is used as it is.
    if (order == AdpPropertyPo::kNotGiven && latency == AdpPropertyPo::kNotGiven) {
        return 0;
    }
    if (call.oem == kLatencyOem) {
        // OEM 2 needs the latency. If both values were given, the ordered I/O count is not used.
        if (latency == AdpPropertyPo::kNotGiven) {
            PRINT_MESSAGE(0x1, "numOrderIOs is an Invalid option\n");
            return kEndedAtOnce;
        }
        status = call.adapter->setPerfTunerValue(mode, flush, static_cast<U8>(latency / kLatencyUnitMs));
        if (status == 0) {
            // Replaces the shorter description. It shows the latency as entered, not the number of
            // units sent: 110 appears as 110 although 4 was sent.
            description = vxFormat("Perf Mode :  %d Max Flush Lines :  %d , Max PD I/O Latency(ms) : %d \n", mode,
                                   flush, latency);
        }
        return status;
    }
    // The opposite rule for other OEMs: the ordered I/O count is required, and a latency given
    // beside it is not used.
    if (order == AdpPropertyPo::kNotGiven) {
        PRINT_MESSAGE(0x1, "maxPDLatency is an Invalid option\n");
        return kEndedAtOnce;
    }
    // Sent in tens: 45 ordered I/Os become 4.
    status = call.adapter->setPerfTunerValue(mode, flush, static_cast<U8>(order / kOrderedIoUnit));
    if (status == 0) {
        description =
            vxFormat("Perf Mode :  %d Max Flush Lines :  %d , Number of Order IOs : %d \n", mode, flush, order);
    }
    return status;
}

}  // namespace

// Any token but the get counts as a change, so a new token would be treated as one that writes.
bool AdpPropertyCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_ADPGETPROP; }

int AdpPropertyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const unsigned displayId = static_cast<unsigned>(opening.displayId());
    AdpPropertyPo* po = opening.parsedObject<AdpPropertyPo>("AdpPropertyPo *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) {
        return -1;
    }
    Adapter* adapter = opening.getAdapter();

    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    // Not tested here. The status becomes the starting result of getProperty(), where it is what
    // remains for items that read nothing else. info is zeroed beforehand, so capability bits that
    // were not filled in read as unsupported.
    const int infoStatus = fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), info);
    int oem = 0;
    // The status is not used. Starting from 0 selects ordered I/O units unless 2 is stored here.
    adapter->getOem(&oem);

    // Holds pointers to the adapter, the parsed object and the local info, so it must not outlive
    // this method.
    Call call{cpController, adapter, displayId, po->getIndex(), po->getValue(), po, &info, oem};

    // Items the controller must support, for get and set alike.
    switch (call.item) {
        case TOKEN_DEFAULTLDPSPOLICY:
        case TOKEN_DISABLELDPS:
        case TOKEN_SPINUPENCDRVCNT:
        case TOKEN_SPINUPENCDELAY:
        case TOKEN_DISABLELDPSINTERVAL:
        case TOKEN_DISABLELDPSTIME:
            // Refused here for get and set alike, before any property is read or an update is
            // begun.
            if (!bitOf(info.ldOperations, _CV_CTRL_INFO::supportPowerSavings)) {
                PRINT_MESSAGE(0x1, "Adapter does not support Power savings on logical drives.\n");
                return -1;
            }
            break;
        case TOKEN_ENABLEEGHSP:
        case TOKEN_ENABLEEUG:
        case TOKEN_ENABLEESMARTER:
            if (!bitOf(info.adapterOperations2, _CV_CTRL_INFO::supportEmergencySpares)) {
                PRINT_MESSAGE(0x1, "Adapter does not support Emergency Spare.\n");
                return -1;
            }
            break;
        default:
            break;
    }
    // The get receives the status of the information read; the set starts from the status of its
    // own begin call.
    return po->getTokenId() == TOKEN_ADPGETPROP ? getProperty(call, infoStatus) : setProperty(call);
}

// Looks in the plain rows, then in the power-state rows, and last in the switch. In the two tables
// status is overwritten by the read; some switch cases leave the incoming one in place. Whatever
// is non-zero at the end gets the common failure message and is returned.
int AdpPropertyCp::getProperty(Call& call, int status) {
    std::uint32_t value = 0;
    if (const GetRow* row = findItem(kGetRows, call.item)) {
        status = row->read(call.adapter, &value);
        if (status == 0) {
            printRow(call, row->message, row->shown, value);
        }
    } else if (const PowerStateRow* row = findItem(kPowerStateRows, call.item)) {
        // Missing support is an answer here, not an error: the message is printed and the status
        // stays 0. The same lack makes a set fail with -1 in checkNeeds().
        bool supported = false;
        status = call.adapter->isPowerStateSupported(&supported);
        if (status == 0 && !supported) {
            PRINT_MESSAGE(0x36117, call.displayId);
        } else if (status == 0) {
            status = row->read(call.adapter, &value);
            if (status == 0) {
                printRow(call, row->message, row->shown, value);
            }
        }
    } else {
        switch (call.item) {
            case TOKEN_DSBLCACHEBYPASS:
                PRINT_MESSAGE(0x1, "Not Supported\n");
                break;
            case TOKEN_ENBLPI: {
                U8 supported = 0;
                // Support is asked first, and a controller without it gets its message and the
                // result 0. The setting is read only when the support is there.
                status = call.adapter->isPISupported(&supported);
                if (status == 0 && supported == 0) {
                    PRINT_MESSAGE(0x31f0b, call.displayId);
                } else if (status == 0) {
                    status = readAs<U8, &Adapter::getPreventEnablePI>(call.adapter, &value);
                    if (status == 0) {
                        printRow(call, 0x31f0a, Shown::kEnabled, value);
                    }
                }
                break;
            }
            case TOKEN_ENABLEEGHSP:
            case TOKEN_ENABLEEUG:
            case TOKEN_ENABLEESMARTER:
                status = getEmergencySpares(call, status);
                break;
            case TOKEN_WBSUPPORT:
                // Non-zero means that the check found an obstacle or could not be made, and it has
                // printed which in most cases before this line adds the summary.
                if (CheckCachePolicyImmediateWB(call.cp) != 0) {
                    PRINT_MESSAGE(0x36081, call.displayId);
                    status = 0;
                } else {
                    PRINT_MESSAGE(0x36082, call.displayId);
                }
                break;
            case TOKEN_DPMENABLE: {
                U8 started = 0;
                status = call.adapter->getDPMCfg(&started, nullptr);
                if (status == 0) {
                    PRINT_MESSAGE(0x3720c, enabledText(started), call.displayId);
                }
                break;
            }
            case TOKEN_DEFAULTLDPSPOLICY: {
                status = readAs<U8, &Adapter::getDefaultLDPSPolicy>(call.adapter, &value);
                U8 maxWithCache = 0;
                // Failing to learn this flag does not fail the get; the policy is then named as if
                // the level with cache were not supported.
                if (status == 0 && call.adapter->getSupportPSMaxWithCache(&maxWithCache) != 0) {
                    maxWithCache = 0;
                }
                if (status == 0) {
                    PRINT_MESSAGE(0x36505, call.displayId, policyText(value, maxWithCache != 0));
                }
                break;
            }
            case TOKEN_DISABLELDPSTIME:
                status = readAs<U16, &Adapter::getDisableLdPsTime>(call.adapter, &value);
                if (status == 0) {
                    // The time is kept in minutes and shown as hours and minutes: 90 prints as 1
                    // and 30.
                    PRINT_MESSAGE(0x36507, call.displayId, static_cast<int>(value / 60), static_cast<int>(value % 60));
                }
                break;
            case TOKEN_PERFMODE: {
                if (!supportsPerfTuning(call)) {
                    return -1;
                }
                // Taken from the controller information read by process(), without another call.
                // The low two bits hold the mode; 2 and 3 have no text and print an empty one.
                const unsigned mode = call.info->properties.perfTuners & 3u;
                PRINT_MESSAGE(0x1, mode == 0   ? "Perf Tuned Mode : Best IOPS\n"
                                   : mode == 1 ? "Perf Tuned Mode : Least Latency\n"
                                               : "");
                break;
            }
            case TOKEN_PERFMODEVALUES:
                if (!supportsPerfTuning(call)) {
                    return -1;
                }
                for (U8 mode = 0; mode < 2; ++mode) {
                    U8 flushLines = 0;
                    U8 second = 0;
                    status = call.adapter->getPerfTunerValue(mode, &flushLines, &second);
                    // A mode that cannot be read is skipped, so the other is still shown. status
                    // is overwritten on each pass, and the result is therefore that of mode 1.
                    if (status != 0) {
                        continue;
                    }
                    const bool latency = call.oem == kLatencyOem;
                    // The stored byte is turned back into the unit shown: 4 prints as 100 for OEM
                    // 2 and as 40 for the others.
                    PRINT_MESSAGE(0x1, vxFormat("Perf Tuned Mode : %d, %s = %d, %s = %d\n", mode, " Max Flush lines",
                                                flushLines, latency ? " Max PD I/O Latency(ms)" : " Number Order IOs ",
                                                second * (latency ? kLatencyUnitMs : kOrderedIoUnit))
                                           .c_str());
                }
                break;
            default:
                // Items without a get row (among them 280 and 600).
                PRINT_MESSAGE(0x13);
                // Leads on to the general failure message below as well, so an unknown item prints
                // both.
                status = -1;
                break;
        }
    }
    if (status != 0) {
        PRINT_MESSAGE(0x31c11, call.displayId);
    }
    return status;
}

// Runs begin, write and end in that order. A failure at any step returns before the success line,
// and a failed check or setter also returns before endCtlrPropUpdate() is called. The description
// is collected on the way, because it may be printed only once the end call has succeeded.
int AdpPropertyCp::setProperty(Call& call) {
    int status = call.adapter->beginCtlrPropUpdate();
    if (status != 0) {
        // The properties could not be read: said as -AdpGetProp says it,
        // before the firmware's description at the end; properties that
        // did not come back whole are a failed setting.
        PRINT_MESSAGE(status == -1 ? 0x31c13 : 0x31c11, call.displayId);
        return status;
    }
    std::string description;
    if (const SetRow* row = findItem(kSetRows, call.item)) {
        // Prints its own reason when it refuses. The -1 it returns then also brings the general
        // failure message further down.
        status = checkNeeds(call, row->needs);
        if (status == 0) {
            status = row->write(call.adapter, call.value);
        }
        if (status == 0) {
            description = describe(*row, call.value);
        }
    } else {
        switch (call.item) {
            case TOKEN_DSBLCACHEBYPASS:
                // No controller of the family bypasses its cache: the set
                // fails, as every setter a controller does not support.
                PRINT_MESSAGE(0x1, "Not Supported\n");
                status = kEndedAtOnce;
                break;
            case kItemAlarm:
                // The alarm takes three values, which the on and off texts of the set rows cannot
                // express: 2 silences, 1 enables and 0 disables.
                status = call.adapter->setalarmState(static_cast<U8>(call.value));
                if (status == 0) {
                    description = vxFormat("alarm to %s", call.value == 2   ? "Silenced"
                                                          : call.value == 1 ? "Enabled"
                                                                            : "Disabled");
                }
                break;
            case TOKEN_DPMENABLE:
                status = call.adapter->setDPMState(static_cast<U8>(call.value), 0);
                if (status == 0) {
                    description = vxFormat("DPM is %s", enabledText(call.value));
                }
                break;
            case TOKEN_DEFAULTLDPSPOLICY:
                status = setDefaultPolicy(call, description);
                break;
            case TOKEN_DISABLELDPS:
                status = setPowerSavingSchedule(call, description);
                break;
            case TOKEN_PERFMODE:
                status = setPerformanceMode(call, description);
                break;
            default:
                // Items without a set row (among them 280).
                PRINT_MESSAGE(0x13);
                status = -1;
                break;
        }
    }
    // The marker stays inside this file: callers see -1, and the general failure message is left
    // out because the step has printed its own.
    if (status == kEndedAtOnce) {
        return -1;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x31c13, call.displayId);
        return status;
    }
    // A write the controller refused ends with its status, whose
    // description follows.
    status = call.adapter->endCtlrPropUpdate();
    // Setters that returned 0 are not yet a success; this status decides between the failure
    // message and the line with the description.
    if (status != 0) {
        PRINT_MESSAGE(0x31c13, call.displayId);
        return status;
    }
    PRINT_MESSAGE(0x31c12, call.displayId, description.c_str());
    return 0;
}

// Looks for reasons why write-back caching could not take effect at once. It returns 0 when none
// is found, and otherwise -1 at the first obstacle. The battery is examined before the logical
// drives: its presence, its pack, its charge and its learn cycle, in that order.
int AdpPropertyCp::CheckCachePolicyImmediateWB(CpController* cpController) {
    // Makes its own opening, without a parsed object, because it is given the controller alone;
    // the manager must be open before the drive list is asked for.
    CpOpening opening(cpController, nullptr);
    const unsigned displayId = static_cast<unsigned>(opening.displayId());
    if (opening.openManager() != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    _CV_BBU_STATUS battery;
    std::memset(&battery, 0, sizeof battery);
    int status = fw::read<FwCmd::kBbuGetStatus>(opening.controller(), battery);
    if (status != 0) {
        VXAPPLOG(
            __FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
            string(vxFormat("AdpGetProp: command 0x%08x failed with status %d", FwCmd::kBbuGetStatus, status).c_str()));
        PRINT_MESSAGE(0x18, displayId, "Get BBU Status Failed.");
        return -1;
    }
    // Type 0 is taken as no battery, and its status bits are then not looked at.
    if (battery.batteryType == 0) {
        PRINT_MESSAGE(0x32408, displayId);
        return -1;
    }
    const std::uint32_t fw = battery.fwStatus;
    if (bitOf(fw, 10)) {  // replace the pack
        PRINT_MESSAGE(0x32409, displayId);
        return -1;
    }
    if (bitOf(fw, 11)) {  // remaining capacity low
        PRINT_MESSAGE(0x3240a, displayId);
        return -1;
    }
    // A BBU (type 2) keeps its charge through learn cycles.
    const bool learning = bitOf(fw, 6) || (bitOf(fw, 5) && !bitOf(fw, 12)) || bitOf(fw, 4) || bitOf(fw, 1);
    // Bit 5 counts only while bit 12 is clear: 0x20 alone counts as learning, 0x1020 does not. For
    // type 2 the whole group is ignored.
    if (battery.batteryType != 2 && learning) {
        PRINT_MESSAGE(0x3240b, displayId);
        return -1;
    }
    VdList* vds = nullptr;
    // If the list cannot be had, the drives are not examined and the battery checks alone decide
    // the result.
    if (rm->getVdList(&vds) == 0 && vds != nullptr) {
        for (unsigned char i = 0; i < vds->getCount(); ++i) {
            VirtualDisk* vd = vds->get(i);
            _VD_PROGRESS progress;
            // Cleared for every drive, so that a bit from the previous one cannot be taken for
            // this one's. Drives that are missing or do not answer are passed over.
            std::memset(&progress, 0, sizeof progress);
            if (vd != nullptr && vd->getProgress(&progress) == 0 && bitOf(progress.active, 3)) {
                PRINT_MESSAGE(0x3240c, displayId);
                return -1;
            }
        }
    }
    return 0;
}
