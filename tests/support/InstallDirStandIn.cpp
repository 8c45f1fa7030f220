// Runs a command with a stand-in library at /opt/Corvane/Brevant/libtarnlib.so,
// inside a private mount namespace made for it (nothing is written outside
// it), and says whether the stand-in was loaded or called:
//
//     install_dir_stand_in <stand-in library> unused|used <program> [argument...]
//
// "unused": passes (status 0) when the command ends 0 and the stand-in noted
// nothing: the command hid the place from every program it ran. "used":
// passes when the stand-in noted a load, showing that a program run without
// hiding does load it from there. Status 77 when no namespace can be made
// here (the test is skipped), 1 when the check fails.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HiddenInstallDir.h"

namespace {

const int kSkipped = 77;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.close();
    return in && out && ::chmod(to.c_str(), 0755) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (std::strcmp(argv[2], "unused") != 0 && std::strcmp(argv[2], "used") != 0)) {
        std::fprintf(stderr, "usage: install_dir_stand_in <stand-in library> unused|used <program> [argument...]\n");
        return 2;
    }
    const bool expectUsed = std::strcmp(argv[2], "used") == 0;
    // This process hid the place while it started: it exists, empty, in
    // this process's namespace, and a new namespace copied from it can lay
    // the stand-in there.
    if (!HiddenInstallDir::isHidden()) {
        std::printf(
            "install_dir_stand_in: %s cannot be hidden here (a private mount namespace needs root); "
            "skipped\n",
            HiddenInstallDir::path());
        return kSkipped;
    }
    char dir[] = "/tmp/brevant-stand-in-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return 1;
    const std::string mark = std::string(dir) + "/notes";
    const std::string library = std::string(HiddenInstallDir::path()) + "/libtarnlib.so";
    const pid_t pid = ::fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", HiddenInstallDir::path(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0 ||
            !copyFile(argv[1], library)) {
            std::perror("install_dir_stand_in: cannot lay the stand-in");
            _exit(126);
        }
        ::setenv("BREVANT_STAND_IN_MARK", mark.c_str(), 1);
        // A program that loads the simulator instead keeps its state here,
        // unless the command names its own.
        ::setenv("TARNSIM_STATE", (std::string(dir) + "/state.json").c_str(), 0);
        ::execvp(argv[3], argv + 3);
        std::perror("install_dir_stand_in: cannot run the command");
        _exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string notes = readAll(mark);
    for (const char* name : {"/notes", "/state.json", "/state.json.lock", "/state.json.journal"})
        ::unlink((std::string(dir) + name).c_str());
    ::rmdir(dir);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::printf("install_dir_stand_in: the command ended %d; the stand-in noted %s\n", code,
                notes.empty() ? "nothing" : ("\n" + notes).c_str());
    if (code == 126 || code == 127) return 1;
    if (expectUsed) return notes.find("loaded") != std::string::npos ? 0 : 1;
    return code == 0 && notes.empty() ? 0 : 1;
}
