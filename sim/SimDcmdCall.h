// One DCMD being carried out: the request, the controller it is for, the
// reply a read returns and whether the machine changed.
#ifndef SIMDCMDCALL_H
#define SIMDCMDCALL_H

#include <cstdint>
#include <initializer_list>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include <utility>

#include "SimDcmdRequest.h"
#include "SimModel.h"
#include "SimRenderer.h"
#include "TdxStat.h"

namespace tarnsim {

class SimDcmdCall {
public:
    SimDcmdCall(const DcmdRequest& request, SimMachine& machine, SimController& controller)
        : req(request), machine(machine), ctrl(controller) {}

    // The mailbox as words and halves.
    std::uint32_t word(int i) const;
    std::uint16_t half(int i) const;

    // Answers a read with `record`.
    std::uint32_t answer(Bytes record) {
        reply = std::move(record);
        return TDX_STAT_OK;
    }
    // Answers a read with the bytes of a record.
    template <class Record>
    std::uint32_t answerRecord(const Record& r) {
        Bytes b(sizeof r);
        std::memcpy(b.data(), &r, sizeof r);
        return answer(std::move(b));
    }
    // Answers a read with a record rendered from the controller.
    template <Bytes (*Render)(const SimController&)>
    static std::uint32_t record(SimDcmdCall& c) {
        return c.answer(Render(c.ctrl));
    }
    // Answers in mailbox word `i` (0 to 2), as some commands do besides or
    // instead of their data.
    void replyWord(int i, std::uint32_t value);

    // Marks the machine changed.
    std::uint32_t done() {
        changed = true;
        return TDX_STAT_OK;
    }

    // The drive or logical drive the mailbox's reference word names; the
    // status when it names none or carries a stale sequence number.
    std::uint32_t driveByRef(SimDrive*& d) const;
    std::uint32_t ldByRef(SimLogicalDrive*& l) const;

    // Ends the named running operation; status 5 when it is not running.
    std::uint32_t endOperation(std::map<std::string, std::uint16_t>& operations, const char* name);
    // The same on the drive or logical drive the reference word names.
    std::uint32_t endDriveOperation(const char* name);
    std::uint32_t endLdOperation(const char* name);

    // Suspends (mailbox byte 4 = 0) or resumes (1) the first of `names` that
    // runs and is not suspended, or is suspended; status 3 for another
    // byte 4, status 5 when there is nothing to suspend or resume.
    std::uint32_t suspendOrResume(std::map<std::string, std::uint16_t>& operations, std::vector<std::string>& paused,
                                  std::initializer_list<const char*> names);
    // The same on the logical drive the reference word names.
    std::uint32_t suspendOrResumeLd(std::initializer_list<const char*> names);

    // A logical drive's name from its 16-byte field. The state file keeps
    // text as UTF-8, so a name that is not UTF-8 text cannot be kept: false.
    static bool storableName(const char (&field)[16], std::string& out);
    // The same for a text field of `room` bytes, which the text fills up
    // to its first NUL or to its end.
    static bool storableText(const char* field, std::size_t room, std::string& out);

    const DcmdRequest& req;
    SimMachine& machine;
    SimController& ctrl;
    Bytes reply;  // what a read returns
    bool changed = false;
};

}  // namespace tarnsim

#endif
