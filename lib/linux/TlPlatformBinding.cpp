// The Linux platform's answers to the controller layer's lookups, installed
// while the program starts (see PlatformBinding.h).
#include "PlatformBinding.h"

#include "TarnlibTdxDp.h"
#include "TlCddp.h"
#include "TlControllerMgmt.h"
#include "TlExpLd.h"

namespace {

ExpLd* linuxExpLd(unsigned char) { return TlExpLd::GetInstance(); }

ControllerDetectorDataProvider* linuxDetector() { return TlCddp::getInstance(); }

// The library transport serves type 0 and 0xFF.
TdxDataProvider* linuxDataProvider(std::uint8_t type) {
    if (type == 0 || type == 0xFF) return TarnlibTdxDp::getInstance();
    return nullptr;
}

struct Installer {
    Installer() {
        PlatformBinding::install({&TlControllerMgmt::getInstance, &linuxExpLd, &linuxDetector, &linuxDataProvider});
    }
};
const Installer gInstaller;

}  // namespace
