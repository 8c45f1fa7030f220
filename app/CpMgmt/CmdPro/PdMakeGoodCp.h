// -PDMakeGood -PhysDrv [E:S,...] [-Force]: each drive named becomes
// unconfigured good, in the order named; a JBOD drive only with -Force. The
// first that fails ends the command.
#ifndef PDMAKEGOODCP_H
#define PDMAKEGOODCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class PdMakeGoodCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDMAKEGOOD};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
