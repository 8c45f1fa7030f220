// -AdpAEC: starts, stops or disables the controller's advanced event
// capture, sets its mode or a filter mask, shows its settings, or copies
// the captured segments into the capture file.
#ifndef ADAECCP_H
#define ADAECCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class Adapter;
class AdAECPo;
class RaidManager;

class AdAECCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPAEC};
    static constexpr unsigned short kControllerTypes[] = {0};
    // -get and -show only read.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    int getCapture(Adapter* adapter, const AdAECPo& po, int displayId);
    int showSettings(Adapter* adapter);
    int maskRefused(int status, int displayId, const char* operation);

    RaidManager* rmPtr_ = nullptr;
};

#endif
