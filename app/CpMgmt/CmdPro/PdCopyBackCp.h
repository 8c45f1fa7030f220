// -PDCpyBk: starts a copyback from the first listed drive to the second,
// and stops, suspends and resumes it or reports its progress for one drive
// (-ProgDsply is the live display of the Solaris build).
#ifndef PDCOPYBACKCP_H
#define PDCOPYBACKCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class PdCopyBackParsedObject;

class ParsedObject;

class PdCopyBackCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDCPYBK};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. The progress displays only read.
    static bool changesController(const ParsedObject& po);
    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    int displayProgress(CpController* cpController, PdCopyBackParsedObject* po);
};

#endif
