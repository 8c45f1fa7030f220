/*
 * Converts numbers to and from the text forms used on the command line and screen, keeping no
 * state but the one buffer that getEnclIdStr fills.
 */
#include "CpUtil.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
// Five digits and the terminator.
char enclIdStr[6];

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::uint64_t blocksToKb(std::uint64_t blocks, unsigned blockSize) {
    // Two 512-byte blocks make a kilobyte, and an odd count rounds down: 7 blocks give 3.
    if (blockSize == 0 || blockSize == 512) return blocks / 2;
    const std::uint64_t perBlock = blockSize / 1024u;
    // A count past what the kilobytes can hold shows the largest value
    // rather than a wrapped one.
    if (perBlock != 0 && blocks > UINT64_MAX / perBlock) return UINT64_MAX;
    return blocks * perBlock;
}

std::uint64_t atoh(const char* text) {
    std::uint64_t value = 0;
    if (text == nullptr) return value;
    while (*text == ' ') ++text;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    // hexDigit gives -1 for the terminator too, so the loop stops at the end of the text. "1F"
    // goes 1, then 1 * 16 + 15 = 31.
    for (int d = hexDigit(*text); d >= 0; d = hexDigit(*++text)) {
        value = value * 16u + static_cast<std::uint64_t>(d);
    }
    return value;
}

void stripComment(char* line) {
    if (line == nullptr) return;
    char* hash = std::strchr(line, '#');
    if (hash != nullptr) *hash = '\0';
}

char* getEnclIdStr(unsigned short enclId) {
    if (enclId == 0xFFFF) {
        std::snprintf(enclIdStr, sizeof enclIdStr, "N/A");
    } else {
        // The largest id to get here is 65534, which fills the buffer exactly.
        std::snprintf(enclIdStr, sizeof enclIdStr, "%d", static_cast<int>(enclId));
    }
    return enclIdStr;
}
