// The reply library next to a target (FuzzReplyLibrary.cpp, named as the
// program loads it): loaded here first, so that the program's own load finds
// this same library, and asked afterwards what each run sent it. A target
// whose program ran against another library (one found first at a place the
// program looks before its own directory) gets no packet, and fails.
#ifndef FUZZREPLIES_H
#define FUZZREPLIES_H

#include <cstddef>
#include <cstdint>
#include <vector>

class FuzzReplies {
public:
    // The replies of the next run (none: the simulator's answers as they
    // are); what the last run sent is forgotten.
    static void set(const std::uint8_t* data, std::size_t size);
    // The library's packets since the replies were last set, and the
    // opcodes of the DCMDs among them (in the order first sent).
    static std::size_t packets();
    static std::vector<std::uint32_t> opcodes();

    // The state file read once into this process, and that machine put back
    // before each run (ProgramRun::setStateLoader).
    static bool loadState();
    static bool restoreState();

    // After a run that should have reached the controller: a finding (the
    // reason on standard error, then abort) when the library saw none of the
    // run's packets, or, when $BREVANT_FUZZ_EXPECT_OPCODE names a DCMD
    // opcode ("0x020D0200"), when the run never sent it.
    static void requireReached(const char* what);
};

#endif
