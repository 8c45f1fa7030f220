#ifndef BREVANT_VXMESSAGETABLE_H
#define BREVANT_VXMESSAGETABLE_H

// The message catalogue is made of one table per module, each registered
// at start-up by a static VxMessageTable object in the module's
// <Module>Messages.cpp:
//
//     #include "VxMessageTable.h"
//     static const _Message kRows[] = { {0x10001, "..."}, ... };
//     static VxMessageTable gRows(kRows, sizeof kRows / sizeof kRows[0]);
//
// Lookup takes the first row with the id over all registered tables.

#include <cstddef>
#include <cstdint>
#include <vector>

struct _Message {
    std::uint32_t messageID;
    char const* mesgStr;  // printf-style text with its line breaks
};

class VxMessageTable {
public:
    // Registers rows (not copied: they must stay valid, normally static data).
    VxMessageTable(_Message const* rows, std::size_t count);
    ~VxMessageTable();
    VxMessageTable(VxMessageTable const&) = delete;
    VxMessageTable& operator=(VxMessageTable const&) = delete;

    // Text of the first row with the id, or null when no table has it.
    static char const* find(std::uint32_t messageId);

    // The ids that more than one row defines, over every registered table,
    // in ascending order: each id must be defined once, or which text
    // prints depends on the order the tables registered in.
    static std::vector<std::uint32_t> idsDefinedTwice();

private:
    _Message const* rows_;
    std::size_t count_;
};

#endif
