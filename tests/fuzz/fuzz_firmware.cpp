// Firmware replies played back while the real program runs a command: the
// first byte picks the command line from the fault sweep's table, the rest
// feeds the reply library next to this target (FuzzReplyLibrary.cpp), which
// answers every library packet and firmware command with it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

#include "ProgramRun.h"

namespace {

using SetReplies = void (*)(const std::uint8_t*, std::size_t);

SetReplies replySource() {
    static SetReplies set = nullptr;
    if (set == nullptr) {
        // The library the program loads from this directory; loading it here
        // first makes the program's load find the same library.
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) std::abort();
        exe[n] = '\0';
        std::string dir(exe);
        dir.erase(dir.rfind('/'));
        void* lib = ::dlopen((dir + "/libtarnlib.so").c_str(), RTLD_NOW);
        if (lib == nullptr) {
            std::fprintf(stderr, "brevant fuzz: %s\n", ::dlerror());
            std::abort();
        }
        set = reinterpret_cast<SetReplies>(::dlsym(lib, "FuzzReplySetData"));
        if (set == nullptr) std::abort();
    }
    return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::vector<std::string>> commands = ProgramRun::commandTable();
    if (size < 1) return -1;
    ProgramRun::prepare();
    replySource()(data + 1, size - 1);
    ProgramRun::run(commands[data[0] % commands.size()]);
    return 0;
}
