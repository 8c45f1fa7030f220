// The adapter data's direct commands and services against the simulated
// controller: the firmware command and mailbox each operation sends, what it
// hands back, and the status answers it maps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdapterDataTdx.h"
#include "CliHarness.h"
#include "FwCommands.h"
#include "OstString.h"
#include "PropsFixture.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "_CV_DPM_CFG.h"
#include "_CV_SAS_CONFIG_PAGE.h"

namespace {

// The DCMDs the operation sent, as (opcode, mailbox) texts of the journal.
std::vector<std::string> sent(const clitest::CliRun& run, std::size_t from) {
    std::vector<std::string> out;
    const std::vector<nlohmann::json> entries = run.journal();
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (entries[i].contains("opcode")) {
            out.push_back(entries[i]["opcode"].get<std::string>() + " " + entries[i].value("mbox", std::string()));
        }
    }
    return out;
}

struct Attached {
    explicit Attached(const nlohmann::json& state) {
        run.writeState(state);
        run.enableJournal();
        sim.reset(new TdxSimAttach(run));
        adapter.reset(new AdapterDataTdx(sim->controller(0), nullptr));
    }
    clitest::CliRun run;
    std::unique_ptr<TdxSimAttach> sim;
    std::unique_ptr<AdapterDataTdx> adapter;
};

const char* const kZeroMbox = "00 00 00 00 00 00 00 00 00 00 00 00";

}  // namespace

TEST(AdapterServices, DirectCommandsSendTheirCommandAndMailbox) {
    const struct {
        const char* what;
        std::function<int(AdapterDataTdx&)> call;
        std::vector<std::string> commands;
    } cases[] = {
        {"factory defaults",
         [](AdapterDataTdx& a) { return a.setfactoryDefaults(); },
         {"0x010D0000 " + std::string(kZeroMbox)}},
        {"flush", [](AdapterDataTdx& a) { return a.flushCache(); }, {"0x01101000 03 00 00 00 00 00 00 00 00 00 00 00"}},
        {"shutdown",
         [](AdapterDataTdx& a) { return a.adpShutDown(true); },
         {"0x01050000 01 00 00 00 00 00 00 00 00 00 00 00"}},
        {"restart",
         [](AdapterDataTdx& a) { return a.adpRestart(true); },
         {"0x01050000 00 01 00 00 00 00 00 00 00 00 00 00"}},
        {"self test",
         [](AdapterDataTdx& a) { return a.startDiag(180); },
         {"0x01120100 B4 00 00 00 00 00 00 00 00 00 00 00"}},
        {"battery test", [](AdapterDataTdx& a) { return a.adpBBUTest(); }, {"0x01120200 " + std::string(kZeroMbox)}},
        {"downgrade", [](AdapterDataTdx& a) { return a.downgrade(); }, {"0x01190000 " + std::string(kZeroMbox)}},
        {"alarm off", [](AdapterDataTdx& a) { return a.setalarmState(0); }, {"0x01030300 " + std::string(kZeroMbox)}},
        {"alarm on", [](AdapterDataTdx& a) { return a.setalarmState(1); }, {"0x01030200 " + std::string(kZeroMbox)}},
        {"alarm silenced",
         [](AdapterDataTdx& a) { return a.setalarmState(2); },
         {"0x01030400 " + std::string(kZeroMbox)}},
        {"statistics started",
         [](AdapterDataTdx& a) { return a.setDPMState(1, 9); },
         {"0x0A030000 01 00 00 00 00 00 00 00 00 00 00 00"}},
        {"statistics value",
         [](AdapterDataTdx& a) { return a.setDPMState(2, 9); },
         {"0x0A030000 02 00 00 00 09 00 00 00 00 00 00 00"}},
        {"no such statistics state", [](AdapterDataTdx& a) { return a.setDPMState(7, 0); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Attached at(propstest::capableController());
        const std::size_t before = at.run.journal().size();
        EXPECT_EQ(c.call(*at.adapter), 0);
        EXPECT_EQ(sent(at.run, before), c.commands);
    }
}

TEST(AdapterServices, LocalRefusalsSendNothing) {
    const struct {
        const char* what;
        std::function<int(AdapterDataTdx&)> call;
    } cases[] = {
        {"alarm state 3", [](AdapterDataTdx& a) { return a.setalarmState(3); }},
        {"tuner entry 4", [](AdapterDataTdx& a) { return a.setPerfTunerValue(4, 1, 1); }},
        {"tuner entry 200",
         [](AdapterDataTdx& a) {
             U8 f = 0, s = 0;
             return a.getPerfTunerValue(200, &f, &s);
         }},
        {"multiplexer not loaded", [](AdapterDataTdx& a) { return a.setMuxMode(1, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Attached at(propstest::capableController());
        const std::size_t before = at.run.journal().size();
        EXPECT_EQ(c.call(*at.adapter), -1);
        EXPECT_TRUE(sent(at.run, before).empty());
    }
}

TEST(AdapterServices, AlarmStateAndItsMissingHardware) {
    Attached fitted(propstest::capableController());
    U8 state = 0xEE;
    EXPECT_EQ(fitted.adapter->getalarmState(&state), 0);
    EXPECT_EQ(state, 1);
    // Switching the alarm keeps the cached properties in step without a write.
    U8 cached = 0;
    ASSERT_EQ(fitted.adapter->getRebuildRate(&cached), 0);
    EXPECT_EQ(fitted.adapter->setalarmState(0), 0);
    EXPECT_EQ(fitted.adapter->endCtlrPropUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(fitted.run, FwCmd::kCtrlSetProp), 0);
    EXPECT_EQ(fitted.adapter->getalarmState(&state), 0);
    EXPECT_EQ(state, 0);

    Attached missing(propstest::capableController({{"alarmPresent", false}}));
    EXPECT_EQ(missing.adapter->getalarmState(&state), 0);
    EXPECT_EQ(state, AdapterDataTdx::kAlarmMissing);

    Attached failing(propstest::capableController());
    failing.run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetAlarm), 12);
    state = 0xEE;
    EXPECT_EQ(failing.adapter->getalarmState(&state), 12);
    EXPECT_EQ(state, 0xEE);
}

TEST(AdapterServices, PowerManagementStatistics) {
    Attached at(propstest::capableController({{"dpmStarted", true}}));
    U8 started = 0;
    _CV_DPM_CFG cfg{};
    EXPECT_EQ(at.adapter->getDPMCfg(&started, &cfg), 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cfg.started, 1);
    EXPECT_EQ(at.adapter->setDPMState(0, 0), 0);
    EXPECT_EQ(at.adapter->getDPMCfg(&started, nullptr), 0);
    EXPECT_EQ(started, 0);
}

TEST(AdapterServices, PerformanceTunerReadsTheInformationCopy) {
    nlohmann::json props = {{"perfTuners", 1}, {"perfTunerValues", "0x0000000000000414"}};
    Attached at(propstest::capableController({{"properties", props}}));
    U8 mode = 0, flush = 0, second = 0;
    EXPECT_EQ(at.adapter->getPerfMode(&mode), 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(at.adapter->getPerfTunerValue(0, &flush, &second), 0);
    EXPECT_EQ(flush, 0x14);
    EXPECT_EQ(second, 0x04);
    // A set changes the cached properties, not the information copy.
    EXPECT_EQ(at.adapter->setPerfTunerValue(0, 30, 5), 0);
    EXPECT_EQ(at.adapter->getPerfTunerValue(0, &flush, &second), 0);
    EXPECT_EQ(flush, 0x14);
}

TEST(AdapterServices, MultiplexerModes) {
    Attached at(propstest::capableController({{"muxModes", {1, 0, 2}}}));
    U8 count = 0, mode = 0;
    EXPECT_EQ(at.adapter->getMuxCount(&count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(at.adapter->getMuxMode(&mode, 2), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(at.adapter->getMuxMode(&mode, 3), -1);
    EXPECT_EQ(at.adapter->beginMuxModeUpdate(), 0);
    EXPECT_EQ(at.adapter->setMuxMode(2, 1), -1) << "an entry without a multiplexer";
    EXPECT_EQ(at.adapter->setMuxMode(0, 0), -1) << "mode 0";
    EXPECT_EQ(at.adapter->setMuxMode(3, 3), -1) << "beyond the count";
    EXPECT_EQ(at.adapter->endMuxModeUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kSasSetMuxInfo), 0) << "nothing changed, nothing written";
    EXPECT_EQ(at.adapter->setMuxMode(3, 0), 0);
    EXPECT_EQ(at.adapter->endMuxModeUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kSasSetMuxInfo), 1);
    EXPECT_EQ(at.run.state()["controllers"][0]["muxModes"], nlohmann::json({3, 0, 2}));
}

TEST(AdapterServices, ConnectorsAndPhys) {
    Attached at(propstest::capableController({{"ports", 8}}));
    U8 count = 0, location = 0xEE;
    EXPECT_EQ(at.adapter->getConnectorCount(&count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(at.adapter->getConnectorLocation(1, &location), 0);
    EXPECT_EQ(at.adapter->getConnectorLocation(2, &location), -1);
    string* name = nullptr;
    EXPECT_EQ(at.adapter->getConnectorName(1, &name), 0);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->c_str(), "Port 4 - 7");
    delete name;
    EXPECT_EQ(at.adapter->getConnectorName(2, &name), -1);
    EXPECT_EQ(name, nullptr);

    U32 phys = 0;
    bool disabled = true;
    EXPECT_EQ(at.adapter->getPhyCount(&phys), 0);
    EXPECT_EQ(phys, 8u);
    EXPECT_EQ(at.adapter->isPhyDisable(7, &disabled), 0);
    EXPECT_FALSE(disabled);
    EXPECT_EQ(at.adapter->isPhyDisable(8, &disabled), -1) << "beyond the PHY count";
    EXPECT_EQ(at.adapter->isPhyDisable(-1, &disabled), -1);
    EXPECT_EQ(at.adapter->isPhyDisable(16, &disabled), -1);
}

TEST(AdapterServices, PhyPagesInBothRequestGenerations) {
    Attached sixteen(propstest::capableController({{"ports", 16}}));
    _CONFIG_PAGE_SAS_PHY_1 page;
    _CMI2_CONFIG_PAGE_SAS_PHY_1 page2;
    EXPECT_EQ(sixteen.adapter->getConfigPageInfo(9, &page), 0);
    EXPECT_EQ(sixteen.adapter->getConfigPageInfoCMI2(9, &page2), 0);
    EXPECT_EQ(TdxJournal::lengths(sixteen.run, FwCmd::kSasConfigPage), (std::vector<std::uint32_t>{59, 59}));

    Attached eight(propstest::capableController({{"ports", 8}}));
    EXPECT_EQ(eight.adapter->getConfigPageInfo(8, &page), -1);
    EXPECT_EQ(eight.adapter->getConfigPageInfo(7, nullptr), -1);
    EXPECT_EQ(TdxJournal::count(eight.run, FwCmd::kSasConfigPage), 0);
}

TEST(AdapterServices, ManufacturingPageLengthMustFitItsByte) {
    Attached at(propstest::capableController());
    std::vector<U8> big(300, 0);
    U8* data = big.data();
    int length = static_cast<int>(big.size());
    EXPECT_EQ(at.adapter->writeManufacturingPage(9, 0, 8, 0, false, &data, &length), -1);
    length = 48;
    EXPECT_EQ(at.adapter->writeManufacturingPage(9, 0, 8, 0, false, &data, &length), 0);
    EXPECT_EQ(TdxJournal::lengths(at.run, FwCmd::kSasConfigPage), (std::vector<std::uint32_t>{79}));
    U8* read = nullptr;
    EXPECT_EQ(at.adapter->readManufacturingPage(9, 0, 8, 0, false, &read, &length), 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(length, 48);
    delete[] read;
}
