// -PDOnline, -PdMarkMissing and -PdLocate {[-start] | -stop} for each drive
// named (the first that fails ends the command), and -PdGetMissing: the
// missing drive positions of the configuration.
#ifndef PDONLNCP_H
#define PDONLNCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class PdOnLnCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDONLINE};
    static constexpr unsigned short kControllerTypes[] = {0};

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // 0, or -1 when the configuration cannot be read (nothing printed).
    int pdGetMissing(CpController* cpController);
};

#endif
