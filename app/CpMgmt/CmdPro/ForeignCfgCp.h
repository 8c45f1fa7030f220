// -CfgForeign: the configurations that drives moved from another controller
// carry. -Scan counts them; -Dsply shows one or each as the drives hold it;
// -Preview shows how it would look once imported (with the adapter's
// enhanced interface and no index: all of them combined, with the verdicts
// of an import and the drives that conflict); -Import takes one or all into
// the adapter's configuration; -Clear removes them from the drives. A key
// given with -SecurityKey (or -Passphrase on adapters of OEM 2) is handed
// to the controller first, to unlock secured drives.
#ifndef FOREIGNCFGCP_H
#define FOREIGNCFGCP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class CpController;
class RmCfg;

class ForeignCfgCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGFOREIGN};
    static constexpr unsigned short kControllerTypes[] = {0};
    // An import or a clear changes the configuration, and a key unlocks
    // drives; the other views only read.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // Prints one view of a foreign configuration; `enhanced` adds the
    // verdicts of an import. 0 when printed to its end, otherwise -1 or the
    // status of the model's step that failed.
    int displayCfg(RmCfg* rmCfgPtr, CpController* cpControllerPtr, bool enhanced);
    // The check before an import: walks the view as it would be imported
    // and clears *enhanced when a logical drive of it uses protection
    // information. 0, or -1 / the failed step's status after its message.
    int isPISupported(RmCfg* rmCfgPtr, CpController* cpControllerPtr, bool* enhanced);
};

#endif
