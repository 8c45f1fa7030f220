// Messages of -CfgForeign (the foreign configurations, their views and the
// verdicts of an import) and of -CfgSave / -CfgRestore. The tree's lines
// shared with -CfgDsply (0x35011, 0x35012, 0x35017 to 0x3501D) live with
// the logical-drive commands.
#include "VxMessageTable.h"

// Each text is a format whose placeholders fix the number, order and type of the arguments its
// caller passes. 0x35033 takes the foreign configuration's number first and the controller second,
// so swapping them in the text prints the wrong numbers, and 0x35025 needs a string where 0x35031
// needs an int. The ids do not ascend (0x3502C stands before 0x35025, and 0x3501E after 0x3502A),
// so search the whole table before adding one. The gap between 0x3503E and 0x35060 is not free:
// LdAddCp::reportDgCode computes ids 0x35051 to 0x3505C.
static const _Message kRows[] = {
    {0x35021, "Failed to get config data.\n"},
    {0x35022, "Config data is saved to the file.\n"},
    {0x35023, "Failed to restore config data.\n"},
    {0x35024, "Config data is restored to the adapter.\n"},
    {0x3502C,
     "\nAdapter %d: The configuration was restored; only setting the controller properties it was saved with "
     "failed\n"},
    {0x35025, "Failed to write config data to the file %s.\n"},
    {0x35026, "The file %s does not exist.\n"},
    {0x35027, "The file %s is not a regular file.\n"},
    {0x35028, "The file %s cannot be opened.\n"},
    {0x35029, "The file %s does not hold a saved configuration.\n"},
    {0x3502B, "The file %s changed while it was read; nothing was restored.\n"},
    {0x3502A, "The saved configuration conflicts with the adapter: a drive it names is not on adapter %d.\n"},
    {0x3501E, "This Physical Disk is Missing.\n"},
    {0x35031, "There is no foreign configuration on controller %d.\n"},
    {0x35032, "There are %d foreign configuration(s) on controller %d.\n"},
    {0x35033, "Foreign configuration %d does not exist on controller %d.\n"},
    {0x35034, "Failed to get foreign configuration %d on controller %d.\n"},
    {0x35035, "Foreign configuration %d on controller %d:\n"},
    {0x35036, "Foreign configuration %d on controller %d(after import):\n"},
    {0x35037, "Failed to import foreign configuration %d on controller %d.\n"},
    {0x35038, "Foreign configuration %d is imported on controller %d.\n"},
    {0x35039, "Failed to clear Foreign configuration %d on controller %d.\n"},
    {0x3503A, "Foreign configuration %d is cleared on controller %d.\n"},
    {0x3503B, "Failed to import foreign configuration on controller %d.\n"},
    {0x3503C, "Foreign configuration is imported on controller %d.\n"},
    {0x3503D, "Failed to get Foreign configuration on controller %d.\n"},
    {0x3503E, "Foreign configuration on controller %d(After import):\n"},
    {0x35060,
     "Virtual disks could not be imported: Exceeded number of virtual disks allowed. \nRemove some of the existing "
     "virtual disks and re-scan.\n"},
    {0x35061,
     "Virtual disks could not be imported: Un-supported RAID level. \nClear the configuration or return the drive(s) "
     "to the original controller.\n"},
    {0x35062, "Virtual disks could not be imported: Outdated drive data. \nInsert the missing drive(s) and re-scan.\n"},
    {0x35063,
     "Import warning: Possible outdated drive data. \nInsert the missing drive(s) before importing the "
     "configuration.\nImporting the virtual disk without the missing drive may result in data loss.\n"},
    {0x35064,
     "Cannot import physical drive: Configuration conflict. \nThe drive's place may have been taken by another drive, "
     "it could be part of\nanother configuration, or the drive's configuration may be incompatible.\nImport or clear "
     "any other configurations that exist and then re-scan or\nreturn the drive to the original controller.\n"},
    {0x35066,
     "Virtual disks could not be imported: One or more drives are missing. \nInsert the missing drive(s) and "
     "re-scan.\n"},
    {0x35067, "\nAdapter %d: Could not set escrow key.\n"},
    {0x3506F, "The key unlocked these drives on controller %d; they stay unlocked:\n"},
    {0x36084, "Failed to get lock key on bootup on controller %d.\n"},
};
// The row count is the array's size in bytes divided by that of one row, 36 at present, so a row
// added to or removed from kRows needs no second edit here. This works only while kRows is a true
// array visible at this point; through a pointer the division would give a wrong count. Nothing
// else in the file names this object: it is there for what its construction does, and kRows must
// stay defined above it.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
