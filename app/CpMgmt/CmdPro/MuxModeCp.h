// -AdpGetConnectorMode shows and -AdpSetConnectorMode changes whether each
// multiplexed connector leads to the internal or the external port; a change
// takes effect after a reboot.
#ifndef MUXMODECP_H
#define MUXMODECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class ParsedObject;

class MuxModeCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPGETCONNECTORMODE, TOKEN_ADPSETCONNECTORMODE};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -MuxGetMode only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The display text of a connector mode ("" for a mode without one).
    static const char* GetDispString(int mode);
};

#endif
