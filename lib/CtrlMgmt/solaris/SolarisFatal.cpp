#include "SolarisFatal.h"

#include <cstdio>
#include <cstdlib>

void SolarisFatal::ioctlFailed() {
    std::perror("ioctl error");
    std::fflush(nullptr);
    // exit, not _exit: the loggers and the print object are static objects
    // whose destructors write out and close their files.
    std::exit(1);
}
