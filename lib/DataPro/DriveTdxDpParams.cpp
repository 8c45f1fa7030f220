/*
 * Stores the settings shared by pass-through commands; the concrete kind must build the frame
 * itself, since the constructor here writes none. Device id 0x0123 is kept whole while targetId_
 * becomes 0x23, so fitsFrameTarget() then returns false.
 */
#include "DriveTdxDpParams.h"

DriveTdxDpParams::DriveTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun, std::uint32_t dataLen,
                                   std::uint8_t* data, std::uint8_t dir, std::uint8_t reqSenseLen,
                                   std::uint8_t* reqSenseBuffer, std::uint16_t timeout, std::int32_t controlcode)
    : TdxDpParams(op, data),
      targetId_(static_cast<std::uint8_t>(deviceId & 0xFF)),
      deviceId_(deviceId),
      LUN_(lun),
      reqSenseLen_(reqSenseLen),
      reqSenseBufferPtr_(reqSenseBuffer),
      dataLen_(dataLen),
      dataPtr_(data),
      flag_(TdxFlags::make(dir)),
      timeout_(timeout),
      controlcode_(controlcode) {}

DriveTdxDpParams::~DriveTdxDpParams() {}
