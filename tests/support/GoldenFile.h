// Golden files of command outputs, kept beside a test's sources: the test
// compares a run's whole output with the file, or, with
// BREVANT_WRITE_GOLDEN=1 in the environment, writes the output as the new
// file instead (check every line of a new file by hand before committing).
#ifndef GOLDENFILE_H
#define GOLDENFILE_H

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "TextFile.h"

namespace clitest {

class GoldenFile {
public:
    // `dir`: the directory the relative names below start from.
    explicit GoldenFile(std::string dir) : dir_(std::move(dir)) {}

    std::string read(const std::string& relative) const { return readText(dir_ + "/" + relative); }

    void expect(const std::string& out, const std::string& relative) const {
        if (std::getenv("BREVANT_WRITE_GOLDEN") != nullptr) {
            std::ofstream(dir_ + "/" + relative, std::ios::binary) << out;
            return;
        }
        const std::string expected = read(relative);
        ASSERT_FALSE(expected.empty()) << "no golden file " << relative;
        EXPECT_EQ(out, expected) << relative;
    }

private:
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
