/*
 * Describes the manufacturing-defaults record as a constant table of names, offsets and widths,
 * and reads or writes single fields of a raw byte block through it. A caller takes a row from
 * find() or rows() and hands it to get() or set() with a block that holds the whole record.
 * Nothing is kept between calls.
 */
#include "SimMfcFields.h"

#include <cstring>

#include "_CV_MFC_DEFAULTS.h"

namespace tarnsim {

namespace {
// Text, offset and width all come from the member itself, so a row cannot drift from the struct;
// sizeof does not evaluate the null pointer.
#define F(field) \
    { #field, offsetof(_CV_MFC_DEFAULTS, field), sizeof(static_cast <_CV_MFC_DEFAULTS*>(nullptr)->field) }
const SimMfcField kRows[] = {
    F(sasAddr),
    F(phyPolarity),
    F(backgroundRate),
    F(stripeSize),
    F(flushTime),
    F(writeBack),
    F(readAhead),
    F(cacheWhenBBUBad),
    F(cachedIo),
    F(smartMode),
    F(alarmDisable),
    F(coercion),
    F(zcrConfig),
    F(dirtyLedShowsDriveActivity),
    F(biosContinueOnError),
    F(spindownMode),
    F(allowedDeviceTypes),
    F(allowMixInEnclosure),
    F(allowMixInLD),
    F(allowSataInCluster),
    F(maxChainedEnclosures),
    F(disableCtrlR),
    F(enableBootpane),
    F(phyPolaritySplit),
    F(directPdMapping),
    F(biosEnumerateLds),
    F(restoreHotSpareOnInsertion),
    F(exposeEnclosureDevices),
    F(maintainPdFailHistory),
    F(disablePuncturing),
    F(zeroBasedEnclEnumeration),
    F(disableBootCLI),
    F(quadPortConnectorMap),
    F(driveActivityLed),
    F(disableAutoDetectBackplane),
    F(useFdeOnly),
    F(enableLedHeaders),
    F(allowSSDMixInLD),
    F(allowMixSSDHDDInLD),
    F(delayPOST),
    F(enableCrashDump),
    F(enableLDBBM),
    F(allowUnCertifiedHDDs),
    F(treatR1EAsR10),
    F(maxLdsPerArray),
    F(failPdOnSMARTer),
    F(nonRevertibleSpares),
    F(disableOnlineCtrlReset),
    F(disablePowerSavings),
    F(spinDownTime),
    F(snapVDSpace),
    F(autoSnapVDSpace),
    F(viewSpace),
    F(disableCacheBypass),
    F(length),
    F(enableJBOD),
    F(flags),
    F(detectCMETimer),
};
#undef F
}  // namespace

const SimMfcField* SimMfcFields::rows(std::size_t* count) {
    *count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

// The match is exact, case included; an unknown name gives null, which must not be passed on to
// get() or set().
const SimMfcField* SimMfcFields::find(const char* name) {
    for (const auto& r : kRows)
        if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// The lowest byte comes first: a two-byte field holding 2C 01 gives 0x012C, which is 300. The cast
// must precede the shift, as a promoted byte is only an int.
std::uint64_t SimMfcFields::get(const std::uint8_t* block, const SimMfcField& f) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < f.width; ++k) v |= static_cast<std::uint64_t>(block[f.offset + k]) << (8 * k);
    return v;
}

// Bytes beyond the field's width are dropped: 0x1234 put into a one-byte field stores 0x34.
void SimMfcFields::set(std::uint8_t* block, const SimMfcField& f, std::uint64_t value) {
    for (std::size_t k = 0; k < f.width; ++k) block[f.offset + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

}  // namespace tarnsim
