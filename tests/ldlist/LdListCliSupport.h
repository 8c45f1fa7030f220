// Shared pieces of the logical-drive listing tests: fixture state files,
// golden files and the lines of an output that name logical drives.
#ifndef LDLISTCLISUPPORT_H
#define LDLISTCLISUPPORT_H

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace ldlisttest {

// A state file of fixtures/ ("empty", "spanned", "degraded").
nlohmann::json fixture(const std::string& name);

// The built-in machine, as the simulator writes it.
nlohmann::json builtInMachine();

// The golden file's text; with LDLIST_UPDATE_GOLDEN set in the environment
// the file is first rewritten with `actual` (to be checked line by line
// before it is kept).
std::string golden(const std::string& name, const std::string& actual);

// The lines of `out` that begin with `prefix` or contain `infix`, in order.
std::vector<std::string> linesWith(const std::string& out, const std::string& infix);

// The run's output with the accepted line and the exit-code line around it.
std::string framed(const std::string& body, int exitCode);

}  // namespace ldlisttest

#endif
