/*
 * Gives a test its own scratch directory for the lifetime of one object, with static helpers to
 * read, write and probe files by full path. An empty stored path means that creation failed, and
 * the destructor then removes nothing.
 */
#ifndef BREVANT_TESTS_FOUND_TEMPDIR_H
#define BREVANT_TESTS_FOUND_TEMPDIR_H

// A fresh directory under $TMPDIR (or /tmp), removed with its content.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class TempDir {
public:
    TempDir() {
        char const* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/brevant-found-XXXXXX";
        char buf[512];
        std::snprintf(buf, sizeof buf, "%s", pattern.c_str());
        // mkdtemp replaces the X characters in place, so it needs a writable buffer. A pattern cut
        // at 511 characters loses them, and creation fails.
        char* made = ::mkdtemp(buf);
        path_ = made != nullptr ? made : "";
    }
    ~TempDir() {
        if (!path_.empty()) {
            std::string cmd = "rm -rf '" + path_ + "'";
            if (std::system(cmd.c_str()) != 0) {
                // left behind; nothing to do
            }
        }
    }
    // Two owners of one path would both remove the directory.
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;

    std::string const& path() const { return path_; }
    std::string file(char const* name) const { return path_ + "/" + name; }

    static std::string read(std::string const& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(std::string const& path, std::string const& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static bool exists(std::string const& path) {
        struct stat st;
        // lstat does not follow links, so a dangling symbolic link counts as existing.
        return ::lstat(path.c_str(), &st) == 0;
    }

private:
    std::string path_;
};

#endif
