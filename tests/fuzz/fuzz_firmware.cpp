// Firmware replies played back while the real program runs a command: the
// first two bytes (low byte first) pick the command line from the fault
// sweep's table, which holds more than 256 lines, the rest
// feeds the reply library next to this target (FuzzReplyLibrary.cpp), which
// answers every library packet and firmware command with it. The program
// runs in this process (ProgramRun::runHere), some 200 runs a second
// under the sanitizers, each from the same state file and machine.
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
using LoadState = int (*)();

struct ReplyLibrary {
    SetReplies set = nullptr;
    LoadState load = nullptr;
    LoadState restore = nullptr;
};

const ReplyLibrary& replyLibrary() {
    static ReplyLibrary lib;
    if (lib.set == nullptr) {
        // The library the program loads from this directory; loading it here
        // first makes the program's load find the same library.
        char exe[4096];
        ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) std::abort();
        exe[n] = '\0';
        std::string dir(exe);
        dir.erase(dir.rfind('/'));
        void* handle = ::dlopen((dir + "/libtarnlib.so").c_str(), RTLD_NOW);
        if (handle == nullptr) {
            std::fprintf(stderr, "brevant fuzz: %s\n", ::dlerror());
            std::abort();
        }
        lib.set = reinterpret_cast<SetReplies>(::dlsym(handle, "FuzzReplySetData"));
        lib.load = reinterpret_cast<LoadState>(::dlsym(handle, "FuzzReplyLoadState"));
        lib.restore = reinterpret_cast<LoadState>(::dlsym(handle, "FuzzReplyRestoreState"));
        if (lib.set == nullptr || lib.load == nullptr || lib.restore == nullptr) std::abort();
    }
    return lib;
}

// The state file read once into this process, and the machine read put
// back before each run.
bool loadState() { return replyLibrary().load() == 1; }
bool restoreState() { return replyLibrary().restore() == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::vector<std::string>> commands = ProgramRun::commandTable();
    if (size < 2) return -1;
    const std::size_t line =
        (static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) % commands.size();
    ProgramRun::setStateLoader(loadState, restoreState);
    ProgramRun::prepare();
    replyLibrary().set(data + 2, size - 2);
    ProgramRun::runHere(commands[line]);
    return 0;
}
