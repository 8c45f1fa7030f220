/*
 * Maps a relative name to a file under dir_, then compares output with it or rewrites it. Reading
 * goes through chosen, which prefers this build's suffixed file; write picks its target by its own
 * rule. The two must agree, because text writes first and then reads back through chosen.
 */
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/stat.h>

#include "TextFile.h"

namespace clitest {

namespace {

#ifdef BREVANT_SOLARIS
const char kBuild[] = "-solaris";
const char kOtherBuild[] = "-linux";
#else
const char kBuild[] = "-linux";
const char kOtherBuild[] = "-solaris";
#endif

// "<name>.txt" with a build's suffix: "<name><suffix>.txt".
std::string withSuffix(const std::string& relative, const char* suffix) {
    const std::size_t slash = relative.rfind('/');
    const std::size_t dot = relative.rfind('.');
    // A dot before the last slash belongs to a directory: "a.b/c" gets the suffix at its end,
    // while "a/b.txt" with "-linux" becomes "a/b-linux.txt".
    const std::size_t at =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? relative.size() : dot;
    return relative.substr(0, at) + suffix + relative.substr(at);
}

}  // namespace

bool GoldenFile::exists(const std::string& relative) const {
    struct stat st;
    return ::stat((dir_ + "/" + relative).c_str(), &st) == 0;
}

std::string GoldenFile::read(const std::string& relative) const { return readText(dir_ + "/" + relative); }

std::string GoldenFile::chosen(const std::string& relative) const {
    const std::string own = withSuffix(relative, kBuild);
    return exists(own) ? own : relative;
}

std::string GoldenFile::expected(const std::string& relative) const { return read(chosen(relative)); }

bool GoldenFile::writing() { return std::getenv("BREVANT_WRITE_GOLDEN") != nullptr; }

void GoldenFile::write(const std::string& out, const std::string& relative) const {
    const std::string own = withSuffix(relative, kBuild);
    // When only the other build's file exists, this build's own is created and the shared one
    // stays untouched.
    std::string path = exists(own) || exists(withSuffix(relative, kOtherBuild)) ? own : relative;
#ifdef BREVANT_SOLARIS
    // A missing shared file is still created under the shared name.
    if (path == relative && exists(relative) && read(relative) != out) path = own;
#endif
    std::ofstream(dir_ + "/" + path, std::ios::binary) << out;
}

void GoldenFile::expect(const std::string& out, const std::string& relative) const {
    if (writing()) {
        write(out, relative);
        return;
    }
    const std::string path = chosen(relative);
    const std::string text = read(path);
    // An unreadable file reads as "", so an empty golden file fails here too.
    ASSERT_FALSE(text.empty()) << "no golden file " << relative;
    EXPECT_EQ(out, text) << path;
}

std::string GoldenFile::text(const std::string& relative, const std::string& actual) const {
    if (writing()) write(actual, relative);
    return expected(relative);
}

}  // namespace clitest
