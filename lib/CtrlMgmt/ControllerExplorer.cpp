/*
 * Defines the destructor that derived explorers' destructors call.
 */
#include "ControllerExplorer.h"

ControllerExplorer::~ControllerExplorer() {}
