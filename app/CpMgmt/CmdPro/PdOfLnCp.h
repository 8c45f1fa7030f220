// -PDOffline -PhysDrv [E:S,...]: each drive named is taken offline, in the
// order named; the first that fails ends the command.
#ifndef PDOFLNCP_H
#define PDOFLNCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class PdOfLnCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDOFFLINE};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
