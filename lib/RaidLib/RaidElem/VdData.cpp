/*
 * Supplies the body that a pure virtual destructor needs, because derived destructors call it.
 */
#include "VdData.h"

VdData::~VdData() {}
