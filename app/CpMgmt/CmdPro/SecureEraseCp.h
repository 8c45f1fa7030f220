// -SecureErase: starts and stops the firmware's secure erase of drives that
// are not self-encrypting and of logical drives that are not secured, and
// reports its progress; -ProgDsply follows running erases on the Solaris
// build's live display. A start overwrites data and needs -Force.
#ifndef SECUREERASECP_H
#define SECUREERASECP_H

#include "CommandProcessor.h"
#include "TokenIds.h"
#include "_CV_LD_PROGRESS.h"

class ProgressTerminal;
class RaidManager;
class SecureErasePo;
class VirtualDisk;

class SecureEraseCp : public CommandProcessor {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_SECUREERASE};
    static constexpr unsigned short kControllerTypes[] = {0};
    // Starting and stopping change the controller; the progress forms only read.
    static bool changesController(const ParsedObject& po);
    int process(CpController* cpController, ParsedObject* parsedObject) override;

    // The live display over the erases running on the parsed object's
    // drives or logical drives, on `terminal`: 0 when none runs, -1 (or the
    // enclosure check's result) when one cannot be followed, else the
    // status of the last progress read.
    int displayProgress(CpController* cpController, SecureErasePo* po, ProgressTerminal& terminal);

private:
    int drives(CpController* cpController, RaidManager* rm, const SecureErasePo& po, int displayId);
    int logicalDrives(RaidManager* rm, const SecureErasePo& po, int displayId);
    int followDrives(CpController* cpController, RaidManager* rm, const SecureErasePo& po, int displayId,
                     ProgressTerminal& terminal);
    int followLogicalDrives(RaidManager* rm, const SecureErasePo& po, int displayId, ProgressTerminal& terminal);
    int readLdProgress(VirtualDisk* vd);

    // The progress record of the logical drive last read.
    _VD_PROGRESS cvLdProgress_;
};

#endif
