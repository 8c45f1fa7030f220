/*
 * Runs one event-capture request against one adapter. process opens the command, chooses the
 * adapter call by the parsed suboption and prints a closing line; getCapture and showSettings
 * print for themselves and give the result directly. The segments can be copied only once capture
 * is stopped: getAEC answers TDX_STAT_AEC_NOT_STOPPED until then, and getCapture turns that into a
 * message and -1. Failures come back either as -1 or as the adapter's own status, depending on the
 * branch.
 */
#include "AdAECCp.h"

#include <cstring>
#include <vector>

#include "AdAECPo.h"
#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FileIO.h"
#include "Logger.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VxUtil.h"
#include "_CV_AEC_SETTINGS.h"

static CpRegistration<AdAECCp> gAdAECReg;

namespace {

// One captured segment, as the firmware hands it over.
constexpr std::size_t kSegmentLength = 32768;

}  // namespace

// A parsed object of another type makes the cast null and counts as not changing anything.
// Suboptions are treated as changing unless listed here, so a new one that only reads has to be
// added to this test.
bool AdAECCp::changesController(const ParsedObject& po) {
    const AdAECPo* p = dynamic_cast<const AdAECPo*>(&po);
    return p != nullptr && p->getSuboption() != AdAECPo::kGet && p->getSuboption() != AdAECPo::kShow;
}

int AdAECCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdAECPo* po = opening.parsedObject<AdAECPo>("AdAECPo *");
    // Tested before open, so a request of the wrong type ends here without the controller being
    // opened.
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    rmPtr_ = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();
    const int displayId = opening.displayId();

    // The cases that break out of the switch each set this text, and the others return, so the
    // print after the switch never gets a null pointer. A new case has to do one or the other.
    const char* done = nullptr;
    int status = 0;
    switch (po->getSuboption()) {
        case AdAECPo::kStart:
            status = adapter->startAEC(po->getNumEvents());
            done = "Advanced Event Capture is started.\n";
            break;
        case AdAECPo::kStop:
            status = adapter->stopAEC();
            done = "Advanced Event Capture is stopped.\n";
            break;
        case AdAECPo::kDisable:
            status = adapter->disableAEC();
            done = "Advanced Event Capture is disabled.\n";
            break;
        case AdAECPo::kCaptureMode:
            status = adapter->setAECCaptureMode(po->getCaptureMode());
            done = "Advanced Event Capture mode is set.\n";
            break;
        case AdAECPo::kGet:
            return getCapture(adapter, *po, displayId);
        case AdAECPo::kShow:
            return showSettings(adapter);
        case AdAECPo::kFilter:
            status = adapter->filterAECMask(po->getFilterValue(), po->getGroupValue());
            // Mask commands hand their status on through maskRefused, while the commands that
            // break with a failure are reduced to -1 after the switch. A status of 3 thus comes
            // back as 3 from the filter command but as -1 from start.
            if (status != 0) return maskRefused(status, displayId, "Advanced Event Capture filter");
            done = "Advanced Event Capture filter mask is set. \n";
            break;
        case AdAECPo::kClearMask:
            status = adapter->clearAECMask(po->getFilterValue(), po->getGroupValue());
            if (status != 0) return maskRefused(status, displayId, "Advanced Event Capture clear");
            done = "Advanced Event Capture mode filter mask is cleared. \n";
            break;
        default:
            return 0;
    }
    if (status != 0) return -1;
    PRINT_MESSAGE(0x1, done);
    return 0;
}

// A filter mask the controller did not take: the firmware refused the
// command (its status is the result, as for a segment that cannot be read),
// or it answered with a mask other than the one sent, having applied only
// part of it.
int AdAECCp::maskRefused(int status, int displayId, const char* operation) {
    PRINT_MESSAGE(0x36017, displayId, operation);
    if (status != -1) return status;
    PRINT_MESSAGE(0x1, "The controller did not apply the whole mask.\n");
    return -1;
}

// The captured segments into the capture file, in segment order, each as
// the firmware delivered it. A segment that cannot be read ends the copy
// with its status: the file then holds the segments before it.
int AdAECCp::getCapture(Adapter* adapter, const AdAECPo& po, int displayId) {
    const string name = po.getFileName();
    // Opened ahead of the settings read, so a name that cannot be opened costs no adapter command.
    // From here on the handle has to reach the fclose below, which is why the loop leaves by break
    // and not by return.
    FileHandle* file = FileIO::getInstance()->fopenNoFollow(name.c_str(), "wb");
    if (file == nullptr) {
        VXLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, 0x0300u, name.c_str());
        PRINT_MESSAGE(0x30009, name.c_str());
        return -1;
    }
    _CV_AEC_SETTINGS settings;
    // A failed read leaves the settings zero: no segment to copy.
    adapter->showAECSettings(&settings);
    const std::uint32_t segments = settings.numCapturedSegments;

    std::vector<std::uint8_t> segment(kSegmentLength);
    int result = 0;
    for (std::uint32_t k = 0; k < segments; ++k) {
        // The whole buffer is written for each segment, so without this clearing a segment that
        // fills only part of it would carry bytes of the previous one into the file. Three
        // segments give 3 * 32768 = 98304 bytes.
        std::memset(segment.data(), 0, segment.size());
        std::uint32_t next = 0;
        const int status = adapter->getAEC(segment.data(), static_cast<unsigned char>(k), &next);
        // Tested before the general failure, which would otherwise show message 0x36017 and return
        // the raw status for a condition the user can cure by stopping the capture.
        if (status == TDX_STAT_AEC_NOT_STOPPED) {
            PRINT_MESSAGE(0x1, "Advanced Event Capture is not stopped.");
            PRINT_MESSAGE(0x2);
            result = -1;
            break;
        }
        if (status != 0) {
            PRINT_MESSAGE(0x36017, displayId, "Advanced Event Capture get");
            result = status;
            break;
        }
        // With an item size of 1 the result counts bytes, so a partly written segment also shows
        // as a failure.
        if (FileIO::getInstance()->fwrite(segment.data(), 1, segment.size(), file) != segment.size()) {
            PRINT_MESSAGE(0x36078);
            result = -1;
            break;
        }
    }
    // Buffered bytes may reach the disk only at the close, so a full disk can first show here. The
    // close runs after a failed copy too, but its own failure is reported only when nothing failed
    // earlier; the first error keeps its message and result.
    if (FileIO::getInstance()->fclose(file) != 0 && result == 0) {
        PRINT_MESSAGE(0x36078);
        result = -1;
    }
    if (result != 0) return result;
    PRINT_MESSAGE(0x1, "Events are captured in the file ");
    PRINT_MESSAGE(0x1, name.c_str());
    PRINT_MESSAGE(0x2);
    return 0;
}

int AdAECCp::showSettings(Adapter* adapter) {
    _CV_AEC_SETTINGS s;
    // Nothing has been printed at this point, so a failed read leaves no heading without figures.
    if (adapter->showAECSettings(&s) != 0) return -1;
    PRINT_MESSAGE(0x1, "Advanced Event Capture Settings: \n\n");
    // State, control and mode are read as flags: a value of 2 gives the same word as 1.
    PRINT_MESSAGE(0x3720d, s.state != 0 ? "Yes" : "No");
    PRINT_MESSAGE(0x3720e, s.control != 0 ? "Started" : "Stopped");
    PRINT_MESSAGE(0x3720f, s.mode != 0 ? "Full" : "Continuous");
    PRINT_MESSAGE(0x37207, static_cast<int>(s.numEvents));
    PRINT_MESSAGE(0x37208, static_cast<int>(s.numCapturedEvents));
    PRINT_MESSAGE(0x37209, static_cast<int>(s.numCapturedSegments));
    PRINT_MESSAGE(0x3720a, static_cast<int>(s.filterMaskHost));
    PRINT_MESSAGE(0x3720b, static_cast<int>(s.filterMaskFw));
    return 0;
}
