/*
 * Walks the format once, copying runs of plain text and converting each argument straight into the
 * caller's buffer. Output alone keeps the bounds and the running count, so the loop has no test
 * for room. The walk stops at the first conversion it does not handle, when earlier arguments may
 * already be taken and text written.
 */
#include "PlainFormat.h"

#include <cstring>

namespace {

// Puts as much as fits in `room` bytes (a zero byte included), counting it
// all, as vsnprintf counts.
class Output {
public:
    Output(char* dst, std::size_t room) : dst_(dst), room_(room) {}
    void put(const char* s, std::size_t n) {
        // Written as a sum because room_ - 1 would wrap for room 0. With room 8 and 5 bytes
        // counted, 2 more fit; a third is dropped but still counted.
        if (count_ + 1 < room_) {
            const std::size_t fits = room_ - 1 - count_;
            std::memcpy(dst_ + count_, s, n < fits ? n : fits);
        }
        count_ += n;
    }
    void put(char c) { put(&c, 1); }
    int finish() {
        // The zero byte follows the text, or takes the last byte when the text was cut: room 8 and
        // count 12 put it at index 7. Room 0 writes nothing.
        if (room_ > 0) dst_[count_ < room_ ? count_ : room_ - 1] = '\0';
        return static_cast<int>(count_);
    }

private:
    char* dst_;
    std::size_t room_;
    std::size_t count_ = 0;
};

// Digits come out lowest first, so buf is filled from its end backwards. The do loop gives "0" for
// zero, and 24 bytes hold the 20 digits of the largest 64-bit value.
void putUnsigned(Output& out, unsigned long long v, unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buf[24];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = digits[v % base];
        v /= base;
    } while (v != 0);
    out.put(p, static_cast<std::size_t>(end - p));
}

// The length of a conversion: none, l or ll.
enum Length { kInt, kLong, kLongLong };

}  // namespace

int PlainFormat::format(char* dst, std::size_t room, const char* format, std::va_list ap) {
    if (format == nullptr) return kOther;
    Output out(dst, room);
    const char* p = format;
    for (;;) {
        const char* run = p;
        p = std::strchr(run, '%');
        if (p == nullptr) p = run + std::strlen(run);
        if (p != run) out.put(run, static_cast<std::size_t>(p - run));
        if (*p == '\0') return out.finish();
        ++p;
        if (*p == '%') {
            out.put('%');
            ++p;
            continue;
        }
        Length length = kInt;
        if (*p == 'l') {
            ++p;
            length = kLong;
            if (*p == 'l') {
                ++p;
                length = kLongLong;
            }
        }
        // Steps past the letter, even the terminator of a format ending in '%'; that lands in
        // default, which returns before p is read again.
        switch (*p++) {
            case 'd':
            case 'i': {
                const long long v = length == kInt    ? va_arg(ap, int)
                                    : length == kLong ? va_arg(ap, long)
                                                      : va_arg(ap, long long);
                unsigned long long magnitude = static_cast<unsigned long long>(v);
                if (v < 0) {
                    out.put('-');
                    // Negated as unsigned, because the lowest long long has no positive
                    // counterpart: its magnitude 9223372036854775808 fits only here.
                    magnitude = 0 - magnitude;
                }
                putUnsigned(out, magnitude, 10, false);
                break;
            }
            case 'u':
            case 'x':
            case 'X': {
                const char letter = p[-1];
                const unsigned long long v = length == kInt    ? va_arg(ap, unsigned)
                                             : length == kLong ? va_arg(ap, unsigned long)
                                                               : va_arg(ap, unsigned long long);
                putUnsigned(out, v, letter == 'u' ? 10 : 16, letter == 'X');
                break;
            }
            case 's': {
                if (length != kInt) return kOther;  // %ls is wide
                const char* s = va_arg(ap, const char*);
                if (s == nullptr) s = "(null)";
                out.put(s, std::strlen(s));
                break;
            }
            case 'c':
                if (length != kInt) return kOther;  // %lc is wide
                out.put(static_cast<char>(static_cast<unsigned char>(va_arg(ap, int))));
                break;
            default:  // flags, width, precision, other lengths and conversions
                return kOther;
        }
    }
}
