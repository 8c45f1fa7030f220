/*
 * Defines the virtual destructor used when the registry deletes its rows.
 */
#include "CtVendorDeviceId.h"

CtVendorDeviceId::~CtVendorDeviceId() {}
