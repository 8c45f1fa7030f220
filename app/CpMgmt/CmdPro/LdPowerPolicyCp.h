// -LDSetPowerPolicy: checks once per adapter that logical drives may be
// given a power-saving level, then sets the default power-saving policy of
// each selected logical drive through its properties write.
#ifndef LDPOWERPOLICYCP_H
#define LDPOWERPOLICYCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"

class LdPowerPolicyCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDSETPOWERPOLICY};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    LdPowerPolicyCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

protected:
    void reportCountFailure(int displayId) override;
    void beginAdapter(int displayId) override;
    int reportNoLds(int displayId) override;
    int lookupFailed(int displayId, unsigned char ldNumber, bool* stop) override;
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;

private:
    // The policy byte the level keyword writes.
    unsigned char policyByte() const;

    unsigned short level_;
    bool maxWithCache_;      // the adapter offers maximum power saving with caching
    bool maximumForbidden_;  // the manufacturing defaults forbid maximum power saving
    bool handled_;           // a logical drive was handled
    bool stopped_;           // the walk was ended by this processor
    bool walked_;            // the walk reached the selected logical drives
    int last_;               // outcome of the last logical drive handled
};

#endif
