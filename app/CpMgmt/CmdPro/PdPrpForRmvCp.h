// -PdPrpRmv [-UnDo] -PhysDrv [E:S,...]: each drive named is prepared for
// removal (spun down), or with -UnDo taken back; the first that fails ends
// the command.
#ifndef PDPRPFORRMVCP_H
#define PDPRPFORRMVCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class PdPrpForRmvCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDPRPRMV};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
