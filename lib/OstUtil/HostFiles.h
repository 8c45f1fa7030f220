// Where the program reads the host's own description files: the kernel
// version text, the kernel driver's version file, the release file, the
// processor and memory files. Every reader of these files asks here for the
// path, so that tests can stand a directory of fixture files in for "/".
//
// The stand-in comes from the test itself (setRootForTest) or, for tests
// that run the program, from BREVANT_HOST_ROOT in its environment. It only
// changes which text a report shows: device nodes, which a command sends
// requests to, are reached through devicePath, which the environment never
// moves.
#ifndef HOSTFILES_H
#define HOSTFILES_H

#include <cstddef>
#include <ctime>
#include <string>

class HostFiles {
public:
    // A host description file ("/proc/version", ...) as this run reads it.
    static std::string textPath(const char* path);
    // A device node ("/dev/...") as this run opens it: only a test's own
    // stand-in moves it.
    static std::string devicePath(const char* path);

    // The host's clock as this run shows it: for tests that run the program,
    // BREVANT_HOST_CLOCK in its environment (seconds since 1970, decimal),
    // so that a report naming the time repeats exactly; else the system
    // clock. It only changes which time a report shows.
    static std::time_t now();

    // Tests only: a directory that stands for "/"; empty restores the real
    // root (or the environment's stand-in).
    static void setRootForTest(const std::string& root);

    // The first line of a host description file, at most `maxChars`
    // characters with its line end when that fits (fgets into a buffer of
    // maxChars + 1); false when the file cannot be opened. The file is
    // opened without following a link at its name and without waiting on
    // anything but a regular file.
    static bool readFirstLine(const char* path, std::size_t maxChars, std::string* line);

private:
    HostFiles();
    static std::string root_;
};

#endif
