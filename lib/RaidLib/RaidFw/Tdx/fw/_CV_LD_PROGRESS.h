#pragma once
// Progress of a logical drive's operations (36 bytes). The same layout is the
// reply of the progress command (_VD_PROGRESS).
#include <cstddef>
#include <cstdint>
#include "_CV_PROGRESS.h"

struct _CV_LD_PROGRESS {
    std::uint32_t active;  // bits: 0 cc, 1 bgi, 2 fgi, 3 recon, 4 erase, 5 disassociate, 6 locate
    _CV_PROGRESS cc;       // also erase
    _CV_PROGRESS bgi;
    _CV_PROGRESS fgi;
    _CV_PROGRESS recon;
    _CV_PROGRESS disassociate;
    std::uint32_t pause;  // bits in the order of active
    _CV_PROGRESS reserved[2];

    static constexpr std::uint32_t kCc = 1u << 0;
    static constexpr std::uint32_t kBgi = 1u << 1;
    static constexpr std::uint32_t kFgi = 1u << 2;
    static constexpr std::uint32_t kRecon = 1u << 3;
    static constexpr std::uint32_t kErase = 1u << 4;
    static constexpr std::uint32_t kDisassociate = 1u << 5;
    static constexpr std::uint32_t kLocate = 1u << 6;
};
typedef _CV_LD_PROGRESS _VD_PROGRESS;
static_assert(sizeof(_CV_LD_PROGRESS) == 36, "_CV_LD_PROGRESS is 36 bytes");
static_assert(offsetof(_CV_LD_PROGRESS, cc) == 4, "cc at 4");
static_assert(offsetof(_CV_LD_PROGRESS, recon) == 16, "recon at 16");
static_assert(offsetof(_CV_LD_PROGRESS, disassociate) == 20, "disassociate at 20");
static_assert(offsetof(_CV_LD_PROGRESS, pause) == 24, "pause at 24");
static_assert(offsetof(_CV_LD_PROGRESS, reserved) == 28, "reserved at 28");
