#include "SavedCfgFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "StableFile.h"
#include "TdxData.h"

const char SavedCfgFile::kVersion[] = "1.00.00";
const char SavedCfgFile::kSignature[] = "ZEVSASCONFIGSTRUCT";
const char SavedCfgFile::kPropTag[4] = {'P', 'R', 'O', 'P'};

namespace {

static_assert(sizeof SavedCfgFile::kVersion <= sizeof(_CFG_DATA_HEADER::verSion), "version fits");
static_assert(sizeof SavedCfgFile::kSignature <= sizeof(_CFG_DATA_HEADER::sigNature), "signature fits");

// The header's own lengths agree with a file of `length` bytes, and its
// configuration is no longer than a controller's can be.
bool headerFits(const _CFG_DATA_HEADER& h, std::uint64_t length) {
    return h.totalDataLen == length && h.cfgDataLen <= SavedCfgFile::kMaxCfgLength &&
           static_cast<std::uint64_t>(h.cfgDataLen) + SavedCfgFile::kOverhead == h.totalDataLen;
}

// A file written before the header carried the properties' check: the tag
// and the check are zeros, as the reserved bytes they took were.
bool withoutPropertiesCheck(const _CFG_DATA_HEADER& h) {
    static const char kNone[sizeof h.propTag] = {};
    return std::memcmp(h.propTag, kNone, sizeof kNone) == 0 && h.propDataChkSum == 0;
}

bool signatureMatches(const _CFG_DATA_HEADER& h) {
    // Compared as a zero-terminated text inside its field.
    const char* end = static_cast<const char*>(std::memchr(h.sigNature, 0, sizeof h.sigNature));
    return end != nullptr && std::strcmp(h.sigNature, SavedCfgFile::kSignature) == 0;
}

}  // namespace

std::uint32_t SavedCfgFile::checksum(const std::uint8_t* data, std::uint32_t length) {
    std::uint32_t sum = 0;
    for (std::uint32_t i = 0; i + 4 <= length; i += 4) {
        sum += static_cast<std::uint32_t>(data[i]) | static_cast<std::uint32_t>(data[i + 1]) << 8 |
               static_cast<std::uint32_t>(data[i + 2]) << 16 | static_cast<std::uint32_t>(data[i + 3]) << 24;
    }
    return 0u - sum;
}

std::vector<std::uint8_t> SavedCfgFile::build(const std::uint8_t* cfg, std::uint32_t cfgLength,
                                              const _CV_CTRL_PROP& props) {
    _CFG_DATA_HEADER header;
    std::memset(&header, 0, sizeof header);
    std::memcpy(header.verSion, kVersion, sizeof kVersion);
    std::memcpy(header.sigNature, kSignature, sizeof kSignature);
    header.cfgDataLen = cfgLength;
    header.cfgDataChkSum = checksum(cfg, cfgLength);
    header.totalDataLen = static_cast<std::uint64_t>(cfgLength) + kOverhead;
    std::memcpy(header.propTag, kPropTag, sizeof kPropTag);
    header.propDataChkSum = checksum(reinterpret_cast<const std::uint8_t*>(&props), kPropLength);

    std::vector<std::uint8_t> file(static_cast<std::size_t>(header.totalDataLen));
    std::memcpy(file.data(), &header, kHeaderLength);
    if (cfgLength != 0) {
        std::memcpy(file.data() + kHeaderLength, cfg, cfgLength);
    }
    std::memcpy(file.data() + kHeaderLength + cfgLength, &props, kPropLength);
    return file;
}

int SavedCfgFile::parse(const std::uint8_t* file, std::uint64_t length, std::vector<std::uint8_t>* cfg,
                        std::uint32_t* cfgLength, _CV_CTRL_PROP* props) {
    if (file == nullptr || cfg == nullptr || cfgLength == nullptr || props == nullptr || length < kOverhead) {
        return -1;
    }
    _CFG_DATA_HEADER header;
    std::memcpy(&header, file, kHeaderLength);
    if (!headerFits(header, length) || !signatureMatches(header)) {
        return -1;
    }
    const std::uint8_t* block = file + kHeaderLength;
    if (checksum(block, header.cfgDataLen) != header.cfgDataChkSum) {
        return -1;
    }
    // The configuration's own size must be the saved length, and its counts
    // and record sizes must describe records inside it.
    cfg->assign(std::max<std::uint32_t>(header.cfgDataLen, _CV_CONFIG_DATA::kMinLength), 0);
    if (header.cfgDataLen != 0) {
        std::memcpy(cfg->data(), block, header.cfgDataLen);
    }
    const _CV_CONFIG_DATA* data = reinterpret_cast<const _CV_CONFIG_DATA*>(cfg->data());
    if (header.cfgDataLen < _CV_CONFIG_DATA::kHeaderLength || data->size != header.cfgDataLen ||
        !TdxData::cfgDataFits(data, header.cfgDataLen)) {
        return -1;
    }
    const std::uint8_t* savedProps = block + header.cfgDataLen;
    if (std::memcmp(header.propTag, kPropTag, sizeof kPropTag) == 0) {
        if (checksum(savedProps, kPropLength) != header.propDataChkSum) {
            return -1;
        }
    } else if (!withoutPropertiesCheck(header)) {
        // A tag that is neither the check's nor a file's from before it: the
        // header is damaged, and with it the properties may be.
        return -1;
    }
    std::memcpy(props, savedProps, kPropLength);
    *cfgLength = header.cfgDataLen;
    return 0;
}

int SavedCfgFile::load(StableFile& file, std::vector<std::uint8_t>* cfg, std::uint32_t* cfgLength,
                       _CV_CTRL_PROP* props) {
    if (!file.isOpen() || file.size() < kOverhead) {
        return -1;
    }
    const std::uint64_t length = file.size();
    _CFG_DATA_HEADER header;
    // Only a file whose header describes exactly this length, of a
    // configuration a controller can have, is read on.
    if (!file.read(0, &header, kHeaderLength) || !headerFits(header, length)) {
        return -1;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    std::memcpy(bytes.data(), &header, kHeaderLength);
    if (!file.read(kHeaderLength, bytes.data() + kHeaderLength, bytes.size() - kHeaderLength)) {
        return -1;
    }
    return parse(bytes.data(), bytes.size(), cfg, cfgLength, props);
}

int SavedCfgFile::open(StableFile& file, const char* fileName) {
    if (fileName == nullptr) {
        return -1;
    }
    errno = 0;
    switch (file.open(fileName)) {
        case StableFile::kOpened:
            return 0;
        case StableFile::kNotRegular:
            return kNotRegular;
        default:
            return errno == ENOENT ? kNotFound : kNotOpened;
    }
}

int SavedCfgFile::load(const char* fileName, std::vector<std::uint8_t>* cfg, std::uint32_t* cfgLength,
                       _CV_CTRL_PROP* props) {
    StableFile file;
    const int opened = open(file, fileName);
    if (opened != 0) {
        return opened;
    }
    return load(file, cfg, cfgLength, props);
}
