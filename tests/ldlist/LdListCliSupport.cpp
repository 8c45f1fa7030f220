#include "LdListCliSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TextFile.h"

namespace ldlisttest {

using clitest::readText;

nlohmann::json fixture(const std::string& name) {
    return nlohmann::json::parse(readText(std::string(LDLIST_FIXTURE_DIR) + "/" + name + ".json"));
}

nlohmann::json builtInMachine() {
    clitest::CliRun seed;
    return seed.state();
}

std::string golden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(LDLIST_GOLDEN_DIR) + "/" + name + ".txt";
    if (std::getenv("LDLIST_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out << actual;
    }
    return readText(path);
}

std::vector<std::string> linesWith(const std::string& out, const std::string& infix) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(infix) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::string framed(const std::string& body, int exitCode) {
    return clitest::acceptedLine() + body + clitest::exitLine(exitCode);
}

}  // namespace ldlisttest
