// Messages of the drive listing and drive information commands.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x33005, "Adapter %d: Device at Enclosure - %s, Slot - %d is not found.\n"},
    {0x36017, "Adapter #%d: Failed to Perform %s Operation.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
