/*
 * Decodes a command's mailbox into the drive or logical drive it means and carries out the changes
 * that several commands share. The reference is resolved first and a failure returned at once, so
 * a wrong id or a stale sequence number alters nothing. Ending, suspending and resuming then edit
 * the target's operation map or paused list, and return through done() so that the machine is
 * marked changed when something was.
 */
#include "SimDcmdCall.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

namespace tarnsim {

std::uint32_t SimDcmdCall::word(int i) const {
    std::uint32_t w;
    std::memcpy(&w, req.mbox + 4 * i, 4);
    return w;
}

std::uint16_t SimDcmdCall::half(int i) const {
    std::uint16_t h;
    std::memcpy(&h, req.mbox + 2 * i, 2);
    return h;
}

void SimDcmdCall::replyWord(int i, std::uint32_t value) {
    if (req.replyMbox && i >= 0 && i < 3) std::memcpy(req.replyMbox + 4 * i, &value, 4);
}

std::uint32_t SimDcmdCall::driveByRef(SimDrive*& d) const {
    const std::uint32_t ref = word(0);
    d = ctrl.findDrive(static_cast<std::uint16_t>(ref & 0xFFFFu));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    // The low half is the device id and the high half the sequence number: 0x00030012 means drive
    // 0x12 at sequence 3. On a mismatch d is already set, so callers must go by the status.
    if (d->seqNum != static_cast<std::uint16_t>(ref >> 16)) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
    return TDX_STAT_OK;
}

std::uint32_t SimDcmdCall::ldByRef(SimLogicalDrive*& l) const {
    l = ctrl.findLd(req.mbox[0]);
    if (!l) return TDX_STAT_DEVICE_NOT_FOUND;
    if (l->seqNum != half(1)) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
    return TDX_STAT_OK;
}

std::uint32_t SimDcmdCall::endOperation(std::map<std::string, std::uint16_t>& operations, const char* name) {
    if (!operations.erase(name)) return TDX_STAT_ABORT_NOT_POSSIBLE;
    return done();
}

std::uint32_t SimDcmdCall::endDriveOperation(const char* name) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = driveByRef(d)) return st;
    return endOperation(d->operations, name);
}

std::uint32_t SimDcmdCall::endLdOperation(const char* name) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = ldByRef(l)) return st;
    return endOperation(l->operations, name);
}

std::uint32_t SimDcmdCall::suspendOrResume(std::map<std::string, std::uint16_t>& operations,
                                           std::vector<std::string>& paused, std::initializer_list<const char*> names) {
    if (req.mbox[4] > 1) return TDX_STAT_INVALID_PARAMETER;
    const bool resume = req.mbox[4] == 1;
    for (const char* name : names) {
        // A paused name counts only while its operation runs. One call changes one operation at
        // most: if the first running name is already suspended, a suspend moves on to the next.
        if (!operations.count(name)) continue;
        auto it = std::find(paused.begin(), paused.end(), name);
        const bool isPaused = it != paused.end();
        if (resume && isPaused) {
            paused.erase(it);
            return done();
        }
        if (!resume && !isPaused) {
            paused.push_back(name);
            return done();
        }
    }
    return TDX_STAT_ABORT_NOT_POSSIBLE;
}

std::uint32_t SimDcmdCall::suspendOrResumeLd(std::initializer_list<const char*> names) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = ldByRef(l)) return st;
    return suspendOrResume(l->operations, l->paused, names);
}

bool SimDcmdCall::storableName(const char (&field)[16], std::string& out) { return storableText(field, 15, out); }

bool SimDcmdCall::storableText(const char* field, std::size_t room, std::string& out) {
    std::string text(field, strnlen(field, room));
    // dump() throws on text that is not valid UTF-8, and out then keeps its old value.
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    out = text;
    return true;
}

}  // namespace tarnsim
