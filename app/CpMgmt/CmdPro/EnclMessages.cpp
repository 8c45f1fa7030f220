// Messages of the enclosure, PHY and drive firmware download commands.
#include "VxMessageTable.h"

// Gives the enclosure, PHY and drive firmware download commands their printf-style texts by
// numeric code, and hands them to the table object at the end. Arguments must match the
// placeholders: 0x3600A takes nine integers and then three texts, and 0x36039 takes a 64-bit
// value, shown as 16 hex digits. Some codes are pairs for one line of output: 0x36052 shows the
// partner's id as a number and 0x36053 a text in its place, while 0x36027 and 0x36028 differ in
// the minus sign, so both take a magnitude.
static const _Message kRows[] = {
    {0x33409, "Adapter %d: Device at Enclosure - %s, Slot - %d is not SAS SATA Bridge .\n"},
    {0x33602, "Firmware Download on Device at Enclosure - %s, Slot - %d in Adapter %d is not allowed\n"},
    {0x33605, "Firmware Download on Device at Enclosure - %s, Slot - %d in Adapter %d Failed \n"},
    {0x33603, "Firmware Download on Enclosure Device Id - %d in Adapter %d Failed \n"},
    {0x36008, "Failed to get Enclosure List...\n"},
    {0x36009, "    Number of enclosures on adapter %d -- %d\n\n"},
    {0x3600A,
     "    Enclosure %d:\n    Device ID                     : %d\n    Number of Slots               : %d\n    Number "
     "of Power Supplies      : %d\n    Number of Fans                : %d\n    Number of Temperature Sensors : "
     "%d\n    Number of Alarms              : %d\n    Number of SIM Modules         : %d\n    Number of Physical "
     "Drives     : %d\n    Status                        : %s\n    Position                      : %s\n    "
     "Connector Name                : %.16s\n"},
    {0x3600C, "    Phy %d Information:\n"},
    {0x3600D, "Failed to Get Phy Information on Adapter %d\n"},
    {0x36016, "Adapter #%d: Failed to Get TDX instance\n"},
    {0x36025, "Receive Diagnostic for page code %d failed!!! Encl Dev Id %d, rval 0x%X\n"},
    {0x36026, "Number of Voltage Sensors         :%d\n\n"},
    {0x36027, "Voltage Value                     :%u milli volts\n\n"},
    {0x36028, "Voltage Value                     :-%u milli volts\n\n"},
    {0x36029, "Voltage Sensor                    :%d\n"},
    {0x36030, "Invalid DWord Count           : %d \n"},
    {0x36031, "Running Disparity Error Count : %d \n"},
    {0x36032, "Loss of DWord Synch Count     : %d \n"},
    {0x36033, "Phy Reset problem Count       : %d \n"},
    {0x36034, "Phy No: %d \n"},
    {0x36035, "Adapter #%d: Failed to perform Display Phy Error Counters operation.\n"},
    {0x36038, "    Phy Identifier: %d\n    Device Type   : %s\n"},
    {0x36039, "    SAS Address   : 0x%.16llX\n"},
    {0x36040, "Phy No. %d is Disabled.\n"},
    {0x36052, "    Partner Device Id             : %d\n\n"},
    {0x36053, "    Partner Device Id             : %s\n\n"},
};
// Must follow kRows, whose address and length it takes. The length is computed, so new rows are
// picked up without another edit.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
