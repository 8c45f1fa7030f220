/*
 * Helpers for tests that need real files and separate processes. Children send their standard
 * output back through a pipe, and runProgram builds on inChild by replacing the child with the
 * program. Paths start from BREVANT_TEST_BINARY_DIR, or from the current directory when it is
 * unset.
 */
#include "LinuxTestSupport.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace lt {

TempDir::TempDir() : TempDir("/tmp") {}

TempDir::TempDir(const std::string& parent) {
    std::string tmpl = parent + "/brevant-linux-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable, terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    const char* p = ::mkdtemp(buf.data());
    path_ = p ? p : "";
}

TempDir::~TempDir() {
    // After a failed mkdtemp path_ is empty, and nothing may be removed.
    if (path_.find("/brevant-linux-") == std::string::npos) return;
    std::string cmd = "rm -rf '" + path_ + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
}

void TempDir::write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }

std::string binaryDir() {
    const char* d = std::getenv("BREVANT_TEST_BINARY_DIR");
    return d ? d : ".";
}

std::string simulatedLibrary() { return binaryDir() + "/libtarnlib.so"; }

std::string privateRoot() {
    char buf[PATH_MAX];
    return ::realpath(binaryDir().c_str(), buf) ? std::string(buf) : binaryDir();
}

ChildResult inChild(const std::function<int()>& body) {
    ChildResult r;
    int fds[2];
    if (::pipe(fds) != 0) return r;
    // Text still buffered at the fork would be printed by the child too and end up in its captured
    // output.
    std::fflush(stdout);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        int code = body();
        // _exit flushes no stdio buffers and runs no destructors, so the parent's temporary
        // directories survive the child.
        std::fflush(stdout);
        ::_exit(code);
    }
    ::close(fds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    // Waiting comes after reading to the end; a child blocked on a full pipe would never exit.
    int st = 0;
    ::waitpid(pid, &st, 0);
    // A child ended by a signal reports -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::ofstream out(to, std::ios::binary);
    // An empty source inserts no characters, which sets the fail bit, so the copy returns false.
    out << in.rdbuf();
    return static_cast<bool>(out);
}

ChildResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd) {
    return inChild([&] {
        if (::chdir(cwd.c_str()) != 0) return 126;
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only if execv fails; 126 above means the directory change failed.
        return 127;
    });
}

}  // namespace lt
