#pragma once
// List of views: the 152-byte header form (room for one view); a full read
// is count * 152 + 152 bytes.
#include <cstddef>
#include <cstdint>
#include "_CV_LD_VIEW_INFO.h"

struct _CV_LD_VIEW_LIST {
    std::uint32_t size;
    std::uint32_t count;
    _CV_LD_VIEW_INFO view[1];

    static constexpr std::uint32_t kHeaderLength = 152;
};
static_assert(sizeof(_CV_LD_VIEW_LIST) == 152, "_CV_LD_VIEW_LIST header is 152 bytes");
static_assert(offsetof(_CV_LD_VIEW_LIST, view) == 8, "view at 8");
