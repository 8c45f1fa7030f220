// The real program run on a new pseudo-terminal, for the tests of the
// Solaris build's live displays: what it wrote to the terminal, with or
// without the terminal's control sequences.
#ifndef TERMINALRUN_H
#define TERMINALRUN_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CliHarness.h"

namespace clitest {

struct TerminalRun {
    std::string out;
    int status = -1;
};

// Runs brevant with `args` on a new pseudo-terminal whose input holds
// `typed`; everything the program writes to the terminal.
inline TerminalRun onTerminal(clitest::CliRun& run, const std::vector<std::string>& args, const std::string& typed) {
    TerminalRun r;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return r;
    const std::string slave = ::ptsname(master);
    const std::string bin = clitest::CliRun::binaryDir() + "/brevant";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        const int fd = ::open(slave.c_str(), O_RDWR);
        if (fd < 0 || ::chdir(run.dir().c_str()) != 0) ::_exit(126);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(master);
        ::setenv("TERM", "vt100", 1);
        ::setenv("TARNSIM_STATE", run.statePath().c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(bin.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(bin.c_str(), argv.data());
        ::_exit(127);
    }
    if (::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) ADD_FAILURE();
    // A display that does not end fails the test instead of hanging it.
    for (;;) {
        struct pollfd p = {master, POLLIN, 0};
        if (::poll(&p, 1, 30000) <= 0) {
            ADD_FAILURE() << "the display did not end";
            ::kill(pid, SIGKILL);
            break;
        }
        char buf[4096];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;  // the program closed the terminal
        r.out.append(buf, static_cast<std::size_t>(n));
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    ::close(master);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The text without the terminal's control sequences and carriage returns.
inline std::string plain(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') continue;
        if (s[i] != '\x1b') {
            out += s[i];
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '[') {
            i += 2;
            while (i < s.size() && !(s[i] >= '@' && s[i] <= '~')) ++i;
        } else if (i + 1 < s.size() && (s[i + 1] == '(' || s[i + 1] == ')')) {
            i += 2;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace clitest

#endif
