// -PDClear: starts and stops the clearing of the listed drives and reports
// its progress (-ProgDsply is the live display of the Solaris build).
#ifndef PDCLRCP_H
#define PDCLRCP_H

#include "CommandProcessor.h"
#include "ParserUtil.h"
#include "TokenIds.h"

class ParsedObject;

class PdClrCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDCLEAR};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. The progress displays only read.
    static bool changesController(const ParsedObject& po);
    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    int displayProgress(CpController* cpController, EnclSlotIdList* list, int displayId);
};

#endif
