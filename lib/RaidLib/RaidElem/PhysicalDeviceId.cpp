/*
 * Gives the identifier's virtual destructor its out-of-line, empty body.
 */
#include "PhysicalDeviceId.h"

PhysicalDeviceId::~PhysicalDeviceId() {}
