#pragma once
// Connector multiplexer modes (5 bytes).
#include <cstdint>

struct _CV_SAS_MUX_LIST {
    static constexpr unsigned kMaxMux = 4;
    std::uint8_t sasMuxCount;          // multiplexed connectors, at most 4
    std::uint8_t sasMuxMode[kMaxMux];  // 1 internal, 2 external, 3 auto; 0 no multiplexer
};
static_assert(sizeof(_CV_SAS_MUX_LIST) == 5, "_CV_SAS_MUX_LIST is 5 bytes");
