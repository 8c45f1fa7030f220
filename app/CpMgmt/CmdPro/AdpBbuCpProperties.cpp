// -AdpBbuCmd -GetBbuProperties, -SetBbuProperties -f <file> and
// -getBbumodes.
#include <string>

#include "AdpBbuCp.h"
#include "AdpBbuPo.h"
#include "BbuLearnSchedule.h"
#include "BbuPropertiesFile.h"
#include "BbuRecords.h"
#include "FileIO.h"
#include "FwCommands.h"
#include "PageWriter.h"
#include "TdxStat.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {

// Divisor that turns the learn period from seconds into whole days, dropping the remainder:
// 2592000 gives 30.
const std::uint32_t kSecondsPerDay = 86400;

}  // namespace

// The reads form a chain in which each runs only if the one before returned 0. The first failing
// status is returned, and the structures after it are not filled, so callers must not use any of
// the three unless the result is 0.
int AdpBbuCp::readPropertiesStatusDesign(CpController* cpController, _CV_BBU_PROPERTIES* properties,
                                         _CV_BBU_STATUS* status, _CV_BBU_DESIGN_INFO* design) {
    int rc = readProperties(cpController, properties);
    if (rc == 0) rc = readStatus(cpController, status);
    if (rc == 0) rc = readDesign(cpController, design);
    return rc;
}

int AdpBbuCp::handleGetBbuProperties(CpController* cpController, AdpBbuPo* po) {
    _CV_BBU_PROPERTIES properties;
    _CV_BBU_STATUS status;
    _CV_BBU_DESIGN_INFO design;
    // A failed read ends with its status, so that a battery that is not there
    // is described as such at the end of the run.
    const int rc = readPropertiesStatusDesign(cpController, &properties, &status, &design);
    if (rc != 0) return rc;
    printBbuProperties(po, &properties, status.batteryType, design.transparentLearns, design.bbuMode);
    return 0;
}

// Needs properties that were read successfully. The battery type and design mode serve only to
// decide whether the mode line is added.
void AdpBbuCp::printBbuProperties(AdpBbuPo* po, _CV_BBU_PROPERTIES* properties, std::uint8_t batteryType,
                                  std::uint8_t transparentLearns, std::uint8_t designBbuMode) {
    // Kept in a std::string so that the c_str() passed to the message below stays valid during the
    // call.
    const std::string nextLearn = properties->autoLearnMode != _CV_BBU_PROPERTIES::kAutoLearnEnabled
                                      ? "None"
                                      : BbuLearnSchedule::dateText(properties->nextLearnTime);
    PRINT_MESSAGE(0x31309, po->getDisplayControllerId(),
                  static_cast<unsigned long>(properties->autoLearnPeriod / kSecondsPerDay), nextLearn.c_str(),
                  static_cast<int>(properties->learnDelayInterval),
                  BbuLearnSchedule::autoLearnModeText(properties->autoLearnMode, transparentLearns != 0));
    // The mode line needs both a Kelvra08 battery and a design with a nonzero mode; otherwise it
    // is left out.
    if (batteryType == _CV_BBU_STATUS::kKelvra08 && designBbuMode != 0)
        PageWriter::out(vxFormat("  BBU Mode = %d\n", static_cast<int>(properties->bbuMode)));
}

// Everything that can refuse the change comes before the single write at the end: the three reads,
// the file, the battery check and the parsing. A refusal therefore leaves the controller's
// properties as they were. Failures return -1, whatever the underlying status.
int AdpBbuCp::handleSetBbuProperties(CpController* cpController, AdpBbuPo* po) {
    _CV_BBU_PROPERTIES properties;
    _CV_BBU_STATUS status;
    _CV_BBU_DESIGN_INFO design;
    if (readPropertiesStatusDesign(cpController, &properties, &status, &design) != 0) return -1;

    const string fileName = po->getFileName();
    std::string why;
    // On failure the reason comes back in why, which goes into the second message with the file
    // name.
    FileHandle* file = BbuPropertiesFile::open(fileName.c_str(), &why);
    if (file == nullptr) {
        report("Failed open file.");
        PRINT_MESSAGE(0x3130C, displayId_, fileName.c_str(), why.c_str());
        return -1;
    }
    // This check comes after the open, so a file that cannot be opened is reported first, and this
    // path has to close the handle itself.
    if (design.transparentLearns != 0 && status.batteryType == _CV_BBU_STATUS::kQvmc) {
        FileIO::getInstance()->fclose(file);
        report("Can not set bbu properties for QVMC Battery with Transparent Learn.");
        return -1;
    }
    // The battery facts tell the parser which settings to accept; the two design bytes are reduced
    // to yes or no.
    const BbuPropertiesFile::Battery battery = {status.batteryType, design.transparentLearns != 0, design.bbuMode != 0};
    // Edits the local properties copy in place; nothing reaches the controller yet.
    const BbuPropertiesFile::Result result = BbuPropertiesFile::apply(file, battery, &properties);
    // Closed before the result is examined, so that the returns in the switch cannot leak the
    // handle.
    FileIO::getInstance()->fclose(file);
    switch (result) {
        // The only result that reaches the write below.
        case BbuPropertiesFile::kApplied:
            break;
        case BbuPropertiesFile::kUnreadable:
            report("Failed to read the properties file whole; nothing was changed.");
            return -1;
        case BbuPropertiesFile::kNoMatch:
            report("No Property match found in File. Set BBU Properties Failed.");
            return -1;
        case BbuPropertiesFile::kNoBbuMode:
            report("Does not support BBU Mode.");
            return -1;
        case BbuPropertiesFile::kInvalidBbuMode:
            PageWriter::out("\nInvalid bbuMode mode \n");
            return -1;
        case BbuPropertiesFile::kInvalidAutoLearnMode:
            report("Set BBU Properties Failed.");
            PageWriter::out("\nInvalid AutoLearn mode \n");
            return -1;
        case BbuPropertiesFile::kInvalidLearnDelay:
            report("Set BBU Properties Failed.");
            PageWriter::out("\nInvalid learnDelayInterval value \n");
            return -1;
    }
    // The whole record goes back, not just the settings taken from the file, which is why it had
    // to be read first.
    const int rc = BbuRecords::writeProperties(cpController, properties);
    if (rc != 0) {
        reportFailure(FwCmd::kBbuSetProp, rc, "Set BBU Properties Failed.");
        return -1;
    }
    report("Set BBU Properties Succeeded.");
    return 0;
}

// The properties are read only for the current mode number. A failure there gives -1, while a
// failure of the mode list returns its own status.
int AdpBbuCp::handleGetBbuModes(CpController* cpController, AdpBbuPo* po) {
    _CV_BBU_PROPERTIES properties;
    const int propertiesRc = readProperties(cpController, &properties);
    if (propertiesRc != 0) return -1;
    // Mode 0 only adds this notice; the list of modes is still fetched and printed.
    if (properties.bbuMode == 0) {
        PageWriter::out("Undefined BBU Modes.");
        PageWriter::newline();
    }
    std::vector<_CV_BBU_MODE> modes;
    const int rc = getBBUModeList(cpController, &modes);
    // A controller that does not know the command gets its own wording, since the information is
    // unavailable rather than the read having gone wrong.
    if (rc == TDX_STAT_INVALID_DCMD) {
        reportFailure(FwCmd::kBbuGetModeList, rc, "BBU Mode Information not available.");
    } else if (rc != 0) {
        reportFailure(FwCmd::kBbuGetModeList, rc, "Get BBU Modes Failed.");
    } else {
        printBbuModes(po, modes);
    }
    return rc;
}
