// Messages of the program entry and the command manager.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x80001, "Failed to parse command. Use -h option for usage.\n"},
    {0x80002, "\nExit Code: 0x%.2x\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
