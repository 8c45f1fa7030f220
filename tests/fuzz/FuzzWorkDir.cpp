/*
 * Keeps one scratch directory for the process and lets callers empty it, write files into it and
 * read them back whole. The first call of path() creates the directory, stores its name and
 * registers its removal; later calls return the stored name. Clearing, writing and reading all go
 * through path(), so any of them may come first.
 */
#include "FuzzWorkDir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string gPath;
pid_t gOwner = 0;

// The keep list counts at this level only, as the recursive call passes none: with keep {"a"}, a
// stays but sub/a goes with sub.
void removeEntries(const std::string& dir, const std::vector<std::string>& keep = {}) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    while (struct dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
        const std::string p = dir + "/" + name;
        struct stat st;
        // lstat does not follow links, so a symbolic link to a directory is itself unlinked and
        // its target's contents stay.
        if (::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            removeEntries(p);
            ::rmdir(p.c_str());
        } else {
            ::unlink(p.c_str());
        }
    }
    ::closedir(d);
}

// Only the process that made the directory removes it (children of a fork
// inherit the handler).
void removeAtExit() {
    if (::getpid() != gOwner) return;
    removeEntries(gPath);
    ::rmdir(gPath.c_str());
}

}  // namespace

const std::string& FuzzWorkDir::path() {
    if (gPath.empty()) {
        // In memory when the machine has a memory file system, as the
        // simulator syncs every state file it writes; else $TMPDIR or /tmp.
        const char* tmp = std::getenv("TMPDIR");
        std::string dir = tmp && *tmp ? tmp : "/tmp";
        if (::access("/dev/shm", W_OK | X_OK) == 0) dir = "/dev/shm";
        std::string templ = dir + "/brevant-fuzz-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs a writable copy ending in a
        // null byte.
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) {
            std::perror("brevant fuzz: cannot make a temporary directory");
            std::abort();
        }
        gPath = buf.data();
        gOwner = ::getpid();
        std::atexit(removeAtExit);
    }
    return gPath;
}

void FuzzWorkDir::clear() { removeEntries(path()); }

void FuzzWorkDir::clearExcept(const std::vector<std::string>& keep) { removeEntries(path(), keep); }

void FuzzWorkDir::writeFile(const std::string& name, const std::string& text) {
    std::ofstream out(path() + "/" + name, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string FuzzWorkDir::readFile(const std::string& name) {
    // A file that cannot be opened gives an empty string, just as an empty file does.
    std::ifstream in(path() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
