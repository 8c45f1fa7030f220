/*
 * Serves the application error texts from a constant table that is wrapped for lookup on the first
 * call.
 */
#include "VerbixErrorStrings.h"

#include "CodedTextTable.h"

namespace {

// Module 0: the command manager; module 1: the tokenizer.
CodedTextTable::Row const kErrorRows[] = {
    {0x0001, "Fatal error - Verbix invoked with wrong parameters"},
    {0x0101, "Error - Invalid option %s specified"},
};

}  // namespace

string const& VerbixErrorStrings::getErrorString(short errorNumber) {
    static CodedTextTable const table(kErrorRows, sizeof kErrorRows / sizeof kErrorRows[0]);
    // A negative number turns into a high code: -1 becomes 0xFFFF, outside the module range.
    return table.get(static_cast<unsigned short>(errorNumber));
}
