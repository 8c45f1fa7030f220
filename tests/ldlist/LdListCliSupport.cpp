/*
 * Loads machine states as JSON, which a test can edit before writing them to a run, and builds the
 * text an output is compared with. Fixture and golden names are passed without their extension,
 * which is added here.
 */
#include "LdListCliSupport.h"

#include <sstream>

#include "GoldenFile.h"
#include "TextFile.h"

namespace ldlisttest {

using clitest::readText;

nlohmann::json fixture(const std::string& name) {
    return nlohmann::json::parse(readText(std::string(LDLIST_FIXTURE_DIR) + "/" + name + ".json"));
}

nlohmann::json builtInMachine() {
    // No state is written to this run first, so what comes back is the default machine.
    clitest::CliRun seed;
    return seed.state();
}

std::string golden(const std::string& name, const std::string& actual) {
    static const clitest::GoldenFile files(LDLIST_GOLDEN_DIR);
    return files.text(name + ".txt", actual);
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
