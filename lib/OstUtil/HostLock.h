// An advisory lock on one controller, shared by every run on this host:
// a command that reads a controller block, changes it and writes it back
// holds it from the first read to the write back, so that two runs never
// lose each other's changes.
//
// The lock is a flock on "<dir>/brevant-<name>.lock", where <dir> is
// $BREVANT_LOCK_DIR when set (tests move it), else /run/lock. The file is
// created without following a link and with mode 0600; a file that is not
// a regular file owned by the running user with a single link is refused.
// The lock goes with the object (or with the process).
#ifndef HOSTLOCK_H
#define HOSTLOCK_H

#include <string>

class HostLock {
public:
    // How long a run waits for another run to let go.
    static const unsigned kDefaultWaitMs = 10000;

    HostLock();
    ~HostLock();
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;

    // Takes the lock named `name` (letters, digits, '-', '_' and '.'),
    // waiting at most waitMs for another holder. False, with the reason in
    // *why, when the file cannot be used or another run keeps it.
    bool acquire(const std::string& name, unsigned waitMs, std::string* why);
    void release();
    bool held() const { return fd_ >= 0; }

    // The directory of the lock files and the file of one name.
    static std::string directory();
    static std::string pathFor(const std::string& name);

private:
    int fd_;
};

#endif
