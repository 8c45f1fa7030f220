/*
 * One 32-bit word of permission bits, tested by ANDing it with the masks declared beside it.
 */
#pragma once
// Allowed configuration operations.
#include <cstdint>

struct _CV_CONFIG_ALLOWED_OPS {
    std::uint32_t word;

    static constexpr std::uint32_t kAddConfig = 1u << 0;
    static constexpr std::uint32_t kClearConfig = 1u << 1;
};
static_assert(sizeof(_CV_CONFIG_ALLOWED_OPS) == 4, "_CV_CONFIG_ALLOWED_OPS is 4 bytes");
