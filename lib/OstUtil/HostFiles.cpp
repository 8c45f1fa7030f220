/*
 * Redirects host paths and the clock for tests. A root set in the process moves text and device
 * paths alike, while the environment moves text paths only. readFirstLine goes through textPath
 * and so follows either.
 */
#include "HostFiles.h"

#include <cstdlib>
#include <vector>

#include "FileHandle.h"
#include "FileIO.h"

std::string HostFiles::root_;

void HostFiles::setRootForTest(const std::string& root) { root_ = root; }

std::string HostFiles::textPath(const char* path) {
    // Plain joining: root "/fix" and "/proc/version" give "/fix/proc/version", so path needs its
    // leading slash.
    if (!root_.empty()) return root_ + path;
    // Only an absolute directory is taken; anything else reads the real
    // files.
    const char* env = std::getenv("BREVANT_HOST_ROOT");
    if (env != nullptr && env[0] == '/') return std::string(env) + path;
    return path;
}

std::string HostFiles::devicePath(const char* path) { return root_ + path; }

std::time_t HostFiles::now() {
    const char* env = std::getenv("BREVANT_HOST_CLOCK");
    // The digit test keeps out signs and blanks strtoull would accept: "-5" falls back to the
    // system clock, as "12x" does below.
    if (env != nullptr && env[0] >= '0' && env[0] <= '9') {
        char* end = nullptr;
        const unsigned long long seconds = std::strtoull(env, &end, 10);
        if (end != nullptr && *end == '\0') return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

bool HostFiles::readFirstLine(const char* path, std::size_t maxChars, std::string* line) {
    line->clear();
    FileIO* io = FileIO::getInstance();
    FileHandle* fh = io->fopenNoFollow(textPath(path).c_str(), "r");
    if (fh == nullptr) return false;
    std::vector<char> buffer(maxChars + 1, '\0');
    // An empty file leaves *line empty, yet the result is true.
    if (io->fgets(buffer.data(), static_cast<int>(buffer.size()), fh) != nullptr) *line = buffer.data();
    io->fclose(fh);
    return true;
}
