// Messages of the logical-drive listings and the object counts (0x32001,
// 0x32005 and 0x36017 are shared with other commands and live with them).
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x32002, "Number of Virtual Disks: %d\n"},
    {0x32003, " Number of Virtual Drives Configured on Adapter %d: %d\n"},
    {0x32004, "Adapter %d: No Virtual Drive Configured.\n"},
    {0x32101, "\nAdapter %d -- Virtual Drive Information:\n"},
    {0x32102, "Number of Spans: %d\n"},
    {0x32103, "Span: %d - Number of PDs: %d\n"},
    {0x32104, "PD: %d Information\n"},
    {0x32106, "Number of Dedicated Hot Spares: %d\n"},
    {0x33001, "Adapter %d: Failed to get PD Count\n"},
    {0x33003, " Number of Physical Drives on Adapter %d: %d\n"},
    {0x33007, "EnclId - %s SlotId - %d \n"},
    {0x35017, "Failed to get %s\n"},
    {0x3501A, "%sVirtual Drive: %d (Target Id: %d)\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
