// The simulated controller's journal as the firmware data tests read it. The
// journal and the fault injection name a firmware command by its opcode as
// the text "0x%08X"; the tests name it by its name in the command list.
#ifndef TDXJOURNAL_H
#define TDXJOURNAL_H

#include <cstddef>
#include <cstdint>
#include <ostream>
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

    // One DCMD as the journal records it: opcode text, the 12 mailbox bytes
    // as hexadecimal text and the data length.
    struct Frame {
        std::string opcode;
        std::string mbox;
        std::uint32_t length;
        bool operator==(const Frame& other) const {
            return opcode == other.opcode && mbox == other.mbox && length == other.length;
        }
    };
    // The 12 mailbox bytes as the journal writes them (missing bytes 0).
    static std::string mbox(std::vector<unsigned> bytes);
    // The DCMDs of the journal from entry `mark` on, in order.
    static std::vector<Frame> framesSince(const clitest::CliRun& run, std::size_t mark);
};

std::ostream& operator<<(std::ostream& os, const TdxJournal::Frame& f);

#endif
