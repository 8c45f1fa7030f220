// -AdpGetConnectorMode shows and -AdpSetConnectorMode changes whether each
// multiplexed connector leads to the internal or the external port; a change
// takes effect after a reboot.
#ifndef MUXMODECP_H
#define MUXMODECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class MuxModeCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPGETCONNECTORMODE, TOKEN_ADPSETCONNECTORMODE};
    static constexpr unsigned short kControllerTypes[] = {0};

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The display text of a connector mode ("" for a mode without one).
    static const char* GetDispString(int mode);
};

#endif
