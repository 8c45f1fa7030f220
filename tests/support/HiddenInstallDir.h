// Keeps every program the tests, fuzz targets and benchmarks start (and
// this process itself) from loading a controller-access library from the
// directory the program tries first, /opt/Corvane/Brevant: on a server with
// Corvane's library there, a test's -CfgClr would reach the real
// controllers.
//
// Where the system allows it (as root), the process moves into a private
// mount namespace of its own in which that directory is an empty, read-only
// file system; every child inherits it. Where /opt/Corvane/Brevant does not
// exist, the nearest directory above it that does (/opt) is laid anew on a
// memory file system holding each of its entries again (bound back in
// place) and the empty place. Nothing changes outside the namespace.
// Where no namespace can be made, nothing may be at /opt/Corvane/Brevant:
// `requireHidden` then refuses to start a program once something is there.
//
// Linking this file is enough: it hides the place while the process starts
// (before main, with a single thread), and ends the process with the reason
// when the place can be neither hidden nor found empty.
#ifndef HIDDENINSTALLDIR_H
#define HIDDENINSTALLDIR_H

#include <string>

class HiddenInstallDir {
public:
    // The place the program loads a library from first.
    static const char* path();

    // Hides the place once (later calls return what the first found): ""
    // when the process cannot reach a library there, else the reason.
    static const std::string& hide();

    // Whether the place is, in this process's view, an empty read-only
    // memory file system (hidden by this process or one it was started by).
    static bool isHidden();

    // Before each start of the program: "" when it may start, else the
    // reason it may not (the place was not hidden and something is there).
    static std::string requireHidden();

    // hide(), and on failure the reason on standard error and exit status 2.
    static void hideOrExit(const char* who);
};

#endif
