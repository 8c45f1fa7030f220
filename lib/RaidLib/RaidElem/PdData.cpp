/*
 * Defines the pure virtual destructor that derived drive data classes call.
 */
#include "PdData.h"

PdData::~PdData() {}
