// The firmware image header search: the first input byte is the image type,
// the rest the image. Whatever the bytes, the search keeps at most 255
// headers, reads nothing outside the image, and the texts it takes from a
// header (version, package) are bounded and lie inside what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FlashImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t fwType = data[0] & 1u;
    const std::uint8_t* image = data + 1;
    const std::uint64_t length = size - 1;
    const flashimage::Reader read = [&](std::uint64_t offset, void* buffer, std::size_t n) {
        if (offset > length || n > length - offset) std::abort();
        std::memcpy(buffer, image + offset, n);
        return true;
    };
    std::vector<std::unique_ptr<flashimage::Header>> list;
    const int result = flashimage::findFlashHdrList(read, length, fwType, &list);
    if ((result == 0) == list.empty() || list.size() > flashimage::kMaxHeaders) std::abort();
    for (const auto& h : list) {
        if (h->bytes > sizeof(_FLASH_HDR) || !flashimage::isImageFamily(h->hdr.checkWord)) std::abort();
        const std::string version = h->version();
        std::string package;
        const bool hasPackage = h->packageVersion(&package);
        if (version.size() > flashimage::kMaxVersionChars || package.size() > flashimage::kMaxVersionChars) {
            std::abort();
        }
        if (flashimage::CompareVersion(version.c_str(), version.c_str()) != 0) std::abort();
        if (hasPackage) flashimage::CompareVersion(package.c_str(), version.c_str());
    }
    return 0;
}
