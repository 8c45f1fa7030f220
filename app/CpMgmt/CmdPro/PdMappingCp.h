// -DirectPdMapping: shows or changes the direct drive mapping switch kept in
// the controller's manufacturing defaults (byte 31). A change rewrites the
// whole 72-byte record as read and takes effect after a reboot.
#ifndef PDMAPPINGCP_H
#define PDMAPPINGCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class ParsedObject;

class PdMappingCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_DIRECTPDMAPPING};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -Dsply only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
