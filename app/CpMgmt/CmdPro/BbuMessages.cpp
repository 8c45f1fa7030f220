// Messages of the battery command (-AdpBbuCmd).
#include "VxMessageTable.h"

namespace {

// Each format fixes the number, order and types of the arguments its callers pass, so a changed
// conversion needs the same change at every call; 0x31309, for example, takes an unsigned long for
// the period, and 0x3130A takes fifteen strings. The precision in conversions such as %.12s limits
// how many characters are read, so a text field of that size needs no terminating zero. In 0x31309
// the next learn time has no line end after it: the text passed must bring its own, as
// BbuLearnSchedule::dateText() does, or the delay interval continues on the same line.
_Message const kRows[] = {
    {0x31301, "BBU status for Adapter: %d\n\n"},
    {0x31302, "BatteryType: %s\n"},
    {0x31303, "Voltage: %d mV\nCurrent: %d mA\nTemperature: %d C\n"},
    {0x31305,
     "  Relative State of Charge: %d %%\n  Charger System State: %d\n  Charger System Ctrl: %d\n  Charging current: "
     "%d mA\n  Absolute state of charge: %d %%\n  Max Error: %d %%\n"},
    {0x31306,
     "Relative State of Charge: %d %%\nCharger Status: %s\nRemaining Capacity: %d mAh\nFull Charge Capacity: %d "
     "mAh\nisSOHGood: %s\n"},
    {0x31307,
     "\nBBU Capacity Info for Adapter: %d\n\n  Relative State of Charge: %d %%\n  Absolute State of charge: %d %%\n  "
     "Remaining Capacity: %d mAh\n  Full Charge Capacity: %d mAh\n  Run time to empty: %s \n  Average time to empty: "
     "%s \n  Estimated Time to full recharge: %s \n  Cycle Count: %d\n"},
    // The fourth figure is the gauge's own data-format word of the design
    // record (specificationInfo); scripts read its label as it stands.
    {0x31308,
     "\nBBU Design Info for Adapter: %d\n\n  Date of Manufacture: %.2d/%.2d, %.4d\n  Design Capacity: %d mAh\n  "
     "Design Voltage: %d mV\n  Specification Info: %d\n  Serial Number: %d\n  Pack Stat Configuration: 0x%.4x\n  "
     "Manufacture Name: %.12s\n  Firmware Version   : %.8s\n  Device Name: %.8s\n  Device Chemistry: %.5s\n  "
     "Battery FRU: %.8s\n"},
    {0x31309,
     "\nBBU Properties for Adapter: %d\n\n  Auto Learn Period: %lu Days\n  Next Learn time: %s  Learn Delay "
     "Interval:%d Hours\n  Auto-Learn Mode: %s\n"},
    {0x3130A,
     "  Voltage                                 : %s\n"
     "  Temperature                             : %s\n"
     "  Learn Cycle Requested\t                  : %s\n"
     "  Learn Cycle Active                      : %s\n"
     "  Learn Cycle Status                      : %s\n"
     "  Learn Cycle Timeout                     : %s\n"
     "  I2c Errors Detected                     : %s\n"
     "  Battery Pack Missing                    : %s\n"
     "  Battery Replacement required            : %s\n"
     "  Remaining Capacity Low                  : %s\n"
     "  Periodic Learn Required                 : %s\n"
     "  Transparent Learn                       : %s\n"
     "  No space to cache offload               : %s\n"
     "  Pack is about to fail & should be replaced : %s\n"
     "  Module microcode update required        : %s\n"},
    {0x3130C, "Adapter %d: The battery properties file %s %s.\n"},
    {0x3130B,
     "\n\nGasGuageStatus:\n  Fully Discharged        : %s\n  Fully Charged           : %s\n  Discharging          "
     "   : %s\n  Initialized             : %s\n  Remaining Time Alarm    : %s\n  Discharge Terminated    : %s\n  "
     "Over Temperature        : %s\n  Charging Terminated     : %s\n  Over Charged            : %s\n"},
    {0x37213,
     "  Pack energy             : %d J \n  Capacitance             : %d \n  Remaining reserve space : %d \n\n"},
    {0x37214,
     "\nBBU Design Info for Adapter: %d\n\nDate of Manufacture: %.2d/%.2d, %.4d\nDesign Capacity: %d J\nDesign "
     "Voltage: %d mV\nSerial Number: %d\nManufacture Name: %.12s\nFirmware Version   : %.8s\nDevice Name: "
     "%.8s\nDevice Chemistry: %.5s\nBattery FRU: %.8s\nQVM FRU: %.8s\n"},
    {0x37217, "%6s Hrs retention with a %s learn cycle and %s service life.\n"},
    {0x37218, "Adapter %d: Real Time Scheduling is not supported.\n"},
};

// Nothing here uses this object by name; its constructor receives the rows and their count. The
// count is computed from the array, so a row added above is included without another change. The
// rows are constants with static storage, which keeps the pointer valid for the whole run, and
// they stand before this object, so they are ready when it is constructed. The rows are not in
// strict order of their numbers: 0x3130C comes before 0x3130B.
VxMessageTable gBbuMessages(kRows, sizeof kRows / sizeof kRows[0]);

}  // namespace
