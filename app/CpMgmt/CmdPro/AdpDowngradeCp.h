// -AdpDowngrade: asks the controller to start in its memory-less mode next time.
#ifndef ADPDOWNGRADECP_H
#define ADPDOWNGRADECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpDowngradeCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPDOWNGRADE};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
