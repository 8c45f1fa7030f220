// Messages of reads that failed: what could not be read, named with the
// adapter, before the firmware's own description of the failure.
#include "VxMessageTable.h"

namespace {

_Message const kRows[] = {
    {0x378A0, "Adapter %d: The configuration could not be read.\n"},
    {0x378A1, "Adapter %d: The drive list could not be read.\n"},
    {0x378A2, "Adapter %d: The preserved cache list could not be read.\n"},
    {0x378A3, "Adapter %d: The controller information could not be read.\n"},
    {0x378A4, "No adapter was found: the controller list is empty.\n"},
    {0x378B0, "Adapter %d: The information of the drive at Enclosure %s, Slot %d could not be read.\n"},
    {0x378B1, "Adapter %d: The information of the drive with Device Id %d could not be read.\n"},
    {0x378C0, "Adapter %d: The allowed operations of the drive at Enclosure %s, Slot %d could not be read.\n"},
    {0x378C1, "Adapter %d: The allowed operations of Virtual Drive %d could not be read.\n"},
    {0x378C2, "Adapter %d: The BIOS settings could not be read.\n"},
};

}  // namespace

static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
