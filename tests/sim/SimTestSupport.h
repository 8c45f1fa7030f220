// Sends library packets to the simulator in-process, against a state file
// in a temporary directory of the test's own.
#ifndef SIMTESTSUPPORT_H
#define SIMTESTSUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimLibrary.h"

namespace simtest {

// Data addresses of packets are handles into a table of the test's buffers.
class Buffers : public tarnsim::AddressResolver {
public:
    std::uint32_t add(std::vector<std::uint8_t>& buf);
    std::uint8_t* resolve(std::uint32_t address, std::size_t length) const override;

private:
    struct Entry {
        std::vector<std::uint8_t>* buf;
    };
    std::vector<Entry> entries_;
};

class SimDir {
public:
    SimDir();  // makes the directory and points TARNSIM_STATE at state.json in it
    ~SimDir();
    std::string state() const { return dir_ + "/state.json"; }
    std::string read(const std::string& path) const;
    void write(const std::string& path, const std::string& text) const;

private:
    std::string dir_;
};

struct Reply {
    std::uint32_t status = 0;
    std::vector<std::uint8_t> data;
};

// Library command (type, command) with a zeroed block of `size` bytes.
Reply library(std::uint8_t type, std::uint8_t command, std::uint32_t ctrl, std::uint32_t size);
// A DCMD frame with its direction and length as given.
Reply dcmd(std::uint32_t ctrl, std::uint32_t opcode, std::uint8_t direction, std::uint32_t length,
           const std::vector<std::uint8_t>& mbox = {}, const std::vector<std::uint8_t>& out = {});
// A DCMD with the direction and length the opcode table gives (callerLength
// rows: `length`, or the table's length when 0).
Reply read(std::uint32_t ctrl, std::uint32_t opcode, std::uint32_t length = 0,
           const std::vector<std::uint8_t>& mbox = {});

// A 12-byte mailbox whose word 0 is `w` (a device or logical-drive
// reference: id in the low half, sequence number in the high one).
std::vector<std::uint8_t> refWord(std::uint32_t w);

std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at);
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at);
std::uint64_t u64(const std::vector<std::uint8_t>& b, std::size_t at);
std::string text(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n);

}  // namespace simtest

#endif
