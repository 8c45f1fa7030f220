// -pdInfo -PhysDrv [E:S,...]: the description blocks of the drives named,
// in the order named; a drive that is not there is reported and skipped.
#ifndef PDINFOCP_H
#define PDINFOCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class PdInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
