/*
 * Turns an enclosure's configuration and status pages into the basic and extended element status
 * tables. parseConfig has to run first: headerCount, header and elementOffset rest on the lengths
 * it stores. countBasic or countExtended then writes the counts and the size, and the matching
 * fill function copies status elements to places computed from those counts, so the counts must
 * not change in between. Offset 0 marks a missing element between elementOffset and the fill
 * loops.
 */
#include "SesPageReader.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "PdScsiTdx.h"

namespace {

constexpr std::uint8_t kReceiveDiagnosticResults = 0x1C;
constexpr std::uint8_t kSenseLength = 32;
// Page header (8 bytes) and the enclosure descriptor's own header (4 bytes).
constexpr std::size_t kDescriptorHeader = 8;
// Comes to 8 + 4 + 36 = 48, the offset of the first type header when the descriptor has no
// vendor-specific bytes.
constexpr std::size_t kHeadersBase = kDescriptorHeader + 4 + SesPageReader::kMinDescriptorLength;
// The status page: 8-byte header, then per type one overall element before
// the individual ones.
constexpr std::uint32_t kFirstIndividualElement = 12;

// Groups of the basic table after the slots, in table order.
constexpr std::uint8_t kBasicGroups[] = {SesPageReader::kPowerSupply, SesPageReader::kCooling,
                                         SesPageReader::kTempSensor, SesPageReader::kAlarm,
                                         SesPageReader::kSesCtrlElectronics};

// The order here is the order of the entries behind the table, and group g + 1 matches
// kBasicGroups[g], so the three must change together. The group must be 0 to 5.
std::uint32_t* basicCount(_ENCL_STATUS_T* t, unsigned group) {
    std::uint32_t* counts[] = {&t->slotCount, &t->psCount, &t->fanCount, &t->tsCount, &t->alarmCount, &t->simCount};
    return counts[group];
}

void store(const std::uint8_t* page, std::size_t bytes, std::uint32_t offset, _ENCL_ELEM_STATUS_T* entry, bool* ok) {
    *ok = SesPageReader::element(page, bytes, offset, entry);
}

}  // namespace

int SesPageReader::receiveDiagnostic(Controller* controller, std::uint16_t deviceId, std::uint8_t page,
                                     std::uint16_t allocation, std::uint8_t* out) {
    // The allocation length goes big-endian into bytes 3 and 4, so 1024 becomes 04h 00h. The bit
    // in byte 1 marks the page code as valid and stays clear for page 0.
    const std::uint8_t cdb[6] = {kReceiveDiagnosticResults,
                                 static_cast<std::uint8_t>(page != 0 ? 1 : 0),
                                 page,
                                 static_cast<std::uint8_t>(allocation >> 8),
                                 static_cast<std::uint8_t>(allocation & 0xFF),
                                 0};
    std::uint8_t sense[kSenseLength] = {};
    return PdScsiTdx::send(controller, deviceId, cdb, sizeof cdb, out, allocation, sense, kSenseLength);
}

std::size_t SesPageReader::pageBytes(const std::uint8_t* page, std::size_t bufferBytes) {
    if (page == nullptr || bufferBytes < 4) {
        return 0;
    }
    // The length field leaves out the first four bytes: 01h 00h means 256 more, 260 in all, and a
    // 252-byte buffer caps that at 252.
    const std::size_t n = 4 + ((static_cast<std::size_t>(page[2]) << 8) | page[3]);
    return n < bufferBytes ? n : bufferBytes;
}

void SesPageReader::parseConfig(_ENCL_CONFIG_T* config) {
    config->size = static_cast<std::uint32_t>(pageBytes(config->configPageBuffer, sizeof config->configPageBuffer));
    // Cleared before the checks so that a rejected page reports no headers rather than those of an
    // earlier parse.
    config->vendorSpecificLen = 0;
    config->typeDsrptHdrLen = 0;
    config->typeDsrptTxtLen = 0;
    const std::uint8_t* p = config->configPageBuffer;
    if (config->size < kDescriptorHeader + 4 || p[0] != kConfigPage ||
        p[kDescriptorHeader + 3] < kMinDescriptorLength) {
        return;
    }
    config->vendorSpecificLen = p[kDescriptorHeader + 3] - kMinDescriptorLength;
    const std::size_t start = kHeadersBase + config->vendorSpecificLen;
    // A descriptor that claims to reach past the page gives 0 here; without the comparison the
    // unsigned subtraction would wrap to a huge count. With 4 vendor bytes and a size of 100,
    // start is 52 and 12 headers fit.
    const std::size_t fit = start <= config->size ? (config->size - start) / 4 : 0;
    const unsigned wanted = p[kDescriptorHeader + 2];
    const unsigned n = wanted < fit ? wanted : static_cast<unsigned>(fit);
    config->typeDsrptHdrLen = 4 * n;
    for (unsigned i = 0; i < n; ++i) {
        // header() finds its place through vendorSpecificLen, which therefore has to be stored
        // before this loop.
        config->typeDsrptTxtLen += header(config, i)[3];
    }
}

unsigned SesPageReader::headerCount(const _ENCL_CONFIG_T* config) { return config->typeDsrptHdrLen / 4; }

const std::uint8_t* SesPageReader::header(const _ENCL_CONFIG_T* config, unsigned i) {
    return config->configPageBuffer + kHeadersBase + config->vendorSpecificLen + 4 * i;
}

// The index is taken as given, so a caller keeps it below the type's element count; otherwise the
// offset falls among the elements of the next type.
std::uint32_t SesPageReader::elementOffset(const _ENCL_CONFIG_T* config, std::uint8_t type, unsigned index) {
    if (config->configPageBuffer[0] != kConfigPage) {
        return 0;
    }
    std::uint32_t passed = 0;
    for (unsigned t = 0; t < headerCount(config); ++t) {
        const std::uint8_t* h = header(config, t);
        if (h[0] == type) {
            // Earlier types contribute their overall elements (t) and their individual ones
            // (passed). With 24 slots in header 0 and power supplies in header 1, supply 1 lies at
            // 12 + 4 * (1 + 24 + 1) = 116.
            return kFirstIndividualElement + 4 * (t + passed + index);
        }
        passed += h[1];
    }
    return 0;
}

bool SesPageReader::element(const std::uint8_t* statusPage, std::size_t statusBytes, std::uint32_t offset,
                            _ENCL_ELEM_STATUS_T* entry) {
    // The middle test comes before the subtraction, which would wrap for an offset beyond the
    // page. With 116 bytes read, offset 112 passes and 114 fails.
    if (offset == 0 || offset > statusBytes || statusBytes - offset < 4) {
        return false;
    }
    std::memcpy(entry->bytes, statusPage + offset, 4);
    entry->status = statusPage[offset] & 0x0Fu;
    return true;
}

bool SesPageReader::countBasic(const _ENCL_CONFIG_T* config, _ENCL_STATUS_T* table) {
    bool device = false;
    bool arrayDevice = false;
    for (unsigned i = 0; i < headerCount(config); ++i) {
        const std::uint8_t* h = header(config, i);
        unsigned group = 0;
        switch (h[0]) {
            case kDeviceSlot:
                device = true;
                break;
            case kArrayDeviceSlot:
                arrayDevice = true;
                break;
            default:
                group = 0;
                for (unsigned g = 0; g < sizeof kBasicGroups; ++g) {
                    if (kBasicGroups[g] == h[0]) {
                        group = g + 1;
                    }
                }
                if (group == 0) {
                    // Goes on to the next header: a type outside the table must not reach the
                    // store below, where group 0 would overwrite the slot count.
                    continue;
                }
        }
        *basicCount(table, group) = h[1];
    }
    std::uint32_t sum = 0;
    for (unsigned g = 0; g < 6; ++g) {
        sum += *basicCount(table, g);
    }
    // One 8-byte entry per element follows the fixed part, so 24 slots and 2 supplies add 208
    // bytes. Groups without a header keep the count they came with and enter the sum, so the table
    // should arrive zeroed.
    table->size = static_cast<std::uint32_t>(sizeof(_ENCL_STATUS_T)) + 8 * sum;
    return device && arrayDevice;
}

// The groups lie back to back, so an entry's place depends on the counts before it: with 24 slots
// and 2 supplies, fan 0 is entry 26.
_ENCL_ELEM_STATUS_T* SesPageReader::basicEntry(_ENCL_STATUS_T* table, unsigned group, unsigned k) {
    unsigned before = 0;
    for (unsigned g = 0; g < group; ++g) {
        before += *basicCount(table, g);
    }
    return reinterpret_cast<_ENCL_ELEM_STATUS_T*>(reinterpret_cast<std::uint8_t*>(table) + sizeof(_ENCL_STATUS_T) +
                                                  8 * (before + k));
}

const _ENCL_ELEM_STATUS_T* SesPageReader::basicEntry(const _ENCL_STATUS_T* table, unsigned group, unsigned k) {
    return basicEntry(const_cast<_ENCL_STATUS_T*>(table), group, k);
}

void SesPageReader::fillBasic(const _ENCL_CONFIG_T* config, _ENCL_STATUS_T* table, const std::uint8_t* statusPage,
                              std::size_t statusBytes) {
    // A table too large for its buffer stays unfilled as a whole, since the entry addresses below
    // are not checked one by one.
    if (table->size > _ENCL_STATUS_T::kBufferBytes) {
        return;
    }
    for (unsigned g = 0; g < sizeof kBasicGroups; ++g) {
        for (unsigned k = 0; k < *basicCount(table, g + 1); ++k) {
            bool ok = false;
            store(statusPage, statusBytes, elementOffset(config, kBasicGroups[g], k), basicEntry(table, g + 1, k), &ok);
            if (!ok) {
                break;
            }
        }
    }
    // Device-slot elements take the place of array-device-slot elements of
    // the same index.
    for (std::uint8_t type : {kArrayDeviceSlot, kDeviceSlot}) {
        for (unsigned k = 0; k < table->slotCount; ++k) {
            bool ok = false;
            _ENCL_ELEM_STATUS_T entry{};
            store(statusPage, statusBytes, elementOffset(config, type, k), &entry, &ok);
            // A type the enclosure lacks fails at k = 0 and leaves the entries of the other pass
            // in place.
            if (!ok) {
                break;
            }
            *basicEntry(table, 0, k) = entry;
        }
    }
}

bool SesPageReader::countExtended(const _ENCL_CONFIG_T* config, _ENCL_STATUS_EX_T* table) {
    bool device = false;
    bool arrayDevice = false;
    for (unsigned i = 0; i < headerCount(config); ++i) {
        const std::uint8_t* h = header(config, i);
        // Type codes start at 1 and the array at 0, hence the shift by one; codes outside the
        // range are passed over.
        if (h[0] >= 1 && h[0] <= _ENCL_STATUS_EX_T::kTypes) {
            table->count[h[0] - 1] = h[1];
            device = device || h[0] == kDeviceSlot;
            arrayDevice = arrayDevice || h[0] == kArrayDeviceSlot;
        }
    }
    std::uint32_t sum = 0;
    for (unsigned t = 0; t < _ENCL_STATUS_EX_T::kTypes; ++t) {
        sum += table->count[t];
    }
    table->size = static_cast<std::uint32_t>(sizeof(_ENCL_STATUS_EX_T)) + 8 * sum;
    return device && arrayDevice;
}

_ENCL_ELEM_STATUS_T* SesPageReader::extendedEntry(_ENCL_STATUS_EX_T* table, std::uint8_t type, unsigned k) {
    unsigned before = 0;
    for (unsigned t = 1; t < type; ++t) {
        before += table->count[t - 1];
    }
    return reinterpret_cast<_ENCL_ELEM_STATUS_T*>(reinterpret_cast<std::uint8_t*>(table) + sizeof(_ENCL_STATUS_EX_T) +
                                                  8 * (before + k));
}

const _ENCL_ELEM_STATUS_T* SesPageReader::extendedEntry(const _ENCL_STATUS_EX_T* table, std::uint8_t type, unsigned k) {
    return extendedEntry(const_cast<_ENCL_STATUS_EX_T*>(table), type, k);
}

namespace {

// Works out the offset from the address alone and reads the entry only when its last byte is
// inside the buffer; otherwise the zeroed copy goes back.
_ENCL_ELEM_STATUS_T inside(const void* table, const _ENCL_ELEM_STATUS_T* entry, std::size_t bufferBytes) {
    const std::size_t at = static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(entry) -
                                                    static_cast<const std::uint8_t*>(table));
    _ENCL_ELEM_STATUS_T e{};
    if (at + sizeof e <= bufferBytes) {
        std::memcpy(&e, entry, sizeof e);
    }
    return e;
}

}  // namespace

_ENCL_ELEM_STATUS_T SesPageReader::printedEntry(const _ENCL_STATUS_T* table, unsigned group, unsigned k) {
    return inside(table, basicEntry(table, group, k), _ENCL_STATUS_T::kBufferBytes);
}

_ENCL_ELEM_STATUS_T SesPageReader::printedEntry(const _ENCL_STATUS_EX_T* table, std::uint8_t type, unsigned k) {
    return inside(table, extendedEntry(table, type, k), _ENCL_STATUS_EX_T::kBufferBytes);
}

void SesPageReader::fillExtended(const _ENCL_CONFIG_T* config, _ENCL_STATUS_EX_T* table, const std::uint8_t* statusPage,
                                 std::size_t statusBytes) {
    if (table->size > _ENCL_STATUS_EX_T::kBufferBytes) {
        return;
    }
    struct Group {
        std::uint8_t type;
        const char* name;  // null: the group ends silently
    };
    static const Group kGroups[] = {{kPowerSupply, "PowerSupply"},
                                    {kCooling, "Cooling fans"},
                                    {kTempSensor, "temp sensor"},
                                    {kVoltageSensor, nullptr},
                                    {kEnclosure, "SES Ctrl Electronics"}};
    for (const Group& g : kGroups) {
        // A group with count 0 prints nothing, so the message appears just when the counts promise
        // an element that cannot be read from the status page.
        for (unsigned k = 0; k < table->count[g.type - 1]; ++k) {
            bool ok = false;
            store(statusPage, statusBytes, elementOffset(config, g.type, k), extendedEntry(table, g.type, k), &ok);
            if (!ok) {
                if (g.name != nullptr) {
                    std::printf("FillEnclStatus: SESEnclGetElemOffset returned 0 for %s %u!!!\n", g.name, k);
                }
                break;
            }
        }
    }
}
