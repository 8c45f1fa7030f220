/*
 * Copies the faults' counters before a command, compares them afterwards to find the hook just
 * reached, and runs its program as a child process, blocking until it ends.
 */
#include "SimRunHook.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnsim {

SimRunHook::SimRunHook(const SimMachine& machine) {
    for (const SimFault& f : machine.faults) seen_.push_back(f.seen);
}

std::vector<std::string> SimRunHook::reached(const SimMachine& machine) const {
    for (std::size_t i = 0; i < machine.faults.size() && i < seen_.size(); ++i) {
        const SimFault& f = machine.faults[i];
        // With call 2, the command that moves seen from 1 to 2 fires the hook; a later one that
        // leaves it at 2 does not.
        if (!f.run.empty() && f.seen != seen_[i] && f.seen == f.call) return f.run;
    }
    return {};
}

void SimRunHook::run(const std::vector<std::string>& line, const std::string& outputPath) {
    if (line.empty()) return;
    std::vector<char*> argv;
    for (const std::string& a : line) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return;
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, 0600);
        // _exit skips flushing stdio buffers inherited from the parent, which would write their
        // contents twice.
        if (in < 0 || out < 0) _exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace tarnsim
