// Deleting a logical drive from the model, as the delete command does and
// as a secure erase that was asked to delete its logical drive does when it
// completes (SimLogicalDriveCommands.cpp).
#ifndef SIMLDDELETE_H
#define SIMLDDELETE_H

#include <cstdint>

#include "SimModel.h"

namespace tarnsim {

// The logical drive with that target id goes, with the arrays no other
// logical drive uses (their drives become unconfigured good), its place in
// the SSD-cache association list and the snapshot links to it; its
// preserved cache stays, as a missing drive's. Nothing when there is none.
void simDeleteLd(SimController& ctrl, std::uint8_t targetId);

// The operations running on the logical drive stop, and the log says they
// were aborted, before the drive goes (a delete, a configuration clear).
void simAbortLdOperations(SimController& ctrl, SimLogicalDrive& l);

}  // namespace tarnsim

#endif
