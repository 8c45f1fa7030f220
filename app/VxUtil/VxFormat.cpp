/*
 * Formats into a stack buffer first and goes to the heap only for a text that does not fit there.
 */
#include "VxFormat.h"

#include "PlainFormat.h"

#include <cstdio>
#include <vector>

std::string vxVFormat(char const* format, std::va_list ap) {
    if (format == nullptr) {
        return std::string();
    }
    char small[2048];
    // A va_list can be walked only once, so each pass that may run gets its own.
    std::va_list again;
    va_copy(again, ap);
    std::va_list plain;
    va_copy(plain, ap);
    int n = PlainFormat::format(small, sizeof small, format, plain);
    va_end(plain);
    if (n == PlainFormat::kOther) n = std::vsnprintf(small, sizeof small, format, ap);
    if (n < 0) {
        va_end(again);
        return std::string();
    }
    // The terminator needs a byte as well: 2047 characters still fit, 2048 go to the heap.
    if (static_cast<std::size_t>(n) < sizeof small) {
        va_end(again);
        return std::string(small, static_cast<std::size_t>(n));
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    return std::string(big.data(), static_cast<std::size_t>(n));
}

std::string vxFormat(char const* format, ...) {
    std::va_list ap;
    va_start(ap, format);
    std::string text = vxVFormat(format, ap);
    va_end(ap);
    return text;
}
