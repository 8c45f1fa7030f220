/*
 * Routes four static lookups through function pointers held in one shared binding, so this code
 * names no concrete platform class. install() must run first: until then, or where a member of the
 * binding is null, the matching lookup returns null.
 */
#include "PlatformBinding.h"

#include "ControllerDetectorDataProvider.h"
#include "ControllerMgmt.h"
#include "ExpLd.h"
#include "TdxDataProvider.h"

namespace {
// Constant-initialised: empty before any start-up code runs.
PlatformBinding gBinding = {nullptr, nullptr, nullptr, nullptr};
}  // namespace

// Replaces all four pointers at once; a member left null disables a lookup that worked before.
void PlatformBinding::install(const PlatformBinding& binding) { gBinding = binding; }

ControllerMgmt* ControllerMgmt::getInstance(unsigned char type) {
    return gBinding.controllerMgmt != nullptr ? gBinding.controllerMgmt(type) : nullptr;
}

ExpLd* ExpLd::GetInstance(unsigned char type) { return gBinding.expLd != nullptr ? gBinding.expLd(type) : nullptr; }

ControllerDetectorDataProvider* ControllerDetectorDataProvider::getInstance() {
    return gBinding.detector != nullptr ? gBinding.detector() : nullptr;
}

TdxDataProvider* TdxDataProvider::getInstance(std::uint8_t type) {
    return gBinding.dataProvider != nullptr ? gBinding.dataProvider(type) : nullptr;
}
