// -LDGetProp shows one property of each selected logical drive; -LDSetProp
// changes one: a cache-policy bit, the access or disk-cache policy or the
// name through an edit of the logical drive's properties record, or the
// consistency flag, protection information or a blocked access through
// their own firmware commands. Write-back is checked against the battery
// and running reconstructions (CheckCachePolicyImmediate).
#ifndef LDPROPERTYCP_H
#define LDPROPERTYCP_H

#include <cstdint>

#include "CommandProcessor.h"
#include "TokenIds.h"

class Adapter;
class LdPropParsedObject;
class RaidManager;
class VirtualDisk;

class ParsedObject;

class LdPropertyCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDSETPROP, TOKEN_LDGETPROP};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. -LDGetProp only reads.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // 0 when a write-back policy takes effect at once; -1 after printing the
    // reason when it does not (no battery, battery to be replaced or low,
    // learn cycle, a reconstruction running) or when that cannot be read.
    static int CheckCachePolicyImmediate(VirtualDisk* vd, CpController* cpController);

private:
    // The logical drive being visited and how it is named.
    struct Visit {
        CpController* cpController;
        int displayId;
        RaidManager* rm;
        Adapter* adapter;
        const LdPropParsedObject* po;
        VirtualDisk* vd;
        int ldNumber;
        int targetId;
        bool all;   // -LALL
        bool last;  // the last position of the walk
    };

    // -LDGetProp on one logical drive: 0, or a failed read's status; *stop
    // ends the run with it.
    int showItem(const Visit& v, bool* stop);
    // -LDSetProp on one logical drive: its outcome; *stop ends the run.
    int changeItem(const Visit& v, bool* stop);
    int showCache(const Visit& v);
    int showAccess(const Visit& v);
    int showPowerPolicy(const Visit& v, bool* stop);
    int showPi(const Visit& v, bool* stop);
    int checkSsdMembers(const Visit& v);
    int removeBlocked(const Visit& v, bool* stop);
    int disablePi(const Visit& v);
};

#endif
