// An advisory lock on one controller, shared by every run on this host:
// a command that changes the controller holds it from its first read of
// what it writes back to the write, so that two runs never lose each
// other's changes.
//
// The lock is a flock on "<dir>/brevant-<name>.lock". <dir> is the
// administrator's own directory /run/brevant (/var/run/brevant on Solaris),
// made with mode 0755 on first use; only the administrator can create it
// and the files in it, so no other local user can plant a lock file that
// keeps the administrator out. Tests move it with $BREVANT_LOCK_DIR, which
// is honoured only while the program runs with the ids of the user who
// started it (never set-user-id) and must name an existing directory.
// A run that may not make or open its lock there (a user who is not the
// administrator, a read-only /run) takes it in that user's own directory
// instead, made with mode 0700: $XDG_RUNTIME_DIR/brevant when the session
// sets $XDG_RUNTIME_DIR (a directory only this user can reach, so no other
// user can take the place first), else, or when that directory is missing
// or closed to this user, /tmp/brevant-<uid>. Runs of one user share the
// lock when they agree on $XDG_RUNTIME_DIR (a login session sets it; a
// cron job usually does not).
//
// A directory that is a link (never followed), belongs to anyone but this
// user or the administrator, or that others may write to is refused with
// what is wrong (for a mode, the chmod that mends it); so is a lock file
// that is not a regular file of this user with a single link. Files are
// created without following a link and with mode 0600. The lock goes with
// the object (or with the process).
#ifndef HOSTLOCK_H
#define HOSTLOCK_H

#include <string>

class HostLock {
public:
    // How long a run waits for another run to let go.
    static constexpr unsigned kDefaultWaitMs = 10000;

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
    // After a failed acquire: whether another run held the lock (rather
    // than the lock being impossible to make or open).
    bool busy() const { return busy_; }

    // The wait of a run that changes a controller: kDefaultWaitMs, or the
    // milliseconds in $BREVANT_LOCK_WAIT_MS where $BREVANT_LOCK_DIR would be
    // honoured (tests that must not wait).
    static unsigned waitMs();

    // The directory of the lock files and the file of one name.
    static std::string directory();
    static std::string pathFor(const std::string& name);
    // The administrator's directory, used unless the tests move it.
    static const char* systemDirectory();
    // The directory of this user's own locks, used when the administrator's
    // cannot be: in $XDG_RUNTIME_DIR when it is set, else in /tmp.
    static std::string userDirectory();
    // The directory in /tmp, used without $XDG_RUNTIME_DIR.
    static std::string tmpUserDirectory();
    // Whether $BREVANT_LOCK_DIR names the directory (and is honoured).
    static bool directoryNamed();

    // Opens `dir` as a lock directory: a directory (not a link) of this
    // user or of the administrator that no one else may write to, made
    // with mode 0755 first when `create` and it is missing. The descriptor,
    // or -1 with the reason in *why.
    static int openDirectory(const std::string& dir, bool create, std::string* why);
    static int openDirectory(const std::string& dir, bool create, unsigned mode, std::string* why);

private:
    enum Outcome { kTaken, kNoAccess, kMissing, kFailed };
    // Takes the lock in one directory (made with `mode` when `create`);
    // kNoAccess when this user may not make or open it there, kMissing when
    // the directory (or the one to make it in) is not there.
    Outcome acquireIn(const std::string& dirName, bool create, unsigned mode, const std::string& name, unsigned waitMs,
                      std::string* why);

    int fd_;
    bool busy_;
};

#endif
