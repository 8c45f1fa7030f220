// Messages of the tokenizer.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x10001, "\rInvalid input at or near token %s                                           \n"},
};

// The row count comes from the array itself, so an added row is counted.
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
