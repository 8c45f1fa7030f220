#include "VxExitCode.h"

#include "CpController.h"
#include "OstError.h"
#include "TdxErrorMsg.h"
#include "TokenIds.h"
#include "VxUtil.h"

namespace {
const char kUnknownError[] = "\n  Unknown error \n";
const char kDescriptionLead[] = "\nFW error description: ";
}  // namespace

const char* VxExitCode::statusText(int status, bool harbel) {
    const TdxErrorMsg* table = harbel ? TdxHarbelErrorMsg : TdxGenErrorMsg;
    for (std::size_t i = 0; i < TdxErrorMsg::kRows; ++i) {
        if (static_cast<long long>(table[i].tdxStat) == static_cast<long long>(status)) {
            return table[i].message;
        }
    }
    return nullptr;
}

int VxExitCode::map(int rc, unsigned int errorWord, bool harbel, string* description) {
    if (description != nullptr) *description = "";
    if (rc == 0) return 0;
    const bool firmwareFailure = errorWord != 0 && OstError::category(errorWord) == OstError::kCategoryFirmware &&
                                 OstError::code(errorWord) != 0;
    if (firmwareFailure) {
        if (rc == -1) return 1;
        if (description != nullptr) {
            const char* text = statusText(rc, harbel);
            *description = text != nullptr ? text : kUnknownError;
        }
        // The status whose description is printed: the command's result,
        // which is its first failure. The word holds the last firmware
        // failure of the run, which after several failures (a list of
        // logical drives, several adapters) is another one.
        return rc;
    }
    return rc == -1 ? 1 : rc;
}

int VxExitCode::compute(int rc) {
    if (rc == 0) return 0;
    string description;
    const int exitCode = map(rc, GET_OSTERROR(), isOEMHarbel, &description);
    if (description.length() > 0) {
        PRINT_MESSAGE(0x1, kDescriptionLead);
        PRINT_MESSAGE(0x1, description.c_str());
    }
    return exitCode;
}

int VxExitCode::toProcessStatus(int exitCode) { return (exitCode >= 0 && exitCode <= 255) ? exitCode : 255; }

int VxExitCode::toProcessStatus(int exitCode, unsigned short commandId) {
    if (commandId == TOKEN_LDGETNUM || commandId == TOKEN_PDGETNUM) {
        return exitCode & 0xFF;
    }
    return toProcessStatus(exitCode);
}
