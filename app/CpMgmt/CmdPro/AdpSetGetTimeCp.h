// -AdpGetTime / -AdpSetTime: reads or sets the controller's calendar clock
// with the firmware's time commands (no RAID model involved).
#ifndef ADPSETGETTIMECP_H
#define ADPSETGETTIMECP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"

class ParsedObject;

class AdpSetGetTimeCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETTIME, TOKEN_ADPGETTIME};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -AdpGetTime only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
