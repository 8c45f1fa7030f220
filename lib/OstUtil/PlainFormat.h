// printf formatting of the plain formats, without the C library's stream
// set-up for every call: the page texts are made of thousands of short
// pieces ("Slot Number: %d\n"), and vsnprintf costs more to start than the
// piece costs to make.
#ifndef PLAINFORMAT_H
#define PLAINFORMAT_H

#include <cstdarg>
#include <cstddef>

class PlainFormat {
public:
    // What vsnprintf(dst, room, format, ap) does and returns, for a format
    // that holds only text, "%%" and the conversions d, i, u, x, X, s and c,
    // each without flags, width or precision and with l, ll or no length
    // ("(null)" for a null text, as the C library prints it). For any other
    // format kOther, with `dst` and `ap` spoilt: the caller formats a copy
    // of `ap` with vsnprintf instead.
    static constexpr int kOther = -2;
    static int format(char* dst, std::size_t room, const char* format, std::va_list ap);
};

#endif
