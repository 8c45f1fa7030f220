// Firmware replies played back while the real program runs a command: the
// first two bytes (low byte first) pick the command line from the fault
// sweep's table, which holds more than 256 lines, the rest
// feeds the reply library next to this target (FuzzReplyLibrary.cpp), which
// answers every library packet and firmware command with it. The program
// runs in this process (ProgramRun::runHere), each run from the same state
// file and machine. Every command line of the table reaches the controller:
// a run whose packets the reply library never saw (the program loaded
// another library) is a finding, and so is a run that never sent the
// command $BREVANT_FUZZ_EXPECT_OPCODE names, where a test expects one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzReplies.h"
#include "ProgramRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::vector<std::string>> commands = ProgramRun::commandTable();
    if (size < 2) return -1;
    const std::size_t line =
        (static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) % commands.size();
    ProgramRun::setStateLoader(FuzzReplies::loadState, FuzzReplies::restoreState);
    ProgramRun::prepare();
    FuzzReplies::set(data + 2, size - 2);
    ProgramRun::runHere(commands[line]);
    std::string text;
    for (const std::string& a : commands[line]) text += (text.empty() ? "" : " ") + a;
    FuzzReplies::requireReached(text.c_str());
    return 0;
}
