// A SCSI pass-through command to a logical (op 3) or physical (op 4) drive.
#ifndef DCDBTDXDPPARAMS_H
#define DCDBTDXDPPARAMS_H

#include <cstdint>

#include "DriveTdxDpParams.h"

class DcdbTdxDpParams : public DriveTdxDpParams {
public:
    static constexpr std::uint8_t kMaxCdbLen = 16;

    // `deviceId` is the drive's full 16-bit id; the frame's one-byte target
    // field holds its low byte (see fitsFrameTarget).
    DcdbTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun, std::uint8_t cdbLen,
                    const std::uint8_t* cdb, std::uint32_t dataLen, std::uint8_t* data, std::uint8_t dir,
                    std::uint8_t reqSenseLen, std::uint8_t* reqSenseBuffer, std::uint16_t timeout = 0,
                    std::int32_t controlcode = 0);
    ~DcdbTdxDpParams() override;

    std::uint8_t getPrmType() override { return DCDBPRMTYPE; }
    void Prep_TdxFrame() override;

    std::uint8_t getCdbLen() const { return cdbLen_; }
    std::uint8_t getDcdb() const { return cdb_[0]; }  // SCSI operation code
    const std::uint8_t* getCdb() const { return cdb_; }

    // The SCSI status the device answered with (0 GOOD), written by the
    // transport; a command the controller carried out can still have been
    // refused by the device (CHECK CONDITION).
    std::uint8_t getScsiStatus() const { return scsiStatus_; }
    void setScsiStatus(std::uint8_t status) { scsiStatus_ = status; }

private:
    std::uint8_t cdbLen_;
    std::uint8_t cdb_[16];
    std::uint8_t scsiStatus_ = 0;
};

#endif
