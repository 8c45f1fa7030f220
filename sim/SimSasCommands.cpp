// The SAS topology: connector multiplexers, connectors, PHYs and the
// configuration pages the firmware passes through to the SAS core.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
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
    _CV_SAS_MUX_LIST l{};
    l.sasMuxCount = static_cast<std::uint8_t>(std::min<std::size_t>(c.ctrl.muxModes.size(), _CV_SAS_MUX_LIST::kMaxMux));
    for (unsigned i = 0; i < l.sasMuxCount; ++i) l.sasMuxMode[i] = c.ctrl.muxModes[i];
    return c.answerRecord(l);
}

std::uint32_t muxWrite(SimDcmdCall& c) {
    _CV_SAS_MUX_LIST l;
    std::memcpy(&l, c.req.data, sizeof l);
    if (l.sasMuxCount != c.ctrl.muxModes.size()) return TDX_STAT_INVALID_PARAMETER;
    for (unsigned i = 0; i < l.sasMuxCount; ++i) {
        if (l.sasMuxMode[i] > 3 || (l.sasMuxMode[i] == 0) != (c.ctrl.muxModes[i] == 0))
            return TDX_STAT_INVALID_PARAMETER;
    }
    for (unsigned i = 0; i < l.sasMuxCount; ++i) c.ctrl.muxModes[i] = l.sasMuxMode[i];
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
        k.sasMuxIndex = static_cast<std::uint8_t>(i < c.ctrl.muxModes.size() ? i : 0xFF);
        std::snprintf(k.name, sizeof k.name, "Port %u - %u", i * kPhysPerConnector, i * kPhysPerConnector + 3);
    }
    return c.answerRecord(r);
}

std::uint32_t phyConnections(SimDcmdCall& c) {
    _CV_SAS_PHY_CONNECTIONS r{};
    r.count = phyCount(c.ctrl);
    for (unsigned i = 0; i < r.count; ++i) {
        r.phy[i].phyIdentifier = static_cast<std::uint8_t>(i);
        r.phy[i].connectorIndex = static_cast<std::uint8_t>(i / kPhysPerConnector);
    }
    return c.answerRecord(r);
}

// Reads answer with the request's header and a page of zero counters; the
// page header names the page asked for. Writes are accepted.
std::uint32_t configPage(SimDcmdCall& c) {
    if (c.req.length < sizeof(_CV_SAS_CONFIG_PAGE)) return TDX_STAT_INVALID_PARAMETER;
    _CV_SAS_CONFIG_PAGE h;
    std::memcpy(&h, c.req.data, sizeof h);
    if (h.pageType == _CV_SAS_CONFIG_PAGE::kPageTypeExtended &&
        h.extPageType == _CV_SAS_CONFIG_PAGE::kExtPageTypeSasPhy) {
        const unsigned phy = h.cmiGenVersion == 0 ? h.pageAddress + (h.chipIndex ? 8u : 0u) : h.pageAddress;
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
    return c.answer(reply);
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kSasGetPhyConnections, &phyConnections},
    {FwCmd::kSasGetMuxInfo, &muxRead},
    {FwCmd::kSasSetMuxInfo, &muxWrite},
    {FwCmd::kSasGetConnectors, &connectors},
    {FwCmd::kSasConfigPage, &configPage},
};

}  // namespace

}  // namespace tarnsim
