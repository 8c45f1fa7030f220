#include "ProgramRun.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <time.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "CollectedTables.h"
#include "CommandTable.h"
#include "FuzzWorkDir.h"
#include "SweepFiles.h"

int brevantMain(int argc, char** argv);

// The coverage counters of this program (the linker names the section's
// bounds). A child's counters would die with it; it copies them into a
// shared page, and the parent takes them over, so that the fuzzer sees
// what the run reached.
extern "C" __attribute__((weak, visibility("hidden"))) unsigned char __start___sancov_cntrs[];
extern "C" __attribute__((weak, visibility("hidden"))) unsigned char __stop___sancov_cntrs[];

namespace {

// Set in the child that runs the program.
bool gInChild = false;

}  // namespace

// The program waits between tries of a drive's spin-up that firmware
// answers "in progress"; a fuzzed reply says so at will. The run does not
// wait: this definition takes the place of the C library's for the
// program built into the target. Only the child's sleep returns at once:
// the fuzzer's own threads in the parent (its memory watch sleeps a second
// between looks) wait as asked, else they spin and take a core.
extern "C" unsigned int sleep(unsigned int seconds) {
    if (gInChild) return 0;
    struct timespec want = {static_cast<time_t>(seconds), 0};
    struct timespec left = {0, 0};
    if (::nanosleep(&want, &left) == 0) return 0;
    return static_cast<unsigned int>(left.tv_sec);
}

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

// Written by the child once the entry returned or the program called exit.
int gDonePipe = -1;

void signalDone() {
    if (gDonePipe < 0) return;
    if (unsigned char* shared = sharedCounters()) std::memcpy(shared, __start___sancov_cntrs, counterBytes());
    const char ok = 1;
    ssize_t n = ::write(gDonePipe, &ok, 1);
    (void)n;
    gDonePipe = -1;
}

// Runs the entry in a child; true when the child came back from it.
bool runChild(const std::vector<std::string>& args, bool quiet) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    unsigned char* shared = sharedCounters();
    const pid_t pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        gInChild = true;
        ::close(fds[0]);
        gDonePipe = fds[1];
        std::atexit(signalDone);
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
        signalDone();
        _exit(0);
    }
    ::close(fds[1]);
    char done = 0;
    ssize_t n;
    while ((n = ::read(fds[0], &done, 1)) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool came = n == 1 && WIFEXITED(status);
    if (came && shared != nullptr) {
        unsigned char* mine = __start___sancov_cntrs;
        for (std::size_t i = 0; i < counterBytes(); ++i)
            if (shared[i] > mine[i]) mine[i] = shared[i];
    }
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
        if (!runChild({"-AdpCount"}, true)) std::abort();
        nlohmann::json j = nlohmann::json::parse(FuzzWorkDir::readFile("state.json"));
        j["controllers"][0]["oem"] = 8;
        j["controllers"][0]["securityEnabled"] = true;
        j["controllers"][0]["ldFeatures"] = {{"secureErase", true}};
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

void ProgramRun::prepare() {
    const Base& b = base();
    static const std::vector<std::pair<std::string, std::string>> files = sweepfiles::files();
    FuzzWorkDir::clear();
    FuzzWorkDir::writeFile("state.json", b.state);
    FuzzWorkDir::writeFile("saved.cfg", b.savedConfig);
    for (const auto& f : files) FuzzWorkDir::writeFile(f.first, f.second);
}

void ProgramRun::run(const std::vector<std::string>& args) {
    if (!runChild(args, false)) {
        std::string line;
        for (const auto& a : args) line += a + ' ';
        std::fprintf(stderr, "brevant fuzz: the program did not come back from \"%s\"\n", line.c_str());
        std::abort();
    }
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
