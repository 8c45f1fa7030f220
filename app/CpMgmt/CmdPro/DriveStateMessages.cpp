// Messages of the drive state commands: offline, online, make good, JBOD,
// hot spares, missing drives, locate and preparation for removal.
#include "VxMessageTable.h"

// Gives each message of the drive state commands its printf-style text under a numeric code, and
// hands the rows to the table object at the end. A caller passes the code and then the arguments,
// which have to match the placeholders in number, order and type. Rows that look alike differ
// here: 0x33400 starts with the enclosure text, 0x33401 with the adapter number. The codes don't
// run in numerical order, as 0x3340A stands between 0x33405 and 0x33406.
static const _Message kRows[] = {
    {0x33006, "Adapter %d: Failed to Get Drive Information on Device(Encl-%s Slot-%d)\n"},
    {0x33400, "EnclId-%s SlotId-%d state changed to OnLine.\n"},
    {0x33401, "Adapter: %d: EnclId-%s SlotId-%d state changed to OffLine.\n"},
    {0x33402, "Adapter: %d: Failed to change PD state at EnclId-%s SlotId-%d.\n"},
    {0x33403, "EnclId-%s SlotId-%d is marked Missing.\n"},
    {0x33404, "Adapter: %d: EnclId-%s SlotId-%d state changed to Unconfigured-Good.\n"},
    {0x33405, "Adapter: %d: %s Physical Drive at EnclId-%s SlotId-%d as Hot Spare %s.\n"},
    {0x3340A,
     "Adapter: %d: The drive at EnclId-%s SlotId-%d is of another kind than the drives of array %d (SAS/SATA, "
     "HDD/SSD), which the controller does not mix.\n"},
    {0x33406, "Adapter: %d: Physical Device at EnclId-%s SlotId-%d could not be located\n"},
    {0x33407,
     "Adapter: %d: Device at EnclId-%s SlotId-%d  -- PD Locate Start Command was successfully sent to Firmware \n"},
    {0x33408,
     "Adapter: %d: Device at EnclId-%s SlotId-%d  -- PD Locate Stop Command was successfully sent to Firmware \n"},
    {0x33500, "    Adapter %d - No Missing Drive is Found.\n"},
    {0x33501, "    Adapter %d - Missing Physical drives\n\n    No.   Array   Row   Size Expected\n"},
    {0x33502, "    %d     %d       %d     %lu MB\n"},
    {0x33503, "Adapter: %d: Physical drive in array %d at row %d is not missing.\n"},
    {0x33504, "Adapter: %d: Row number specified is out of range.\n"},
    {0x33505, "Array number specified is out of range.\n"},
    {0x33506, "Adapter: %d: Missing PD at Array %d, Row %d is replaced.\n"},
    {0x33507, "Adapter: %d: Failed to replace Missing PD at Array %d, Row %d.\n"},
    {0x3350A,
     "Adapter: %d: Array %d has no member left: a missing drive is replaced only in an array that still has one.\n"},
    {0x33600, "\nAdapter: %d: %sPrepare for removal Failed\n"},
    {0x33601, "\n%sPrepare for removal Success\n"},
    {0x33606, "Adapter: %d: EnclId-%s SlotId-%d state changed to JBOD.\n"},
    {0x3360a,
     "To prevent data loss and adverse effect on system, please stop all the IOs to this drive.If it is a file "
     "system drive, please unmount it.\n\n use -force option if you are sure to perform this operation\n"},
    {0x37204,
     "The drive cannot be converted from JBOD to Unconfigured Good because, Maximum allowed drive conversion has "
     "been reached. \n"},
};
// The row count comes from the array itself, so adding or removing a row needs no second edit.
// kRows is defined first and lives as long as the program, so the pointer given here stays valid.
// Both names are static, which lets another message file use the same two names without a clash at
// link time.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
