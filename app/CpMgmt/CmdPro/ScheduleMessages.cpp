// Messages of the background-task commands: patrol read (-AdpPR) and the
// consistency-check schedule (-AdpCcSched).
#include "VxMessageTable.h"

namespace {

// Each row ties a message id to a printf-style text, so whoever prints an id must pass arguments
// matching its conversions in number, order and type. 0x31B23 takes five ints, and 3, 7, 2024, 5
// would begin "03/07/2024, 05:00:00"; the iteration counts take an unsigned long. 0x31b08 and
// 0x31b09 share a label, but one wants a string and the other a number of hours. 0x31B27 has no
// newline, so what is printed next continues its line. Ids have gaps (0x31b0e, 0x31b18 to
// 0x31b1f), so an id is not a row position.
_Message const kRows[] = {
    {0x31b00, "Adapter %d: Patrol Read Mode is set to %s.\n"},
    {0x31b01, "Adapter %d: Failed to set Patrol Read Mode\n"},
    {0x31b02, "Adapter %d: Patrol Read is started.\n"},
    {0x31b03, "Adapter %d: Failed to start Patrol Read.\n"},
    {0x31b04, "Adapter %d: Patrol Read is stopped.\n"},
    {0x31b05, "Adapter %d: Failed to stop Patrol Read.\n"},
    {0x31b06, "Adapter %d: Patrol Read Information:\n\n"},
    {0x31b07, "Patrol Read Mode: %s\n"},
    {0x31b08, "Patrol Read Execution Delay: %s\n"},
    {0x31b09, "Patrol Read Execution Delay: %d hours\n"},
    {0x31b0a, "Number of iterations completed: %lu \n"},
    {0x31b0b, "Current State: %s\n"},
    {0x31b0c, "Adapter %d: Number of PDs completed: %d\n"},
    {0x31b0d, "Adapter %d: Patrol Read Execution Delay is set to %s.\n"},
    {0x31b0f, "Adapter %d: Failed to set Patrol Read Execution Delay Value.\n"},
    {0x31b10, "Patrol Read on SSD Devices: %s\n"},
    {0x31b11, "Adapter %d: Patrol Read on SSD devices is set to %s.\n"},
    {0x31b12, "Adapter %d: Failed to set Patrol Read on SSD devices\n"},
    {0x31b13,
     "Adapter %d: Patrol Read can't be started, as PDs are either not ONLINE, or are in a VD with an active process, "
     "or are in an excluded VD \n"},
    {0x31b14, "Adapter %d: Failed to set Patrol Read start time.\n"},
    {0x31b15, "Adapter %d: Patrol Read start time is set.\n"},
    {0x31b16, "Adapter %d: Failed to set  max concurrent PD value for Patrol Read.\n"},
    {0x31b17, "Adapter %d: max concurrent PD value for Patrol Read is set.\n"},
    {0x31B20, "Adapter %d: Failed to get scheduled CC information.\n"},
    {0x31B21, "Operation Mode: %s\n"},
    {0x31B22, "Execution Delay: %s\n"},
    {0x31B23, "Next start time: %0.2d/%0.2d/%0.4d, %0.2d:00:00\n"},
    {0x31B24, "Current State: %s\n"},
    {0x31B25, "Number of iterations: %lu\n"},
    {0x31B26, "Number of VD completed: %d\n"},
    {0x31B27, "Excluded VDs          : "},
    {0x31B28, "Input mode is invalid.\n"},
    {0x31B29, "Adapter %d: Failed to set scheduled CC mode.\n"},
    {0x31B2A, "Adapter %d: Scheduled CC mode is set to %s.\n"},
    {0x31B2B, "Adapter %d: Failed to set scheduled CC start time.\n"},
    {0x31B2C, "Adapter %d: Scheduled CC start time is set.\n"},
    {0x31B2D, "Adapter %d: Failed to set scheduled CC execution delay.\n"},
    {0x31B2E, "Adapter %d: Scheduled CC execution delay is set to %s.\n"},
    {0x31B2F, "Adapter %d: Scheduled Chceck Consistency is not supported.\n"},
    {0x31B30, "Adapter %d: At most %u virtual drives can be excluded from scheduled CC.\n"},
};
// The row count, 40 here, is worked out from the array's size, so a row can be added without
// touching this line. That holds only while kRows is a real array in scope, not a pointer.
VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);

}  // namespace
