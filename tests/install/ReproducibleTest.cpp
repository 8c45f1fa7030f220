// Packages made in two build directories of one source tree are the same
// bytes, as an administrator checks a package by building it again: the
// small firmware image maker is built in both, in places of different
// names and depths, and both are packaged with the program, the library
// and the manual pages of this build (building those twice would take
// minutes). One packaging runs where git cannot read the tree: it says so
// and takes the release date, which the other is given as SOURCE_DATE_EPOCH.
// And no program or library of this build names the directory of the
// source tree or of the build (the log macros' file names are relative to
// the tree).
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "TextFile.h"

namespace {

namespace fs = std::filesystem;

const char kSourceDir[] = BREVANT_SOURCE_DIR;
const char kBuildDir[] = BREVANT_BUILD_DIR;

// The release date ("Jun 09, 2026") at midnight UTC, in seconds since 1970.
std::string releaseEpoch() {
    struct tm t = {};
    if (::strptime(BREVANT_RELEASE_DATE, "%b %d, %Y", &t) == nullptr) return "";
    return std::to_string(static_cast<long long>(::timegm(&t)));
}

// Programs run at once, each through env with its own settings; waits for
// all of them. Their exit statuses.
std::vector<int> runAtOnce(clitest::CliRun& run, const std::vector<std::vector<std::string>>& commands) {
    std::vector<pid_t> pids;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string n = std::to_string(i);
        pids.push_back(run.startProgram("/usr/bin/env", commands[i], run.path("out" + n), run.path("err" + n)));
    }
    std::vector<int> statuses;
    for (pid_t pid : pids) statuses.push_back(clitest::CliRun::waitExit(pid));
    return statuses;
}

TEST(Reproducible, TwoBuildDirectoriesGiveTheSamePackages) {
    clitest::CliRun run;
    const std::vector<std::string> dirs = {run.path("one"), run.path("another/build-directory")};
    std::vector<std::vector<std::string>> configure, build;
    for (const std::string& dir : dirs) {
        configure.push_back({BREVANT_CMAKE_COMMAND, "-S", kSourceDir, "-B", dir, "-G", BREVANT_GENERATOR,
                             "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DBREVANT_TESTS=OFF"});
        build.push_back({BREVANT_CMAKE_COMMAND, "--build", dir, "--target", "tarnsim-fwimage"});
    }
    ASSERT_EQ(runAtOnce(run, configure), std::vector<int>({0, 0})) << run.readFile("err0") << run.readFile("err1");
    ASSERT_EQ(runAtOnce(run, build), std::vector<int>({0, 0})) << run.readFile("out0") << run.readFile("out1");
    const std::string maker = clitest::readText(dirs[0] + "/bin/tarnsim-fwimage");
    ASSERT_FALSE(maker.empty());
    EXPECT_TRUE(maker == clitest::readText(dirs[1] + "/bin/tarnsim-fwimage")) << "tarnsim-fwimage differs";

    // What the packages take besides it, from this build; the second
    // directory's copies carry another file time.
    const std::string epoch = releaseEpoch();
    ASSERT_FALSE(epoch.empty());
    for (const std::string& dir : dirs) {
        for (const char* file : {"bin/brevant", "bin/libtarnlib.so", "doc/brevant.8.gz", "doc/changelog.gz",
                                 "doc/tarnsim-fwimage.1.gz", "doc/simulator/README.md.gz"}) {
            const fs::path to = fs::path(dir) / file;
            fs::create_directories(to.parent_path());
            fs::copy_file(fs::path(kBuildDir) / file, to, fs::copy_options::overwrite_existing);
            if (dir == dirs[1]) fs::last_write_time(to, fs::last_write_time(to) - std::chrono::hours(30));
        }
    }
    std::vector<std::vector<std::string>> package;
    for (const std::string& dir : dirs)
        package.push_back(
            {BREVANT_CPACK_COMMAND, "--config", dir + "/CPackConfig.cmake", "-G", "DEB", "-B", dir + "/packages"});
    package[0].insert(package[0].begin(), {"-u", "SOURCE_DATE_EPOCH", "GIT_DIR=" + run.path("no-git")});
    package[1].insert(package[1].begin(), "SOURCE_DATE_EPOCH=" + epoch);
    ASSERT_EQ(runAtOnce(run, package), std::vector<int>({0, 0})) << run.readFile("err0") << run.readFile("err1");
    const std::string notice =
        "cpack: git cannot tell the time of the last commit of " + std::string(kSourceDir) +
        " (fatal: not a git repository: '" + run.path("no-git") +
        "'); every time in the packages is the release date, " BREVANT_RELEASE_DATE " (SOURCE_DATE_EPOCH=" + epoch +
        "). Set SOURCE_DATE_EPOCH to choose the time.\n";
    EXPECT_NE(run.readFile("err0").find(notice), std::string::npos) << run.readFile("err0");
    EXPECT_EQ(run.readFile("err1").find("cpack: git"), std::string::npos) << run.readFile("err1");

    int compared = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(dirs[0] + "/packages")) {
        if (e.path().extension() != ".deb") continue;
        const std::string name = e.path().filename().string();
        EXPECT_TRUE(clitest::readText(e.path().string()) == clitest::readText(dirs[1] + "/packages/" + name))
            << name << " differs";
        ++compared;
    }
    EXPECT_EQ(compared, 2) << "brevant and brevant-simulator";
}

// The programs and the library of this build hold no path of the source
// tree or of the build directory: the log macros' file names are relative
// to the tree ("app/CpMgmt/CmdPro/CpHostLock.cpp").
TEST(Reproducible, ProgramsNameNoDirectoryOfTheBuilder) {
    for (const char* file : {"brevant", "libtarnlib.so", "tarnsim-fwimage"}) {
        SCOPED_TRACE(file);
        const std::string bytes = clitest::readText(std::string(kBuildDir) + "/bin/" + file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.find(kSourceDir), std::string::npos);
        EXPECT_EQ(bytes.find(kBuildDir), std::string::npos);
    }
    const std::string program = clitest::readText(std::string(kBuildDir) + "/bin/brevant");
    EXPECT_NE(program.find(std::string(1, '\0') + "app/CpMgmt/CmdPro/CpHostLock.cpp" + '\0'), std::string::npos);
}

}  // namespace
