// scripts/demo on a host where another controller-access library is
// installed in the place the program loads first: it refuses before it
// builds anything, and says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CliHarness.h"

namespace {

TEST(DemoScript, RefusesWhereAnotherLibraryIsInstalled) {
    clitest::CliRun run;
    run.writeFile("libtarnlib.so", "a controller-access library of another maker\n");
    const std::string library = run.path("libtarnlib.so");
    ::setenv("BREVANT_DEMO_LIBRARY", library.c_str(), 1);
    const int status = clitest::CliRun::waitExit(run.startProgram(std::string(BREVANT_SOURCE_DIR) + "/scripts/demo", {},
                                                                  run.path("demo.out"), run.path("demo.err")));
    ::unsetenv("BREVANT_DEMO_LIBRARY");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(run.readFile("demo.out"), "");
    EXPECT_EQ(run.readFile("demo.err"),
              "scripts/demo: " + library +
                  " is installed and is not the simulated controller;\n"
                  "brevant loads it first, so every command would reach this host's real controllers.\n"
                  "Run the demo on a machine without Corvane's library (or remove it there first).\n");
}

}  // namespace
