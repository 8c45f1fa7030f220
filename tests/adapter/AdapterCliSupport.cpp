/*
 * Builds the text and exit codes that adapter tests expect, and picks out parts of a run's output
 * and state. What a failed command should print is assembled from its exit code and, on Linux, a
 * firmware description, so the platform differences stay here.
 */
#include "AdapterCliSupport.h"

#include <stdexcept>

#include "GoldenFile.h"

namespace adptest {

std::string golden(const std::string& name) {
    static const clitest::GoldenFile files(BREVANT_ADAPTER_GOLDEN_DIR);
    const std::string text = files.expected(name);
    // An empty golden file counts as unreadable too, so no test can compare against nothing.
    if (text.empty()) throw std::runtime_error("cannot read the golden file " + name);
    return text;
}

std::string fwErrorText(std::uint32_t status) {
    switch (status) {
        case 1:
            return "\n The requested command is not supported at this time.  \n";
        case 3:
            return "\n The requested command has invalid arguments.  \n";
        case 12:
            return "\n The requested command cannot be completed, as the specified device does not exist.  \n";
        case 89:
            return "\n To complete the requested operation, please reboot the system.  \n";
        default:
            throw std::runtime_error("no description for status " + std::to_string(status) + " in the tests");
    }
}

std::string failedEnd(std::uint32_t status, int result) {
    const int code = failedExitCode(status, result);
    // Results 0 and -1 get no description on any platform; on Linux, another result that
    // fwErrorText does not list throws.
    if (result == 0 || result == -1) return clitest::exitLine(code);
#ifdef BREVANT_LINUX
    return "\nFW error description: " + fwErrorText(static_cast<std::uint32_t>(result)) + clitest::exitLine(code);
#else
    return clitest::exitLine(code);
#endif
}

int failedExitCode(std::uint32_t status, int result) {
    if (result == 0) return 0;
    if (result == -1) return 1;
#ifdef BREVANT_LINUX
    // With status 1 and result 3, Linux expects exit code 1 and the other platforms 3.
    return static_cast<int>(status);
#else
    (void)status;
    return result;
#endif
}

std::uint32_t ownCtrlInfoRead() {
#ifdef BREVANT_SOLARIS
    return 3;
#else
    return 2;
#endif
}

nlohmann::json controllers(const clitest::CliRun& run) { return run.state()["controllers"]; }

std::string pageOf(const std::string& out, int adapter) {
    // The line breaks after the number keep adapter 1 from matching "Adapter #10".
    const std::string start = "Adapter #" + std::to_string(adapter) + "\n\n";
    std::size_t from = out.find(start);
    if (from == std::string::npos) return "";
    std::size_t to = out.find("Adapter #", from + start.size());
    std::size_t exit = out.find("\nExit Code: ", from);
    // The page ends at the next adapter heading or the exit line, whichever comes first, else at
    // the end of the output.
    if (to == std::string::npos || (exit != std::string::npos && exit < to)) to = exit;
    return out.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace adptest
