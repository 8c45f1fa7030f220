#pragma once
// One firmware image component (72 bytes, all text).
#include <cstddef>

struct _CV_FLASH_COMP_INFO {
    char name[8];  // component code such as "APP", "BIOS", "BTBL"
    char version[32];
    char buildDate[16];
    char buildTime[16];
};
static_assert(sizeof(_CV_FLASH_COMP_INFO) == 72, "_CV_FLASH_COMP_INFO is 72 bytes");
static_assert(offsetof(_CV_FLASH_COMP_INFO, version) == 8, "version at 8");
static_assert(offsetof(_CV_FLASH_COMP_INFO, buildDate) == 40, "buildDate at 40");
static_assert(offsetof(_CV_FLASH_COMP_INFO, buildTime) == 56, "buildTime at 56");
