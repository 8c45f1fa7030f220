// Loading the controller-access library: the three candidates, refused
// locations, the loader line when nothing loads, and what an unbound
// library answers.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ControllerMgmt.h"
#include "DcmdTdxDpParams.h"
#include "LinuxTestSupport.h"
#include "Pause.h"
#include "SystemLinux.h"
#include "TarnlibTdxDp.h"
#include "TdxDataProvider.h"
#include "TlCtrlId.h"

namespace {

// What the loader says for the places that were tried besides the working
// directory: the install directory and the loader's search path, one line
// each, in the order tried.
const char* const kMissing =
    "/opt/Corvane/Brevant/libbrvtst.so: cannot open shared object file: No such file or directory\n"
    "libbrvtst.so: cannot open shared object file: No such file or directory\n";

struct Location {
    const char* name;
    mode_t dirMode;
    mode_t fileMode;
    bool otherOwner;  // the file belongs to another user
    bool loads;
    const char* refusal;  // the line before the loader's own, when refused
};

const Location kLocations[] = {
    {"PrivateDirectory", 0700, 0644, false, true, nullptr},
    {"ReadableByAll", 0755, 0755, false, true, nullptr},
    {"DirectoryWritableByOthers", 0777, 0644, false, false,
     "Not loading ./libbrvtst.so: its directory is writable by other users\n"},
    {"DirectoryWritableByGroup", 0775, 0644, false, false,
     "Not loading ./libbrvtst.so: its directory is writable by other users\n"},
    {"FileWritableByOthers", 0755, 0666, false, false,
     "Not loading ./libbrvtst.so: the file is writable by other users\n"},
    {"FileOfAnotherUser", 0755, 0644, true, false, "Not loading ./libbrvtst.so: the file is owned by another user\n"},
};

class Locations : public ::testing::TestWithParam<Location> {};

void PrintTo(const Location& l, std::ostream* os) { *os << l.name; }

// A copy of the simulated library, named so that only the working-directory
// candidate can find it.
TEST_P(Locations, WorkingDirectoryCandidate) {
    const Location& l = GetParam();
    if (l.otherOwner && ::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the file away";
    }
    lt::TempDir dir(lt::privateRoot());
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), dir.file("libbrvtst.so")));
    ASSERT_EQ(::chmod(dir.file("libbrvtst.so").c_str(), l.fileMode), 0);
    if (l.otherOwner) {
        ASSERT_EQ(::chown(dir.file("libbrvtst.so").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), l.dirMode), 0);
    lt::ChildResult r = lt::inChild([&] {
        if (::chdir(dir.path().c_str()) != 0) return 9;
        void* h = System::getInstance()->loadLibrary(string("brvtst"));
        if (!h) return 1;
        bool entry = System::getInstance()->getSymbol(h, string("ProcessLibCommand")) != nullptr;
        System::getInstance()->closeLibrary(h);
        return entry ? 0 : 2;
    });
    ::chmod(dir.path().c_str(), 0700);
    if (l.loads) {
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, std::string(l.refusal) + kMissing);
    }
}

INSTANTIATE_TEST_SUITE_P(Loader, Locations, ::testing::ValuesIn(kLocations),
                         [](const ::testing::TestParamInfo<Location>& i) { return i.param.name; });

// A setuid install runs with the rights of another user than the one who
// started it: a library that user owns would run their code with those
// rights, so only root's files and directories load then. The ids are a
// fake pair (real 4242, effective root); without the setuid, the same
// library of user 4242 loads for user 4242.
struct SetuidCase {
    const char* name;
    SystemLinux::UserIds (*ids)();
    bool fileOfUser;      // the library belongs to user 4242
    bool dirOfUser;       // its directory belongs to user 4242
    const char* refusal;  // null: it loads
};

void PrintTo(const SetuidCase& c, std::ostream* os) { *os << c.name; }

SystemLinux::UserIds setuidRun() { return SystemLinux::UserIds{4242, 0}; }
SystemLinux::UserIds plainRun() { return SystemLinux::UserIds{4242, 4242}; }

const SetuidCase kSetuidCases[] = {
    {"RootsLibraryLoads", &setuidRun, false, false, nullptr},
    {"LibraryOfTheRealUser", &setuidRun, true, false, "Not loading ./libbrvtst.so: the file is not owned by root\n"},
    {"DirectoryOfTheRealUser", &setuidRun, false, true,
     "Not loading ./libbrvtst.so: its directory is not owned by root\n"},
    {"WithoutSetuidTheUsersOwnLoads", &plainRun, true, true, nullptr},
};

class SetuidRun : public ::testing::TestWithParam<SetuidCase> {};

TEST_P(SetuidRun, OnlyRootMayOwnTheLibrary) {
    const SetuidCase& c = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the files away";
    }
    lt::TempDir dir(lt::privateRoot());
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), dir.file("libbrvtst.so")));
    ASSERT_EQ(::chmod(dir.file("libbrvtst.so").c_str(), 0644), 0);
    if (c.fileOfUser) {
        ASSERT_EQ(::chown(dir.file("libbrvtst.so").c_str(), 4242, 4242), 0);
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    if (c.dirOfUser) {
        ASSERT_EQ(::chown(dir.path().c_str(), 4242, 4242), 0);
    }
    lt::ChildResult r = lt::inChild([&] {
        SystemLinux::userIds_ = c.ids;
        if (::chdir(dir.path().c_str()) != 0) return 9;
        void* h = System::getInstance()->loadLibrary(string("brvtst"));
        if (!h) return 1;
        System::getInstance()->closeLibrary(h);
        return 0;
    });
    ::chown(dir.path().c_str(), 0, 0);
    if (c.refusal == nullptr) {
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, std::string(c.refusal) + kMissing);
    }
}

INSTANTIATE_TEST_SUITE_P(Loader, SetuidRun, ::testing::ValuesIn(kSetuidCases),
                         [](const ::testing::TestParamInfo<SetuidCase>& i) { return std::string(i.param.name); });

// A directory anywhere above the library that others can write to lets them
// swap what lies below it, unless it is sticky (tested below).
TEST(Loader, DirectoryWritableByOthersHigherUpIsRefused) {
    const mode_t modes[] = {0777, 0775};
    for (mode_t mode : modes) {
        lt::TempDir outer(lt::privateRoot());
        std::string inner = outer.file("lib");
        ASSERT_EQ(::mkdir(inner.c_str(), 0755), 0);
        ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), inner + "/libbrvtst.so"));
        ASSERT_EQ(::chmod(outer.path().c_str(), mode), 0);
        lt::ChildResult r = lt::inChild([&] {
            if (::chdir(inner.c_str()) != 0) return 9;
            return System::getInstance()->loadLibrary(string("brvtst")) ? 0 : 1;
        });
        ::chmod(outer.path().c_str(), 0700);
        EXPECT_EQ(r.status, 1) << std::oct << mode;
        EXPECT_EQ(r.out, "Not loading ./libbrvtst.so: the directory " + outer.path() +
                             " above it is writable by other users\n" + kMissing)
            << std::oct << mode;
    }
}

// A sticky directory above (as /tmp is) keeps others from renaming or
// removing the private directory below it, so the library there loads; as the
// library's own directory it is refused.
TEST(Loader, StickyDirectoryAboveIsAcceptedButNotAsOwnDirectory) {
    lt::TempDir outer(lt::privateRoot());
    std::string inner = outer.file("lib");
    ASSERT_EQ(::mkdir(inner.c_str(), 0700), 0);
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), inner + "/libbrvtst.so"));
    ASSERT_EQ(::chmod(outer.path().c_str(), 01777), 0);
    lt::ChildResult above = lt::inChild([&] {
        if (::chdir(inner.c_str()) != 0) return 9;
        return System::getInstance()->loadLibrary(string("brvtst")) ? 0 : 1;
    });
    ASSERT_EQ(::chmod(outer.path().c_str(), 0700), 0);
    EXPECT_EQ(above.status, 0) << above.out;

    ASSERT_EQ(::chmod(inner.c_str(), 01777), 0);
    lt::ChildResult own = lt::inChild([&] {
        if (::chdir(inner.c_str()) != 0) return 9;
        return System::getInstance()->loadLibrary(string("brvtst")) ? 0 : 1;
    });
    ::chmod(inner.c_str(), 0700);
    EXPECT_EQ(own.status, 1);
    EXPECT_EQ(own.out,
              std::string("Not loading ./libbrvtst.so: its directory is writable by other users\n") + kMissing);
}

// What is checked is the open file: a name swapped after the check does not
// change what is examined, and what is not a library fails with the name the
// search used.
TEST(Loader, TheOpenFileIsWhatIsChecked) {
    lt::TempDir dir(lt::privateRoot());
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), dir.file("libbrvtst.so")));
    int fd = ::open(dir.file("libbrvtst.so").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The name now leads to a file writable by others; the open file is the
    // one that was opened.
    ASSERT_EQ(::rename(dir.file("libbrvtst.so").c_str(), dir.file("old.so").c_str()), 0);
    dir.write("libbrvtst.so", "not a library");
    ASSERT_EQ(::chmod(dir.file("libbrvtst.so").c_str(), 0666), 0);
    EXPECT_EQ(SystemLinux::checkOpenedLibrary(fd), "");
    EXPECT_EQ(SystemLinux::checkLoadLocation(dir.file("libbrvtst.so")), "the file is writable by other users");
    ::close(fd);

    ASSERT_EQ(::chmod(dir.file("libbrvtst.so").c_str(), 0644), 0);
    lt::ChildResult r = lt::inChild([&] {
        if (::chdir(dir.path().c_str()) != 0) return 9;
        return System::getInstance()->loadLibrary(string("brvtst")) ? 0 : 1;
    });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind(kMissing, 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n./libbrvtst.so: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("/proc/"), std::string::npos) << r.out;
}

TEST(Loader, LinkIntoAWritableDirectoryIsRefused) {
    lt::TempDir safe(lt::privateRoot()), unsafe(lt::privateRoot());
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), unsafe.file("real.so")));
    ASSERT_EQ(::chmod(unsafe.path().c_str(), 0777), 0);
    ASSERT_EQ(::symlink(unsafe.file("real.so").c_str(), safe.file("libbrvtst.so").c_str()), 0);
    lt::ChildResult r = lt::inChild([&] {
        if (::chdir(safe.path().c_str()) != 0) return 9;
        return System::getInstance()->loadLibrary(string("brvtst")) ? 0 : 1;
    });
    ::chmod(unsafe.path().c_str(), 0700);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, std::string("Not loading ./libbrvtst.so: its directory is writable by other users\n") + kMissing);
}

// Every place tried is named, in the order tried, each in the loader's
// words: the install directory, the loader's search path, the working
// directory.
TEST(Loader, NothingAnywhereNamesEveryPlaceTried) {
    lt::TempDir empty;
    lt::ChildResult r = lt::inChild([&] {
        if (::chdir(empty.path().c_str()) != 0) return 9;
        return System::getInstance()->loadLibrary(string("brvtst")) ? 0 : 1;
    });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              std::string(kMissing) + "./libbrvtst.so: cannot open shared object file: No such file or directory\n");
}

TEST(Loader, OverlongNameIsNotTried) {
    std::string name(200, 'x');
    EXPECT_EQ(System::getInstance()->loadLibrary(string(name.c_str())), nullptr);
}

TEST(Loader, AbsentLibraryLeavesEveryCommandAnsweringOne) {
    lt::TempDir empty;
    lt::ChildResult r = lt::inChild([&] {
        if (::chdir(empty.path().c_str()) != 0) return 9;
        TarnlibTdxDp* dp = TarnlibTdxDp::getInstance();
        if (dp->isBound()) return 2;
        if (ControllerMgmt::getInstance(255)->explore() != nullptr) return 3;
        TlCtrlId id(0, 255);
        std::uint8_t buf[2048];
        DcmdTdxDpParams p(0x01010000, 0, 0, 0, buf, 0);
        p.setControllerId(&id);
        if (TdxDataProvider::getInstance(0xFF)->execute(&p) != 1) return 4;
        return 0;
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "/opt/Corvane/Brevant/libtarnlib.so: cannot open shared object file: No such file or directory\n"
              "libtarnlib.so: cannot open shared object file: No such file or directory\n"
              "./libtarnlib.so: cannot open shared object file: No such file or directory\n");
}

TEST(Loader, RefusedLibraryLocationIsReported) {
    lt::TempDir dir;
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), dir.file("libtarnlib.so")));
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    lt::ChildResult r = lt::inChild([&] {
        if (::chdir(dir.path().c_str()) != 0) return 9;
        return TarnlibTdxDp::getInstance()->isBound() ? 0 : 1;
    });
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "Not loading ./libtarnlib.so: its directory is writable by other users\n"
              "/opt/Corvane/Brevant/libtarnlib.so: cannot open shared object file: No such file or directory\n"
              "libtarnlib.so: cannot open shared object file: No such file or directory\n");
}

// The tests' setting that shortens the program's pauses (BREVANT_PAUSE_MS)
// is taken from the simulated library only: bound to another library (a
// stand-in of the build that names no limit) the program waits the whole
// time whatever the setting says.
TEST(Loader, OnlyTheSimulatedLibraryShortensThePauses) {
    struct Case {
        const char* name;
        std::string library;
        unsigned long long pause;
    };
    const Case cases[] = {
        {"simulated library", lt::simulatedLibrary(), 0},
        {"another library", lt::binaryDir() + "/../stand-in/libtarnlib.so", 5000},
    };
    for (const Case& c : cases) {
        lt::TempDir dir;
        ASSERT_TRUE(lt::copyFile(c.library, dir.file("libtarnlib.so"))) << c.name;
        ::setenv("BREVANT_PAUSE_MS", "0", 1);
        ::setenv("TARNSIM_STATE", dir.file("state.json").c_str(), 1);
        lt::ChildResult r = lt::inChild([&] {
            if (::chdir(dir.path().c_str()) != 0) return 9;
            if (!TarnlibTdxDp::getInstance()->isBound()) return 2;
            return pauseMilliseconds(5) == c.pause ? 0 : 1;
        });
        ::unsetenv("TARNSIM_STATE");
        ::unsetenv("BREVANT_PAUSE_MS");
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.out;
    }
}

// The program itself, copied away from the simulated library.
TEST(LoaderProgram, AbsentLibraryGivesOneLoaderLine) {
    lt::TempDir dir;
    ASSERT_TRUE(lt::copyFile(lt::binaryDir() + "/brevant", dir.file("brevant")));
    ASSERT_EQ(::chmod(dir.file("brevant").c_str(), 0755), 0);
    ::setenv("TARNSIM_STATE", dir.file("state.json").c_str(), 1);
    lt::ChildResult r = lt::runProgram(dir.file("brevant"), {"-AdpCount"}, dir.path());
    ::unsetenv("TARNSIM_STATE");
    const std::string line = "./libtarnlib.so: cannot open shared object file: No such file or directory\n";
    std::string::size_type at = r.out.find(line);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(line, at + 1), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Not loading"), std::string::npos) << r.out;
}

TEST(LoaderProgram, LibraryBesideTheProgramInAWritableDirectoryIsRefused) {
    lt::TempDir dir, cwd;
    ASSERT_TRUE(lt::copyFile(lt::binaryDir() + "/brevant", dir.file("brevant")));
    ASSERT_TRUE(lt::copyFile(lt::simulatedLibrary(), dir.file("libtarnlib.so")));
    ASSERT_EQ(::chmod(dir.file("brevant").c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    ::setenv("TARNSIM_STATE", cwd.file("state.json").c_str(), 1);
    lt::ChildResult r = lt::runProgram(dir.file("brevant"), {"-AdpCount"}, cwd.path());
    ::unsetenv("TARNSIM_STATE");
    ::chmod(dir.path().c_str(), 0700);
    const std::string expected =
        "Not loading " + dir.file("libtarnlib.so") +
        ": its directory is writable by other users\n"
        "/opt/Corvane/Brevant/libtarnlib.so: cannot open shared object file: No such file or directory\n"
        "./libtarnlib.so: cannot open shared object file: No such file or directory\n";
    EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
}

// Links planted at the default log and print names in the working
// directory are not written through; nor is one at a name the
// administrator gives, which is refused before the command runs.
TEST(LoaderProgram, LogNamesFollowNoLinks) {
    lt::TempDir cwd;
    const char* const names[] = {"Verbix.log", "VxDbg.log", "Tolvant.log"};
    for (const char* name : names) {
        cwd.write(std::string("target-") + name, "keep");
        ASSERT_EQ(::symlink(cwd.file(std::string("target-") + name).c_str(), cwd.file(name).c_str()), 0);
    }
    cwd.write("chosen-target", "keep");
    ASSERT_EQ(::symlink(cwd.file("chosen-target").c_str(), cwd.file("chosen.log").c_str()), 0);
    ::setenv("TARNSIM_STATE", cwd.file("state.json").c_str(), 1);
    lt::ChildResult plain = lt::runProgram(lt::binaryDir() + "/brevant", {"-AdpCount"}, cwd.path());
    lt::ChildResult chosen =
        lt::runProgram(lt::binaryDir() + "/brevant", {"-AdpCount", "-AppLogFile", "chosen.log"}, cwd.path());
    ::unsetenv("TARNSIM_STATE");
    EXPECT_NE(plain.out.find("Controller Count: 1."), std::string::npos) << plain.out;
    for (const char* name : names) {
        std::ifstream in(cwd.file(std::string("target-") + name));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "keep") << name;
    }
    std::ifstream in(cwd.file("chosen-target"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep");
    EXPECT_NE(chosen.out.find("The log file chosen.log is not used"), std::string::npos) << chosen.out;
    EXPECT_EQ(chosen.out.find("Controller Count"), std::string::npos) << chosen.out;
}

// A library that only the loader's cache knows (its directory named in the
// loader configuration, not in the search path the loader reports) is found
// as a file, so that its location is examined before anything of it runs.
TEST(SystemLinux, LoaderConfigurationDirectoriesAreSearchedToo) {
    lt::TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("conf.d").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(dir.file("libs").c_str(), 0755), 0);
    dir.write("ld.so.conf",
              "# loader directories\n"
              "/opt/first/lib  # trailing comment\n"
              "include conf.d/*.conf\n"
              "hwcap 0 nosegneg\n"
              "/opt/second/lib,/opt/third/lib\n");
    dir.write("conf.d/b.conf", "include " + dir.file("ld.so.conf") + "\n");  // a loop
    dir.write("conf.d/a.conf", dir.file("libs") + "\n");
    std::vector<std::string> dirs = SystemLinux::configuredDirs(dir.file("ld.so.conf"));
    ASSERT_GE(dirs.size(), 5u);
    EXPECT_EQ(dirs[0], "/opt/first/lib");
    EXPECT_EQ(dirs[1], dir.file("libs"));  // a.conf before b.conf
    EXPECT_EQ(dirs[2], "/opt/first/lib");  // b.conf reads the file again
    EXPECT_EQ(dirs.back(), "/opt/third/lib");

    dir.write("libs/libbrvcfg.so", "");
    EXPECT_EQ(SystemLinux::findOnLoaderPath("libbrvcfg.so", dir.file("ld.so.conf")), dir.file("libs/libbrvcfg.so"));
    EXPECT_EQ(SystemLinux::findOnLoaderPath("libbrvnone.so", dir.file("ld.so.conf")), "");
}

TEST(SystemLinux, LogLevelsAndEnvironment) {
    struct {
        int level;
        int priority;
    } rows[] = {{0, LOG_INFO},  {1, LOG_WARNING}, {2, LOG_CRIT},    {3, LOG_EMERG},
                {4, LOG_EMERG}, {5, LOG_WARNING}, {7, LOG_WARNING}, {-1, LOG_WARNING}};
    for (auto& r : rows) EXPECT_EQ(SystemLinux::priorityForLevel(r.level), r.priority) << r.level;
    ::unsetenv("BREVANT_TEST_UNSET_NAME");
    EXPECT_STREQ(System::getInstance()->getEnv(string("BREVANT_TEST_UNSET_NAME")).c_str(), "");
    ::setenv("BREVANT_TEST_SET_NAME", "value", 1);
    EXPECT_STREQ(System::getInstance()->getEnv(string("BREVANT_TEST_SET_NAME")).c_str(), "value");
    EXPECT_STREQ(System::getInstance()->getDefaultPath().c_str(), "/usr/bin");
    EXPECT_EQ(System::getInstance()->reservedOperation(), 0);
    EXPECT_EQ(System::getInstance()->sleepSeconds(0), 0u);
    EXPECT_EQ(System::getInstance()->getSymbol(nullptr, string("x")), nullptr);
}

}  // namespace
