// The simulated controller's answer to READ(10) of a logical drive's first
// block, sent in-process: zeros, ending in the boot signature 55h AAh when
// the state says the logical drive holds a boot sector.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimTestSupport.h"

namespace {

using simtest::Buffers;
using simtest::SimDir;

struct Read {
    std::uint32_t status;
    std::uint8_t scsiStatus;
    std::vector<std::uint8_t> block;
};

// READ(10) of `blocks` blocks from `lba` through the SCSI pass-through
// packet, to device (target) id `target`.
Read read10(std::uint16_t target, std::uint32_t lba, std::uint16_t blocks) {
    Buffers bufs;
    const std::uint32_t length = 512;
    std::vector<std::uint8_t> block(64 + length, 0);
    std::memcpy(&block[0], &target, 2);
    block[2] = 1;
    block[4] = 2;  // device to host
    block[11] = 10;
    const std::uint8_t cdb[10] = {0x28,
                                  0,
                                  static_cast<std::uint8_t>(lba >> 24),
                                  static_cast<std::uint8_t>(lba >> 16),
                                  static_cast<std::uint8_t>(lba >> 8),
                                  static_cast<std::uint8_t>(lba),
                                  0,
                                  static_cast<std::uint8_t>(blocks >> 8),
                                  static_cast<std::uint8_t>(blocks),
                                  0};
    std::memcpy(&block[12], cdb, sizeof cdb);
    std::memcpy(&block[60], &length, 4);
    std::uint8_t pkt[36] = {0};
    pkt[0] = 6;
    std::memcpy(pkt + 8, &target, 2);
    const std::uint32_t size = static_cast<std::uint32_t>(block.size());
    std::memcpy(pkt + 28, &size, 4);
    const std::uint32_t address = bufs.add(block);
    std::memcpy(pkt + 32, &address, 4);
    Read r;
    r.status = tarnsim::SimLibrary::process(pkt, bufs);
    r.scsiStatus = block[10];
    r.block.assign(block.begin() + 64, block.end());
    return r;
}

TEST(SimLdRead, FirstBlockWithAndWithoutBootSignature) {
    SimDir dir;
    // The built-in machine, its RAID 5 (target 0) holding a boot sector.
    (void)simtest::library(0, 0, 0, 68);
    nlohmann::json state = nlohmann::json::parse(dir.read(dir.state()));
    state["controllers"][0]["logicalDrives"][0]["bootSector"] = true;
    dir.write(dir.state(), state.dump());

    struct Case {
        std::uint16_t target;
        std::uint32_t lba;
        std::uint16_t blocks;
        std::uint32_t status;
        bool signature;
    } cases[] = {
        {0, 0, 1, 0, true},    // the boot sector
        {1, 0, 1, 0, false},   // a first block of zeros
        {0, 1, 1, 0, false},   // only block 0 carries the signature
        {7, 0, 1, 12, false},  // no such logical drive
        {0, 0, 0, 3, false},   // a read of no blocks
    };
    for (const Case& c : cases) {
        Read r = read10(c.target, c.lba, c.blocks);
        EXPECT_EQ(r.status, c.status) << c.target << " " << c.lba;
        if (c.status != 0) continue;
        EXPECT_EQ(r.scsiStatus, 0);
        std::vector<std::uint8_t> expected(512, 0);
        if (c.signature) {
            expected[510] = 0x55;
            expected[511] = 0xAA;
        }
        EXPECT_EQ(r.block, expected) << c.target << " " << c.lba;
    }
}

}  // namespace
