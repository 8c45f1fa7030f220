// Runs the real program's entry (main of the program, built in as
// brevantMain) in this process (runHere), with the
// program's process-wide objects and the simulator's machine put back as a
// new process would find them. The run works in FuzzWorkDir against the
// simulated controller's state file there, with standard input and output
// on /dev/null (standard error stays, for sanitizer reports). The state
// every run starts from is made once by runs in child processes of their
// own, as the CLI harness runs the program.
#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include <string>
#include <vector>

class ProgramRun {
public:
    // Empties the work directory and writes the state file (the built-in
    // machine with a controller that takes settings files, holds a
    // security key and spins drives up for configuration changes, the
    // drive in slot 6 spun down) and the files the sweep tables' lines name: the
    // settings and battery properties files, the firmware and module
    // images and the saved configuration (tests/sweep/SweepFiles.h).
    // The state file is written anew only when a run replaced or changed
    // it (else it stays, with its identity and the save counter of its lock
    // file as they were), and then read by the loader set here, in this
    // process: a child forked after it finds the simulator's machine parsed
    // and does not read the file again.
    static void prepare();
    // The loader of the state file into this process (the reply library's,
    // which the child shares), and what puts the machine it read back as
    // the process's machine once the file is again the one read (so that
    // a run in this process starts from it unchanged); none by default.
    static void setStateLoader(bool (*load)(), bool (*restore)() = nullptr);
    // Runs the program with these arguments in this process: afterwards
    // the print object and the logs are as built and no controller or
    // manager of the run is kept; prepare puts the simulator's machine
    // back. A crash or sanitizer report ends the fuzzer as a finding.
    static void runHere(const std::vector<std::string>& args);

    // Command lines of the fault sweep's table (one per row, split on
    // blanks; '#' starts a comment), the commands every target covers.
    static std::vector<std::vector<std::string>> commandTable();
};

#endif
