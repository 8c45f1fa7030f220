// The tokenizer through the program: a refused line prints the
// invalid-input message and the run ends with exit code 1.
#include "TokenizerHarness.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct ProgramRun {
    std::string output;
    int exitCode;
};

// Runs the program in an empty working directory (it may write log files
// there), with the words as its arguments.
ProgramRun runProgram(const std::string& program, const std::string& arguments) {
    char dirTemplate[] = "/tmp/brevant-tknzer-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    ProgramRun run{"", -1};
    if (dir == nullptr) {
        return run;
    }
    // Leak reports of other modules would change the exit status.
    std::string command = "cd '" + std::string(dir) + "' && ASAN_OPTIONS=detect_leaks=0 '" + program + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe != nullptr) {
        char buf[512];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
            run.output.append(buf, n);
        }
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return run;
}

std::string programPath() {
    const char* dir = std::getenv("BREVANT_TEST_BINARY_DIR");
    if (dir == nullptr) {
        return "";
    }
    std::string path = std::string(dir) + "/brevant";
    return access(path.c_str(), X_OK) == 0 ? path : "";
}

TEST(Program, RefusedLinesEndWithExitCodeOne) {
    std::string program = programPath();
    if (program.empty()) {
        GTEST_SKIP() << "the program is not built";
    }
    const std::string exitLine = "\nExit Code: 0x01\n";
    struct {
        const char* arguments;
        std::string output;
    } cases[] = {
        {"-Foo", invalidInput("-Foo") + exitLine},
        {"-AdpCount -aALL", invalidInput("-aALL") + exitLine},
        {"-AdpAllInfo", invalidInput("-AdpAllInfo") + exitLine},
        // The rest of a line that starts no command is still scanned.
        {"-page 3,4", invalidInput("-page") + "," + exitLine},
    };
    for (const auto& c : cases) {
        ProgramRun run = runProgram(program, c.arguments);
        EXPECT_EQ(c.output, run.output) << c.arguments;
        EXPECT_EQ(1, run.exitCode) << c.arguments;
    }
}

}  // namespace
