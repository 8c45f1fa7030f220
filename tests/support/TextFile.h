// The whole text of a file, for tests that read fixtures and golden files,
// and the words of a table file.
#ifndef TEXTFILE_H
#define TEXTFILE_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace clitest {

// The file's bytes as they stand ("" when it cannot be read).
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words of each line of a table file (blanks between them, '#' starts
// a comment), lines without words left out.
inline std::vector<std::vector<std::string>> readWordLines(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        const std::size_t hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::vector<std::string> line;
        for (std::string w; words >> w;) line.push_back(w);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace clitest

#endif
