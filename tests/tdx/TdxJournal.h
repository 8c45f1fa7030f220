// The simulated controller's journal as the firmware data tests read it. The
// journal and the fault injection name a firmware command by its opcode as
// the text "0x%08X"; the tests name it by its name in the command list.
#ifndef TDXJOURNAL_H
#define TDXJOURNAL_H

#include <cstdint>
#include <string>
#include <vector>

#include "CliHarness.h"

class TdxJournal {
public:
    // The opcode as the journal and the fault injection write it.
    static std::string text(std::uint32_t opcode);
    // How often the opcode was sent.
    static long count(const clitest::CliRun& run, std::uint32_t opcode);
    // The data lengths it was sent with, in the order sent.
    static std::vector<std::uint32_t> lengths(const clitest::CliRun& run, std::uint32_t opcode);
};

#endif
