// The manufacturing defaults: the record, read and written by the host, and
// the fields the controller keeps of it (SimMfcDefaults.h).
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimFieldTable.h"
#include "SimMfcDefaults.h"
#include "SimStateSection.h"
#include "_CV_MFC_DEFAULTS.h"

namespace tarnsim {

namespace {

// Built on the first call and then shared by record(), mfcDefaultsWrite() and kSection, so one
// list decides which fields are kept and under which names. Being a local static, the table is
// ready whichever file's static objects are constructed first.
const SimFieldTable& mfcDefaultsTable() {
    static const SimFieldTable table("_CV_MFC_DEFAULTS", sizeof(_CV_MFC_DEFAULTS),
                                     {
                                         SIM_FIELD(_CV_MFC_DEFAULTS, sasAddr),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, phyPolarity),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, backgroundRate),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, stripeSize),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, flushTime),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, writeBack),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, readAhead),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, cacheWhenBBUBad),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, cachedIo),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, smartMode),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, alarmDisable),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, coercion),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, zcrConfig),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, dirtyLedShowsDriveActivity),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, biosContinueOnError),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, spindownMode),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowedDeviceTypes),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowMixInEnclosure),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowMixInLD),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowSataInCluster),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, maxChainedEnclosures),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disableCtrlR),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, enableBootpane),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, phyPolaritySplit),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, directPdMapping),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, biosEnumerateLds),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, restoreHotSpareOnInsertion),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, exposeEnclosureDevices),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, maintainPdFailHistory),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disablePuncturing),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, zeroBasedEnclEnumeration),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disableBootCLI),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, quadPortConnectorMap),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, driveActivityLed),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disableAutoDetectBackplane),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, useFdeOnly),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, enableLedHeaders),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowSSDMixInLD),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowMixSSDHDDInLD),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, delayPOST),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, enableCrashDump),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, enableLDBBM),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, allowUnCertifiedHDDs),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, treatR1EAsR10),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, maxLdsPerArray),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, failPdOnSMARTer),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, nonRevertibleSpares),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disableOnlineCtrlReset),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disablePowerSavings),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, spinDownTime),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, snapVDSpace),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, autoSnapVDSpace),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, viewSpace),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, disableCacheBypass),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, length),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, enableJBOD),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, flags),
                                         SIM_FIELD(_CV_MFC_DEFAULTS, detectCMETimer),
                                     });
    return table;
}

}  // namespace

// Builds the record in layers: zeros, the controller's SAS address, the factory's values and last
// the fields kept in `values`. With nothing kept, the record follows the controller's current
// address; once the host has written a record, its copy of the address and of every other named
// field wins.
Bytes SimMfcDefaults::record(const SimController& c) {
    _CV_MFC_DEFAULTS d;
    // Fields not set below must read as 0 rather than as whatever the stack held, since the whole
    // struct is copied out.
    std::memset(&d, 0, sizeof d);
    // The record holds the address as a little-endian 64-bit number.
    for (int k = 0; k < 8; ++k) d.sasAddr[k] = static_cast<std::uint8_t>(c.sasAddr >> (8 * k));
    // The factory's values: those a new controller's properties start
    // from, never the properties as they are now (a changed rate is no
    // factory default).
    const SimFieldValues factory = SimController::builtInProperties();
    // Looks up a factory value by property name. A name that builtInProperties() lacks gives 0 and
    // no error, so a property renamed there has to be renamed here too. The value is cut to one
    // byte: 30 stays 30, while a property of 300 would come out as 44 (300 - 256).
    const auto built = [&factory](const char* name) {
        auto it = factory.find(name);
        return static_cast<std::uint8_t>(it == factory.end() ? 0 : it->second);
    };
    // Only the rate, the flush time and the coercion mode follow builtInProperties() (30, 4 and 2
    // there). The others are literals: those for exposeEnclosureDevices, maintainPdFailHistory and
    // spinDownTime equal the properties of the same names (1, 1 and 30) but do not change with
    // them.
    d.backgroundRate = built("bgiRate");
    d.stripeSize = 7;
    d.flushTime = built("cacheFlushInterval");
    d.writeBack = 1;
    d.readAhead = 1;
    d.coercion = built("coercionMode");
    d.allowMixInEnclosure = 1;
    d.maxChainedEnclosures = 16;
    d.exposeEnclosureDevices = 1;
    d.maintainPdFailHistory = 1;
    d.allowSSDMixInLD = 0;
    d.maxLdsPerArray = 0;  // coded: 0 for 16 logical drives per array, 1 for 64
    d.spinDownTime = 30;
    d.length = sizeof d;
    Bytes b = SimRenderer::bytesOf(d);
    // Has to come after the built-in assignments, so that a value the host wrote replaces the
    // factory's. A field absent from `values` stays as set above: with only stripeSize kept, the
    // background rate still reads 30.
    mfcDefaultsTable().apply(c.family<SimMfcDefaults>().values, b.data());
    return b;
}

namespace {

// Replaces the whole map rather than merging into it, so fields kept from an earlier write or from
// the state file do not survive beside the new ones. record() lays these values over the built-in
// ones, which is why a written 0 also hides a built-in 30.
std::uint32_t mfcDefaultsWrite(SimDcmdCall& c) {
    // Every named field is kept, so the next read returns what was written.
    c.ctrl.family<SimMfcDefaults>().values = mfcDefaultsTable().read(c.req.data);
    return c.done();
}

// The read needs no handler of its own, as the template wraps SimMfcDefaults::record, which takes
// just the controller. The write has one because it needs the request's data and changes the
// controller.
const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetMfcDefaults, &SimDcmdCall::record<&SimMfcDefaults::record>},
    {FwCmd::kCtrlSetMfcDefaults, &mfcDefaultsWrite},
};

// Takes the address of the table function, not a table, so it does not matter whether the table
// has been built yet. The first string names the section in the state file; values saved under
// another name would not be found.
const SimRecordSection<SimMfcDefaults> kSection{"mfcDefaults", &mfcDefaultsTable, "manufacturing default"};

}  // namespace

}  // namespace tarnsim
