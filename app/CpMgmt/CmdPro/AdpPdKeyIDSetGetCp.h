// -GetKeyID (of the adapter, or of each listed drive) and -SetKeyID (of the
// adapter) on one adapter.
#ifndef ADPPDKEYIDSETGETCP_H
#define ADPPDKEYIDSETGETCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpPdKeyIDSetGetCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETKEYID, TOKEN_SETKEYID};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Only -SetKeyID changes the controller.
    static bool changesController(const ParsedObject& po);
    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
