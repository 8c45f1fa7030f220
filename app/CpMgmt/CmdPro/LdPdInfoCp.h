// -LdPdInfo: for each selected adapter every logical drive with its
// description, its spans and the description of each member drive. Changes
// nothing on the controller.
#ifndef LDPDINFOCP_H
#define LDPDINFOCP_H

#include "CommandProcessor.h"
#include "FirstFailure.h"
#include "RaidLists.h"
#include "TokenIds.h"

class LdPdInfoCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDPDINFO};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;

private:
    // One logical drive's heading, description and spans: 0, or the failed
    // step's result (the listing then ends). A logical drive without a
    // description, or a member drive whose information cannot be read, is
    // reported, its failure kept in failures_, and gives 0: the listing
    // goes on and ends with the first such failure.
    int showLd(int displayId, VirtualDisk* vd);
    int showSpan(int displayId, unsigned int spanIndex, Span* span);

    FirstFailure failures_;
};

#endif
