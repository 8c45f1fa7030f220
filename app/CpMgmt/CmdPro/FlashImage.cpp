/*
 * Finds the component headers in a firmware image, reading the file through a function the caller
 * supplies. findFlashHdr looks for one header; findFlashHdrList calls it again and again, moving
 * on by each component's size, and componentsFillImage checks that the resulting list covers the
 * file without gaps. A Header keeps the count of bytes really read, and its text methods stay
 * within that count. CompareVersion stands apart and orders two version texts.
 */
#include "FlashImage.h"

#include <cstring>

namespace flashimage {

namespace {

// The image families of the controller maker's firmware packages.
constexpr std::uint32_t kFamilies[16] = {
    familyCode("CVR0"), familyCode("CVR1"), familyCode("CVR2"), familyCode("CVR3"),
    familyCode("CVR4"), familyCode("CVR5"), familyCode("CVR6"), familyCode("CVR7"),
    familyCode("CVS0"), familyCode("CVS1"), familyCode("CVS2"), familyCode("CVS3"),
    familyCode("CVQ0"), familyCode("CVQ1"), familyCode("CVB0"), familyCode("CVB1"),
};

// Indexed by component. A null code makes findFlashHdr accept any header; the others are padded to
// four characters because four bytes are compared.
const char* const kComponentCodes[FLASH_COMP_CNT] = {nullptr, "APP ", "BIOS", "BTBL", "CTLR", "PCLI", "QVMC"};

const std::uint8_t* bytesOf(const _FLASH_HDR& h) { return reinterpret_cast<const std::uint8_t*>(&h); }

// The NUL-terminated text at `at` of the record, up to `limit` bytes and
// kMaxVersionChars characters; false when it is not terminated by then.
bool textAt(const Header& h, std::uint64_t at, std::uint64_t limit, std::string* text, bool needEnd) {
    // A record near the end of the file may be read in part, so the bytes present bound the text,
    // whatever limit was asked for.
    if (limit > h.bytes) limit = h.bytes;
    if (at >= limit) return false;
    const std::uint8_t* p = bytesOf(h.hdr);
    std::uint64_t end = at;
    while (end < limit && p[end] != 0) ++end;
    if (needEnd && end >= limit) return false;
    std::uint64_t n = end - at;
    // An overlong text is cut and still counts as found.
    if (n > kMaxVersionChars) n = kMaxVersionChars;
    text->assign(reinterpret_cast<const char*>(p + at), static_cast<std::size_t>(n));
    return true;
}

}  // namespace

bool isImageFamily(std::uint32_t word) {
    for (std::uint32_t f : kFamilies)
        if (f == word) return true;
    return false;
}

bool Header::nameIs(const char (&code)[5]) const {
    // Besides the name, the low byte of the flash address must be zero. findFlashHdr compares the
    // name alone.
    return std::memcmp(hdr.name, code, 4) == 0 && (hdr.flashAddress & 0xFFu) == 0;
}

std::string Header::version() const {
    std::string text;
    // The result can be ignored: if the offset lies outside the record, the text stays empty.
    textAt(*this, hdr.versionOffset, bytes, &text, false);
    return text;
}

bool Header::packageVersion(std::string* value) const {
    const std::uint64_t block = hdr.environmentOffset;
    // The length word itself must lie inside the bytes read before it is copied out.
    if (block >= hdr.flashSize || block + 4 > bytes) return false;
    std::uint32_t length = 0;
    std::memcpy(&length, bytesOf(hdr) + block, sizeof length);
    const std::uint64_t blockEnd = block + 4 + length;
    static const char kKey[] = "PACKAGE=";
    std::uint64_t at = block + 4;
    // Entries follow one another, each with its NUL, and an empty one ends the search. With "A=1"
    // and then "PACKAGE=2.3", the first is stepped over and the second gives "2.3".
    while (at <= blockEnd && at < bytes) {
        std::string text;
        // Texts run to their NUL within what was read; a text cut off by
        // the end of the record is no entry.
        if (!textAt(*this, at, bytes, &text, true) || text.empty()) return false;
        if (text.compare(0, sizeof kKey - 1, kKey) == 0) {
            *value = text.substr(sizeof kKey - 1);
            return true;
        }
        // The end is searched for again because the text may have been cut to the maximum length.
        // textAt has already found a NUL within the record, so this loop stops.
        const std::uint8_t* p = bytesOf(hdr);
        while (p[at] != 0) ++at;
        ++at;
    }
    return false;
}

std::unique_ptr<Header> findFlashHdr(const Reader& read, std::uint64_t fileSize, std::uint64_t start,
                                     std::uint64_t length, _FLASH_COMP comp) {
    if (comp >= FLASH_COMP_CNT) return nullptr;
    const char* code = kComponentCodes[comp];
    for (std::uint64_t pos = start; pos < start + length; pos += kBlockBytes) {
        for (unsigned offset : kProbeOffsets) {
            const std::uint64_t at = pos + offset;
            std::uint32_t word = 0;
            // The bounds are tested before the read. A read that fails here just moves on to the
            // next probe, while a failed read of the whole record below ends the search.
            if (at + sizeof word > fileSize || !read(at, &word, sizeof word) || !isImageFamily(word)) continue;
            std::unique_ptr<Header> h(new Header);
            h->at = at;
            h->start = start;
            const std::uint64_t left = fileSize - at;
            h->bytes = static_cast<std::uint32_t>(left < sizeof(_FLASH_HDR) ? left : sizeof(_FLASH_HDR));
            if (!read(at, &h->hdr, h->bytes)) return nullptr;
            if (code == nullptr || std::memcmp(h->hdr.name, code, 4) == 0) return h;
            // The first family word found decides for the block: if it belongs to another
            // component, the remaining probe offsets are left out and the next block is tried.
            break;
        }
    }
    return nullptr;
}

int findFlashHdrList(const Reader& read, std::uint64_t fileSize, std::uint8_t fwType,
                     std::vector<std::unique_ptr<Header>>* list) {
    // Type 1 is exempt from the rule that the file is a whole number of blocks.
    if (fwType != 1 && fileSize % kBlockBytes != 0) return 1;
    std::uint64_t off = 0;
    // Headers are appended, and both the limit and the result go by the whole list, so the caller
    // should pass an empty one.
    while (off < fileSize && list->size() < kMaxHeaders) {
        std::unique_ptr<Header> h = findFlashHdr(read, fileSize, off, fileSize - off, FLASH_ANY);
        if (h == nullptr) break;
        // Taken before the move below, which leaves h null.
        const std::uint64_t step = h->hdr.flashSize;
        list->push_back(std::move(h));
        // A component of no size would find the same header again.
        if (step == 0) break;
        off += step;
    }
    return list->empty() ? 1 : 0;
}

bool componentsFillImage(const std::vector<std::unique_ptr<Header>>& list, std::uint64_t fileSize) {
    if (list.empty()) return false;
    std::uint64_t end = 0;
    for (const auto& h : list) {
        const std::uint64_t size = h->hdr.flashSize;
        // Each component must begin where the last one ended. The start is compared with the file
        // size first, so the subtraction can't wrap.
        if (h->start != end || size == 0 || h->start > fileSize || size > fileSize - h->start) return false;
        // A header past its own component's end lies in the next one.
        if (h->at >= h->start + size) return false;
        end = h->start + size;
    }
    // With sizes 0x10000 and 0x20000, a file of 0x30000 bytes passes and a longer one fails.
    return end == fileSize;
}

// Compares number by number, so "4.10" is above "4.9": 4 - 4 = 0, then 10 - 9 = 1. The sign gives
// the order; the amount is the first difference. When one text ends first with equal numbers so
// far, it is the lower: "4.1" against "4.1.2" gives -1.
std::int16_t CompareVersion(const char* a, const char* b) {
    char A[kMaxVersionChars + 1] = {};
    char B[kMaxVersionChars + 1] = {};
    // The copy stops one short of the zeroed buffer's end, so even a longer text is terminated.
    std::strncpy(A, a, kMaxVersionChars);
    std::strncpy(B, b, kMaxVersionChars);
    std::int16_t sign = 0;
    std::size_t pa = 0, pb = 0;
    for (;;) {
        std::size_t ea = pa, eb = pb;
        std::uint16_t va = 0, vb = 0;
        while (A[ea] >= '0' && A[ea] <= '9') va = static_cast<std::uint16_t>(va * 10u + (A[ea++] - '0'));
        while (B[eb] >= '0' && B[eb] <= '9') vb = static_cast<std::uint16_t>(vb * 10u + (B[eb++] - '0'));
        const bool aEnded = A[ea] == '\0', bEnded = B[eb] == '\0';
        if (aEnded && !bEnded) sign = -1;
        if (bEnded && !aEnded) sign = 1;
        const std::int16_t d = static_cast<std::int16_t>(static_cast<std::uint16_t>(va - vb));
        if (d != 0) return d;
        if (aEnded || bEnded) return sign;
        // Whatever character ended the number is taken as the separator and skipped.
        pa = ea + 1;
        pb = eb + 1;
    }
}

}  // namespace flashimage
