// Messages of the boot-drive command.
#include "VxMessageTable.h"

// Pairs each message number with its printf-style text, for the boot-drive command and for other
// commands that use the same numbers: the consistency-check schedule prints 0x32001 and 0x32005
// too. Callers pass arguments by position, so the order of the placeholders is part of each row's
// contract: 0x31501 takes the adapter first, 0x31503 takes it last.
static const _Message kRows[] = {
    {0x31501, "Adapter %d: Boot Virtual Drive - #%d (target id - %d).\n"},
    {0x31502, "Adapter %d: Failed to get Boot Virtual Drive.\n"},
    {0x31503, "Boot Virtual Drive is set to #%d (target id #%d) on Adapter %d\n"},
    {0x31504, "Failed to set Boot Virtual Drive on Adapter %d\n"},
    {0x31505, "Adapter %d: No Virtual drive or Physical Drive is configured as boot drive.\n"},
    {0x31506, "Adapter %d: Failed to get Boot Physical Drive.\n"},
    {0x31507, "Adapter %d: Physical Device at Enclosure - %s, Slot - %d is not a JBOD disk .\n"},
    {0x31508, "Boot Virtual Drive is unset to #%d (target id #%d) on Adapter %d\n"},
    {0x31509, "Failed to unset Boot Virtual Drive on Adapter %d\n"},
    {0x32001, "Failed to get VD count on adapter %d.\n"},
    {0x32005, "Adapter %d: Virtual Drive %d Does not Exist.\n"},
    {0x33607, "Failed to set Boot Physical Drive on Adapter %d\n"},
    {0x33608, "Boot Physical drive is successfully set on Adapter %d\n"},
    {0x33609, "Adapter %d: Boot Physical Drive -- EnclId- %d Slotid - %d.\n"},
    {0x33616, "Failed to unset Boot Physical Drive on Adapter %d\n"},
    {0x33617, "Boot Physical drive is successfully unset on Adapter %d\n"},
};
// The row count comes from the array itself, so a new row needs no other change here.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
