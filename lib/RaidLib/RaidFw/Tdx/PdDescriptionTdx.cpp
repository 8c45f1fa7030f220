/*
 * Builds three strings describing one drive. Each block formats fields of the drive-information
 * record into a text buffer of its own, and asks the drive object or the adapter where the record
 * alone is not enough. A question that fails either drops its line or falls back to a default such
 * as N/A, so a block still returns text. Tape devices are described by the first block alone. The
 * blocks share only the record, the drive and the optional group list, keep no results between
 * calls, and can be called in any order.
 */
#include "PdDescriptionTdx.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Adapter.h"
#include "Array.h"
#include "DiskGroup.h"
#include "PdCodeTexts.h"
#include "PdDataTdx.h"
#include "PdScsiTdx.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "StrFunc.h"
#include "TdxTextBuffer.h"
#include "_CV_PD_INFO.h"

namespace {

constexpr std::uint8_t kIntfSas = 2;
constexpr std::uint8_t kIntfSata = 3;
constexpr std::uint8_t kTapeDevice = 1;
// Upper limit for the per-path loops and so for the index into sasAddr: a record reporting 4 paths
// is printed as 2.
constexpr unsigned kMaxPaths = 2;
// The SATA identity text: serial 20, model 40, firmware revision 8.
constexpr unsigned kIdentityLength = 68;
// The model follows the 20 serial characters, so it covers characters 20 to 59 of the identity
// text.
constexpr unsigned kModelStart = 20;
constexpr unsigned kFruLength = 12;
constexpr std::size_t kPageLength = 128;
// Designator type of a SCSI name string in the device identification page (VPD page 0x83).
constexpr std::uint8_t kScsiNameString = 8;

const char* yesNo(bool v) { return v ? "Yes" : "No"; }

bool bitSet(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

unsigned pathCount(const _CV_PD_INFO& r) { return r.pathCount < kMaxPaths ? r.pathCount : kMaxPaths; }

}  // namespace

// Only references and the list pointer are stored; no drive or adapter is asked until a block is
// requested.
PdDescriptionTdx::PdDescriptionTdx(PdDataTdx& drive, const _CV_PD_INFO& record, DgList* positionsFrom)
    : drive_(drive), r_(record), positionsFrom_(positionsFrom) {}

bool PdDescriptionTdx::isTape() const { return r_.scsiDevType == kTapeDevice; }

Adapter* PdDescriptionTdx::adapterOrNull() {
    Adapter* adapter = nullptr;
    return drive_.getAdapter(&adapter) == 0 ? adapter : nullptr;
}

// A block size of 0 is treated as 512, two blocks to the KiB, with an odd block rounded down: 7
// blocks give 3. With 4096-byte blocks the factor is 4096 / 1024 = 4, so 1000 blocks give 4000
// KiB.
std::uint64_t PdDescriptionTdx::toKib(std::uint64_t blocks) const {
    if (r_.userDataBlockSize == 0 || r_.userDataBlockSize == 512) {
        return blocks / 2;
    }
    return blocks * (r_.userDataBlockSize / 1024u);
}

// Prints the size twice: scaled to units by way of KiB, and as the unconverted block count in hex,
// which therefore counts the drive's own blocks whatever their size.
void PdDescriptionTdx::addSize(TdxTextBuffer& text, const char* label, std::uint64_t blocks) const {
    char units[32];
    std::memset(units, 0, sizeof units);
    ConvertSizetoUnits(toKib(blocks), units);
    text.add("%s%s", label, units);
    text.add(" [0x%llx Sectors]\n", static_cast<unsigned long long>(blocks));
}

// ---------------------------------------------------------------------------
// Block 1: where the drive is and its error counters

string PdDescriptionTdx::block1() {
    TdxTextBuffer text;
    // A tape gets a short form and returns here; block2 and block3 return empty strings for it, so
    // the identity and link speed it needs are printed in this block.
    if (isTape()) {
        text.add("Device Id: %d\n", r_.ref.deviceId);
        text.add("Inquiry Data: ");
        // In standard SCSI inquiry data the vendor starts at byte 8, the product at 16 and the
        // revision at 32; 48 bytes also take in the vendor-specific bytes up to 55.
        text.addFiltered(r_.inquiryData + 8, 48);
        text.add("\n");
        text.add("SCSI Device Type : Tape\n");
        text.add("Interface Type: %s\n", PdCodeTexts::interfaceText(r_.interfaceType));
        text.add("Link Speed: %s", PdCodeTexts::speedText(r_.linkSpeed));
        return string(text.text());
    }
    // 0xFFFF marks a drive without an enclosure device, so it must not be printed as the number
    // 65535.
    if (r_.enclDeviceId == 0xFFFF) {
        text.add("Enclosure Device ID: %s\n", "N/A");
    } else {
        text.add("Enclosure Device ID: %d\n", r_.enclDeviceId);
    }
    text.add("Slot Number: %d\n", r_.slotNumber);
    U8 dg = 0;
    U8 span = 0;
    U8 arm = 0;
    // A non-zero result covers both a drive outside every array and a failed lookup; either way
    // the position line is left out entirely, not printed as N/A.
    if (getPdConfigInfo(&dg, &span, &arm) == 0) {
        text.add("Drive's position: DiskGroup: %d, Span: %d, Arm: %d\n", dg, span, arm);
    }
    // Zero means that no position is known. A drive in an enclosure is asked for its position, and
    // a failure resets the value to 0 so that N/A is printed; otherwise the record's own value is
    // used.
    U8 position = 0;
    if (drive_.isPdInEnclosure()) {
        if (drive_.getEnclosurePosition(&position) != 0) {
            position = 0;
        }
    } else {
        position = r_.enclPosition;
    }
    if (position != 0) {
        text.add("Enclosure position: %d\n", position);
    } else {
        text.add("Enclosure position: %s\n", "N/A");
    }
    text.add("Device Id: %d\n", r_.ref.deviceId);
    U8 wwn[kWwnBufferLength];
    // The zeroing is required: getWWN writes nothing for an interface other than SAS or SATA, or
    // for a SAS page without a name string, and the line then prints an empty name.
    std::memset(wwn, 0, sizeof wwn);
    getWWN(r_, wwn);
    text.add("WWN: %s\n", reinterpret_cast<const char*>(wwn));
    text.add("Sequence Number: %d\n", r_.ref.seqNum);
    text.add("Media Error Count: %lu\n", static_cast<unsigned long>(r_.mediaErrCount));
    text.add("Other Error Count: %lu\n", static_cast<unsigned long>(r_.otherErrCount));
    text.add("Predictive Failure Count: %lu\n", static_cast<unsigned long>(r_.predFailCount));
    text.add("Last Predictive Failure Event Seq Number: %lu\n", static_cast<unsigned long>(r_.lastPredFailEventSeqNum));
    text.add("PD Type: %s\n", PdCodeTexts::interfaceText(r_.intf()));
    return string(text.text());
}

// ---------------------------------------------------------------------------
// Block 2: sizes, state, firmware level, addresses and identity

string PdDescriptionTdx::block2() {
    if (isTape()) {
        return string("");
    }
    TdxTextBuffer text;
    Adapter* adapter = adapterOrNull();
    addSize(text, "Raw Size: ", r_.rawSize);
    addSize(text, "Non Coerced Size: ", r_.nonCoercedSize);
    addSize(text, "Coerced Size: ", r_.coercedSize);
    text.add("Sector Size: ");
    text.add(" %d\n", r_.userDataBlockSize);
    bool emulated = false;
    // The null test has to come first, since the later operands call through the adapter. Without
    // an adapter, on a failed query or without emulation, the logical and physical sector lines
    // are omitted.
    if (adapter != nullptr && adapter->isSupportEmulatedDrives(&emulated) == 0 && emulated) {
        text.add("Logical Sector Size: ");
        text.add(" %d\n", r_.userDataBlockSize);
        text.add("Physical Sector Size: ");
        // The record holds the physical size as a power-of-two exponent over the logical one: 512
        // with an exponent of 3 gives 512 << 3 = 4096. The mask keeps the shift below 32, because
        // shifting a 32-bit value further is undefined.
        text.add(" %d\n",
                 static_cast<int>(static_cast<unsigned>(r_.userDataBlockSize) << (r_.emulatedBlockSize & 31u)));
    }
    // 0xFFFF stands for "no foreign state". It is preset because the call's status is not looked
    // at; while it remains, the record's own firmware state is printed.
    U16 foreignState = 0xFFFF;
    drive_.getFrnFwState(&foreignState);
    U16 state = foreignState != 0xFFFF ? foreignState : r_.fwState;
    text.add("%s%s\n", "Firmware state: ", PdCodeTexts::stateText(state, r_.powerState));
    bool emergency = false;
    // The spare lines need adapter support, no foreign state and a drive that belongs to a virtual
    // drive; otherwise both are absent instead of reading "No".
    if (adapter != nullptr && adapter->isSupportEmergencySpares(&emergency) == 0 && emergency &&
        foreignState == 0xFFFF && (r_.pdType & _CV_PD_INFO::kInVD) != 0) {
        text.add("Commissioned Spare : %s\n", yesNo(bitSet(r_.properties, 7)));
        text.add("Emergency Spare : %s\n", yesNo(bitSet(r_.properties, 8)));
    }
    text.add("Device Firmware Level: ");
    text.addRaw(r_.inquiryData + 32, 4);
    text.add("\n%s%d\n", "Shield Counter: ", r_.shieldCounter);
    const _CV_TIME_STAMP& t = r_.shieldDiagCompletionTime;
    // No valid date has month 0, so a zero month serves as the sign that no completion time was
    // recorded.
    if (t.month != 0) {
        text.add("%s %d%s%d%s%d%s %d%s%d%s%d\n", "Successful diagnostics completion on (MM-DD-YYYY): ", t.month, "-",
                 t.day, "-", t.year, " ", t.hour, ":", t.minute, ":", t.second);
    } else {
        text.add("%s %s\n", "Successful diagnostics completion on : ", "N/A");
    }
    for (unsigned i = 0; i < pathCount(r_); ++i) {
        text.add("SAS Address(%d): 0x%llx\n", i, static_cast<unsigned long long>(r_.sasAddr[i]));
    }
    addConnectedPorts(text, adapter);
    addInquiryAndFru(text);
    return string(text.text());
}

// The label and its line break are printed together or not at all. If the adapter is missing or
// cannot say how many phys it has, the bitmap's layout is unknown and the whole line is dropped.
void PdDescriptionTdx::addConnectedPorts(TdxTextBuffer& text, Adapter* adapter) {
    bool morePhys = false;
    if (adapter == nullptr || adapter->moreThan8Phys(&morePhys) != 0) {
        return;
    }
    text.add("Connected Port Number: ");
    if (morePhys) {
        U64* sas = nullptr;
        // With more than 8 phys the field holds two port numbers, path 0 in the low four bits and
        // path 1 in the next four: 0x52 prints "2(path0) 5(path1) ". A path whose SAS address is
        // zero is skipped.
        if (drive_.getPathInfoSasAddr(&sas) == 0 && sas != nullptr) {
            if (sas[0] != 0) {
                text.add("%d(path0) ", r_.connectedPortBitmap & 0x0F);
            }
            if (sas[1] != 0) {
                text.add("%d(path1) ", (r_.connectedPortBitmap >> 4) & 0x0F);
            }
        }
    } else {
        // With up to 8 phys the same field is a bitmap with one bit per port, so 0x05 prints "0 2
        // ".
        for (unsigned n = 0; n < 8; ++n) {
            if (bitSet(r_.connectedPortBitmap, n)) {
                text.add("%d ", n);
            }
        }
    }
    text.add("\n");
}

void PdDescriptionTdx::addInquiryAndFru(TdxTextBuffer& text) {
    text.add("Inquiry Data: ");
    char identity[kIdentityLength + 4];
    std::memset(identity, 0, sizeof identity);
    int identityLength = 0;
    // Only SATA drives are asked for the identity text. The result is remembered because the FRU
    // lookup below may read the buffer only after a successful read; in all other cases the
    // inquiry bytes are printed.
    bool haveIdentity = r_.intf() == kIntfSata && drive_.getSATAPDRevision(identity, &identityLength) == 0;
    if (haveIdentity) {
        text.addFiltered(identity, kIdentityLength);
    } else {
        text.addFiltered(r_.inquiryData + 8, 48);
    }
    U8 fru[kFruLength];
    std::memset(fru, 0, sizeof fru);
    bool isFru = false;
    if (r_.intf() == kIntfSas) {
        // A failed check may have left the flag in any state, so it is cleared to keep an
        // unreliable number out of the listing.
        if (drive_.checkIfFruDrive(&isFru, fru) != 0) {
            isFru = false;
        }
    } else if (haveIdentity) {
        const char* model = identity + kModelStart;
        // Both offsets count within the 40-character model: the mark sits at 36 to 38 and the part
        // number at 20 to 27. Eight characters are copied, and the other four of the 12-byte
        // buffer stay zero.
        if (std::memcmp(model + 36, "IBM", 3) == 0) {
            isFru = true;
            std::memcpy(fru, model + 20, 8);
        }
    }
    if (isFru) {
        text.add("\n");
        text.add("IBM FRU/CRU: ");
        text.addFiltered(fru, kFruLength);
    }
}

// ---------------------------------------------------------------------------
// Block 3: security, speeds, media, temperature, protection and ports

string PdDescriptionTdx::block3() {
    if (isTape()) {
        return string("");
    }
    TdxTextBuffer text;
    Adapter* adapter = adapterOrNull();
    const std::uint16_t sec = r_.security;
    text.add("FDE Capable: %s\n", (sec & _CV_PD_INFO::kFdeCapable) != 0 ? "Capable" : "Not Capable");
    text.add("FDE Enable: %s\n", (sec & _CV_PD_INFO::kFdeEnabled) != 0 ? "Enable" : "Disable");
    text.add("Secured: %s\n", (sec & _CV_PD_INFO::kSecured) != 0 ? "Secured" : "Unsecured");
    text.add("Locked: %s\n", (sec & _CV_PD_INFO::kLocked) != 0 ? "Locked" : "Unlocked");
    text.add("Needs EKM Attention: %s\n", yesNo((sec & _CV_PD_INFO::kNeedsEKM) != 0));
    text.add("Foreign State: ");
    U16 foreignState = 0xFFFF;
    drive_.getFrnFwState(&foreignState);
    // The drive counts as foreign here only while no separate foreign firmware state is reported;
    // if there is one, "None" is printed even with the foreign bit set.
    if (foreignState == 0xFFFF && (r_.pdType & _CV_PD_INFO::kIsForeign) != 0) {
        text.add("Foreign \n");
        text.add("Foreign Secure: %s\n", (sec & _CV_PD_INFO::kForeignKey) != 0
                                             ? "Drive is secured by a foreign lock key"
                                             : "Drive is not secured by a foreign lock key");
    } else {
        text.add("None \n");
    }
    text.add("Device Speed: %s", PdCodeTexts::speedText(r_.deviceSpeed));
    text.add("Link Speed: %s", PdCodeTexts::speedText(r_.linkSpeed));
    text.add("Media Type: %s\n", r_.mediaType != 0 ? "Solid State Device" : "Hard Disk Device");
    // One line at most is printed, and "Not Supported" takes precedence when both flags are set.
    if (r_.notSupported != 0) {
        text.add("Drive:  Not Supported\n");
    } else if (r_.notCertified != 0) {
        text.add("Drive:  Not Certified\n");
    }
    addTemperature(text, adapter);
    if (bitSet(r_.properties, 4)) {
        text.add("PI Eligibility:  Yes \n");
        text.add("Number of bytes of user data in LBA: %u \n", static_cast<unsigned>(r_.userDataBlockSize));
    } else {
        text.add("PI Eligibility:  No \n");
    }
    if (bitSet(r_.properties, 3)) {
        text.add("Drive is formatted for PI information:  Yes \n");
    } else {
        text.add("Drive is formatted for PI information:  No\n");
    }
    // The low three bits hold the protection type, beside bit 3 (formatted) and bit 4 (eligible)
    // tested above. A properties value of 0x1A thus reads as eligible, formatted and type 2.
    unsigned piType = r_.properties & 7u;
    if (piType == 0) {
        text.add("PI: %s\n", "No PI");
    } else {
        text.add("PI: PI with type %u\n", piType);
    }
    addPorts(text);
    text.add("Drive has flagged a S.M.A.R.T alert : %s\n", yesNo(r_.predFailCount != 0));
    addBridge(text);
    if ((r_.pathFlags & _CV_PD_INFO::kWidePortCapable) != 0) {
        text.add("Wide Port Capable\n");
    }
    text.add("\n\n");
    return string(text.text());
}

// The record's temperature is preferred when the adapter supports it and the value is neither 0
// nor 255. Otherwise the log page is read, but only in power state 0; a drive in another state is
// sent no command.
void PdDescriptionTdx::addTemperature(TdxTextBuffer& text, Adapter* adapter) {
    U8 supported = 0;
    unsigned celsius = 0;
    if (adapter != nullptr && adapter->isPDTempSupported(&supported) == 0 && supported == 1 && r_.temperature != 0 &&
        r_.temperature != 255) {
        celsius = r_.temperature;
    } else if (r_.powerState == 0) {
        std::uint8_t page[PdScsiTdx::kTemperaturePageLength];
        std::memset(page, 0, sizeof page);
        // 255 in the page, as in the record, is a drive without a reading.
        if (drive_.getPdTemparatureData(page) == 0 && page[9] != 255) {
            // In the temperature log page, a 4-byte page header, a 4-byte parameter header and a
            // reserved byte come before the current reading at byte 9.
            celsius = page[9];
        }
    }
    // Zero doubles as "no reading", so a drive at exactly 0 C is also shown as N/A. For a real
    // value such as 30 the line gives 30C and 86.00 F.
    if (celsius == 0) {
        text.add("Drive Temperature : N/A\n");
        return;
    }
    float fahrenheit = static_cast<float>(celsius) * 1.8f + 32.0f;
    text.add("Drive Temperature :%dC (%.2f F)\n", static_cast<int>(celsius), static_cast<double>(fahrenheit));
}

void PdDescriptionTdx::addPorts(TdxTextBuffer& text) const {
    // The low four flag bits mark broken paths, one bit each. linkSpeed belongs to the path in use
    // and linkSpeedOther to its partner: with bit 0 set, port 0 is passive at linkSpeedOther and
    // port 1 active at linkSpeed. With no bit set both are active, and port 1 takes
    // linkSpeedOther.
    const unsigned broken = r_.pathFlags & 0x0Fu;
    for (unsigned i = 0; i < pathCount(r_); ++i) {
        text.add("Port-%d :\n", i);
        std::uint8_t speed = r_.linkSpeed;
        if (bitSet(broken, i)) {
            text.add("Port status: %s\n", "Passive");
            speed = r_.linkSpeedOther;
        } else {
            text.add("Port status: %s\n", "Active");
            if (i == 1 && broken == 0) {
                speed = r_.linkSpeedOther;
            }
        }
        text.add("Port's Linkspeed: %s", PdCodeTexts::speedText(speed));
    }
}

void PdDescriptionTdx::addBridge(TdxTextBuffer& text) {
    if (r_.satBridgeExists == 0) {
        return;
    }
    text.add("SasSataBridge Vendor :  ");
    text.addFiltered(r_.bridgeVendor, sizeof r_.bridgeVendor);
    text.add("\nSasSataBridge Product Id :  ");
    text.addFiltered(r_.bridgeProductIdentification, 8);
    text.add("\nSasSataBridge Product Revision Level :  ");
    text.addFiltered(r_.bridgeProductRevisionLevel, sizeof r_.bridgeProductRevisionLevel);
    std::uint8_t* page = new (std::nothrow) std::uint8_t[PdScsiTdx::kBridgePageLength];
    // The vendor, product and revision lines are already in the text at this point, so running out
    // of memory loses only the version lines.
    if (page == nullptr) {
        return;
    }
    std::memset(page, 0, PdScsiTdx::kBridgePageLength);
    if (drive_.getSasSataBridgeVersion(page, r_.ref.deviceId) == 0) {
        text.add("\nSasSataBridge FW Version: ");
        // The three version fields adjoin at the end of the page: 126 + 12 = 138, 138 + 12 = 150,
        // and 150 + 8 = 158, the page's full length.
        text.addRaw(page + 126, 12);
        text.add("\nSasSataBridge BTLDR Ver: ");
        text.addRaw(page + 138, 12);
        text.add("\nSasSataBridge CFG Ver: ");
        text.addRaw(page + 150, 8);
    }
    delete[] page;
}

// ---------------------------------------------------------------------------
// Helpers of the texts

U8 PdDescriptionTdx::getPdConfigInfo(U8* diskGroup, U8* span, U8* arm) {
    DgList* groups = positionsFrom_;
    int status = 0;
    if (groups == nullptr) {
        RaidManager* manager = RaidManager::getInstance(drive_.getController());
        if (manager == nullptr) {
            return 0xFF;
        }
        status = manager->getDgList(&groups);
        if (status != 0) {
            return static_cast<U8>(status);
        }
    }
    for (unsigned g = 0; groups != nullptr && g < groups->getCount(); ++g) {
        DiskGroup* group = groups->get(static_cast<unsigned char>(g));
        ReArrayList* arrays = nullptr;
        // A missing group or a failed list query ends the whole search, whereas a null member
        // drive or one without a readable device id is merely passed over further down.
        status = group != nullptr ? group->getArrayList(&arrays) : -1;
        if (status != 0) {
            return static_cast<U8>(status);
        }
        for (unsigned a = 0; arrays != nullptr && a < arrays->getCount(); ++a) {
            Array* array = arrays->get(static_cast<unsigned char>(a));
            if (array == nullptr) {
                return 0xFF;
            }
            PdList* drives = nullptr;
            status = array->getPdList(&drives);
            if (status != 0) {
                return static_cast<U8>(status);
            }
            for (unsigned d = 0; drives != nullptr && d < drives->getCount(); ++d) {
                PhysicalDevice* pd = drives->get(static_cast<unsigned char>(d));
                U16 id = 0xFFFF;
                if (pd != nullptr && pd->getDeviceId(&id) == 0 && id == r_.ref.deviceId) {
                    *diskGroup = static_cast<U8>(g);
                    *span = static_cast<U8>(a);
                    *arm = static_cast<U8>(d);
                    return 0;
                }
            }
        }
    }
    return 0xFF;
}

void PdDescriptionTdx::getWWN(const _CV_PD_INFO& record, U8* wwnBuffer) {
    std::uint8_t page[kPageLength];
    // The record keeps the page in two pieces; joining them lets a descriptor that crosses the
    // boundary be parsed as one.
    std::memcpy(page, record.vpdPage83, sizeof record.vpdPage83);
    std::memcpy(page + sizeof record.vpdPage83, record.vpdPage83Ext, sizeof record.vpdPage83Ext);
    if (record.interfaceType == kIntfSata) {
        char* out = reinterpret_cast<char*>(wwnBuffer);
        // Bytes 8 to 15 follow the 4-byte page header and the first descriptor's 4-byte header.
        // Each byte becomes two digits, 0x5A giving "5a", and each write starts on the previous
        // terminator, so the text ends up as 16 digits and a zero.
        for (unsigned i = 8; i < 16; ++i) {
            out += std::snprintf(out, 3, "%x%x", page[i] >> 4, page[i] & 0x0F);
        }
        return;
    }
    if (record.interfaceType != kIntfSas) {
        return;
    }
    // Byte 3 gives the length after the 4-byte header, so 72 means an end at 76. The cap keeps a
    // larger value from leading the walk outside the local copy.
    std::size_t end = 4u + page[3];
    if (end > kPageLength) {
        end = kPageLength;
    }
    std::size_t pos = 4;
    while (pos + 4 <= end) {
        std::size_t length = page[pos + 3];
        std::size_t next = pos + 4 + length;
        // A descriptor claiming to run past the buffer ends the walk before its contents are
        // touched.
        if (next > kPageLength) {
            break;
        }
        // The low four bits of byte 1 are the designator type. The length must exceed 4 to leave
        // something after the prefix: at position 4 with length 20, the name is read from 12 up to
        // 28. Each match clears the buffer first, so the last name string in the page wins.
        if ((page[pos + 1] & 0x0F) == kScsiNameString && length > 4) {
            // The name after its four-character type prefix, up to its
            // terminating zero and never past its own descriptor.
            std::memset(wwnBuffer, 0, kWwnBufferLength);
            std::size_t n = 0;
            for (std::size_t i = pos + 8; i < next && page[i] != 0; ++i) {
                wwnBuffer[n++] = page[i];
            }
        }
        pos = next;
    }
}
