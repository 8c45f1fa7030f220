/*
 * Prints a summary of one adapter on the screen or into a file the user named. readLists and
 * readDetails first gather the firmware's answers in one ShowSummaryRead, and the print methods
 * then walk that record without asking the firmware again. readLists returns its failure at once,
 * whereas readDetails leaves it in the record it was filling, so the page is printed up to that
 * point and the print method that meets it returns an error. Either way stopped tells the user
 * where the page ends. Where the two layouts differ, a line is written once for the file and once
 * for the screen.
 */
#include "ShowSummaryCp.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "Adapter.h"
#include "AppVersionCp.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "apstring.h"
#include "FileHandle.h"
#include "FileIO.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "HostFiles.h"
#include "OstString.h"
#include "PdListReader.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "ShowSummaryPo.h"
#include "ShowSummaryRead.h"
#include "SummarySink.h"
#include "StrFunc.h"
#include "TdxStat.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_SAS_CONNECTORS.h"

static CpRegistration<ShowSummaryCp> gShowSummaryReg;

namespace {

// Later adapters of one run add their summaries to the file the first one
// wrote afresh, so that -aALL keeps every adapter.
bool gSummaryFileStarted = false;

// Indexed by the firmware's battery type, so the order is fixed. The last entry stands for type 5
// when its subtype is 0.
const char* const kBatteryTypes[] = {"No Battery", "Kelvra", "BBU", "Plinth Legacy", "Kelvra-R3", "Kelvra08"};
const char* const kEnclTypes[] = {"Unknown", "SAFTE", "SES", "SGPIO"};
// Indexed by the connector's location code. Code 1 has an empty word and shows as "<>" on the
// page.
const char* const kLocations[] = {"Unknown", "", "Internal", "External"};
// Indexed by the bit number in fwStatus. printBattery shows the lowest bit that is set, so the
// order here is also the order of precedence.
const char* const kBatteryStatus[] = {"Pack Missing",           "Voltage Low",          "Temperature High",
                                      "Charge Active",          "Discharge Active",     "Learn Cycle Requested",
                                      "Learn Cycle Active",     "Learn Cycle Failed",   "Learn Cycle Timeout",
                                      "i2c Errors Detected",    "Replace Battery pack", "Remaining Capacity is Low",
                                      "Periodic Learn Required"};

const char* const kInterfaces[] = {"Unknown", "Parallel SCSI", "SAS", "SATA", "FC"};
// Indexed by the state codes 0 to 2; printStorage shows a higher code as "Optimal".
const char* const kLdStates[] = {"Offline", "Partially Degraded", "Degraded"};
// Indexed by the bit number in the active word of a logical drive. A new entry also needs the 0x0F
// mask and the loop bound in printStorage to grow.
const char* const kLdOperations[] = {"Consistency Check", "Background Initialization", "Initialization",
                                     "Reconstruction"};

// A bit of a progress word and its word.
struct BitWord {
    // The number of the bit, to shift by, not a mask.
    unsigned bit;
    const char* word;
};
// The first running operation of a drive is shown, in this order.
const BitWord kDriveOperations[] = {{0, "Rebuild"}, {2, "Clear"}, {3, "Copyback"}, {1, "Patrol Read"}};

// A drive's firmware states and their words.
struct StateWord {
    unsigned state;
    const char* word;
};
// State 2, the hot spare, is absent because its word depends on the drive type as well;
// driveStateText settles it before it searches here.
const StateWord kDriveStates[] = {{0, "Unconfigured Good"}, {1, "Unconfigured Bad"}, {16, "Offline"},  {17, "Failed"},
                                  {20, "Rebuild"},          {24, "Online"},          {32, "Copyback"}, {64, "System"}};

const char* driveStateText(const _CV_PD_INFO& info) {
    // The foreign mark outranks the state: a foreign drive in state 0 reads "Foreign", not
    // "Unconfigured Good".
    if (info.pdType & _CV_PD_INFO::kIsForeign) return "Foreign";
    if (info.fwState == 2) return (info.pdType & (1u << 2)) ? "Global HotSpare" : "Dedicated HotSpare";
    for (const StateWord& s : kDriveStates) {
        if (info.fwState == s.state) return s.word;
    }
    return "Unknown";
}

// A row of a name table; "Unknown" past its end.
template <std::size_t N>
const char* row(const char* const (&table)[N], unsigned index) {
    return index < N ? table[index] : "Unknown";
}

// A count of blocks of `blockSize` bytes as a text with units.
std::string sizeText(std::uint64_t blocks, unsigned blockSize) {
    char text[32] = {0};
    ConvertSizetoUnits(blocksToKb(blocks, blockSize), text);
    return text;
}

// The block size of a logical drive: that of its first member drive that
// is present; 0 (taken as 512 bytes) when it has none.
unsigned ldBlockSize(RaidManager* rm, unsigned targetId) {
    PdList drives(32);
    if (rm->getPdListInLd(&drives, static_cast<U8>(targetId)) != 0) return 0;
    for (unsigned int i = 0; i < drives.getCount(); ++i) {
        PhysicalDevice* pd = drives.get(static_cast<unsigned char>(i));
        bool missing = true;
        // A member whose presence cannot be read counts as missing, and the next one is tried.
        if (pd == nullptr || pd->isPdMissing(&missing) != 0 || missing) continue;
        U16 blockSize = 0;
        // The first member present decides. If its block size cannot be read the answer is 0, and
        // the other members are not asked.
        return pd->getBlockSize(&blockSize) == 0 ? blockSize : 0;
    }
    return 0;
}

std::uint64_t le64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    // Starts with the last byte, the most significant one: the bytes 01 02 followed by six zeros
    // give 0x201.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Why a file the user named could not be opened for writing.
std::string whyNotWritten(const char* name, int openError) {
    struct stat st;
    // lstat looks at the name itself, so a link is reported as a link whatever it points to. The
    // checks run after the open has failed and serve the wording of the message alone.
    if (::lstat(name, &st) == 0) {
        if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
        if (S_ISDIR(st.st_mode)) return "it is a directory";
        if (!S_ISREG(st.st_mode)) return "it is not a regular file";
        if (st.st_nlink > 1) return "it has a second name";
    }
    // The error of the failed open is preferred; FileIO is asked for a reason when that error was
    // 0.
    const int error = openError != 0 ? openError : FileIO::creationError(name);
    return error != 0 ? std::string("it cannot be written (") + std::strerror(error) + ")" : "it cannot be written";
}

// A drive of the drive list, as a failed read of it names it.
std::string driveText(const _CV_PD_ADDRESS& entry) {
    return vxFormat("the information of the drive at Enclosure %s, Slot %d", getEnclIdStr(entry.enclDeviceId),
                    static_cast<int>(entry.slotNumber));
}

Controller* controllerOf(CpController* cpController) {
    return cpController != nullptr ? cpController->getController() : nullptr;
}

const std::uint32_t kMaxEnclosures = 32;
const std::uint32_t kMaxLds = 64;

}  // namespace

ShowSummaryCp::ShowSummaryCp() {
    std::memset(&drvInfo_, 0, sizeof drvInfo_);
    std::memset(OSVersion_, 0, sizeof OSVersion_);
    std::memset(driverVersion_, 0, sizeof driverVersion_);
}

int ShowSummaryCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    ShowSummaryPo* po = opening.parsedObject<ShowSummaryPo>("ShowSummaryPo *");
    if (po == nullptr) return -1;
    return ShowSummary(cpController, po);
}

int ShowSummaryCp::ShowSummary(CpController* cpController, ShowSummaryPo* po) {
    const int displayId = po->getDisplayControllerId();
    FileHandle* file = nullptr;
    if (po->fileOption_) {
        // The user's file: no link followed, nothing but a regular file.
        errno = 0;
        // The first adapter writes the file afresh and later ones append. The flag is set after a
        // successful open, so a failed first try does not make the next one append to an old file.
        // Opening it ahead of the adapter means that a name that cannot be written ends the
        // command before any of the page is read.
        file = FileIO::getInstance()->fopenNoFollow(po->getFileName().c_str(), gSummaryFileStarted ? "a" : "w");
        if (file == nullptr) {
            // Saved at once, because the calls that build the message may change errno.
            const int error = errno;
            PRINT_MESSAGE(0x37232, po->getFileName().c_str(), whyNotWritten(po->getFileName().c_str(), error).c_str());
            return -1;
        }
        gSummaryFileStarted = true;
    }
    SummarySink out(file);

    CpOpening opening(cpController, displayId);
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;

    // Printed before the lists are read, so a failure further down still leaves the system part on
    // the page.
    int status = printSystem(cpController, out);
    if (status != 0) return status;

    // What the page reads (the enclosure details among it) is allocated
    // once; without memory the page ends as it did when those details could
    // not be allocated.
    std::unique_ptr<ShowSummaryRead> read(new (std::nothrow) ShowSummaryRead());
    if (!read) {
        PRINT_MESSAGE(0x14, "Enclosure Pd Info");
        return -1;
    }
    status = readLists(cpController, displayId, opening.getAdapter(), *read);
    // Nothing of the controller part is printed when a list fails, since its status line needs the
    // health flags that readLists works out from all of them.
    if (status != 0) return stopped(status, displayId, *read, *po, out);
    // Gives back no status: a failure sits in the last record added, and the print methods below
    // find it there. It needs the lists and counts that readLists has filled.
    readDetails(cpController, opening.getRaidManager(), opening.getAdapter(), *read);

    printController(*read, out);
    printBattery(*read, out);
    // Each section runs only if the one before it ended with 0. This also keeps a section from
    // printing as if it were empty when readDetails stopped before filling it.
    status = printEnclosures(*read, displayId, out);
    if (status == 0) status = printDrives(*read, out);
    if (status == 0) status = printStorage(*read, out);
    return status != 0 ? stopped(status, displayId, *read, *po, out) : 0;
}

// Ends an incomplete page and passes the status through unchanged. The unread text is empty when
// the failing step has already printed its own message, so the user does not get two for one
// failure. With a file, the user is told as well that the page in it stops early.
int ShowSummaryCp::stopped(int status, int displayId, const ShowSummaryRead& r, const ShowSummaryPo& po,
                           SummarySink& out) {
    if (!r.unread.empty()) {
        out.screenLineEnd();
        PRINT_MESSAGE(0x37230, displayId, r.unread.c_str());
        out.file("\nAdapter %d: The summary stops here: %s could not be read.\n", displayId, r.unread.c_str());
    }
    if (out.toFile()) PRINT_MESSAGE(0x37231, displayId, po.getFileName().c_str());
    return status;
}

void ShowSummaryCp::printCliVersion(SummarySink& out) {
    char release[AppVersionCp::kVersionSize] = {0};
    AppVersionCp::getVersion(release);
    std::string version = fieldText(release, sizeof release);
    // The text up to the first blank is kept, so "1.02 Beta" shows as "1.02"; a text without a
    // blank is shown whole.
    const std::size_t blank = version.find(' ');
    if (blank != std::string::npos) version.resize(blank);
    out.file("\tCLI Version: %s\n\n", version.c_str());
    out.screen("\tCLI Version: ");
    out.screen(version);
    out.screenLineEnd();
}

// Reads what the page cannot do without and works out the three health flags for drives,
// enclosures and logical drives. It stops at the first failure that matters, and the caller then
// prints none of the controller's sections. Failures that have no message of their own put a text
// in unread for stopped to show.
int ShowSummaryCp::readLists(CpController* cpController, int displayId, Adapter* adapter, ShowSummaryRead& r) {
    Controller* controller = controllerOf(cpController);

    // Controller information, PCI information, manufacturing defaults.
    int status = fw::read<FwCmd::kCtrlGetInfo>(controller, r.ctrlInfo);
    // The record is cleared on failure, so a half-filled answer is not taken for data.
    if (status != 0) {
        std::memset(&r.ctrlInfo, 0, sizeof r.ctrlInfo);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }
    // The PCI address is optional: when it cannot be read the page goes on and shows Bus 0, Dev 0.
    if (fw::read<FwCmd::kDrvGetPciInfo>(controller, r.pciInfo) != 0) {
        std::memset(&r.pciInfo, 0, sizeof r.pciInfo);
    }
    status = fw::read<FwCmd::kCtrlGetMfcDefaults>(controller, r.mfcDefaults);
    if (status != 0) {
        std::memset(&r.mfcDefaults, 0, sizeof r.mfcDefaults);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }

    // Battery: 0x22 means there is none, and its block is left out.
    status = fw::read<FwCmd::kBbuGetStatus>(controller, r.bbuStatus);
    // Having no battery is not an error. The cleared status also leaves fwStatus at 0, so that the
    // missing battery does not turn the controller's status to "Need Attention".
    if (status == TDX_STAT_NO_HW_PRESENT) {
        std::memset(&r.bbuStatus, 0, sizeof r.bbuStatus);
        r.battery = false;
    } else if (status != 0) {
        PRINT_MESSAGE(0x1, "Failed to get BBU Information\n");
        return status;
    } else if (r.bbuStatus.batteryType == _CV_BBU_STATUS::kNoBattery ||
               fw::read<FwCmd::kBbuGetDesignInfo>(controller, r.bbuDesign) != 0) {
        // Reached with no battery type, where the design data is not asked for at all, or when
        // reading it failed. Neither ends the page; the device name is left zeroed.
        std::memset(&r.bbuDesign, 0, sizeof r.bbuDesign);
    }

    // Drives: the list's header, then the whole list, then each drive.
    status = PdListReader::read(controller, &r.pdListBuffer, &r.pdCount);
    if (status != 0) {
        r.unread = "the drive list";
        return status;
    }
    const _CV_PD_LIST* pdList = PdListReader::list(r.pdListBuffer);
    // This count decides whether the drive heading is printed, while pdCount, which PdListReader
    // gave, bounds the loops over the entries.
    r.pdListCount = pdList->count;
    // This pass is for the health flag alone and drops each answer; readDetails reads the drives
    // again for the page. It has to come first because the controller's status line is printed
    // above the drives.
    for (std::uint32_t i = 0; i < r.pdCount; ++i) {
        _CV_PD_INFO info;
        std::memset(&info, 0, sizeof info);
        status = fw::read<FwCmd::kPdGetInfo>(controller, info, {pdList->entry(i)->deviceId});
        if (status != 0) {
            r.unread = driveText(*pdList->entry(i));
            return status;
        }
        // Unconfigured Bad, Offline and Failed, as kDriveStates names them. One such drive is
        // enough for "Need Attention".
        if (info.fwState == 1 || info.fwState == 16 || info.fwState == 17) r.drivesOk = false;
    }

    // Enclosures.
    bool enumSupported = false;
    if (adapter->isEnclEnumSupported(&enumSupported) != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    if (enumSupported) {
        U8 connectors = 0;
        if (adapter->getConnectorCount(&connectors) != 0) {
            PRINT_MESSAGE(0x30023, displayId);
            return -1;
        }
    }
    r.enclList.reset(new (std::nothrow) _CV_ENCL_LIST());
    if (!r.enclList) {
        PRINT_MESSAGE(0x14, "Enclosure list");
        return -1;
    }
    status = fw::read<FwCmd::kEnclGetList>(controller, *r.enclList);
    if (status != 0) {
        PRINT_MESSAGE(0x36008);
        return status;
    }
    // The firmware's count is capped before it is used as a loop bound: 40 reported enclosures are
    // handled as 32.
    r.enclCount = r.enclList->count < kMaxEnclosures ? r.enclList->count : kMaxEnclosures;
    for (std::uint32_t i = 0; i < r.enclCount; ++i) {
        if (r.enclList->encl[i].isFault != 0) r.enclosuresOk = false;
    }

    // Logical drives.
    status = fw::read<FwCmd::kLdGetList>(controller, r.ldList);
    if (status != 0) {
        r.unread = "the logical-drive list";
        return status;
    }
    // Only records received are counted: the reply does not say how much
    // came back, and a slot the firmware did not fill stays zero, which no
    // logical drive is (every one has a size).
    while (r.ldCount < r.ldList.ldCount && r.ldCount < kMaxLds && r.ldList.ldList[r.ldCount].size != 0) ++r.ldCount;
    for (std::uint32_t i = 0; i < r.ldCount; ++i) {
        // State 3 is the optimal one; kLdStates names the codes below it.
        if (r.ldList.ldList[i].state != 3) r.ldsOk = false;
    }
    return 0;
}

// Fills one record for each enclosure, drive and logical drive, in the order in which they are
// printed. A record is added before it is read, so a failed read leaves it as the last one with
// its status set. The method returns there, and the print methods show what came before it and
// stop at that record.
void ShowSummaryCp::readDetails(CpController* cpController, RaidManager* rm, Adapter* adapter, ShowSummaryRead& r) {
    Controller* controller = controllerOf(cpController);

    // The inquiry data of each enclosure the RAID model knows.
    for (std::uint32_t i = 0; i < r.enclCount; ++i) {
        const _CV_ENCL_INFO& encl = r.enclList->encl[i];
        // An enclosure the model does not know is passed over, so there may be fewer records than
        // enclCount.
        if (rm->getPd(encl.deviceId) == nullptr) continue;
        r.enclosures.emplace_back();
        ShowSummaryRead::Enclosure& e = r.enclosures.back();
        // Points into enclList, which must therefore stay as it is until the page has been
        // printed.
        e.encl = &encl;
        e.status = fw::read<FwCmd::kPdGetInfo>(controller, e.info, {encl.deviceId});
        if (e.status != 0) return;
    }

    // Each drive: its information, where it is attached, what it is doing.
    const _CV_PD_LIST* pdList = PdListReader::list(r.pdListBuffer);
    for (std::uint32_t i = 0; i < r.pdCount; ++i) {
        r.drives.emplace_back();
        ShowSummaryRead::Drive& d = r.drives.back();
        d.deviceId = pdList->entry(i)->deviceId;
        d.infoStatus = fw::read<FwCmd::kPdGetInfo>(controller, d.info, {d.deviceId});
        if (d.infoStatus != 0) {
            r.unread = driveText(*pdList->entry(i));
            return;
        }
        d.pd = rm->getPd(d.deviceId);
        // The firmware knows this drive but the RAID model does not. Its infoStatus is 0 here, so
        // printDrives has to test the pointer as well.
        if (d.pd == nullptr) {
            r.unread = driveText(*pdList->entry(i));
            return;
        }
        // The drive list holds the enclosures too; such an entry carries its own device id as that
        // of its enclosure. The record is kept, but printDrives skips it.
        d.isEnclosure = d.deviceId == d.info.enclDeviceId;
        if (d.isEnclosure) continue;
        d.inEnclosure = d.pd->isPdInEnclosure();
        if (d.inEnclosure) {
            // The drive record takes over the string the call returns. If the pointer stays null,
            // printDrives leaves the name out.
            string* name = nullptr;
            d.pd->getEnclosureConnectorName(&name);
            d.connectorName.reset(name);
            d.pd->getEnclosureConnectorLocation(&d.location);
            d.pd->getEnclosurePosition(&d.position);
        } else {
            // A drive outside an enclosure has its connector looked up in the controller's table,
            // with the index from the drive's own information. The status is set on this path, and
            // printDrives tests it on the matching one.
            d.connectorsStatus = fw::read<FwCmd::kSasGetConnectors>(controller, d.connectors);
            if (d.connectorsStatus != 0) {
                r.unread = "the controller's connector list";
                return;
            }
        }
        // Progress is optional. Cleared, it has no operation bit set, and the page shows no
        // operation for the drive.
        if (d.pd->getProgress(&d.progress) != 0) std::memset(&d.progress, 0, sizeof d.progress);
    }

    // Each logical drive.
    for (std::uint32_t i = 0; i < r.ldCount; ++i) {
        r.lds.emplace_back();
        ShowSummaryRead::Ld& ld = r.lds.back();
        ld.targetId = r.ldList.ldList[i].ref.targetId;
        ld.status = fw::read<FwCmd::kLdGetInfo>(controller, ld.info, {ld.targetId});
        if (ld.status != 0) {
            r.unread = vxFormat("the information of Virtual Drive %u", ld.targetId);
            return;
        }
        // A 0 from here does not stop the page; the size is then worked out with 512-byte blocks.
        ld.blockSize = ldBlockSize(rm, ld.targetId);
        U8 snapshot = 0;
        // A failed query counts as no support, which leaves the snapshot line out instead of
        // ending the page.
        ld.snapshotSupported = adapter->isSnapshotSupported(&snapshot) == 0 && snapshot != 0;
    }
}

void ShowSummaryCp::printController(const ShowSummaryRead& r, SummarySink& out) {
    // Every part must be in order: no uncorrectable memory errors, a battery status of 0 and the
    // three flags from readLists. A single drive in state 17 clears drivesOk and gives "Need
    // Attention".
    const bool optimal = r.ctrlInfo.memUnCorrectableErrorCount == 0 && r.bbuStatus.fwStatus == 0 && r.drivesOk &&
                         r.enclosuresOk && r.ldsOk;
    const std::string product = fieldText(r.ctrlInfo.productName, sizeof r.ctrlInfo.productName);
    const std::string package = fieldText(r.ctrlInfo.packageVersion, sizeof r.ctrlInfo.packageVersion);
    // The address is stored with its lowest byte first, so it is put together before it is printed
    // as one hexadecimal number.
    const unsigned long long sasAddr = le64(r.mfcDefaults.sasAddr);
    const int bus = static_cast<int>(r.pciInfo.busNumber);
    const int dev = static_cast<int>(r.pciInfo.deviceNumber);
    out.screen("\n");
    out.text("Hardware\n");
    out.text("        Controller\n");
    // The file's wording stands here, while the screen's first three lines come from the message
    // table. A change of layout has to be made in both places.
    if (out.toFile()) {
        out.file("                 ProductName       : %s(Bus %d, Dev %d)\n", product.c_str(), bus, dev);
        out.file("                 SAS Address       : %llx\n", sasAddr);
        out.file("                 FW Package Version: %.96s\n", package.c_str());
        out.file("%s", optimal ? "                 Status            : Optimal\n"
                               : "                 Status            : Need Attention\n");
    } else {
        PRINT_MESSAGE(0x37200, product.c_str(), bus, dev);
        PRINT_MESSAGE(0x37201, sasAddr);
        PRINT_MESSAGE(0x37202, package.c_str());
        // On the screen this line is left open; printBattery starts with a newline there, but not
        // in the file.
        out.screen(optimal ? "                 Status            : Optimal"
                           : "                 Status            : Need Attention");
    }
}

void ShowSummaryCp::printBattery(const ShowSummaryRead& r, SummarySink& out) {
    if (!r.battery) return;
    const _CV_BBU_STATUS& bbu = r.bbuStatus;
    std::string type;
    const unsigned batteryType = bbu.batteryType;
    const std::string deviceName = fieldText(r.bbuDesign.deviceName, sizeof r.bbuDesign.deviceName);
    if (batteryType <= 4) {
        type = kBatteryTypes[batteryType];
    } else if (batteryType == 5) {
        // Type 5 covers several batteries: with subtype 0 it is "Kelvra08", and with any other
        // subtype it goes by the device name in the design data.
        type = bbu.subType == 0 ? kBatteryTypes[5] : deviceName;
    } else if (out.toFile() || bbu.subType != 0) {
        // Types above 5 have no entry in the table and go by the device name. On the screen, one
        // with subtype 0 keeps an empty type.
        type = deviceName;
    }
    out.file("        BBU\n");
    out.screen("\n");
    out.screen("        BBU");
    out.screen("\n");
    out.file("                 BBU Type          : %s\n", type.c_str());
    out.screen("                 BBU Type          : ");
    out.screen(type);
    out.screen("\n");
    const char* word = nullptr;
    if (bbu.fwStatus == 0) {
        word = "Healthy";
    } else {
        // The lowest set bit wins: a status of 0x12 has bits 1 and 4 set and shows "Voltage Low",
        // not "Discharge Active".
        for (unsigned bit = 0; bit < sizeof kBatteryStatus / sizeof kBatteryStatus[0]; ++bit) {
            if ((bbu.fwStatus >> bit) & 1u) {
                word = kBatteryStatus[bit];
                break;
            }
        }
    }
    // No word is found when the bits set all lie above the table's thirteen entries. The file then
    // gets no status line, and the screen shows the label with nothing after it.
    if (word != nullptr) out.file("                 Status            : %s\n", word);
    out.screen("                 Status            : ");
    if (word != nullptr) out.screen(word);
}

int ShowSummaryCp::printEnclosures(const ShowSummaryRead& r, int displayId, SummarySink& out) {
    // Goes by the firmware's count, so the heading appears even if the RAID model knows none of
    // the enclosures.
    if (r.enclList->count != 0) out.text("\n        Enclosure\n");
    for (const ShowSummaryRead::Enclosure& e : r.enclosures) {
        if (e.status != 0) {
            // This failure is reported here and leaves unread empty, so stopped adds no second
            // message about it.
            PRINT_MESSAGE(0x18, displayId, "Failed to get Inquiry data of the Enclosure\n");
            return e.status;
        }
        const std::string productLine =
            "                 Product Id        : " + PdListReader::inquiryText(e.info.inquiryData, 16, 31);
        const char* type = row(kEnclTypes, e.encl->type);
        const char* state = e.encl->isFault != 0 ? "Faulty" : "OK";
        out.text(productLine);
        out.text("\n");
        out.file("                 Type              : %s\n", type);
        out.file("                 Status            : %s\n\n", state);
        out.screen("                 Type              : ");
        out.screen(type);
        out.screen("\n");
        out.screen("                 Status            : ");
        out.screen(state);
        out.screen("\n");
        out.screen("\n");
    }
    return 0;
}

int ShowSummaryCp::printDrives(const ShowSummaryRead& r, SummarySink& out) {
    if (r.pdListCount != 0) {
        out.file("        PD \n");
        out.screen("        PD ");
    }
    out.screen("\n");
    for (const ShowSummaryRead::Drive& d : r.drives) {
        // These two tests come before the enclosure test, because a record whose reading stopped
        // early has no valid answer to it.
        if (d.infoStatus != 0) return d.infoStatus;
        if (d.pd == nullptr) return -1;
        if (d.isEnclosure) continue;
        const _CV_PD_INFO& info = d.info;

        out.text("                Connector          : ");
        if (d.inEnclosure) {
            if (d.connectorName) out.text(d.connectorName->c_str());
            const char* where = row(kLocations, d.location);
            out.file("<%s>", where);
            out.file("<Encl Pos %d>", d.position);
            out.screen("<");
            out.screen(where);
            out.screen(">");
            out.screen("<");
            out.screen("Encl Pos ");
            out.screenNumber(d.position);
            out.screen(">");
        } else {
            // Tested before the table is used, since a failed read leaves nothing to look up.
            if (d.connectorsStatus != 0) return d.connectorsStatus;
            const unsigned index = info.connectorIndex[0];
            std::string name = "Unknown";
            const char* where = "Unknown";
            // The index comes from the firmware, so it is checked before it reaches the array. One
            // out of range shows as "Unknown<Unknown>".
            if (index < _CV_SAS_CONNECTORS::kMaxConnectors) {
                const auto& connector = d.connectors.connectors[index];
                name = fieldText(connector.name, sizeof connector.name);
                where = row(kLocations, connector.location);
            }
            out.text(name);
            // The file has a blank between this and the colon that follows, the screen has none:
            // "<Internal> : Slot 4" against "<Internal>: Slot 4".
            out.file("<%s> ", where);
            out.screen("<");
            out.screen(where);
            out.screen(">");
        }
        out.file(": Slot %d\n", info.slotNumber);
        out.screen(":");
        out.screen(" Slot ");
        out.screenNumber(info.slotNumber);
        out.screen("\n");
        // Standard SCSI inquiry data holds the vendor in bytes 8 to 15 and the product in bytes 16
        // to 31.
        out.text("                Vendor Id          : " + PdListReader::inquiryText(info.inquiryData, 8, 15));
        out.text("\n");
        out.text("                Product Id         : " + PdListReader::inquiryText(info.inquiryData, 16, 31));
        out.file("\n                State              : ");
        out.screen("\n");
        out.screen("                State              : ");
        out.text(driveStateText(info));
        out.text("\n");

        std::string diskType = "                Disk Type          : ";
        diskType += row(kInterfaces, info.intf());
        diskType += ",";
        // The parts are joined by commas: interface 2 with this bit set and a media type other
        // than 0 gives "SAS,FDE,Solid State Device".
        if (info.security & _CV_PD_INFO::kFdeCapable) diskType += "FDE,";
        diskType += info.mediaType != 0 ? "Solid State Device" : "Hard Disk Device";
        out.text(diskType);
        out.text("\n");
        // The size is a count of blocks, so it needs the drive's own block size to become a
        // capacity.
        const std::string capacity = sizeText(info.coercedSize, info.userDataBlockSize);
        out.file("                Capacity           : %s\n", capacity.c_str());
        out.screen("                Capacity           : ");
        out.screen(capacity);
        out.screen("\n");
        out.text("                Power State        : ");
        out.text(info.powerState != 0 ? "Spun down" : "Active");
        out.text("\n");
        // The table's order decides, not the bit number: with bits 1 and 3 set, "Copyback" is
        // shown and "Patrol Read" is not.
        for (const BitWord& op : kDriveOperations) {
            if ((d.progress.active >> op.bit) & 1u) {
                out.text("                Operation In Progress : ");
                out.text(op.word);
                out.text("\n");
                break;
            }
        }
        out.text("\n");
    }
    return 0;
}

int ShowSummaryCp::printStorage(const ShowSummaryRead& r, SummarySink& out) {
    if (r.ldCount != 0) {
        out.text("Storage\n\n");
        out.file("       Virtual Drives\n");
        out.screen("       Virtual Drives");
    }
    out.screen("\n");
    for (const ShowSummaryRead::Ld& ld : r.lds) {
        // The record that readDetails could not fill is the last one, so the logical drives before
        // it are already on the page.
        if (ld.status != 0) return ld.status;
        const _CV_LD_INFO& info = ld.info;
        const _CV_LD_PARAMETERS& params = info.ldConfig.params;
        const std::string size = sizeText(info.size, ld.blockSize);
        const std::string name = fieldText(info.ldConfig.properties.name, sizeof info.ldConfig.properties.name);
        out.file("                Virtual drive      : Target Id %d,VD name %s\n", static_cast<int>(ld.targetId),
                 name.c_str());
        out.screen("                Virtual drive      : Target Id ");
        out.screenNumber(static_cast<int>(ld.targetId));
        out.screen(",VD name ");
        out.screen(name);
        out.screen("\n");
        out.file("                Size               : %s\n", size.c_str());
        out.screen("                Size               : ");
        out.screen(size);
        out.screen("\n");
        out.text("                State              : ");
        out.text(params.state < 3 ? kLdStates[params.state] : "Optimal");
        out.text("\n");
        const std::uint32_t active = info.progInfo.active;
        // The mask keeps bits without a word in kLdOperations from opening the line. Unlike a
        // drive, a logical drive shows each running operation: 0x5 gives "Consistency Check" and
        // "Initialization". The file gets a newline after each word, the screen one after the
        // last.
        if (active & 0x0Fu) {
            out.text("                Operation In Progress : ");
            for (unsigned bit = 0; bit < 4; ++bit) {
                if (!((active >> bit) & 1u)) continue;
                out.text(kLdOperations[bit]);
                out.file("\n");
            }
            out.screen("\n");
        }
        out.text("                RAID Level         : ");
        // Tested first, because such a drive is shown by this word and not by a RAID level.
        if (params.isSSCD != 0) {
            out.file("Quicktier\n");
            out.screen("Quicktier \n");
        } else {
            // Level 17 is shown as RAID 1. More than one span puts a 0 after the level: level 5
            // reads "50" with two spans and "5" with one, and level 17 with two spans reads "10".
            const unsigned level = params.PRL == 17 ? 1u : params.PRL;
            if (params.spanDepth > 1) {
                char digits[16] = {0};
                Convertitoa(level, digits);
                out.text(digits);
                out.file("%d\n", 0);
                out.screenNumber(0);
                out.screen("\n");
            } else {
                out.file("%d\n", static_cast<int>(level));
                out.screenNumber(static_cast<int>(level));
                out.screen("\n");
            }
        }
        // The line is left out where the adapter has no snapshot support, so "Disabled" means
        // supported but not switched on.
        if (ld.snapshotSupported) {
            const char* enabled = params.snapshotEnabled != 0 ? "Enabled" : "Disabled";
            out.text("                Snapshot State     : ");
            out.text(enabled);
            out.text("\n");
        }
        out.text("\n");
    }
    return 0;
}
