/*
 * Parses the pause limit anew on each call and keeps no copy.
 */
#include "SimPauseLimit.h"

#include <cerrno>
#include <cstdlib>

namespace tarnsim {

long long pauseLimitMs() {
    const char* text = std::getenv("BREVANT_PAUSE_MS");
    if (text == nullptr || *text == '\0' || *text == '-') return -1;
    char* end = nullptr;
    // strtoull sets errno only on failure, so an old error would reject a good number.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > 86400000ull) return -1;
    return static_cast<long long>(value);
}

}  // namespace tarnsim
