#ifndef BREVANT_SECRETTEXT_H
#define BREVANT_SECRETTEXT_H

// A string that holds a secret (a security key, a pass phrase): every copy
// wipes its text when it is overwritten or destroyed, so that no key stays
// behind in memory once the objects that carried it are gone.
//
//     SecretText key(po->getSecurityKey());   // wiped when key goes
//
// Keys are never shown, logged or stored; SecretText only makes sure that
// the program's own copies do not outlive their use.

#include <cstddef>
#include <cstring>

#include "OstString.h"

// Zeroes `n` bytes so that the compiler keeps the stores (a buffer about to
// be freed or left is otherwise not written): for blocks that carried a key.
// The barrier tells the compiler the zeroed bytes are read after it, so the
// memset stays; every firmware command's data block goes through here.
inline void wipeBytes(void* block, std::size_t n) {
    if (n == 0) return;
    std::memset(block, 0, n);
    __asm__ __volatile__("" : : "r"(block) : "memory");
}

class SecretText : public string {
public:
    SecretText() = default;
    explicit SecretText(const string& text) : string(text) {}
    SecretText(const SecretText& other) : string(other) {}
    ~SecretText() override { wipe(); }

    SecretText& operator=(const SecretText& other) {
        if (this != &other) {
            wipe();
            string::operator=(other);
        }
        return *this;
    }
    SecretText& operator=(const string& text) {
        if (this != &text) {
            wipe();
            string::operator=(text);
        }
        return *this;
    }
    SecretText& operator=(const char* text) {
        // The text may lie in this string's own buffer.
        string copy(text);
        wipe();
        string::operator=(copy);
        copy.wipe();
        return *this;
    }
};

#endif
