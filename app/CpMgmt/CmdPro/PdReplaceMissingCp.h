// -PdReplaceMissing -PhysDrv [E:S] -ArrayA -RowB -aN: the drive fills the
// missing member at row B of array A (indexes in the configuration), and
// the firmware starts rebuilding onto it. The drive list and configuration
// are read raw and the request checked against them first.
#ifndef PDREPLACEMISSINGCP_H
#define PDREPLACEMISSINGCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class PdReplaceMissingCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDREPLACEMISSING};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
