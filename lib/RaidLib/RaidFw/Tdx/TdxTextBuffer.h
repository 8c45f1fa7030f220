// A text assembled piece by piece in a fixed, zeroed buffer, as the drive
// and logical-drive descriptions are: formatted pieces, character fields
// shown byte by byte, and nothing ever written past the buffer's end.
#ifndef TDXTEXTBUFFER_H
#define TDXTEXTBUFFER_H

#include <cstddef>

class TdxTextBuffer {
public:
    static constexpr std::size_t kCapacity = 1024;

    TdxTextBuffer();

    // printf-style piece appended at the end; a piece that does not fit is
    // cut at the buffer's end.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Each of `n` bytes: a printable character as itself, a zero byte as
    // one blank, any other byte as '?' (shownByte, apstring.h).
    void addFiltered(const void* bytes, std::size_t n);
    // Each of `n` bytes as shownByte shows it; a zero byte adds nothing.
    void addRaw(const void* bytes, std::size_t n);

    const char* text() const { return text_; }
    std::size_t length() const { return length_; }

private:
    void addChar(char c);

    char text_[kCapacity];
    std::size_t length_;
};

#endif
