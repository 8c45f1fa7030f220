#pragma once
// One event record (256 bytes); an event list is a count, a reserved word
// and `count` of these.
#include <cstddef>
#include <cstdint>

struct _CV_EVT_DETAIL {
    std::uint32_t seqNum;
    std::uint32_t timeStamp;  // firmware time word
    std::uint32_t code;
    std::uint16_t locale;  // cl: _CV_EVT_CLASS_LOCALE
    std::uint8_t oobLocale;
    std::int8_t eventClass;
    std::uint8_t argType;
    std::uint8_t reserved1[15];
    std::uint8_t args[96];  // selected by argType
    char description[128];

    static constexpr std::uint32_t kListHeaderLength = 8;
};
static_assert(sizeof(_CV_EVT_DETAIL) == 256, "_CV_EVT_DETAIL is 256 bytes");
static_assert(offsetof(_CV_EVT_DETAIL, code) == 8, "code at 8");
static_assert(offsetof(_CV_EVT_DETAIL, locale) == 12, "cl at 12");
static_assert(offsetof(_CV_EVT_DETAIL, eventClass) == 15, "eventClass at 15");
static_assert(offsetof(_CV_EVT_DETAIL, argType) == 16, "argType at 16");
static_assert(offsetof(_CV_EVT_DETAIL, args) == 32, "args at 32");
static_assert(offsetof(_CV_EVT_DETAIL, description) == 128, "description at 128");
