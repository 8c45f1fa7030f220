// One firmware command as the simulated controller's journal records it:
// opcode, the 12 mailbox bytes (as hex text) and the data length. The tests
// compare the commands an operation sent with the ones it must send.
#ifndef TDXSENTFRAME_H
#define TDXSENTFRAME_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CliHarness.h"

struct TdxSentFrame {
    std::uint32_t opcode;
    std::string mbox;
    std::uint32_t length;

    // The mailbox bytes as the journal writes them (missing bytes are 0).
    static std::string mboxText(std::vector<unsigned> bytes);
    // The DCMDs of the journal from entry `from` on, in the order sent.
    static std::vector<TdxSentFrame> sentSince(const clitest::CliRun& run, std::size_t from);
};

bool operator==(const TdxSentFrame& a, const TdxSentFrame& b);
std::ostream& operator<<(std::ostream& os, const TdxSentFrame& f);

#endif
