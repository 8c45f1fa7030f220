// -DestroySecurityKey and -DeleteSecurityKey (the form adapters of OEM 2
// take) on one adapter: with -Force, the controller's security key is
// removed; the firmware refuses while secured logical drives exist.
#ifndef DESTROYLOCKKEYCP_H
#define DESTROYLOCKKEYCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class DestroyLockKeyCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DESTROYSECURITYKEY};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;
    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
