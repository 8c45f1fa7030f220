// The DCMDs the simulated firmware carries out, by opcode. Every command
// family registers its own rows from its own file (SimControllerCommands.cpp,
// SimDriveCommands.cpp, ...), so that adding a command touches one family.
#ifndef SIMDCMDTABLE_H
#define SIMDCMDTABLE_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "SimDcmdCall.h"

namespace tarnsim {

class SimDcmdTable {
public:
    typedef std::uint32_t (*Handler)(SimDcmdCall&);

    // Where a list reply holds its count, for the `count` fault.
    struct Count {
        std::size_t at;
        std::size_t width;
    };
    static constexpr Count kNoCount = {0, 0};

    struct Row {
        constexpr Row(std::uint32_t op, Handler h, Count c = kNoCount) : opcode(op), handler(h), count(c) {}
        std::uint32_t opcode;
        Handler handler;
        Count count;  // width 0: the reply holds no count
    };

    // A family's rows, registered while the program starts:
    //     const SimDcmdTable::Rows kRows{{opcode, handler}, ...};
    class Rows {
    public:
        Rows(std::initializer_list<Row> rows);
    };

    // The row of `opcode`; null when no family carries it out.
    static const Row* find(std::uint32_t opcode);
    // Every registered row, by opcode.
    static std::vector<Row> rows();
    // Opcodes two families registered (none when the families agree).
    static std::vector<std::uint32_t> repeated();
};

}  // namespace tarnsim

#endif
