// Messages of the all-in-one diagnostic log (-AdpAlILog) and the firmware
// terminal log (-FwTermLog); 0x3000A, 0x36016 and 0x36017 are shared with
// other commands and live with them.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x31a10, "Firmware termlog is cleared on Adapter %d\n"},
    {0x31a11, "Battery is set to %s for TTY history on Adapter %d\n"},
    {0x31a12, "Battery is %s for TTY history on Adapter %d\n"},
    {0x31a13, "Adapter #%d: Failed to read %s; the report ends here.\n"},
    {0x36006, "Error reading firmware term log data.\n"},
    {0x36007, "Firmware Term Log Information on controller %d:\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
