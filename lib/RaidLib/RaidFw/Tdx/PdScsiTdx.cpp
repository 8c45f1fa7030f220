/*
 * Builds SCSI command blocks for one drive and sends them through the controller as pass-through
 * frames that bring data back from the device. Each command method fills a small fixed-size block
 * on the stack and hands it to send(), which wraps it in a DcdbTdxDpParams and returns what
 * Controller::execute() reports. Nothing is kept between calls; the reply buffers belong to the
 * callers and must hold the full length named in the header.
 */
#include "PdScsiTdx.h"

#include "Controller.h"
#include "DcdbTdxDpParams.h"
#include "TdxDataProvider.h"

namespace {

constexpr std::uint8_t kFromDevice = 2;
constexpr std::uint8_t kAtaPassThrough12 = 0xA1;
constexpr std::uint8_t kAtaProtocolPioIn = 0x08;
constexpr std::uint8_t kAtaTransferFromDevice = 0x0B;
constexpr std::uint8_t kAtaIdentifyDevice = 0xEC;
constexpr std::uint8_t kLogSense = 0x4D;
constexpr std::uint8_t kCumulativeTemperaturePage = 0x4D;  // page control 01b, page 0x0D
constexpr std::uint8_t kCumulativeBridgePage = 0x75;       // page control 01b, page 0x35
constexpr std::uint8_t kInquiry = 0x12;

}  // namespace

bool PdScsiTdx::transportExists() { return TdxDataProvider::getInstance(0xFF) != nullptr; }

int PdScsiTdx::send(Controller* controller, std::uint16_t deviceId, const std::uint8_t* cdb, std::uint8_t cdbLength,
                    void* data, std::uint32_t length, std::uint8_t* sense, std::uint8_t senseLength) {
    if (controller == nullptr) {
        return -1;
    }
    // The frame is built and run within this call, so the cdb and sense pointers, stack arrays in
    // some callers, stay valid until execute() returns.
    DcdbTdxDpParams params(TDX_CMD_OP_PD_SCSI, deviceId, 0, cdbLength, cdb, length, static_cast<std::uint8_t*>(data),
                           kFromDevice, senseLength, sense, 0, 0);
    return controller->execute(&params);
}

int PdScsiTdx::ataIdentify(Controller* controller, std::uint16_t deviceId, std::uint8_t* buffer) {
    const std::uint8_t cdb[12] = {kAtaPassThrough12, kAtaProtocolPioIn, kAtaTransferFromDevice, 0, 0, 0, 0, 0, 0,
                                  kAtaIdentifyDevice};
    return send(controller, deviceId, cdb, sizeof cdb, buffer, kIdentifyLength);
}

int PdScsiTdx::temperaturePage(Controller* controller, std::uint16_t deviceId, std::uint8_t* buffer) {
    // LOG SENSE takes its allocation length as a big-endian pair in bytes 7 and 8; 32 fits in one
    // byte, so byte 7 stays 0.
    const std::uint8_t cdb[10] = {kLogSense, 0, kCumulativeTemperaturePage, 0, 0, 0, 0, 0, kTemperaturePageLength, 0};
    return send(controller, deviceId, cdb, sizeof cdb, buffer, kTemperaturePageLength);
}

int PdScsiTdx::bridgeVersionPage(Controller* controller, std::uint16_t deviceId, std::uint8_t* buffer) {
    const std::uint8_t cdb[10] = {kLogSense, 0, kCumulativeBridgePage, 0, 0, 0, 0, 0, kBridgePageLength, 0};
    std::uint8_t sense[kBridgeSenseLength] = {};
    return send(controller, deviceId, cdb, sizeof cdb, buffer, kBridgePageLength, sense, kBridgeSenseLength);
}

int PdScsiTdx::inquiry(Controller* controller, std::uint16_t deviceId, bool evpd, std::uint8_t page,
                       std::uint8_t* buffer) {
    const std::uint8_t cdb[6] = {
        kInquiry, static_cast<std::uint8_t>(evpd ? 1 : 0), evpd ? page : std::uint8_t{0}, 0, 0xFF, 0};
    return send(controller, deviceId, cdb, sizeof cdb, buffer, kInquiryLength);
}

void PdScsiTdx::ataString(const std::uint8_t* identify, std::size_t offset, std::size_t bytes, char* out) {
    for (std::size_t i = 0; i < bytes; i += 2) {
        // A word stored as B, A comes out as A, B. No terminating zero is written, so the caller
        // adds one if it needs it.
        out[i] = static_cast<char>(identify[offset + i + 1]);
        if (i + 1 < bytes) {
            out[i + 1] = static_cast<char>(identify[offset + i]);
        }
    }
}
