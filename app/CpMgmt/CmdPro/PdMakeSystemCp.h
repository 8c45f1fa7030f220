// -PDMakeJBOD -PhysDrv [E:S,...]: each drive named becomes a JBOD drive, in the
// order named; the first that fails ends the command.
#ifndef PDMAKESYSTEMCP_H
#define PDMAKESYSTEMCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class PdMakeSystemCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDMAKEJBOD};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
