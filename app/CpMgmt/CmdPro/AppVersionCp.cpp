/*
 * Prints the version banner and, for the help tokens, the general help or one help entry.
 * process() first reads the OEM code from the controller into oem_, because the program name, the
 * banner and the help printers all depend on it. A missing controller or a failed read falls back
 * to the default edition, so the command still prints.
 */
#include "AppVersionCp.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "AppVersionParsedObject.h"
#include "AppVersionParser.h"
#include "BrevantVersion.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "FwCalls.h"
#include "HostPlatform.h"
#include "OstString.h"
#include "TokenIds.h"
#include "VxUtil.h"

namespace {

const char kReleaseString[] = BREVANT_RELEASE_STRING;
// The size counts the terminating zero, so with kVersionSize at 21 the release string can have at
// most 20 characters. getVersion() copies without a check of its own and relies on this.
static_assert(sizeof kReleaseString <= AppVersionCp::kVersionSize, "release string too long");

}  // namespace

AppVersionCp::AppVersionCp(unsigned char oem) : CommandProcessor(), oem_(oem) {}

AppVersionCp::~AppVersionCp() {}

CommandProcessor* AppVersionCp::create(unsigned short /*controllerType*/) {
    // Unlike the other processors, serves every controller type (it also
    // runs without any controller).
    return new AppVersionCp();
}

void AppVersionCp::getVersion(char* dst) { std::memcpy(dst, kReleaseString, sizeof kReleaseString); }

const char* AppVersionCp::programName(unsigned char oem) { return oem == kOemVerbix2 ? "Verbix2" : "Brevant"; }

unsigned char AppVersionCp::readOem(CpController* cpController) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    if (controller == nullptr) {
        return kDefaultOem;
    }
    _CV_MFC_FEATURES features;
    std::memset(&features, 0, sizeof features);
    // The private command's reply begins with the 32-bit OEM id; its low
    // byte is the OEM code.
    const int status = fw::read<FwCmd::kCtrlGetOemInfo>(controller, features);
    // A failed command gives the default code, whatever the buffer holds by then.
    return status == 0 ? features.oem : kDefaultOem;
}

int AppVersionCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    // Without its parsed object the command prints nothing.
    AppVersionParsedObject* po = opening.parsedObject<AppVersionParsedObject>(nullptr);
    if (po == nullptr) return -1;
    oem_ = readOem(cpController);

    // Exactly fits "Brevant", 7 characters and the zero; a longer program name would be cut by
    // snprintf.
    char name[8];
    std::snprintf(name, sizeof name, "%s", programName(oem_));

    char release[kVersionSize];
    getVersion(release);
    char banner[128];
    // The Verbix2 banner needs both the platform's setting and OEM code 8; the help texts follow
    // the OEM code alone.
    if (hostPlatform().oemBanner && oem_ == kOemVerbix2) {
        std::snprintf(banner, sizeof banner, "\n\tQuorvel(R) RAID Command Line Utilities Version 2\n\t\tVer %s\n\n",
                      release);
    } else {
        std::snprintf(banner, sizeof banner, "\n      Brevant SAS RAID Management Tool  Ver %s\n\n", release);
    }
    VX_PRINT(string(banner));

    unsigned short tokenId = po->getTokenId();
    if (tokenId != TOKEN_HELP && tokenId != TOKEN_H && tokenId != TOKEN_QUESTION_MARK) {
        return 0;
    }
    string word = po->getHelpCmd();
    if (word.length() == 0) {
        printHelp(oem_);
        return 0;
    }
    return printHelpWord(word.c_str(), name);
}
