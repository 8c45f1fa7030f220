// The description text of each logical drive, as the information and
// configuration displays print it.
#include <gtest/gtest.h>

#include <iostream>

#include "LdFixtures.h"
#include "VirtualDisk.h"

namespace {

TEST(LdText, Dump) {
    for (int machine = 0; machine < 2; ++machine) {
        clitest::CliRun run;
        if (machine == 1) run.writeState(ldtest::spannedDegradedMachine());
        TdxSimAttach sim(run);
        RaidManager* rm = ldtest::manager(sim);
        for (VirtualDisk* vd : ldtest::logicalDrives(rm)) {
            std::cout << "----- " << ldtest::targetIdOf(vd) << "\n" << vd->toString().c_str() << "=====\n";
        }
    }
}

}  // namespace
