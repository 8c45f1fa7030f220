// -AdpRestart: tells the controller's firmware to restart, where the
// controller says it can restart on command.
#ifndef ADPRESTARTCP_H
#define ADPRESTARTCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_CTRL_INFO.h"

class AdpRestartCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPRESTART};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    _CV_CTRL_INFO cvCtrlInfo_{};
};

#endif
