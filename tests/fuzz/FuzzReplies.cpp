/*
 * Loads libtarnlib.so from the running program's own directory on first use and passes calls on to
 * the functions it exports. A missing library or function aborts the process. A run begins with
 * set(), which hands over the replies and clears the record, and may end with requireReached(),
 * which reads the packets and opcodes recorded since and aborts when the run did not get where it
 * should.
 */
#include "FuzzReplies.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

struct Library {
    std::string path;
    void (*set)(const std::uint8_t*, std::size_t) = nullptr;
    std::size_t (*packets)() = nullptr;
    std::size_t (*opcodes)(const std::uint32_t**) = nullptr;
    int (*load)() = nullptr;
    int (*restore)() = nullptr;
};

template <typename F>
void bind(void* handle, const char* name, F* f) {
    *f = reinterpret_cast<F>(::dlsym(handle, name));
    if (*f == nullptr) {
        std::fprintf(stderr, "brevant fuzz: the reply library has no %s\n", name);
        std::abort();
    }
}

// The library is loaded once and never closed, so the function pointers stay valid until the
// process ends.
const Library& library() {
    static const Library lib = [] {
        Library l;
        // The library the program loads from this program's directory.
        char exe[4096];
        // readlink adds no terminator; the byte held back here leaves room for it.
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) std::abort();
        exe[n] = '\0';
        l.path = exe;
        l.path.erase(l.path.rfind('/'));
        l.path += "/libtarnlib.so";
        void* handle = ::dlopen(l.path.c_str(), RTLD_NOW);
        if (handle == nullptr) {
            std::fprintf(stderr, "brevant fuzz: %s\n", ::dlerror());
            std::abort();
        }
        bind(handle, "FuzzReplySetData", &l.set);
        bind(handle, "FuzzReplyPackets", &l.packets);
        bind(handle, "FuzzReplyOpcodes", &l.opcodes);
        bind(handle, "FuzzReplyLoadState", &l.load);
        bind(handle, "FuzzReplyRestoreState", &l.restore);
        return l;
    }();
    return lib;
}

// The opcode a run must send, from $BREVANT_FUZZ_EXPECT_OPCODE; 0 for none.
std::uint32_t expectedOpcode() {
    static const std::uint32_t opcode = [] {
        // Base 16 takes the number with or without 0x. An unset variable gives 0, which turns the
        // check off.
        const char* text = std::getenv("BREVANT_FUZZ_EXPECT_OPCODE");
        return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 16)) : 0u;
    }();
    return opcode;
}

}  // namespace

// The library keeps the pointer, not a copy, so the bytes must outlive the run.
void FuzzReplies::set(const std::uint8_t* data, std::size_t size) { library().set(data, size); }

std::size_t FuzzReplies::packets() { return library().packets(); }

std::vector<std::uint32_t> FuzzReplies::opcodes() {
    const std::uint32_t* list = nullptr;
    const std::size_t n = library().opcodes(&list);
    // Copied, because the library's own list is cleared by the next set().
    return std::vector<std::uint32_t>(list, list + n);
}

bool FuzzReplies::loadState() { return library().load() == 1; }

bool FuzzReplies::restoreState() { return library().restore() == 1; }

void FuzzReplies::requireReached(const char* what) {
    if (packets() == 0) {
        std::fprintf(stderr,
                     "brevant fuzz: the reply library (%s) saw none of the packets of \"%s\": the program ran "
                     "against another controller-access library\n",
                     library().path.c_str(), what);
        std::abort();
    }
    const std::uint32_t opcode = expectedOpcode();
    const std::vector<std::uint32_t> sent = opcodes();
    if (opcode != 0 && std::find(sent.begin(), sent.end(), opcode) == sent.end()) {
        std::string list;
        for (std::uint32_t o : sent) {
            // An entry such as " 0x020D0200" needs 12 bytes with its terminator.
            char text[16];
            std::snprintf(text, sizeof text, " 0x%08X", o);
            list += text;
        }
        std::fprintf(stderr, "brevant fuzz: \"%s\" never sent the expected command 0x%08X (it sent%s)\n", what, opcode,
                     list.empty() ? " none" : list.c_str());
        std::abort();
    }
}
