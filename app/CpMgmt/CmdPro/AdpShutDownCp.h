// -AdpShutDown: tells the controller's firmware to shut down.
#ifndef ADPSHUTDOWNCP_H
#define ADPSHUTDOWNCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpShutDownCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSHUTDOWN};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    // Gives 0 on success, -1 when the parsed object is missing or the opening fails, and otherwise
    // the nonzero status of the shutdown call.
    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
