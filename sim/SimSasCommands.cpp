// The SAS topology: connector multiplexers, connectors, PHYs and the
// configuration pages the firmware passes through to the SAS core. The
// state: SimSasPorts.h.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimSasPorts.h"
#include "SimStateSection.h"
#include "_CV_SAS_CONFIG_PAGE.h"
#include "_CV_SAS_CONNECTORS.h"
#include "_CV_SAS_MUX_LIST.h"
#include "_CV_SAS_PHY_CONNECTIONS.h"

namespace tarnsim {

namespace {

// Four PHYs lead to each connector.
constexpr unsigned kPhysPerConnector = 4;

unsigned phyCount(const SimController& c) { return std::min<unsigned>(c.ports, _CV_SAS_PHY_CONNECTIONS::kMaxPhys); }

std::uint32_t muxRead(SimDcmdCall& c) {
    const std::vector<std::uint8_t>& modes = c.ctrl.family<SimSasPorts>().muxModes;
    _CV_SAS_MUX_LIST l{};
    l.sasMuxCount = static_cast<std::uint8_t>(std::min<std::size_t>(modes.size(), _CV_SAS_MUX_LIST::kMaxMux));
    for (unsigned i = 0; i < l.sasMuxCount; ++i) l.sasMuxMode[i] = modes[i];
    return c.answerRecord(l);
}

std::uint32_t muxWrite(SimDcmdCall& c) {
    std::vector<std::uint8_t>& modes = c.ctrl.family<SimSasPorts>().muxModes;
    _CV_SAS_MUX_LIST l;
    std::memcpy(&l, c.req.data, sizeof l);
    if (l.sasMuxCount != modes.size()) return TDX_STAT_INVALID_PARAMETER;
    for (unsigned i = 0; i < l.sasMuxCount; ++i) {
        if (l.sasMuxMode[i] > 3 || (l.sasMuxMode[i] == 0) != (modes[i] == 0)) return TDX_STAT_INVALID_PARAMETER;
    }
    for (unsigned i = 0; i < l.sasMuxCount; ++i) modes[i] = l.sasMuxMode[i];
    return c.done();
}

std::uint32_t connectors(SimDcmdCall& c) {
    _CV_SAS_CONNECTORS r{};
    const unsigned count = std::min<unsigned>((phyCount(c.ctrl) + kPhysPerConnector - 1) / kPhysPerConnector,
                                              _CV_SAS_CONNECTORS::kMaxConnectors);
    r.count = count;
    for (unsigned i = 0; i < count; ++i) {
        _CV_SAS_CONNECTOR_INFO& k = r.connectors[i];
        k.location = 0;  // internal
        k.quadPhyMap[0] = static_cast<std::uint8_t>(0xFu << ((i % 2) * 4));
        k.sasMuxIndex = static_cast<std::uint8_t>(i < c.ctrl.family<SimSasPorts>().muxModes.size() ? i : 0xFF);
        std::snprintf(k.name, sizeof k.name, "Port %u - %u", i * kPhysPerConnector, i * kPhysPerConnector + 3);
    }
    return c.answerRecord(r);
}

// The bits of a PHY connection entry's flag word.
constexpr std::uint32_t kDeviceEnd = 1;
constexpr std::uint32_t kDeviceEdgeExpander = 2;
constexpr std::uint32_t kDeviceIsSata = 1u << 3;
constexpr std::uint32_t kSmpTarget = 1u << 7;
constexpr std::uint32_t kStpTarget = 1u << 8;
constexpr std::uint32_t kSspTarget = 1u << 9;
constexpr unsigned kPortNumberShift = 11;
constexpr std::uint32_t kPortNumberValid = 1u << 17;
constexpr unsigned kLinkSpeedShift = 18;

// What a PHY leads to: the expander of the enclosure on its connector
// (the connector's four PHYs form one wide port to expander PHYs 0-3), else
// a drive without an enclosure whose slot is the PHY, else nothing.
_CV_SAS_PHY_CONNECTION phyEntry(const SimController& c, unsigned phy) {
    _CV_SAS_PHY_CONNECTION e{};
    const unsigned connector = phy / kPhysPerConnector;
    e.connectorIndex = static_cast<std::uint8_t>(connector);
    const std::vector<std::uint8_t>& limits = c.family<SimSasPorts>().phyLinkSpeeds;
    const std::uint32_t limit = phy < limits.size() ? limits[phy] : 0;
    e.flags = (limit & 0x3Fu) << kLinkSpeedShift;
    for (const SimEnclosure& en : c.enclosures) {
        if (en.connector != connector) continue;
        // The enclosure's expander answers with the address its SES
        // device reports as the enclosure's logical id.
        e.sasAddr = c.sasAddr + 0x80 + en.index;
        e.phyIdentifier = static_cast<std::uint8_t>(phy % kPhysPerConnector);
        e.flags |= kDeviceEdgeExpander | kSmpTarget | (connector << kPortNumberShift) | kPortNumberValid;
        return e;
    }
    for (const SimDrive& d : c.drives) {
        if (d.enclDeviceId != 0xFFFF || d.slot != phy) continue;
        e.sasAddr = d.sasAddr;
        e.flags |= kDeviceEnd | (d.isSata() ? kDeviceIsSata | kStpTarget : kSspTarget) | (phy << kPortNumberShift) |
                   kPortNumberValid;
        return e;
    }
    return e;
}

std::uint32_t phyConnections(SimDcmdCall& c) {
    _CV_SAS_PHY_CONNECTIONS r{};
    r.count = phyCount(c.ctrl);
    for (unsigned i = 0; i < r.count; ++i) r.phy[i] = phyEntry(c.ctrl, i);
    return c.answerRecord(r);
}

// The counters of a PHY: those the state gives, else what bringing up the
// link to an attached device leaves (a few invalid dwords and disparity
// errors and one loss of dword synchronisation while the link trains),
// else none.
SimPhyCounters phyCounters(const SimController& c, unsigned phy) {
    const std::vector<SimPhyCounters>& kept = c.family<SimSasPorts>().phyCounters;
    if (phy < kept.size()) return kept[phy];
    SimPhyCounters k;
    if (phyEntry(c, phy).sasAddr != 0) {
        k.invalidDword = 4;
        k.runningDisparity = 2;
        k.lossDwordSync = 1;
    }
    return k;
}

// Reads answer with the request's header and the page asked for: SAS PHY
// page 1 carries the PHY's link error counters, other pages are zero. The
// page header names the page asked for. Writes are accepted.
std::uint32_t configPage(SimDcmdCall& c) {
    if (c.req.length < sizeof(_CV_SAS_CONFIG_PAGE)) return TDX_STAT_INVALID_PARAMETER;
    _CV_SAS_CONFIG_PAGE h;
    std::memcpy(&h, c.req.data, sizeof h);
    const bool phyPage = h.pageType == _CV_SAS_CONFIG_PAGE::kPageTypeExtended &&
                         h.extPageType == _CV_SAS_CONFIG_PAGE::kExtPageTypeSasPhy;
    unsigned phy = 0;
    if (phyPage) {
        phy = h.cmiGenVersion == 0 ? h.pageAddress + (h.chipIndex ? 8u : 0u) : h.pageAddress;
        if (phy >= phyCount(c.ctrl)) return TDX_STAT_INVALID_PARAMETER;
    }
    if (h.action == _CV_SAS_CONFIG_PAGE::kActionWriteCurrent || h.action == _CV_SAS_CONFIG_PAGE::kActionWriteNvram)
        return TDX_STAT_OK;
    Bytes reply(c.req.data, c.req.data + c.req.length);
    std::fill(reply.begin() + sizeof h, reply.end(), 0);
    if (h.action == _CV_SAS_CONFIG_PAGE::kActionHeader && reply.size() >= sizeof h + 4) {
        reply[sizeof h + 1] = static_cast<std::uint8_t>(_CV_SAS_CONFIG_PAGE::kExtPageLength);
        reply[sizeof h + 2] = h.pageNumber;
        reply[sizeof h + 3] = h.pageType;
    }
    if (phyPage && h.pageNumber == 1 && h.action != _CV_SAS_CONFIG_PAGE::kActionHeader &&
        reply.size() >= sizeof h + sizeof(_CONFIG_PAGE_SAS_PHY_1)) {
        _CONFIG_PAGE_SAS_PHY_1 p{};
        p.header[2] = 1;  // page number
        p.header[3] = h.pageType;
        p.header[4] = static_cast<std::uint8_t>(_CV_SAS_CONFIG_PAGE::kExtPageLength & 0xFF);
        p.header[5] = static_cast<std::uint8_t>(_CV_SAS_CONFIG_PAGE::kExtPageLength >> 8);
        p.header[6] = h.extPageType;
        const SimPhyCounters k = phyCounters(c.ctrl, phy);
        p.InvalidDwordCount = k.invalidDword;
        p.RunningDisparityErrorCount = k.runningDisparity;
        p.LossDwordSynchCount = k.lossDwordSync;
        p.PhyResetProblemCount = k.phyResetProblem;
        std::memcpy(reply.data() + sizeof h, &p, sizeof p);
    }
    return c.answer(reply);
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kSasGetPhyConnections, &phyConnections},
    {FwCmd::kSasGetMuxInfo, &muxRead},
    {FwCmd::kSasSetMuxInfo, &muxWrite},
    {FwCmd::kSasGetConnectors, &connectors},
    {FwCmd::kSasConfigPage, &configPage},
};

// `muxModes`, `phyLinkSpeeds` and `phyCounters`.
void portsFrom(const SimJsonReader& r, SimController& c) {
    SimSasPorts& p = c.family<SimSasPorts>();
    if (r.has("muxModes")) {
        r.numList("muxModes", p.muxModes);
        if (p.muxModes.size() > 4) SimJsonReader::fail(r.where("muxModes"), "holds at most 4 connectors");
    }
    r.numList("phyLinkSpeeds", p.phyLinkSpeeds);
    if (p.phyLinkSpeeds.size() > 16) SimJsonReader::fail(r.where("phyLinkSpeeds"), "holds at most 16 PHYs");
    r.fieldsList("phyCounters", p.phyCounters);
    if (p.phyCounters.size() > 16) SimJsonReader::fail(r.where("phyCounters"), "holds at most 16 PHYs");
}

void portsTo(const SimController& c, nlohmann::json& j) {
    const SimSasPorts& p = c.family<SimSasPorts>();
    j["muxModes"] = p.muxModes;
    if (!p.phyLinkSpeeds.empty()) j["phyLinkSpeeds"] = p.phyLinkSpeeds;
    if (!p.phyCounters.empty()) j["phyCounters"] = simFieldsList(p.phyCounters);
}

const SimStateFunctions kSection{"connectors and PHYs", &portsFrom, &portsTo};

}  // namespace

}  // namespace tarnsim
