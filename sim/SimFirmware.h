// The simulated firmware of one controller: checks a DCMD against the
// opcode table, applies injected faults, and answers it from the model.
#ifndef SIMFIRMWARE_H
#define SIMFIRMWARE_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimModel.h"
#include "SimRenderer.h"

namespace tarnsim {

// Firmware statuses the simulator answers with.
enum : std::uint32_t {
    kStatOk = 0,
    kStatInvalidCmd = 1,        // known opcode the simulator does not carry out
    kStatInvalidDcmd = 2,       // opcode no table names
    kStatInvalidParameter = 3,  // wrong direction or length, bad argument
    kStatInvalidSequence = 4,
    kStatAbortNotPossible = 5,
    kStatConfigConflict = 11,
    kStatDeviceNotFound = 12,
    kStatNoHwPresent = 34,
    kStatNotFound = 35,
};

struct DcmdRequest {
    std::uint32_t opcode = 0;
    std::uint32_t controlCode = 0;
    std::uint8_t direction = 0;  // 0 none, 1 to the firmware, 2 from the firmware, 3 both
    std::uint32_t length = 0;
    std::uint8_t mbox[12] = {0};
    std::uint8_t* data = nullptr;  // `length` bytes of the caller
};

class SimFirmware {
public:
    SimFirmware(SimMachine& machine, SimController& controller) : machine_(machine), ctrl_(controller) {}

    // Carries out one DCMD; `changed` is set when the machine (model or
    // fault counters) changed and must be saved.
    std::uint32_t dcmd(const DcmdRequest& req, bool& changed);

    // The fault that applies to this call of `opcode`, counting the call;
    // null when none does. Library commands use type << 8 | command.
    static SimFault* matchFault(SimMachine& m, std::uint32_t ctrlLibId, std::uint32_t opcode, bool library,
                                bool& changed);

    // The DCMD mailbox as words and halves.
    static std::uint32_t word(const std::uint8_t* mbox, int i);
    static std::uint16_t half(const std::uint8_t* mbox, int i);

private:
    struct Call {
        const DcmdRequest& req;
        Bytes reply;  // what a read returns
        bool changed = false;
    };
    typedef std::uint32_t (SimFirmware::*Handler)(Call&);
    typedef Bytes (*Render)(const SimController&);
    enum Needs { kAnyController, kNeedsBattery };
    // An opcode either carried out by a handler or answered with a record
    // rendered from the controller (status 34 without a battery where the
    // record describes one).
    struct HandlerRow {
        constexpr HandlerRow(std::uint32_t op, Handler h)
            : opcode(op), handler(h), record(nullptr), needsBattery(false) {}
        constexpr HandlerRow(std::uint32_t op, Render r, Needs needs = kAnyController)
            : opcode(op), handler(nullptr), record(r), needsBattery(needs == kNeedsBattery) {}
        std::uint32_t opcode;
        Handler handler;
        Render record;
        bool needsBattery;
    };
    static const HandlerRow kHandlers[];

    bool checkFrame(const DcmdRequest& req) const;
    static void applyCount(std::uint32_t opcode, Bytes& reply, std::uint32_t count);

    std::uint32_t ctrlPropWrite(Call& c);
    std::uint32_t mfcDefaultsWrite(Call& c);
    std::uint32_t timeRead(Call& c);
    std::uint32_t timeWrite(Call& c);
    std::uint32_t pdList(Call& c);
    std::uint32_t systemPdList(Call& c);
    std::uint32_t pdInfo(Call& c);
    std::uint32_t pdAllowedOps(Call& c);
    std::uint32_t pdProgress(Call& c);
    std::uint32_t pdSetState(Call& c);
    std::uint32_t ldInfo(Call& c);
    std::uint32_t ldAllowedOps(Call& c);
    std::uint32_t ldProgress(Call& c);
    std::uint32_t targetIdList(Call& c);
    std::uint32_t configAllowedOps(Call& c);
    std::uint32_t foreignCount(Call& c);
    std::uint32_t rebuildStart(Call& c);
    std::uint32_t rebuildAbort(Call& c);
    std::uint32_t clearStart(Call& c);
    std::uint32_t clearAbort(Call& c);
    std::uint32_t locateStart(Call& c);
    std::uint32_t locateStop(Call& c);
    std::uint32_t ccStart(Call& c);
    std::uint32_t ccAbort(Call& c);
    std::uint32_t initStart(Call& c);
    std::uint32_t initAbort(Call& c);
    // The drive or logical drive the mailbox's reference word names; the
    // status when it names none or carries a stale sequence number.
    std::uint32_t driveByRef(const Call& c, SimDrive*& d);
    std::uint32_t ldByRef(const Call& c, SimLogicalDrive*& l);
    std::uint32_t configAdd(Call& c);
    std::uint32_t configClear(Call& c);
    std::uint32_t spareMake(Call& c);
    std::uint32_t spareRemove(Call& c);
    std::uint32_t ldPropertiesWrite(Call& c);
    std::uint32_t ldDelete(Call& c);
    // Drops arrays no logical drive lies on; their drives become
    // unconfigured good, and dedicated spares lose them.
    void dropUnusedArrays();
    void makeUnconfigured(std::uint16_t deviceId);
    std::uint32_t eventLogInfo(Call& c);
    std::uint32_t eventCount(Call& c);
    std::uint32_t eventList(Call& c);
    std::uint32_t eventClear(Call& c);
    // Events from `startSeq` on that pass the class and locale filter of
    // the mailbox word.
    std::vector<const SimEvent*> events(std::uint32_t startSeq, std::uint32_t classLocale) const;

    SimMachine& machine_;
    SimController& ctrl_;
};

}  // namespace tarnsim

#endif
