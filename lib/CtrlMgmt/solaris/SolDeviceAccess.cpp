/*
 * Chooses the device access anew at each get(), so installing null brings back the system's
 * implementation.
 */
#include "SolDeviceAccess.h"

#include "SolDeviceAccessSystem.h"

SolDeviceAccess* SolDeviceAccess::installed_ = nullptr;

SolDeviceAccess::~SolDeviceAccess() {}

SolDeviceAccess* SolDeviceAccess::get() { return installed_ ? installed_ : SolDeviceAccessSystem::getInstance(); }

void SolDeviceAccess::install(SolDeviceAccess* access) { installed_ = access; }
