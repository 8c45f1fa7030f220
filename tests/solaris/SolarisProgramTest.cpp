// The Solaris variant of the program itself, reaching the simulated
// controller through the device-instance file and nodes of a test.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A status of -1 means that the program was not started or did not exit by itself.
struct ProgramRun {
    std::string out;
    int status = -1;
};

// Runs the program in a child process with `cwd` as its working directory and collects its
// standard output; standard error is not captured. The child inherits the environment, so a test
// must set its variables before the call.
ProgramRun program(const std::vector<std::string>& args, const std::string& cwd) {
    ProgramRun r;
    int fds[2];
    if (::pipe(fds) != 0) return r;
    std::string bin =
        std::string(std::getenv("BREVANT_TEST_BINARY_DIR") ? std::getenv("BREVANT_TEST_BINARY_DIR") : ".") + "/brevant";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        // The child leaves through _exit(), so it neither flushes the parent's buffered output a
        // second time nor runs its exit handlers. 126 marks a failed chdir and 127 a failed exec.
        if (::chdir(cwd.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv{const_cast<char*>(bin.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(bin.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its write end by now; otherwise read() would never report the end.
    // Reading comes before waitpid(), since a child blocked on a full pipe could not exit.
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Sets only the state file. A test that wants its own instance file and nodes sets those variables
// itself, and TearDown() clears all three so that none reaches the next test.
class SolarisProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brevant-solprog-XXXXXX";
        dir_ = ::mkdtemp(tmpl);
        ::setenv("TARNSIM_STATE", (dir_ + "/state.json").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TARNSIM_STATE");
        ::unsetenv("BREVANT_TEST_PATH_TO_INST");
        ::unsetenv("BREVANT_TEST_DEVICE_ROOT");
        std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ + "/" + name) << text; }
    std::string dir_;
};

TEST_F(SolarisProgram, AdpCountFromTheInstanceFile) {
    write("state.json", R"({"controllers":[{"libId":4},{"libId":6},{"libId":8}]})");
    ::mkdir((dir_ + "/devices").c_str(), 0755);
    ::mkdir((dir_ + "/devices/pci@0,0").c_str(), 0755);
    // The nodes lead to library controllers 6 and 8. Controller 4 is in the model but no node
    // names it, so a count of 3 would mean that the instance file was passed over.
    write("devices/pci@0,0/a@1:0:zevrdctl", "6");
    write("devices/pci@0,0/b@2:1:zevrdctl", "8");
    write("path_to_inst",
          "\"/pci@0,0/a@1\" 0 \"cv_sas\"\n"
          "\"/pci@0,0/n@3\" 0 \"e1000g\"\n"
          "\"/pci@0,0/b@2\" 1 \"corv_sas\"\n"
          "\"/pci@0,0/c@4\" 2 \"cv_sas\"\n");  // no node
    ::setenv("BREVANT_TEST_PATH_TO_INST", (dir_ + "/path_to_inst").c_str(), 1);
    ::setenv("BREVANT_TEST_DEVICE_ROOT", (dir_ + "/devices").c_str(), 1);
    ProgramRun r = program({"-AdpCount"}, dir_);
    EXPECT_NE(r.out.find("\nController Count: 2.\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nExit Code: 0x02\n"), std::string::npos) << r.out;
    // The count is also the exit code.
    EXPECT_EQ(r.status, 2);
}

TEST_F(SolarisProgram, AdpCountOverTheWholeModel) {
    // Without an instance file of its own the stand-in lists every controller
    // of the model, so the shared command tests run unchanged on this variant.
    write("state.json", R"({"controllers":[{"libId":1},{"libId":2},{"libId":3}]})");
    ProgramRun r = program({"-AdpCount"}, dir_);
    EXPECT_NE(r.out.find("\nController Count: 3.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.status, 3);
}

}  // namespace
