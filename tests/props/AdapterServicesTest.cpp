// The adapter data's direct commands and services against the simulated
// controller: the firmware command and mailbox each operation sends, what it
// hands back, and the status answers it maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
#include "_CV_AEC_SETTINGS.h"
#include "_CV_DPM_CFG.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_SAS_CONFIG_PAGE.h"
#include "_CV_EVT_DETAIL.h"
#include "_EVT_LOG_INFO.h"

namespace {

// The DCMDs the operation sent, as (opcode, mailbox) texts of the journal.
std::vector<std::string> sent(const clitest::CliRun& run, std::size_t from) {
    // The result keeps the journal's order, so comparing it with an expected list checks the
    // sequence and the number of commands as well as their content. `from` is the journal length
    // taken before the call, which cuts off what attaching or earlier steps had sent.
    std::vector<std::string> out;
    const std::vector<nlohmann::json> entries = run.journal();
    for (std::size_t i = from; i < entries.size(); ++i) {
        // Journal entries without an opcode are not DCMDs and are passed over, so "nothing sent"
        // in these tests means no DCMD.
        if (entries[i].contains("opcode")) {
            // The text is opcode, one space, mailbox. An entry without a mailbox ends in the
            // space, so an expected text has to include it.
            out.push_back(entries[i]["opcode"].get<std::string>() + " " + entries[i].value("mbox", std::string()));
        }
    }
    return out;
}

// One simulated controller with the journal on. The order in the constructor counts: the state is
// written first so that the attach finds it, and the journal is enabled before the attach, so the
// attach's own commands may be journalled too. Tests that look at commands therefore note the
// journal length first or count one particular opcode.
struct Attached {
    // A null state: the simulator's built-in machine.
    explicit Attached(const nlohmann::json& state) {
        if (!state.is_null()) run.writeState(state);
        run.enableJournal();
        sim.reset(new TdxSimAttach(run));
        adapter.reset(new AdapterDataTdx(sim->controller(0), nullptr));
    }
    // Declared first so that it is destroyed last, after the adapter and then the attachment that
    // work on its state.
    clitest::CliRun run;
    std::unique_ptr<TdxSimAttach> sim;
    std::unique_ptr<AdapterDataTdx> adapter;
};

// Twelve zero bytes in the journal's text form, for commands that carry no argument in their
// mailbox.
const char* const kZeroMbox = "00 00 00 00 00 00 00 00 00 00 00 00";

}  // namespace

TEST(AdapterServices, DirectCommandsSendTheirCommandAndMailbox) {
    // The mailboxes are little-endian. A self test of 180 seconds shows as B4 in the first byte;
    // shutdown and restart share an opcode and differ in whether byte 0 or byte 1 is set. For the
    // statistics the second argument is sent only with state 2, where 8 lands in the second word;
    // with state 1 the 9 does not appear. State 7 sends nothing and still returns 0.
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
        {"statistics cleared",
         [](AdapterDataTdx& a) { return a.setDPMState(2, 8); },
         {"0x0A030000 02 00 00 00 08 00 00 00 00 00 00 00"}},
        {"no such statistics state", [](AdapterDataTdx& a) { return a.setDPMState(7, 0); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new controller for each case, because commands such as factory defaults or shutdown
        // could change what the next case meets.
        Attached at(propstest::capableController());
        const std::size_t before = at.run.journal().size();
        EXPECT_EQ(c.call(*at.adapter), 0);
        // Whole lists are compared, so an extra command fails the case just as a missing one does.
        EXPECT_EQ(sent(at.run, before), c.commands);
    }
}

TEST(AdapterServices, LocalRefusalsSendNothing) {
    // What these calls share is the answer -1 given before any command goes out: an alarm state
    // past 2, tuner entries past the end of the table, and a multiplexer change without
    // beginMuxModeUpdate() first. This differs from the unknown statistics state above, which is
    // also not sent but returns 0.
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
    // 0xEE is not a state the operation reports here, so a call that succeeded without writing its
    // output would be noticed.
    U8 state = 0xEE;
    EXPECT_EQ(fitted.adapter->getalarmState(&state), 0);
    EXPECT_EQ(state, 1);
    // Switching the alarm keeps the cached properties in step without a write.
    U8 cached = 0;
    // Reading any property loads the cached copy. Without this step there would be no cache for
    // setalarmState() to keep in step, and the count below would prove nothing.
    ASSERT_EQ(fitted.adapter->getRebuildRate(&cached), 0);
    EXPECT_EQ(fitted.adapter->setalarmState(0), 0);
    EXPECT_EQ(fitted.adapter->endCtlrPropUpdate(), 0);
    // The alarm switch has its own command. If updating the cache had also marked it as changed,
    // endCtlrPropUpdate() would have sent the properties, and the count would be 1.
    EXPECT_EQ(TdxJournal::count(fitted.run, FwCmd::kCtrlSetProp), 0);
    EXPECT_EQ(fitted.adapter->getalarmState(&state), 0);
    EXPECT_EQ(state, 0);

    Attached missing(propstest::capableController({{"alarmPresent", false}}));
    // Missing hardware is not an error: the status is 0 and the state carries a special value, so
    // a caller has to check the state and not only the return value.
    EXPECT_EQ(missing.adapter->getalarmState(&state), 0);
    EXPECT_EQ(state, AdapterDataTdx::kAlarmMissing);

    Attached failing(propstest::capableController());
    // The injected status is tied to one command by its journal text. It has to come back
    // unchanged, and the output has to keep its 0xEE.
    failing.run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetAlarm), 12);
    state = 0xEE;
    EXPECT_EQ(failing.adapter->getalarmState(&state), 12);
    EXPECT_EQ(state, 0xEE);
}

TEST(AdapterServices, PowerManagementStatistics) {
    Attached at(propstest::capableController({{"dpmStarted", true}}));
    U8 started = 0;
    // Zeroed first, so the 1 checked in cfg.started can only come from the read.
    _CV_DPM_CFG cfg{};
    EXPECT_EQ(at.adapter->getDPMCfg(&started, &cfg), 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cfg.started, 1);
    EXPECT_EQ(at.adapter->setDPMState(0, 0), 0);
    // The configuration pointer may be null when only the started flag is wanted.
    EXPECT_EQ(at.adapter->getDPMCfg(&started, nullptr), 0);
    EXPECT_EQ(started, 0);
}

TEST(AdapterServices, PerformanceTunerReadsTheInformationCopy) {
    // The tuner values form one 64 bit number given as text. Entry 0 is its low two bytes: 0x0414
    // splits into 0x14 for the first value and 0x04 for the second.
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
    // Three entries with modes 1, 0 and 2. The 0 marks an entry without a multiplexer, which is
    // still counted, so the count is 3 and entry 2 is reachable.
    Attached at(propstest::capableController({{"muxModes", {1, 0, 2}}}));
    U8 count = 0, mode = 0;
    EXPECT_EQ(at.adapter->getMuxCount(&count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(at.adapter->getMuxMode(&mode, 2), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(at.adapter->getMuxMode(&mode, 3), -1);
    // Loads the table that setMuxMode() edits. Note the argument order of the setter: the mode
    // first, then the entry.
    EXPECT_EQ(at.adapter->beginMuxModeUpdate(), 0);
    EXPECT_EQ(at.adapter->setMuxMode(2, 1), -1) << "an entry without a multiplexer";
    EXPECT_EQ(at.adapter->setMuxMode(0, 0), -1) << "mode 0";
    EXPECT_EQ(at.adapter->setMuxMode(3, 3), -1) << "beyond the count";
    // The three refused changes have left the table as loaded, so ending the update succeeds
    // without a write.
    EXPECT_EQ(at.adapter->endMuxModeUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kSasSetMuxInfo), 0) << "nothing changed, nothing written";
    // No second beginMuxModeUpdate() is needed: the table loaded above is still there after an
    // update that ended without writing.
    EXPECT_EQ(at.adapter->setMuxMode(3, 0), 0);
    EXPECT_EQ(at.adapter->endMuxModeUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kSasSetMuxInfo), 1);
    // The whole table is compared, to show that the entries not named in the change keep their
    // modes.
    EXPECT_EQ(at.run.state()["controllers"][0]["muxModes"], nlohmann::json({3, 0, 2}));
}

TEST(AdapterServices, ConnectorsAndPhys) {
    // Eight ports make two connectors of four, so connector 1 covers ports 4 to 7 and connector 2
    // is the first index past the end.
    Attached at(propstest::capableController({{"ports", 8}}));
    U8 count = 0, location = 0xEE;
    EXPECT_EQ(at.adapter->getConnectorCount(&count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(at.adapter->getConnectorLocation(1, &location), 0);
    EXPECT_EQ(at.adapter->getConnectorLocation(2, &location), -1);
    // The operation allocates the name and the caller deletes it. After the delete the pointer
    // still holds the old address, so the later check for nullptr shows that the failing call
    // clears it itself, and no second delete is due.
    string* name = nullptr;
    EXPECT_EQ(at.adapter->getConnectorName(1, &name), 0);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->c_str(), "Port 4 - 7");
    delete name;
    EXPECT_EQ(at.adapter->getConnectorName(2, &name), -1);
    EXPECT_EQ(name, nullptr);

    U32 phys = 0;
    // Starts as true, the opposite of the expected answer, so the false has to come from the
    // operation.
    bool disabled = true;
    EXPECT_EQ(at.adapter->getPhyCount(&phys), 0);
    EXPECT_EQ(phys, 8u);
    EXPECT_EQ(at.adapter->isPhyDisable(7, &disabled), 0);
    EXPECT_FALSE(disabled);
    // Indexes run from 0 to 7 with eight PHYs. The first index past them, a negative one and 16
    // are each refused.
    EXPECT_EQ(at.adapter->isPhyDisable(8, &disabled), -1) << "beyond the PHY count";
    EXPECT_EQ(at.adapter->isPhyDisable(-1, &disabled), -1);
    EXPECT_EQ(at.adapter->isPhyDisable(16, &disabled), -1);
}

TEST(AdapterServices, PhyPagesInBothRequestGenerations) {
    // Sixteen ports make PHY 9 a valid index; with the eight ports used further down it would be
    // refused.
    Attached sixteen(propstest::capableController({{"ports", 16}}));
    _CONFIG_PAGE_SAS_PHY_1 page;
    _CMI2_CONFIG_PAGE_SAS_PHY_1 page2;
    EXPECT_EQ(sixteen.adapter->getConfigPageInfo(9, &page), 0);
    EXPECT_EQ(sixteen.adapter->getConfigPageInfoCMI2(9, &page2), 0);
    // Both page layouts travel with the same command and the same transfer length of 59 bytes. The
    // list holds one entry for each call, so it also shows that neither call was answered from an
    // earlier read.
    EXPECT_EQ(TdxJournal::lengths(sixteen.run, FwCmd::kSasConfigPage), (std::vector<std::uint32_t>{59, 59}));

    Attached eight(propstest::capableController({{"ports", 8}}));
    // PHY 8 is one past the end for eight ports, and the next call has a valid PHY but no buffer.
    // Both are stopped before a request is built, hence the count of 0.
    EXPECT_EQ(eight.adapter->getConfigPageInfo(8, &page), -1);
    EXPECT_EQ(eight.adapter->getConfigPageInfo(7, nullptr), -1);
    EXPECT_EQ(TdxJournal::count(eight.run, FwCmd::kSasConfigPage), 0);
}

TEST(AdapterServices, ManufacturingPageLengthMustFitItsByte) {
    Attached at(propstest::capableController());
    // 300 does not fit a length field of one byte, whose largest value is 255. Cut down to a byte
    // it would become 44, so the call has to refuse it instead of sending a shortened page.
    std::vector<U8> big(300, 0);
    U8* data = big.data();
    int length = static_cast<int>(big.size());
    EXPECT_EQ(at.adapter->writeManufacturingPage(9, 0, 8, 0, false, &data, &length), -1);
    // The same buffer with a length that fits. The transfer is 79 bytes, which is the 48 of the
    // page and 31 more for the request around it. The refused call left no entry in the list.
    length = 48;
    EXPECT_EQ(at.adapter->writeManufacturingPage(9, 0, 8, 0, false, &data, &length), 0);
    EXPECT_EQ(TdxJournal::lengths(at.run, FwCmd::kSasConfigPage), (std::vector<std::uint32_t>{79}));
    // Starting from null shows that the read allocates the buffer. The caller frees it with
    // delete[] and gets its size through length.
    U8* read = nullptr;
    EXPECT_EQ(at.adapter->readManufacturingPage(9, 0, 8, 0, false, &read, &length), 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(length, 48);
    delete[] read;
}

TEST(AdapterServices, EventLogInformationAndPages) {
    // A log of three events after an earlier clear: their numbers, count,
    // records, and what a clear leaves.
    using nlohmann::json;
    // Numbers 10 to 12 and classes 0 to 2 are picked so that a filter by number and a filter by
    // class each leave out a known event.
    const json events = json::array({
        {{"seqNum", 10}, {"time", 100}, {"code", 0x51}, {"locale", 0}, {"class", 0}, {"text", "first event"}},
        {{"seqNum", 11}, {"time", 200}, {"code", 0x52}, {"locale", 0}, {"class", 1}, {"text", "second event"}},
        {{"seqNum", 12}, {"time", 300}, {"code", 0x53}, {"locale", 0}, {"class", 2}, {"text", "third event"}},
    });
    Attached at(json{{"controllers",
                      {{{"libId", 0},
                        {"events", events},
                        {"eventLog", {{"clearSeqNum", 9}, {"shutdownSeqNum", 7}, {"bootSeqNum", 8}}}}}}});
    // Neither pointer is freed here: the block belongs to the adapter, and the second call hands
    // out the same address. Each call still sends the command, so the contents are refreshed in
    // place and an earlier pointer sees the new numbers.
    _EVT_LOG_INFO* first = nullptr;
    _EVT_LOG_INFO* second = nullptr;
    ASSERT_EQ(at.adapter->getEventLogInfo(&first), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->newestSeqNum, 12u);
    EXPECT_EQ(first->oldestSeqNum, 10u);
    EXPECT_EQ(first->clearSeqNum, 9u);
    EXPECT_EQ(first->shutdownSeqNum, 7u);
    EXPECT_EQ(first->bootSeqNum, 8u);
    ASSERT_EQ(at.adapter->getEventLogInfo(&second), 0);
    EXPECT_EQ(first, second) << "the same block, read again";
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kCtrlGetEventLogInfo), 2);

    U32 count = 0;
    EXPECT_EQ(at.adapter->getEventCnt(&count, 0, 0xFFFF), 0);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(at.adapter->getEventCnt(&count, 11, 0xFFFF), 0);
    EXPECT_EQ(count, 2u) << "from sequence number 11 on";
    // The filter word carries the locale mask in its low 16 bits and the lowest class wanted in
    // its top byte. 0x0100FFFF asks for any locale from class 1 up, which drops event 10 and
    // leaves two.
    EXPECT_EQ(at.adapter->getEventCnt(&count, 0, 0x01000000u | 0xFFFF), 0);
    EXPECT_EQ(count, 2u) << "class 1 and above";

    // Room for the 8 byte list header and 128 records of 256 bytes, 32776 bytes in all.
    std::vector<char> page(8 + 256 * 128);
    ASSERT_EQ(at.adapter->getEventList(11, page.data(), static_cast<U32>(page.size()), 0xFFFF), 0);
    std::uint32_t listed = 0;
    // The first word of the page is the number of records. memcpy is used because the page is a
    // plain char buffer with no promise of alignment.
    std::memcpy(&listed, page.data(), 4);
    ASSERT_EQ(listed, 2u);
    const struct {
        std::uint32_t seqNum;
        std::uint32_t code;
        const char* text;
    } expected[] = {{11, 0x52, "second event"}, {12, 0x53, "third event"}};
    for (std::size_t k = 0; k < 2; ++k) {
        _CV_EVT_DETAIL d;
        // Record k starts after the header at k times the record size: with the header of 8 and
        // records of 256, record 1 is at byte 264.
        std::memcpy(&d, page.data() + _CV_EVT_DETAIL::kListHeaderLength + k * sizeof d, sizeof d);
        EXPECT_EQ(d.seqNum, expected[k].seqNum) << k;
        EXPECT_EQ(d.code, expected[k].code) << k;
        EXPECT_STREQ(d.description, expected[k].text) << k;
    }

    // The clear logs itself: nothing is counted or listed past the newest
    // number it leaves.
    EXPECT_EQ(at.adapter->clearEventLog(), 0);
    // The start lies 1000 past the newest number, so the events the clear itself logs cannot
    // match. The count then answers with status 35, not with a count of 0.
    EXPECT_EQ(at.adapter->getEventCnt(&count, first->newestSeqNum + 1000, 0xFFFF), 35) << "no event matches";
    // Filling the page with ones makes the zero count below something the call has to write.
    // Unlike the count, the list reports success when nothing matches.
    std::fill(page.begin(), page.end(), 1);
    EXPECT_EQ(at.adapter->getEventList(first->newestSeqNum + 1000, page.data(), static_cast<U32>(page.size()), 0xFFFF),
              0);
    U32 returned = 1;
    std::memcpy(&returned, page.data(), 4);
    EXPECT_EQ(returned, 0u) << "no record past the newest";

    Attached failing(nlohmann::json{{"controllers", {{{"libId", 0}}}}});
    failing.run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetEventLogInfo), 12);
    _EVT_LOG_INFO* none = nullptr;
    // On a failed read the status is passed on and the pointer is left null, so a caller cannot
    // pick up a block that was never filled.
    EXPECT_EQ(failing.adapter->getEventLogInfo(&none), 12);
    EXPECT_EQ(none, nullptr);
}

TEST(AdapterServices, FirmwareTimeWords) {
    std::tm minute{};
    // tm_year counts from 1900, so 100 is the year 2000. With tm_mon left at 0 and tm_mday 1, the
    // time is one minute past midnight on 1 January 2000, and the stored 60 shows that the
    // firmware counts seconds from that midnight.
    minute.tm_year = 100;
    // Days of the month start at 1, unlike the other fields. Zero would mean the last day of the
    // month before.
    minute.tm_mday = 1;
    minute.tm_min = 1;
    // A negative value leaves it to the C library to work out whether daylight saving applies.
    minute.tm_isdst = -1;
    Attached at(nlohmann::json{{"controllers", {{{"libId", 0}}}}});
    EXPECT_EQ(at.adapter->setCcScStartTime(&minute), 0);
    EXPECT_EQ(at.run.state()["controllers"][0]["ccNextExec"], 60) << "a minute after the epoch";
    std::tm back{};
    // The way back uses a separate, zeroed structure, so the year, day and minute checked below
    // come from the controller's word.
    EXPECT_EQ(at.adapter->getCcSchedStartTime(&back), 0);
    EXPECT_EQ(back.tm_year, 100);
    EXPECT_EQ(back.tm_mday, 1);
    EXPECT_EQ(back.tm_min, 1);
}

// The daylight-saving offset of the local zone: 0 where none applies, the
// zone's own shift where one does (POSIX zone texts, so that no zone
// database is needed).
TEST(AdapterServices, DaylightSavingOffsetOfTheLocalZone) {
    const char* saved = std::getenv("TZ");
    // The text is copied at once, because the pointer from getenv may no longer be valid after
    // setenv. Below, `saved` is only compared with null, to tell an unset variable from an empty
    // one.
    const std::string before = saved != nullptr ? saved : "";
    // POSIX zone texts give the offset with the sign reversed, so JST-9 is nine hours ahead of
    // UTC. The shift is the distance between the two offsets: from 10:30 to 11 hours is 1800
    // seconds, which rules out a fixed hour. That zone has its summer around the turn of the year
    // and the others in the middle, and the expected values do not depend on the day the test
    // runs.
    const struct {
        const char* zone;
        long offset;
    } cases[] = {
        {"UTC0", 0},
        {"JST-9", 0},
        {"EST5EDT,M3.2.0,M11.1.0", 3600},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 3600},
        {"LHST-10:30LHDT-11,M10.1.0,M4.1.0", 1800},
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        // The zone rules have to be reloaded with tzset() after the variable changes, or the call
        // could still see the previous zone.
        EXPECT_EQ(AdapterDataTdx::getdstInSec(), c.offset) << c.zone;
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow:
    // the old text if there was one, otherwise no variable at all. The last tzset() makes the
    // library follow.
    if (saved != nullptr) {
        ::setenv("TZ", before.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST(AdapterServices, PatrolReadWritesThrough) {
    Attached at(propstest::capableController());
    // Unlike the cached controller properties, these setters need no closing update call: three
    // calls give three writes, and the state shows the values directly.
    EXPECT_EQ(at.adapter->setPrMode(2), 0);
    EXPECT_EQ(at.adapter->setMaxConcurrentPD(4), 0);
    EXPECT_EQ(at.adapter->setPrExecDelay(3600), 0);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kCtrlSetPrProp), 3);
    const nlohmann::json c = at.run.state()["controllers"][0];
    EXPECT_EQ(c["prOpMode"], 2);
    EXPECT_EQ(c["prMaxPd"], 4);
    EXPECT_EQ(c["prExecFreq"], 3600);
    EXPECT_EQ(at.adapter->getPrMode(), 2);
    EXPECT_EQ(at.adapter->getPrExecDelay(), 3600u);
    // A disabled patrol read does not start. On the built-in machine (online
    // drives): started, then suspended (the status shows no state it knows;
    // the drives tell): a patrol read that is not running reports no drives
    // done.
    EXPECT_EQ(at.adapter->startPr(), 39);
    // The parentheses give a JSON null, which selects the built-in machine. Braces would make an
    // array holding a null.
    Attached builtIn(nlohmann::json(nullptr));
    AdapterDataTdx* pr = builtIn.adapter.get();
    // In this sequence 0 is seen before the start, 2 while running and 3 once suspended.
    EXPECT_EQ(pr->getPrState(), 0);
    EXPECT_EQ(pr->startPr(), 0);
    EXPECT_EQ(pr->getPrState(), 2);
    EXPECT_EQ(pr->getPrNumIteration(), 0u) << "a pass counts once it completes";
    EXPECT_EQ(pr->suspendPr(), 0);
    EXPECT_EQ(pr->getPrState(), 3);
    EXPECT_EQ(pr->getPrNumPdComplete(), 0);
    EXPECT_EQ(pr->resumePr(), 0);
    EXPECT_EQ(pr->stopPr(), 0);
    // The stop above has already ended the run, so a second one is answered by the controller's
    // status 50.
    EXPECT_EQ(pr->stopPr(), 50) << "not running";
    // SSD patrol read off in the properties: nothing is sent.
    EXPECT_EQ(at.adapter->setSSDPrStatus(1), -1);
    // The count is still the three writes made at the top. The built-in machine has a journal of
    // its own and does not add to it.
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kCtrlSetPrProp), 3);

    Attached failing(propstest::capableController());
    failing.run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetPrStatus), 12);
    // With the status command failing, getPrState() answers 3, the same value as for a suspended
    // run above, and the iteration count is 0. Both return their value directly, so the status 12
    // does not reach the caller.
    EXPECT_EQ(failing.adapter->getPrState(), 3);
    EXPECT_EQ(failing.adapter->getPrNumIteration(), 0u);
}

TEST(AdapterServices, ConsistencyCheckSchedule) {
    Attached at(propstest::capableController());
    EXPECT_TRUE(at.adapter->ccSchedSupported());
    // A delay of 0 is stored as 0xFFFFFFFF, and the getter turns that back into 0. The state
    // therefore has to be compared with the stored form, and callers with the plain one.
    EXPECT_EQ(at.adapter->setCcScExecDelay(0), 0);
    EXPECT_EQ(at.run.state()["controllers"][0]["ccExecFreq"], 0xFFFFFFFFu);
    U32 delay = 7;
    EXPECT_EQ(at.adapter->getCcSchedExecDelay(&delay), 0);
    EXPECT_EQ(delay, 0u);

    ArrayList<U16> excluded;
    // The ids are given out of order to show that the list is kept as passed in and not sorted.
    for (U16 id : {3, 1, 2}) excluded.add(id);
    std::tm keep{};
    EXPECT_EQ(at.adapter->setCcSchedMode(1, &excluded, &keep, 0xFFFFFFFFu), 0);
    EXPECT_EQ(at.run.state()["controllers"][0]["ccExcluded"], nlohmann::json({3, 1, 2}));
    ArrayList<U16> back;
    EXPECT_EQ(at.adapter->getCcSchedExcludedLdList(&back), 0);
    ASSERT_EQ(back.getCount(), 3);
    EXPECT_EQ(back.get(0), 3);

    // One list entry more than 64 is enough for a refusal. The write count is taken just before
    // and compared after, which shows that the list is turned down as a whole and not cut to fit.
    ArrayList<U16> tooMany(68);
    for (U16 id = 0; id < 65; ++id) tooMany.add(id);
    const long writes = TdxJournal::count(at.run, FwCmd::kCtrlSetCcSchedProp);
    EXPECT_EQ(at.adapter->setCcSchedMode(1, &tooMany, nullptr, 0xFFFFFFFFu), -1);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kCtrlSetCcSchedProp), writes);

    Attached unsupported(propstest::capableController({{"ccScheduleSupported", false}}));
    EXPECT_FALSE(unsupported.adapter->ccSchedSupported());
    U8 mode = 0;
    EXPECT_EQ(unsupported.adapter->getCcSchedMode(&mode), -1);
    // Without schedule support nothing has been loaded, so the write has no data to send and
    // answers 1, while the getter above answers -1.
    EXPECT_EQ(unsupported.adapter->setCcScProperties(), 1) << "no schedule cached";
}

TEST(AdapterServices, SecurityKeysReachOnlyTheFirmwareCommand) {
    // The key and the phrase are kept as ordinary strings so that the end of the test can search
    // the files for their exact text.
    const std::string key = "Kx9-Secret-Drive-Key";
    const std::string phrase = "Another-Phrase-77";
    Attached at(propstest::capableController({{"securityEnabled", true}}));
    bool error = false;
    EXPECT_EQ(at.adapter->isPassPhraseError(&error), 0);
    EXPECT_TRUE(error) << "no key assigned";
    string k(key.c_str()), p(phrase.c_str()), id("Tessel-Key-1");
    // The security key, the pass phrase and the key's identifier go in together. The last is no
    // secret: getKeyID() hands it back as plain text further down.
    EXPECT_EQ(at.adapter->createLockKey(k, p, id, 0), 0);
    string wrong("not-the-key");
    EXPECT_EQ(at.adapter->verifyLockKey(k, 0), 0);
    EXPECT_EQ(at.adapter->verifyLockKey(wrong, 0), 70) << "the mismatch status";
    string keyId;
    EXPECT_EQ(at.adapter->getKeyID(keyId), 0);
    EXPECT_STREQ(keyId.c_str(), "Tessel-Key-1");
    bool reboot = true;
    // Two calls have to cost two reads of the controller information, because the answer can
    // change while the adapter object lives and a cached copy would go stale.
    const long infoReads = TdxJournal::count(at.run, FwCmd::kCtrlGetInfo);
    EXPECT_EQ(at.adapter->islockKeyRebootRequired(&reboot), 0);
    EXPECT_EQ(at.adapter->islockKeyRebootRequired(&reboot), 0);
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kCtrlGetInfo) - infoReads, 2);

    // Changing the key: the new key, then the old one.
    string next("Kx9-Next-Drive-Key");
    // Order matters here: the new key is handed over first, with 4 as the last argument, and
    // rekeyLock() then presents the old one. After both steps the new key verifies.
    EXPECT_EQ(at.adapter->createLockKey(next, p, id, 4), 0);
    EXPECT_EQ(at.adapter->rekeyLock(k), 0);
    EXPECT_EQ(at.adapter->verifyLockKey(next, 0), 0);

    // A key longer than its field is refused before anything is sent.
    string tooLong("0123456789012345678901234567890123");
    const std::size_t before = at.run.journal().size();
    EXPECT_EQ(at.adapter->createLockKey(tooLong, p, id, 0), -1);
    EXPECT_EQ(at.adapter->verifyLockKey(tooLong, 0), -1);
    EXPECT_TRUE(sent(at.run, before).empty());

    // The files are read after the create, verify and rekey calls, so whatever those left behind
    // is included in the search.
    const std::string journal = at.run.readFile("state.json.journal");
    const std::string state = at.run.readFile("state.json");
    for (const std::string& secret : {key, phrase, std::string("Kx9-Next-Drive-Key")}) {
        EXPECT_EQ(journal.find(secret), std::string::npos) << secret;
        EXPECT_EQ(state.find(secret), std::string::npos) << secret;
        for (const char* log : {"Verbix.log", "VxDbg.log", "Tolvant.log"}) {
            // A log that was never written has nothing to search and is passed over.
            if (at.run.fileExists(log)) {
                EXPECT_EQ(at.run.readFile(log).find(secret), std::string::npos) << log;
            }
        }
    }
    EXPECT_EQ(at.adapter->destroyLockKey(), 0);
}

// The property and information rows: each reads its field of the block it
// names (the state sets the field, the row hands out the value).
TEST(AdapterServices, PropertyRowsReadTheirFields) {
    typedef std::function<int(AdapterDataTdx&, unsigned*)> Row;
    // Turns a getter with an 8 bit output into a Row. The output starts at 0xEE, or 238, which no
    // row expects, so a getter that never writes cannot pass by chance.
    auto u8 = [](int (AdapterDataTdx::*get)(U8*)) {
        return Row([get](AdapterDataTdx& a, unsigned* v) {
            U8 x = 0xEE;
            const int s = (a.*get)(&x);
            *v = x;
            return s;
        });
    };
    // The same for 16 bit outputs. A separate helper is needed because the member pointer's type
    // has to match exactly.
    auto u16 = [](int (AdapterDataTdx::*get)(U16*)) {
        return Row([get](AdapterDataTdx& a, unsigned* v) {
            U16 x = 0xEEEE;
            const int s = (a.*get)(&x);
            *v = x;
            return s;
        });
    };
    // The table adds cases where one field is surrounded by others. "other bits" sets everything
    // except bit 21 and expects 0. perfTuners is set to 0xFE, binary 11111110, and 2 is expected,
    // so the mode is the low two bits and the rest of the byte is ignored.
    const struct {
        const char* what;
        nlohmann::json controller;
        Row row;
        unsigned expected;
    } cases[] = {
        {"snapVDSpace", {{"properties", {{"snapVDSpace", 40}}}}, u8(&AdapterDataTdx::getDefaultSnapshotSpace), 40},
        {"viewSpace", {{"properties", {{"viewSpace", 41}}}}, u8(&AdapterDataTdx::getDefaultViewSpace), 41},
        {"autoSnapVDSpace", {{"properties", {{"autoSnapVDSpace", 42}}}}, u8(&AdapterDataTdx::getAutoSnapshotSpace), 42},
        {"defaultLdPSPolicy",
         {{"properties", {{"defaultLdPSPolicy", 6}}}},
         u8(&AdapterDataTdx::getDefaultLDPSPolicy),
         6},
        {"disableLdPSInterval",
         {{"properties", {{"disableLdPSInterval", 7}}}},
         u8(&AdapterDataTdx::getDisableLDPSInterval),
         7},
        {"disableLdPSTime",
         {{"properties", {{"disableLdPSTime", 1234}}}},
         u16(&AdapterDataTdx::getDisableLdPsTime),
         1234},
        {"spinupEnclDriveCount",
         {{"properties", {{"spinupEnclDriveCount", 9}}}},
         u8(&AdapterDataTdx::getSpinUpEncDrvCnt),
         9},
        {"spinupEnclDelay", {{"properties", {{"spinupEnclDelay", 11}}}}, u8(&AdapterDataTdx::getSpinUpEncDelay), 11},
        {"bit 15",
         {{"properties", {{"OnOffProperties", 1u << 15}}}},
         u8(&AdapterDataTdx::isDiskActivityUsedForLocate),
         1},
        {"bit 16", {{"properties", {{"OnOffProperties", 1u << 16}}}}, u8(&AdapterDataTdx::getPreventEnablePI), 1},
        {"bit 17", {{"properties", {{"OnOffProperties", 1u << 17}}}}, u8(&AdapterDataTdx::getPreventPIImport), 1},
        {"bit 18",
         {{"properties", {{"OnOffProperties", 1u << 18}}}},
         u8(&AdapterDataTdx::getUseGlobalSparesForEmergency),
         1},
        {"bit 19",
         {{"properties", {{"OnOffProperties", 1u << 19}}}},
         u8(&AdapterDataTdx::getUseUnconfGoodForEmergency),
         1},
        {"bit 20",
         {{"properties", {{"OnOffProperties", 1u << 20}}}},
         u8(&AdapterDataTdx::getUseEmergencySparesForSMARTer),
         1},
        {"bit 21", {{"properties", {{"OnOffProperties", 1u << 21}}}}, u8(&AdapterDataTdx::getForceSGPIO), 1},
        {"other bits", {{"properties", {{"OnOffProperties", ~(1u << 21)}}}}, u8(&AdapterDataTdx::getForceSGPIO), 0},
        {"perfTuners", {{"properties", {{"perfTuners", 0xFE}}}}, u8(&AdapterDataTdx::getPerfMode), 2},
        {"temperatureROC",
         {{"temperature", 61}},
         Row([](AdapterDataTdx& a, unsigned* v) {
             // The operation has two outputs, and both are folded into one number so that a single
             // comparison covers them: sensor present, 1, times 1000 plus 61 degrees gives 1061.
             U8 present = 0, t = 0;
             const int s = a.istempSensorRocSpt(&present, &t);
             *v = present * 1000u + t;
             return s;
         }),
         1061},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's fields are passed to capableController(), so each property is read on a
        // controller that is otherwise set up as usual.
        Attached at(propstest::capableController(c.controller));
        unsigned value = 0;
        EXPECT_EQ(c.row(*at.adapter, &value), 0);
        EXPECT_EQ(value, c.expected);
    }
}

namespace {

// A controller whose event log holds events 1 to `count` (locale 1) and
// whose stopped capture holds them all, with `capture` merged into the
// capture's fields.
nlohmann::json capturedEvents(unsigned count, const nlohmann::json& capture = nlohmann::json::object()) {
    nlohmann::json events = nlohmann::json::array();
    for (unsigned seq = 1; seq <= count; ++seq) {
        // Numbers start at 1 and the text repeats the number, so a record's position in the
        // capture tells which event it must be.
        events.push_back({{"seqNum", seq}, {"code", 0x71}, {"locale", 1}, {"text", "Event " + std::to_string(seq)}});
    }
    // By default the capture spans events 1 to count and is stopped, so it can be read at once.
    nlohmann::json c = {{"enabled", true}, {"fromSeq", 1}, {"untilSeq", count}};
    // Applied last, so a caller's keys win over the defaults and may add new ones, such as
    // numEvents and mode.
    c.update(capture);
    return propstest::capableController({{"events", events}, {"eventCapture", c}});
}

std::uint32_t recordSeq(const std::vector<U8>& segment, std::size_t record) {
    std::uint32_t seq = 0;
    // Records are 256 bytes and begin with their sequence number, so record 2 is read at byte 512.
    // The caller has to stay within the segment: in one of 32768 bytes the last record is 127.
    std::memcpy(&seq, segment.data() + 256 * record, sizeof seq);
    return seq;
}

}  // namespace

TEST(AdapterServices, EventCaptureSegmentsAndSettings) {
    Attached at(capturedEvents(130));
    _CV_AEC_SETTINGS settings;
    // The structure is filled with 0xEE so that the zero found in a reserved byte shows the
    // operation clears it before the read.
    std::memset(&settings, 0xEE, sizeof settings);
    ASSERT_EQ(at.adapter->showAECSettings(&settings), 0);
    EXPECT_EQ(settings.state, 1);
    EXPECT_EQ(settings.control, 0);
    EXPECT_EQ(settings.numCapturedEvents, 130u);
    // 130 events need two segments: 128 in the first and 2 in the second.
    EXPECT_EQ(settings.numCapturedSegments, 2u) << "128 records a segment";
    EXPECT_EQ(settings.reserved[15], 0) << "zero-filled before the read";

    // Each segment names the one after it in mailbox word 1.
    std::vector<U8> segment(32768, 0xEE);
    U32 next = 0xEEEE;
    ASSERT_EQ(at.adapter->getAEC(segment.data(), 0, &next), 0);
    EXPECT_EQ(next, 1u);
    EXPECT_EQ(recordSeq(segment, 0), 1u);
    // Events count from 1 and records from 0, so the last record of the first segment is event
    // 128, and the second segment goes on with 129 and 130.
    EXPECT_EQ(recordSeq(segment, 127), 128u);
    ASSERT_EQ(at.adapter->getAEC(segment.data(), 1, &next), 0);
    // The word names segment 2 although the capture ends here. A reader cannot take it as a
    // promise of more data and has to stop at status 3, which the next read returns.
    EXPECT_EQ(next, 2u);
    EXPECT_EQ(recordSeq(segment, 1), 130u);
    EXPECT_EQ(recordSeq(segment, 2), 0u) << "the rest of the segment is zeros";
    // A segment past the capture: status 3 leaves the word alone.
    next = 0xEEEE;
    EXPECT_EQ(at.adapter->getAEC(segment.data(), 2, &next), 3);
    EXPECT_EQ(next, 0xEEEEu);
    // A missing buffer is refused before sending. The list below has three lengths, for segments
    // 0, 1 and 2: the read past the end did go out, and this one did not.
    EXPECT_EQ(at.adapter->getAEC(nullptr, 0, &next), -1);
    EXPECT_EQ(TdxJournal::lengths(at.run, FwCmd::kCtrlGetEventCaptureData),
              (std::vector<std::uint32_t>{32768, 32768, 32768}));
}

TEST(AdapterServices, EventCaptureLimitKeepsFirstOrNewestEvents) {
    const struct {
        int mode;
        std::uint32_t firstSeq;
    } cases[] = {{1, 1}, {0, 31}};  // full, continuous
    // With room for 100 of 130 events, mode 1 stops when full and keeps events 1 to 100. Mode 0
    // goes on and drops the oldest, which leaves 31 to 130, so record 0 is event 130 - 100 + 1 =
    // 31.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Attached at(capturedEvents(130, {{"numEvents", 100}, {"mode", c.mode}}));
        _CV_AEC_SETTINGS settings;
        ASSERT_EQ(at.adapter->showAECSettings(&settings), 0);
        EXPECT_EQ(settings.numEvents, 100u);
        EXPECT_EQ(settings.numCapturedEvents, 100u);
        std::vector<U8> segment(32768);
        U32 next = 0;
        ASSERT_EQ(at.adapter->getAEC(segment.data(), 0, &next), 0);
        EXPECT_EQ(recordSeq(segment, 0), c.firstSeq);
    }
}

// Start, stop, mode and disable, each kept by the controller for the next
// command; what a running capture refuses answers status 97.
TEST(AdapterServices, EventCaptureControlAndItsStatusAnswers) {
    Attached at(capturedEvents(3));
    const std::size_t before = at.run.journal().size();
    // The three events of the earlier capture are no longer counted after a start, although they
    // are still in the event log.
    EXPECT_EQ(at.adapter->startAEC(50), 0);
    _CV_AEC_SETTINGS settings;
    ASSERT_EQ(at.adapter->showAECSettings(&settings), 0);
    EXPECT_EQ(settings.control, 1);
    EXPECT_EQ(settings.numEvents, 50u);
    EXPECT_EQ(settings.numCapturedEvents, 0u) << "a new capture holds only later events";

    std::vector<U8> segment(32768);
    U32 next = 0xEEEE;
    // The same refusal is expected for reading, changing the mode, disabling and starting again,
    // since each would disturb or read a capture that is still filling.
    const struct {
        const char* what;
        std::function<int(AdapterDataTdx&)> call;
    } whileRunning[] = {
        {"read", [&](AdapterDataTdx& a) { return a.getAEC(segment.data(), 0, &next); }},
        {"mode", [](AdapterDataTdx& a) { return a.setAECCaptureMode(1); }},
        {"disable", [](AdapterDataTdx& a) { return a.disableAEC(); }},
        {"start again", [](AdapterDataTdx& a) { return a.startAEC(0); }},
    };
    for (const auto& c : whileRunning) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(*at.adapter), 97);
    }
    // The refused second start asked for 0 events. Finding 50 still in place shows that it was
    // turned down before its limit was stored.
    EXPECT_EQ(at.run.state()["controllers"][0]["eventCapture"]["numEvents"], 50) << "nothing changed";

    // The stop has to come first: the mode change and the disable below are the very calls that
    // were refused while the capture ran.
    EXPECT_EQ(at.adapter->stopAEC(), 0);
    EXPECT_EQ(at.adapter->setAECCaptureMode(1), 0);
    EXPECT_EQ(at.adapter->setAECCaptureMode(2), 3) << "no such mode";
    ASSERT_EQ(at.adapter->showAECSettings(&settings), 0);
    EXPECT_EQ(settings.control, 0);
    EXPECT_EQ(settings.mode, 1);
    EXPECT_EQ(settings.numCapturedSegments, 0u);
    // With no events captured there are no segments, so even segment 0 is past the end and gets
    // the same status 3 as a read beyond the last one.
    EXPECT_EQ(at.adapter->getAEC(segment.data(), 0, &next), 3) << "an empty capture has no segment";

    EXPECT_EQ(at.adapter->disableAEC(), 0);
    ASSERT_EQ(at.adapter->showAECSettings(&settings), 0);
    EXPECT_EQ(settings.state, 0);
    // The first command after the mark belongs to startAEC(50): the limit is in the second mailbox
    // word, 0x32 being 50.
    EXPECT_EQ(sent(at.run, before).front(), "0x01180100 02 00 00 00 32 00 00 00 00 00 00 00");
}

// The firmware hands back the mask bits it applied; a mask with bits it
// cannot apply is reported as not applied, and changes nothing.
TEST(AdapterServices, EventCaptureFilterMasks) {
    Attached at(capturedEvents(1));
    const std::size_t before = at.run.journal().size();
    // The second argument picks the mask: 0 changes filterMaskHost and 1 filterMaskFw. Setting
    // adds bits and clearing removes them, so 0x0F without 0x03 leaves 0x0C.
    EXPECT_EQ(at.adapter->filterAECMask(0x0F, 0), 0);
    EXPECT_EQ(at.adapter->filterAECMask(0x30, 1), 0);
    EXPECT_EQ(at.adapter->clearAECMask(0x03, 0), 0);
    // Bit 0 of this mask would be acceptable by itself, but the mask is taken whole or not at all.
    // The -1 comes from comparing the bits handed back, while a group that does not exist is
    // answered with the controller's own status 3.
    EXPECT_EQ(at.adapter->filterAECMask(0x10001, 1), -1) << "bit 16 is no locale";
    EXPECT_EQ(at.adapter->filterAECMask(0x01, 2), 3) << "no such group";
    _CV_AEC_SETTINGS settings;
    ASSERT_EQ(at.adapter->showAECSettings(&settings), 0);
    EXPECT_EQ(settings.filterMaskHost, 0x0Cu);
    EXPECT_EQ(settings.filterMaskFw, 0x30u) << "the failed mask left it as it was";
    // The mask travels in the third mailbox word, which is why 0F stands at byte 8.
    EXPECT_EQ(sent(at.run, before).front(), "0x01180100 04 00 00 00 00 00 00 00 0F 00 00 00");

    Attached failing(capturedEvents(1));
    failing.run.injectStatus(TdxJournal::text(FwCmd::kCtrlControlEventCapture), 12);
    // A status from the controller is passed on as it is, so a caller can tell it from the -1 of a
    // mask that was not applied.
    EXPECT_EQ(failing.adapter->filterAECMask(0x0F, 0), 12);
}

TEST(AdapterServices, SsdCacheAssociations) {
    Attached at(propstest::fixture("recon"));
    // The list is allocated by the call as a block of bytes, since its length depends on the
    // number of ids. The caller owns it and frees it as a U8 array, not as the structure.
    _CV_LD_TARGETID_LIST* list = nullptr;
    ASSERT_EQ(at.adapter->getSscdTargetIds(&list, 0), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 0u);
    EXPECT_EQ(list->size, 12u);
    delete[] reinterpret_cast<U8*>(list);

    // The ids start at byte 11, so two of them end at 13. The structure has room for one id; the
    // second lies behind it and is written through the raw bytes.
    std::vector<U8> bytes(13, 0);
    _CV_LD_TARGETID_LIST* two = reinterpret_cast<_CV_LD_TARGETID_LIST*>(bytes.data());
    // The size covers the whole list in bytes, ids included, and sets how much is sent. It has to
    // match the count and the buffer behind it.
    two->size = 13;
    two->count = 2;
    bytes[11] = 1;
    bytes[12] = 0;
    ASSERT_EQ(at.adapter->setSscdTargetIds(two), 0);
    EXPECT_EQ(at.run.state()["controllers"][0]["cachedLds"], nlohmann::json({1, 0}));
    list = nullptr;
    ASSERT_EQ(at.adapter->getSscdTargetIds(&list, 0), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 2u);
    EXPECT_EQ(list->targetId[0], 1);
    // The second id is read as byte 12 of the block, because targetId[0] sits at byte 11.
    EXPECT_EQ(reinterpret_cast<U8*>(list)[12], 0);
    delete[] reinterpret_cast<U8*>(list);
    // The header, then the whole list; the write is as long as the list.
    EXPECT_EQ(TdxJournal::lengths(at.run, FwCmd::kLdGetSscdList), (std::vector<std::uint32_t>{12, 12, 24}));
    // For reading, the empty list took the 12 byte header alone, while the list of two took the
    // header and then a second, longer read. Writing needs one transfer of the size given in the
    // list.
    EXPECT_EQ(TdxJournal::lengths(at.run, FwCmd::kLdSetSscdList), (std::vector<std::uint32_t>{13}));

    // A logical drive the controller does not have is refused and changes
    // nothing; a list shorter than its header is not sent.
    bytes[12] = 40;
    // Only the second id, 40, is unknown, yet the first is not applied either: the stored list is
    // the one from before.
    EXPECT_EQ(at.adapter->setSscdTargetIds(two), 12);
    EXPECT_EQ(at.run.state()["controllers"][0]["cachedLds"], nlohmann::json({1, 0}));
    two->size = 8;
    EXPECT_EQ(at.adapter->setSscdTargetIds(two), -1);
    EXPECT_EQ(at.adapter->setSscdTargetIds(nullptr), -1);
    // Two writes were sent: the accepted one and the one the controller refused. The short list
    // and the null pointer were stopped in the adapter.
    EXPECT_EQ(TdxJournal::count(at.run, FwCmd::kLdSetSscdList), 2);

    Attached failing(propstest::fixture("recon"));
    failing.run.injectStatus(TdxJournal::text(FwCmd::kLdGetSscdList), 12);
    list = nullptr;
    EXPECT_EQ(failing.adapter->getSscdTargetIds(&list, 0), 12);
    // The first read, of the header, already fails, so no list is handed out and the caller has
    // nothing to free.
    EXPECT_EQ(list, nullptr);
}
