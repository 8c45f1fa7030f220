// -Version: the controller's product and firmware versions, the program's
// banner, the driver's version, or each drive's model and firmware level.
#ifndef CLIVERSIONCP_H
#define CLIVERSIONCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_CTRL_INFO.h"

class CliVersionPo;

class CliVersionCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_VERSION};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    CliVersionCp();
    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    int handleCtrlVersion();
    int handleCliVersion();
    int handleDriverVersion(CpController* cpController);
    int handlePdVersion(CpController* cpController, int displayId);
    // A block's title: the title, then the rule under it.
    static void printTitle(const char* title);

    _CV_CTRL_INFO cvCtrlInfo_;
    unsigned char oem;
};

#endif
