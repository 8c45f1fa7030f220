/*
 * Reads the RAID configuration in two steps into one buffer and answers questions from it.
 * readConfigHeader must succeed first, because readConfigWhole works out the full length from the
 * counts in that first part. An empty buffer stands for no configuration, and the accessors then
 * give 0, null, kMissing or false. The array accessors build on each other, so the bounds check in
 * arrayCount protects them all.
 */
#include "PdCfgReader.h"

#include <cstring>
#include <new>

#include "FwCalls.h"
#include "_CV_CONFIG_DATA.h"

namespace {

// Replies longer than this are not believed.
const std::uint64_t kMaxReply = 64ull << 20;

std::size_t bytesOf(const std::vector<std::uint64_t>& b) { return b.size() * sizeof(std::uint64_t); }

}  // namespace

PdCfgReader::PdCfgReader(Controller* controller) : controller_(controller) {}

template <std::uint32_t Opcode>
int PdCfgReader::read(std::uint32_t length, std::vector<std::uint64_t>& buffer) {
    buffer.clear();
    try {
        // Rounded up to whole 8-byte words: 616 bytes take (616 + 7) / 8 = 77 words, 617 would
        // take 78.
        buffer.assign((length + 7u) / 8u, 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    using Record = typename fw::Row<Opcode>::Record;
    int status = fw::readSized<Opcode>(controller_, reinterpret_cast<Record*>(buffer.data()), length);
    if (status != 0) {
        // A failed read leaves no partial reply behind for the accessors.
        buffer.clear();
    }
    return status;
}

int PdCfgReader::readConfigHeader() { return read<FwCmd::kCfgGet>(_CV_CONFIG_DATA::kMinLength, config_); }

int PdCfgReader::readConfigWhole() {
    if (config_.empty()) {
        return -1;
    }
    const _CV_CONFIG_DATA* c = reinterpret_cast<const _CV_CONFIG_DATA*>(config_.data());
    // The length must be worked out before read(), which clears the buffer that c points into.
    const std::uint64_t full = _CV_CONFIG_DATA::packedLength(c->arrayCount, c->logDrvCount, c->sparesCount);
    // This bound also ensures that the cast to 32 bits below loses nothing.
    if (full > kMaxReply) {
        config_.clear();
        return -1;
    }
    return read<FwCmd::kCfgGet>(static_cast<std::uint32_t>(full), config_);
}

unsigned PdCfgReader::arrayCount() const {
    if (config_.empty()) {
        return 0;
    }
    const _CV_CONFIG_DATA* c = reinterpret_cast<const _CV_CONFIG_DATA*>(config_.data());
    const std::size_t room = bytesOf(config_);
    unsigned n = 0;
    // Counts only records that fit whole: if the reply names 5 arrays but the buffer ends inside
    // the fourth, the result is 3.
    while (n < c->arrayCount && c->arrayOffset(n) + _CV_CONFIG_DATA::kArraySize <= room) {
        ++n;
    }
    return n;
}

unsigned PdCfgReader::headerArrayCount() const {
    return config_.empty() ? 0 : reinterpret_cast<const _CV_CONFIG_DATA*>(config_.data())->arrayCount;
}

unsigned PdCfgReader::logDrvCount() const {
    return config_.empty() ? 0 : reinterpret_cast<const _CV_CONFIG_DATA*>(config_.data())->logDrvCount;
}

const _CV_ARRAY* PdCfgReader::array(unsigned a) const {
    return a < arrayCount() ? reinterpret_cast<const _CV_CONFIG_DATA*>(config_.data())->arrayAt(a) : nullptr;
}

unsigned PdCfgReader::rowCount(unsigned a) const {
    const _CV_ARRAY* r = array(a);
    if (r == nullptr) {
        return 0;
    }
    // The cap keeps a larger count in the reply from leading past slot 31.
    return r->numDrives < 32 ? r->numDrives : 32;
}

std::uint16_t PdCfgReader::rowDeviceId(unsigned a, unsigned r) const {
    return r < rowCount(a) ? array(a)->pd[r].ref.deviceId : kMissing;
}

std::uint16_t PdCfgReader::arrayRef(unsigned a) const {
    const _CV_ARRAY* r = array(a);
    return r != nullptr ? r->arrayRef : 0;
}

std::uint64_t PdCfgReader::arraySize(unsigned a) const {
    const _CV_ARRAY* r = array(a);
    return r != nullptr ? r->size : 0;
}

bool PdCfgReader::isDeviceAlreadyConfigured(std::uint16_t deviceId) const {
    for (unsigned a = 0; a < arrayCount(); ++a) {
        for (unsigned r = 0; r < rowCount(a); ++r) {
            // A missing member's slot holds kMissing, so passing kMissing here would match it;
            // callers need a real device id.
            if (rowDeviceId(a, r) == deviceId) {
                return true;
            }
        }
    }
    return false;
}
