/*
 * Joins two 32-byte blocks and eight spans into one record. The spans fill bytes 64 to 255, so a
 * _CV_SPAN takes 192 / 8 = 24 bytes.
 */
#pragma once
// Logical-drive record of the configuration data (256 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_LD_PARAMETERS.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_SPAN.h"

struct _CV_LD_CONFIG {
    _CV_LD_PROPERTIES properties;
    _CV_LD_PARAMETERS params;
    _CV_SPAN span[8];
};
static_assert(sizeof(_CV_LD_CONFIG) == 256, "_CV_LD_CONFIG is 256 bytes");
static_assert(offsetof(_CV_LD_CONFIG, params) == 32, "params at 32");
static_assert(offsetof(_CV_LD_CONFIG, span) == 64, "span at 64");
