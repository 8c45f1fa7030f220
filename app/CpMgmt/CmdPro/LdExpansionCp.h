// -LdExpansion: grows each selected logical drive into free space of its
// drive group without adding drives. Each array of the logical drive first
// takes in the capacity of its drives it does not use yet (unless
// -dontExpandArray), then the firmware is asked for a reconstruction at
// the same RAID level over the same drives with the expansion value.
// A run that expanded nothing (no support, a value above 100, no logical
// drive, none with room or allowed to grow) ends with -1.
#ifndef LDEXPANSIONCP_H
#define LDEXPANSIONCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"

class LdExpansionParsedObject;

class LdExpansionCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDEXPANSION};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    LdExpansionCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Deletes the entries of a space list and the list (nothing for none).
    static int deleteArrSpInfoList(ArraySpaceInfoList* list);

protected:
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;
    // Message 0x32004: nothing to expand, result -1.
    int reportNoLds(int displayId) override;

private:
    LdExpansionParsedObject* po_;
    int result_;
    // Expansions the firmware took in this run.
    unsigned expanded_;
};

#endif
