// The whole command line through the program's entry against the simulated
// controller. The input is the argument list, one argument per line. Inputs
// naming a path ('/' anywhere) are skipped, so that no option can make the
// program read or write outside the work directory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ProgramRun.h"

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
    ProgramRun::prepare();
    ProgramRun::run(args);
    return 0;
}
