// The driver's 112-byte PCI information record (driver command FwCmd::kDrvGetPciInfo).
#ifndef _CV_DRV_PCI_INFORMATION_H
#define _CV_DRV_PCI_INFORMATION_H

#include <cstddef>
#include <cstdint>

typedef struct _CV_DRV_PCI_INFORMATION {
    std::uint32_t busNumber;
    std::uint8_t deviceNumber;
    std::uint8_t functionNumber;
    std::uint8_t interruptVector;
    std::uint8_t reserved;
    // The device's PCI configuration header (64 bytes).
    struct {
        std::uint16_t vendorID;
        std::uint16_t deviceID;
        std::uint16_t command;
        std::uint16_t status;
        std::uint8_t revisionID;
        std::uint8_t progIf;
        std::uint8_t subClass;
        std::uint8_t baseClass;
        std::uint8_t cacheLineSize;
        std::uint8_t latencyTimer;
        std::uint8_t headerType;
        std::uint8_t bist;
        // Laid out by header type; for type 0: base addresses, CIS pointer,
        // subsystem ids, ROM base, capabilities pointer, interrupt fields.
        union {
            struct {
                std::uint32_t baseAddresses[6];
                std::uint32_t cis;
                std::uint16_t subVendorID;
                std::uint16_t subSystemID;
                std::uint32_t romBaseAddress;
                std::uint8_t capabilitiesPtr;
                std::uint8_t reserved1[3];
                std::uint32_t reserved2;
                std::uint8_t interruptLine;
                std::uint8_t interruptPin;
                std::uint8_t minimumGrant;
                std::uint8_t maximumLatency;
            } type0;
            std::uint8_t raw[48];
        } u;
    } pciHeaderInfo;
    // PCI Express Link Capabilities register.
    std::uint32_t linkCapability;
    // PCI Express Link Status register.
    std::uint16_t linkStatusCapability;
    std::uint16_t linkReserved;
    std::uint8_t reserved2[32];
} _CV_DRV_PCI_INFORMATION;

static_assert(sizeof(_CV_DRV_PCI_INFORMATION) == 112, "PCI information is 112 bytes");
static_assert(offsetof(_CV_DRV_PCI_INFORMATION, pciHeaderInfo) == 8, "PCI header at 8");
static_assert(offsetof(_CV_DRV_PCI_INFORMATION, linkCapability) == 72, "link capability at 72");
static_assert(offsetof(_CV_DRV_PCI_INFORMATION, linkStatusCapability) == 76, "link status at 76");
static_assert(offsetof(_CV_DRV_PCI_INFORMATION, reserved2) == 80, "reserved at 80");

#endif
