// Messages of -CfgDsply, -CfgQuicktierDsply, -CfgFreeSpaceinfo, -CfgLdDel,
// -CfgQuicktierDel, -CfgClr, -GetPreservedCacheList and
// -DiscardPreservedCache (the tree's own lines 0x35011, 0x35012, 0x35017 to
// 0x3501D, the logical-drive lines 0x32001, 0x32005, 0x32006, 0x32405 and
// 0x32406, the operating-system line 0x36067 of the creation commands and
// the -force warning 0x3610D of the security commands are shared with other
// commands and live with them).
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x3501F, "Adapter: %d\nProduct Name: %.80s\nMemory: %dMB\nBBU: %s\nSerial No: %.32s\n"},
    {0x35013, "DISK GROUP: %d Number of Spans: %d\n\n"},
    {0x35014, "SPAN: %d Number of Free Space Slots: %d\n"},
    {0x35015, "Slot: %d "},
    {0x35020, "Free space: 0x%llx "},
    {0x35016, "SPAN: %d Total Number of Free Space : 0x%llx "},
    {0x36062, "blocks(%s)\n\n"},
    {0x36063, "blocks(%s)\n"},
    {0x32201, "Adapter %d: Deleted Virtual Drive-%d(target id-%d)\n"},
    {0x32202, "Adapter %d: Failed to delete Virtual Drive-%d\n"},
    {0x32203, "Adapter %d: No Quicktier Virtual Drive Configured.\n"},
    {0x35001, "Adapter %d: Configuration is Cleared.\n"},
    {0x35002, "Adapter %d: Failed to Clear Configuration.\n"},
    {0x32007, "Adapter %d: No Virtual Drive has Preserved Cache Data.\n"},
    {0x3200B, "Virtual Drive(Target ID %02d): %s.\n"},
    {0x32008, "Virtual Drive(Target ID %02d): Doesn't have Preserved Cache Data.\n"},
    {0x32009, "Virtual Drive(Target ID %02d): Preserved Cache Data Cleared.\n"},
    {0x3200A, "Virtual Drive(Target ID %02d): Preserved Cache Data Not Cleared.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
