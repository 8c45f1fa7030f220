// What the SCSI and SATA pass-through commands have in common: the drive
// they go to, the data buffer and its direction, the sense buffer, the
// time-outs and the control code. The concrete kinds add their command
// bytes and lay out their own frames.
#ifndef DRIVETDXDPPARAMS_H
#define DRIVETDXDPPARAMS_H

#include <cstdint>

#include "TdxDpParams.h"
#include "TdxFlags.h"

class DriveTdxDpParams : public TdxDpParams {
public:
    ~DriveTdxDpParams() override;

    std::uint32_t getDataLen() override { return dataLen_; }
    std::uint16_t getflag() override { return flag_; }
    std::int32_t getControlcode() override { return controlcode_; }
    std::uint16_t getDpTimeOut() override { return timeout_; }
    std::uint32_t getCallerBufferLen() override { return dataPtr_ ? dataLen_ : 0; }

    // Frame time-out: 30 for every pass-through command.
    std::uint16_t getTimeout() const { return 30; }
    // The frame's one-byte target field: the low byte of the device id.
    std::uint8_t getTargetId() const { return targetId_; }
    std::uint16_t getDeviceId() const { return deviceId_; }
    // True when the device id fits the frame's one-byte target field.
    bool fitsFrameTarget() const { return deviceId_ <= 0xFF; }
    std::uint8_t getLun() const { return LUN_; }
    std::uint8_t* getDataPtr() const { return dataPtr_; }

protected:
    DriveTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun, std::uint32_t dataLen,
                     std::uint8_t* data, std::uint8_t dir, std::uint8_t reqSenseLen, std::uint8_t* reqSenseBuffer,
                     std::uint16_t timeout, std::int32_t controlcode);

    std::uint8_t targetId_;
    std::uint16_t deviceId_;
    std::uint8_t LUN_;
    std::uint8_t reqSenseLen_;
    std::uint8_t* reqSenseBufferPtr_;
    std::uint32_t dataLen_;
    std::uint8_t* dataPtr_;
    _TDX_FLAGS flag_;
    std::uint16_t timeout_;
    std::int32_t controlcode_;
};

#endif
