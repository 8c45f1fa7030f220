// -AdpFacDefSet: restores the controller's factory default settings.
#ifndef ADPFACDEFSETCP_H
#define ADPFACDEFSETCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpFacDefSetCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPFACDEFSET};
    static constexpr unsigned short kControllerTypes[] = {0};
    // A constant is enough because a run has no read-only variant; -AdpEventLog instead decides
    // this for each parsed object with a function.
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
