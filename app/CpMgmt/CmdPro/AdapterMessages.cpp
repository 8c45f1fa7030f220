// Messages of the adapter information, time, BIOS, link-speed and
// direct-mapping commands.
#include "VxMessageTable.h"

// The format is the only record of a message's arguments, so callers must match its conversions in
// number, type and order. 0x31402 takes the word and then the adapter, 0x31405 the adapter and
// then the word. For 0x31721 the arguments 0, 4, 3 give "Adapter 0: PCI link speed 4 is above the
// controller's highest, 3." A precision such as %.80s stops after 80 characters, even where a full
// field has no terminating null. %.2d pads to two digits, so 3, 7, 24 print as 03/07/24, and %%
// prints one percent sign.
static const _Message kRows[] = {
    {0x31100, "    Versions\n"},
    {0x31101, "Product Name    : %.80s\nSerial No       : %.16s\n"},
    {0x31102, "FW Package Build: %.96s\n"},
    {0x31103, "PCI Info\n"},
    {0x31104,
     "Controller Id\t: %.4x\nVendor Id       : %.4x\nDevice Id       : %.4x\nSubVendorId     : %.4x\nSubDeviceId     : "
     "%.4x\n\n"},
    {0x31105, "HW Configuration\n"},
    {0x31106,
     "BBU              : %s\nAlarm            : %s\nNVRAM            : %s\nSerial Debugger  : %s\nMemory           : "
     "%s\nFlash            : %s\nMemory Size      : %dMB\nTPM              : %s\nOn board Expander: %s\nTemperature "
     "sensor for ROC    : %s\nTemperature sensor for controller    : %s\n\n"},
    {0x31107, "Host Interface  : %s\n\n"},
    {0x31108, "Device Interface  : %s\n\n"},
    {0x31109, "SAS Address      : %llx\n"},
    {0x3110B, "Settings\n"},
    {0x3110C,
     "Predictive Fail Poll Interval    : %dsec\nInterrupt Throttle Active Count  : %d\nInterrupt Throttle Completion   "
     " "
     ": %dus\nRebuild Rate                     : %d%%\nPR Rate                          : %d%%\nBGI Rate              "
     "           : %d%%\nCheck Consistency Rate           : %d%%\n"},
    {0x3110D,
     "Reconstruction Rate              : %d%%\nCache Flush Interval             : %ds\nMax Drives to Spinup at One "
     "Time : %d\nDelay Among Spinup Groups        : %ds\nPhysical Drive Coercion Mode     : %s\nCluster Mode      "
     "               : %s\nAlarm                            : %s\nAuto Rebuild                     : %s\nBattery "
     "Warning                  : %s\n"},
    {0x3110E,
     "Ecc Bucket Size                  : %d\nEcc Bucket Leak Rate             : %d Minutes\nRestore HotSpare on "
     "Insertion    : %s\nExpose Enclosure Devices         : %s\nMaintain PD Fail History         : %s\nHost Request "
     "Reordering          : %s\n"},
    {0x3110F, "Capabilities\n"},
    {0x31110, "RAID Level Supported             : %s\nSupported Drives                 : %s\n\n"},
    {0x31111, "Status\n"},
    {0x31112, "ECC Bucket Count                 : %d\n\n"},
    {0x31113, "Current Time                     : %s\n"},
    {0x36020, "Revision No     : %.8s\n"},
    {0x36021, "Mfg. Date       : %.2d/%.2d/%.2d\n"},
    {0x36022, "Rework Date     : %.2d/%.2d/%.2d\n"},
    {0x36023, "    Mfg. Data\n"},
    {0x36024, "Battery FRU     : %.8s\n"},
    {0x36055, "Auto Detect BackPlane Enabled    : %s\n"},
    {0x36060, "Load Balance Mode                : %s\n"},
    {0x36065,
     "Use FDE Only                     : %s\nSecurity Key Assigned            : %s\nSecurity Key Failed              "
     ": %s\nSecurity Key Not Backedup        : %s\n"},
    {0x36079, "Any Offline VD Cache Preserved   : %s\n"},
    {0x3607A, "Allow Boot with Preserved Cache  : %s\n"},
    {0x3607B, "Disable Online Controller Reset  : %s\n"},
    {0x37203, "%c"},
    {0x37206, "Use disk activity for locate     : %s\n"},
    {0x31F01, "\nAdapter %d:\n    Date: %.2d/%.2d/%.4d\n    Time: %.2d:%.2d:%.2d\n"},
    {0x31F02, "New date/time is set on Adapter %d\n"},
    {0x31402, "BIOS is %s on Adapter %d.\n"},
    {0x31403, "BIOS is Already %s on Adapter %d.\n"},
    {0x31404, "Failed to %s BIOS on Adapter %d.\n"},
    {0x31405, "BIOS on Adapter %d is %s.\n"},
    {0x31406, "    BIOS will %s error.\n"},
    {0x31407, "BIOS is set to %s on Adapter %d.\n"},
    {0x31408, "Failed to set BIOS to %s on Adapter %d.\n"},
    {0x37136, "Auto Select Boot is %s on Adapter %d.\n"},
    {0x37137, "Auto select Boot is already %s on Adapter %d.\n"},
    {0x37138, "Auto select Boot on Adapter %d is %s.\n"},
    {0x37139, "Failed to %s Auto select Boot on Adapter %d.\n"},
    {0x3611E, "Please reboot the system for the changes to take effect\n"},
    {0x31720, "Adapter %d: The PCI link speed cannot be set on this controller.\n"},
    {0x31721, "Adapter %d: PCI link speed %d is above the controller's highest, %d.\n"},
    {0x31722, "Adapter %d: The PCI link speed is %d already; nothing was changed.\n"},
    {0x31723, "Adapter %d: Failed to set the PCI link speed to %d.\n"},
    {0x31703, "Adapter %d: Direct Pd Mapping is Set Successfully. \n"},
    {0x31704, "Adapter %d: Direct Pd Mapping is: %s \n"},
    {0x31705, "This change requires reboot.\n"},
};
// The division gives the number of rows, so a row added to kRows is counted without another edit.
// This works only while kRows is an array visible here; on a pointer the same expression would
// give a wrong count. The definition has to stay below kRows, since objects of one file are
// initialised in the order they are defined. Rows are grouped by subject and not sorted by number:
// 0x31F01 follows 0x37206.
static VxMessageTable gAdapterMessages(kRows, sizeof kRows / sizeof kRows[0]);
