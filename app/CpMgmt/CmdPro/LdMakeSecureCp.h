// -LDMakeSecure: secures the listed logical drives (the controller encrypts
// them with its security key) where the firmware allows it.
#ifndef LDMAKESECURECP_H
#define LDMAKESECURECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class LdMakeSecureCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDMAKESECURE};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;
    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
