// The operating system's device-instance file, device nodes and ioctl.
#ifndef SOLDEVICEACCESSSYSTEM_H
#define SOLDEVICEACCESSSYSTEM_H

#include "SolDeviceAccess.h"

// Adds no state of its own, so one shared object serves all callers.
class SolDeviceAccessSystem : public SolDeviceAccess {
public:
    static SolDeviceAccessSystem* getInstance();
    // The caller closes the stream, as SolarisControllerExplorer::getControllerCount() does after
    // its scan.
    std::FILE* openInstanceFile() override;
    const char* deviceRoot() override;
    int openNode(const char* path) override;
    int ioctl(int fd, unsigned long request, void* packet) override;
    ~SolDeviceAccessSystem() override;

private:
    SolDeviceAccessSystem() {}
};

#endif
