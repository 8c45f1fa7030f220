// -CfgAllFreeDrv: one logical drive over the adapter's configurable drives,
// chosen here (smallest first, SATA only when asked): the largest -HspCount
// drives are kept back, the rest divided into -SpanCount spans of equal
// width (fewer spans when they do not divide evenly), the logical drive made
// on a new drive group as -CfgLdAdd makes it, and the drives left over made
// hot spares.
#ifndef LDAUTOCP_H
#define LDAUTOCP_H

#include "LdAddCp.h"

class CfgAutoParsedObject;

class LdAutoCp : public LdAddCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGALLFREEDRV};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    LdAutoCp();
    ~LdAutoCp() override;

    int process(CpController* ctrl, ParsedObject* po) override;

    // Every drive of the list a hot spare: dedicated to the arrays of the
    // logical drive with -Dedicated, else global. 0, or the first failure.
    int setHSP(CpController* ctrl, PdList* drives, VdId* ldId, ParsedObject* po);

private:
    // userPdListListPtr_ as `spans` spans of `perSpan` drives each, from
    // position `used` - 1 of the sorted drives downwards: 0, or -1 after
    // the message.
    int buildSpans(PdList* sorted, unsigned used, unsigned spans);

    PdList* cfgPdListPtr_;
};

#endif
