// -AdpBootDrive: shows the controller's boot device (a logical drive or a
// drive in JBOD state) or makes a logical drive or JBOD drive the boot
// device, or stops it being one, through the adapter's BIOS data.
#ifndef ADPBOOTDRIVECP_H
#define ADPBOOTDRIVECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class Adapter;
class AdpBootDriveParsedObject;
class RaidManager;

class ParsedObject;

class AdpBootDriveCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPBOOTDRIVE};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -Get only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    int showBootDrive(Adapter* adapter, int displayId);
    int changeBootLd(RaidManager* manager, Adapter* adapter, const AdpBootDriveParsedObject& po, bool unset,
                     int displayId);
    int changeBootPd(CpController* cpController, RaidManager* manager, Adapter* adapter,
                     const AdpBootDriveParsedObject& po, bool unset, int displayId);
};

#endif
