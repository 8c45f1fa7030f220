// -AdpCcSched: shows the controller's consistency-check schedule or
// changes its mode (with the excluded logical drives), next start time or
// delay between runs.
#ifndef ADPCCSCHEDULINGCP_H
#define ADPCCSCHEDULINGCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class Adapter;
class AdpCCSchedParsedObject;
class ParsedObject;
class RaidManager;

class AdpCCSchedulingCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPCCSCHED};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Every request but -Info changes the controller.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    static int displayInfo(Adapter* adapter, int displayId);
    static int setMode(Adapter* adapter, RaidManager* rm, int displayId, const AdpCCSchedParsedObject& po);
    static int setStartTime(Adapter* adapter, int displayId, const AdpCCSchedParsedObject& po);
    static int setExecDelay(Adapter* adapter, int displayId, const AdpCCSchedParsedObject& po);
};

#endif
