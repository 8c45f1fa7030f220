// Messages of -LDGetProp and -LDSetProp (the battery texts 0x32408 to
// 0x3240c, 0x32001, 0x32005, 0x35017 and 0x36017 are shared with other
// commands and live with them).
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x32006, "Virtual Drive:%02d(Target ID %02d): %s.\n"},
    {0x32400, "Adapter %d-VD %d(target id: %d): Cache Policy:"},
    {0x32401, "Adapter %d-VD %d(target id: %d): Access Policy: "},
    {0x32402, "Adapter %d-VD %d(target id: %d): Disk Write Cache : "},
    {0x32403, "Adapter %d-VD %d(target id: %d): Name: %.15s\n"},
    {0x32404, "\nAdapter %d: Set Property Failed on Vd object\n"},
    {0x32405, "Set %s on Adapter %d, VD %d (target id: %d) success\n"},
    {0x32406, "Failed to set %s on Adapter %d, VD %d.\n"},
    {0x32407, "Change setting of %s on Adapter %d is not supported.\n"},
    {0x3240d, "\nSo policy Change to WB will not come into effect immediately\n\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
