// -AdpDiag: runs the controller's self-diagnostic for a number of seconds.
#ifndef ADPDIAGCP_H
#define ADPDIAGCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpDiagCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPDIAG};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
