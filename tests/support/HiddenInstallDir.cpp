#include "HiddenInstallDir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const char kPlace[] = "/opt/Corvane/Brevant";
// The file system type of a memory file system (statfs's f_type).
const long kMemoryFileSystem = 0x01021994;

std::string failed(const std::string& what) { return what + ": " + std::strerror(errno); }

bool emptyDirectory(const char* path) {
    DIR* d = ::opendir(path);
    if (d == nullptr) return false;
    bool empty = true;
    while (struct dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            empty = false;
            break;
        }
    ::closedir(d);
    return empty;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Lays the directory `dir` anew on a memory file system: each entry it
// holds is made again there (a link as a link, anything else as an empty
// entry with the original bound onto it, so that what lies below stays as
// it was), then the missing directories down to the place. Read-only
// afterwards.
std::string layAnew(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failed("cannot open " + dir);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return failed("cannot examine " + dir);
    }
    char options[96];
    std::snprintf(options, sizeof options, "mode=%o,uid=%u,gid=%u", static_cast<unsigned>(st.st_mode & 07777),
                  static_cast<unsigned>(st.st_uid), static_cast<unsigned>(st.st_gid));
    if (::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0) {
        ::close(fd);
        return failed("cannot mount a memory file system on " + dir);
    }
    std::string why;
    DIR* d = ::fdopendir(::fcntl(fd, F_DUPFD_CLOEXEC, 3));
    if (d == nullptr) why = failed("cannot read " + dir);
    const std::string below = "/proc/self/fd/" + std::to_string(fd) + "/";
    while (d != nullptr && why.empty()) {
        struct dirent* e = ::readdir(d);
        if (e == nullptr) break;
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string target = dir + "/" + name;
        struct stat es;
        if (::fstatat(fd, name.c_str(), &es, AT_SYMLINK_NOFOLLOW) != 0) {
            why = failed("cannot examine " + target);
        } else if (S_ISLNK(es.st_mode)) {
            std::vector<char> link(static_cast<std::size_t>(es.st_size > 0 ? es.st_size : 4095) + 1);
            const ssize_t n = ::readlinkat(fd, name.c_str(), link.data(), link.size() - 1);
            if (n < 0) {
                why = failed("cannot read the link " + target);
            } else {
                link[static_cast<std::size_t>(n)] = '\0';
                if (::symlink(link.data(), target.c_str()) != 0) why = failed("cannot make the link " + target);
            }
        } else {
            const int made =
                S_ISDIR(es.st_mode) ? ::mkdir(target.c_str(), 0755) : ::mknod(target.c_str(), S_IFREG | 0644, 0);
            if (made != 0 || ::mount((below + name).c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
                why = failed("cannot bind " + target + " back");
        }
    }
    if (d != nullptr) ::closedir(d);
    ::close(fd);
    // The directories down to the place, made on the memory file system.
    const std::string place = kPlace;
    for (std::size_t at = dir.size(); why.empty() && at < place.size();) {
        at = place.find('/', at + 1);
        if (at == std::string::npos) at = place.size();
        const std::string step = place.substr(0, at);
        if (::mkdir(step.c_str(), 0755) != 0 && errno != EEXIST) why = failed("cannot make " + step);
    }
    if (why.empty() &&
        ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
        why = failed("cannot make " + dir + " read-only");
    return why;
}

// In the process's own namespace: the place made an empty read-only memory
// file system; "" when done.
std::string hideHere() {
    if (!exists(kPlace)) {
        // The nearest directory above it that exists: /opt or
        // /opt/Corvane. Without /opt, no library can be there.
        std::string dir = kPlace;
        do {
            dir.erase(dir.rfind('/'));
        } while (!dir.empty() && !exists(dir));
        if (dir.empty()) return "";
        std::string why = layAnew(dir);
        if (!why.empty()) return why;
    }
    struct stat st;
    if (::stat(kPlace, &st) != 0 || !S_ISDIR(st.st_mode)) return std::string(kPlace) + " is not a directory";
    if (::mount("tmpfs", kPlace, "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=0755") != 0)
        return failed(std::string("cannot mount an empty file system on ") + kPlace);
    return "";
}

std::string hideOnce() {
    if (HiddenInstallDir::isHidden()) return "";
    std::string why;
    if (::unshare(CLONE_NEWNS) != 0) {
        why = failed("no private mount namespace can be made");
    } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        // Mounts made now could reach the system's own view: none is.
        why = failed("the mount namespace cannot be made private");
    } else {
        why = hideHere();
        if (why.empty() && exists(kPlace) && !HiddenInstallDir::isHidden())
            why = std::string(kPlace) + " is still visible after it was hidden";
    }
    if (why.empty()) return "";
    // Not hidden: the runs may go on only while nothing is there.
    const std::string refusal = HiddenInstallDir::requireHidden();
    return refusal.empty() ? "" : refusal + " (it cannot be hidden: " + why + ")";
}

}  // namespace

const char* HiddenInstallDir::path() { return kPlace; }

bool HiddenInstallDir::isHidden() {
    struct statfs fs;
    if (::statfs(kPlace, &fs) != 0) return false;
    return static_cast<long>(fs.f_type) == kMemoryFileSystem && (fs.f_flags & ST_RDONLY) != 0 && emptyDirectory(kPlace);
}

const std::string& HiddenInstallDir::hide() {
    static const std::string reason = hideOnce();
    return reason;
}

std::string HiddenInstallDir::requireHidden() {
    if (isHidden()) return "";
    struct stat st;
    if (::lstat(kPlace, &st) != 0 && errno == ENOENT) return "";
    return std::string(kPlace) +
           " exists on this machine, and the program would load a controller-access library from there first, "
           "reaching this machine's real controllers; the program is not run";
}

void HiddenInstallDir::hideOrExit(const char* who) {
    const std::string& why = hide();
    if (why.empty()) return;
    std::fprintf(stderr,
                 "%s: %s. Run as root (the place is then hidden in a private mount namespace), or on a "
                 "machine without it.\n",
                 who, why.c_str());
    std::fflush(stderr);
    _exit(2);
}

namespace {

// While the process starts, before anything could start the program.
const bool gHiddenAtStart = (HiddenInstallDir::hideOrExit(program_invocation_short_name), true);

}  // namespace
