// Messages of the processor framework shared by every processor.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x33008, "Enclosure ID could not be resolved. \nMultiple enclosures detected.\n"},
    {0x33009, "Enclosure ID could not be resolved. \nEnclosure with direct connected device detected.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
