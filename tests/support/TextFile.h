// The whole text of a file, for tests that read fixtures and golden files.
#ifndef TEXTFILE_H
#define TEXTFILE_H

#include <fstream>
#include <sstream>
#include <string>

namespace clitest {

// The file's bytes as they stand ("" when it cannot be read).
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace clitest

#endif
