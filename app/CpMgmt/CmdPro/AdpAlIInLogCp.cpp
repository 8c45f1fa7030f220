/*
 * Gathers everything for one adapter's report in member records and only then prints it. process
 * calls read for the head, then the drive, logical drive and event readers, then the terminal log
 * walk, and last print, which works from what these left behind. The order matters because print
 * sends no requests to make up for a skipped step. A failure in read ends the command before any
 * report, while a later section's failure still prints the part that precedes it.
 */
#include "AdpAlIInLogCp.h"

#include <cstring>
#include <string>

#include "AdpAllInOneLogParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "HostFiles.h"
#include "TermLogWalk.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "apstring.h"

static CpRegistration<AdpAlIInLogCp> gAdpAlIInLogReg;

namespace {

using Page = PageWriter;

}  // namespace

AdpAlIInLogCp::AdpAlIInLogCp() = default;

int AdpAlIInLogCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.openManager() != 0) return -1;
    rmPtr = opening.getRaidManager();
    AdpAllInOneLogParsedObject* po = opening.parsedObject<AdpAllInOneLogParsedObject>("AdpAllInOneLogParsedObject *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();
    const int status = read(cpController, displayId);
    if (status != 0) return status;
    // A section that cannot be read ends the report (print stops there):
    // the later sections are not asked.
    if (readDrives(cpController) == 0 && readLds(cpController) == 0 && readEvents() == 0) {
        // A terminal log that cannot be read says so; the report goes on.
        (void)TermLogWalk::walkTexts(
            cpController,
            [](void* sink, const char* text) { static_cast<std::vector<std::string>*>(sink)->push_back(text); },
            &read_.termLog, &read_.termLogReadFailed);
    }
    // Reached even when a section could not be read: print shows the sections before it and passes
    // the failed section's status back as the command's result.
    return print(static_cast<std::uint8_t>(displayId));
}

int AdpAlIInLogCp::read(CpController* cpController, int displayId) {
    AdpAlIInLogRead& r = read_;
    readHost(cpController);

    Controller* controller = fwController(cpController);
    // Battery, clock and design failures are kept in their status fields and do not end the read;
    // only missing controller information does.
    r.bbuStatusStatus = fw::readOrClear<FwCmd::kBbuGetStatus>(controller, r.bbuStatus);
    r.ctrlInfoStatus = fw::read<FwCmd::kCtrlGetInfo>(controller, r.ctrlInfo);
    if (r.ctrlInfoStatus != 0) {
        std::memset(&r.ctrlInfo, 0, sizeof r.ctrlInfo);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return r.ctrlInfoStatus;
    }
    // A time that cannot be read shows as not set.
    r.ctrlTimeStatus = fw::readOrClear<FwCmd::kCtrlGetTime>(controller, r.ctrlTime);
    // A battery's design is read only where the status names one.
    if (r.bbuStatusStatus == 0 && r.bbuStatus.batteryType == _CV_BBU_STATUS::kNoBattery) {
        // A controller without a battery counts as a successful design read: the record is zeroed,
        // so no earlier content can show, and the status is 0.
        std::memset(&r.bbuDesign, 0, sizeof r.bbuDesign);
        r.bbuDesignStatus = 0;
    } else {
        r.bbuDesignStatus = fw::readOrClear<FwCmd::kBbuGetDesignInfo>(controller, r.bbuDesign);
    }
    return 0;
}

int AdpAlIInLogCp::print(std::uint8_t displayId) {
    if (read_.ctrlInfo.vendorId == kOemBannerVendorId) {
        VX_PRINT(
            string("\n     Quorvel(R) RAID Command Line Utilities Version "
                   "     ========================================================================="));
    } else {
        VX_PRINT(
            string("\n      SAS RAID Management Tool Command Line Utilities \n"
                   "     ==================================================="));
    }
    Page::newline();
    Page::newline();
    PRINT_MESSAGE(0x12, static_cast<int>(displayId));
    printHostLines();

    printControllerSection();

    // Each section prints only while the ones before it gave 0. If the logical drives could not be
    // read, the drives still appear, and the events are passed over.
    int status = printDrives(displayId);
    if (status == 0) {
        Page::newline();
        status = printLds();
    }
    if (status == 0) {
        Page::newline();
        status = printEvents(displayId);
    }
    // The return below also leaves out the terminal log and the closing date.
    if (status != 0) {
        // A report cut short says where and why.
        PRINT_MESSAGE(0x31a13, static_cast<int>(displayId), endedAt_.c_str());
        return status;
    }

    Page::newline();
    Page::newline();
    Page::out("                              Online History");
    Page::out("\n                            ===============");
    Page::newline();
    Page::newline();
    Page::newline();
    Page::newline();
    PRINT_MESSAGE(0x36007, static_cast<int>(displayId));
    Page::newline();
    // No line end is added between chunks, because a chunk may stop in the middle of a line that
    // the next one continues.
    for (const std::string& chunk : read_.termLog) PRINT_MESSAGE(0x1, chunk.c_str());
    // The failure stands on a line of its own, not after a text cut short.
    if (read_.termLogReadFailed && !read_.termLog.empty() && !read_.termLog.back().empty() &&
        read_.termLog.back().back() != '\n')
        Page::newline();
    if (read_.termLogReadFailed) PRINT_MESSAGE(0x36006);
    Page::newline();
    Page::newline();

    printClosingDate();
    Page::newline();
    Page::newline();
    return 0;
}

void AdpAlIInLogCp::printControllerDate() {
    static const std::uint8_t kZero[sizeof(_CV_TIME_STAMP)] = {};
    Page::out("Date/Time:          ");
    // A stamp counts as unset only when all its bytes are zero. Otherwise the numbers are printed
    // without padding, so 9, 5 and 7 on 14 March 2024 come out as "9:5:7 3/14, 2024".
    if (std::memcmp(&read_.ctrlTime, kZero, sizeof kZero) == 0) {
        Page::out("Not Set");
    } else {
        Page::out(vxFormat("%d:%d:%d %d/%d, %d", read_.ctrlTime.hour, read_.ctrlTime.minute, read_.ctrlTime.second,
                           read_.ctrlTime.month, read_.ctrlTime.day, read_.ctrlTime.year));
    }
    Page::newline();
}

void AdpAlIInLogCp::GetOSVersion() {
    std::string line;
    // Without a readable line the whole entry is left out, label included.
    if (!HostFiles::readFirstLine("/etc/release", 57, &line)) return;
    const std::size_t first = line.find_first_not_of(' ');
    // A line of spaces only gives npos, and substr would throw on that position, so this case
    // becomes an empty text after the label.
    std::string rest = first == std::string::npos ? std::string() : line.substr(first);
    // The cut comes after the leading spaces are dropped, so they do not use up any of the 49
    // characters.
    if (rest.size() > 49) rest.resize(49);
    Page::out(vxFormat("%-20s%s\n", "Operating System:", rest.c_str()));
}
