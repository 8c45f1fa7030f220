// Runs the saved-configuration fuzz target (tests/fuzz) over the fixture files and every
// file one byte away from the good fixture (each byte changed, each length
// cut), so that the checks it relies on run in every build.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CfgwFixtures.h"
#include "SavedCfgFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(SavedCfgFuzz, FixturesAndTheirNeighbours) {
    for (const char* name : {"configured.cfg", "empty.cfg"}) {
        std::vector<std::uint8_t> file = CfgwFixtures::readBytes(CfgwFixtures::dataFile(name));
        ASSERT_FALSE(file.empty()) << name;
        EXPECT_EQ(LLVMFuzzerTestOneInput(file.data(), file.size()), 0);
        for (std::size_t cut = 0; cut < file.size(); ++cut) {
            // A heap copy of exactly that length, so that a read past it is caught.
            std::vector<std::uint8_t> shorter(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
            LLVMFuzzerTestOneInput(shorter.data(), shorter.size());
        }
        std::size_t accepted = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
                std::vector<std::uint8_t> changed = file;
                changed[i] ^= flip;
                LLVMFuzzerTestOneInput(changed.data(), changed.size());
                std::vector<std::uint8_t> cfg;
                std::uint32_t length = 0;
                _CV_CTRL_PROP props;
                if (SavedCfgFile::parse(changed.data(), changed.size(), &cfg, &length, &props) == 0) {
                    ++accepted;
                    // Only the unchecked version text, reserved bytes and the
                    // properties block may change and still be accepted.
                    const bool free = i < 8 || (i >= 56 && i < 88) || i >= file.size() - 64 || (i >= 8 + 19 && i < 40);
                    EXPECT_TRUE(free) << name << " byte " << i;
                }
            }
        }
        EXPECT_GT(accepted, 0u);
    }
}

}  // namespace
