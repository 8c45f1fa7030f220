#pragma once
// Target-id list: 12-byte header form with room for one id.
#include <cstddef>
#include <cstdint>

struct _CV_LD_TARGETID_LIST {
    std::uint32_t size;
    std::uint32_t count;
    std::uint8_t pad[3];
    std::uint8_t targetId[1];  // count entries
};
static_assert(sizeof(_CV_LD_TARGETID_LIST) == 12, "_CV_LD_TARGETID_LIST header is 12 bytes");
static_assert(offsetof(_CV_LD_TARGETID_LIST, targetId) == 11, "targetId at 11");
