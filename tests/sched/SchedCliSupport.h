// What the schedule commands' end-to-end tests share: command lines split
// into words and transcripts of several runs on one machine.
#ifndef SCHEDCLISUPPORT_H
#define SCHEDCLISUPPORT_H

#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace schedtest {

inline std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The runs of `lines` one after another, each headed by "$ brevant <line>"
// and followed by its whole output.
inline std::string transcript(clitest::CliRun& run, const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "$ brevant " + line + "\n" + run.run(words(line)).out;
    return out;
}

}  // namespace schedtest

#endif
