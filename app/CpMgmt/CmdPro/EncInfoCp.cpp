/*
 * Runs the two enclosure commands for one adapter. process opens the adapter, reads the enclosure
 * list from the firmware and walks it; each entry with a device record gets its information block
 * and extended status, or its basic status, depending on the token. A status takes two SES pages
 * in a fixed order: the configuration page gives the element counts and the table size, and the
 * status page then fills the table for EnclStatusPrinter. The first non-zero status from a page or
 * inquiry read ends the walk and becomes the command's result.
 */
#include "EncInfoCp.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "Adapter.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "EnclStatusPrinter.h"
#include "FwCalls.h"
#include "OstString.h"
#include "ParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "SesPageReader.h"
#include "VxUtil.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_PD_INFO.h"
#include "_ENCL_CONFIG_T.h"

// Its construction at program start does the registration; no other code in this file uses the
// object.
static CpRegistration<EncInfoCp> gEncInfoCpReg;

namespace {

// An enclosure with this connector index gets no element status: process moves on before any SES
// page is read.
constexpr std::uint8_t kNoConnector = 0xFF;
// Taken from the array in the structure, so the bound on the walk in process follows a change of
// its length.
constexpr std::size_t kEnclListEntries = sizeof(_CV_ENCL_LIST::encl) / sizeof(_CV_ENCL_INFO);

// `label`, then `n` characters of `field` (a character that cannot be
// printed shows as a blank), then `end`.
void printField(const char* label, const std::uint8_t* field, std::size_t n, const char* end) {
    // The label is copied whole, so it has to be shorter than this buffer. The labels used here
    // have 36 characters and the longest field has 20, which makes a line of 56.
    char line[128];
    std::size_t len = std::strlen(label);
    std::memcpy(line, label, len);
    // Stopping at 120 characters leaves room for the terminator, whatever length is asked for.
    for (std::size_t i = 0; i < n && len < sizeof line - 8; ++i) {
        // A zero byte pads the field; any other byte not shown as it is
        // appears as '?' (shownByte), as in every firmware text.
        line[len++] = field[i] == 0 ? ' ' : shownByte(field[i]);
    }
    // The fields carry no terminator of their own, which is why their length is passed in and the
    // end is set here.
    line[len] = '\0';
    PRINT_MESSAGE(0x1, line);
    PRINT_MESSAGE(0x1, end);
}

}  // namespace

int EncInfoCp::fireEnclConfig(Controller* controller, std::uint16_t deviceId, _ENCL_CONFIG_T* config) {
    // The whole structure is cleared, so a reused one keeps nothing of the enclosure read before.
    std::memset(config, 0, sizeof *config);
    int status = SesPageReader::receiveDiagnostic(controller, deviceId, SesPageReader::kConfigPage,
                                                  SesPageReader::kConfigAllocation, config->configPageBuffer);
    if (status != 0) {
        PRINT_MESSAGE(0x36025, SesPageReader::kConfigPage, deviceId, status);
        return status;
    }
    // Parsing works on the page that the read has just stored inside config, so it must come after
    // the status check.
    SesPageReader::parseConfig(config);
    return 0;
}

// Works in two passes over one configuration: count the elements into the table, then fill in
// their states from the status page. The table must come in zeroed, because its size and counts
// are read back after the first pass.
int EncInfoCp::getEnclStatus(Controller* controller, std::uint16_t deviceId, std::uint32_t bufferBytes,
                             _ENCL_STATUS_T* table) {
    _ENCL_CONFIG_T config;
    int status = fireEnclConfig(controller, deviceId, &config);
    if (status != 0) {
        std::printf("GetEnclStatusFunc: Receive Diagnostic for page code %d failed!!! Encl Dev Id %d, rval 0x%X\n",
                    SesPageReader::kConfigPage, deviceId, static_cast<unsigned>(status));
        return status;
    }
    // A true answer leads to this notice and nothing else; the elements are still read and filled
    // in.
    if (SesPageReader::countBasic(&config, table)) {
        PRINT_MESSAGE(0x1,
                      "GetEnclStatusFunc: Both Array Device and Device Elements were found!! One will override the "
                      "other depending upon occurrence in config struct");
    }
    // The size was worked out by the counting pass. A table larger than either limit is left with
    // its counts alone, the status page is not read, and the result is still 0.
    if (table->size > bufferBytes || table->size > _ENCL_STATUS_T::kBufferBytes) {
        return 0;
    }
    std::uint8_t page[_ENCL_STATUS_T::kBufferBytes] = {};
    status = SesPageReader::receiveDiagnostic(controller, deviceId, SesPageReader::kStatusPage, sizeof page, page);
    if (status != 0) {
        std::printf("GetEnclStatusFunc: Receive Diagnostic for page code %d failed!!! Encl Dev Id %d, rval 0x%X\n",
                    SesPageReader::kStatusPage, deviceId, static_cast<unsigned>(status));
        return status;
    }
    // The fill needs the same config that was counted, since it has to place the page's elements
    // by the layout the table was sized for. pageBytes gets the buffer size as its bound.
    SesPageReader::fillBasic(&config, table, page, SesPageReader::pageBytes(page, sizeof page));
    return 0;
}

// Takes the same two passes as getEnclStatus, for the extended table. It differs in keeping the
// page on the heap, which adds -1 for a failed allocation to the possible results.
int EncInfoCp::getEnclStatusEx(Controller* controller, std::uint16_t deviceId, std::uint32_t bufferBytes,
                               _ENCL_STATUS_EX_T* table) {
    _ENCL_CONFIG_T config;
    int status = fireEnclConfig(controller, deviceId, &config);
    if (status != 0) {
        PRINT_MESSAGE(0x36025, SesPageReader::kConfigPage, deviceId, status);
        return status;
    }
    if (SesPageReader::countExtended(&config, table)) {
        PRINT_MESSAGE(0x1,
                      "GetEnclStatusExFunc: Both Array Device and Device Elements were found!! One will override the "
                      "other depending upon occurrence in config struct");
    }
    if (table->size > bufferBytes || table->size > _ENCL_STATUS_EX_T::kBufferBytes) {
        return 0;
    }
    // The nothrow form gives null instead of an exception, and the closing parentheses zero the
    // buffer. The unique_ptr frees it on each return below.
    std::unique_ptr<std::uint8_t[]> page(new (std::nothrow) std::uint8_t[_ENCL_STATUS_EX_T::kBufferBytes]());
    if (!page) {
        PRINT_MESSAGE(0x1, "GetEnclExStatusFunc : Memory Alloc failed\n");
        return -1;
    }
    status = SesPageReader::receiveDiagnostic(controller, deviceId, SesPageReader::kStatusPage,
                                              _ENCL_STATUS_EX_T::kBufferBytes, page.get());
    if (status != 0) {
        PRINT_MESSAGE(0x36025, SesPageReader::kStatusPage, deviceId, status);
        return status;
    }
    SesPageReader::fillExtended(&config, table, page.get(),
                                SesPageReader::pageBytes(page.get(), _ENCL_STATUS_EX_T::kBufferBytes));
    return 0;
}

// Failures on the way are shown as "Unavailable" or "N/A" and the block goes on; the inquiry read
// at the end is the one whose status is returned. pdInfo is working space lent by process, so its
// content doesn't outlive the next enclosure.
int EncInfoCp::printInformation(Controller* controller, int displayId, const _CV_ENCL_INFO& e, unsigned index,
                                PhysicalDevice* pd, bool enumerated, _CV_PD_INFO* pdInfo) {
    // The enclosure device's record: the identity checks below read it.
    U16 deviceId = 0;
    pd->getDeviceId(&deviceId);
    U16 partner = 0;
    // The partner's id is asked for here and printed after the FRU fields. It is a valid number
    // only if this status is 0.
    const int partnerStatus = pd->getEnclPartnerDevId(&partner);

    // Both texts keep this default when the adapter doesn't enumerate its enclosures. Sixteen
    // bytes are enough for any 32-bit integer with sign and terminator.
    char position[16] = "Unavailable";
    std::string connector = "Unavailable";
    if (enumerated) {
        std::snprintf(position, sizeof position, "%d", e.enclPosition);
        RaidManager* rm = RaidManager::getInstance(controller);
        Adapter* adapter = nullptr;
        string* name = nullptr;
        // Each step runs only if the one before it succeeded, so neither a null manager nor a null
        // adapter is used.
        if (rm != nullptr && rm->getAdapter(&adapter) == 0 && adapter != nullptr &&
            adapter->getConnectorName(e.enclConnectorIndex, &name) == 0 && name != nullptr) {
            connector = name->c_str();
        }
        // The name is handed over by getConnectorName and freed here, after its text was copied.
        // If no name was set this deletes null, which does nothing.
        delete name;
    }
    // The arguments follow the twelve placeholders of 0x3600A in order. That text cuts the
    // connector name at 16 characters.
    PRINT_MESSAGE(0x3600A, index, e.deviceId, e.slotCount, e.psCount, e.fanCount, e.tempSensorCount, e.alarmCount,
                  e.SIMCount, e.pdCount, e.isFault != 0 ? "Fault" : "Normal", position, connector.c_str());
    static const char* const kTypes[] = {"Unknown", "SAFTE", "SES", "SGPIO"};
    PRINT_MESSAGE(0x1, "    Enclosure type                : ");
    // A type outside the table falls back to the first text: 2 shows "SES", 4 shows "Unknown".
    PRINT_MESSAGE(0x1, e.type < sizeof kTypes / sizeof kTypes[0] ? kTypes[e.type] : kTypes[0]);
    PRINT_MESSAGE(0x1, "\n");

    bool fru = false;
    U8 serial[8] = {}, identity[3] = {}, partNumber[8] = {}, esmSerial[6] = {}, zoning[4] = {};
    // The four fields stand or fall together: a failed call and an enclosure without FRU data both
    // lead to the N/A lines.
    if (pd->checkIfFruEnclosure(&fru, serial, identity, partNumber, esmSerial, zoning) == 0 && fru) {
        printField("    FRU Part Number               : ", partNumber, sizeof partNumber, "\n");
        printField("    Enclosure Serial Number       : ", serial, sizeof serial, "\n");
        printField("    ESM Serial Number             : ", esmSerial, sizeof esmSerial, "\n");
        printField("    Enclosure Zoning Mode         : ", zoning, sizeof zoning, "\n");
    } else {
        PRINT_MESSAGE(0x1, "    FRU Part Number               : N/A\n");
        PRINT_MESSAGE(0x1, "    Enclosure Serial Number       : N/A \n");
        PRINT_MESSAGE(0x1, "    ESM Serial Number             : N/A \n");
        PRINT_MESSAGE(0x1, "    Enclosure Zoning Mode         : N/A \n");
    }
    if (partnerStatus == 0) {
        PRINT_MESSAGE(0x36052, partner);
    } else {
        PRINT_MESSAGE(0x36053, "Unavailable");
    }

    // The same buffer serves every enclosure of the walk, so the previous one's data is cleared
    // before the read.
    std::memset(pdInfo, 0, sizeof *pdInfo);
    const int status = fw::read<FwCmd::kPdGetInfo>(controller, *pdInfo, {e.deviceId});
    if (status != 0) {
        PRINT_MESSAGE(0x18, displayId, "Failed to get Inquiry data of the Enclosure\n");
        return status;
    }
    // The offsets are those of SCSI standard inquiry data, and each field starts where the last
    // one ended: 8 + 8 = 16, 16 + 16 = 32, 32 + 4 = 36, with the last ending at byte 56.
    const std::uint8_t* inquiry = pdInfo->inquiryData;
    PRINT_MESSAGE(0x1, "    Inquiry data                  :\n");
    printField("        Vendor Identification     : ", inquiry + 8, 8, "\n");
    printField("        Product Identification    : ", inquiry + 16, 16, "\n");
    printField("        Product Revision Level    : ", inquiry + 32, 4, "\n");
    printField("        Vendor Specific           : ", inquiry + 36, 20, "\n\n");
    return 0;
}

int EncInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    // The token is read through this pointer next, so a null one has to leave here.
    if (parsedObject == nullptr) {
        return -1;
    }
    const bool info = parsedObject->getTokenId() == TOKEN_ENCINFO;
    if (opening.open(CpOpening::kInitSkipped) != 0) {
        return -1;
    }
    // Both pointers are used below without a null check, which relies on open having returned 0.
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();
    bool enumerated = false;
    if (adapter->isEnclEnumSupported(&enumerated) != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    U8 connectors = 0;
    if (enumerated && adapter->getConnectorCount(&connectors) != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }

    std::unique_ptr<_CV_ENCL_LIST> list(new (std::nothrow) _CV_ENCL_LIST());
    if (!list) {
        PRINT_MESSAGE(0x14, "Enclosure list");
        return -1;
    }
    // Allocated once and lent to printInformation for each enclosure, instead of once per entry.
    std::unique_ptr<_CV_PD_INFO> pdInfo(new (std::nothrow) _CV_PD_INFO());
    if (!pdInfo) {
        PRINT_MESSAGE(0x14, "Enclosure Pd Info");
        return -1;
    }
    if (fw::read<FwCmd::kEnclGetList>(controller, *list) != 0) {
        PRINT_MESSAGE(0x36008);
        return -1;
    }
    // The information page always counts the enclosures; the status says
    // so only when there is none to show.
    if (info || list->count == 0) {
        PRINT_MESSAGE(0x36009, displayId, list->count);
    }
    // The list holds at most its 32 entries, whatever its count says.
    const std::size_t count = list->count < kEnclListEntries ? list->count : kEnclListEntries;
    // Numbers the status blocks without gaps. If entry 1 of three is skipped, -EncStatus shows 0
    // and 1, while -EncInfo, which prints the list index, shows 0 and 2.
    unsigned shown = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const _CV_ENCL_INFO& e = list->encl[i];
        PhysicalDevice* pd = rm->getPd(static_cast<U16>(e.deviceId));
        // An entry without a device record is passed over and doesn't change the result.
        if (pd == nullptr) {
            continue;
        }
        if (info) {
            const int status =
                printInformation(controller, displayId, e, static_cast<unsigned>(i), pd, enumerated, pdInfo.get());
            if (status != 0) {
                return status;
            }
        }
        // This test stands after the information block, so with -EncInfo an enclosure without a
        // connector still shows its identity and lacks just the element status.
        if (e.enclConnectorIndex == kNoConnector) {
            continue;
        }
        if (info) {
            // The buffer has the table's full allowed size, not that of the structure, and is new
            // and zeroed for each enclosure, so no counts carry over from the last one.
            std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[_ENCL_STATUS_EX_T::kBufferBytes]());
            if (!buffer) {
                PRINT_MESSAGE(0x14, "Enclosure status");
                return -1;
            }
            _ENCL_STATUS_EX_T* table = reinterpret_cast<_ENCL_STATUS_EX_T*>(buffer.get());
            const int status = getEnclStatusEx(controller, e.deviceId, _ENCL_STATUS_EX_T::kBufferBytes, table);
            if (status != 0) {
                return status;
            }
            EnclStatusPrinter::printExtended(table);
        } else {
            std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[_ENCL_STATUS_T::kBufferBytes]());
            if (!buffer) {
                PRINT_MESSAGE(0x14, "Enclosure status");
                return -1;
            }
            _ENCL_STATUS_T* table = reinterpret_cast<_ENCL_STATUS_T*>(buffer.get());
            const int status = getEnclStatus(controller, e.deviceId, _ENCL_STATUS_T::kBufferBytes, table);
            if (status != 0) {
                return status;
            }
            PRINT_MESSAGE(0x1, "Enclosure ");
            // The number moves on here, after the status was read, so it counts printed blocks.
            PRINT_MESSAGE(0x3, static_cast<int>(shown++));
            EnclStatusPrinter::printBasic(table);
        }
    }
    return 0;
}
