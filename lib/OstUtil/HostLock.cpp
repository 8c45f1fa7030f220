#include "HostLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kLockDirEnv = "BREVANT_LOCK_DIR";
const char* const kDefaultLockDir = "/run/lock";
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

}  // namespace

HostLock::HostLock() : fd_(-1) {}

HostLock::~HostLock() { release(); }

std::string HostLock::directory() {
    const char* dir = std::getenv(kLockDirEnv);
    return dir != nullptr && *dir != '\0' ? std::string(dir) : std::string(kDefaultLockDir);
}

std::string HostLock::pathFor(const std::string& name) { return directory() + "/brevant-" + name + ".lock"; }

bool HostLock::acquire(const std::string& name, unsigned waitMs, std::string* why) {
    release();
    if (!validName(name)) {
        *why = "the lock name \"" + name + "\" is not usable";
        return false;
    }
    const std::string path = pathFor(name);
    // Never through a link, never blocking on a device or FIFO, never
    // inherited by a program this one starts.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        *why = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *why = "cannot examine the lock file " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        *why = "the lock file " + path + " is not a regular file of this user with a single link";
        ::close(fd);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            *why = "cannot lock " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            *why = "another run has held " + path + " for too long";
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
    fd_ = fd;
    return true;
}

void HostLock::release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
