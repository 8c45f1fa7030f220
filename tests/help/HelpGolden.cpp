/*
 * Supplies the expected help texts, read from BREVANT_HELP_DATA_DIR again on every request, with
 * only the banner kept in code. The general help is one file per edition and platform, while an
 * edition's entries share a file that is cut into records by their stated lengths. An unreadable
 * file or a bad record throws, so a test cannot compare against a shortened text.
 */
#include "HelpGolden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace helpgolden {

std::string readData(const std::string& fileName) {
    std::string path = std::string(BREVANT_HELP_DATA_DIR) + "/" + fileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string generalHelp(const std::string& edition) {
#ifdef BREVANT_SOLARIS
    return readData("general-" + edition + "-solaris.txt");
#else
    return readData("general-" + edition + "-linux.txt");
#endif
}

std::vector<std::pair<std::string, std::string>> entries(const std::string& edition) {
    // Records: "@@@ WORD LENGTH\n", LENGTH bytes of text, "\n".
    std::string data = readData("entries-" + edition + ".txt");
    std::vector<std::pair<std::string, std::string>> result;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t eol = data.find('\n', pos);
        std::istringstream head(data.substr(pos, eol - pos));
        std::string mark, word;
        std::size_t length = 0;
        head >> mark >> word >> length;
        // Tested before eol is used as an offset below. For "@@@ V 5\n" at 0, eol is 7, the text
        // starts at 8 and the next record at 14, so data must hold at least 14 bytes.
        if (mark != "@@@" || eol == std::string::npos || eol + 1 + length + 1 > data.size()) {
            throw std::runtime_error("bad entry record in entries-" + edition + ".txt");
        }
        result.emplace_back(word, data.substr(eol + 1, length));
        pos = eol + 1 + length + 1;
    }
    return result;
}

// HelpTextTest expects the same version and date from AppVersionCp::getVersion, so a new release
// changes both.
std::string banner() { return "\n      Brevant SAS RAID Management Tool  Ver 5.04.03 Jun 09, 2026\n\n"; }

}  // namespace helpgolden
