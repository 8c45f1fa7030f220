// -getLdExpansionInfo: for each selected logical drive, whether it can be
// expanded without adding drives, the room in the free space of its array,
// and the room in the capacity of the array's drives beyond the array's
// recorded size. Changes nothing on the controller.
#ifndef LDEXPANSIONINFOCP_H
#define LDEXPANSIONINFOCP_H

#include "LdSelectionCp.h"
#include "TokenIds.h"

class LdExpansionInfoCp : public LdSelectionCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETLDEXPANSIONINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    LdExpansionInfoCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Deletes the entries of a space list and the list (nothing for none).
    static int deleteArrSpInfoList(ArraySpaceInfoList* list);

    // The capacity a logical drive of `prl` over `drives` drives per span
    // would have across whole drives of `minDrive` blocks, less its size
    // `ldSize`; never below 0. False for a level without a rule.
    static bool roomInDrives(unsigned char prl, unsigned char drives, U64 minDrive, U64 ldSize, U64* room);

protected:
    int processLd(int displayId, VirtualDisk* vd, bool* stop) override;

private:
    int result_;
};

#endif
