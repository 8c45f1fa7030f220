// -CfgQuicktierAdd and -Quicktier: the adapter's SSD cache. The first builds
// an SSD-cache logical drive on solid-state drives (one span, the whole
// space of its drives) and, with -assign, lets it serve the logical drives
// listed; the second assigns logical drives to the cache or removes them.
// What the cache serves is the firmware's association list, read, changed
// here and written back whole.
#ifndef SSCDADDCP_H
#define SSCDADDCP_H

#include "LdAddCp.h"

class CfgSSCDAddParsedObject;

class SSCDAddCp : public LdAddCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGQUICKTIERADD, TOKEN_QUICKTIER};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    SSCDAddCp();
    ~SSCDAddCp() override;

    int process(CpController* ctrl, ParsedObject* po) override;
    bool isDone() override { return true; }

    // The cache logical drive on the drives of userPdListListPtr_: 0, a
    // refusal (-1, 3 after its message) or the commit's status.
    int configSSSCD(CpController* ctrl, ParsedObject* po, RaidManager* rm);
    // The logical-drive list of the parsed object applied to the cache's
    // association list: 0, -1 (refused, message), 1 (the list cannot be
    // read), or the write's status.
    int associateVDsToCachePool(CpController* ctrl, ParsedObject* po, RaidManager* rm);
    int createUserPdList_SSC(CpController*, ParsedObject*) { return 0; }

private:
    // The drives of -Physdrv as the one span of the new logical drive: 0,
    // or the command's result after its message.
    int spanOfSolidStateDrives(CpController* ctrl, CfgSSCDAddParsedObject* po, RaidManager* rm);

    PdList* cfgPdListPtr_;
    // The cache logical drive: the one created, or the first one found.
    VdId* newVdIdPtr;
};

#endif
