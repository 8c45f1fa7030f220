#pragma once
// Drive-information record (512 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_PD_PROGRESS.h"
#include "_CV_PD_REF.h"
#include "_CV_TIME_STAMP.h"

struct _CV_PD_INFO {
    _CV_PD_REF ref;
    // The INQUIRY offsets count from the start of this array, so the vendor text begins at record
    // offset 12. These texts have fixed widths and no terminating NUL.
    std::uint8_t inquiryData[96];  // standard INQUIRY data: vendor 8-15, product 16-31, revision 32-35
    std::uint8_t vpdPage83[64];
    std::uint8_t notSupported;
    std::uint8_t scsiDevType;          // 0 disk, 1 tape, other values other devices
    std::uint8_t connectedPortBitmap;  // also connectedPortNumbers
    std::uint8_t deviceSpeed;          // speed code: 1 1.5G, 2 3G, 3 6G, 4 12G
    std::uint32_t mediaErrCount;
    std::uint32_t otherErrCount;
    std::uint32_t predFailCount;
    std::uint32_t lastPredFailEventSeqNum;
    // Holds _CV_PD_STATE values, such as 0x18 for an online drive.
    std::uint16_t fwState;
    std::uint8_t disabledForRemoval;
    std::uint8_t linkSpeed;
    std::uint16_t
        pdType;  // state.pdType: bit 0 forcedPDGUID, 1 inVD, 2 isGlobalSpare, 3 isSpare, 4 isForeign, 12-15 intf
    std::uint8_t stateReserved[2];
    // pathInfo (40 bytes)
    std::uint8_t pathCount;
    // One byte serves two purposes, so mask it before comparing: 0x81 means a wide-port capable
    // drive with the first broken-path bit set.
    std::uint8_t pathFlags;          // bits 0-3 isPathBroken, bit 7 widePortCapable
    // The empty marker is 255, so 0 must not be taken to mean that there is no connector.
    std::uint8_t connectorIndex[2];  // 255 = none
    // Fills offsets 196 to 199, so that the 64-bit addresses start at 200, a multiple of 8.
    std::uint8_t pathReserved1[4];
    std::uint64_t sasAddr[2];
    std::uint8_t pathReserved2[16];
    std::uint64_t rawSize;
    std::uint64_t nonCoercedSize;
    std::uint64_t coercedSize;
    // Compare with 0xFFFF before using enclIndex or slotNumber, which describe a place in an
    // enclosure.
    std::uint16_t enclDeviceId;  // 0xFFFF not in an enclosure
    std::uint8_t enclIndex;
    std::uint8_t slotNumber;  // also enclConnectorIndex
    // Check progInfo.active before reading a progress value: clear and erase share one progress
    // word, and only the active bit tells which of them is running.
    _CV_PD_PROGRESS progInfo;
    std::uint8_t badBlockTableFull;
    std::uint8_t unusableInCurrentConfig;
    std::uint8_t vpdPage83Ext[64];
    std::uint8_t powerState;  // 0 spun up, 255 in transition, other spun down
    std::uint8_t enclPosition;
    // Copy this into the word member of _CV_PD_ALLOWED_OPS to test it with has().
    std::uint32_t allowedOps;         // _CV_PD_ALLOWED_OPS
    std::uint16_t copyBackPartnerId;  // 0xFFFF none
    std::uint16_t enclPartnerDeviceId;
    std::uint16_t security;  // bit 0 fdeCapable, 1 fdeEnabled, 2 secured, 3 locked, 4 foreign, 5 needsEKM
    std::uint8_t mediaType;  // 0 hard disk, non-zero solid-state
    std::uint8_t notCertified;
    // The three bridge texts fill fixed widths of 8, 16 and 4 characters; one that uses its whole
    // width has no NUL, so copy by size.
    char bridgeVendor[8];
    char bridgeProductIdentification[16];
    char bridgeProductRevisionLevel[4];
    std::uint8_t satBridgeExists;
    std::uint8_t interfaceType;      // 1 parallel SCSI, 2 SAS, 3 SATA, 4 FC
    // Test for both 0 and 255 before showing or comparing a value, or a missing reading passes for
    // a very cold or very hot drive.
    std::uint8_t temperature;        // Celsius; 0 and 255: no reading
    std::uint8_t emulatedBlockSize;  // exponent
    std::uint16_t userDataBlockSize;
    std::uint16_t reserved2;
    std::uint32_t properties;  // bits 0-2 piType, 3 piFormatted, 4 piEligible, 5 NCQ, 6 WCE, 7 commissionedSpare, 8
                               // emergencySpare, 9 ineligibleForSSCD, 10 ineligibleForLd, 11 useSSEraseType
    _CV_TIME_STAMP shieldDiagCompletionTime;
    std::uint8_t shieldCounter;
    std::uint8_t linkSpeedOther;
    std::uint16_t reserved4;
    std::uint32_t bbmErr;
    // Fills the record from offset 428 to 512. A field added here must take its bytes from this
    // array to keep the size.
    std::uint8_t reserved1[84];

    // pdType bits
    static constexpr std::uint16_t kForcedPDGUID = 1u << 0;
    // These masks apply to pdType only. The security masks below reuse the same values: kIsForeign
    // and kForeignKey are both 0x10, so testing the wrong field compiles and gives a wrong answer.
    static constexpr std::uint16_t kInVD = 1u << 1;
    static constexpr std::uint16_t kIsGlobalSpare = 1u << 2;
    static constexpr std::uint16_t kIsSpare = 1u << 3;
    static constexpr std::uint16_t kIsForeign = 1u << 4;
    // A shift count, unlike the masks around it.
    static constexpr unsigned kIntfShift = 12;
    // pathFlags
    static constexpr std::uint8_t kWidePortCapable = 0x80;
    // security bits
    static constexpr std::uint16_t kFdeCapable = 1u << 0;
    static constexpr std::uint16_t kFdeEnabled = 1u << 1;
    static constexpr std::uint16_t kSecured = 1u << 2;
    static constexpr std::uint16_t kLocked = 1u << 3;
    static constexpr std::uint16_t kForeignKey = 1u << 4;
    static constexpr std::uint16_t kNeedsEKM = 1u << 5;

    // Takes the interface code from the top four bits. For pdType 0x2002 it returns 2, while the
    // low bits still say kInVD. This code is separate from the interfaceType byte.
    std::uint8_t intf() const { return static_cast<std::uint8_t>((pdType >> kIntfShift) & 0x0Fu); }
};
static_assert(sizeof(_CV_PD_INFO) == 512, "_CV_PD_INFO is 512 bytes");
static_assert(offsetof(_CV_PD_INFO, inquiryData) == 4, "inquiryData at 4");
static_assert(offsetof(_CV_PD_INFO, vpdPage83) == 100, "vpdPage83 at 100");
static_assert(offsetof(_CV_PD_INFO, notSupported) == 164, "notSupported at 164");
static_assert(offsetof(_CV_PD_INFO, deviceSpeed) == 167, "deviceSpeed at 167");
static_assert(offsetof(_CV_PD_INFO, mediaErrCount) == 168, "mediaErrCount at 168");
static_assert(offsetof(_CV_PD_INFO, lastPredFailEventSeqNum) == 180, "lastPredFailEventSeqNum at 180");
static_assert(offsetof(_CV_PD_INFO, fwState) == 184, "fwState at 184");
static_assert(offsetof(_CV_PD_INFO, linkSpeed) == 187, "linkSpeed at 187");
static_assert(offsetof(_CV_PD_INFO, pdType) == 188, "pdType at 188");
static_assert(offsetof(_CV_PD_INFO, pathCount) == 192, "pathInfo at 192");
static_assert(offsetof(_CV_PD_INFO, connectorIndex) == 194, "connectorIndex at 194");
static_assert(offsetof(_CV_PD_INFO, sasAddr) == 200, "sasAddr at 200");
static_assert(offsetof(_CV_PD_INFO, rawSize) == 232, "rawSize at 232");
static_assert(offsetof(_CV_PD_INFO, coercedSize) == 248, "coercedSize at 248");
static_assert(offsetof(_CV_PD_INFO, enclDeviceId) == 256, "enclDeviceId at 256");
static_assert(offsetof(_CV_PD_INFO, slotNumber) == 259, "slotNumber at 259");
static_assert(offsetof(_CV_PD_INFO, progInfo) == 260, "progInfo at 260");
static_assert(offsetof(_CV_PD_INFO, badBlockTableFull) == 292, "badBlockTableFull at 292");
static_assert(offsetof(_CV_PD_INFO, vpdPage83Ext) == 294, "vpdPage83Ext at 294");
static_assert(offsetof(_CV_PD_INFO, powerState) == 358, "powerState at 358");
static_assert(offsetof(_CV_PD_INFO, allowedOps) == 360, "allowedOps at 360");
static_assert(offsetof(_CV_PD_INFO, copyBackPartnerId) == 364, "copyBackPartnerId at 364");
static_assert(offsetof(_CV_PD_INFO, security) == 368, "security at 368");
static_assert(offsetof(_CV_PD_INFO, mediaType) == 370, "mediaType at 370");
static_assert(offsetof(_CV_PD_INFO, bridgeVendor) == 372, "bridgeVendor at 372");
static_assert(offsetof(_CV_PD_INFO, bridgeProductIdentification) == 380, "bridgeProductIdentification at 380");
static_assert(offsetof(_CV_PD_INFO, bridgeProductRevisionLevel) == 396, "bridgeProductRevisionLevel at 396");
static_assert(offsetof(_CV_PD_INFO, satBridgeExists) == 400, "satBridgeExists at 400");
static_assert(offsetof(_CV_PD_INFO, interfaceType) == 401, "interfaceType at 401");
static_assert(offsetof(_CV_PD_INFO, temperature) == 402, "temperature at 402");
static_assert(offsetof(_CV_PD_INFO, userDataBlockSize) == 404, "userDataBlockSize at 404");
static_assert(offsetof(_CV_PD_INFO, properties) == 408, "properties at 408");
static_assert(offsetof(_CV_PD_INFO, shieldDiagCompletionTime) == 412, "shieldDiagCompletionTime at 412");
static_assert(offsetof(_CV_PD_INFO, shieldCounter) == 420, "shieldCounter at 420");
static_assert(offsetof(_CV_PD_INFO, bbmErr) == 424, "bbmErr at 424");
static_assert(offsetof(_CV_PD_INFO, reserved1) == 428, "reserved1 at 428");
