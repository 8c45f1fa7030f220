/*
 * Keeps the descriptor without owning it: the destructor does not close it.
 */
#include "SolarisCtrlId.h"

SolarisCtrlId::SolarisCtrlId(int handle, unsigned char) : ControllerId(255), DeviceHdl_(handle) {}

SolarisCtrlId::~SolarisCtrlId() {}
