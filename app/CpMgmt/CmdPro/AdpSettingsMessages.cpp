// Messages of the controller settings commands.
#include "VxMessageTable.h"

// Each row pairs a message number with its format. Callers must pass arguments in the format's
// order and type: 0x31E04 takes an unsigned line, an int limit and a string.
static const _Message kRows[] = {
    {0x31E01, "\nInvalid Key: %s\n"},
    {0x31E02, "\nFailed to Program the Adapter because of invalid value of key: %s.\n"},
    {0x31E03, "Adapter %d: The settings file %s %s.\n"},
    {0x31E04,
     "\nFailed to Program the Adapter because line %u has no key and is longer than %d characters; it starts: %s\n"},
    {0x31E05, "Adapter %d: -AdpSettings is not offered on this controller.\n"},
    {0x31E06, "Adapter %d: -AdpSettings -Write is not offered; -Read is.\n"},
    {0x31E07, "\nLine %u has no key and is longer than %d characters; it starts: %s\n"},
};
// The row count comes from the array itself, so adding a row needs no change here.
static VxMessageTable gAdpSettingsMessages(kRows, sizeof kRows / sizeof kRows[0]);
