/*
 * Converts sizes to text and back in integer arithmetic, so fractions are cut, not rounded.
 * writeDecimal returns the end of its digits, where the size functions append fraction, blank and
 * unit. ConvertDecimaltoInt yields the whole part and thousandths in the form ConvertSztoBlocks
 * takes.
 */
#include "StrFunc.h"

#include <cstdlib>
#include <cstring>

namespace {

// Writes the decimal digits of value at out and returns the end (NUL written).
char* writeDecimal(unsigned long long value, char* out) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0) {
        *out++ = digits[--n];
    }
    *out = '\0';
    return out;
}

// Indexed by the number of steps of 1024 above KB.
char const* const kUnitNames[] = {"KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

}  // namespace

int Convertitoa(unsigned int value, char* string) {
    writeDecimal(value, string);
    return 0;
}

int Calcstrlen(char const* str) { return static_cast<int>(std::strlen(str)); }

int GetValToString(unsigned long long Size, char* Str) {
    char* p = writeDecimal(Size / 1024, Str);
    *p++ = '.';
    // Long division, one digit a pass: remainder 256 gives 2560 / 1024 = 2, then 5120 / 1024 = 5
    // with nothing left, so ".25". The break follows the digit, so a whole number still gets ".0".
    unsigned long long r = Size % 1024;
    for (int i = 0; i < 3; ++i) {
        r *= 10;
        *p++ = static_cast<char>('0' + r / 1024);
        r %= 1024;
        if (r == 0) {
            break;
        }
    }
    *p++ = ' ';
    *p = '\0';
    return 0;
}

int ConvertSizetoUnits(unsigned long long Size, char* SizenUnit) {
    int n = 0;
    unsigned long long v = Size;
    while (v >= 1024) {
        ++n;
        // The last division is left to GetValToString, which needs the remainder: 975104 has n = 1
        // and prints "952.25 ", then "MB". 2097152 is divided once to 2048 and prints "2.0 GB".
        if (v / 1024 < 1024) {
            GetValToString(v, SizenUnit);
            break;
        }
        v /= 1024;
    }
    if (n == 0) {
        char* p = writeDecimal(v, SizenUnit);
        *p++ = ' ';
        *p = '\0';
    }
    std::strcat(SizenUnit, kUnitNames[n]);
    return 0;
}

int ConvertDecimaltoInt(char const* str, unsigned long long* IntSize, unsigned int* Decimal) {
    // The whole part is read as a signed 32-bit number and widened.
    long whole = std::strtol(str, nullptr, 10);
    *IntSize = static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(whole)));
    char const* point = std::strchr(str, '.');
    if (point == nullptr) {
        return 0;
    }
    char const* fraction = point + 1;
    unsigned int f = static_cast<unsigned int>(static_cast<int>(std::strtol(fraction, nullptr, 10)));
    std::size_t len = std::strlen(fraction);
    // Scales by the digits written, since strtol drops leading zeros: "1.5" gives 500, "1.05"
    // gives 50, "1.005" gives 5. Callers must pass at most three digits and nothing after them.
    if (f == 0) {
        *Decimal = 0;
    } else if (len == 1) {
        *Decimal = f * 100;
    } else if (len == 2) {
        *Decimal = f * 10;
    } else {
        *Decimal = f;
    }
    return 0;
}

int ConvertSztoBlocks(unsigned short Tid, unsigned long long IntSize, unsigned int Decimal, bool dec,
                      unsigned long long* Value) {
    // A megabyte is 2^20 bytes and a block 2^9, hence 11; each larger unit adds 10.
    unsigned int shift;
    switch (Tid) {
        case 0:
            shift = 11;
            break;
        case 1:
            shift = 21;
            break;
        case 2:
            shift = 31;
            break;
        default:
            return 0;
    }
    unsigned long long blocks = IntSize << shift;
    if (dec) {
        // Multiplied before dividing to keep the fraction: 1.25 GB is 2097152 + (250 << 21) / 1000
        // = 2621440 blocks.
        blocks += (static_cast<unsigned long long>(Decimal) << shift) / 1000;
    }
    *Value = blocks;
    return 0;
}
