// -AdpPR: the controller's patrol read (mode, start, stop, suspend, resume,
// execution delay, start time, concurrent drives, SSD setting) and its
// information page.
#ifndef ADPPATROLREADCP_H
#define ADPPATROLREADCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class Adapter;
class AdpPrParsedObject;
class ParsedObject;
class RaidManager;

class AdpPatrolReadCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPPR};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Every sub-option but -Info changes the controller.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    static int setMode(Adapter* adapter, int displayId, unsigned char mode);
    static int stop(Adapter* adapter, int displayId);
    static int suspendResume(Adapter* adapter, unsigned short action);
    static int setDelay(Adapter* adapter, int displayId, unsigned short hours);
    static int info(Adapter* adapter, RaidManager* rm, int displayId);
    static bool isSuspended(RaidManager* rm);
};

#endif
