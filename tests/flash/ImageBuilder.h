// Controller firmware images for tests: 64 KiB blocks, component headers at
// the probe offsets, a version text and an environment block in each
// header, and whatever damage a test needs (sizes, check words, texts).
#ifndef FLASH_IMAGEBUILDER_H
#define FLASH_IMAGEBUILDER_H

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace flashtest {

// The image family the simulated controller takes by default ("CVR0").
constexpr std::uint32_t kCheckWord = 0x30525643u;

class ImageBuilder {
public:
    // An image of `blocks` 64 KiB blocks (plus `extraBytes`), all zero.
    explicit ImageBuilder(std::uint32_t blocks, std::uint32_t extraBytes = 0)
        : bytes_(static_cast<std::size_t>(blocks) * 65536u + extraBytes, 0) {}

    struct Header {
        std::uint32_t at = 0;  // offset of the header in the file
        std::uint32_t checkWord = kCheckWord;
        std::string name = "APP ";
        std::uint32_t flashSize = 65536;
        std::string version;
        std::vector<std::string> environment;  // "KEY=VALUE" texts
        std::uint32_t versionOffset = 128;
        std::uint32_t environmentOffset = 256;
    };

    // A header, its version text and its environment block.
    ImageBuilder& header(const Header& h) {
        put32(h.at, h.checkWord);
        std::memcpy(&bytes_[h.at + 16], h.name.data(), h.name.size() < 4 ? h.name.size() : 4);
        put32(h.at + 24, h.flashSize);
        put32(h.at + 28, h.versionOffset);
        put32(h.at + 40, h.environmentOffset);
        putText(h.at + h.versionOffset, h.version);
        std::uint32_t at = h.at + h.environmentOffset + 4;
        const std::uint32_t start = at;
        for (const std::string& e : h.environment) {
            putText(at, e);
            at += static_cast<std::uint32_t>(e.size()) + 1;
        }
        put32(h.at + h.environmentOffset, at - start);
        return *this;
    }
    // One controller-firmware component covering the whole image.
    ImageBuilder& app(const std::string& version, const std::string& package = "") {
        Header h;
        h.flashSize = static_cast<std::uint32_t>(bytes_.size());
        h.version = version;
        if (!package.empty()) h.environment = {"BUILD=1", "PACKAGE=" + package};
        return header(h);
    }
    // One cache-backup module component covering the whole image.
    ImageBuilder& module(const std::string& version) {
        Header h;
        h.name = "QVMC";
        h.flashSize = static_cast<std::uint32_t>(bytes_.size());
        h.version = version;
        return header(h);
    }
    const std::string& str() {
        text_.assign(bytes_.begin(), bytes_.end());
        return text_;
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    void put32(std::uint32_t at, std::uint32_t v) {
        if (at + 4 <= bytes_.size()) std::memcpy(&bytes_[at], &v, 4);
    }
    void putText(std::uint32_t at, const std::string& s) {
        for (std::size_t i = 0; i < s.size() && at + i < bytes_.size(); ++i)
            bytes_[at + i] = static_cast<std::uint8_t>(s[i]);
    }

    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

}  // namespace flashtest

#endif
