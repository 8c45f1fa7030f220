// -PDInstantSecureErase: the instant secure erase of self-encrypting drives
// (the firmware's reprovision), or, for a drive locked by a foreign key on
// an adapter with drive security, the firmware's recover-locked. Either way
// the drive's data is gone, so both need -Force. The older keyword
// PDREPROVISION is refused.
#ifndef PDREPROVISIONCP_H
#define PDREPROVISIONCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class PdReprovisionCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDINSTANTSECUREERASE, TOKEN_PDREPROVISION};
    static constexpr unsigned short kControllerTypes[] = {0};
    // The refused older keyword touches nothing.
    static bool changesController(const ParsedObject& po);
    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
