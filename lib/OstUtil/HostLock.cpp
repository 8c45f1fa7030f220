#include "HostLock.h"

#include "HostPlatform.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kLockDirEnv = "BREVANT_LOCK_DIR";
const char* const kLockWaitEnv = "BREVANT_LOCK_WAIT_MS";
const char* const kRuntimeDirEnv = "XDG_RUNTIME_DIR";
// Between two tries while another run holds the lock.
const unsigned kRetryMs = 20;

bool validName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// A test setting, read only while the program runs with its user's own
// ids: a set-user-id run never lets the caller move the lock.
const char* testSetting(const char* name) {
    if (::getuid() != ::geteuid() || ::getgid() != ::getegid()) return nullptr;
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string fileName(const std::string& name) { return "brevant-" + name + ".lock"; }

}  // namespace

HostLock::HostLock() : fd_(-1), busy_(false) {}

HostLock::~HostLock() { release(); }

const char* HostLock::systemDirectory() { return hostPlatform().lockDir; }

std::string HostLock::directory() {
    const char* dir = testSetting(kLockDirEnv);
    return dir != nullptr ? std::string(dir) : std::string(hostPlatform().lockDir);
}

std::string HostLock::pathFor(const std::string& name) { return directory() + "/" + fileName(name); }

unsigned HostLock::waitMs() {
    const char* text = testSetting(kLockWaitEnv);
    if (text == nullptr) return kDefaultWaitMs;
    char* end = nullptr;
    errno = 0;
    const unsigned long ms = std::strtoul(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || ms > kDefaultWaitMs) return kDefaultWaitMs;
    return static_cast<unsigned>(ms);
}

int HostLock::openDirectory(const std::string& dir, bool create, std::string* why) {
    return openDirectory(dir, create, 0755, why);
}

int HostLock::openDirectory(const std::string& dir, bool create, unsigned mode, std::string* why) {
    // errno is kept as the failing call left it, for the caller.
    auto fail = [&](const std::string& what, int error) {
        *why = what + (error != 0 ? std::string(": ") + std::strerror(error) : std::string());
        errno = error;
        return -1;
    };
    if (create && ::mkdir(dir.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
        return fail("cannot make the lock directory " + dir, errno);
    }
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat link;
        if ((error == ENOTDIR || error == ELOOP) && ::lstat(dir.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return fail("the lock directory " + dir + " is a symbolic link, which is never followed", 0);
        }
        return fail("cannot open the lock directory " + dir, error);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return fail("cannot examine the lock directory " + dir, error);
    }
    if (!S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail("the lock directory " + dir + " is not a directory", 0);
    }
    if (st.st_uid != 0 && st.st_uid != ::geteuid()) {
        ::close(fd);
        return fail("the lock directory " + dir + " belongs to another user (uid " + std::to_string(st.st_uid) +
                        "), not to this user or the administrator",
                    0);
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        ::close(fd);
        // Only the owner can mend it (the administrator's own directory is
        // not this user's to change).
        const std::string mend =
            st.st_uid == ::geteuid() ? "; `chmod 700 " + dir + "` makes it private" : std::string();
        return fail(
            "the lock directory " + dir + " has mode " + octal + ", which lets others than its owner change it" + mend,
            0);
    }
    return fd;
}

// The user's own lock directory, for a run that cannot use the
// administrator's: in $XDG_RUNTIME_DIR, which only this user can reach,
// when it is set (and, like the tests' settings, never for a set-user-id
// run); else in /tmp.
std::string HostLock::userDirectory() {
    const char* runtime = testSetting(kRuntimeDirEnv);
    if (runtime != nullptr && runtime[0] == '/') return std::string(runtime) + "/brevant";
    return tmpUserDirectory();
}

std::string HostLock::tmpUserDirectory() { return "/tmp/brevant-" + std::to_string(::geteuid()); }

bool HostLock::directoryNamed() { return testSetting(kLockDirEnv) != nullptr; }

bool HostLock::acquire(const std::string& name, unsigned waitMs, std::string* why) {
    release();
    busy_ = false;
    if (!validName(name)) {
        *why = "the lock name \"" + name + "\" is not usable";
        return false;
    }
    const char* testDir = testSetting(kLockDirEnv);
    if (testDir != nullptr) return acquireIn(testDir, false, 0, name, waitMs, why) == kTaken;
    std::string systemWhy;
    const Outcome system = acquireIn(hostPlatform().lockDir, true, 0755, name, waitMs, &systemWhy);
    if (system != kNoAccess) {
        *why = systemWhy;
        return system == kTaken;
    }
    // The administrator's directory is closed to this user (or read-only):
    // a directory of the user's own, private to them, takes its place. What
    // went wrong there is the reason that matters; why the administrator's
    // directory was not used follows, unless another run holds the lock.
    const std::string own = userDirectory();
    Outcome user = acquireIn(own, true, 0700, name, waitMs, why);
    if ((user == kNoAccess || user == kMissing) && own != tmpUserDirectory()) {
        // $XDG_RUNTIME_DIR is missing or not this user's (inherited from
        // another user's session): /tmp as without it.
        std::string runtimeWhy = *why;
        user = acquireIn(tmpUserDirectory(), true, 0700, name, waitMs, why);
        if (user == kTaken) return true;
        if (!busy_) *why += "; " + runtimeWhy;
    }
    if (user == kTaken) return true;
    if (!busy_) *why += "; " + systemWhy;
    return false;
}

namespace {

bool noAccess(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

HostLock::Outcome HostLock::acquireIn(const std::string& dirName, bool create, unsigned mode, const std::string& name,
                                      unsigned waitMs, std::string* why) {
    const std::string path = dirName + "/" + fileName(name);
    std::string dirWhy;
    const int dir = openDirectory(dirName, create, mode, &dirWhy);
    if (dir < 0) {
        const int error = errno;
        // A directory that is not there leaves no lock file to open.
        *why = error == ENOENT ? "cannot open the lock file " + path + ": " + std::strerror(ENOENT) : dirWhy;
        if (noAccess(error)) return kNoAccess;
        return error == ENOENT ? kMissing : kFailed;
    }
    // Never through a link, never blocking on a device or FIFO, never
    // inherited by a program this one starts.
    const int fd = ::openat(dir, fileName(name).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    const int openErrno = errno;
    ::close(dir);
    if (fd < 0) {
        *why = "cannot open the lock file " + path + ": " + std::strerror(openErrno);
        return noAccess(openErrno) ? kNoAccess : kFailed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *why = "cannot examine the lock file " + path + ": " + std::strerror(errno);
        ::close(fd);
        return kFailed;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        *why = "the lock file " + path + " is not a regular file of this user with a single link";
        ::close(fd);
        return kFailed;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *why = "cannot lock " + path + ": " + std::strerror(errno);
            ::close(fd);
            return kFailed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            *why = "another run has held " + path + " for too long";
            busy_ = true;
            ::close(fd);
            return kFailed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
    fd_ = fd;
    return kTaken;
}

void HostLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
