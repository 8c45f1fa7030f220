// What a fuzz target's inputs reached: it counts the inputs and those that
// reached what the target fuzzes, says so when the fuzzing run ends, and
// fails that run when none did (a target that fuzzes nothing must not
// pass).
#ifndef FUZZREACH_H
#define FUZZREACH_H

#include <cstddef>

class FuzzReach {
public:
    // Once, while the target starts: `what` names what an input reaches
    // ("reached the controller"), `whyNone` what it means that none did.
    static void begin(const char* what, const char* whyNone);
    // Each input, and each input that reached what the target fuzzes.
    static void input();
    static void reached();
};

#endif
