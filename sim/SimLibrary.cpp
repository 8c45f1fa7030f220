#include "SimLibrary.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "SimEventLog.h"
#include "SimFirmware.h"
#include "SimModelCheck.h"
#include "TlCtrlListBlock.h"
#include "TlDcmdDescriptor.h"
#include "TlLibPacket.h"
#include "SimPassThrough.h"
#include "SimRunHook.h"
#include "SimRenderer.h"
#include "SimStateStore.h"

namespace tarnsim {

namespace {

// A message about the state file is printed once per process and file.
void reportOnce(const std::string& path, const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(path + "\n" + message).second) std::fprintf(stderr, "tarnsim: %s\n", message.c_str());
}

// Key material travels with the security opcodes 0x0115xxxx: their journal
// lines carry neither mailbox nor data.
bool secret(std::uint32_t opcode) { return (opcode & 0xFFFF0000u) == 0x01150000u; }

const char kHexDigits[] = "0123456789ABCDEF";

// A journal field `,"name":value` in decimal, as "%u" writes it: every
// command's line is made of a few, and they are appended rather than
// formatted.
void addField(std::string& line, const char* name, std::uint32_t value) {
    line += ",\"";
    line += name;
    line += "\":";
    line += std::to_string(value);
}

// `,"name":"0x%08X"`.
void addHexField(std::string& line, const char* name, std::uint32_t value) {
    char digits[8];
    for (int k = 7; k >= 0; --k, value >>= 4) digits[k] = kHexDigits[value & 0x0F];
    line += ",\"";
    line += name;
    line += "\":\"0x";
    line.append(digits, sizeof digits);
    line += '"';
}

}  // namespace

// Every command's journal line holds its mailbox or CDB in hexadecimal: the
// digits are looked up rather than formatted byte by byte.
std::string SimLibrary::hexBytes(const std::uint8_t* p, std::size_t n) {
    std::string s;
    if (n == 0) return s;
    s.resize(3 * n - 1, ' ');
    for (std::size_t k = 0; k < n; ++k) {
        s[3 * k] = kHexDigits[p[k] >> 4];
        s[3 * k + 1] = kHexDigits[p[k] & 0x0F];
    }
    return s;
}

std::uint8_t* DirectAddresses::resolve(std::uint32_t address, std::size_t) const {
    return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address));
}

namespace {

// The model check's findings of the machine of one version of the store.
struct KnownFindings {
    std::uint64_t version = 0;
    SimModelCheck::Findings findings;
};
KnownFindings& knownFindings() {
    static KnownFindings k;
    return k;
}

}  // namespace

std::uint32_t SimLibrary::process(std::uint8_t* packet, const AddressResolver& addresses) {
    if (!packet) return kLibBadBlock;
    TlLibPacket pkt;
    std::memcpy(&pkt, packet, sizeof pkt);
    const std::uint8_t type = pkt.type;
    const std::uint8_t command = pkt.command;
    const std::uint32_t ctrlId = pkt.controllerId;
    const std::uint16_t devId = pkt.deviceId;
    const std::uint32_t size = pkt.dataSize;
    const std::uint32_t addr = pkt.dataAddress;

    SimStateStore store(SimStateStore::defaultPath());
    std::string error;
    if (!store.lockAndLoad(error)) {
        reportOnce(store.path(), error);
        return kLibStateUnavailable;
    }
    SimMachine& m = store.machine();
    const SimRunHook hooks(m);
    bool changed = false;
    std::uint32_t status = kLibOk;
    // The machine is changed in place: a command that fails (a refusal, or
    // an exception) without saving may have changed part of it before it
    // failed, and none of that may reach the file with a later command's
    // save. The next command then reads the file as it is.
    struct KeepOnlySaved {
        const bool& changed;
        const std::uint32_t& status;
        bool done = false;
        ~KeepOnlySaved() {
            if (!done || (!changed && status != kLibOk)) SimStateStore::forgetCache();
        }
    } keepOnlySaved{changed, status};
    std::string journal = "{\"type\":" + std::to_string(type);
    addField(journal, "command", command);
    addField(journal, "controller", ctrlId);

    // What the machine holds that it should not (a state file written by
    // hand or by an earlier simulator): a command may leave it so, but
    // adds nothing to it (see below). Worked out once for each machine the
    // process reads or saves, not for every command: a command that
    // changes nothing leaves it as it is.
    const bool checked = type == TlLib::kTypeFirmware;
    KnownFindings& known = knownFindings();
    if (checked && known.version != SimStateStore::machineVersion()) {
        known.findings = SimModelCheck::findings(m);
        known.version = SimStateStore::machineVersion();
    }
    static const SimModelCheck::Findings kNone;
    const SimModelCheck::Findings& before = checked ? known.findings : kNone;
    std::uint8_t* block = (size && addr) ? addresses.resolve(addr, size) : nullptr;
    const std::uint32_t libOp = static_cast<std::uint32_t>(type) << 8 | command;
    SimController* ctrl = m.findController(ctrlId);
    bool firmwareCommand = false;  // it logs what it changes itself

    if (type == TlLib::kTypeLibrary || type == TlLib::kTypeController) {
        SimFault* f = SimFirmware::matchFault(m, ctrlId, libOp, true, changed);
        if (f && f->hasStatus) {
            status = f->status;
        } else if (type == TlLib::kTypeLibrary && command == TlLib::kCmdInit) {
            status = kLibOk;
        } else if (type == TlLib::kTypeLibrary && command == TlLib::kCmdControllerList) {
            if (!block || size < sizeof(TlCtrlListBlock)) {
                status = kLibBadBlock;
            } else {
                std::uint32_t n = static_cast<std::uint32_t>(m.controllers.size());
                if (f && f->hasCount) n = f->count;
                const std::uint16_t count = static_cast<std::uint16_t>(n);
                std::memcpy(block + offsetof(TlCtrlListBlock, count), &count, sizeof count);
                for (std::size_t k = 0; k < m.controllers.size() && k < TlCtrlListBlock::kMaxIds; ++k)
                    std::memcpy(block + offsetof(TlCtrlListBlock, ids) + 4 * k, &m.controllers[k].libId, 4);
            }
        } else if (type == TlLib::kTypeController && command == TlLib::kCmdControllerInfo) {
            if (!ctrl)
                status = kLibInvalidController;
            else if (!block || size < TlLib::kCtrlInfoSize)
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
    } else if (type == TlLib::kTypeFirmware &&
               (command == TlLib::kCmdDcmd || command == TlLib::kCmdScsi || command == TlLib::kCmdStp)) {
        if (!ctrl) {
            status = kLibInvalidController;
        } else if (command == TlLib::kCmdDcmd) {
            if (!block || size < sizeof(TlDcmdDescriptor)) {
                status = kLibBadBlock;
            } else {
                TlDcmdDescriptor d;
                std::memcpy(&d, block, sizeof d);
                DcmdRequest req;
                req.length = d.dataLength;
                req.opcode = d.opcode;
                req.controlCode = d.controlCode;
                req.direction = d.direction;
                std::memcpy(req.mbox, d.mbox, sizeof req.mbox);
                // The answer in the mailbox goes back in the caller's descriptor.
                req.replyMbox = block + offsetof(TlDcmdDescriptor, mbox);
                const std::uint32_t dataAddr = d.dataAddress;
                req.data = (dataAddr && req.length) ? addresses.resolve(dataAddr, req.length) : nullptr;
                addHexField(journal, "opcode", req.opcode);
                addField(journal, "direction", req.direction);
                addField(journal, "length", req.length);
                if (!secret(req.opcode)) journal += ",\"mbox\":\"" + hexBytes(req.mbox, 12) + "\"";
                SimFirmware fw(m, *ctrl);
                firmwareCommand = true;
                status = fw.dcmd(req, changed);
            }
        } else {
            addField(journal, "device", devId);
            addField(journal, "size", size);
            SimPassThrough pt(m, *ctrl);
            if (!block)
                status = kLibBadBlock;
            else if (command == TlLib::kCmdScsi)
                status = pt.scsi(block, size, journal, changed);
            else
                status = pt.sata(block, size, changed);
        }
    } else {
        status = kLibUnsupported;
    }

    // What changed another way is not logged: the next firmware command
    // marks the controllers afresh.
    if (changed && !firmwareCommand) simForgetMarks(m);

    addField(journal, "status", status);
    journal += '}';
    if (m.journal) store.journal(journal);
    // A command that would leave the machine holding what firmware never
    // holds (a drive in two places, an operation its drive no longer
    // carries...) is not kept: it fails as a save that fails does, and the
    // file stays as it was.
    SimModelCheck::Findings after;
    if (changed && checked) {
        after = SimModelCheck::findings(m);
        const SimModelCheck::Findings added = SimModelCheck::added(before, after);
        if (!added.empty()) {
            reportOnce(store.path(), "the command was not carried out: it would leave the machine inconsistent (" +
                                         added.front() + "); the state file " + store.path() + " was left unchanged");
            return kLibStateUnavailable;
        }
    }
    if (changed && !store.save(error)) {
        reportOnce(store.path(), error);
        return kLibStateUnavailable;
    }
    if (changed && checked) {
        known.findings = std::move(after);
        known.version = SimStateStore::machineVersion();
    }
    keepOnlySaved.done = true;
    const std::vector<std::string> between = hooks.reached(m);
    if (!between.empty()) {
        store.unlock();
        SimRunHook::run(between, SimRunHook::outputPath(store.path()));
    }
    return status;
}

}  // namespace tarnsim
