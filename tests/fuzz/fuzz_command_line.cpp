// The whole command line through the program's entry against the simulated
// controller. The input is the argument list, one argument per line. Inputs
// naming a path ('/' anywhere) are skipped, so that no option can make the
// program read or write outside the work directory.
//
// The program runs in this process (ProgramRun::runHere), against the reply
// library next to this target (FuzzReplyLibrary.cpp) given no replies: the
// simulator's own answers, its machine put back in memory before each run.
// Many inputs are refused before any controller is asked; the runs that
// reached the controller are counted, and a fuzzing run none of whose
// inputs reached it (the program ran against another library) fails.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "FuzzReach.h"
#include "FuzzReplies.h"
#include "ProgramRun.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzReach::begin("reached the controller",
                     "no input reached the reply library: the program ran against another controller-access library");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('/') != std::string::npos) return -1;
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= text.size() && args.size() < 64) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    while (!args.empty() && args.back().empty()) args.pop_back();
    ProgramRun::setStateLoader(FuzzReplies::loadState, FuzzReplies::restoreState);
    ProgramRun::prepare();
    FuzzReplies::set(nullptr, 0);
    ProgramRun::runHere(args);
    FuzzReach::input();
    if (FuzzReplies::packets() > 0) FuzzReach::reached();
    return 0;
}
