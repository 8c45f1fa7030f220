// Messages of the parser framework.
#include "VxMessageTable.h"

static const _Message kRows[] = {
    {0x20001, "\nInvalid option specified.\n"},
    {0x20002, "Unexpected parameter %d given in the command line.\n"},
    {0x20003, "Unexpected parameter %s given in the command line.\n"},
    {0x20004, "Invalid tokenId %d - max allowed is %d\n"},
    // A typed value its field cannot hold: the value, its option, the range.
    {0x20005, "Invalid value %s for %s! Valid values are %s ~ %s.\n"},
    // A number typed with a "-": no option takes a negative number.
    {0x20006, "Invalid value %s for %s! Negative values are not allowed.\n"},
};
static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
