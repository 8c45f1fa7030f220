// Messages of the system summary (-ShowSummary); 0x36008 and 0x36017 are
// shared with other commands and live with them.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x37200, "                 ProductName       : %s(Bus %d, Dev %d)\n"},
    {0x37201, "                 SAS Address       : %llx\n"},
    {0x37202, "                 FW Package Version: %.96s\n"},
    {0x37230, "Adapter %d: The summary stops here: %s could not be read.\n"},
    {0x37231, "Adapter %d: The summary in the file %s is incomplete.\n"},
    {0x37232, "Failed to open the file %s: %s.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
