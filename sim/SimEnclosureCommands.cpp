// The enclosures' commands: the enclosure list, and the SCSI commands an
// enclosure's processor answers: the SES configuration (01h) and enclosure
// status (02h) diagnostic pages, rendered from each enclosure's element
// model, and the vital-product pages of its FRU identity.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimHex.h"
#include "SimScsiTable.h"

namespace tarnsim {

namespace {

constexpr std::uint8_t kCheckCondition = 0x02;
// The enclosure list's type of an enclosure with an SES processor.
constexpr std::uint8_t kSesEnclosure = 2;
constexpr std::uint8_t kConfigPage = 0x01;
constexpr std::uint8_t kStatusPage = 0x02;
constexpr std::uint8_t kEnclosureDevType = 0x0D;

// SES element type codes of the element model built from the counts.
enum : std::uint8_t {
    kPowerSupply = 2,
    kCooling = 3,
    kTempSensor = 4,
    kAlarm = 6,
    kSesElectronics = 7,
    kEnclosureElement = 14,
    kVoltageSensor = 18,
    kArrayDeviceSlot = 23,
};

constexpr std::uint32_t kOk = 0x01000000;
constexpr std::uint32_t kNotInstalled = 0x05000000;

SimSesType type(std::uint8_t code, std::size_t n, std::uint32_t element) {
    SimSesType t;
    t.type = code;
    t.elements.assign(n, element);
    return t;
}

// The element model an enclosure has without one of its own: its slots
// (occupied ones OK, empty ones not installed), power supplies switched on,
// fans at medium speed (3000 rpm), temperature sensors at 28 C, its alarms,
// one enclosure services module reporting, the chassis and two voltage
// sensors (5 V and 12 V).
std::vector<SimSesType> elementModel(const SimController& c, const SimEnclosure& e) {
    if (!e.sesTypes.empty()) return e.sesTypes;
    SimSesType slots = type(kArrayDeviceSlot, e.slots, kNotInstalled);
    for (const auto& d : c.drives)
        if (d.enclDeviceId == e.deviceId && d.slot < slots.elements.size()) slots.elements[d.slot] = kOk;
    SimSesType voltage = type(kVoltageSensor, 0, 0);
    voltage.elements = {kOk | 500, kOk | 1200};
    return {slots,
            type(kPowerSupply, e.powerSupplies, kOk | 0x20),
            type(kCooling, e.fans, kOk | 0x00012C04),
            type(kTempSensor, e.tempSensors, kOk | 0x3000),
            type(kAlarm, e.alarms, kOk),
            type(kSesElectronics, 1, kOk | 0x0100),
            type(kEnclosureElement, 1, kOk),
            voltage};
}

void put32(Bytes& b, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void padded(Bytes& b, std::size_t n, const std::string& s) {
    for (std::size_t i = 0; i < n; ++i) b.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : ' ');
}

// The page length (bytes 2-3) from the size.
Bytes finished(Bytes p) {
    const std::size_t n = p.size() - 4;
    p[2] = static_cast<std::uint8_t>(n >> 8);
    p[3] = static_cast<std::uint8_t>(n);
    return p;
}

Bytes configPage(const SimController& c, const SimEnclosure& e) {
    if (!e.sesConfigPage.empty()) return fromHex(e.sesConfigPage);
    const std::vector<SimSesType> model = elementModel(c, e);
    Bytes p = {kConfigPage, 0, 0, 0, 0, 0, 0, 0};
    // The primary enclosure descriptor: one enclosure services process,
    // the type header count, the standard length (36: no vendor bytes).
    p.insert(p.end(), {0x11, 0x00, static_cast<std::uint8_t>(model.size()), 36});
    const std::uint64_t logicalId = c.sasAddr + 0x80 + e.index;
    for (int k = 7; k >= 0; --k) p.push_back(static_cast<std::uint8_t>(logicalId >> (8 * k)));
    padded(p, 8, e.vendor);
    padded(p, 16, e.product);
    padded(p, 4, e.revision);
    for (const auto& t : model) p.insert(p.end(), {t.type, static_cast<std::uint8_t>(t.elements.size()), 0, 0});
    return finished(p);
}

Bytes statusPage(const SimController& c, const SimEnclosure& e) {
    if (!e.sesStatusPage.empty()) return fromHex(e.sesStatusPage);
    Bytes p = {kStatusPage, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& t : elementModel(c, e)) {
        put32(p, t.overall);
        for (std::uint32_t v : t.elements) put32(p, v);
    }
    return finished(p);
}

std::size_t allocation(const SimScsiCall& s) { return (static_cast<std::size_t>(s.cdb[3]) << 8) | s.cdb[4]; }

// RECEIVE DIAGNOSTIC RESULTS to an enclosure: its pages 01h and 02h. Only
// an SES enclosure has them; a SAF-TE or SGPIO one refuses the command.
bool receiveDiagnostic(SimScsiCall& s) {
    const SimEnclosure* e = s.ctrl.findEnclosure(s.deviceId);
    if (e == nullptr || s.cdbLen < 6) return false;
    if (e->type != kSesEnclosure || !(s.cdb[1] & 1) || (s.cdb[2] != kConfigPage && s.cdb[2] != kStatusPage)) {
        s.scsiStatus = kCheckCondition;
        return true;
    }
    s.reply = s.cdb[2] == kConfigPage ? configPage(s.ctrl, *e) : statusPage(s.ctrl, *e);
    if (s.reply.size() > allocation(s)) s.reply.resize(allocation(s));
    return true;
}

// INQUIRY of the vital-product pages 01h and C3h of an enclosure with a FRU
// identity.
bool fruPages(SimScsiCall& s) {
    const SimEnclosure* e = s.ctrl.findEnclosure(s.deviceId);
    if (e == nullptr || s.cdbLen < 6 || !(s.cdb[1] & 1) || e->fruPartNumber.empty()) return false;
    if (s.cdb[2] == 0x01) {
        s.reply = {kEnclosureDevType, 0x01, 0, 0, 0};
        padded(s.reply, 3, e->fruIdentity);
        padded(s.reply, 8, e->fruPartNumber);
        padded(s.reply, 10, "");
        padded(s.reply, 6, e->esmSerial);
    } else if (s.cdb[2] == 0xC3) {
        s.reply = {kEnclosureDevType, 0xC3, 0, 0, 0, 0, 0, 0};
        padded(s.reply, 4, e->zoningMode);
    } else {
        return false;
    }
    s.reply = finished(s.reply);
    if (s.reply.size() > allocation(s)) s.reply.resize(allocation(s));
    return true;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kEnclGetList, &SimDcmdCall::record<&SimRenderer::enclList>, {0, 4}},
};

const SimScsiTable::Rows kScsiRows{
    {0x1C, &receiveDiagnostic},
    {0x12, &fruPages},
};

}  // namespace

}  // namespace tarnsim
