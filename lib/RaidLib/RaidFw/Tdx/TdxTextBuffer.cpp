#include "TdxTextBuffer.h"

#include "PlainFormat.h"
#include "apstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

TdxTextBuffer::TdxTextBuffer() : length_(0) { std::memset(text_, 0, sizeof text_); }

void TdxTextBuffer::add(const char* format, ...) {
    std::size_t room = kCapacity - length_;
    if (room <= 1) {
        return;
    }
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int n = PlainFormat::format(text_ + length_, room, format, args);
    va_end(args);
    if (n == PlainFormat::kOther) {
        // What the plain formatter left goes, so the bytes past the text
        // stay zero.
        std::memset(text_ + length_, 0, room);
        n = std::vsnprintf(text_ + length_, room, format, again);
    }
    va_end(again);
    if (n > 0) {
        length_ += static_cast<std::size_t>(n) < room ? static_cast<std::size_t>(n) : room - 1;
    }
}

void TdxTextBuffer::addChar(char c) {
    if (length_ + 1 < kCapacity) {
        text_[length_++] = c;
        text_[length_] = '\0';
    }
}

void TdxTextBuffer::addFiltered(const void* bytes, std::size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) {
        // A zero byte pads the field; any other byte that is not shown
        // as it is must not reach the terminal (apstring.h).
        addChar(p[i] == 0 ? ' ' : shownByte(p[i]));
    }
}

void TdxTextBuffer::addRaw(const void* bytes, std::size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] != 0) {
            addChar(shownByte(p[i]));
        }
    }
}
