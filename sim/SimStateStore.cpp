#include "SimStateStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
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

void remember(const std::string& path, const SimMachine& m, std::uint64_t generation) {
    struct stat st;
    Cache& c = cache();
    c.generation = generation;
    if (::stat(path.c_str(), &st) != 0) {
        c.valid = false;
        return;
    }
    c.valid = true;
    c.path = path;
    c.dev = st.st_dev;
    c.ino = st.st_ino;
    c.size = st.st_size;
    c.mtime = st.st_mtim;
    c.machine = m;
}

// Creates every missing directory above `path`.
void makeParents(const std::string& path) {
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
    struct stat st;
    if (::stat(path_.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            error = "cannot read the state file " + path_ + ": " + std::strerror(errno);
            return false;
        }
        machine_ = defaultMachine();
        return save(error);
    }
    const std::uint64_t generation = readGeneration(lockFd_);
    if (sameFile(cache(), path_, st, generation)) {
        machine_ = cache().machine;
        return true;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        error = "cannot read the state file " + path_ + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        nlohmann::json j = nlohmann::json::parse(ss.str());
        machine_ = machineFromJson(j);
    } catch (const std::exception& e) {  // a parse error, or a field machineFromJson refuses
        error = "the state file " + path_ + " is damaged (" + e.what() +
                "); it was left unchanged: repair it, or remove it to start again from the built-in machine";
        return false;
    }
    remember(path_, machine_, generation);
    return true;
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
    if (!writeAtomically(text, error)) return false;
    remember(path_, machine_, lockFd_ >= 0 ? bumpGeneration(lockFd_) : 0);
    return true;
}

bool SimStateStore::writeAtomically(const std::string& text, std::string& error) {
    makeParents(path_);
    const std::string tmp = path_ + ".tmp." + std::to_string(static_cast<long>(::getpid()));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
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
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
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
