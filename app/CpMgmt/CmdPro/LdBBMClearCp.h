// -LDBBMClr: empties the bad-block table of each selected logical drive
// that has recorded bad blocks.
#ifndef LDBBMCLEARCP_H
#define LDBBMCLEARCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"

class LdBBMClearCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDBBMCLR};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    LdBBMClearCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

protected:
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;

private:
    bool supported_;  // the controller manages logical-drive bad blocks
    bool handled_;    // a logical drive was handled
    bool stopped_;    // the walk was ended by this processor
    int last_;        // outcome of the last logical drive handled
};

#endif
