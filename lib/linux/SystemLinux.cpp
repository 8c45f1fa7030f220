#include "SystemLinux.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <glob.h>
#include <link.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Pause.h"

namespace {
const char* const kCandidates[3] = {"/opt/Corvane/Brevant/lib%s.so", "lib%s.so", "./lib%s.so"};

std::string dirOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Reads one loader configuration file: directory lines, "include" lines
// with file patterns (relative to the file's own directory), comments.
void readLoaderConfig(const std::string& config, int depth, std::vector<std::string>* dirs) {
    if (depth > 4) return;  // an include loop
    std::FILE* f = std::fopen(config.c_str(), "r");
    if (!f) return;
    char line[4096];
    while (std::fgets(line, sizeof line, f)) {
        std::string text(line);
        std::string::size_type hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        std::vector<std::string> words;
        std::string::size_type pos = 0;
        const char* const kSeparators = " \t\r\n,:";
        while ((pos = text.find_first_not_of(kSeparators, pos)) != std::string::npos) {
            std::string::size_type end = text.find_first_of(kSeparators, pos);
            words.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            pos = end;
        }
        if (words.empty() || words[0] == "hwcap") continue;
        if (words[0] == "include") {
            for (std::size_t i = 1; i < words.size(); ++i) {
                std::string pattern = words[i][0] == '/' ? words[i] : dirOf(config) + "/" + words[i];
                glob_t g;
                if (::glob(pattern.c_str(), 0, nullptr, &g) == 0)
                    for (std::size_t k = 0; k < g.gl_pathc; ++k) readLoaderConfig(g.gl_pathv[k], depth + 1, dirs);
                ::globfree(&g);
            }
            continue;
        }
        for (const std::string& w : words)
            if (w[0] == '/') dirs->push_back(w);
    }
    std::fclose(f);
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

SystemLinux::UserIds runningUserIds() { return SystemLinux::UserIds{::getuid(), ::geteuid()}; }

// Empty when the owner and permissions in `st` are acceptable for a file
// or directory that a library is loaded from; else the reason, naming it
// `what`. `stickyAllowed` is set for directories above the library's own:
// there a sticky directory (/tmp) is safe, since the entry below it has been
// checked to belong to root or the running user and the sticky bit keeps
// everyone else from renaming or removing it.
std::string checkOne(const struct stat& st, const std::string& what, bool stickyAllowed = false) {
    const SystemLinux::UserIds ids = SystemLinux::userIds_();
    // Running with another user's rights (a setuid install), a library of
    // the real user would run that user's code with those rights: only
    // root's files and directories are accepted then.
    if (ids.real != ids.effective) {
        if (st.st_uid != 0) return what + " is not owned by root";
    } else if (st.st_uid != 0 && st.st_uid != ids.real) {
        return what + " is owned by another user";
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(stickyAllowed && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)))
        return what + " is writable by other users";
    return std::string();
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An open descriptor, closed when it goes out of scope.
struct Fd {
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int fd;
};
}  // namespace

SystemLinux::UserIdsFunction SystemLinux::userIds_ = &runningUserIds;

System* System::getInstance() {
    static SystemLinux instance;
    return &instance;
}

SystemLinux::SystemLinux() {}
SystemLinux::~SystemLinux() {}

// The directory that holds the name (not what a link in it leads to).
std::string SystemLinux::checkNamedDirectory(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat st;
    if (!::realpath(dirOf(path).c_str(), resolved) || ::stat(resolved, &st) != 0)
        return "its directory cannot be examined";
    return checkOne(st, "its directory");
}

std::string SystemLinux::checkOpenedLibrary(int fd) {
    struct stat file;
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return "the file cannot be examined";
    std::string why = checkOne(file, "the file");
    if (!why.empty()) return why;

    // Where the opened file is now, as the kernel names it.
    char target[PATH_MAX];
    ssize_t n = ::readlink(procPath(fd).c_str(), target, sizeof target - 1);
    if (n <= 0 || target[0] != '/') return "the file cannot be examined";
    target[n] = '\0';
    std::string name(target);
    std::string dirName = dirOf(name);
    Fd dir(::open(dirName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return "its directory cannot be examined";
    // The directory opened must be the one holding the file opened.
    struct stat entry;
    std::string base = name.substr(name.rfind('/') + 1);
    if (::fstatat(dir.fd, base.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(entry, file))
        return "the file cannot be examined";

    // Every directory from there up to the root, walked through the open
    // directories themselves so that no name can be swapped on the way:
    // each must be owned by root or the running user and writable by
    // nobody else (above the library's own directory, sticky directories
    // excepted), or someone else could replace what lies below it.
    bool first = true;
    for (;;) {
        struct stat st;
        std::string what = first ? std::string("its directory") : "the directory " + dirName + " above it";
        if (::fstat(dir.fd, &st) != 0) return what + " cannot be examined";
        why = checkOne(st, what, !first);
        if (!why.empty()) return why;
        Fd parent(::openat(dir.fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat up;
        if (parent.fd < 0 || ::fstat(parent.fd, &up) != 0) return what + " cannot be examined";
        if (sameFile(up, st)) return std::string();  // the root
        std::swap(dir.fd, parent.fd);
        dirName = dirOf(dirName);
        first = false;
    }
}

std::string SystemLinux::checkLoadLocation(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0) return "the file cannot be examined";
    std::string why = checkNamedDirectory(path);
    return why.empty() ? checkOpenedLibrary(fd.fd) : why;
}

std::vector<std::string> SystemLinux::configuredDirs(const std::string& config) {
    std::vector<std::string> dirs;
    readLoaderConfig(config, 0, &dirs);
    return dirs;
}

std::string SystemLinux::findOnLoaderPath(const std::string& file, const std::string& config) {
    void* self = ::dlopen(nullptr, RTLD_LAZY);
    if (!self) return std::string();
    std::string found;
    Dl_serinfo size;
    if (::dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        std::vector<unsigned char> buf(size.dls_size);
        Dl_serinfo* info = reinterpret_cast<Dl_serinfo*>(buf.data());
        *info = size;
        if (::dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && ::dlinfo(self, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned i = 0; i < info->dls_cnt && found.empty(); ++i) {
                const char* dir = info->dls_serpath[i].dls_name;
                if (!dir || !*dir) continue;
                std::string candidate = std::string(dir) + "/" + file;
                if (fileExists(candidate)) found = candidate;
            }
        }
    }
    ::dlclose(self);
    if (found.empty())
        for (const std::string& dir : configuredDirs(config)) {
            std::string candidate = dir + "/" + file;
            if (fileExists(candidate)) return candidate;
        }
    return found;
}

void* SystemLinux::loadLibrary(string name) {
    // What the loader said for each place that was tried and did not load,
    // in the order tried: the administrator sees every place looked at, not
    // only the last one.
    std::vector<std::string> errors;
    for (const char* pattern : kCandidates) {
        char buf[kNameBufferSize];
        int n = std::snprintf(buf, sizeof buf, pattern, name.c_str());
        if (n < 0 || static_cast<unsigned>(n) >= sizeof buf) continue;  // name too long
        std::string path(buf);
        if (pattern == kCandidates[1]) {
            // Resolve the loader's search ourselves so that the file checked
            // is the file loaded; what it cannot find is not loaded.
            std::string onPath = findOnLoaderPath(path);
            if (onPath.empty()) {
                errors.push_back(path + ": cannot open shared object file: " + std::strerror(ENOENT));
                continue;
            }
            path = onPath;
        }
        // The file is opened once, checked as opened, and that same open
        // file is loaded: nothing can be swapped in between.
        Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (fd.fd < 0) {
            errors.push_back(path + ": cannot open shared object file: " + std::strerror(errno));
            continue;
        }
        // The directory as named too: a link in it could be replaced.
        std::string why = checkNamedDirectory(path);
        if (why.empty()) why = checkOpenedLibrary(fd.fd);
        if (!why.empty()) {
            std::printf("Not loading %s: %s\n", path.c_str(), why.c_str());
            std::fflush(stdout);
            continue;
        }
        std::string self = procPath(fd.fd);
        ::dlerror();
        void* h = ::dlopen(self.c_str(), RTLD_LAZY);
        if (h) return h;
        const char* e = ::dlerror();
        std::string error = e ? e : "";
        // The loader names the file as it was given; name it as searched.
        if (error.compare(0, self.size(), self) == 0) error = path + error.substr(self.size());
        if (!error.empty()) errors.push_back(error);
    }
    for (const std::string& error : errors) std::printf("%s\n", error.c_str());
    std::fflush(stdout);
    return nullptr;
}

int SystemLinux::closeLibrary(void* handle) { return ::dlclose(handle); }

void* SystemLinux::getSymbol(void* handle, string name) {
    if (!handle) return nullptr;
    return ::dlsym(handle, name.c_str());
}

int SystemLinux::priorityForLevel(int level) {
    switch (static_cast<unsigned>(level)) {
        case 0:
            return LOG_INFO;
        case 1:
            return LOG_WARNING;
        case 2:
            return LOG_CRIT;
        case 3:
        case 4:
            return LOG_EMERG;
        default:
            return LOG_WARNING;
    }
}

void SystemLinux::logEvent(int level, const char* format, ...) {
    if (!format) return;
    char message[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    ::openlog("CV_MONITOR", LOG_PID, LOG_USER);
    ::syslog(priorityForLevel(level), "%s", message);
    ::closelog();
}

unsigned SystemLinux::sleepSeconds(unsigned seconds) {
    waitSeconds(seconds);
    return 0;
}

string SystemLinux::getDefaultPath() { return string("/usr/bin"); }

int SystemLinux::reservedOperation() { return 0; }

string SystemLinux::getEnv(string name) {
    const char* v = std::getenv(name.c_str());
    return string(v ? v : "");
}
