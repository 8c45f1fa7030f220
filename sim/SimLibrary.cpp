#include "SimLibrary.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "SimFirmware.h"
#include "SimPassThrough.h"
#include "SimRenderer.h"
#include "SimStateStore.h"

namespace tarnsim {

namespace {

std::uint32_t rd32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t rd16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
void wr32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
void wr16(std::uint8_t* p, std::uint16_t v) { std::memcpy(p, &v, 2); }

// A message about the state file is printed once per process and file.
void reportOnce(const std::string& path, const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(path + "\n" + message).second) std::fprintf(stderr, "tarnsim: %s\n", message.c_str());
}

// Key material travels with the security opcodes 0x0115xxxx: their journal
// lines carry neither mailbox nor data.
bool secret(std::uint32_t opcode) { return (opcode & 0xFFFF0000u) == 0x01150000u; }

}  // namespace

std::string SimLibrary::hexBytes(const std::uint8_t* p, std::size_t n) {
    std::string s;
    char buf[4];
    for (std::size_t k = 0; k < n; ++k) {
        std::snprintf(buf, sizeof buf, k ? " %02X" : "%02X", p[k]);
        s += buf;
    }
    return s;
}

std::uint8_t* DirectAddresses::resolve(std::uint32_t address, std::size_t) const {
    return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

std::uint32_t SimLibrary::process(std::uint8_t* packet, const AddressResolver& addresses) {
    if (!packet) return kLibBadBlock;
    const std::uint8_t type = packet[0];
    const std::uint8_t command = packet[1];
    const std::uint32_t ctrlId = rd32(packet + 4);
    const std::uint16_t devId = rd16(packet + 8);
    const std::uint32_t size = rd32(packet + 28);
    const std::uint32_t addr = rd32(packet + 32);

    SimStateStore store(SimStateStore::defaultPath());
    std::string error;
    if (!store.lockAndLoad(error)) {
        reportOnce(store.path(), error);
        return kLibStateUnavailable;
    }
    SimMachine& m = store.machine();
    bool changed = false;
    std::uint32_t status = kLibOk;
    std::string journal;
    char head[96];
    std::snprintf(head, sizeof head, "{\"type\":%u,\"command\":%u,\"controller\":%u", type, command,
                  static_cast<unsigned>(ctrlId));
    journal = head;

    std::uint8_t* block = (size && addr) ? addresses.resolve(addr, size) : nullptr;
    const std::uint32_t libOp = static_cast<std::uint32_t>(type) << 8 | command;
    SimController* ctrl = m.findController(ctrlId);

    if (type == 0 || type == 1) {
        SimFault* f = SimFirmware::matchFault(m, ctrlId, libOp, true, changed);
        if (f && f->hasStatus) {
            status = f->status;
        } else if (type == 0 && command == 0) {
            status = kLibOk;
        } else if (type == 0 && command == 3) {
            if (!block || size < 68) {
                status = kLibBadBlock;
            } else {
                std::uint32_t n = static_cast<std::uint32_t>(m.controllers.size());
                if (f && f->hasCount) n = f->count;
                wr16(block, static_cast<std::uint16_t>(n));
                for (std::size_t k = 0; k < m.controllers.size() && k < 16; ++k)
                    wr32(block + 4 + 4 * k, m.controllers[k].libId);
            }
        } else if (type == 1 && command == 0) {
            if (!ctrl)
                status = kLibInvalidController;
            else if (!block || size < 2048)
                status = kLibBadBlock;
            else {
                Bytes info = SimRenderer::ctrlInfo(*ctrl);
                std::size_t n = info.size();
                if (f) n = f->keep(n);
                std::memcpy(block, info.data(), n);
            }
        } else {
            status = kLibUnsupported;
        }
    } else if (type == 6 && (command == 3 || command == 0 || command == 2)) {
        if (!ctrl) {
            status = kLibInvalidController;
        } else if (command == 3) {
            if (!block || size < 32) {
                status = kLibBadBlock;
            } else {
                DcmdRequest req;
                req.length = rd32(block + 0);
                req.opcode = rd32(block + 4);
                req.controlCode = rd32(block + 8);
                req.direction = block[12];
                std::memcpy(req.mbox, block + 16, 12);
                const std::uint32_t dataAddr = rd32(block + 28);
                req.data = (dataAddr && req.length) ? addresses.resolve(dataAddr, req.length) : nullptr;
                char buf[96];
                std::snprintf(buf, sizeof buf, ",\"opcode\":\"0x%08X\",\"direction\":%u,\"length\":%u",
                              static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.direction),
                              static_cast<unsigned>(req.length));
                journal += buf;
                if (!secret(req.opcode)) journal += ",\"mbox\":\"" + hexBytes(req.mbox, 12) + "\"";
                SimFirmware fw(m, *ctrl);
                status = fw.dcmd(req, changed);
            }
        } else {
            char buf[64];
            std::snprintf(buf, sizeof buf, ",\"device\":%u,\"size\":%u", devId, static_cast<unsigned>(size));
            journal += buf;
            SimPassThrough pt(m, *ctrl);
            if (!block)
                status = kLibBadBlock;
            else if (command == 0)
                status = pt.scsi(block, size, journal, changed);
            else
                status = pt.sata(block, size, changed);
        }
    } else {
        status = kLibUnsupported;
    }

    char tail[32];
    std::snprintf(tail, sizeof tail, ",\"status\":%u}", static_cast<unsigned>(status));
    journal += tail;
    if (m.journal) store.journal(journal);
    if (changed && !store.save(error)) {
        reportOnce(store.path(), error);
        return kLibStateUnavailable;
    }
    return status;
}

}  // namespace tarnsim
