// -PDRbld: starts, stops, suspends and resumes the rebuild of the listed
// drives and reports its progress (-ShowProg; -ProgDsply is the live
// display of the Solaris build).
#ifndef PDRBLDCP_H
#define PDRBLDCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class PdRebuildParsedObject;

class ParsedObject;

class PdRbldCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDRBLD};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. The progress displays only read.
    static bool changesController(const ParsedObject& po);
    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    int displayProgress(CpController* cpController, PdRebuildParsedObject* po);
};

#endif
