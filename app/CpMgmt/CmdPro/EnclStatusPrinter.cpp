/*
 * Turns the element tables filled by SesPageReader into the text of the two enclosure commands.
 * Each table is printed group by group: a heading with the count, then one block per element,
 * fetched with SesPageReader::printedEntry. Power supplies, fans and temperature sensors share
 * their printers between both tables, so a change there shows in both commands. Each block decodes
 * single bits of the element's bytes and ends with the text of its status code.
 */
#include "EnclStatusPrinter.h"

#include "SesPageReader.h"
#include "VxUtil.h"

namespace {

void text(const char* s) { PRINT_MESSAGE(0x1, s); }
// Message 0x3 is also given signed values, such as temperatures, so counts are converted to int to
// match.
void number(unsigned n) { PRINT_MESSAGE(0x3, static_cast<int>(n)); }

// Bit 0 is the lowest: for byte 0x12, bits 1 and 4 are set.
bool bitSet(std::uint8_t byte, unsigned bit) { return (byte >> bit) & 1u; }

// One labelled count, a blank line, then `each` per element.
template <typename Each>
void group(const char* label, unsigned count, Each each) {
    // A count of zero still prints the heading with its 0, and `each` is not called.
    text(label);
    number(count);
    text("\n\n");
    for (unsigned k = 0; k < count; ++k) {
        each(k);
    }
}

}  // namespace

// The code is the index into the table, so the order of the texts must not change: 1 gives "OK"
// and 5 "Not Installed". Codes from 8 up get the invalid text instead of reading past the end.
const char* EnclStatusPrinter::statusText(unsigned status) {
    static const char* const kTexts[] = {
        "Unsupported\n",   "OK\n",      "Critical\n",     "Non Critical\n", "Unrecoverable\n",
        "Not Installed\n", "Unknown\n", "Not Available\n"};
    return status < sizeof kTexts / sizeof kTexts[0] ? kTexts[status] : "INVALID STATUS VALUE\n";
}

void EnclStatusPrinter::printPowerSupply(const _ENCL_ELEM_STATUS_T& e, unsigned k) {
    struct Flag {
        unsigned byte, bit;
        const char* text;
    };
    // The flags are independent and print in the order of these rows, not of their bits. With byte
    // 3 at 0x11, bits 0 and 4 are set, so "DC Failed" is followed by "Device is Off".
    static const Flag kFlags[] = {{3, 0, "Power Supply           : DC Failed \n"},
                                  {3, 1, "Power Supply           : AC Failed \n"},
                                  {3, 4, "Power Supply           : Device is Off \n"},
                                  {3, 3, "Power Supply           : Over Temperature Failed \n"},
                                  {2, 1, "Power Supply           : DC Over Current \n"},
                                  {2, 2, "Power Supply           : DC Under Voltage \n"},
                                  {2, 3, "Power Supply           : DC Over Voltage \n"}};
    text("Power Supply                 : ");
    number(k);
    text("\n");
    for (const Flag& f : kFlags) {
        if (bitSet(e.bytes[f.byte], f.bit)) {
            text(f.text);
        }
    }
    text("Power Supply Status          : ");
    text(statusText(e.status));
    text("\n");
}

void EnclStatusPrinter::printFan(const _ENCL_ELEM_STATUS_T& e, unsigned k) {
    text("Fan                          : ");
    number(k);
    text("\n");
    // The speed code is the low three bits; the mask drops the rest, so 0x24 gives 4, medium
    // speed. Codes other than 1, 4 and 7 print no speed line.
    switch (e.bytes[3] & 0x07u) {
        case 1:
            text("Fan Speed              :Low Speed\n");
            break;
        case 4:
            text("Fan Speed              :Medium Speed\n");
            break;
        case 7:
            text("Fan Speed              :High Speed\n");
            break;
        default:
            break;
    }
    text("Fan Status                   : ");
    text(statusText(e.status));
    text("\n");
}

void EnclStatusPrinter::printTempSensor(const _ENCL_ELEM_STATUS_T& e, unsigned k) {
    // Has to agree with the position of "Not Installed" in statusText.
    constexpr unsigned kNotInstalled = 5;
    text("Temp Sensor                  : ");
    number(k);
    text("\n");
    // Byte 2 counts degrees Celsius from -20; a sensor that is not
    // installed shows its byte as it stands.
    const int temperature = e.status == kNotInstalled ? e.bytes[2] : e.bytes[2] - 20;
    text("Temperature                  : ");
    PRINT_MESSAGE(0x3, temperature);
    text("\n");
    text("Temperature Sensor Status    : ");
    text(statusText(e.status));
    text("\n");
}

// The second argument of printedEntry is the group's place in the basic table, 0 for slots up to 5
// for SIM modules, and must match the count used beside it. The lambdas hold just the table
// pointer and run before group returns.
void EnclStatusPrinter::printBasic(const _ENCL_STATUS_T* t) {
    text("\n\n");
    group("Number of Slots              : ", t->slotCount, [t](unsigned k) {
        text("Slot                         : ");
        number(k);
        text("\n");
        text("Slot Status                  : ");
        text(statusText(SesPageReader::printedEntry(t, 0, k).status));
        text("\n");
    });
    group("Number of Power Supplies     : ", t->psCount,
          [t](unsigned k) { printPowerSupply(SesPageReader::printedEntry(t, 1, k), k); });
    group("Number of Fans               : ", t->fanCount,
          [t](unsigned k) { printFan(SesPageReader::printedEntry(t, 2, k), k); });
    group("Number of Temperature Sensors : ", t->tsCount,
          [t](unsigned k) { printTempSensor(SesPageReader::printedEntry(t, 3, k), k); });
    group("Number of Alarms             : ", t->alarmCount, [t](unsigned k) {
        const _ENCL_ELEM_STATUS_T e = SesPageReader::printedEntry(t, 4, k);
        text("Alarm                        : ");
        number(k);
        text("\n");
        // The three alarm bits are tested separately, so several lines may appear: 0x42 prints the
        // muted line and the critical one.
        if (bitSet(e.bytes[3], 6)) {
            text("Alarm Status             :Alarm Muted\n");
        }
        if (bitSet(e.bytes[3], 1)) {
            text("Alarm Status             :Critical Sound if Alarm Not Muted\n");
        }
        if (bitSet(e.bytes[3], 2)) {
            text("Alarm Status             :Non Critical Sound if Alarm Not Muted\n");
        }
        text("Alarm Status                 : ");
        text(statusText(e.status));
        text("\n");
    });
    group("Number of SIM Modules        : ", t->simCount, [t](unsigned k) {
        const _ENCL_ELEM_STATUS_T e = SesPageReader::printedEntry(t, 5, k);
        text("SIM Module                   : ");
        number(k);
        text("\n");
        if (bitSet(e.bytes[2], 0)) {
            text("SIM                          :Report set\n");
        }
        text("SIM Module Status            :");
        text(statusText(e.status));
        text("\n");
    });
}

// Groups are addressed by SES element type here. The types start at 1 and the count array at 0,
// hence the "- 1" on each count, while printedEntry takes the type itself. A new group needs both
// forms.
void EnclStatusPrinter::printExtended(const _ENCL_STATUS_EX_T* t) {
    const unsigned voltage = t->count[SesPageReader::kVoltageSensor - 1];
    // This message brings its own label and blank line, so the voltage sensors are looped over by
    // hand instead of through group.
    PRINT_MESSAGE(0x36026, voltage);
    for (unsigned k = 0; k < voltage; ++k) {
        const _ENCL_ELEM_STATUS_T e = SesPageReader::printedEntry(t, SesPageReader::kVoltageSensor, k);
        PRINT_MESSAGE(0x36029, k);
        // Byte 1 holds four separate limit flags. For 0x0A, bits 1 and 3 are set, and the critical
        // and warning lines for "over" both print.
        if (bitSet(e.bytes[1], 1)) {
            text("Voltage Sensor                :Crit Over\n");
        }
        if (bitSet(e.bytes[1], 0)) {
            text("Voltage Sensor                :Crit Under\n");
        }
        if (bitSet(e.bytes[1], 3)) {
            text("voltage Sensor                :Warn Over\n");
        }
        if (bitSet(e.bytes[1], 2)) {
            text("Voltage Sensor                :Warn Under\n");
        }
        text("Voltage Sensor Status             :");
        text(statusText(e.status));
        // Bytes 2-3: a signed big-endian count of 10 mV.
        const int value = static_cast<std::int16_t>(static_cast<std::uint16_t>((e.bytes[2] << 8) | e.bytes[3]));
        if (value >= 0) {
            PRINT_MESSAGE(0x36027, static_cast<unsigned>(value) * 10u);
        } else {
            // The minus sign stands in the message text, so the magnitude is passed. The value is
            // an int by now, so even -32768 can be negated.
            PRINT_MESSAGE(0x36028, static_cast<unsigned>(-value) * 10u);
        }
    }
    group("Number of Power Supplies     : ", t->count[SesPageReader::kPowerSupply - 1],
          [t](unsigned k) { printPowerSupply(SesPageReader::printedEntry(t, SesPageReader::kPowerSupply, k), k); });
    group("Number of Fans               : ", t->count[SesPageReader::kCooling - 1],
          [t](unsigned k) { printFan(SesPageReader::printedEntry(t, SesPageReader::kCooling, k), k); });
    group("Number of Temperature Sensors : ", t->count[SesPageReader::kTempSensor - 1],
          [t](unsigned k) { printTempSensor(SesPageReader::printedEntry(t, SesPageReader::kTempSensor, k), k); });
    group("Number of Chassis             : ", t->count[SesPageReader::kEnclosure - 1], [t](unsigned k) {
        text("Chassis                      : ");
        number(k);
        text("\n");
        text("Chassis Status               : ");
        text(statusText(SesPageReader::printedEntry(t, SesPageReader::kEnclosure, k).status));
        text("\n");
    });
}
