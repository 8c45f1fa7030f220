// The firmware's terminal log (its console history) and whether the
// battery keeps it across a power loss.
//
// State file: `termLog` of each controller, written when it differs from
// the built-in one: `text` (the log, at most 1 MiB) and `battery` (0 the
// battery does not keep the log, 1 it does, 2 it does not until the
// controller boots again).
//
// The log is read in chunks (mailbox word 0: the byte offset): 4 bytes
// not used, the count of log bytes the chunk holds, then those bytes, as
// many as the data length leaves room for. A chunk at or past the end
// holds none. Clearing empties the log. The battery settings need a
// battery to keep the log: with none, turning it on answers status 34 and
// the setting reads as off.
#include <algorithm>
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimBattery.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimStateSection.h"

namespace tarnsim {

namespace {

const char kBuiltInLog[] =
    "T0: Tessel firmware 3.140.05-2170 starting\n"
    "T0: memory test passed, 1024 MB cache\n"
    "T1: SAS core up, 8 phys\n"
    "T2: enclosure 252 found, 8 slots\n"
    "T3: configuration loaded, 2 logical drives\n"
    "T4: host interface ready\n";

const std::size_t kMaxLog = 1024u * 1024u;
const std::uint32_t kChunkHeader = 8;

struct SimTermLog {
    std::string text = kBuiltInLog;
    std::uint8_t battery = 1;

    template <class S, class F>
    static void fields(S& s, F&& f) {
        f("text", s.text);
        f("battery", s.battery);
    }
};

std::uint32_t readLog(SimDcmdCall& c) {
    if (c.req.length < kChunkHeader) return TDX_STAT_INVALID_PARAMETER;
    const std::string& text = c.ctrl.family<SimTermLog>().text;
    const std::uint32_t offset = c.word(0);
    const std::size_t room = c.req.length - kChunkHeader;
    const std::size_t n = offset < text.size() ? std::min(room, text.size() - offset) : 0;
    Bytes chunk(kChunkHeader + n, 0);
    const std::uint32_t count = static_cast<std::uint32_t>(n);
    std::memcpy(chunk.data() + 4, &count, sizeof count);
    if (n) std::memcpy(chunk.data() + kChunkHeader, text.data() + offset, n);
    return c.answer(std::move(chunk));
}

std::uint32_t clearLog(SimDcmdCall& c) {
    c.ctrl.family<SimTermLog>().text.clear();
    simLogEvent(c.ctrl, kEvtCodeTermLogChanged, kEvtInfo, kLocaleController, SimEventArgs::none(),
                "Terminal log cleared");
    return c.done();
}

// Without a battery nothing keeps the log, whatever was set before.
std::uint32_t getBattery(SimDcmdCall& c) {
    const std::uint8_t setting = c.ctrl.family<SimBattery>().present ? c.ctrl.family<SimTermLog>().battery : 0;
    return c.answer(Bytes(1, setting));
}

template <std::uint8_t Setting>
std::uint32_t setBattery(SimDcmdCall& c) {
    if (Setting == 1 && !c.ctrl.family<SimBattery>().present) return TDX_STAT_NO_HW_PRESENT;
    c.ctrl.family<SimTermLog>().battery = Setting;
    simLogEvent(c.ctrl, kEvtCodeTermLogChanged, kEvtInfo, kLocaleController, SimEventArgs::none(),
                Setting == 1 ? "Terminal log kept on battery" : "Terminal log no longer kept on battery");
    return c.done();
}

void checkTermLog(const SimJsonReader& r, const SimTermLog& t) {
    if (t.text.size() > kMaxLog) SimJsonReader::fail(r.where("text"), "is longer than 1 MiB");
    if (t.battery > 2) SimJsonReader::fail(r.where("battery"), "must be 0 (off), 1 (on) or 2 (off for this boot)");
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlClearTtyLog, &clearLog},       {FwCmd::kCtrlGetTtyLog, &readLog, {4, 4}},
    {FwCmd::kCtrlGetTtyBbu, &getBattery},       {FwCmd::kCtrlDisableTtyBbu, &setBattery<0>},
    {FwCmd::kCtrlEnableTtyBbu, &setBattery<1>}, {FwCmd::kCtrlDisableTtyBbuThisBoot, &setBattery<2>},
};
const SimFieldsSection<SimTermLog> kSection{"termLog", SimFieldsSection<SimTermLog>::kWhenChanged, &checkTermLog};

}  // namespace

}  // namespace tarnsim
