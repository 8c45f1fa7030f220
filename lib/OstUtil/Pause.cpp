#include "Pause.h"

#include <cerrno>
#include <ctime>

void waitSeconds(unsigned seconds) {
    timespec left{static_cast<time_t>(seconds), 0};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}
