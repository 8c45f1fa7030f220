// The one directory a fuzz target writes in: made under /dev/shm (else
// $TMPDIR or /tmp) when first used, emptied before every run of the program, removed when
// the fuzzing process ends.
#ifndef FUZZWORKDIR_H
#define FUZZWORKDIR_H

#include <string>
#include <vector>

class FuzzWorkDir {
public:
    static const std::string& path();
    // Removes every file in it.
    static void clear();
    // Removes every file in it but those of these names (at its top).
    static void clearExcept(const std::vector<std::string>& keep);
    static void writeFile(const std::string& name, const std::string& text);
    static std::string readFile(const std::string& name);
};

#endif
