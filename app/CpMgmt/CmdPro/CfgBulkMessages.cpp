// Messages of the SSD-cache commands (-CfgQuicktierAdd, -Quicktier) and of
// the bulk creations (-CfgEachDskRaid0, -CfgAllFreeDrv); the creation
// messages they share with -CfgLdAdd are in ConfigCreateMessages.cpp.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x33307, "Adapter %d: Device at Enclosure - %s, Slot - %d is not Solid State Device.\n"},
    {0x35079, "\nNo Configurable Disk Available for Configuraiton on Adapter %d.\n"},
    {0x36075, "\n Device at Enclosure - %s, Slot - %d is being Spin Up for Configuration"},
    {0x36076, "\n Device at Enclosure - %s, Slot - %d Failed to Spun Up \n"},
    {0x36077, "\n Device at Enclosure - %s, Slot - %d Spun Up for Configuration Creation\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
