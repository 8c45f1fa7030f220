// The per-controller host lock: one holder at a time, a lock file that
// someone else planted (a link, a FIFO, a directory, a file of another
// user) is refused without touching what it leads to, and the lock
// directory is one no other user can plant anything in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HostLock.h"
#include "LockDir.h"

namespace {

class HostLockTest : public ::testing::Test {
protected:
    locktest::LockDir dir_;
    std::string path(const char* name) const { return dir_.path() + "/" + name; }
};

TEST_F(HostLockTest, OneHolderAtATime) {
    HostLock first;
    std::string why;
    ASSERT_TRUE(first.acquire("c0", 0, &why)) << why;
    EXPECT_TRUE(first.held());
    struct stat st;
    ASSERT_EQ(::lstat(HostLock::pathFor("c0").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(HostLock::pathFor("c0"), path("brevant-c0.lock"));

    HostLock second;
    EXPECT_FALSE(second.acquire("c0", 0, &why));
    EXPECT_NE(why.find("another run"), std::string::npos) << why;
    // Another controller is another lock.
    HostLock other;
    EXPECT_TRUE(other.acquire("c1", 0, &why)) << why;

    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(second.acquire("c0", 0, &why)) << why;
}

TEST_F(HostLockTest, LockGoesWithTheObject) {
    std::string why;
    {
        HostLock scoped;
        ASSERT_TRUE(scoped.acquire("c0", 0, &why)) << why;
    }
    HostLock next;
    EXPECT_TRUE(next.acquire("c0", 0, &why)) << why;
}

TEST_F(HostLockTest, PlantedFilesAreRefused) {
    const std::string victim = path("victim");
    struct Case {
        const char* what;
        std::function<void(const std::string& lockPath)> plant;
        bool needsRoot;
    };
    const Case cases[] = {
        {"symlink to a file", [&](const std::string& p) { ASSERT_EQ(::symlink(victim.c_str(), p.c_str()), 0); }, false},
        {"dangling symlink",
         [&](const std::string& p) { ASSERT_EQ(::symlink((victim + ".new").c_str(), p.c_str()), 0); }, false},
        {"hard link", [&](const std::string& p) { ASSERT_EQ(::link(victim.c_str(), p.c_str()), 0); }, false},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"directory", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, false},
        {"file of another user",
         [](const std::string& p) {
             std::ofstream(p).put('x');
             ASSERT_EQ(::chown(p.c_str(), 4321, 4321), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) continue;
        std::ofstream(victim, std::ios::trunc) << "keep";
        const std::string lockPath = HostLock::pathFor("c7");
        c.plant(lockPath);
        HostLock lock;
        std::string why;
        EXPECT_FALSE(lock.acquire("c7", 0, &why)) << c.what;
        EXPECT_FALSE(lock.held()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "keep") << c.what;
        struct stat st;
        EXPECT_NE(::stat((victim + ".new").c_str(), &st), 0) << c.what << ": a link target was created";
        ::unlink(lockPath.c_str());
        ::rmdir(lockPath.c_str());
    }
}

TEST_F(HostLockTest, NamesThatLeaveTheDirectoryAreRefused) {
    for (const char* name : {"", ".", "..", "../c0", "a/b", "c 0", "c0\n"}) {
        HostLock lock;
        std::string why;
        EXPECT_FALSE(lock.acquire(name, 0, &why)) << '"' << name << '"';
    }
}

TEST_F(HostLockTest, MissingDirectoryIsAFailureNotACrash) {
    ::setenv("BREVANT_LOCK_DIR", path("missing").c_str(), 1);
    HostLock lock;
    std::string why;
    EXPECT_FALSE(lock.acquire("c0", 0, &why));
    EXPECT_NE(why.find("cannot open the lock file"), std::string::npos) << why;
}

// A directory that is not one only its owner can change is refused with
// what is wrong with it: a mode says how to mend it, a link that it is not
// followed.
TEST_F(HostLockTest, TheLockDirectoryIsOnlyItsOwnersToChange) {
    struct Case {
        const char* what;
        std::function<void(const std::string& dir)> make;
        const char* reason;  // after "the lock directory <dir>", "" when accepted
        bool needsRoot;
    };
    const auto withMode = [](unsigned mode) {
        return [mode](const std::string& d) {
            ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
            ASSERT_EQ(::chmod(d.c_str(), mode), 0);
        };
    };
    const Case cases[] = {
        {"this user's, 0700", withMode(0700), "", false},
        {"this user's, 0755", withMode(0755), "", false},
        {"made by plain mkdir under umask 002", withMode(0775),
         " has mode 0775, which lets others than its owner change it; `chmod 700 DIR` makes it private", false},
        {"writable by the group", withMode(0770),
         " has mode 0770, which lets others than its owner change it; `chmod 700 DIR` makes it private", false},
        {"writable by everyone, sticky", withMode(01777),
         " has mode 1777, which lets others than its owner change it; `chmod 700 DIR` makes it private", false},
        {"a link to a directory",
         [&](const std::string& d) { ASSERT_EQ(::symlink(dir_.path().c_str(), d.c_str()), 0); },
         " is a symbolic link, which is never followed", false},
        {"a dangling link", [&](const std::string& d) { ASSERT_EQ(::symlink((d + ".none").c_str(), d.c_str()), 0); },
         " is a symbolic link, which is never followed", false},
        {"a file", [](const std::string& d) { std::ofstream(d).put('x'); }, ": Not a directory", false},
        {"another user's",
         [](const std::string& d) {
             ASSERT_EQ(::mkdir(d.c_str(), 0755), 0);
             ASSERT_EQ(::chown(d.c_str(), 4321, 4321), 0);
         },
         " belongs to another user (uid 4321), not to this user or the administrator", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) continue;
        const std::string dir = path("dir") + std::to_string(n++);
        c.make(dir);
        const bool accepted = *c.reason == '\0';
        std::string reason = c.reason;
        if (reason.find("DIR") != std::string::npos) reason.replace(reason.find("DIR"), 3, dir);
        const std::string expected =
            std::string(reason.compare(0, 1, ":") == 0 ? "cannot open " : "") + "the lock directory " + dir + reason;
        std::string why;
        const int fd = HostLock::openDirectory(dir, false, &why);
        EXPECT_EQ(fd >= 0, accepted) << c.what << ": " << why;
        if (fd >= 0) ::close(fd);
        if (!accepted) {
            EXPECT_EQ(why, expected) << c.what;
        }
        ::setenv("BREVANT_LOCK_DIR", dir.c_str(), 1);
        HostLock lock;
        EXPECT_EQ(lock.acquire("c0", 0, &why), accepted) << c.what << ": " << why;
        if (!accepted) {
            EXPECT_EQ(why, expected) << c.what;
            EXPECT_FALSE(lock.busy()) << c.what;
        }
        lock.release();
        ::unlink((dir + "/brevant-c0.lock").c_str());
        ::unlink(dir.c_str());
        ::rmdir(dir.c_str());
    }
    ::setenv("BREVANT_LOCK_DIR", dir_.path().c_str(), 1);
}

TEST_F(HostLockTest, TheAdministratorsDirectoryIsMadeOnFirstUse) {
    const std::string dir = path("brevant");
    std::string why;
    const int fd = HostLock::openDirectory(dir, true, &why);
    ASSERT_GE(fd, 0) << why;
    ::close(fd);
    struct stat st;
    ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 022, 0u);
    // A second run finds it there.
    const int again = HostLock::openDirectory(dir, true, &why);
    EXPECT_GE(again, 0) << why;
    if (again >= 0) ::close(again);
    ::rmdir(dir.c_str());

    // Without the tests' setting the lock is the administrator's.
    ::unsetenv("BREVANT_LOCK_DIR");
#ifdef BREVANT_SOLARIS
    EXPECT_STREQ(HostLock::systemDirectory(), "/var/run/brevant");
#else
    EXPECT_STREQ(HostLock::systemDirectory(), "/run/brevant");
#endif
    EXPECT_EQ(HostLock::directory(), HostLock::systemDirectory());
    EXPECT_EQ(HostLock::waitMs(), HostLock::kDefaultWaitMs);
}

// Another local user can neither make a lock file in the administrator's
// directory nor hold one there: the administrator's run is never kept out.
// A run with other effective ids than its user's ignores the tests'
// settings, so a caller cannot move the lock of a set-user-id install.
TEST_F(HostLockTest, AnotherUserCannotKeepTheAdministratorOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
    // The administrator's directory, 0755, that the other user can reach.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    const std::string dir = path("admin");
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    ::setenv("BREVANT_LOCK_DIR", dir.c_str(), 1);
    ::setenv("BREVANT_LOCK_WAIT_MS", "0", 1);
    std::string why;
    bool got = false;
    std::string movedTo;
    unsigned wait = 0;
    // As the other user (both ids), who may use the settings.
    ASSERT_EQ(::setresgid(4321, 4321, 0), 0);
    ASSERT_EQ(::setresuid(4321, 4321, 0), 0);
    {
        HostLock other;
        got = other.acquire("c0", 0, &why);
    }
    // With the administrator's real ids and another user's effective ones
    // (a set-user-id program), the settings are ignored.
    ASSERT_EQ(::setresuid(0, 0, 0), 0);
    ASSERT_EQ(::setresgid(0, 0, 0), 0);
    ASSERT_EQ(::setegid(4321), 0);
    ASSERT_EQ(::seteuid(4321), 0);
    movedTo = HostLock::directory();
    wait = HostLock::waitMs();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);

    EXPECT_FALSE(got) << "another user made a lock file in " << dir;
    EXPECT_EQ(why, "cannot open the lock file " + dir + "/brevant-c0.lock: Permission denied");
    struct stat st;
    EXPECT_NE(::lstat((dir + "/brevant-c0.lock").c_str(), &st), 0) << "a lock file of another user was left";
    EXPECT_EQ(movedTo, std::string(HostLock::systemDirectory()));
    EXPECT_EQ(wait, HostLock::kDefaultWaitMs);

    HostLock admin;
    EXPECT_TRUE(admin.acquire("c0", 0, &why)) << why;
    admin.release();
    ::unsetenv("BREVANT_LOCK_WAIT_MS");
    ::unlink((dir + "/brevant-c0.lock").c_str());
    ::rmdir(dir.c_str());
    ::chmod(dir_.path().c_str(), 0700);
    ::setenv("BREVANT_LOCK_DIR", dir_.path().c_str(), 1);
}

// A user who may not make or open a lock in the administrator's directory
// takes it in a directory of their own, made private on first use. When
// that fails, its reason comes first: one that someone else planted there,
// open to others, a link there (never followed), and another run holding
// the lock there, which is "busy" and says nothing of the administrator's
// directory.
// Each test acts as a user of its own (tests run at once, and each one
// makes and removes that user's directory in /tmp).
class UserLockDirTest : public HostLockTest {
protected:
    explicit UserLockDirTest(uid_t uid) : uid_(uid), own_("/tmp/brevant-" + std::to_string(uid)) {}

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
        std::filesystem::remove_all(own_);
        ::unsetenv("BREVANT_LOCK_DIR");
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        if (::geteuid() == 0) std::filesystem::remove_all(own_);
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("BREVANT_LOCK_DIR", dir_.path().c_str(), 1);
    }

    const uid_t uid_;
    const std::string own_;

    struct Outcome {
        bool got = false;
        bool busy = true;
        std::string why, dir;
    };
    // Takes lock "c0" as that user (both ids).
    Outcome asUser() const {
        Outcome o;
        EXPECT_EQ(::setresgid(uid_, uid_, 0), 0);
        EXPECT_EQ(::setresuid(uid_, uid_, 0), 0);
        {
            HostLock lock;
            o.got = lock.acquire("c0", 0, &o.why);
            o.busy = lock.busy();
            o.dir = HostLock::userDirectory();
        }
        EXPECT_EQ(::setresuid(0, 0, 0), 0);
        EXPECT_EQ(::setresgid(0, 0, 0), 0);
        return o;
    }
    static bool privateDirectoryOf(const std::string& dir, uid_t uid) {
        struct stat st;
        return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid &&
               (st.st_mode & 07777) == 0700;
    }
};

class OwnLockDir : public UserLockDirTest {
protected:
    OwnLockDir() : UserLockDirTest(4322) {}
};

TEST_F(OwnLockDir, AUserWhoMayNotUseTheAdministratorsDirectoryUsesTheirOwn) {
    Outcome o = asUser();
    EXPECT_TRUE(o.got) << o.why;
    EXPECT_EQ(o.dir, own_);
    EXPECT_TRUE(privateDirectoryOf(own_, uid_));
    struct stat st;
    EXPECT_EQ(::lstat((own_ + "/brevant-c0.lock").c_str(), &st), 0);

    // Planted by someone else, writable by all.
    std::filesystem::remove_all(own_);
    ASSERT_EQ(::mkdir(own_.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(own_.c_str(), 0777), 0);
    o = asUser();
    EXPECT_FALSE(o.got);
    EXPECT_FALSE(o.busy);
    const std::string planted =
        "the lock directory " + own_ + " has mode 0777, which lets others than its owner change it; ";
    EXPECT_EQ(o.why.compare(0, planted.size(), planted), 0) << o.why;
    EXPECT_NE(o.why.find(std::string(HostLock::systemDirectory())), std::string::npos) << o.why;

    // A link there, to a directory the user could use.
    std::filesystem::remove_all(own_);
    ASSERT_EQ(::symlink(dir_.path().c_str(), own_.c_str()), 0);
    o = asUser();
    EXPECT_FALSE(o.got);
    const std::string link = "the lock directory " + own_ + " is a symbolic link, which is never followed; ";
    EXPECT_EQ(o.why.compare(0, link.size(), link), 0) << o.why;
}

class BusyOwnLock : public UserLockDirTest {
protected:
    BusyOwnLock() : UserLockDirTest(4323) {}
};

TEST_F(BusyOwnLock, SaysOnlyThatAnotherRunHoldsIt) {
    ASSERT_EQ(::mkdir(own_.c_str(), 0700), 0);
    const std::string file = own_ + "/brevant-c0.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchown(fd, uid_, uid_), 0);
    ASSERT_EQ(::chown(own_.c_str(), uid_, uid_), 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const Outcome o = asUser();
    ::close(fd);
    EXPECT_FALSE(o.got);
    EXPECT_TRUE(o.busy);
    EXPECT_EQ(o.why, "another run has held " + file + " for too long");
}

// With $XDG_RUNTIME_DIR the user's own directory is there, where no other
// user can make it first; one the user cannot use (another user's, left in
// the environment, or missing) leaves /tmp.
class RuntimeLockDir : public UserLockDirTest {
protected:
    RuntimeLockDir() : UserLockDirTest(4324) {}
};

TEST_F(RuntimeLockDir, ComesBeforeTmp) {
    const std::string runtime = path("runtime");
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::chown(runtime.c_str(), uid_, uid_), 0);
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    Outcome o = asUser();
    EXPECT_TRUE(o.got) << o.why;
    EXPECT_EQ(o.dir, runtime + "/brevant");
    EXPECT_TRUE(privateDirectoryOf(runtime + "/brevant", uid_));
    struct stat st;
    EXPECT_EQ(::lstat((runtime + "/brevant/brevant-c0.lock").c_str(), &st), 0);
    EXPECT_NE(::lstat(own_.c_str(), &st), 0) << "nothing in /tmp";

    // Another user's (the administrator's, private) and a missing one.
    const std::string others = path("others");
    ASSERT_EQ(::mkdir(others.c_str(), 0700), 0);
    for (const std::string& dir : {others, path("missing")}) {
        SCOPED_TRACE(dir);
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        o = asUser();
        EXPECT_TRUE(o.got) << o.why;
        EXPECT_TRUE(privateDirectoryOf(own_, uid_));
        std::filesystem::remove_all(own_);
    }
    std::filesystem::remove_all(runtime);
    ::chmod(dir_.path().c_str(), 0700);
}

}  // namespace
