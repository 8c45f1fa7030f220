#include "Pause.h"

#include <cerrno>
#include <ctime>

#include <unistd.h>

namespace {

PauseLimitSource gSource = nullptr;

// The simulated controller's limit on a pause, taken only while the
// program runs with its user's own ids; false when there is none.
bool pauseLimit(unsigned long long* ms) {
    if (gSource == nullptr || ::getuid() != ::geteuid() || ::getgid() != ::getegid()) return false;
    const long long limit = gSource();
    if (limit < 0) return false;
    *ms = static_cast<unsigned long long>(limit);
    return true;
}

}  // namespace

void setPauseLimitSource(PauseLimitSource source) { gSource = source; }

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
