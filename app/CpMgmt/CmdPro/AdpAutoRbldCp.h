// -AdpAutoRbld: turns the controller's automatic rebuild on or off through
// the controller properties, or shows it.
#ifndef ADPAUTORBLDCP_H
#define ADPAUTORBLDCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpAutoRbldCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPAUTORBLD};
    static constexpr unsigned short kControllerTypes[] = {0};

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
