// Base of the processors that act on a logical-drive selection (-Lx,
// -L0,1,2 or -LALL): the walk that turns the selection into the RAID
// model's logical drives, with the checks and messages every such command
// shares. A processor chooses how a logical drive is looked up and
// overrides the hooks where its command differs:
//
//   1. the adapter's RAID manager (message 0x30021, result -1);
//   2. its logical-drive count (reportCountFailure, result -1);
//   3. beginAdapter, then an adapter without logical drives ends the walk:
//      a configuration that cannot be read or that holds logical drives
//      the list left out is reported (ListedLd::confirmNone, its result);
//      else reportNoLds gives the result, -1 where numbers were named;
//   4. the model's list, sorted by logical-drive number (none: the
//      configuration is read again; its status after its message when
//      that fails, -1 when it still gives no list);
//   5. each selected logical drive in turn: -LALL visits the model's
//      logical drives in ascending number (never past the model's list);
//      numbers are visited as typed, repeats included, and a number without
//      a logical drive prints message 0x32005 and makes the result -1; a
//      configuration that cannot be read ends the walk with the read's
//      status after its message (ListedLd::find).
//      The walk ends with the first failure's status (FirstFailure): a
//      logical drive that failed fails the command even when a later one
//      succeeds.
#ifndef LDSELECTIONCP_H
#define LDSELECTIONCP_H

#include "CommandProcessor.h"
#include "RaidLists.h"

class LdParsedObject;
class RaidManager;

class LdSelectionCp : public CommandProcessor {
protected:
    enum Lookup {
        kListLookup,  // the model's list entry with the number
        kIdLookup,    // RaidManager::getVd with an id of the number
    };

    explicit LdSelectionCp(Lookup lookup);

    // Runs the walk over the selection on the wrapper's adapter.
    int walkLdSelection(CpController* cpController, int displayId, const LdParsedObject& selection);

    // The manager of the running walk (null before it is found).
    RaidManager* getWalkManager() const { return rm_; }

    // The logical-drive count cannot be read: message 0x32001.
    virtual void reportCountFailure(int displayId);
    // The count is read; nothing is visited yet.
    virtual void beginAdapter(int displayId);
    // The adapter has no logical drive: message 0x32004, result 0.
    virtual int reportNoLds(int displayId);
    // The id lookup found no logical drive for a valid number (message
    // 0x35017 printed): the outcome, -1; *stop ends the walk with it.
    virtual int lookupFailed(int displayId, unsigned char ldNumber, bool* stop);
    // The command's work on one logical drive: its outcome; *stop ends the
    // walk with it.
    virtual int processLd(int displayId, VirtualDisk* vd, bool* stop) = 0;

private:
    VirtualDisk* findLd(VdList* sorted, unsigned char ldNumber, int displayId, int* outcome, bool* stop);

    Lookup lookup_;
    RaidManager* rm_;
};

#endif
