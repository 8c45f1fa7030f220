// -CfgLdDel deletes regular logical drives, -CfgQuicktierDel SSD-cache
// (Quicktier) logical drives, named by target id or all at once. Each drive
// is checked first: it exists, has no snapshots, is of the command's kind,
// is not associated with an SSD cache (unless -Force), and in the Solaris
// build does not hold the operating system (unless -Force).
#ifndef LDDELCP_H
#define LDDELCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class LdDelCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGLDDEL, TOKEN_CFGQUICKTIERDEL};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = true;

    int process(CpController* cpController, ParsedObject* parsedObject) override;
};

#endif
