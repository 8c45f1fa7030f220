#include "SystemLinux.h"

#include <dlfcn.h>
#include <glob.h>
#include <link.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// Empty when the owner and permissions of `path` are acceptable.
std::string checkOne(const std::string& path, const char* what) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::string(what) + " cannot be examined";
    if (st.st_uid != 0 && st.st_uid != ::getuid() && st.st_uid != ::geteuid())
        return std::string(what) + " is owned by another user";
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return std::string(what) + " is writable by other users";
    return std::string();
}
}  // namespace

System* System::getInstance() {
    static SystemLinux instance;
    return &instance;
}

SystemLinux::SystemLinux() {}
SystemLinux::~SystemLinux() {}

std::string SystemLinux::checkLoadLocation(const std::string& path) {
    // The directory as named (a link in it could be replaced) and, through
    // any symbolic links, the file itself and the directory that holds it.
    char resolved[PATH_MAX];
    std::string namedDir = dirOf(path);
    if (!::realpath(namedDir.c_str(), resolved)) return "its directory cannot be examined";
    std::string why = checkOne(resolved, "its directory");
    if (!why.empty()) return why;
    if (!::realpath(path.c_str(), resolved)) return "the file cannot be examined";
    std::string file(resolved);
    why = checkOne(file, "the file");
    if (!why.empty()) return why;
    return checkOne(dirOf(file), "its directory");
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
    std::string lastError;
    for (const char* pattern : kCandidates) {
        char buf[kNameBufferSize];
        int n = std::snprintf(buf, sizeof buf, pattern, name.c_str());
        if (n < 0 || static_cast<unsigned>(n) >= sizeof buf) continue;  // name too long
        std::string path(buf);
        bool bare = pattern == kCandidates[1];
        if (bare) {
            // Resolve the loader's search ourselves so that the file checked
            // is the file loaded.
            std::string onPath = findOnLoaderPath(path);
            if (!onPath.empty()) path = onPath;
        }
        bool checked = false;
        if (path.find('/') != std::string::npos && fileExists(path)) {
            std::string why = checkLoadLocation(path);
            if (!why.empty()) {
                std::printf("Not loading %s: %s\n", path.c_str(), why.c_str());
                std::fflush(stdout);
                continue;
            }
            checked = true;
        }
        ::dlerror();
        void* h = ::dlopen(path.c_str(), RTLD_LAZY);
        if (h) {
            if (!checked) {
                // Found by the loader's own cache: check where it came from.
                struct link_map* map = nullptr;
                if (::dlinfo(h, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name) {
                    std::string why = checkLoadLocation(map->l_name);
                    if (!why.empty()) {
                        std::printf("Not loading %s: %s\n", map->l_name, why.c_str());
                        std::fflush(stdout);
                        ::dlclose(h);
                        continue;
                    }
                }
            }
            return h;
        }
        const char* e = ::dlerror();
        lastError = e ? e : "";
    }
    if (!lastError.empty()) {
        std::printf("%s\n", lastError.c_str());
        std::fflush(stdout);
    }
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

unsigned SystemLinux::sleepSeconds(unsigned seconds) { return ::sleep(seconds); }

string SystemLinux::getDefaultPath() { return string("/usr/bin"); }

int SystemLinux::reservedOperation() { return 0; }

string SystemLinux::getEnv(string name) {
    const char* v = std::getenv(name.c_str());
    return string(v ? v : "");
}
