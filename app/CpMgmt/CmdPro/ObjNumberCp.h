// -LDGetNum and -PDGetNum: print how many logical drives or physical drives
// the adapter has and give that number as the result, which becomes the
// exit code (a count that cannot be read gives -1, so exit code 1 too; the
// message tells them apart).
#ifndef OBJNUMBERCP_H
#define OBJNUMBERCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class ObjNumberCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDGETNUM, TOKEN_PDGETNUM};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
