// Reads an enclosure's SES diagnostic pages through the controller's SCSI
// pass-through and locates element status in them: the configuration page
// (01h) says which element types the enclosure has and how many of each,
// the enclosure status page (02h) holds one overall and then the individual
// 4-byte status elements per type, in the configuration page's order.
//
// Every offset is bounded by the bytes the enclosure actually returned (the
// page's own length, capped by the allocation length): a header or element
// beyond them does not exist for this reader.
#ifndef SESPAGEREADER_H
#define SESPAGEREADER_H

#include <cstddef>
#include <cstdint>

#include "_ENCL_CONFIG_T.h"
#include "_ENCL_STATUS_EX_T.h"
#include "_ENCL_STATUS_T.h"

class Controller;

class SesPageReader {
public:
    // SES element type codes used by the status tables.
    enum ElementType : std::uint8_t {
        kDeviceSlot = 1,
        kPowerSupply = 2,
        kCooling = 3,
        kTempSensor = 4,
        kAlarm = 6,
        kSesCtrlElectronics = 7,
        kEnclosure = 14,
        kVoltageSensor = 18,
        kArrayDeviceSlot = 23,
    };
    static constexpr std::uint8_t kConfigPage = 0x01;
    static constexpr std::uint8_t kStatusPage = 0x02;
    static constexpr std::uint16_t kConfigAllocation = _ENCL_CONFIG_T::kPageBytes;
    // The primary enclosure descriptor's standard part.
    static constexpr std::uint8_t kMinDescriptorLength = 36;

    // RECEIVE DIAGNOSTIC RESULTS of `page` into `out` (`allocation` bytes);
    // the firmware status, -1 without a transport.
    static int receiveDiagnostic(Controller* controller, std::uint16_t deviceId, std::uint8_t page,
                                 std::uint16_t allocation, std::uint8_t* out);

    // Bytes of a page that the enclosure filled: its length field plus the
    // 4-byte header, at most `bufferBytes`.
    static std::size_t pageBytes(const std::uint8_t* page, std::size_t bufferBytes);

    // Derives the lengths of `config` from its page buffer. A page that is
    // not a configuration page, or whose enclosure descriptor is shorter
    // than its standard part, yields no type headers.
    static void parseConfig(_ENCL_CONFIG_T* config);
    // Type descriptor headers that lie wholly inside the bytes read.
    static unsigned headerCount(const _ENCL_CONFIG_T* config);
    // Header i (4 bytes: type, possible elements, subenclosure, text length).
    static const std::uint8_t* header(const _ENCL_CONFIG_T* config, unsigned i);

    // Offset of element `index` of `type` in the status page (first header
    // of that type), 0 when there is none.
    static std::uint32_t elementOffset(const _ENCL_CONFIG_T* config, std::uint8_t type, unsigned index);
    // Copies the element at `offset` when it lies inside the bytes read of
    // `statusPage`; false otherwise.
    static bool element(const std::uint8_t* statusPage, std::size_t statusBytes, std::uint32_t offset,
                        _ENCL_ELEM_STATUS_T* entry);

    // The counts of the basic table from the headers; true when headers of
    // both device slots and array device slots were found. The size field
    // follows from the counts.
    static bool countBasic(const _ENCL_CONFIG_T* config, _ENCL_STATUS_T* table);
    // The entries of the basic table (its counts set, the table fits its buffer).
    static void fillBasic(const _ENCL_CONFIG_T* config, _ENCL_STATUS_T* table, const std::uint8_t* statusPage,
                          std::size_t statusBytes);
    static bool countExtended(const _ENCL_CONFIG_T* config, _ENCL_STATUS_EX_T* table);
    // The entries of the power supplies, cooling, temperature and voltage
    // sensors and chassis; an element missing from the status page ends its
    // group with a line on standard output (not for voltage sensors).
    static void fillExtended(const _ENCL_CONFIG_T* config, _ENCL_STATUS_EX_T* table, const std::uint8_t* statusPage,
                             std::size_t statusBytes);

    // Entry k of a basic group (0 slots, 1 power supplies, 2 fans,
    // 3 temperature sensors, 4 alarms, 5 SIM modules).
    static _ENCL_ELEM_STATUS_T* basicEntry(_ENCL_STATUS_T* table, unsigned group, unsigned k);
    static const _ENCL_ELEM_STATUS_T* basicEntry(const _ENCL_STATUS_T* table, unsigned group, unsigned k);
    // Entry k of element type `type` in the extended table.
    static _ENCL_ELEM_STATUS_T* extendedEntry(_ENCL_STATUS_EX_T* table, std::uint8_t type, unsigned k);
    static const _ENCL_ELEM_STATUS_T* extendedEntry(const _ENCL_STATUS_EX_T* table, std::uint8_t type, unsigned k);
    // The same entries for printing: a zero entry (status "Unsupported")
    // where the counts place one past the table's buffer, as they do for a
    // table too large to be filled.
    static _ENCL_ELEM_STATUS_T printedEntry(const _ENCL_STATUS_T* table, unsigned group, unsigned k);
    static _ENCL_ELEM_STATUS_T printedEntry(const _ENCL_STATUS_EX_T* table, std::uint8_t type, unsigned k);
};

#endif
