// Temporary directories, state files for the simulated library, and
// running a piece of code in a child process with its output captured.
#ifndef LINUXTESTSUPPORT_H
#define LINUXTESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

namespace lt {

// A fresh directory, removed with its files by the destructor.
class TempDir {
public:
    TempDir();
    // Under `parent` instead of /tmp (a directory others cannot write to,
    // for files that are loaded).
    explicit TempDir(const std::string& parent);
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// Directory holding the program and the simulated libtarnlib.so.
std::string binaryDir();
std::string simulatedLibrary();
// A directory that only its owner can write to, all the way up to the root
// (the build tree), for temporary directories holding libraries to load.
std::string privateRoot();

struct ChildResult {
    std::string out;
    int status = -1;  // exit status of the child
};

// Runs `body` in a child process; its standard output is returned.
ChildResult inChild(const std::function<int()>& body);

bool copyFile(const std::string& from, const std::string& to);

// Runs `program` with `args` in `cwd`; standard output and exit status.
ChildResult runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& cwd);

}  // namespace lt

#endif
