// Messages of the program entry and the command manager.
#include "VxMessageTable.h"

// Callers supply the arguments by position, so an edited text must keep its conversions in order.
// %.2x pads to two digits: 1 prints as 0x01, 260 as 0x104.
static const _Message kRows[] = {
    {0x80001, "Failed to parse command. Use -h option for usage.\n"},
    {0x80002, "\nExit Code: 0x%.2x\n"},
    {0x80003,
     "The log file %s is not used: it is a symbolic link, not a regular file, or a file with a second name.\n"},
    {0x80004, "The log file %s is not used: it cannot be created (%s).\n"},
    {0x80005, "The log file %s is not used: it cannot be written (%s).\n"},
    {0x80006, "The log file %s is not used: it is one of the kernel's own files, not a file to keep a log in.\n"},
};
// The row count comes from the array's size, so an added row is counted by itself.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
