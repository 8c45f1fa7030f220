// Controller firmware image files: the component headers at the probe
// offsets of each 64 KiB block, the package version in a header's
// environment block, and the comparison of version texts. The image is
// read through a reader that reads exactly the bytes asked for (the
// command's one open image file, or bytes in memory for tests); nothing
// outside what was read is ever used.
#ifndef FLASHIMAGE_H
#define FLASHIMAGE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct _FLASH_HDR {
    std::uint32_t checkWord;
    std::uint32_t loadAddress;
    std::uint32_t dataSize;
    std::uint32_t startAddress;
    char name[4];
    std::uint32_t flashAddress;
    std::uint32_t flashSize;
    std::uint32_t versionOffset;
    std::uint32_t buildDataOffset;
    std::uint32_t buildTimeOffset;
    std::uint32_t environmentOffset;
    std::uint32_t appSpecific;
    std::uint32_t expandedCheckWord;
    std::uint32_t headerSize;
    std::uint32_t crc;
    std::uint8_t doNotUseTheImage;
    std::uint8_t compressed;
    std::uint8_t reserved[1022];
};
#pragma pack(pop)
static_assert(sizeof(_FLASH_HDR) == 1084, "_FLASH_HDR is 1084 bytes");

enum _FLASH_COMP {
    FLASH_ANY = 0,
    FLASH_APP,
    FLASH_BIOS,
    FLASH_BLK,
    FLASH_CTLR,
    FLASH_PCLI,
    FLASH_QVMC,
    FLASH_COMP_CNT
};

namespace flashimage {

constexpr std::uint32_t kBlockBytes = 65536;
constexpr unsigned kProbeOffsets[] = {0, 32, 8224, 65408};
// At most this many headers are kept of one image.
constexpr std::size_t kMaxHeaders = 255;
// Version texts are compared and shown up to this many characters.
constexpr std::size_t kMaxVersionChars = 127;

// Whether `word` is one of the sixteen image-family codes.
bool isImageFamily(std::uint32_t word);
// The image-family code of these four characters.
constexpr std::uint32_t familyCode(const char (&c)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[3])) << 24;
}

// Reads exactly n bytes at an offset; false when it cannot.
typedef std::function<bool(std::uint64_t offset, void* buffer, std::size_t n)> Reader;

// A header record as read: the bytes past `bytes` (a header near the end of
// the file) read as zero and are never used as text.
struct Header {
    _FLASH_HDR hdr{};
    std::uint32_t bytes = 0;
    // Where the header stands in the file, and where the search that found
    // it started: its component runs flashSize bytes from there.
    std::uint64_t at = 0;
    std::uint64_t start = 0;
    // The name as a four-character text followed by the low byte of
    // flashAddress, as the processor matches "APP " and "QVMC".
    bool nameIs(const char (&code)[5]) const;
    // The version text at versionOffset (empty when it lies outside what
    // was read), at most kMaxVersionChars characters.
    std::string version() const;
    // The VALUE of the "PACKAGE=VALUE" text of the environment block, when
    // the block lies inside the component and what was read.
    bool packageVersion(std::string* value) const;
};

// The first header at or after `start` within `length` bytes, of the
// component `comp` (any component for FLASH_ANY); null when there is none.
std::unique_ptr<Header> findFlashHdr(const Reader& read, std::uint64_t fileSize, std::uint64_t start,
                                     std::uint64_t length, _FLASH_COMP comp);
// Every header of the image in file order: 0 when at least one was found,
// 1 otherwise (1 at once for controller firmware whose size is not a whole
// number of blocks). The search stops at a flash size of 0 or one that runs
// past the end, and after kMaxHeaders headers.
int findFlashHdrList(const Reader& read, std::uint64_t fileSize, std::uint8_t fwType,
                     std::vector<std::unique_ptr<Header>>* list);

// Whether the components of a list findFlashHdrList made fill the image
// exactly: each of some size, holding its own header, none running past the
// end of the file, and the last one ending where the file ends. An image
// cut short (a download or copy that stopped), with components that
// overlap or with bytes after its last component is incomplete or damaged.
bool componentsFillImage(const std::vector<std::unique_ptr<Header>>& list, std::uint64_t fileSize);

// Positive when version a is newer than b, 0 when they are equal, negative
// when a is older.
std::int16_t CompareVersion(const char* a, const char* b);

}  // namespace flashimage

#endif
