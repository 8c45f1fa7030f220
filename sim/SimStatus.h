// Firmware statuses the simulator answers with.
#ifndef SIMSTATUS_H
#define SIMSTATUS_H

#include <cstdint>

namespace tarnsim {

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

}  // namespace tarnsim

#endif
