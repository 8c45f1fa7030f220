// A fresh lock directory for one test: made under $TMPDIR (or /tmp),
// named in BREVANT_LOCK_DIR while the object lives, removed with its files.
#ifndef LOCKTEST_LOCKDIR_H
#define LOCKTEST_LOCKDIR_H

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace locktest {

// BREVANT_LOCK_DIR belongs to the whole process and is unset at the end, not put back to an
// earlier value, so two of these must not overlap in one process.
class LockDir {
public:
    LockDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/brevant-lock-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer that
        // ends in a zero byte.
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary directory");
        path_ = buf.data();
        ::setenv("BREVANT_LOCK_DIR", path_.c_str(), 1);
    }
    ~LockDir() {
        ::unsetenv("BREVANT_LOCK_DIR");
        if (DIR* d = ::opendir(path_.c_str())) {
            while (struct dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (name == "." || name == "..") continue;
                const std::string p = path_ + "/" + name;
                // unlink fails on a directory, and rmdir then takes an empty one. A test that
                // fills a subdirectory has to empty it itself.
                if (::unlink(p.c_str()) != 0) ::rmdir(p.c_str());
            }
            ::closedir(d);
        }
        ::rmdir(path_.c_str());
    }
    // A copy would remove the same directory a second time.
    LockDir(const LockDir&) = delete;
    LockDir& operator=(const LockDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace locktest

#endif
