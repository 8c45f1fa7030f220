// One firmware DCMD sent to a controller: builds the parameter object, runs it
// through the controller and returns the firmware status (0 success, -1 when
// no transport took the command). Shared by every firmware data class and
// processor; FwCalls.h gives each command of the firmware command list its
// typed form over it.
#ifndef TDXDCMD_H
#define TDXDCMD_H

#include <cstdint>

class Controller;

class TdxDcmd {
public:
    // Mailbox given as three little-endian words. `data` may be null when the
    // opcode moves no data; `length` 0 asks for the opcode's default length.
    static int send(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1, std::uint32_t w2,
                    void* data, std::uint32_t length);
    // The same, handing back mailbox words 1 and 2 as the firmware left them
    // (either pointer may be null).
    static int sendReply(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                         std::uint32_t w2, void* data, std::uint32_t length, std::uint32_t* w1After,
                         std::uint32_t* w2After);
    // A read whose reply lands over the caller's bytes rather than zeros:
    // bytes a reply does not carry keep what the caller put there
    // (TdxDpParams::readsOverCallerBytes).
    static int sendOver(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                        std::uint32_t w2, void* data, std::uint32_t length);
    // A private opcode (own direction and length table).
    static int sendPrivate(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                           std::uint32_t w2, void* data, std::uint32_t length);
    // A command of the driver itself (FwCmd::kDrv...): the driver's status.
    static int sendDriver(Controller* controller, std::uint32_t opcode, std::uint32_t w0, std::uint32_t w1,
                          std::uint32_t w2, void* data, std::uint32_t length);
};

#endif
