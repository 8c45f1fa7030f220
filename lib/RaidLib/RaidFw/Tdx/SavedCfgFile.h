// The saved-configuration file: an 88-byte header, the configuration exactly
// as the firmware returned it, and the 64-byte controller properties.
//
// Building and checking are pure functions over bytes; every length, size
// field, record size and count of a file is checked before any part of it is
// used, so a damaged or hostile file is refused as a whole.
#ifndef SAVEDCFGFILE_H
#define SAVEDCFGFILE_H

#include <cstdint>
#include <vector>

#include "_CFG_DATA_HEADER.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_PROP.h"

class StableFile;

class SavedCfgFile {
public:
    static constexpr std::uint32_t kHeaderLength = sizeof(_CFG_DATA_HEADER);
    static constexpr std::uint32_t kPropLength = sizeof(_CV_CTRL_PROP);
    // Bytes of a file besides its configuration block.
    static constexpr std::uint32_t kOverhead = kHeaderLength + kPropLength;
    // The longest configuration a file may hold: what the program reads of
    // a controller's configuration at most (16 MiB, far more than the
    // arrays, logical drives and spares of any controller take). A longer
    // one cannot have been saved by it and is refused before it is read.
    static constexpr std::uint32_t kMaxCfgLength = 16u * 1024u * 1024u;
    static const char kVersion[];
    static const char kSignature[];
    // The tag of a header that carries the properties' check.
    static const char kPropTag[4];

    // The two's complement of the sum of the block's whole little-endian
    // 32-bit words (a trailing remainder of 1-3 bytes is not summed).
    static std::uint32_t checksum(const std::uint8_t* data, std::uint32_t length);

    // The file for a configuration of `cfgLength` bytes (its own size field).
    static std::vector<std::uint8_t> build(const std::uint8_t* cfg, std::uint32_t cfgLength,
                                           const _CV_CTRL_PROP& props);

    // Checks a whole file. 0 with the configuration in `cfg` (at least
    // _CV_CONFIG_DATA::kMinLength bytes, zero-filled past the saved block),
    // its saved length in `cfgLength` and the properties in `props`; -1 when
    // any check fails (the outputs are then unspecified). The properties are
    // checked against the header's check when it carries one (a file saved
    // before there was one has zeros for its tag and check and is taken as
    // it is; any other tag is a damaged header).
    static int parse(const std::uint8_t* file, std::uint64_t length, std::vector<std::uint8_t>* cfg,
                     std::uint32_t* cfgLength, _CV_CTRL_PROP* props);

    // Reads and checks the file opened in `file`; the header's lengths are
    // matched against the file's length before the rest is read, and a file
    // changed while it is read fails the read. The caller keeps `file` open
    // and asks StableFile::unchanged() before it uses what was read. Results
    // as parse.
    static int load(StableFile& file, std::vector<std::uint8_t>* cfg, std::uint32_t* cfgLength, _CV_CTRL_PROP* props);
    // Opens the named file into `file` (no link followed, regular files
    // only): 0, or for a file that cannot be opened kNotFound, kNotRegular
    // or kNotOpened.
    static constexpr int kNotFound = -2;
    static constexpr int kNotRegular = -3;
    static constexpr int kNotOpened = -4;
    static int open(StableFile& file, const char* fileName);
    // The same for the named file, opened and closed here: the results of
    // open, then those of parse.
    static int load(const char* fileName, std::vector<std::uint8_t>* cfg, std::uint32_t* cfgLength,
                    _CV_CTRL_PROP* props);
};

#endif
