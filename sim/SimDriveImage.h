// The drive firmware images tarnsim-fwimage makes (sim/tools): one block
// that starts with the mark and the revision the image brings, 1 to 4
// printable characters, then zeros. A simulated drive that takes such an
// image reports that revision.
#ifndef SIMDRIVEIMAGE_H
#define SIMDRIVEIMAGE_H

#include <cstddef>
#include <cstring>
#include <string>

namespace tarnsim {

constexpr char kDriveImageMark[] = "TARNSIM DRIVE FIRMWARE ";
constexpr std::size_t kDriveImageMarkLength = sizeof kDriveImageMark - 1;
// The four bytes of a drive's revision in its inquiry data.
constexpr std::size_t kDriveImageMaxRevision = 4;

// The revision a drive image brings; "" when the bytes are not such an image.
inline std::string driveImageRevision(const unsigned char* data, std::size_t size) {
    if (size < kDriveImageMarkLength || std::memcmp(data, kDriveImageMark, kDriveImageMarkLength) != 0) return "";
    std::string revision;
    for (std::size_t at = kDriveImageMarkLength; at < size && data[at] != 0; ++at) {
        if (data[at] <= ' ' || data[at] > '~' || revision.size() == kDriveImageMaxRevision) return "";
        revision += static_cast<char>(data[at]);
    }
    return revision;
}

}  // namespace tarnsim

#endif
