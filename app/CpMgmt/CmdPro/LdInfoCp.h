// -LDInfo: for each selected adapter a header, then for each selected
// logical drive its identification line, its description and its dedicated
// hot spares. Changes nothing on the controller.
#ifndef LDINFOCP_H
#define LDINFOCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"

class LdInfoCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    LdInfoCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

protected:
    void beginAdapter(int displayId) override;
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;

private:
    // The spare lines of one logical drive: 0, or the failed step's status
    // (the command then stops).
    int showDedicatedSpares(VirtualDisk* vd);
};

#endif
