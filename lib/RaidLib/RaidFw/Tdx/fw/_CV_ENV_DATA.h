#pragma once
// Controller environment data (1024 bytes): NUL-terminated "key=value"
// texts, ended by an empty text.
#include <cstddef>
#include <cstdint>

struct _CV_ENV_DATA {
    std::uint32_t size;
    char data[1020];
};
static_assert(sizeof(_CV_ENV_DATA) == 1024, "_CV_ENV_DATA is 1024 bytes");
static_assert(offsetof(_CV_ENV_DATA, data) == 4, "data at 4");
