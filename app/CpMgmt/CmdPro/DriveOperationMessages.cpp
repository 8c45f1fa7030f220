// Messages of the drive operation commands: rebuild, copyback and clear,
// with their progress reports and live displays (0x33005 and 0x36017 are
// shared by many commands and live with the processor framework's).
#include "VxMessageTable.h"

// Each row pairs a message id with the printf format for it, so a changed text must keep the
// number, order and types of its conversions in step with the PRINT_MESSAGE calls that use the id.
// Enclosures are strings (%s), slots are integers, and %% prints one percent sign. The headings of
// the live displays end in \n\r because a terminal in raw mode may not return to the first column
// on a newline alone.
static const _Message kRows[] = {
    {0x33004, "Invalid sequence number was provided.\n"},
    {0x33100, "  Enclosure:Slot               Percent Complete                       Time Elps\n\r"},
    {0x33200, "Device(Encl-%s Slot-%d) is not in clear process\n"},
    {0x33201, "Clear Progress on Device at Enclosure %s, Slot %d Completed %d%% in %d Minutes.\n"},
    {0x33202, "Started clear progress on device(Encl-%s Slot-%d)\n"},
    {0x33203, "Failed to start clear progress on device(Encl-%s Slot-%d)\n"},
    {0x33204, "Stopped clear progress on device(Encl-%s Slot-%d)\n"},
    {0x33205, "Failed to stop clear progress on device(Encl-%s Slot-%d)\n"},
    {0x33206, "\n      Clear progress of physical drives...\n\n\r"},
    {0x33300, "Device(Encl-%s Slot-%d) is not in rebuild process\n"},
    {0x33301, "Rebuild Progress on Device at Enclosure %s, Slot %d Completed %d%% in %d Minutes.\n"},
    {0x33302, "Started rebuild progress on device(Encl-%s Slot-%d)\n"},
    {0x33303, "Cannot Rebuild Physical Drive at Enclosure - %s, Slot - %d.\n"},
    {0x33304, "Stopped rebuild progress on device(Encl-%s Slot-%d)\n"},
    {0x33305, "Device at Enclosure - %s, Slot - %d is not in Rebuild state.\n"},
    {0x33306, "\n      Rebuild progress of physical drives...\n\n\r"},
    {0x36046, "Copyback Progress on Device at Enclosure %s, Slot %d Completed %d%% in %d Minutes.\n"},
    {0x36047, "Cannot Start Copyback on specified Physical Drive.\n"},
    {0x36048, "Physical Drive is not in Copyback state.\n"},
    {0x36049, "Started Copyback Operation Successfully. \n"},
    {0x36050, "Stopped Copyback Operation Successfully. \n"},
    {0x36051, "\n      Copyback Progress of Physical Drive...\n\n\r"},
    {0x36057, "Invalid Physical drive(s) specified.\n"},
};
// The row count is worked out from the array, so a new row needs no other change here. kRows has
// static storage, so the pointer handed over stays valid while the program runs.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
