/*
 * Defines the base's virtual destructor, which frees neither buffer nor controller id.
 */
#include "DpParams.h"

DpParams::~DpParams() {}
