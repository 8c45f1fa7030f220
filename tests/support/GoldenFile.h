// Golden files of command outputs, kept beside a test's sources, the one
// way every test area reads and writes them.
//
// A golden file "<name>.txt" serves both builds. Where one build prints
// otherwise (the Linux build describes a failed firmware command in the
// exit line, the Solaris build has its own displays), that build has
// "<name>-linux.txt" or "<name>-solaris.txt" of its own, which it reads
// instead. Tests name the shared file (a build's file may be named
// outright where only that build runs the case).
//
// With BREVANT_WRITE_GOLDEN=1 in the environment `expect` writes the output
// as the file instead of comparing: the build's own file when it or the
// other build's file exists; otherwise the shared file, except that the
// Solaris build writes its own where its output differs from the shared
// file. Check every line of a new file by hand before committing it.
#ifndef GOLDENFILE_H
#define GOLDENFILE_H

#include <cctype>
#include <string>

namespace testing {
template <typename ParamType>
struct TestParamInfo;
}

namespace clitest {

class GoldenFile {
public:
    // `dir`: the directory the relative names below start from.
    explicit GoldenFile(std::string dir) : dir_(std::move(dir)) {}

    // The file as it stands ("" when it cannot be read), for fixtures.
    std::string read(const std::string& relative) const;
    // The golden text this build compares with.
    std::string expected(const std::string& relative) const;
    // A test failure unless `out` is the golden text; or writes it (above).
    void expect(const std::string& out, const std::string& relative) const;
    // The golden text to compare `actual` with, for tests that compare it
    // themselves; with BREVANT_WRITE_GOLDEN set `actual` is written first.
    std::string text(const std::string& relative, const std::string& actual) const;
    // The file this build reads for `relative`, relative to the directory.
    std::string chosen(const std::string& relative) const;

private:
    bool exists(const std::string& relative) const;
    static bool writing();
    void write(const std::string& out, const std::string& relative) const;

    std::string dir_;
};

// The name of a case of a golden-file table in test listings: its golden
// file's name up to the first dot, characters other than letters and digits
// as '_', then the case's index (Case has a `golden` file name).
template <typename Case>
std::string goldenCaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.golden; *p != '\0' && *p != '.'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name + "_" + std::to_string(info.index);
}

}  // namespace clitest

#endif
