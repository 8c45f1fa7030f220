// -PDOnline, -PdMarkMissing and -PdLocate {[-start] | -stop} for each drive
// named (the first that fails ends the command), and -PdGetMissing: the
// missing drive positions of the configuration.
#ifndef PDONLNCP_H
#define PDONLNCP_H

#include "PdStateCp.h"
#include "TokenIds.h"

class ParsedObject;

class PdOnLnCp : public PdStateCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDONLINE};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -GetMissing only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // 0, or -1 when the configuration cannot be read (nothing printed).
    int pdGetMissing(CpController* cpController);
};

#endif
