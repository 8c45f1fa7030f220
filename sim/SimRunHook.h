// A run placed between two commands of another run. A fault entry with
// "run" (a program and its arguments) and the "call" it follows makes the
// simulator start that program right after it has answered the call-th
// matching command and saved the state, and wait for it before it answers
// the caller. The program's standard output and error are appended to
// "<state>.run"; it sees the same environment, so it works on the same
// state file. Tests place with it a second run of brevant between the
// first run's read of a record and its write.
#ifndef SIMRUNHOOK_H
#define SIMRUNHOOK_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimModel.h"

namespace tarnsim {

class SimRunHook {
public:
    // Notes how often each hooked command was seen before this one.
    explicit SimRunHook(const SimMachine& machine);

    // The program line of the hook this command has just reached, or empty.
    std::vector<std::string> reached(const SimMachine& machine) const;

    // Runs the program line and waits for it; its output goes to the file.
    static void run(const std::vector<std::string>& line, const std::string& outputPath);

    static std::string outputPath(const std::string& statePath) { return statePath + ".run"; }

private:
    std::vector<std::uint32_t> seen_;
};

}  // namespace tarnsim

#endif
