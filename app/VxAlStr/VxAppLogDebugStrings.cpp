/*
 * Serves application-log texts from a constant table of start and completion messages, paired per
 * option: the even id announces the start, the following odd id the success.
 */
#include "VxAppLogDebugStrings.h"

#include "CodedTextTable.h"

namespace {

// Module 3: command processing.
CodedTextTable::Row const kAppLogRows[] = {
    {0x0300, "AdpAllInfo option execution started"}, {0x0301, "AdpAllInfo option execution completed successfully"},
    {0x0302, "AdpAlarm option execution started"},   {0x0303, "AdpAlarm option execution completed successfully"},
    {0x0304, "CfgDisplay option execution started"}, {0x0305, "CfgDisplay option execution completed successfully"},
    {0x0306, "LdAdd option execution started"},      {0x0307, "LdAdd option execution completed successfully"},
};

}  // namespace

string const& VxAppLogDebugStrings::getDebugString(unsigned short debugStringId) {
    // Built once, on the first call; the row count follows the array, so new rows need no other
    // change.
    static CodedTextTable const table(kAppLogRows, sizeof kAppLogRows / sizeof kAppLogRows[0]);
    return table.get(debugStringId);
}
