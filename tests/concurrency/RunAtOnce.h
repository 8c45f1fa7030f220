// Runs of the real program started at once: each in the run's directory,
// with its own standard output and error files (<tag>.out, <tag>.err), on
// the run's state file; the controller locks are those of
// $BREVANT_LOCK_DIR when the test sets it, else beside the state.
#ifndef LOCKTEST_RUNATONCE_H
#define LOCKTEST_RUNATONCE_H

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CliHarness.h"
#include "SimStateStore.h"

namespace locktest {

// Starts brevant with these arguments; the process id.
inline pid_t start(const clitest::CliRun& run, const std::vector<std::string>& args, const std::string& tag) {
    const std::string program = clitest::CliRun::binaryDir() + "/brevant";
    const std::string outPath = run.path(tag + ".out"), errPath = run.path(tag + ".err");
    const std::string state = run.statePath(), dir = run.dir();
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::chdir(dir.c_str()) != 0) _exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv(tarnsim::kStateEnv, state.c_str(), 1);
        if (std::getenv("BREVANT_LOCK_DIR") == nullptr) ::setenv("BREVANT_LOCK_DIR", dir.c_str(), 1);
        ::execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

// Waits for a run: its exit status, -1 when it did not exit normally.
inline int finish(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace locktest

#endif
