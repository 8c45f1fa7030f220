// Messages of -LDSetPowerPolicy, -LDBBMClr, -GetBbtEntries and the mirror
// commands (0x32001, 0x32004, 0x32005, 0x32101, 0x35017, 0x3501A, 0x30024
// and 0x36017 are shared with other commands and live with them).
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x35011, "Number of DISK GROUPS: %d\n\n"},
    {0x35012, "%sDISK GROUP: %d\n"},
    {0x35018, "SPAN: %d\n"},
    {0x35019, "%sVirtual Drive Information:\n"},
    {0x3501c, "Physical Disk Information:\n"},
    {0x3501d, "Physical Disk: %d\n"},
    {0x36300, "\nFailed to Clear BBM log.\n"},
    {0x36301, "\nSuccessfully cleared BBM Log.\n"},
    {0x36302, "\nThere is no Bad Block to clear.\n"},
    {0x36303, "\nLDBBM Clear is not supported.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
