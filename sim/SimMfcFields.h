// The named fields of the manufacturing defaults, so that the state file can
// keep them by name.
#ifndef SIMMFCFIELDS_H
#define SIMMFCFIELDS_H

#include <cstddef>
#include <cstdint>

namespace tarnsim {

struct SimMfcField {
    const char* name;
    std::size_t offset;
    std::size_t width;  // 1, 2, 4 or 8 bytes, little-endian
};

class SimMfcFields {
public:
    static const SimMfcField* rows(std::size_t* count);
    static const SimMfcField* find(const char* name);
    static std::uint64_t get(const std::uint8_t* block, const SimMfcField& f);
    static void set(std::uint8_t* block, const SimMfcField& f, std::uint64_t value);
};

}  // namespace tarnsim

#endif
