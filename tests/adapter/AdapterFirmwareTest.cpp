// Firmware commands of the adapter against the simulated controller, sent
// in-process: the firmware list store's drive spin-up (each request waits
// the drives' five seconds, counted instead of slept) and BIOS data written with a wrong checksum.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CliHarness.h"
#include "FwCommands.h"
#include "TdxData.h"
#include "TdxDcmd.h"
#include "SpinUpPauses.h"
#include "TdxSimAttach.h"
#include "_CV_BIOS_DATA.h"

namespace {

TEST(TdxSpinUp, ListedDrivesSpinUpAndTheFirmwareCountsThem) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder()
                       .controller(0)
                       .enclosure(252, 4)
                       .drive(8, 252, 0, "SAS", "HDD", 1172123568, "unconfigured-good", {{"powerState", 1}})
                       .drive(9, 252, 1, "SAS", "HDD", 1172123568, "unconfigured-good", {{"powerState", 1}})
                       .drive(10, 252, 2, "SAS", "HDD", 1172123568, "unconfigured-good", {{"powerState", 1}})
                       .json());
    run.enableJournal();
    spinuptest::CountedSettlePauses pauses;
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    TdxData* store = TdxData::getInstance(sim.controller(0));
    ASSERT_NE(store, nullptr);
    // Drive 9 is left out; 77 names no drive.
    unsigned char ids[] = {8, 10, 77};
    unsigned int spun = 0;
    EXPECT_EQ(store->SpinUpPds(3, ids, &spun), 0);
    EXPECT_EQ(spun, 2u);
    EXPECT_EQ(spinuptest::settlePauses(), std::vector<unsigned>{TdxData::kSpinUpSettleSeconds});
    TdxData::freeInstance(sim.controller(0));

    const nlohmann::json drives = run.state()["controllers"][0]["drives"];
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].value("powerState", 9), 0);
    EXPECT_EQ(drives[1].value("powerState", 9), 1);
    EXPECT_EQ(drives[2].value("powerState", 9), 0);
    // One request: the list's 16 bytes (size, count, padding, three ids).
    unsigned requests = 0;
    for (const auto& e : run.journal()) {
        if (e.value("opcode", std::string()) != "0x020D0200") continue;
        ++requests;
        EXPECT_EQ(e["length"], 16);
    }
    EXPECT_EQ(requests, 1u);
}

TEST(SimBiosData, ABlockThatDoesNotSumToZeroIsRefused) {
    clitest::CliRun run;
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    _CV_BIOS_DATA bios;
    std::memset(&bios, 0, sizeof bios);
    ASSERT_EQ(TdxDcmd::send(sim.controller(0), FwCmd::kCtrlGetBios, 0, 0, 0, &bios, 0), 0);
    EXPECT_EQ(bios.checkSum, bios.expectedCheckSum()) << "the firmware's own block sums to zero";
    const nlohmann::json before = run.state()["controllers"];

    bios.doNotExpose = 1;  // changed without a new checksum
    EXPECT_EQ(TdxDcmd::send(sim.controller(0), FwCmd::kCtrlSetBios, 0, 0, 0, &bios, 0), 3);
    EXPECT_EQ(run.state()["controllers"], before);

    bios.checkSum = bios.expectedCheckSum();
    EXPECT_EQ(TdxDcmd::send(sim.controller(0), FwCmd::kCtrlSetBios, 0, 0, 0, &bios, 0), 0);
    EXPECT_EQ(run.state()["controllers"][0]["bios"].value("doNotExpose", 0u), 1u);
}

}  // namespace
