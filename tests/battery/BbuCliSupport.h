// What the battery command's end-to-end tests share: fixtures, command
// lines split into words, transcripts of several runs on one machine, and
// the battery part of the state file.
#ifndef BBUCLISUPPORT_H
#define BBUCLISUPPORT_H

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace bbutest {

// A state file of fixtures/.
inline nlohmann::json fixture(const std::string& name) {
    std::ifstream in(std::string(BATTERY_FIXTURE_DIR) + "/" + name + ".json");
    return nlohmann::json::parse(in);
}

inline std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

inline clitest::Result runLine(clitest::CliRun& run, const std::string& line) { return run.run(words(line)); }

// The runs of `lines` one after another on the run's machine, each headed
// by "$ brevant <line>" and followed by its whole output.
inline std::string transcript(clitest::CliRun& run, const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "$ brevant " + line + "\n" + runLine(run, line).out;
    return out;
}

// The whole output of a run that printed `text` and ended with `code`.
inline std::string output(const std::string& text, int code) {
    return clitest::acceptedLine() + text + clitest::exitLine(code);
}

// The battery of controller `i` as the state file holds it now.
inline nlohmann::json battery(const clitest::CliRun& run, int i = 0) {
    return run.state()["controllers"][i]["battery"];
}

// Opcodes the run sent, counted.
inline long sent(const clitest::CliRun& run, const char* opcode) {
    long n = 0;
    for (const std::string& op : run.journalOpcodes()) n += op == opcode ? 1 : 0;
    return n;
}

// Sets an environment variable for the life of the object (the runs of
// the program inherit it) and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_.c_str(), old_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

// Opcodes of the battery command.
const char* const kGetProp = "0x05050100";
const char* const kSetProp = "0x05050200";
const char* const kStartLearn = "0x05040000";
const char* const kGasGauge = "0x010EE100";

}  // namespace bbutest

#endif
