// Messages of the logical-drive operations -LDCC, -LDInit and -LDBI and of
// their live progress display.
#include "VxMessageTable.h"

// Pairs the message numbers of the logical-drive operations with their printf-style texts and
// hands them to one message table. The live progress display, for example, prints its heading by
// number through 0x32316 and 0x32318. The arguments given with a number must match the conversions
// of its text in count, order and type, and %d%% prints a figure with a percent sign, so 45 reads
// 45%. Texts such as 0x32302 carry no line end, so what is printed next continues their line.
static const _Message kRows[] = {
    {0x32105, "Failed to get VD data on Adapter %d, VD %d\n"},
    {0x32300, " Success.\n"},
    {0x32301, " Failed.\n"},
    {0x32302, "Start Check Consistency on Virtual Drive %d (target id: %d)"},
    {0x32303, "Start Initialization on Virtual Drive %d (target id: %d)"},
    {0x32304, "Abort Check Consistency on Virtual Drive %d (target id: %d)"},
    {0x32305, "Abort Initialization on Virtual Drive %d (target id: %d)"},
    {0x32306, "Check Consistency on VD #%d (target id #%d) Completed %d%% in %d Minutes.\n"},
    {0x32307, "Check Consistency on VD #%d is not in progress.\n"},
    {0x32308, "Initialization on VD #%d (target id #%d) Complete %d%% in %d Minutes.\n"},
    {0x32309, "Initialization on VD #%d is not in progress.\n"},
    {0x3230A, "Background Initialization on VD #%d (target id #%d) Complete %d%% in %d Minutes.\n"},
    {0x3230B, "Background Initialization on VD #%d is not in Progress.\n"},
    {0x32310, "Failed to %s Background Initialization on VD %d on Adapter %d\n"},
    {0x32311, "Background Initialization is %s on VD %d (target id: %d) on Adapter %d\n"},
    {0x32316, " Progress of Virtual Drives...\n\n\r"},
    {0x32317, " Failed to get progress data for VD %d."},
    {0x32318, "  Virtual Drive #              Percent Complete                       Time Elps\n\r"},
    {0x32319, "Background Initialization is %s on VD %d (target id: %d) on Adapter %d\n"},
    {0x3231A, "Abort Background Initialization on Virtual Drive %d (target id: %d)"},
    {0x36041,
     "The virtual disk has not been initialized.  Running a consistency check may result in inconsistent messages "
     "in the log.\n"},
    {0x36042, "Adapter %d: Check Consistency is not possible on Virtual drive %d at this time.\n"},
};
// The row count comes from the array itself, so a row added above needs no change here.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
