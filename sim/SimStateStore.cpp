#include "SimStateStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SimDefaultMachine.h"
#include "SimJsonText.h"
#include "SimModelJson.h"

namespace tarnsim {

namespace {

// The process's machine, with the identity of the file it came from, so
// that a run of many commands parses the file only when another run changed
// it; and the lock file, opened once for the process.
struct Cache {
    bool valid = false;
    std::uint64_t generation = 0;
    std::string path;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    struct timespec mtime = {0, 0};
    SimMachine machine;
    std::string lockPath;
    int lockFd = -1;
    // Kept open between commands once a fork cannot share it.
    bool keepLock = false;
};
// Copies what identifies the file and the machine read from it; the lock
// fields stay those of the destination.
void copyMachine(Cache& to, const Cache& from) {
    to.valid = from.valid;
    to.generation = from.generation;
    to.path = from.path;
    to.dev = from.dev;
    to.ino = from.ino;
    to.size = from.size;
    to.mtime = from.mtime;
    to.machine = from.machine;
}
Cache& cache() {
    static Cache c;
    return c;
}

// Counts the machines the process has held: bumped whenever the process's
// machine is read, put back, saved or dropped.
std::uint64_t gMachineVersion = 1;

// Closes the process's lock file. A child process must not share its
// parent's lock (a lock belongs to the open file, which a fork shares): the
// child closes its copy, which leaves the parent's lock as it is, and opens
// the lock file afresh.
void closeLock() {
    Cache& c = cache();
    if (c.lockFd >= 0) ::close(c.lockFd);
    c.lockFd = -1;
    c.lockPath.clear();
}

bool sameFile(const Cache& c, const std::string& path, const struct stat& st, std::uint64_t generation) {
    return c.valid && c.generation == generation && c.path == path && c.dev == st.st_dev && c.ino == st.st_ino &&
           c.size == st.st_size && c.mtime.tv_sec == st.st_mtim.tv_sec && c.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

// The machine in the cache is now the one in the file of identity `st`.
void remember(const std::string& path, std::uint64_t generation, const struct stat& st) {
    Cache& c = cache();
    c.generation = generation;
    c.valid = true;
    c.path = path;
    c.dev = st.st_dev;
    c.ino = st.st_ino;
    c.size = st.st_size;
    c.mtime = st.st_mtim;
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

void SimStateStore::forgetCache() {
    cache().valid = false;
    ++gMachineVersion;
}

std::uint64_t SimStateStore::machineVersion() { return gMachineVersion; }

namespace {
// The copy keepCopy made (its lock fields unused).
Cache& keptCopy() {
    static Cache k;
    return k;
}
}  // namespace

void SimStateStore::keepCopy() { copyMachine(keptCopy(), cache()); }

namespace {
// The machine last saved while writes are held (holdWrites).
bool gHoldWrites = false;
Cache& heldCopy() {
    static Cache h;
    return h;
}
}  // namespace

void SimStateStore::holdWrites(bool on) {
    gHoldWrites = on;
    heldCopy().valid = false;
    heldCopy().machine = SimMachine();
    if (!on) cache().valid = false;
    ++gMachineVersion;
}

bool SimStateStore::restoreCopy() {
    const Cache& k = keptCopy();
    if (!k.valid) return false;
    copyMachine(cache(), k);
    ++gMachineVersion;
    return true;
}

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
    if (locked_) {
        Cache& c = cache();
        ::flock(c.lockFd, LOCK_UN);
        if (!c.keepLock) closeLock();
        locked_ = false;
    }
}

SimMachine& SimStateStore::machine() { return cache().machine; }

bool SimStateStore::lockAndLoad(std::string& error) {
    Cache& c = cache();
    if (!locked_) {
        const std::string lockPath = path_ + ".lock";
        if (c.lockFd >= 0 && c.lockPath != lockPath) {
            ::close(c.lockFd);
            c.lockFd = -1;
        }
        if (c.lockFd < 0) {
            static const bool forkHandled = ::pthread_atfork(nullptr, nullptr, &closeLock) == 0;
            c.keepLock = forkHandled;
            makeParents(path_);
            c.lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (c.lockFd < 0) {
                error = "cannot open the lock file " + lockPath + ": " + std::strerror(errno);
                return false;
            }
            c.lockPath = lockPath;
        }
        while (::flock(c.lockFd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error = "cannot lock " + lockPath + ": " + std::strerror(errno);
                return false;
            }
        }
        locked_ = true;
    }
    const std::uint64_t generation = readGeneration(c.lockFd);
    // The machine kept in the process serves while the file is the one it
    // came from; a name that is not a regular file is never opened.
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error = damaged(std::string("it is ") + kindOf(st.st_mode) + ", not a regular file");
            return false;
        }
        if (sameFile(c, path_, st, generation)) return true;
        // A copy kept of the machine this very file holds serves instead of
        // reading the file again.
        const Cache& k = keptCopy();
        if (sameFile(k, path_, st, generation)) {
            c.machine = k.machine;
            ++gMachineVersion;
            remember(path_, generation, st);
            return true;
        }
        const Cache& h = heldCopy();
        if (gHoldWrites && sameFile(h, path_, st, generation)) {
            c.machine = h.machine;
            ++gMachineVersion;
            remember(path_, generation, st);
            return true;
        }
    }
    // Opened without blocking, so that a FIFO put in its place after the
    // check cannot hang the command; anything but a regular file is refused
    // below.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            error = "cannot read the state file " + path_ + ": " + std::strerror(errno);
            return false;
        }
        c.valid = false;
        c.machine = defaultMachine();
        ++gMachineVersion;
        c.path = path_;
        return save(error);
    }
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
    std::string text;
    const bool read = readAll(fd, text);
    const int readErrno = errno;
    ::close(fd);
    if (!read) {
        error = "cannot read the state file " + path_ + ": " + std::strerror(readErrno);
        return false;
    }
    SimMachine fresh;
    try {
        nlohmann::json j = SimJsonText::parse(text);
        fresh = machineFromJson(j);
    } catch (const std::exception& e) {  // a parse error, or a field machineFromJson refuses
        error = damaged(e.what());
        return false;
    }
    c.machine = std::move(fresh);
    ++gMachineVersion;
    remember(path_, generation, st);
    return true;
}

std::string SimStateStore::damaged(const std::string& why) const {
    return "the state file " + path_ + " is damaged (" + why +
           "); it was left unchanged: repair it, or remove it to start again from the built-in machine";
}

bool SimStateStore::save(std::string& error) {
    Cache& c = cache();
    // Until the file holds the machine, the process holds no machine.
    c.valid = false;
    ++gMachineVersion;
    std::string text;
    try {
        const nlohmann::json j = machineToJson(c.machine);
        // A file the simulator would refuse to read is never written: the
        // machine is read back from what would be written first.
        try {
            (void)machineFromJson(j);
        } catch (const std::exception& e) {
            error = "cannot write the state file " + path_ + " (it would not be read back: " + e.what() +
                    "); it was left unchanged";
            return false;
        }
        // Held, the text is only made to find what a real save would refuse.
        text = j.dump(gHoldWrites ? -1 : 2) + "\n";
    } catch (const nlohmann::json::exception& e) {
        // The file is left as it was rather than written half or wrong.
        error = "cannot write the state file " + path_ + " (" + e.what() + "); it was left unchanged";
        return false;
    }
    struct stat written;
    if (gHoldWrites && locked_ && ::stat(path_.c_str(), &written) == 0 && S_ISREG(written.st_mode)) {
        remember(path_, bumpGeneration(c.lockFd), written);
        copyMachine(heldCopy(), c);
        return true;
    }
    if (!writeAtomically(text, written, error)) return false;
    remember(path_, locked_ ? bumpGeneration(c.lockFd) : 0, written);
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
