// Helpers of the adapter command tests: golden pages and the closing lines a
// failed firmware command leaves in each build.
#ifndef ADAPTERCLISUPPORT_H
#define ADAPTERCLISUPPORT_H

#include <cstdint>
#include <string>

#include "CliHarness.h"

namespace adptest {

// Whole content of tests/adapter/golden/<name>.
std::string golden(const std::string& name);

// The firmware's description of a status, as the exit path prints it.
std::string fwErrorText(std::uint32_t status);

// The closing lines of a run whose command result is `result` after the
// firmware answered `status` to one of its commands: a result of 0 or -1
// ends with 0 or 1; any other result ends, in the Linux build, with the
// status the transport kept (and the description of the result), in the
// Solaris build with the result itself.
std::string failedEnd(std::uint32_t status, int result);
// The exit code such a run ends with.
int failedExitCode(std::uint32_t status, int result);

// Which read of the controller information is the command's own: before
// it the common opening reads it once, and the Solaris build's discovery
// once more.
std::uint32_t ownCtrlInfoRead();

// The controller part of a state (fault bookkeeping left out).
nlohmann::json controllers(const clitest::CliRun& run);

// The adapter page of one controller (from the "Adapter #" line on), for
// comparing one controller's page of a longer output.
std::string pageOf(const std::string& out, int adapter);

}  // namespace adptest

#endif
