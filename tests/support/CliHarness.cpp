/*
 * Gives each test a private directory and turns its calls into edits of one JSON state file there,
 * then forks the program on that file and collects its output and exit status. Faults and the
 * journal switch are part of that state, so setup is a chain of read, change and rewrite, and has
 * to be finished before the run it is meant for. A run passes from run through runProgram and
 * startProgram to waitExit, with output going through files in the same directory. StateBuilder is
 * independent of this: it only assembles JSON for writeState.
 */
#include "CliHarness.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HiddenInstallDir.h"
#include "SimDefaultMachine.h"
#include "SimModelJson.h"
#include "SimStateStore.h"
#include "TextFile.h"

namespace clitest {

namespace {

// Empties the directory depth first, because rmdir only removes an empty one. Failures are
// ignored, so an entry that cannot be deleted leaves its parents behind without failing the test.
void removeTree(const std::string& path) {
    DIR* d = ::opendir(path.c_str());
    if (d) {
        while (struct dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string p = path + "/" + name;
            struct stat st;
            // lstat does not follow links: a symbolic link to a directory, which some tests plant,
            // is unlinked itself and its target is left alone.
            if (::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                removeTree(p);
            else
                ::unlink(p.c_str());
        }
        ::closedir(d);
    }
    ::rmdir(path.c_str());
}

// "lib:T,C", "scsi:0xNN", "sata:0xNN" or a DCMD opcode.
void nameCommand(nlohmann::json& f, const std::string& command) {
    // Base 0 lets strtoul take decimal and 0x forms alike; text that is not a number gives 0 and
    // no error.
    auto num = [&](const std::string& s) { return static_cast<std::uint32_t>(std::strtoul(s.c_str(), nullptr, 0)); };
    if (command.rfind("lib:", 0) == 0) {
        const std::string rest = command.substr(4);
        const std::size_t comma = rest.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("library command needs \"lib:T,C\"");
        // Type goes above the low byte and command into it, so "lib:0,3" becomes 0x0003. The shift
        // binds tighter than the or.
        f["library"] = num(rest.substr(0, comma)) << 8 | num(rest.substr(comma + 1));
    } else if (command.rfind("scsi:", 0) == 0) {
        // The same packing with the type fixed at 6: "scsi:0x12" gives 0x0612, as "lib:6,0x12"
        // would.
        f["library"] = 0x0600u | (num(command.substr(5)) & 0xFFu);
    } else if (command.rfind("sata:", 0) == 0) {
        f["library"] = 0x0700u | (num(command.substr(5)) & 0xFFu);
    } else {
        // Anything without a known prefix is stored as the text it came as, neither converted nor
        // checked here.
        f["opcode"] = command;
    }
}

}  // namespace

std::string acceptedLine() { return "\r" + std::string(37, ' ') + "\n"; }

// At least two hex digits are printed, so 12 ends as 0x0c. A code of -1 widens to 0xffffffff,
// which still fits the buffer.
std::string exitLine(int code) {
    char text[32];
    std::snprintf(text, sizeof text, "\nExit Code: 0x%.2x\n", static_cast<unsigned>(code));
    return text;
}

std::string CliRun::binaryDir() {
    const char* d = std::getenv("BREVANT_TEST_BINARY_DIR");
    return d ? d : "";
}

CliRun::CliRun() {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/brevant-cli-XXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable, terminated copy of the
    // template.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary directory");
    dir_ = buf.data();
}

CliRun::~CliRun() {
    if (!std::getenv("CLITEST_KEEP")) removeTree(dir_);
}

// stat follows links, so a dangling link counts as not existing, while a directory counts as
// existing.
bool CliRun::fileExists(const std::string& name) const {
    struct stat st;
    return ::stat(path(name).c_str(), &st) == 0;
}

std::string CliRun::readFile(const std::string& name) const { return readText(path(name)); }

void CliRun::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << text;
}

void CliRun::writeState(const std::string& json) {
    // A new file under a new name, renamed into place: never a half-written state.
    const std::string tmp = statePath() + ".new";
    writeFile("state.json.new", json);
    ::rename(tmp.c_str(), statePath().c_str());
    tarnsim::SimStateStore::forgetCache();
}

// Returns a separate copy: changes to it reach the program only through writeState.
nlohmann::json CliRun::state() const {
    if (!fileExists("state.json")) return tarnsim::machineToJson(tarnsim::defaultMachine());
    return nlohmann::json::parse(readFile("state.json"));
}

// The first fault on an untouched run writes the whole built-in machine out along with it. Later
// faults are appended, but a plain writeState replaces the file and drops them, so the machine
// must be written before faults are injected.
void CliRun::addFault(nlohmann::json fault, const std::string& command) {
    nameCommand(fault, command);
    nlohmann::json s = state();
    if (!s.contains("faults")) s["faults"] = nlohmann::json::array();
    s["faults"].push_back(fault);
    writeState(s);
}

void CliRun::injectStatus(const std::string& command, std::uint32_t status, std::uint32_t call) {
    addFault({{"status", status}, {"call", call}}, command);
}

void CliRun::injectCount(const std::string& command, std::uint32_t count, std::uint32_t call) {
    addFault({{"count", count}, {"call", call}}, command);
}

void CliRun::injectShort(const std::string& command, std::uint32_t bytes, std::uint32_t call) {
    addFault({{"shortBy", bytes}, {"call", call}}, command);
}

// Like a fault, this flag lives in the state file and is lost if a later writeState supplies JSON
// without it.
void CliRun::enableJournal() {
    nlohmann::json s = state();
    s["journal"] = true;
    writeState(s);
}

std::vector<nlohmann::json> CliRun::journal() const {
    std::vector<nlohmann::json> out;
    std::istringstream in(readFile("state.json.journal"));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Entries without an "opcode" field are skipped, so positions here need not match those in
// journal().
std::vector<std::string> CliRun::journalOpcodes() const {
    std::vector<std::string> out;
    for (const auto& e : journal())
        if (e.contains("opcode")) out.push_back(e["opcode"].get<std::string>());
    return out;
}

Result CliRun::run(const std::vector<std::string>& args) { return runProgram(binaryDir() + "/brevant", args); }

// Output goes to files, not pipes, so a program that prints a lot cannot block while waitExit
// waits without reading. The two file names are fixed per directory; runs that overlap in one
// CliRun need startProgram with paths of their own.
Result CliRun::runProgram(const std::string& program, const std::vector<std::string>& args) {
    Result r;
    const std::string outPath = path(".stdout"), errPath = path(".stderr");
    r.exitCode = waitExit(startProgram(program, args, outPath, errPath));
    r.out = readText(outPath);
    r.err = readText(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    tarnsim::SimStateStore::forgetCache();
    return r;
}

pid_t CliRun::startProgram(const std::string& program, const std::vector<std::string>& args, const std::string& outPath,
                           const std::string& errPath) const {
    // The entries point into program and args without copying; both outlive the exec in the child.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string state = statePath();
    // The program loads a library from /opt/Corvane/Brevant first: it runs
    // only where that place is hidden (or nothing is there).
    const std::string refusal = HiddenInstallDir::requireHidden();
    // Checked before the fork, so the exception is raised in the test process and no child is
    // started.
    if (!refusal.empty()) throw std::runtime_error(refusal);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The output files are opened before chdir, so relative paths for them start from the
        // test's own directory, whereas a relative program path is resolved in the run's
        // directory. Exit status 126 means this preparation failed.
        if (in < 0 || out < 0 || err < 0 || ::chdir(dir_.c_str()) != 0) _exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv(tarnsim::kStateEnv, state.c_str(), 1);
        // The controller lock of this run's own machine lives beside its state,
        // unless the test shares one lock directory between runs.
        if (!std::getenv("BREVANT_LOCK_DIR")) ::setenv("BREVANT_LOCK_DIR", dir_.c_str(), 1);
        // The host's clock stands, so that reports naming it repeat exactly.
        if (!std::getenv("BREVANT_HOST_CLOCK")) ::setenv("BREVANT_HOST_CLOCK", "1798374600", 1);
        // The simulated controller makes the program's pauses (spin-up
        // settling and retries, busy answers) return at once, unless the
        // test asks for them (sim/README.md).
        if (!std::getenv("BREVANT_PAUSE_MS")) ::setenv("BREVANT_PAUSE_MS", "0", 1);
        ::execv(program.c_str(), argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stdio buffers inherited
        // from the test process, which would otherwise run or be flushed twice.
        _exit(127);
    }
    return pid;
}

// Waiting resumes after an interrupting signal. A program killed by a signal has no exit status
// and yields -1.
int CliRun::waitExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Creates controller 0 if none was added, so a chain may start directly with drives or enclosures.
// The reference is good only until another controller is pushed, since the array may then move.
nlohmann::json& StateBuilder::last() {
    if (j_["controllers"].empty()) controller(0);
    return j_["controllers"].back();
}

nlohmann::json& StateBuilder::list(const char* key) {
    nlohmann::json& c = last();
    if (!c.contains(key)) c[key] = nlohmann::json::array();
    return c[key];
}

StateBuilder& StateBuilder::controller(std::uint32_t libId) {
    j_["controllers"].push_back({{"libId", libId}});
    return *this;
}

StateBuilder& StateBuilder::set(const std::string& key, const nlohmann::json& value) {
    last()[key] = value;
    return *this;
}

StateBuilder& StateBuilder::enclosure(std::uint16_t deviceId, std::uint8_t slots) {
    nlohmann::json& enclosures = list("enclosures");
    // The index is the list's size before this push: 0 for the first enclosure, 1 for the second.
    enclosures.push_back({{"deviceId", deviceId},
                          {"index", enclosures.size()},
                          {"slots", slots},
                          {"vendor", "CORVANE"},
                          {"product", "TB12 Backplane"},
                          {"revision", "0110"}});
    return *this;
}

StateBuilder& StateBuilder::drive(std::uint16_t deviceId, std::uint16_t enclosure, std::uint8_t slot,
                                  const std::string& interface, const std::string& media, std::uint64_t rawBlocks,
                                  const std::string& state, nlohmann::json extra) {
    nlohmann::json d = {{"deviceId", deviceId}, {"enclosure", enclosure}, {"slot", slot},  {"interface", interface},
                        {"media", media},       {"rawBlocks", rawBlocks}, {"state", state}};
    // Fields in extra win over the ones set above, and new ones such as "blockSize" are added.
    d.update(extra);
    list("drives").push_back(d);
    return *this;
}

StateBuilder& StateBuilder::array(std::uint16_t ref, const std::vector<std::uint16_t>& drives) {
    list("arrays").push_back({{"ref", ref}, {"drives", drives}});
    return *this;
}

StateBuilder& StateBuilder::logicalDrive(std::uint8_t targetId, std::uint8_t raidLevel, std::uint16_t arrayRef,
                                         const std::string& name, nlohmann::json extra) {
    nlohmann::json l = {{"targetId", targetId},
                        {"raidLevel", raidLevel},
                        {"name", name},
                        {"spans", nlohmann::json::array({{{"array", arrayRef}}})}};
    // The update replaces top-level fields whole. An extra with "spans" discards the span built
    // from arrayRef, so it must name its array again, as well as any "numBlocks".
    l.update(extra);
    list("logicalDrives").push_back(l);
    return *this;
}

StateBuilder& StateBuilder::spare(std::uint16_t deviceId, const std::vector<std::uint16_t>& arrays) {
    list("spares").push_back({{"deviceId", deviceId}, {"arrays", arrays}});
    return *this;
}

// The temporary run never writes a state, so state() falls back to the default machine. Callers
// get a copy and may alter it freely.
nlohmann::json builtInMachine() {
    static const nlohmann::json machine = [] {
        CliRun seed;
        return seed.state();
    }();
    return machine;
}

// Splits at any whitespace and knows no quoting, so an argument that is empty or contains a blank
// cannot be expressed; pass such arguments to run as a list.
std::vector<std::string> splitArgs(const std::string& line) {
    std::vector<std::string> args;
    std::istringstream in(line);
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

}  // namespace clitest
