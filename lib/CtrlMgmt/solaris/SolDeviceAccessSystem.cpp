/*
 * Passes device requests straight to the C library, so failures arrive as a null stream or -1,
 * with the reason in errno.
 */
#include "SolDeviceAccessSystem.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

SolDeviceAccessSystem* SolDeviceAccessSystem::getInstance() {
    // Built on the first call; callers share it and must not delete it.
    static SolDeviceAccessSystem instance;
    return &instance;
}

SolDeviceAccessSystem::~SolDeviceAccessSystem() {}

std::FILE* SolDeviceAccessSystem::openInstanceFile() { return std::fopen("/etc/path_to_inst", "r"); }

const char* SolDeviceAccessSystem::deviceRoot() { return "/devices"; }

int SolDeviceAccessSystem::openNode(const char* path) { return ::open(path, O_RDONLY); }

int SolDeviceAccessSystem::ioctl(int fd, unsigned long request, void* packet) { return ::ioctl(fd, request, packet); }
