// CLI test harness: runs the real `brevant` against a simulated controller
// whose state file belongs to the test.
//
// Use (link the test program with `cli_harness`; tests/cli/*.cpp already are):
//
//     #include "CliHarness.h"
//
//     TEST(AdpCount, ThreeControllers) {
//         clitest::CliRun run;                       // fresh temporary directory
//         run.writeState(clitest::StateBuilder()
//                            .controller(0).controller(1).controller(2)
//                            .json());              // omit to get the built-in machine
//         clitest::Result r = run.run({"-AdpCount"});
//         EXPECT_EQ(r.out, clitest::acceptedLine() + "\nController Count: 3.\n" +
//                              clitest::exitLine(3));  // the whole standard output
//         EXPECT_EQ(r.exitCode, 3);
//     }
//
// - Each CliRun makes its own temporary directory (removed by the
//   destructor unless CLITEST_KEEP is set in the environment). It holds the
//   state file "state.json" and is the working directory of every run, so
//   the program's log and print files land there (`readFile`, `fileExists`).
// - Without writeState the simulator creates the built-in default machine
//   (one controller, 12-slot enclosure, RAID 5 and RAID 1, hot spare, ...).
// - Faults: `injectStatus("0x01010000", 12)` answers that DCMD with status 12
//   (on every call, or only on the call-th with `call`); `injectCount`
//   replaces the count field of a list reply; `injectShort` withholds bytes
//   at the end of a reply. Library commands are named "lib:T,C" (type T,
//   command C, e.g. "lib:0,3" for the controller list); pass-through commands
//   "scsi:0x12" (CDB opcode) and "sata:0xEC" (FIS command).
// - `enableJournal()` records every command the simulator receives; after a
//   run `journal()` gives one JSON object per command with "type",
//   "command", "controller", and for DCMDs "opcode" ("0x........"),
//   "direction", "length", "mbox" (12 bytes as hex), plus "status".
// - The test program hides /opt/Corvane/Brevant from every run while it
//   starts (HiddenInstallDir.h): no run can load a library from there, and
//   where the place can be neither hidden nor found empty no run starts.
// - Result holds the whole standard output, the standard error and the exit
//   status (the value main returned, or -1 when the program did not exit
//   normally).
#ifndef CLIHARNESS_H
#define CLIHARNESS_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <sys/types.h>

#include <nlohmann/json.hpp>

namespace clitest {

// The line the program prints once it has accepted the command line: a
// carriage return, 37 blanks and a newline.
std::string acceptedLine();
// The program's last lines: "\nExit Code: 0x%.2x\n" with this code.
std::string exitLine(int code);

struct Result {
    std::string out;
    std::string err;
    int exitCode = -1;
};

class CliRun {
public:
    CliRun();
    ~CliRun();
    CliRun(const CliRun&) = delete;
    CliRun& operator=(const CliRun&) = delete;

    // Runs brevant with these arguments (each one argv entry).
    Result run(const std::vector<std::string>& args);
    Result run(std::initializer_list<std::string> args) { return run(std::vector<std::string>(args)); }
    // The same with another copy of the program (an installed one).
    Result runProgram(const std::string& program, const std::vector<std::string>& args);
    // Starts a copy of the program without waiting: in this run's directory, on
    // its state, standard output and error into these files. The process id.
    pid_t startProgram(const std::string& program, const std::vector<std::string>& args, const std::string& outPath,
                       const std::string& errPath) const;
    // Waits for a started run: its exit status, -1 when it did not exit normally.
    static int waitExit(pid_t pid);

    // The state file: replaced by this text (JSON, see sim/README.md).
    void writeState(const std::string& json);
    void writeState(const char* json) { writeState(std::string(json)); }
    void writeState(const nlohmann::json& j) { writeState(j.dump(2)); }
    // The state as it is now (the built-in machine when none was written).
    nlohmann::json state() const;

    // Fault injection (see the header comment for the command names).
    void injectStatus(const std::string& command, std::uint32_t status, std::uint32_t call = 0);
    void injectCount(const std::string& command, std::uint32_t count, std::uint32_t call = 0);
    void injectShort(const std::string& command, std::uint32_t bytes, std::uint32_t call = 0);

    void enableJournal();
    std::vector<nlohmann::json> journal() const;
    // Opcodes of the DCMDs in the journal, in order ("0x01010000", ...).
    std::vector<std::string> journalOpcodes() const;

    const std::string& dir() const { return dir_; }
    std::string statePath() const { return dir_ + "/state.json"; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    bool fileExists(const std::string& name) const;
    std::string readFile(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& text) const;

    // Directory of brevant and libtarnlib.so (BREVANT_TEST_BINARY_DIR).
    static std::string binaryDir();

private:
    void addFault(nlohmann::json fault, const std::string& command);

    std::string dir_;
};

// The built-in machine's state file as the simulator writes it (made once
// per process).
nlohmann::json builtInMachine();
// A command line split at its blanks into arguments.
std::vector<std::string> splitArgs(const std::string& line);

// Builds small readable state files. Every field left out keeps the
// simulator's built-in value (a controller starts as the built-in
// controller with no enclosure and no drives).
class StateBuilder {
public:
    StateBuilder& controller(std::uint32_t libId);
    // On the last controller added.
    StateBuilder& set(const std::string& key, const nlohmann::json& value);
    StateBuilder& enclosure(std::uint16_t deviceId, std::uint8_t slots);
    StateBuilder& drive(std::uint16_t deviceId, std::uint16_t enclosure, std::uint8_t slot,
                        const std::string& interface, const std::string& media, std::uint64_t rawBlocks,
                        const std::string& state, nlohmann::json extra = nlohmann::json::object());
    StateBuilder& array(std::uint16_t ref, const std::vector<std::uint16_t>& drives);
    StateBuilder& logicalDrive(std::uint8_t targetId, std::uint8_t raidLevel, std::uint16_t arrayRef,
                               const std::string& name, nlohmann::json extra = nlohmann::json::object());
    StateBuilder& spare(std::uint16_t deviceId, const std::vector<std::uint16_t>& arrays = {});

    nlohmann::json json() const { return j_; }
    std::string text() const { return j_.dump(2); }

private:
    nlohmann::json& last();
    // The list `key` of the last controller, made on first use.
    nlohmann::json& list(const char* key);
    nlohmann::json j_ = nlohmann::json{{"controllers", nlohmann::json::array()}};
};

}  // namespace clitest

#endif
