#include "Pause.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace {

const char* const kPauseEnv = "BREVANT_PAUSE_MS";

// The harness's limit on a pause, read only while the program runs with
// its user's own ids; false when none is set or it is not a number.
bool pauseLimit(unsigned long long* ms) {
    if (::getuid() != ::geteuid() || ::getgid() != ::getegid()) return false;
    const char* text = std::getenv(kPauseEnv);
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || *text == '-') return false;
    *ms = value;
    return true;
}

}  // namespace

unsigned long long pauseMilliseconds(unsigned seconds) {
    const unsigned long long whole = static_cast<unsigned long long>(seconds) * 1000u;
    unsigned long long limit = 0;
    return pauseLimit(&limit) && limit < whole ? limit : whole;
}

void waitSeconds(unsigned seconds) {
    const unsigned long long ms = pauseMilliseconds(seconds);
    if (ms == 0) return;
    timespec left{static_cast<time_t>(ms / 1000u), static_cast<long>(ms % 1000u) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
