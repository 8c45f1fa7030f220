// A SCSI pass-through command to a logical (op 3) or physical (op 4) drive.
#ifndef DCDBTDXDPPARAMS_H
#define DCDBTDXDPPARAMS_H

#include <cstdint>

#include "TdxDpParams.h"
#include "TdxFlags.h"

class DcdbTdxDpParams : public TdxDpParams {
public:
    static constexpr std::uint8_t kMaxCdbLen = 16;

    // `deviceId` is the drive's full 16-bit id; the frame's one-byte target
    // field holds its low byte (see fitsFrameTarget).
    DcdbTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun,
                    std::uint8_t cdbLen, const std::uint8_t* cdb, std::uint32_t dataLen,
                    std::uint8_t* data, std::uint8_t dir, std::uint8_t reqSenseLen,
                    std::uint8_t* reqSenseBuffer, std::uint16_t timeout = 0,
                    std::int32_t controlcode = 0);
    ~DcdbTdxDpParams() override;

    std::uint8_t getPrmType() override { return DCDBPRMTYPE; }
    void Prep_TdxFrame() override;
    std::uint32_t getDataLen() override { return dataLen_; }
    std::uint16_t getflag() override { return flag_; }
    std::int32_t getControlcode() override { return controlcode_; }
    std::uint16_t getDpTimeOut() override { return timeout_; }
    std::uint32_t getCallerBufferLen() override { return dataPtr_ ? dataLen_ : 0; }

    std::uint16_t getTimeout() const { return 30; }
    std::uint8_t getCdbLen() const { return cdbLen_; }
    std::uint8_t getRequestSenseLen() const { return reqSenseLen_; }
    std::uint8_t* getRequestSenseBuffer() const { return reqSenseBufferPtr_; }
    std::uint8_t getDcdb() const { return cdb_[0]; }  // SCSI operation code
    const std::uint8_t* getCdb() const { return cdb_; }
    std::uint8_t getTargetId() const { return targetId_; }
    std::uint16_t getDeviceId() const { return deviceId_; }
    // True when the device id fits the frame's one-byte target field.
    bool fitsFrameTarget() const { return deviceId_ <= 0xFF; }
    std::uint8_t getLun() const { return LUN_; }
    std::uint8_t* getDataPtr() const { return dataPtr_; }

private:
    std::uint8_t targetId_;
    std::uint16_t deviceId_;
    std::uint8_t LUN_;
    std::uint8_t reqSenseLen_;
    std::uint8_t* reqSenseBufferPtr_;
    std::uint32_t dataLen_;
    std::uint8_t* dataPtr_;
    _TDX_FLAGS flag_;
    std::uint8_t cdbLen_;
    std::uint8_t cdb_[16];
    std::uint16_t timeout_;
    std::int32_t controlcode_;
};

#endif
