/*
 * Fixes the layout of two 8-character part fields and a reserved tail; a full field has no
 * terminating NUL, so bound reads by its width.
 */
#pragma once
// Second manufacturing block (32 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_MFC_MFG_2 {
    char batteryFRU[8];
    char qvmFRU[8];  // cache-offload module FRU
    std::uint8_t resv2[16];
};
static_assert(sizeof(_CV_MFC_MFG_2) == 32, "_CV_MFC_MFG_2 is 32 bytes");
static_assert(offsetof(_CV_MFC_MFG_2, qvmFRU) == 8, "qvmFRU at 8");
static_assert(offsetof(_CV_MFC_MFG_2, resv2) == 16, "resv2 at 16");
