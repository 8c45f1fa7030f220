// Runs of the real program started at once: each in the run's directory,
// with its own standard output and error files (<tag>.out, <tag>.err), on
// the run's state file; the controller locks are those of
// $BREVANT_LOCK_DIR when the test sets it, else beside the state.
#ifndef LOCKTEST_RUNATONCE_H
#define LOCKTEST_RUNATONCE_H

#include <string>
#include <vector>

#include <sys/types.h>

#include "CliHarness.h"
#include "SimStateStore.h"

namespace locktest {

// Starts brevant with these arguments; the process id.
inline pid_t start(const clitest::CliRun& run, const std::vector<std::string>& args, const std::string& tag) {
    return run.startProgram(clitest::CliRun::binaryDir() + "/brevant", args, run.path(tag + ".out"),
                            run.path(tag + ".err"));
}

// Waits for a run: its exit status, -1 when it did not exit normally.
inline int finish(pid_t pid) { return clitest::CliRun::waitExit(pid); }

}  // namespace locktest

#endif
