// How the controller layer reaches the platform layer above it in the Linux
// build (lib/linux): the platform's controller management, logical-drive
// exposure, controller detection and data provider. The platform installs
// them while the program starts (a static object of the platform layer,
// which is linked whole); until then, and in a build without it, each
// lookup yields null. The Solaris build's discovery and transport are part
// of this layer and need no binding.
#ifndef PLATFORMBINDING_H
#define PLATFORMBINDING_H

#include <cstdint>

class ControllerDetectorDataProvider;
class ControllerMgmt;
class ExpLd;
class TdxDataProvider;

struct PlatformBinding {
    ControllerMgmt* (*controllerMgmt)(unsigned char type);
    ExpLd* (*expLd)(unsigned char type);
    ControllerDetectorDataProvider* (*detector)();
    TdxDataProvider* (*dataProvider)(std::uint8_t type);

    // Installs the platform's lookups (ControllerMgmt::getInstance,
    // ExpLd::GetInstance, ControllerDetectorDataProvider::getInstance and
    // TdxDataProvider::getInstance answer through them).
    static void install(const PlatformBinding& binding);
};

#endif
