#include "SimStateStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SimDefaultMachine.h"
#include "SimModelJson.h"

namespace tarnsim {

namespace {

// The last machine read, with the identity of the file it came from, so that
// a run of many commands parses the file only when another run changed it.
struct Cache {
    bool valid = false;
    std::uint64_t generation = 0;
    std::string path;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {0, 0};
    SimMachine machine;
};
Cache& cache() {
    static Cache c;
    return c;
}

bool sameFile(const Cache& c, const std::string& path, const struct stat& st, std::uint64_t generation) {
    return c.valid && c.generation == generation && c.path == path && c.dev == st.st_dev && c.ino == st.st_ino &&
           c.size == st.st_size && c.mtime.tv_sec == st.st_mtim.tv_sec && c.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

// `st` is the identity of the file as read or as written.
void remember(const std::string& path, const SimMachine& m, std::uint64_t generation, const struct stat& st) {
    Cache& c = cache();
    c.generation = generation;
    c.valid = true;
    c.path = path;
    c.dev = st.st_dev;
    c.ino = st.st_ino;
    c.size = st.st_size;
    c.mtime = st.st_mtim;
    c.machine = m;
}

// Creates every missing directory above `path`, once per process and path.
void makeParents(const std::string& path) {
    static std::set<std::string> made;
    if (!made.insert(path).second) return;
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string dir = path.substr(0, pos);
        ::mkdir(dir.c_str(), 0700);
    }
}

// Every save bumps a counter kept in the lock file, written and read only
// under the lock: a cached machine is used only while the counter and the
// file's identity are both unchanged.
std::uint64_t readGeneration(int fd) {
    std::uint64_t g = 0;
    if (::pread(fd, &g, sizeof g, 0) != static_cast<ssize_t>(sizeof g)) return 0;
    return g;
}

std::uint64_t bumpGeneration(int fd) {
    std::uint64_t g = readGeneration(fd) + 1;
    if (::pwrite(fd, &g, sizeof g, 0) != static_cast<ssize_t>(sizeof g)) return 0;
    return g;
}

// What a file that is not a regular file is, for the message refusing it.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// The whole of an open file.
bool readAll(int fd, std::string& out) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
}

}  // namespace

void SimStateStore::forgetCache() { cache().valid = false; }

std::string SimStateStore::defaultPath() {
    const char* env = std::getenv(kStateEnv);
    if (env && *env) return env;
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/tarnsim/state.json";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.local/state/tarnsim/state.json";
    return "/tmp/tarnsim-" + std::to_string(static_cast<unsigned long>(::getuid())) + "/state.json";
}

SimStateStore::SimStateStore(std::string path) : path_(std::move(path)) {}

SimStateStore::~SimStateStore() { unlock(); }

void SimStateStore::unlock() {
    if (lockFd_ >= 0) {
        ::flock(lockFd_, LOCK_UN);
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

bool SimStateStore::lockAndLoad(std::string& error) {
    if (lockFd_ < 0) {
        makeParents(path_);
        const std::string lockPath = path_ + ".lock";
        lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd_ < 0) {
            error = "cannot open the lock file " + lockPath + ": " + std::strerror(errno);
            return false;
        }
        while (::flock(lockFd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error = "cannot lock " + lockPath + ": " + std::strerror(errno);
                unlock();
                return false;
            }
        }
    }
    // Opened without blocking, so that a FIFO in its place cannot hang the
    // command; anything but a regular file is refused below.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            error = "cannot read the state file " + path_ + ": " + std::strerror(errno);
            return false;
        }
        machine_ = defaultMachine();
        return save(error);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error = "cannot read the state file " + path_ + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        error = damaged(std::string("it is ") + kindOf(st.st_mode) + ", not a regular file");
        return false;
    }
    const std::uint64_t generation = readGeneration(lockFd_);
    if (sameFile(cache(), path_, st, generation)) {
        ::close(fd);
        machine_ = cache().machine;
        return true;
    }
    std::string text;
    const bool read = readAll(fd, text);
    const int readErrno = errno;
    ::close(fd);
    if (!read) {
        error = "cannot read the state file " + path_ + ": " + std::strerror(readErrno);
        return false;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        machine_ = machineFromJson(j);
    } catch (const std::exception& e) {  // a parse error, or a field machineFromJson refuses
        error = damaged(e.what());
        return false;
    }
    remember(path_, machine_, generation, st);
    return true;
}

std::string SimStateStore::damaged(const std::string& why) const {
    return "the state file " + path_ + " is damaged (" + why +
           "); it was left unchanged: repair it, or remove it to start again from the built-in machine";
}

bool SimStateStore::save(std::string& error) {
    std::string text;
    try {
        text = machineToJson(machine_).dump(2) + "\n";
    } catch (const nlohmann::json::exception& e) {
        // The file is left as it was rather than written half or wrong.
        error = "cannot write the state file " + path_ + " (" + e.what() + "); it was left unchanged";
        return false;
    }
    struct stat written;
    if (!writeAtomically(text, written, error)) return false;
    remember(path_, machine_, lockFd_ >= 0 ? bumpGeneration(lockFd_) : 0, written);
    return true;
}

bool SimStateStore::writeAtomically(const std::string& text, struct stat& written, std::string& error) {
    // The temporary is made new, never through a link planted at its name;
    // a name already taken (a link, or what a killed run left) is skipped.
    const std::string stem = path_ + ".tmp." + std::to_string(static_cast<long>(::getpid()));
    std::string tmp = stem;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        tmp = attempt ? stem + "." + std::to_string(attempt) : stem;
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || attempt == 99)) {
            error = "cannot write " + tmp + ": " + std::strerror(errno);
            return false;
        }
    }
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot write " + tmp + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The identity the file keeps once renamed into place.
    if (::fsync(fd) != 0 || ::fstat(fd, &written) != 0 || ::close(fd) != 0) {
        error = "cannot write " + tmp + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        error = "cannot replace " + path_ + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

void SimStateStore::journal(const std::string& line) {
    const std::string jp = journalPath(path_);
    int fd = ::open(jp.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::string l = line + "\n";
    ssize_t n = ::write(fd, l.data(), l.size());
    (void)n;
    ::close(fd);
}

}  // namespace tarnsim
