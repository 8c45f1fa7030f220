// The saved-configuration file's format: what a save writes, and which files
// a restore refuses before it uses any part of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "SavedCfgFile.h"
#include "_CV_CONFIG_DATA.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Offset of the configuration block in a file: 88, straight after the header. The cases below add
// offsets within the block to it, so kCfgAt + 32 + 288 is the first logical drive's record.
constexpr std::uint32_t kCfgAt = SavedCfgFile::kHeaderLength;

// A configuration with one array of two drives, one logical drive and no
// spare, as the firmware reports it.
Bytes sampleConfig() {
    // Zero-filled, so every field not set below reads as zero. The length is a 32-byte head, one
    // 288-byte array record and one 256-byte logical drive record, 576 bytes in all.
    Bytes cfg(_CV_CONFIG_DATA::packedLength(1, 1, 0), 0);
    _CV_CONFIG_DATA* c = reinterpret_cast<_CV_CONFIG_DATA*>(cfg.data());
    // The size field has to equal the length that is saved; parse refuses the file when the two
    // differ.
    c->size = static_cast<std::uint32_t>(cfg.size());
    c->arrayCount = 1;
    c->arraySize = _CV_CONFIG_DATA::kArraySize;
    c->logDrvCount = 1;
    c->logDrvSize = _CV_CONFIG_DATA::kLdSize;
    c->sparesSize = _CV_CONFIG_DATA::kSpareSize;
    c->arrayAt(0)->numDrives = 2;
    c->arrayAt(0)->pd[0].ref.deviceId = 20;
    c->arrayAt(0)->pd[1].ref.deviceId = 21;
    c->ldAt(0)->params.spanDepth = 1;
    // Seven bytes: the six letters and the terminating zero.
    std::memcpy(c->ldAt(0)->properties.name, "Mirror", 7);
    return cfg;
}

_CV_CTRL_PROP sampleProps() {
    _CV_CTRL_PROP p;
    // Clears the structure as raw bytes, padding included, because the build test compares two
    // separately made copies with memcmp.
    std::memset(&p, 0, sizeof p);
    p.seqNum = 7;
    p.rebuildRate = 30;
    return p;
}

Bytes sampleFile() {
    Bytes cfg = sampleConfig();
    return SavedCfgFile::build(cfg.data(), static_cast<std::uint32_t>(cfg.size()), sampleProps());
}

std::uint32_t u32At(const Bytes& b, std::size_t at) {
    // Copied out instead of read through a cast pointer, so the offset needs no alignment.
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// The number of bytes written is the size of T. The cases name T for 16-bit fields because a plain
// int literal would write four bytes and overwrite the field after it.
template <class T>
void put(Bytes& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

// Recomputes the checksum after a change, so that the deeper checks are
// what refuses the file.
void reseal(Bytes& file) {
    // The length is taken from the header at byte 40 and not from the vector, so a case that
    // changes the length must do so before it reseals. The length must lie within the file, or the
    // sum would read past the buffer.
    const std::uint32_t len = u32At(file, 40);
    put(file, 44, SavedCfgFile::checksum(file.data() + kCfgAt, len));
}

// For cases that check only whether a file is accepted: returns the result code and drops the
// configuration, length and properties.
int parse(const Bytes& file) {
    Bytes cfg;
    std::uint32_t length = 0;
    _CV_CTRL_PROP props;
    return SavedCfgFile::parse(file.data(), file.size(), &cfg, &length, &props);
}

TEST(SavedCfgFile, BuildLaysOutHeaderConfigurationAndProperties) {
    const Bytes cfg = sampleConfig();
    const Bytes file = sampleFile();
    // 152 is the 88-byte header plus the 64 bytes of properties that follow the configuration. For
    // the sample that makes 576 + 152 = 728 bytes.
    ASSERT_EQ(file.size(), cfg.size() + 152);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data())), "1.00.00");
    EXPECT_EQ(file[7], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 8)), "ZEVSASCONFIGSTRUCT");
    // The signature's field runs from byte 8 to byte 39. Its text takes 18 bytes, so the remaining
    // 14 must all be zero.
    for (std::size_t i = 8 + 18; i < 40; ++i) EXPECT_EQ(file[i], 0) << i;
    EXPECT_EQ(u32At(file, 40), cfg.size());
    std::uint64_t total = 0;
    // The total length is a 64-bit field, unlike the configuration length at byte 40, so u32At
    // would see only half of it.
    std::memcpy(&total, file.data() + 48, sizeof total);
    EXPECT_EQ(total, file.size());
    // The properties' check: the tag, then a word with which the
    // properties' words add up to zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data() + 56), 4), "PROP");
    for (std::size_t i = 64; i < 88; ++i) EXPECT_EQ(file[i], 0) << i;
    EXPECT_EQ(Bytes(file.begin() + kCfgAt, file.begin() + kCfgAt + cfg.size()), cfg);
    const _CV_CTRL_PROP props = sampleProps();
    EXPECT_EQ(std::memcmp(file.data() + kCfgAt + cfg.size(), &props, sizeof props), 0);
    // Starts from the stored check word and adds each word of the properties. Unsigned addition
    // wraps, so a check that is the negated sum brings the result to exactly zero.
    std::uint32_t propSum = u32At(file, 60);
    for (std::size_t i = 0; i < sizeof props; i += 4) propSum += u32At(file, kCfgAt + cfg.size() + i);
    EXPECT_EQ(propSum, 0u);

    // The words of the block and the checksum add up to zero.
    std::uint32_t sum = u32At(file, 44);
    for (std::size_t i = 0; i < cfg.size(); i += 4) sum += u32At(cfg, i);
    EXPECT_EQ(sum, 0u);
}

TEST(SavedCfgFile, ChecksumSumsWholeWordsOnly) {
    const Bytes words{1, 0, 0, 0, 2, 0, 0, 0, 0xFF};
    // The words are 1 and 2, so the result is minus 3, or 0xFFFFFFFD. The ninth byte starts a word
    // that is not complete and is left out, which is why 8 and 9 bytes give the same value.
    EXPECT_EQ(SavedCfgFile::checksum(words.data(), 9), 0u - 3u);
    EXPECT_EQ(SavedCfgFile::checksum(words.data(), 8), 0u - 3u);
    // Three bytes hold no whole word, so the sum is empty and its negation is zero.
    EXPECT_EQ(SavedCfgFile::checksum(words.data(), 3), 0u);
    const Bytes big{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0};
    EXPECT_EQ(SavedCfgFile::checksum(big.data(), 8), 0xFFFFFFFFu);  // the sum wraps to 1
}

TEST(SavedCfgFile, ParseGivesBackWhatWasSaved) {
    Bytes cfg;
    std::uint32_t length = 0;
    _CV_CTRL_PROP props;
    const Bytes file = sampleFile();
    ASSERT_EQ(SavedCfgFile::parse(file.data(), file.size(), &cfg, &length, &props), 0);
    EXPECT_EQ(length, sampleConfig().size());
    // The returned buffer may be longer than the reported length, so only the first length bytes
    // are compared with what was saved.
    EXPECT_EQ(Bytes(cfg.begin(), cfg.begin() + length), sampleConfig());
    // Room for the shortest form of the structure, zero past the block.
    ASSERT_GE(cfg.size(), _CV_CONFIG_DATA::kMinLength);
    for (std::size_t i = length; i < cfg.size(); ++i) EXPECT_EQ(cfg[i], 0);
    EXPECT_EQ(props.seqNum, 7);
    EXPECT_EQ(props.rebuildRate, 30);
}

TEST(SavedCfgFile, FilesThatAreAcceptedOrRefused) {
    // Each case edits an intact sample file in place and gives the result parse must return. Cases
    // that alter the configuration and then reseal get past the checksum, so a refusal comes from
    // the check they are named after.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
        int result;
    };
    const Case cases[] = {
        {"intact", [](Bytes&) {}, 0},
        {"another version text", [](Bytes& f) { std::memcpy(f.data(), "2.07.99", 8); }, 0},
        {"one byte short", [](Bytes& f) { f.pop_back(); }, -1},
        {"one byte long", [](Bytes& f) { f.push_back(0); }, -1},
        {"no properties block", [](Bytes& f) { f.resize(f.size() - 64); }, -1},
        {"header only", [](Bytes& f) { f.resize(88); }, -1},
        {"empty", [](Bytes& f) { f.clear(); }, -1},
        {"a settings file's signature", [](Bytes& f) { std::memcpy(f.data() + 8, "ZEVSASSETTINGS", 15); }, -1},
        {"signature without its terminating zero", [](Bytes& f) { std::memset(f.data() + 8 + 18, 'T', 14); }, -1},
        {"one changed byte in the configuration", [](Bytes& f) { f[kCfgAt + 40] ^= 0x01; }, -1},
        // Only a tag and a check of zeros mark a file from before the
        // properties' check; any other tag is damage.
        {"without the properties' tag and check", [](Bytes& f) { std::memset(f.data() + 56, 0, 8); }, 0},
        {"one bit of the properties' tag flipped", [](Bytes& f) { f[57] ^= 0x02; }, -1},
        {"the properties' tag zero, its check not", [](Bytes& f) { std::memset(f.data() + 56, 0, 4); }, -1},
        {"another tag", [](Bytes& f) { std::memcpy(f.data() + 56, "PORP", 4); }, -1},
        {"total length that is not the file's",
         [](Bytes& f) {
             // The file grows to 729 bytes and the total field is set to match, but header,
             // configuration and properties still add up to 728.
             f.push_back(0);
             put<std::uint64_t>(f, 48, f.size());
         },
         -1},
        {"configuration length past the file",
         [](Bytes& f) {
             // In 32 bits this length plus 152 would wrap to 136, a small and plausible number.
             // The total is therefore written as a 64-bit sum. There is no reseal here, because
             // summing that length would read far past the buffer.
             put<std::uint32_t>(f, 40, 0xFFFFFFF0u);
             put<std::uint64_t>(f, 48, 0xFFFFFFF0ull + 152);
         },
         -1},
        {"configuration length and total agree but the blocks do not",
         [](Bytes& f) {
             put<std::uint32_t>(f, 40, u32At(f, 40) - 4);
             reseal(f);
         },
         -1},
        {"size field other than the saved length",
         [](Bytes& f) {
             // The field becomes 580 while the header still says 576.
             put<std::uint32_t>(f, kCfgAt, u32At(f, kCfgAt) + 4);
             reseal(f);
         },
         -1},
        {"array record size other than 288",
         [](Bytes& f) {
             put<std::uint16_t>(f, kCfgAt + 6, 280);
             reseal(f);
         },
         -1},
        {"more arrays than the block holds",
         [](Bytes& f) {
             // A second array would need 288 bytes more than the block has, even though the
             // checksum is right.
             put<std::uint16_t>(f, kCfgAt + 4, 2);
             reseal(f);
         },
         -1},
        {"more logical drives than the block holds",
         [](Bytes& f) {
             put<std::uint16_t>(f, kCfgAt + 8, 0xFFFF);
             reseal(f);
         },
         -1},
        {"spares past the block",
         [](Bytes& f) {
             // The block is packed for no spares and ends where the first spare record would
             // begin.
             put<std::uint16_t>(f, kCfgAt + 12, 1);
             reseal(f);
         },
         -1},
        {"33 drives in an array",
         [](Bytes& f) {
             // The first array's drive count, 8 bytes into its record. A 288-byte record has 32
             // bytes before its 8-byte drive entries, which leaves room for (288 - 32) / 8 = 32 of
             // them, so 33 is one too many.
             f[kCfgAt + 32 + 8] = 33;
             reseal(f);
         },
         -1},
        {"9 spans in a logical drive",
         [](Bytes& f) {
             // The first logical drive's record follows the only array, at 32 + 288 = 320 in the
             // block. Its span count is at byte 37 of the record.
             f[kCfgAt + 32 + 288 + 37] = 9;
             reseal(f);
         },
         -1},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no change carries over into the next one.
        Bytes file = sampleFile();
        c.change(file);
        EXPECT_EQ(parse(file), c.result) << c.what;
    }
}

// A configuration longer than the program reads of any controller is
// refused, by its header, before the file is read whole; one of exactly
// that length is read on.
TEST(SavedCfgFile, AConfigurationLongerThanAControllerHoldsIsRefused) {
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char dir[] = "/tmp/savedcfg-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/big.cfg";
    // The limit itself and the next whole word above it, to pin the exact boundary.
    for (const std::uint32_t length : {SavedCfgFile::kMaxCfgLength, SavedCfgFile::kMaxCfgLength + 4}) {
        SCOPED_TRACE(length);
        Bytes cfg = sampleConfig();
        cfg.resize(length, 0);
        // Resizing leaves the old size in the structure, which would get both files refused for
        // that reason alone. The pointer is taken after the resize because the vector may have
        // moved its storage.
        reinterpret_cast<_CV_CONFIG_DATA*>(cfg.data())->size = length;
        const Bytes file = SavedCfgFile::build(cfg.data(), length, sampleProps());
        const int expected = length <= SavedCfgFile::kMaxCfgLength ? 0 : -1;
        EXPECT_EQ(parse(file), expected);
        {
            // The stream lives in its own block so that it is flushed and closed before load opens
            // the path. Truncating drops the file of the previous round.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
        Bytes loaded;
        std::uint32_t loadedLength = 0;
        _CV_CTRL_PROP props;
        // Reading from disk must reach the same verdict as parsing the bytes in memory.
        EXPECT_EQ(SavedCfgFile::load(path.c_str(), &loaded, &loadedLength, &props), expected);
    }
    ::unlink(path.c_str());
    ::rmdir(dir);
}

TEST(SavedCfgFile, LoadRefusesWhatIsNotAReadableFile) {
    Bytes cfg;
    std::uint32_t length = 0;
    _CV_CTRL_PROP props;
    // A null path gives the general -1, while a path that does not exist and a directory each have
    // a result of their own, so a caller can tell them apart.
    EXPECT_EQ(SavedCfgFile::load(nullptr, &cfg, &length, &props), -1);
    EXPECT_EQ(SavedCfgFile::load("/nonexistent/saved.cfg", &cfg, &length, &props), SavedCfgFile::kNotFound);
    EXPECT_EQ(SavedCfgFile::load("/", &cfg, &length, &props), SavedCfgFile::kNotRegular);
}

}  // namespace
