#include "FileReplace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest name of a directory entry.
#ifdef NAME_MAX
constexpr std::string::size_type kNameMax = NAME_MAX;
#else
constexpr std::string::size_type kNameMax = 255;
#endif

// Writes everything, going on after short writes and interruptions.
bool writeAll(int fd, const std::uint8_t* data, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int FileReplace::write(const char* path, const std::uint8_t* data, std::size_t length) {
    if (path == nullptr || *path == '\0' || (data == nullptr && length != 0)) {
        return -1;
    }
    const std::string target(path);
    if (target.back() == '/') {
        return -1;
    }
    struct stat st;
    if (::lstat(path, &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            return -1;
        }
    } else if (errno != ENOENT) {
        return -1;
    }

    const std::string::size_type slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // The temporary name is "." + the target's name + ".XXXXXX", the name
    // cut so that the whole stays a name the file system takes (a target
    // named with 248 to 255 bytes is as good as a shorter one).
    const std::string::size_type room = kNameMax - std::strlen("..XXXXXX");
    std::string temp = dir + (dir.back() == '/' ? "" : "/") + "." + base.substr(0, room) + ".XXXXXX";
    // mkstemp creates the name exclusively with mode 0600.
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
        return -1;
    }
    bool ok = writeAll(fd, data, length) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        ok = ::rename(temp.c_str(), path) == 0;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return -1;
    }
    return 0;
}
