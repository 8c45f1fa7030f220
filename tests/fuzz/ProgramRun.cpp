#include "ProgramRun.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "AdpEventLogPo.h"
#include "CollectedTables.h"
#include "CommandTable.h"
#include "CpControllerMgmt.h"
#include "FuzzWorkDir.h"
#include "HiddenInstallDir.h"
#include "ParserUtil.h"
#include "RaidManager.h"
#include "SweepFiles.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"

int brevantMain(int argc, char** argv);

// The coverage counters of this program (the linker names the section's
// bounds). A child's counters would die with it; it copies them into a
// shared page, and the parent takes them over, so that the fuzzer sees
// what the run reached.
extern "C" __attribute__((weak, visibility("hidden"))) unsigned char __start___sancov_cntrs[];
extern "C" __attribute__((weak, visibility("hidden"))) unsigned char __stop___sancov_cntrs[];

namespace {

std::size_t counterBytes() {
    if (__start___sancov_cntrs == nullptr || __stop___sancov_cntrs <= __start___sancov_cntrs) return 0;
    return static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}

unsigned char* sharedCounters() {
    static unsigned char* shared = nullptr;
    if (shared == nullptr && counterBytes() > 0) {
        void* p = ::mmap(nullptr, counterBytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) std::abort();
        shared = static_cast<unsigned char*>(p);
    }
    return shared;
}

// Written by the child once the entry returned (kReturned: nothing but
// _exit follows) or the program called exit (kExiting: the exit handlers
// registered before this one still run).
int gDonePipe = -1;
const char kExiting = 1;
const char kReturned = 2;

void signalDone(char how) {
    if (gDonePipe < 0) return;
    if (unsigned char* shared = sharedCounters()) std::memcpy(shared, __start___sancov_cntrs, counterBytes());
    ssize_t n = ::write(gDonePipe, &how, 1);
    (void)n;
    gDonePipe = -1;
}

void signalExiting() { signalDone(kExiting); }

// A child that returned from the entry and has only to end: the kernel's
// teardown of its memory (large under the sanitizers) goes on while this
// process goes on, and the child is reaped before the next one starts.
pid_t gEnding = 0;

void reapEnding() {
    if (gEnding == 0) return;
    int status = 0;
    while (::waitpid(gEnding, &status, 0) < 0 && errno == EINTR) {
    }
    gEnding = 0;
}

// Takes over the child's coverage counters. Not itself instrumented: the
// loop runs over every counter of the program after each run, and its own
// compares would only add to what the fuzzer sifts.
__attribute__((no_sanitize("coverage"))) void takeCounters(const unsigned char* shared) {
    unsigned char* mine = __start___sancov_cntrs;
    const std::size_t n = counterBytes();
    for (std::size_t i = 0; i < n; ++i)
        if (shared[i] > mine[i]) mine[i] = shared[i];
}

// The program loads a library from /opt/Corvane/Brevant first: the target
// hid that place while it started (HiddenInstallDir.h); where it could not,
// no run starts once something is there.
void requireHidden() {
    const std::string refusal = HiddenInstallDir::requireHidden();
    if (refusal.empty()) return;
    std::fprintf(stderr, "brevant fuzz: %s\n", refusal.c_str());
    std::exit(2);
}

// Runs the entry in a child; true when the child came back from it.
bool runChild(const std::vector<std::string>& args, bool quiet) {
    requireHidden();
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    unsigned char* shared = sharedCounters();
    reapEnding();
    const pid_t pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        ::close(fds[0]);
        gDonePipe = fds[1];
        std::atexit(signalExiting);
        int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::chdir(FuzzWorkDir::path().c_str()) != 0) _exit(126);
        ::dup2(null, 0);
        ::dup2(null, 1);
        if (quiet) ::dup2(null, 2);
        std::vector<std::string> all = {"brevant"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        brevantMain(static_cast<int>(all.size()), argv.data());
        signalDone(kReturned);
        _exit(0);
    }
    ::close(fds[1]);
    char done = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &done, 1)) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    bool came = false;
    if (n == 1 && done == kReturned) {
        gEnding = pid;
        came = true;
    } else {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        came = n == 1 && WIFEXITED(status);
    }
    if (came && shared != nullptr) takeCounters(shared);
    return came;
}

// What every run starts from: the state file of the built-in machine, with
// a controller that takes settings files, supports drive security and
// holds a key, and the saved configuration the sweep tables restore
// (SweepFiles.h).
struct Base {
    std::string state;
    std::string savedConfig;
};

const Base& base() {
    static Base b;
    if (b.state.empty()) {
        // The simulator writes its built-in machine on the first run.
        FuzzWorkDir::clear();
        ::setenv("TARNSIM_STATE", (FuzzWorkDir::path() + "/state.json").c_str(), 1);
        ::setenv("BREVANT_LOCK_DIR", FuzzWorkDir::path().c_str(), 1);
        // The simulated controller makes the program's pauses (the settling
        // after a drive's spin-up, the tries a fuzzed reply answers "in
        // progress") return at once, unless the caller asks for them
        // (BREVANT_PAUSE_MS=5000 replays an input with the program's own
        // waits).
        ::setenv("BREVANT_PAUSE_MS", "0", 0);
        if (!runChild({"-AdpCount"}, true)) std::abort();
        nlohmann::json j = nlohmann::json::parse(FuzzWorkDir::readFile("state.json"));
        j["controllers"][0]["oem"] = 8;
        j["controllers"][0]["securityEnabled"] = true;
        j["controllers"][0]["ldFeatures"] = {{"secureErase", true}};
        // The controller spins drives up before a configuration change, and
        // the drive in slot 6 is spun down: a new logical drive on it goes
        // through the spin-up and its settling.
        j["controllers"][0]["extraPdOperations"] = 1u << _CV_CTRL_INFO::setPowerStateForCfg;
        for (nlohmann::json& d : j["controllers"][0]["drives"])
            if (d.value("enclosure", 0) == 252 && d.value("slot", 0) == 6) d["powerState"] = 1;
        FuzzWorkDir::writeFile("state.json", j.dump(1));
        if (!runChild(sweepfiles::kCreateKey, true)) std::abort();
        b.state = FuzzWorkDir::readFile("state.json");
        for (const std::vector<std::string>& line : sweepfiles::kSavedConfigLines)
            if (!runChild(line, true)) std::abort();
        b.savedConfig = FuzzWorkDir::readFile("saved.cfg");
        if (b.savedConfig.empty()) std::abort();
    }
    return b;
}

}  // namespace

namespace {

const char kState[] = "state.json";
const char kLock[] = "state.json.lock";
// A second name of the state file as written, kept between runs: a run
// that saves replaces the state file with a new one, and this name puts the
// old one back unchanged.
const char kKept[] = "state.json.kept";

bool (*gLoadState)() = nullptr;
bool (*gRestoreState)() = nullptr;

// The state file as last written and read: its identity, and the save
// counter of its lock file then.
struct Kept {
    bool valid = false;
    struct stat st;
    std::uint64_t generation = 0;
};
Kept gKept;

bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

std::string inWorkDir(const char* name) { return FuzzWorkDir::path() + "/" + name; }

// The save counter at the start of the lock file (0 when there is none).
bool lockCounter(std::uint64_t* value, bool write) {
    const int fd = ::open(inWorkDir(kLock).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = write ? ::pwrite(fd, value, sizeof *value, 0) : ::pread(fd, value, sizeof *value, 0);
    ::close(fd);
    return n == static_cast<ssize_t>(sizeof *value);
}

// Puts the kept state file back and the lock file's counter as it was;
// false when either is no longer as written.
bool restoreKeptState() {
    if (!gKept.valid) return false;
    struct stat st;
    if (::lstat(inWorkDir(kKept).c_str(), &st) != 0 || !sameIdentity(st, gKept.st)) return false;
    std::uint64_t g = gKept.generation;
    if (!lockCounter(&g, true)) return false;
    return ::link(inWorkDir(kKept).c_str(), inWorkDir(kState).c_str()) == 0;
}

}  // namespace

void ProgramRun::setStateLoader(bool (*load)(), bool (*restore)()) {
    gLoadState = load;
    gRestoreState = restore;
}

void ProgramRun::prepare() {
    const Base& b = base();
    static const std::vector<std::pair<std::string, std::string>> files = sweepfiles::files();
    FuzzWorkDir::clearExcept({kKept, kLock});
    if (restoreKeptState()) {
        // The file is the one read: the machine read from it serves again,
        // as it was then.
        if (gRestoreState != nullptr && !gRestoreState()) gKept.valid = false;
    } else {
        // The lock file stays: the simulator in this process keeps it open.
        gKept.valid = false;
        FuzzWorkDir::clearExcept({kLock});
        FuzzWorkDir::writeFile(kState, b.state);
        if (gLoadState != nullptr && gLoadState() && ::lstat(inWorkDir(kState).c_str(), &gKept.st) == 0 &&
            lockCounter(&gKept.generation, false) && ::link(inWorkDir(kState).c_str(), inWorkDir(kKept).c_str()) == 0)
            gKept.valid = true;
    }
    FuzzWorkDir::writeFile("saved.cfg", b.savedConfig);
    for (const auto& f : files) FuzzWorkDir::writeFile(f.first, f.second);
}

void ProgramRun::runHere(const std::vector<std::string>& args) {
    requireHidden();
    // Standard input and output on /dev/null for the run, the directory the
    // work directory; both as they were afterwards (the fuzzer writes the
    // inputs it keeps under names relative to where it started).
    static const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    static const int savedIn = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
    static const int savedOut = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
    if (null < 0 || savedIn < 0 || savedOut < 0) std::abort();
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0 || ::chdir(FuzzWorkDir::path().c_str()) != 0) std::abort();
    std::fflush(stdout);
    ::dup2(null, 0);
    ::dup2(null, 1);
    std::vector<std::string> all = {"brevant"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    brevantMain(static_cast<int>(all.size()), argv.data());
    std::fflush(stdout);
    std::clearerr(stdout);
    // What the run may leave in the program's process-wide objects goes,
    // so that the next run starts as a new process would: the print object
    // and the logs as built, no controller or manager of this run kept.
    RaidManager::freeRmList();
    CpControllerMgmt::getInstance()->releaseControllers();
    VxPrint::getInstance()->reset();
    VXLOG_RESET_ALL();
    ParserUtil::forgetFileName();
    AdpEventLogPo::startRun();
    ::dup2(savedIn, 0);
    ::dup2(savedOut, 1);
    if (::fchdir(here) != 0) std::abort();
    ::close(here);
}

std::vector<std::vector<std::string>> ProgramRun::commandTable() {
    std::vector<std::vector<std::string>> table;
    for (const CommandTable::Row& row : CommandTable::loadAll({BREVANT_SWEEP_TABLES})) table.push_back(row.args);
    if (table.empty()) {
        std::fprintf(stderr, "brevant fuzz: no command lines in the sweep tables (tests/*/sweep.txt)\n");
        std::abort();
    }
    return table;
}
