#pragma once
// RAID configuration: a 32-byte header, then arrayCount array records,
// logDrvCount logical-drive records and sparesCount spare records, packed one
// after another. The struct is the shortest form (616 bytes: the header and
// room for one record of each kind); longer buffers continue past it and are
// reached through the record accessors, which step by the fixed record sizes.
#include <cstddef>
#include <cstdint>
#include "_CV_ARRAY.h"
#include "_CV_LD_CONFIG.h"
#include "_CV_SPARE.h"

struct alignas(8) _CV_CONFIG_DATA {
    std::uint32_t size;  // total bytes (header and all records)
    std::uint16_t arrayCount;
    std::uint16_t arraySize;  // 288
    std::uint16_t logDrvCount;
    std::uint16_t logDrvSize;  // 256
    std::uint16_t sparesCount;
    std::uint16_t sparesSize;  // 40
    std::uint8_t reserved[16];
    std::uint8_t records[584];

    static constexpr std::uint32_t kHeaderLength = 32;
    static constexpr std::uint32_t kMinLength = 616;
    static constexpr std::uint16_t kArraySize = 288;
    static constexpr std::uint16_t kLdSize = 256;
    static constexpr std::uint16_t kSpareSize = 40;

    // Length of a configuration with the given counts, records packed.
    static constexpr std::uint32_t packedLength(std::uint32_t arrays, std::uint32_t lds, std::uint32_t spares) {
        return kHeaderLength + arrays * kArraySize + lds * kLdSize + spares * kSpareSize;
    }
    std::uint32_t arrayOffset(std::uint32_t i) const { return kHeaderLength + i * kArraySize; }
    std::uint32_t ldOffset(std::uint32_t i) const { return kHeaderLength + arrayCount * kArraySize + i * kLdSize; }
    std::uint32_t spareOffset(std::uint32_t i) const {
        return kHeaderLength + arrayCount * kArraySize + logDrvCount * kLdSize + i * kSpareSize;
    }
    _CV_ARRAY* arrayAt(std::uint32_t i) { return reinterpret_cast<_CV_ARRAY*>(bytes() + arrayOffset(i)); }
    _CV_LD_CONFIG* ldAt(std::uint32_t i) { return reinterpret_cast<_CV_LD_CONFIG*>(bytes() + ldOffset(i)); }
    _CV_SPARE* spareAt(std::uint32_t i) { return reinterpret_cast<_CV_SPARE*>(bytes() + spareOffset(i)); }
    const _CV_ARRAY* arrayAt(std::uint32_t i) const {
        return reinterpret_cast<const _CV_ARRAY*>(bytes() + arrayOffset(i));
    }
    const _CV_LD_CONFIG* ldAt(std::uint32_t i) const {
        return reinterpret_cast<const _CV_LD_CONFIG*>(bytes() + ldOffset(i));
    }
    const _CV_SPARE* spareAt(std::uint32_t i) const {
        return reinterpret_cast<const _CV_SPARE*>(bytes() + spareOffset(i));
    }

private:
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(this); }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(this); }
};
static_assert(sizeof(_CV_CONFIG_DATA) == 616, "_CV_CONFIG_DATA shortest form is 616 bytes");
static_assert(offsetof(_CV_CONFIG_DATA, arrayCount) == 4, "arrayCount at 4");
static_assert(offsetof(_CV_CONFIG_DATA, arraySize) == 6, "arraySize at 6");
static_assert(offsetof(_CV_CONFIG_DATA, logDrvCount) == 8, "logDrvCount at 8");
static_assert(offsetof(_CV_CONFIG_DATA, logDrvSize) == 10, "logDrvSize at 10");
static_assert(offsetof(_CV_CONFIG_DATA, sparesCount) == 12, "sparesCount at 12");
static_assert(offsetof(_CV_CONFIG_DATA, sparesSize) == 14, "sparesSize at 14");
static_assert(offsetof(_CV_CONFIG_DATA, records) == 32, "records at 32");
