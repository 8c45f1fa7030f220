// -FwTermLog: shows the controller firmware's terminal log (-Dsply), clears
// it (-Clear), and sets or shows whether the battery keeps it across a
// power loss (-BBUon, -BBUoff, -BBUoffTemp, -BBUGet).
#ifndef ADPTTYLOGCP_H
#define ADPTTYLOGCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"

class AdpTTYLogCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_FWTERMLOG};
    static constexpr unsigned short kControllerTypes[] = {0};
    // The display and the battery setting's get form only read.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;
    // With -aALL the sub-option runs on every adapter, also after one
    // failed.
    bool runsOtherAdaptersAfterFailure() const override { return true; }

    // Every sub-option but the display: 0, -1 or the firmware status.
    static int handelSubop(CpController* cpController, int displayId, std::uint16_t suboption);
};

#endif
