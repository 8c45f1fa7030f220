// Linux implementation of the operating-system layer.
#ifndef SYSTEMLINUX_H
#define SYSTEMLINUX_H

#include <sys/types.h>

#include <string>
#include <vector>

#include "System.h"

class SystemLinux : public System {
public:
    static constexpr unsigned kNameBufferSize = 128;

    SystemLinux();
    ~SystemLinux() override;

    // Tries, in order, the install directory, the dynamic loader's search
    // path and the working directory. Each candidate is opened once, checked
    // as opened and loaded from that open file. A candidate that is writable
    // by anyone but its owner, owned by anyone but root or the running user,
    // or below a directory like that (any directory up to the root), is
    // refused with one line and the search goes on. When the effective user
    // is not the real one (a setuid install), only root may own them.
    // When every candidate fails, the loader's last error is printed as one
    // line and null is returned.
    void* loadLibrary(string name) override;
    int closeLibrary(void* handle) override;
    void* getSymbol(void* handle, string name) override;
    void logEvent(int level, const char* format, ...) override;
    unsigned sleepSeconds(unsigned seconds) override;
    string getDefaultPath() override;
    int reservedOperation() override;
    string getEnv(string name) override;

    // The real and effective user the location checks go by: those of the
    // process. Tests put a pair of their own.
    struct UserIds {
        uid_t real;
        uid_t effective;
    };
    typedef UserIds (*UserIdsFunction)();
    static UserIdsFunction userIds_;

    // Syslog priority for a log level.
    static int priorityForLevel(int level);
    // Empty when `path` (an existing file) may be loaded, else the reason.
    static std::string checkLoadLocation(const std::string& path);
    // Empty when the open file `fd` may be loaded: a regular file, it and
    // every directory from it up to the root owned by root or the running
    // user (root alone when the effective user is not the real one) and
    // writable by nobody else. Else the reason.
    static std::string checkOpenedLibrary(int fd);
    // Empty when the directory holding the name `path` is owned by root or
    // the running user and writable by nobody else, so that a link there
    // cannot be replaced. Else the reason.
    static std::string checkNamedDirectory(const std::string& path);
    // The first directory of the dynamic loader's search path holding `file`
    // (full path), or empty. After the directories the loader reports come
    // those named by its configuration `config` (the ones its cache lists),
    // so that a library found through the cache is examined before it loads.
    static std::string findOnLoaderPath(const std::string& file, const std::string& config = "/etc/ld.so.conf");
    // The directories named by the loader configuration file `config` and
    // the files it includes, in order.
    static std::vector<std::string> configuredDirs(const std::string& config);
};

#endif
