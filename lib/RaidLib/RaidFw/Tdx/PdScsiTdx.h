// SCSI commands sent to one device through the controller's pass-through:
// the requests the drive data builds for what the drive-information record
// does not hold (identify data, log pages, INQUIRY and its pages).
#ifndef PDSCSITDX_H
#define PDSCSITDX_H

#include <cstddef>
#include <cstdint>

class Controller;

class PdScsiTdx {
public:
    // Lengths of the replies asked for.
    static constexpr std::uint32_t kIdentifyLength = 512;
    static constexpr std::uint32_t kTemperaturePageLength = 32;
    static constexpr std::uint32_t kBridgePageLength = 158;
    static constexpr std::uint32_t kInquiryLength = 256;
    static constexpr std::uint8_t kBridgeSenseLength = 32;

    // True when the platform has a command transport at all.
    static bool transportExists();
    // One command to the device, data from the device to the host; the
    // firmware status, -1 when no transport took it (a device id that the
    // frame cannot carry is refused by the transport, never sent).
    static int send(Controller* controller, std::uint16_t deviceId, const std::uint8_t* cdb, std::uint8_t cdbLength,
                    void* data, std::uint32_t length, std::uint8_t* sense = nullptr, std::uint8_t senseLength = 0);

    // The commands, each into a buffer of the length named above.
    static int ataIdentify(Controller* controller, std::uint16_t deviceId, std::uint8_t* buffer);
    static int temperaturePage(Controller* controller, std::uint16_t deviceId, std::uint8_t* buffer);
    static int bridgeVersionPage(Controller* controller, std::uint16_t deviceId, std::uint8_t* buffer);
    // Standard INQUIRY data (`evpd` false) or the vital-product page `page`.
    static int inquiry(Controller* controller, std::uint16_t deviceId, bool evpd, std::uint8_t page,
                       std::uint8_t* buffer);

    // Copies an ATA identify string of `bytes` bytes starting at `offset` to
    // `out`, exchanging the two bytes of each 16-bit word (ATA keeps the
    // first character of each pair in the high byte).
    static void ataString(const std::uint8_t* identify, std::size_t offset, std::size_t bytes, char* out);
};

#endif
