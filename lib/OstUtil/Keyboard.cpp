/*
 * Polls descriptors for input without waiting and hands out one shared keyboard object, built on
 * first use.
 */
#include "Keyboard.h"

#include "SolKeyboard.h"

#include <sys/select.h>

Keyboard* Keyboard::getInstance() {
    static SolKeyboard instance;
    return &instance;
}

int keyhitFd(int fd) {
    // FD_SET on a descriptor outside this range would write beyond the set.
    if (fd < 0 || fd >= FD_SETSIZE) {
        return 0;
    }
    fd_set readSet;
    FD_ZERO(&readSet);
    FD_SET(fd, &readSet);
    struct timeval timeout = {0, 0};
    int rc = ::select(fd + 1, &readSet, nullptr, nullptr, &timeout);
    return (rc > 0 && FD_ISSET(fd, &readSet)) ? 1 : 0;
}

int keyhit() { return keyhitFd(0); }
