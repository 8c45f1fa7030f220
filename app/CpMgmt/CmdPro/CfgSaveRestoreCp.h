// -CfgSave: writes the adapter's configuration and controller properties to
// a file. -CfgRestore: writes such a file back to the adapter. The file is
// written and read by the RAID model (its format is the saved-configuration
// file's); a restore checks the whole file and every drive it names before
// it sends anything.
#ifndef CFGSAVERESTORECP_H
#define CFGSAVERESTORECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"

class CfgSaveRestorePo;
class CpOpening;

class CfgSaveRestoreCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGSAVE, TOKEN_CFGRESTORE};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Only the restore writes to the controller.
    static bool changesController(const ParsedObject& po);

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // 0, -1, or the status of the step that failed.
    int saveCFG(CpController* cpController, CfgSaveRestorePo* po);
    // 0, -1, the refresh's status, or the firmware's status of a write the
    // controller refused.
    int restoreCFG(CpController* cpController, CfgSaveRestorePo* po);

private:
    // The manager, refreshed: 0, or -1 / the refresh's status after its
    // message.
    static int openRefreshed(CpOpening& opening);
    // The line that says why a restore failed with this status (none for
    // a firmware status or a failure of its own).
    static void reportRestoreFailure(int status, const char* fileName, int displayId);
};

#endif
