// Test stand-in for the Solaris driver: the device-instance file, the
// control nodes and the ioctl, answered by the simulated controller's
// firmware model in this process. Linked only into test builds of the
// Solaris variant.
//
//   BREVANT_TEST_PATH_TO_INST  device-instance file to read (else one line
//                              per controller of the model is made up)
//   BREVANT_TEST_DEVICE_ROOT   directory the device paths are under; a node
//                              file may hold the library controller id it
//                              stands for (else the instance number is used)
#ifndef SOLTESTDEVICEACCESS_H
#define SOLTESTDEVICEACCESS_H

#include <cstdint>
#include <map>
#include <string>

#include "SolDeviceAccess.h"

class SolTestDeviceAccess : public SolDeviceAccess {
public:
    static SolTestDeviceAccess* getInstance();

    std::FILE* openInstanceFile() override;
    const char* deviceRoot() override;
    int openNode(const char* path) override;
    int ioctl(int fd, unsigned long request, void* packet) override;
    ~SolTestDeviceAccess() override;

    // Hands one library packet to the firmware model; `block` and `data`
    // are what the packet's and the descriptor's addresses stand for.
    static std::uint32_t toModel(std::uint8_t* libPacket, std::uint8_t* block, std::uint32_t blockSize,
                                 std::uint8_t* data, std::uint32_t dataSize);

private:
    SolTestDeviceAccess() {}
    int dcmd(std::uint32_t ctrlId, std::uint8_t* packet);
    int scsi(std::uint32_t ctrlId, std::uint8_t* packet);
    int stp(std::uint32_t ctrlId, std::uint8_t* packet);
    int pciInfo(std::uint32_t ctrlId, std::uint8_t* packet);
    int driverVersion(std::uint32_t ctrlId, std::uint8_t* packet);

    std::map<int, std::uint32_t> nodes_;  // open descriptor -> library controller id
    std::string root_;
};

#endif
