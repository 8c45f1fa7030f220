// Firmware commands through the controller-access library: each parameter
// object becomes one library packet. Every block a packet points at is
// placed below 4 GiB and copied in and out, bounded by the caller's buffer.
#ifndef TARNLIBDP_H
#define TARNLIBDP_H

#include <cstdint>

#include "Arena32.h"
#include "OstString.h"
#include "TdxDataProvider.h"
#include "TlLibPacket.h"

class TdxDpParams;
class DriverTdxDPParams;

class TarnlibDp : public TdxDataProvider {
public:
    typedef std::uint32_t (*LibEntry)(void* packet);

    TarnlibDp(const string& libraryName, const string& entryName);
    ~TarnlibDp() override;

    // 1 when nothing is bound, else the library's status.
    int processLibCommand(TlLibPacket* packet);
    // One packet whose data block is `block` (`size` bytes), copied below
    // 4 GiB for the call and back after it; -1 when no such memory is had.
    int sendBlock(std::uint8_t type, std::uint8_t command, std::uint32_t controllerId, std::uint16_t deviceId,
                  void* block, std::uint32_t size);

    int executeDcmd(DpParams* params) override;
    int executeDcdb(DpParams* params) override;
    int executeDrv(DpParams* params) override;
    int executeStp(DpParams* params) override;

    bool isBound() const { return libEntry_ != nullptr; }

    // The line printed for a non-zero SCSI status (without newline).
    static const char* scsiStatusText(std::uint8_t status);

protected:
    int executeFrame(TdxDpParams* params);
    int executeDrvCommand(DriverTdxDPParams* params);

    void* libHandle_;
    LibEntry libEntry_;

private:
    // The block below 4 GiB every packet's data goes through, kept for the
    // run and grown when a command needs more.
    Arena32 low_;

    // `mbox` is sent and receives the mailbox the library hands back;
    // `seedRead`: a read's data starts as the caller's buffer.
    int sendDcmd(std::uint32_t ctrlId, std::uint32_t opcode, std::uint32_t controlCode, std::uint8_t dir,
                 std::uint32_t mbox[3], std::uint32_t dataLen, std::uint8_t* buffer, std::uint32_t bufferLen,
                 bool seedRead = false);
    int sendStp(std::uint32_t ctrlId, TdxDpParams* params);
    int sendScsi(std::uint32_t ctrlId, TdxDpParams* params);
};

#endif
