#pragma once
// Reconstruction request (136 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_LD_REF.h"
#include "_CV_PD_REF.h"

struct _CV_RECON {
    _CV_LD_REF ldRef;
    std::uint8_t operation;  // 0 no drive change, 1 add drives, 2 remove drives
    std::uint8_t newRaidLevel;
    std::uint8_t newPdCount;
    std::uint8_t percentExpansion;  // with operation 0
    _CV_PD_REF newPd[32];
};
static_assert(sizeof(_CV_RECON) == 136, "_CV_RECON is 136 bytes");
static_assert(offsetof(_CV_RECON, operation) == 4, "operation at 4");
static_assert(offsetof(_CV_RECON, newPd) == 8, "newPd at 8");
