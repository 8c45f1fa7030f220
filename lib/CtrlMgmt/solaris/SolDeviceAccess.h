// The Solaris build's way to the driver: the device-instance file, the
// device nodes and the ioctl request, behind one small interface. The
// system's implementation is used unless a test build installs another.
#ifndef SOLDEVICEACCESS_H
#define SOLDEVICEACCESS_H

#include <cstdio>

class SolDeviceAccess {
public:
    virtual std::FILE* openInstanceFile() = 0;
    // Directory the device paths of the instance file are under.
    virtual const char* deviceRoot() = 0;
    // Opens a control node read-only; a descriptor or -1.
    virtual int openNode(const char* path) = 0;
    virtual int ioctl(int fd, unsigned long request, void* packet) = 0;
    virtual ~SolDeviceAccess();

    // The installed implementation, else the system's.
    static SolDeviceAccess* get();
    // Installs `access` in place of the system's (test builds only).
    static void install(SolDeviceAccess* access);

private:
    static SolDeviceAccess* installed_;
};

#endif
