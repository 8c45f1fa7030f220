// -CfgFreeSpaceinfo: per drive group and span (array), the free segments on
// which new logical drives could be placed, each with the capacity a
// logical drive of the array's RAID level would have there, and the total
// per span. Changes nothing on the controller.
#ifndef FREESPACEINFOCP_H
#define FREESPACEINFOCP_H

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "TokenIds.h"

class FreeSpaceInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGFREESPACEINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Deletes the segments of a list and the list (none: nothing); 0.
    static int deleteArrSpInfoList(ArraySpaceInfoList* list);

private:
    static void printSpan(unsigned int spanIndex, Array* array);
};

#endif
