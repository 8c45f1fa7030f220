// The controller's RAID configuration read raw into a buffer of its own (the
// hot-spare, replace-missing and get-missing commands check requests
// against it; their drives are found through ListedDrive). Every accessor
// stays inside what was read: records the reply's counts name beyond the
// buffer are not seen.
#ifndef PDCFGREADER_H
#define PDCFGREADER_H

#include <cstdint>
#include <vector>

class Controller;
struct _CV_ARRAY;

class PdCfgReader {
public:
    static const std::uint16_t kMissing = 0xFFFF;

    explicit PdCfgReader(Controller* controller);

    // The configuration's 616-byte first part, and the whole configuration
    // by the first part's counts. 0, the firmware status, or -1.
    int readConfigHeader();
    int readConfigWhole();
    // The arrays read (those the buffer holds), and the count the reply
    // gives.
    unsigned arrayCount() const;
    unsigned headerArrayCount() const;
    unsigned logDrvCount() const;
    // Array a's drive slots in use (at most 32), the device id in slot r
    // (kMissing for a missing member), its reference and size in blocks.
    unsigned rowCount(unsigned a) const;
    std::uint16_t rowDeviceId(unsigned a, unsigned r) const;
    std::uint16_t arrayRef(unsigned a) const;
    std::uint64_t arraySize(unsigned a) const;
    // True when the device id is a member of some array.
    bool isDeviceAlreadyConfigured(std::uint16_t deviceId) const;

private:
    const _CV_ARRAY* array(unsigned a) const;
    template <std::uint32_t Opcode>
    int read(std::uint32_t length, std::vector<std::uint64_t>& buffer);

    Controller* controller_;
    std::vector<std::uint64_t> config_;  // 8-byte aligned storage
};

#endif
