// Messages of the processor framework, and those most processors share.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x33005, "Adapter %d: Device at Enclosure - %s, Slot - %d is not found.\n"},
    {0x33008, "Enclosure ID could not be resolved. \nMultiple enclosures detected.\n"},
    {0x33009, "Enclosure ID could not be resolved. \nEnclosure with direct connected device detected.\n"},
    {0x36017, "Adapter #%d: Failed to Perform %s Operation.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
