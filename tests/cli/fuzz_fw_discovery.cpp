// Controller lists whose count field says more than the library filled in:
// every controller is found, counted and asked for its information once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"

#ifdef BREVANT_LINUX

TEST(FuzzFwDiscovery, InflatedListCountNamesEachControllerOnce) {
    struct Case {
        std::vector<unsigned> libIds;
        std::uint32_t count;  // replaces the list's count field
        int found;
    };
    const Case cases[] = {
        {{0}, 2, 1},        {{0}, 255, 1},   {{0}, 0xFFFFFFFFu, 1},
        {{0, 1}, 65535, 2}, {{4, 0}, 16, 2}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 65535, 16},
    };
    for (const Case& c : cases) {
        const std::string what = "count " + std::to_string(c.count) + " over " + std::to_string(c.libIds.size());
        clitest::CliRun run;
        clitest::StateBuilder b;
        for (unsigned id : c.libIds) b.controller(id);
        run.writeState(b.json());
        run.injectCount("lib:0,3", c.count);
        run.enableJournal();
        clitest::Result r = run.run({"-AdpCount"});
        EXPECT_EQ(r.out, clitest::acceptedLine() + "\nController Count: " + std::to_string(c.found) + ".\n" +
                             clitest::exitLine(c.found))
            << what;
        EXPECT_EQ(r.exitCode, c.found) << what;
        int infoAsked = 0;
        for (const auto& e : run.journal())
            if (e["type"].get<int>() == 1 && e["command"].get<int>() == 0) ++infoAsked;
        EXPECT_EQ(infoAsked, c.found) << what;
    }
}

#endif
