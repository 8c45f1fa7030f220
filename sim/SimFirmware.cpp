/*
 * Answers one DCMD for one controller in a fixed order: the frame is checked against the opcode
 * tables, background operations catch up with the clock, an injected fault may settle the status,
 * and otherwise the registered handler runs and its reply is copied to the caller. dcmd wraps that
 * path so that events are logged only after a change. The `changed` flag is handed along the path
 * and ends up telling the caller whether to save.
 */
#include "SimFirmware.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "OpcodeTables.h"
#include "SimDcmdCall.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimOperationClock.h"
#include "SimOperationEnds.h"

namespace tarnsim {

namespace {

const char* dirName(std::uint8_t d) {
    switch (d) {
        case 0:
            return "none";
        case 1:
            return "to the firmware";
        case 2:
            return "from the firmware";
        case 3:
            return "both ways";
        default:
            return "invalid";
    }
}

// Bits 3 and 4 of the flag hold the direction in the same coding as a request's: a flag of 0x10
// gives 2, from the firmware.
std::uint8_t rowDirection(const OpcodeTables::Row& r) { return static_cast<std::uint8_t>((r.flag >> 3) & 3u); }

const OpcodeTables::Row* findRow(std::uint32_t opcode) {
    if ((opcode & 0xF0000000u) == 0xF0000000u) return OpcodeTables::findDriver(opcode);
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(opcode);
    return r ? r : OpcodeTables::findPrivate(opcode);
}

}  // namespace

SimFault* SimFirmware::matchFault(SimMachine& m, std::uint32_t ctrlLibId, std::uint32_t opcode, bool library,
                                  bool& changed) {
    SimFault* hit = nullptr;
    for (auto& f : m.faults) {
        if (f.library != library || f.opcode != opcode) continue;
        if (f.controller >= 0 && static_cast<std::uint32_t>(f.controller) != ctrlLibId) continue;
        // Each matching fault counts the call, even after an earlier one has hit, so that its own
        // call number stays right. With call 3 a fault can hit on the third matching call; with
        // call 0 it can hit on each. The first in the list wins.
        ++f.seen;
        changed = true;
        if (!hit && (f.call == 0 || f.seen == f.call)) hit = &f;
    }
    return hit;
}

bool SimFirmware::checkFrame(const DcmdRequest& req) const {
    const OpcodeTables::Row* row = findRow(req.opcode);
    if (!row) return true;  // answered as an unknown opcode
    // Collected rather than returned at once, so that one bad frame reports all its mismatches.
    bool ok = true;
    const std::uint8_t want = rowDirection(*row);
    if (req.direction != want) {
        std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with direction %u (%s); the opcode moves data %s\n",
                     static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.direction), dirName(req.direction),
                     dirName(want));
        ok = false;
    }
    if (row->callerLength) {
        // Where the caller picks the length, only zero is refused, and only if the row gives a
        // header size.
        if (req.length == 0 && row->length != 0) {
            std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with data length 0; the header alone is %u bytes\n",
                         static_cast<unsigned>(req.opcode), static_cast<unsigned>(row->length));
            ok = false;
        }
    } else if (req.length != row->length) {
        std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with data length %u; the opcode moves %u bytes\n",
                     static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.length),
                     static_cast<unsigned>(row->length));
        ok = false;
    }
    if (req.length != 0 && req.direction != 0 && req.data == nullptr) {
        std::fprintf(stderr, "tarnsim: DCMD 0x%08X sent with data length %u and no data address\n",
                     static_cast<unsigned>(req.opcode), static_cast<unsigned>(req.length));
        ok = false;
    }
    return ok;
}

namespace {
// The count field of a list reply replaced by the `count` fault.
void applyCount(const SimDcmdTable::Count& at, Bytes& reply, std::uint32_t count) {
    // A reply too short to hold the whole count field stays as it is.
    if (at.width == 0 || reply.size() < at.at + at.width) return;
    std::memcpy(&reply[at.at], &count, at.width);
}
}  // namespace

// `changed` is set but not cleared on this path, so the caller must pass it in false; a leftover
// true would count as a change by this command.
std::uint32_t SimFirmware::dcmd(const DcmdRequest& req, bool& changed) {
    simWatchChanges(ctrl_);
    const std::uint32_t status = carryOut(req, changed);
    // A command that changed nothing logs nothing and leaves every mark true.
    if (!changed) return status;
    simLogChanges(ctrl_);
    simForgetMarks(machine_, &ctrl_);
    return status;
}

std::uint32_t SimFirmware::carryOut(const DcmdRequest& req, bool& changed) {
    // A refused frame stops here, before the clock moves or a fault counts the call.
    if (!checkFrame(req)) return TDX_STAT_INVALID_PARAMETER;
    const std::vector<std::string> unfitBefore = SimOperationEnds::unfit(ctrl_);
    // Background operations move on with the controller clock before the
    // firmware answers anything. The clock's mark may follow the clock
    // without a change of its own: a command that changes nothing leaves it
    // as the state file has it.
    struct MarkKept {
        SimController& ctrl;
        const bool& changed;
        const std::uint32_t mark;
        // Runs on each return below and reads `changed` through the reference, so a change made
        // late in the command still lets the new mark stand.
        ~MarkKept() {
            if (!changed) ctrl.operationsMovedAt = mark;
        }
    } markKept{ctrl_, changed, ctrl_.operationsMovedAt};
    if (SimOperationClock::advance(ctrl_)) changed = true;
    // Matched before the opcode is looked up, so a fault can answer even for an opcode without a
    // handler. A fault with a status keeps the handler from running; one without lets it run and
    // alters only the reply.
    SimFault* fault = matchFault(machine_, ctrl_.libId, req.opcode, false, changed);
    if (fault && fault->hasStatus) return fault->status;

    // An opcode in no table and a known opcode without a handler get different statuses.
    if (!findRow(req.opcode)) return TDX_STAT_INVALID_DCMD;
    const SimDcmdTable::Row* row = SimDcmdTable::find(req.opcode);
    if (!row) return TDX_STAT_INVALID_CMD;

    SimDcmdCall call(req, machine_, ctrl_);
    const std::uint32_t status = row->handler(call);
    if (call.changed) changed = true;
    // What the command took from a running operation ends it (a check
    // whose logical drive degraded, a copyback whose source failed...).
    if (changed && SimOperationEnds::endUnfit(ctrl_, unfitBefore)) changed = true;
    if (status != TDX_STAT_OK) return status;

    // Bit 1 is set in directions 2 and 3, the two that return data.
    if (req.direction & 2u) {
        Bytes& r = call.reply;
        if (fault && fault->hasCount) applyCount(row->count, r, fault->count);
        // The copy is limited to the caller's length before the fault adjusts it; bytes of the
        // caller's buffer past the final n stay untouched, and the status is still OK.
        std::size_t n = std::min<std::size_t>(r.size(), req.length);
        if (fault) n = fault->keep(n);
        if (n) std::memcpy(req.data, r.data(), n);
    }
    return TDX_STAT_OK;
}

}  // namespace tarnsim
