// Random SES pages (random lengths, header counts, element counts, offsets
// and bytes) through the reader: whatever the pages claim, nothing is read
// outside the bytes they hold, and no table entry is written outside its
// buffer. The buffers are exactly as large as the bytes read, so the
// sanitizer build reports any step past them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "SesPageReader.h"

namespace {

typedef std::vector<std::uint8_t> Bytes;

Bytes randomBytes(std::mt19937& rng, std::size_t n) {
    Bytes b(n);
    for (auto& v : b) v = static_cast<std::uint8_t>(rng());
    return b;
}

// A configuration page that is right in its shape often enough to reach
// the headers: code 1, a plausible descriptor, random counts and lengths.
Bytes randomConfig(std::mt19937& rng) {
    Bytes p = randomBytes(rng, rng() % (_ENCL_CONFIG_T::kPageBytes + 1));
    if (p.size() >= 12 && rng() % 4 != 0) {
        p[0] = 1;
        p[11] = static_cast<std::uint8_t>(30 + rng() % 40);
        for (std::size_t h = 48; h + 1 < p.size(); h += 4) p[h] = static_cast<std::uint8_t>(1 + rng() % 25);
    }
    return p;
}

TEST(SesPageFuzz, RandomPagesStayInsideTheBytesRead) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 5000; ++round) {
        const Bytes configPage = randomConfig(rng);
        _ENCL_CONFIG_T config;
        std::memset(&config, 0, sizeof config);
        if (!configPage.empty()) {
            std::memcpy(config.configPageBuffer, configPage.data(), configPage.size());
        }
        SesPageReader::parseConfig(&config);
        ASSERT_LE(config.size, sizeof config.configPageBuffer);
        if (SesPageReader::headerCount(&config) > 0) {
            ASSERT_LE(48 + config.vendorSpecificLen + config.typeDsrptHdrLen, config.size) << "round " << round;
        }

        // The status page in a buffer of exactly the bytes it says it holds.
        Bytes statusFull = randomBytes(rng, 4 + rng() % 2048);
        const std::size_t statusBytes = SesPageReader::pageBytes(statusFull.data(), statusFull.size());
        std::unique_ptr<std::uint8_t[]> status(new std::uint8_t[statusBytes > 0 ? statusBytes : 1]);
        if (statusBytes > 0) {
            std::memcpy(status.get(), statusFull.data(), statusBytes);
        }

        std::unique_ptr<std::uint8_t[]> basic(new std::uint8_t[_ENCL_STATUS_T::kBufferBytes]());
        _ENCL_STATUS_T* b = reinterpret_cast<_ENCL_STATUS_T*>(basic.get());
        SesPageReader::countBasic(&config, b);
        SesPageReader::fillBasic(&config, b, status.get(), statusBytes);

        std::unique_ptr<std::uint8_t[]> extended(new std::uint8_t[_ENCL_STATUS_EX_T::kBufferBytes]());
        _ENCL_STATUS_EX_T* x = reinterpret_cast<_ENCL_STATUS_EX_T*>(extended.get());
        SesPageReader::countExtended(&config, x);
        SesPageReader::fillExtended(&config, x, status.get(), statusBytes);

        for (unsigned t = 0; t < 30; ++t) {
            const std::uint32_t offset =
                SesPageReader::elementOffset(&config, static_cast<std::uint8_t>(t), rng() % 300);
            _ENCL_ELEM_STATUS_T e{};
            if (SesPageReader::element(status.get(), statusBytes, offset, &e)) {
                ASSERT_LE(offset + 4, statusBytes);
            }
        }
    }
    std::fflush(stdout);
}

}  // namespace
