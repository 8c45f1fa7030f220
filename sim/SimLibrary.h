// The controller-access library over the simulated machine: takes one
// 36-byte command packet, answers it and keeps the machine in its state file.
#ifndef SIMLIBRARY_H
#define SIMLIBRARY_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "TlLibPacket.h"

namespace tarnsim {

// Library statuses of the simulator itself (firmware statuses are below 256).
enum : std::uint32_t {
    kLibOk = 0,
    kLibUnsupported = 0x8001,  // a packet type or command the library does not know
    kLibBadBlock = 0x8003,     // data block missing or too small
    kLibInvalidController = TlLib::kStatusInvalidController,
    kLibStateUnavailable = 0x8010,  // the state file cannot be read, is damaged or cannot be written
};

// Turns a 32-bit data address of a packet into a pointer to at least
// `length` bytes. The shared library uses the address as it is (the caller
// places its buffers below 4 GiB); in-process users may map handles of their
// own.
class AddressResolver {
public:
    virtual ~AddressResolver() = default;
    virtual std::uint8_t* resolve(std::uint32_t address, std::size_t length) const = 0;
};

class DirectAddresses : public AddressResolver {
public:
    std::uint8_t* resolve(std::uint32_t address, std::size_t length) const override;
};

class SimLibrary {
public:
    // One packet: type at +0, command at +1, controller id at +4, device id
    // at +8, data size at +28, data address at +32.
    static std::uint32_t process(std::uint8_t* packet, const AddressResolver& addresses);
    // Bytes as the journal writes them: "0A 1B 2C".
    static std::string hexBytes(const std::uint8_t* p, std::size_t n);
};

}  // namespace tarnsim

#endif
