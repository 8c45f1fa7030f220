/*
 * Strips leading and trailing white space by editing the caller's own zero-terminated buffer, so
 * the text must be writable.
 */
#include "TextTrim.h"

#include <cctype>
#include <cstring>

char* TextTrim::rtrim(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    std::size_t n = std::strlen(text);
    while (n > 0 && std::isspace(static_cast<unsigned char>(text[n - 1]))) {
        text[--n] = '\0';
    }
    return text;
}

char* TextTrim::ltrim(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    std::size_t skip = 0;
    while (text[skip] != '\0' && std::isspace(static_cast<unsigned char>(text[skip]))) {
        ++skip;
    }
    if (skip > 0) {
        // The +1 moves the terminator too; memmove is needed because source and target overlap.
        std::memmove(text, text + skip, std::strlen(text + skip) + 1);
    }
    return text;
}

char* TextTrim::trim(char* text) { return ltrim(rtrim(text)); }
