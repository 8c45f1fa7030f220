// The host lock of one controller for a run that changes it (HostLock.h):
// named by the library's controller id where there is one (stable across
// runs), else by the adapter number.
#ifndef CPHOSTLOCK_H
#define CPHOSTLOCK_H

#include <string>

class Controller;
class HostLock;

// The lock's name for the controller: "ctrl<library id>" or "adp<display number>".
std::string hostLockName(Controller* controller);

// Takes the controller's lock into *lock, waiting for another run as long
// as HostLock allows: 0, or -1 after "Adapter #N is busy (why); nothing was
// changed" when another run holds it, or after a message that says why the
// lock cannot be made or opened and, unless $BREVANT_LOCK_DIR named the
// directory at fault, how to move it.
int lockController(Controller* controller, int displayId, HostLock* lock);

#endif
