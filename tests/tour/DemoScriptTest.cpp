// scripts/demo on a host where another controller-access library is
// installed in the place the program loads first: it refuses before it
// builds anything, and says why. On a workstation with the compilers but
// without the test tools it goes on to its build, and the full check of
// scripts/install-deps names what is missing without claiming to install it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "CliHarness.h"

namespace {

TEST(DemoScript, RefusesWhereAnotherLibraryIsInstalled) {
    clitest::CliRun run;
    run.writeFile("libtarnlib.so", "a controller-access library of another maker\n");
    const std::string library = run.path("libtarnlib.so");
    ::setenv("BREVANT_DEMO_LIBRARY", library.c_str(), 1);
    const int status = clitest::CliRun::waitExit(run.startProgram(std::string(BREVANT_SOURCE_DIR) + "/scripts/demo", {},
                                                                  run.path("demo.out"), run.path("demo.err")));
    ::unsetenv("BREVANT_DEMO_LIBRARY");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(run.readFile("demo.out"), "");
    EXPECT_EQ(run.readFile("demo.err"),
              "scripts/demo: " + library +
                  " is installed and is not the simulated controller;\n"
                  "brevant loads it first, so every command would reach this host's real controllers.\n"
                  "Run the demo on a machine without Corvane's library (or remove it there first).\n");
}

// A workstation of a user who is not root (uid 65533 when the test runs as
// root): a PATH of a shell's tools, the compilers and make, without
// lintian, clang, clang-format, clang-tidy, dpkg-dev's tools, man, sudo and
// apt-get. Its cmake is a stand-in that says it was reached and ends with
// 42, so that the demo stops where its build would start.
class Workstation {
public:
    Workstation() {
        const std::string bin = run_.path("bin");
        EXPECT_EQ(::mkdir(bin.c_str(), 0755), 0);
        for (const char* tool : {"bash", "dirname", "grep", "id", "g++", "gcc", "make"}) {
            const std::string real = std::string("/usr/bin/") + tool;
            EXPECT_EQ(::access(real.c_str(), X_OK), 0) << real;
            EXPECT_EQ(::symlink(real.c_str(), (bin + "/" + tool).c_str()), 0) << tool;
        }
        run_.writeFile("bin/cmake", "#!/bin/sh\necho \"cmake reached: $*\" >&2\nexit 42\n");
        EXPECT_EQ(::chmod(run_.path("bin/cmake").c_str(), 0755), 0);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(run_.path("").c_str(), kUid, kUid), 0);
        }
        path_ = bin;
    }

    // Runs a script of the tree as that user, with only that PATH; its exit status.
    int run(const std::string& script, const std::vector<std::string>& args) {
        std::vector<std::string> all;
        if (::geteuid() == 0) {
            const std::string id = std::to_string(kUid);
            all = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
        }
        all.insert(all.end(), {"/usr/bin/env", "-i", "PATH=" + path_,
                               "BREVANT_DEMO_LIBRARY=" + run_.path("no-library/libtarnlib.so"),
                               std::string(BREVANT_SOURCE_DIR) + "/" + script});
        all.insert(all.end(), args.begin(), args.end());
        const std::string program = all.front();
        all.erase(all.begin());
        return clitest::CliRun::waitExit(run_.startProgram(program, all, run_.path("out"), run_.path("err")));
    }
    std::string out() const { return run_.readFile("out"); }
    std::string err() const { return run_.readFile("err"); }

private:
    static constexpr uid_t kUid = 65533;
    clitest::CliRun run_;
    std::string path_;
};

TEST(DemoScript, NeedsOnlyWhatItsBuildNeeds) {
    if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "no setpriv to run as another user";
    Workstation w;
    EXPECT_EQ(w.run("scripts/demo", {}), 42) << w.err();
    EXPECT_EQ(w.out(), "");
    EXPECT_EQ(w.err(),
              "scripts/demo: building brevant and the simulated controller in build/ (the first build takes a few "
              "minutes, later ones only what changed)\n"
              "cmake reached: --preset default\n");
}

// The whole tool set of scripts/test is missing there: the check names the
// packages and installs nothing, nor says it does (no root, no sudo).
TEST(DemoScript, TheFullCheckNamesWhatIsMissingWithoutInstalling) {
    if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
        GTEST_SKIP() << "no setpriv to run as another user";
    Workstation w;
    EXPECT_EQ(w.run("scripts/install-deps", {}), 1) << w.err();
    EXPECT_EQ(w.out(), "");
    const std::string err = w.err();
    const std::string first = "Please install these Debian packages first: ";
    EXPECT_EQ(err.compare(0, first.size(), first), 0) << err;
    for (const char* package : {" dpkg-dev", " lintian", " man-db", " clang-format", " clang-tidy", " clang"})
        EXPECT_NE(err.find(package), std::string::npos) << package << " in " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    // The build's own check finds everything there.
    EXPECT_EQ(w.run("scripts/install-deps", {"--build"}), 0) << w.err();
    EXPECT_EQ(w.out() + w.err(), "");
}

}  // namespace
