// -AdpAutoRbld: turns the controller's automatic rebuild on or off through
// the controller properties, or shows it.
#ifndef ADPAUTORBLDCP_H
#define ADPAUTORBLDCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class ParsedObject;

class AdpAutoRbldCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPAUTORBLD};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -Dsply only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
