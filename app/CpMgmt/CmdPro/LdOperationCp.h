// -LDCC, -LDInit and -LDBI: for each selected logical drive of the adapter,
// start or stop its consistency check or initialisation, print its
// progress once, suspend or resume a check or background initialisation,
// or turn background initialisation on or off and show the setting.
// -ProgDsply is the live progress display of the Solaris build (the Linux
// build prints nothing for it and succeeds).
#ifndef LDOPERATIONCP_H
#define LDOPERATIONCP_H

#include <vector>

#include "CommandProcessor.h"
#include "RaidLists.h"
#include "TokenIds.h"
#include "_CV_LD_PROGRESS.h"

class LdOperationParsedObject;
class ProgressTerminal;
class RaidManager;

class ParsedObject;

class LdOperationCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDCC, TOKEN_LDINIT, TOKEN_LDBI};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Whether this form changes the controller. The progress displays and -GetSetting only read.
    static bool changesController(const ParsedObject& po);

    // Passes of the live display between two readings of the controller
    // (one pass a second).
    static const unsigned kPollingInterval = 15;

    LdOperationCp();

    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The live display of the selection's running operations on
    // `terminal`, until none runs or ESC is pressed: the status of the
    // last logical-drive lookup or progress read.
    int displayProgress(CpController* cpController, const LdOperationParsedObject& po, ProgressTerminal& terminal);

private:
    // One selected logical drive.
    int processLd(int displayId, const LdOperationParsedObject& po, VirtualDisk* vd, unsigned char ldNumber);
    int startOperation(int displayId, const LdOperationParsedObject& po, VirtualDisk* vd, unsigned char ldNumber,
                       int targetId);
    int abortOperation(unsigned short command, VirtualDisk* vd, unsigned char ldNumber, int targetId);
    int showProgress(unsigned short command, VirtualDisk* vd, unsigned char ldNumber, int targetId);
    int setBgi(int displayId, bool enable, VirtualDisk* vd, unsigned char ldNumber, int targetId);
    int showBgiSetting(int displayId, VirtualDisk* vd, unsigned char ldNumber, int targetId);
    int suspendResume(unsigned short command, bool resume, VirtualDisk* vd, unsigned char ldNumber);
    // The -Suspend and -Resume checks of the adapter: 0 when the firmware
    // suspends and resumes background operations, else the result.
    int checkSuspendResume(RaidManager* rm);
    // The progress record of `vd` into mrLdProgress_ (cleared first, so a
    // failed read shows nothing running): the status.
    int readProgress(VirtualDisk* vd);

    _VD_PROGRESS mrLdProgress_;
};

#endif
