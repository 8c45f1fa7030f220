// -CfgClr: clears the whole configuration (every drive group and logical
// drive) of an adapter. Without -Force the firmware refuses while cache
// data would be lost, and the Solaris build refuses while a logical drive
// holds the operating system.
#ifndef ADPCFGCLRCP_H
#define ADPCFGCLRCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpCfgClrCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGCLR};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
