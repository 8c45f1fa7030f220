// Messages of reconstruction (-LDRecon), expansion (-LdExpansion) and the
// expansion report (-getLdExpansionInfo), with the spin-up of drives before
// they join a logical drive.
#include "VxMessageTable.h"

// Holds the printf-style texts that reconstruction, expansion and drive spin-up print by number. A
// caller passes a number and arguments to PRINT_MESSAGE, so the order and type of the conversions
// here are a contract with each call. For example, 0x3230C takes four ints (drive number, target
// id, per cent, minutes), while 0x3231C takes a finished sentence first and then the drive number.
// A literal per cent sign is written doubled.
static const _Message kRows[] = {
    {0x3230C, "Reconstruction on VD #%d (target id #%d) Completed %d%% in %d Minutes.\n"},
    {0x3230D, "Reconstruction on VD #%d is not in Progress.\n"},
    {0x3230E, "Start Reconstruction of Virtual Drive Success.\n"},
    {0x3230F, "Failed to Start Reconstruction of Virtual Drive.\n"},
    {0x32315, "  Reconstruction"},
    {0x3231B,
     "Reconstruction operation failed: the drive at Enclosure - %s, Slot - %d is of another kind than the drives of "
     "Virtual Drive %d (SAS/SATA, HDD/SSD), which the controller does not mix.\n"},
    {0x3231C, "%s; only an unconfigured good drive is added to Virtual Drive %d.\n"},
    {0x35089,
     "\nAtleast one drive in the disk group selected is secured by FDE.\nAny data on the drives will be permanently "
     "lost. use -force option if you are sure to perform this operation\n"},
    {0x36069, "\nSpun Down PD's are being Spun Up for Configuration\n"},
    {0x36070, "Out of %d PD's Spun Down %d PD's are Spun Up so far\n"},
    {0x36071, "\n Only %d Spun Up out of %d drives\n"},
    {0x36072, "\nAnother set of PD's is being Spun Up by Controller\n"},
    {0x36073, "\nSpin up of %d drives is successful\n"},
    {0x36074, "\n Failed to spin up PD's\n"},
    {0x37001,
     "\nVirtual Disk: %d (Target Id: %d)\nExpansion                                                     : Possible\n"},
    {0x37002,
     "\nVirtual Disk: %d (Target Id: %d)\nExpansion                                                     : Not "
     "Possible\n"},
    {0x37003, "Size available to grow within Array                           : %s\n"},
    {0x37004, "Size available to grow within Disks that belong to the Array  : %s\n"},
    {0x37005, "Online Capacity Expansion without adding drives is not supported\n"},
    {0x37006, "Expansion of Virtual Drive %d on Adapter %d Success.\n"},
    {0x37007, "Failed to Expand Virtual Drive %d on adapter %d.\n"},
    {0x37008, "Expansion of Virtual Drive %d on Adapter %d is not Allowed.\n"},
    {0x37009, "Expansion of Virtual Drive %d on Adapter %d is not possible due to space limitation.\n"},
};
// The row count comes from the array's own size, so adding or removing a row needs no other edit.
// kRows has to stay a true array: with a pointer, sizeof would no longer measure the table.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
