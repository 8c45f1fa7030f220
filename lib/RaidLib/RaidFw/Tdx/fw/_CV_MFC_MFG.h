#pragma once
// Manufacturing data of the board (32 bytes). Dates are _CV_MFC_DATE words:
// bits 0-4 day, bits 5-8 month, bits 9-15 two-digit year.
#include <cstddef>
#include <cstdint>

struct _CV_MFC_MFG {
    std::uint16_t mfgDate;
    char sn[16];
    std::uint16_t reworkDate;
    char rev[8];
    std::uint8_t reserved[4];

    static constexpr std::uint16_t date(unsigned year2, unsigned month, unsigned day) {
        return static_cast<std::uint16_t>((day & 0x1Fu) | ((month & 0x0Fu) << 5) | ((year2 & 0x7Fu) << 9));
    }
};
static_assert(sizeof(_CV_MFC_MFG) == 32, "_CV_MFC_MFG is 32 bytes");
static_assert(offsetof(_CV_MFC_MFG, sn) == 2, "sn at 2");
static_assert(offsetof(_CV_MFC_MFG, reworkDate) == 18, "reworkDate at 18");
static_assert(offsetof(_CV_MFC_MFG, rev) == 20, "rev at 20");
static_assert(offsetof(_CV_MFC_MFG, reserved) == 28, "reserved at 28");
