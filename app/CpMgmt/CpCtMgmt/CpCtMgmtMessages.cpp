// Messages of adapter selection and per-adapter dispatch.
#include "VxMessageTable.h"

// The texts are printf-style, so the arguments passed with a number must match its row in count,
// order and type. For example, 0x30006 takes one string and 0x31001 one integer, while 0x36018
// takes three integers: the adapter number, the firmware's version, then the application's.
static const _Message kRows[] = {
    {0x30001, "Application error: Failed Creating Controller Management Object.\n"},
    {0x30002, "Failed to get ControllerId List.\n"},
    {0x30003, "User specified controller is not present.\n"},
    {0x30004, "Failed to create Cpcontroller Object.\n"},
    {0x30005, "Failed to get CpController object.\n"},
    {0x30006, "Adapters not present: %s.\n"},
    {0x30007, "Failed to get data on Adapter %d\n"},
    {0x30008, "Failed to Set data on Adapter %d\n"},
    {0x30009, "ERROR: Failed to open file %s.\n"},
    {0x3000A, "Failed sending command to Adapter %d\n"},
    {0x30021, "\nAdapter #%d: Failed to get RM instance\n"},
    {0x30022, "\nAdapter #%d: Failed to initialize RM\n"},
    {0x30023, "Adapter #%d: Failed communicating to adapter..."},
    {0x30024, "Failed to get Disk Group list\n"},
    {0x30025, "Failed to get Virtual Drive list\n"},
    {0x31001, "\nController Count: %d.\n"},
    {0x36018,
     "Adapter #%d: Please Update Adapter Firmware.\nFirmware Backward Compatibility Version:%d\nApplication "
     "Backward Compatibility Version:%d\n"},
    {0x36019,
     "Adapter #%d: Please Update Application.\nFirmware Forward Compatibility Version:%d\nApplication Forward "
     "Compatibility Version:%d\n"},
};
// The row count is computed from the array, so a row added above needs no change here.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
