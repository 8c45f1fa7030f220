// Common formats and general texts used by all commands.

#include "VxMessageTable.h"

namespace {

// Many rows are printf formats, so changing a placeholder means changing the arguments of every
// caller: 0x6 and 0x7 take a long long, 0x11 a number and then a string. The numbering has gaps.
_Message const kCommonRows[] = {
    {0x1, "%s"},
    {0x2, "\n"},
    {0x3, "%d "},
    {0x4, "%.4x "},
    {0x6, "%.16llx "},
    {0x7, "%.16lld "},
    {0xA, "================\n"},
    {0xB, "==============================================================================\n"},
    {0x11, "Adapter #%d: Dynamic cast failed on %s.\n"},
    {0x12, "Adapter #%d\n\n"},
    {0x13, "Invalid option specified.\n"},
    {0x14, "Could not allocate memory for %s.\n"},
    {0x16, "\n\r    Press <ESC> key to quit...\n\r"},
    {0x17, "Vendor ID: 0x%0.4X, Device ID: 0x%0.4X\n\n"},
    {0x18, "Adapter %d: %s\n"},
    {0x19, "Adapter %d: No virtual drive is configured.\n"},
    {0x32, "%-10s"},
    {0x33, "%-15s"},
    {0x34, "%-20s"},
    {0x35, "%-25s"},
    {0x36, "%-s"},
};

// Exists for its constructor, which registers the rows during static initialisation; its
// destructor takes them out again.
VxMessageTable gCommonRows(kCommonRows, sizeof kCommonRows / sizeof kCommonRows[0]);

}  // namespace
