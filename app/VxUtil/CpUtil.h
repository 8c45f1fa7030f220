// Small text helpers shared by the command processors and parsers: the
// print layer's level, below both.
#ifndef CPUTIL_H
#define CPUTIL_H

#include <cstdint>

// Hexadecimal value of a text: leading blanks and one "0x"/"0X" prefix are
// skipped, digits are read up to the first other character; the value wraps
// modulo 2^64 and a text without digits gives 0.
std::uint64_t atoh(const char* text);

// Kilobytes of a count of blocks of `blockSize` bytes: blocks / 2 for
// 512-byte blocks (and for a block size not known, 0), blocks times
// blockSize / 1024 for larger ones (4096-byte sectors: 4 KB a block).
std::uint64_t blocksToKb(std::uint64_t blocks, unsigned blockSize);

// Cuts a line at its first '#'; a line without '#' is unchanged.
void stripComment(char* line);

// An enclosure id as text ("N/A" for 0xFFFF, the drive is not in an
// enclosure). The text lives in one static buffer that the next call
// overwrites.
char* getEnclIdStr(unsigned short enclId);

#endif
