/*
 * Builds the simulated machines the configuration-write tests start from and reads back, as raw
 * bytes, what the firmware then holds. A test writes one of the machines as its state, attaches
 * the simulator and gets the RAID manager for it; later it reads the configuration, masks the
 * fields that change by themselves and looks for the first difference. Failures are recorded
 * without stopping the test, so callers must still check for a null manager.
 */
#include "CfgwFixtures.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "FwCommands.h"
#include "RaidManager.h"
#include "TdxSimAttach.h"
#include "TdxDcmd.h"
#include "_CV_CONFIG_DATA.h"

clitest::StateBuilder CfgwFixtures::configured() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(kEncl, 8);
    for (std::uint16_t d = 20; d <= 27; ++d) {
        // The states have to agree with the records added below: 20 to 24 are array members, 25 is
        // the spare, 26 and 27 stay free.
        const char* state = d <= 24 ? "online" : (d == 25 ? "hotspare" : "unconfigured-good");
        b.drive(d, kEncl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, state);
    }
    b.array(0, {20, 21}).array(1, {22, 23, 24});
    b.logicalDrive(0, 1, 0, "Mirror").logicalDrive(1, 5, 1, "Parity", {{"rlq", 3}});
    b.spare(25);
    return b;
}

clitest::StateBuilder CfgwFixtures::blank() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(kEncl, 8);
    for (std::uint16_t d = 20; d <= 27; ++d) {
        b.drive(d, kEncl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, "unconfigured-good");
    }
    return b;
}

RaidManager* CfgwFixtures::manager(TdxSimAttach& sim) {
    EXPECT_EQ(sim.count(), 1u);
    // Null unless exactly one controller is attached. A failed initialize() is recorded, but the
    // manager is still returned.
    RaidManager* manager = sim.count() == 1 ? RaidManager::getInstance(sim.controller(0)) : nullptr;
    EXPECT_NE(manager, nullptr);
    if (manager != nullptr) {
        EXPECT_EQ(manager->initialize(), 0);
    }
    return manager;
}

std::vector<std::uint8_t> CfgwFixtures::readConfig(Controller* controller) {
    // Large enough for every configuration these tests make.
    std::vector<std::uint8_t> buffer(16384, 0);
    EXPECT_EQ(
        TdxDcmd::send(controller, FwCmd::kCfgGet, 0, 0, 0, buffer.data(), static_cast<std::uint32_t>(buffer.size())),
        0);
    // The reply begins with its own size. If the command fails, the buffer is still zero and the
    // result is empty.
    std::uint32_t size = 0;
    std::memcpy(&size, buffer.data(), sizeof size);
    EXPECT_LE(size, buffer.size());
    buffer.resize(std::min<std::size_t>(size, buffer.size()));
    return buffer;
}

std::vector<std::uint8_t> CfgwFixtures::comparable(std::vector<std::uint8_t> bytes) {
    // The structure is laid over the bytes, so a shorter input is padded first; the cut at the end
    // restores its length, which keeps length differences visible.
    std::vector<std::uint8_t> room(std::max<std::size_t>(bytes.size(), _CV_CONFIG_DATA::kMinLength), 0);
    std::memcpy(room.data(), bytes.data(), bytes.size());
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(room.data());
    for (std::uint32_t a = 0; a < cfg->arrayCount; ++a) {
        for (auto& pd : cfg->arrayAt(a)->pd) {
            pd.ref.seqNum = 0;
        }
    }
    for (std::uint32_t l = 0; l < cfg->logDrvCount; ++l) {
        cfg->ldAt(l)->properties.ldRef.seqNum = 0;
        cfg->ldAt(l)->params.isConsistent = 0;
    }
    for (std::uint32_t s = 0; s < cfg->sparesCount; ++s) {
        cfg->spareAt(s)->ref.seqNum = 0;
    }
    room.resize(bytes.size());
    return room;
}

std::vector<std::uint8_t> CfgwFixtures::readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CfgwFixtures::writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string CfgwFixtures::dataFile(const std::string& name) { return std::string(CFGW_DATA_DIR) + "/" + name; }

// Lengths are reported only when the common part is equal: {1, 2} and {1, 2, 3} give "lengths 2
// and 3".
std::string CfgwFixtures::firstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return "first difference at byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " and " +
                   std::to_string(b[i]);
        }
    }
    return a.size() == b.size() ? "no difference"
                                : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}
