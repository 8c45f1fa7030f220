/*
 * Defines the destructor that derived providers' destructors call.
 */
#include "ControllerDetectorDataProvider.h"

ControllerDetectorDataProvider::~ControllerDetectorDataProvider() {}
